#include "compute/hesapla.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "compute/anahtar.hpp"
#include "compute/carpisma.hpp"
#include "compute/islem_yolu.hpp"
#include "compute/komut.hpp"
#include "compute/kurs.hpp"
#include "toolpath/talas.hpp"
#include "core/dil.hpp"
#include "core/hata.hpp"
#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "core/sha1.hpp"
#include "geometry/kurulum/stok_modelleri.hpp"
#include "model/cene.hpp"
#include "model/islem/tablolar.hpp"

namespace redav::islem {

namespace {

using StokP = std::shared_ptr<const Stok>;

std::unique_lock<std::mutex> kilitle(MotorDurumu* durum) {
  return durum ? std::unique_lock<std::mutex>(durum->kilit) : std::unique_lock<std::mutex>();
}

void genele_ekle(std::vector<std::string>& genel, const std::string& ad, const std::vector<std::string>& uy) {
  for (const std::string& u : uy) genel.push_back(ad + ": " + u);
}

// The tool of an operation and the canonical text of its keyed record
// ("null" without a tool), looked up once per tool number in a pass.
struct TakimBilgisi {
  std::optional<Takim> t;
  std::string metin;
};

class Takimlar {
 public:
  explicit Takimlar(const Proje& proje) : proje_(proje) {}
  const TakimBilgisi& operator()(const Islem& isl) {
    if (!kayit::var_mi(isl.kayit, "takim_no")) return yok_;
    const std::int64_t no = isl.takim_no();
    auto b = bilinen_.find(no);
    if (b == bilinen_.end()) {
      TakimBilgisi t{proje_.takim(no), "null"};
      if (t.t) t.metin = kanonik_json(t.t->sozluk());
      b = bilinen_.emplace(no, std::move(t)).first;
    }
    return b->second;
  }

