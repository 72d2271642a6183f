// Live-tool operations: hole-group cycles, plain C/Y/Z/B moves and tapping
// moves, inside the live-tool frame.
#include <algorithm>
#include <cmath>
#include <exception>

#include "core/dil.hpp"
#include "core/hata.hpp"
#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "gcode/cevrim/cevrim.hpp"
#include "gcode/program/yazicilar.hpp"
#include "model/islem/tablolar.hpp"

namespace redav {
namespace {

constexpr std::array<std::string_view, 4> DELIK_TURLERI{"radyal_delme", "eksenel_delme", "kilavuz_radyal",
                                                        "kilavuz_eksenel"};

struct DelikGrubu {
  bool radyal = false;
  double ust = 0.0;
  double alt = 0.0;
  std::vector<const CevrimKaydi*> delikler;
};

bool kayit_dogru(const Json& k, std::string_view anahtar) {
  if (!k.is_object() || !k.contains(anahtar))
    throw KullaniciHatasi(dil::c("Kayıtta eksik alan: ") + std::string(anahtar));
  return json_dogru_mu(k.at(std::string(anahtar)));
}

std::optional<double> c_cevir(std::optional<double> c, double cs) {
  if (!c) return std::nullopt;
  return mod_taban(*c + cs, 360.0);
}

// Writes every group as the dialect's cycle; false (and nothing of it left
// in the program) when a group is refused or fails, so that no hole is
// written twice.
bool delik_cevrimleri(ProgramYazici& py, const std::vector<DelikGrubu>& gruplar, bool kilavuz, double kay, double cs,
                      double guv, double h_, double n) {
  Post& p = py.p;
  const YaziciKaydi once = yazici_kaydi(py);
  try {
    for (const DelikGrubu& g : gruplar) {
      std::vector<Delik> kk;
      for (const CevrimKaydi* d : g.delikler) {
        const double k = kayit_gerekli(*d, "k");
        const double c = *c_cevir(kayit_gerekli(*d, "c"), cs);
        kk.push_back(g.radyal ? Delik{k - kay, c, kayit::sayi(*d, "y", 0.0)} : Delik{k, c, 0.0});
      }
      const double ust = g.radyal ? g.ust : g.ust - kay;
      const double alt = g.radyal ? g.alt : g.alt - kay;
      bool ok;
      if (kilavuz) {
        ok = p.kilavuz_cevrimi(g.radyal, kk, ust, alt, h_, n, guv);
      } else {
        const CevrimKaydi& ilk = *g.delikler.front();
        ok = p.delme_cevrimi(g.radyal, kk, ust, alt, kayit::sayi(ilk, "q", 0.0), kayit_gerekli(ilk, "F"), guv);
      }
      if (!ok) {
        geri_al(py, once);
        p._son.temizle();
        return false;
      }
    }
  } catch (const std::exception& e) {
    geri_al(py, once);
    p.aciklama_satiri(std::string("CEVRIM YAZILAMADI: ") + e.what());
    p._son.temizle();
    return false;
  }
  return true;
}

std::optional<double> y_degeri(const Post& p, const Hareket& h) {
  if (std::fabs(h.y) > 1e-9 || p._son.icerir("Y")) return h.y;
  return std::nullopt;
}

}  // namespace

void _freze_yaz(ProgramYazici& py, const Proje& proje, const Baglama& b, const Islem& isl, const Yol& y, const Takim* t,
                double kay, bool cevrim) {
  Post& p = py.p;
  const std::string tur = gerekli_tur(isl);
  const Json& tek = isl.teknoloji();
  const double cs = b.c_sifir;
  const double guv = kayit::sayi(isl.baglanti(), "guvenli", GUVENLI);
  const double n = kayit::sayi(y.devir, "s", 1000.0);
  const bool kilavuz = tur.starts_with("kilavuz");
  const bool delik_turu = std::find(DELIK_TURLERI.begin(), DELIK_TURLERI.end(), tur) != DELIK_TURLERI.end();

  double h_ = 1.0;
  if (kilavuz) {
    const double h_tek = kayit::sayi_dolu(tek, "hatve", 0.0);
    h_ = h_tek != 0.0 ? h_tek : (t ? t->hatve : 1.0);
  }

  p.freze_basla(n);
  if (kayit::bayrak(tek, "sogutma", true)) p.sogutma(true);

  bool yazildi = false;
  if (kilavuz && !(h_ > 0.0)) {
    // A tap without a positive pitch is never written.
    p.aciklama_satiri("KILAVUZ HATVESI SIFIR VEYA NEGATIF - YAZILMADI");
    py.uyarilar.push_back(isl.ad() + ": " + dil::c("kılavuz hatvesi sıfır ya da negatif; işlem programa yazılmadı."));
    yazildi = true;
  } else if ((cevrim || kilavuz) && !y.cevrim.empty() && delik_turu) {
    std::vector<DelikGrubu> gruplar;
    for (const CevrimKaydi& d : y.cevrim) {
      const bool radyal = kayit_dogru(d, "radyal");
      const double ust = yuvarla(kayit_gerekli(d, "ust"), 3);
      const double alt = yuvarla(kayit_gerekli(d, "alt"), 3);
      auto it = std::find_if(gruplar.begin(), gruplar.end(),
                             [&](const DelikGrubu& g) { return g.radyal == radyal && g.ust == ust && g.alt == alt; });
      if (it == gruplar.end()) it = gruplar.insert(gruplar.end(), DelikGrubu{radyal, ust, alt, {}});
      it->delikler.push_back(&d);
    }
    yazildi = delik_cevrimleri(py, gruplar, kilavuz, kay, cs, guv, h_, n);
  }

  if (!yazildi) {
    const auto& har = y.hareketler;
    const bool sarili = std::any_of(har.begin(), har.end(), [](const Hareket& h) { return h.tur == "freze_sarili"; });
    const bool kartezyen = islem::kartezyen_mi(tur) || tur == "yazi_kazima";
    if (sarili) {
      _sarili_yaz(py, isl, y, kay, cs);
    } else if (kartezyen) {
      _kartezyen_yaz(py, proje, y, kay, cs);
    } else if (kilavuz) {
      const std::int64_t nt = tam_kes(n);
      const Hareket* onceki = nullptr;
      for (const Hareket& h : har) {
        const bool cikis = h.g == 1 && onceki && onceki->g == 1;
        if (cikis) p._fk_yaz("doner_ters", {{"n", nt}});
        p.freze_hareket(h.g, 2.0 * h.r, y_degeri(p, h), h.u - kay, c_cevir(h.c, cs),
                        h.g != 0 ? std::optional<double>(h.f) : std::nullopt);
        if (cikis) p._fk_yaz("doner_ac", {{"n", nt}});
        onceki = &h;
      }
    } else {
      bool b_var = false;
      for (const Hareket& h : har) {
        p.freze_hareket(h.g, 2.0 * h.r, y_degeri(p, h), h.u - kay, c_cevir(h.c, cs),
                        h.g != 0 ? std::optional<double>(h.f) : std::nullopt, h.b);
        if (h.b && *h.b != 0.0) b_var = true;
      }
      if (b_var) p.freze_hareket(0, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0.0);
    }
  }

  if (p._son.icerir("Y")) p.freze_hareket(0, std::nullopt, 0.0, std::nullopt, std::nullopt);
  p.sogutma(false);
  p.freze_bitir();
}

}  // namespace redav
