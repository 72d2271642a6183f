// New turning operations and machine commands: setup, tool, proposed chain,
// chain end toward the chuck, technology, and the chain of the last roughing
// for a finishing operation.
#include <algorithm>
#include <cmath>

#include "core/dil.hpp"
#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "model/islem/derinlik.hpp"
#include "model/islem/tablolar.hpp"
#include "model/islem/takim_secimi.hpp"
#include "model/islem/varsayilan.hpp"
#include "model/islem/varsayilan_detay.hpp"
#include "model/islem/yasam.hpp"
#include "model/islem/zincir_kimligi.hpp"
#include "model/takim/kesme.hpp"

namespace redav::islem {

namespace detay {

double veri(const Json& kv, const char* anahtar, double yedek) { return json_sayi(kv, anahtar, yedek); }

double sonlu(double v, double yedek) { return std::isfinite(v) ? v : yedek; }

std::string takim_etiketi(const Takim& t) { return "T" + std::to_string(t.no) + " (Ø" + _f(t.cap) + ")"; }

Islem yeni_kayit(const Proje& proje, std::string_view tur, std::int64_t baglama, std::int64_t takim_no, Json geometri,
                 Json teknoloji, bool takim_degistirmeye_don) {
  Islem isl;
  Json& k = isl.kayit;
  k["id"] = _yeni_id(proje);
  k["tur"] = tur;
  k["ad"] = _dil_c(tur_adi(tur));
  k["baglama"] = baglama;
  k["kapali"] = false;
  k["takim_no"] = takim_no;
  k["geometri"] = std::move(geometri);
  k["teknoloji"] = std::move(teknoloji);
  k["baglanti"] = {{"guvenli", GUVENLI}, {"guvenli_z", GUVENLI_Z}, {"takim_degistirmeye_don", takim_degistirmeye_don}};
  k["diger"] = {{"aciklama", ""}, {"m01", false}};
  k["hesaplandi"] = false;
  return isl;
}

}  // namespace detay

namespace {

using detay::takim_etiketi;

bool birinde(std::string_view tur, std::initializer_list<std::string_view> l) {
  return std::find(l.begin(), l.end(), tur) != l.end();
}

// The proposed chain with indices that address no element left out.
std::vector<std::int64_t> onerilen_secim(const IslemProfili& pr, std::string_view tur, const Baglama* b,
                                         const std::vector<Baglama>& baglamalar) {
  std::vector<std::int64_t> r;
  if (!pr.otomatik_geometri) return r;
  for (std::size_t i : pr.otomatik_geometri(tur, b, baglamalar))
    if (i < pr.parcalar.size()) r.push_back(static_cast<std::int64_t>(i));
  return r;
}

// The thread record of a modelled thread of the operation's side, and the
// element that stands for it.
const Json* modelli_dis(const IslemProfili& pr, std::string_view tur, std::vector<std::int64_t>& secim) {
  const bool ic = tur == "ic_dis";
  for (std::size_t i = 0; i < pr.parcalar.size(); ++i) {
    const ProfilParcasi& p = pr.parcalar[i];
    if (!p.dis_modeli || (p.taraf == "IC") != ic) continue;
    const double zk = std::min(p.a.z, p.b.z);
    for (const Json& d : pr.disler) {
      const bool d_ic = kayit::ayarli(d, "ic");
      const double z0 = json_sayi(d, "z0", NAN);
      if (d_ic == ic && std::fabs(z0 - zk) < 0.01) {
        secim = {static_cast<std::int64_t>(i)};
        return &d;
      }
    }
  }
  return nullptr;
}

// Carries the end of an outer chain toward the chuck: along a cylinder to
// the machined zone's end or the jaws, or past a rising face to the jaws.
void zincir_sonu(const IslemProfili& pr, Json& geo, const Baglama& b, const std::optional<Takim>& takim) {
  if (!pr.zincir) return;
  const Zincir z = pr.zincir(geo, &b);
  if (z.size() < 2) return;
  const auto [u1, r1] = z[z.size() - 2];
  const auto [u2, r2] = z.back();
  const bool ters = b.ters;
  const double u_cene = ters ? pr.z_min - b.cene_yuzu_z : b.cene_yuzu_z;
  const double u_sinir = u_cene + 1.0 + (takim ? takim->uc_r : 0.8);
  const double u_son = ters ? pr.z_min - b.isleme_z1 : b.isleme_z0;
  auto Z = [&](double u) { return ters ? pr.z_min - u : u; };
  auto dis_r = [&](double u) { return pr.dis_r ? pr.dis_r(Z(u)) : 0.0; };
  if (!std::isfinite(u1) || !std::isfinite(u2) || !std::isfinite(r1) || !std::isfinite(r2) ||
      !std::isfinite(u_sinir) || !std::isfinite(u_son))
    return;

  if (std::fabs(r1 - r2) < 0.000001 && u2 > u_son + 0.01) {
    // From the jaws toward the chain's end, to where the part reaches the
    // chain's radius. Bounded at 200 000 steps (10 m): a longer search ends
    // at the chain's end, as a search without a hit does.
    double u = u_cene + 1.0;
    for (int n = 0; u < u2 && dis_r(u) < r2 - 0.001; ++n) {
      if (n >= 200000) {
        u = u2;
        break;
      }
      u += 0.05;
    }
    geo["uzatma_son"] = yuvarla(std::max(0.0, u2 - std::max(std::min(u_son, u), u_sinir)), 3) + 0.0;
  } else if (std::fabs(u1 - u2) < 0.000001 && r2 > r1 && dis_r(u2 - 0.05) >= r2 - 0.001 && u2 > u_sinir + 0.05) {
    // The extension runs at r2: it must end, a nose radius clear, before the
    // part rises above r2 again (a flange or chamfer beyond the face), or it
    // would cut into it. Bounded like the search above.
    double son = u_sinir;
    const double rn = takim ? takim->uc_r : 0.8;
    double u = u2 - 0.05;
    for (int n = 0; u > u_sinir && n < 200000; ++n, u -= 0.05) {
      if (dis_r(u) > r2 + 0.001) {
        son = std::max(u_sinir, u + 0.05 + (std::isfinite(rn) ? std::max(rn, 0.0) : 0.8));
        break;
      }
    }
    if (son < u2 - 0.05) geo["son_ek"] = Json::array({Json::array({yuvarla(son, 3) + 0.0, r2})});
  }
}

}  // namespace

Islem varsayilan_islem(const Proje& proje, const IslemProfili& pr, std::string_view tur, std::int64_t baglama_no) {
  const Baglama* b = nullptr;
  for (const Baglama& x : proje.baglamalar)
    if (x.no == baglama_no) {
      b = &x;
      break;
    }
  if (!b && !proje.baglamalar.empty()) b = &proje.baglamalar.front();

  if (freze_turu_mu(tur)) return _freze_varsayilan(proje, pr, tur, b);
  const std::int64_t bno = b ? b->no : 1;
  if (komut_turu_mu(tur))
    return detay::yeni_kayit(proje, tur, bno, 0, {{"parcalar", Json::array()}, {"mod", "komut"}},
                             ek_varsayilan(tur), false);

  std::vector<std::string> uyarilar;

  // Tool candidates: right-hand turning tools before left-hand ones, centre
  // drills before plain drills.
  std::vector<Takim> adaylar = uygun_takimlar(proje, tur);
  if (birinde(tur, {"alin", "dis_kaba", "dis_finis", "ic_kaba", "ic_finis"}) &&
      std::any_of(adaylar.begin(), adaylar.end(), [](const Takim& t) { return t.el != "sol"; }))
    std::erase_if(adaylar, [](const Takim& t) { return t.el == "sol"; });
  if (tur == "punta")
    std::stable_partition(adaylar.begin(), adaylar.end(), [](const Takim& t) { return t.tur == "punta"; });
  std::optional<Takim> takim;
  if (!adaylar.empty()) takim = adaylar.front();

  std::vector<std::int64_t> secim = onerilen_secim(pr, tur, b, proje.baglamalar);

  const Json* dis_kaydi = nullptr;
  if (tur == "dis_dis" || tur == "ic_dis") dis_kaydi = modelli_dis(pr, tur, secim);

  if ((tur == "delme" || tur == "raybalama") && !adaylar.empty() && !secim.empty()) {
    const double d = 2.0 * pr.parcalar[static_cast<std::size_t>(secim.front())].a.r;
    const Takim* en = nullptr;
    for (const Takim& c : adaylar)
      if (c.cap <= d + 0.000001 && (!en || c.cap > en->cap)) en = &c;
    if (!en) {
      for (const Takim& c : adaylar)
        if (!en || c.cap < en->cap) en = &c;
      uyarilar.push_back(dil::c("Delik çapından büyük olmayan takım yok; seçilen takım:") + " " + takim_etiketi(*en) +
                         ", " + dil::c("delik") + " Ø" + _f(d));
    }
    takim = *en;
  }

  if (tur == "dis_finis")
    for (const Takim& c : adaylar)
      if (c.uc_r <= 0.4) {
        takim = c;
        break;
      }

  const Json kv = takim ? takim::kesme_verisi(*takim, proje.malzeme, proje.tz().ad) : Json::object();

  Json geo = {{"parcalar", secim}, {"bosluk", "buyuk"}, {"uzatma_bas", 0.0},
              {"uzatma_son", 0.0}, {"ters", false},     {"mod", "otomatik"}};
  if ((tur == "dis_kaba" || tur == "dis_finis") && !secim.empty() && b) zincir_sonu(pr, geo, *b, takim);

  Json tek = detay::torna_teknolojisi(proje, pr, tur, takim, kv, adaylar, geo, b, dis_kaydi);

  Islem isl = detay::yeni_kayit(proje, tur, bno, takim ? takim->no : 0, std::move(geo), std::move(tek), true);
  if (!takim) uyarilar.push_back(takim_yok_nedeni(tur));

  if (tur == "dis_finis" || tur == "ic_finis") {
    std::vector<const Islem*> kabalar = kaba_islemleri(proje, tur, isl.baglama());
    if (kabalar.empty()) {
      isl.kayit["geometri"]["kaynak"] = {{"tur", "otomatik"}};
    } else {
      kabadan_geometri(isl, *kabalar.back());
      // Roughing cut in reverse: the finishing takes a left-hand tool, the
      // one with the smallest nose radius.
      if (isl.teknoloji().value("yon", Json()) == "ters") {
        const Takim* en = nullptr;
        std::vector<Takim> sol = uygun_takimlar(proje, tur);
        for (const Takim& c : sol)
          if (c.el == "sol" && (tur != "ic_finis" || c.tur == "ic_kalem") && (!en || c.uc_r < en->uc_r)) en = &c;
        if (en) isl.kayit["takim_no"] = en->no;
      }
    }
  }
  isl._uyari = std::move(uyarilar);
  return isl;
}

}  // namespace redav::islem