 private:
  const Proje& proje_;
  TakimBilgisi yok_{std::nullopt, "null"};
  std::map<std::int64_t, TakimBilgisi> bilinen_;
};

// The key of an operation: the previous key, its record without run-time
// keys and its tool's record (as _anahtar computes it).
std::string islem_anahtari(const std::string& onceki, const Islem& isl, const std::string& takim_metni) {
  return sha1_hex(onceki + kanonik_json(_isl_genel(isl)) + takim_metni);
}

// The checks of the pass after the material is removed.
void gecis_kontrolleri(const Proje& proje, const Islem& isl, const Baglama& b, const Profil& pr, const Tezgah& tz,
                       Yol& y, const std::vector<TalasOlayi>& hizli, std::size_t dalma_once,
                       const std::vector<DalmaNoktasi>& dalma_sonra) {
  if (!hizli.empty()) {
    y.uyarilar.push_back(dil::c("Hızlı harekette malzemeye çarpma (") + std::to_string(hizli.size()) +
                         dil::c(" yerde)."));
  }
  for (std::string& u : kurs_kontrol(proje, isl, y.hareketler, &b, &pr)) y.uyarilar.push_back(std::move(u));
  if (dalma_sonra.size() > dalma_once) {
    double en = 0.0;
    for (const DalmaNoktasi& d : dalma_sonra) en = std::max(en, d.derinlik);
    y.uyarilar.push_back(dil::c("Parçaya dalma: ") + std::to_string(dalma_sonra.size() - dalma_once) +
                         dil::c(" sütunda en çok ") + sabit(en, 3) + " mm.");
  }
  if (aynaya_yakin(y.hareketler, b, pr, tz)) {
    y.uyarilar.push_back(dil::c("Takım ayna çenesine çok yaklaşıyor / çarpıyor!"));
  }
}

}  // namespace

void kesileni_bosalt(Stok& s, const std::vector<Hareket>& h) {
  double u_min = INFINITY;
  for (const Hareket& m : h) u_min = std::min(u_min, m.u);
  for (Indeks i = 0; i < s.sutun_sayisi(); ++i) {
    if (s.u(i) < u_min + 0.000001) s.ro[static_cast<std::size_t>(i)] = s.ri[static_cast<std::size_t>(i)];
  }
}

bool aynaya_yakin(const std::vector<Hareket>& h, const Baglama& b, const Profil& pr, const Tezgah& tz) {
  const CeneOlculeri c = cene_olculeri(b, tz, pr.z_min);
  const double u_cene = c.u;
  const double r_cene = c.rt + c.jh;
  for (const Hareket& m : h) {
    if (m.tur == "matkap" || m.tur == "kilavuz" || m.tur.starts_with("freze_eksenel") ||
        m.tur.starts_with("freze_alin"))
      continue;
    if (m.u < u_cene + 0.5 && std::fabs(m.r) < r_cene) return true;
  }
  return false;
}

std::string ilk_anahtar(const Proje& proje, const HesapProfili& hp) {
  const Profil& pr = hp.pr();
  const std::string metin = std::to_string(hp.kimlik()) + "|" + kisa(pr.boy()) + "|" + kisa(pr.z_min) + "|" +
                            std::to_string(pr.parcalar.size());
  const Json ham = proje.ham.sozluk();
  const Json malzeme = proje.malzeme;
  Json baglamalar = Json::array();
  for (const Baglama& b : proje.baglamalar) baglamalar.push_back(b.sozluk());
  return _anahtar(metin, {&ham, &proje.tezgah, &malzeme, &baglamalar});
}

HesapSonucu hesapla_hepsi(Proje& proje, const HesapProfili& hp, CarpismaModu mod, const HesapOrtami& o) {
  if (o.durum) ++o.durum->nesil;
  const Profil& pr = hp.pr();
  const Tezgah tz = proje.tz();
  const CarpismaDenetcisi& d = denetci(o.carpisma);

  Stok ham = stok_ham(proje, pr);
  Stok hedef = hp._hedef(ham);
  StokP zincir = std::make_shared<const Stok>(std::move(ham));
  std::vector<std::string> genel;
  std::string anahtar = ilk_anahtar(proje, hp);

  // Setup by setup, within a setup in project order.
  std::vector<std::pair<std::size_t, std::size_t>> sira;
  for (std::size_t bi = 0; bi < proje.baglamalar.size(); ++bi)
    for (std::size_t i = 0; i < proje.islemler.size(); ++i)
      if (proje.islemler[i].baglama() == proje.baglamalar[bi].no) sira.emplace_back(i, bi);

  StokP hedef_duz, hedef_ters;  // the target in the two kinds of setup frame, made once
  auto hedef_b = [&](const Baglama& b) {
    StokP& h = b.ters ? hedef_ters : hedef_duz;
    if (!h) h = std::make_shared<const Stok>(baglama_stok(hedef, &b, pr));
    return h;
  };

  Takimlar takimlar(proje);
  std::map<std::int64_t, std::string> izler;  // turret fingerprints of this pass
  auto carp_anahtari = [&](const std::string& islem_anahtari, const Takim& t) {
    auto it = izler.find(t.taret);
    if (it == izler.end()) it = izler.emplace(t.taret, taret_izi(proje, t.taret)).first;
    return carpisma_anahtari(islem_anahtari, it->second);
  };

  for (std::size_t k = 0; k < sira.size(); ++k) {
    if (o.iptal && o.iptal->load()) throw IptalHatasi();
    Islem& isl = proje.islemler[sira[k].first];
    const Baglama& b = proje.baglamalar[sira[k].second];
    const std::string ad = isl.ad();
    if (o.ilerleme) o.ilerleme(k, sira.size(), ad);

    const TakimBilgisi& tb = takimlar(isl);
    const std::optional<Takim>& t = tb.t;
    const std::string onceki = anahtar;
    const std::string yeni = islem_anahtari(onceki, isl, tb.metin);
    const bool kapali = isl.kapali();

    {
      auto kilit = kilitle(o.durum);
      bool kullan = isl._anahtar == yeni && isl._stok_sonra && (isl.hesaplandi() || isl._takimsiz || kapali);
      // A stored collision result found with other tools on the turret is
      // stale although the path is not: the operation is computed again.
      if (kullan && mod != CarpismaModu::yok && !kapali && t && isl._yol && !isl._carp_bekliyor &&
          !isl._carp_anahtar.empty() && isl._carp_anahtar != carp_anahtari(yeni, *t)) {
        kullan = false;
      }
      if (kullan) {
        if (isl._yol) {
          genele_ekle(genel, ad, isl._uyari);
        } else if (isl._takimsiz) {
          genel.push_back(ad + dil::c(": takım seçilmedi."));
        }
        zincir = isl._stok_sonra;
        anahtar = yeni;
        continue;
      }
      isl._stok_once = nullptr;
      isl._carp_bekliyor = false;
      if (kapali) {
        isl._yol = nullptr;
        isl._takimsiz = false;
        isl._anahtar = yeni;
        isl._stok_sonra = zincir;
        anahtar = yeni;
        continue;
      }
    }

    Stok s_b = baglama_stok(*zincir, &b, pr);
    const StokP h_b = hedef_b(b);
    {
      auto kilit = kilitle(o.durum);
      isl._stok_once = std::make_shared<const Stok>(s_b);
      isl._hedef_b = h_b;
    }

    const std::string tur = isl.tur();
    if (komut_turu_mu(tur)) {
      auto y = std::make_shared<const Yol>(komut_yolu(proje, isl));
      auto kilit = kilitle(o.durum);
      isl._yol = y;
      isl.kayit["hesaplandi"] = true;
      isl._carpisma = std::make_shared<const std::vector<CarpismaOlayi>>();
      isl._uyari = y->uyarilar;
      genele_ekle(genel, ad, y->uyarilar);
      isl._anahtar = yeni;
      isl._stok_sonra = zincir;
      anahtar = yeni;
      continue;
    }

    if (!t) {
      auto kilit = kilitle(o.durum);
      isl._yol = nullptr;
      isl.kayit["hesaplandi"] = false;
      isl._takimsiz = true;
      isl._uyari = {dil::c("Takım seçilmedi — işlemi açıp 'Takım seç…' ile tarete takım ekleyin.")};
      genel.push_back(ad + dil::c(": takım seçilmedi."));
      isl._anahtar = yeni;
      isl._stok_sonra = zincir;
      anahtar = yeni;
      continue;
    }

    {
      auto kilit = kilitle(o.durum);
      isl._takimsiz = false;
    }
    Yol y = islem_yolu(proje, hp, isl, s_b, *h_b, o);
    const std::size_t dalma_once = s_b.dalma(*h_b).size();
    // The record after the computation (it may have written values back).
    const std::string ikinci = islem_anahtari(onceki, isl, tb.metin);
    const std::string carp_anahtar = carp_anahtari(ikinci, *t);

    std::vector<TalasOlayi> hizli;
    std::shared_ptr<const std::vector<CarpismaOlayi>> carpisma;
    bool bekliyor = false;
    bool eksik = false;  // the check could not do all it should: its result is not kept for reuse
    if (mod == CarpismaModu::hemen) {
      KontrolSonucu ks = d.uygula_kontrol(s_b, h_b.get(), y.hareketler, *t, &b, proje, pr, tur);
      hizli = std::move(ks.hizli);
      eksik = !ks.uyarilar.empty();
      for (std::string& u : d.ozet(ks.carpismalar, *t)) y.uyarilar.push_back(std::move(u));
      for (std::string& u : ks.uyarilar) y.uyarilar.push_back(std::move(u));
      carpisma = std::make_shared<const std::vector<CarpismaOlayi>>(std::move(ks.carpismalar));
    } else {
      hizli = uygula(s_b, y.hareketler, &*t);
      if (mod == CarpismaModu::sonra) {
        auto kilit = kilitle(o.durum);
        if (isl._carp_anahtar == carp_anahtar && isl._carpisma) {
          carpisma = isl._carpisma;
        } else {
          bekliyor = true;
        }
      } else {
        carpisma = std::make_shared<const std::vector<CarpismaOlayi>>();
      }
      if (carpisma && mod == CarpismaModu::sonra)
        for (std::string& u : d.ozet(*carpisma, *t)) y.uyarilar.push_back(std::move(u));
    }

    if (tur == "kesme" && !y.hareketler.empty()) kesileni_bosalt(s_b, y.hareketler);
    gecis_kontrolleri(proje, isl, b, pr, tz, y, hizli, dalma_once, s_b.dalma(*h_b));

    StokP sonra = std::make_shared<const Stok>(parca_stok(std::move(s_b), &b, pr));
    auto yol = std::make_shared<const Yol>(std::move(y));
    auto kilit = kilitle(o.durum);
    isl._yol = yol;
    isl.kayit["hesaplandi"] = true;
    isl._uyari = yol->uyarilar;
    genele_ekle(genel, ad, yol->uyarilar);
    if (mod == CarpismaModu::hemen) {
      isl._carpisma = carpisma;
      isl._carp_anahtar = eksik ? std::string() : carp_anahtar;
    } else if (mod == CarpismaModu::sonra) {
      if (bekliyor) {
        isl._carpisma = nullptr;
        isl._carp_bekliyor = true;
      }
    } else {
      isl._carpisma = carpisma;
    }
    isl._anahtar = ikinci;
    isl._stok_sonra = sonra;
    zincir = sonra;
    anahtar = ikinci;
  }

  if (mod == CarpismaModu::hemen) {
    bool var = false;
    {
      auto kilit = kilitle(o.durum);
      var = !carpisma_bekleyenler(proje).empty();
    }
    if (var) {
      CarpismaCalismasi c;
      c.denetci = o.carpisma;
      c.durum = o.durum;
      if (o.durum) c.nesil = o.durum->nesil.load();
      carpisma_hepsi(proje, hp, c);
      genel.clear();
      auto kilit = kilitle(o.durum);
      for (const Islem& i : proje.islemler)
        if (i._yol) genele_ekle(genel, i.ad(), i._uyari);
    }
  }
  return {zincir->kopya(), std::move(hedef), std::move(genel)};
}

}  // namespace redav::islem
