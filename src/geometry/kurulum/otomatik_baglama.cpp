// Setup mode proposal, setup planning and the first project of a new part.
#include <algorithm>
#include <cmath>

#include "geometry/kurulum/bolme.hpp"
#include "geometry/kurulum/ham_poligonu.hpp"
#include "geometry/kurulum/kurulum.hpp"
#include "geometry/kurulum/kurulum_ic.hpp"
#include "geometry/kurulum/sabitler.hpp"
#include "geometry/profil/tolerans.hpp"

namespace redav {
namespace kurulum {
namespace {

double pozitif(double v) { return std::isfinite(v) && v > 0.0 ? v : 0.0; }
// Half millimetres down, the last TOL taken as noise of the part's lengths.
double yarim_mm_asagi(double v) { return std::floor(std::max(0.0, v) * 2.0 + profil::TOL) / 2.0; }

std::string mod_oner(const Ham& h, const Profil& pr, const KesitOlcu& ko, const Tezgah& tz) {
  if (!cubuk_turu(h.tur)) return "iki";
  if (tz.mil_deligi > 0.0 && h.zarf_cap() > tz.mil_deligi + 1e-9) return "iki";
  if (tz.karsi_ayna) return "karsi";
  if (sol_gereken_z(pr, ko) > pr.z_min + profil::TOL) return "iki";
  return "tek";
}

// The setups of the mode, all automatic, before the old list is laid over.
std::vector<Baglama> planla(const Proje& p, const Profil& pr, const KesitOlcu& ko, const Tezgah& tz) {
  const Ham& h = p.ham;
  const Poligon2 poli = ham_poligonu(p, pr);
  const auto [s_lo, s_hi] = ham_kapsami(h, poli, pr);
  const double zmin = pr.z_min, zmax = pr.z_max;
  const std::string mod = p.mod == "tek" || p.mod == "karsi" ? p.mod : "iki";

  Baglama b1;
  b1.no = 1;
  if (mod != "iki") {
    // From the bar: the jaws sit behind the part-off cut.
    b1.cene_yuzu_z = zmin - pozitif(h.sol_pay) - pozitif(p.kesme_genislik) - KESME_ARALIGI;
    b1.kavrama_boy = kavrama_boyu(ham_tutma_capi(h, poli, s_lo, b1.cene_yuzu_z), tz);
    b1.kavrama_cap = ham_tutma_capi(h, poli, b1.cene_yuzu_z - b1.kavrama_boy, b1.cene_yuzu_z);
  }
  if (mod == "tek") {
    b1.isleme_z0 = zmin;
    b1.isleme_z1 = zmax;
    return {b1};
  }

  Baglama b2;
  b2.no = 2;
  b2.ters = true;
  b2.tur = mod == "karsi" ? "karsi_ayna" : "ayna";
  // Setup 1 holds the left end of the stock over `kb` (in "iki"), setup 2
  // the right end finished in setup 1.
  auto tut1 = [&](double kb) {
    b1.kavrama_boy = kb;
    b1.cene_yuzu_z = s_lo + kb;
    b1.kavrama_cap = ham_tutma_capi(h, poli, s_lo, b1.cene_yuzu_z);
  };
  auto tut2 = [&](double kb) {
    b2.kavrama_boy = kb;
    b2.cene_yuzu_z = zmax - kb;
    b2.kavrama_cap = 2.0 * ko.en_buyuk_dis(b2.cene_yuzu_z, zmax);
  };
  const double kb2_tam = kavrama_boyu(2.0 * ko.en_buyuk_dis(zmax, zmax), tz);
  const double kb1_tam = mod == "iki" ? kavrama_boyu(ham_tutma_capi(h, poli, s_lo, s_lo), tz) : 0.0;
  double kb1 = kb1_tam, kb2 = kb2_tam;
  double alt = zmin;  // setup 1 machines from here on
  double lo = zmin;   // ... or from here on when its grip gives way
  if (mod == "iki") {
    // Both grips and the tool's room in front of each must fit along the
    // stock.
    const double yer = zmax - s_lo - 2.0 * CENE_ARALIGI;
    if (kb1 + kb2 > yer) {
      const double f = std::max(0.0, yer) / (kb1 + kb2);
      kb1 = yarim_mm_asagi(kb1 * f);
      kb2 = yarim_mm_asagi(kb2 * f);
    }
    tut1(kb1);
    alt = std::max(zmin, b1.cene_yuzu_z + CENE_ARALIGI);
    lo = std::max(zmin, s_lo + std::min(kb1, KAVRAMA_EN_AZ) + CENE_ARALIGI);
  } else {
    const double yer = zmax - zmin - CENE_ARALIGI;
    if (kb2 > yer) kb2 = yarim_mm_asagi(yer);
  }
  tut2(kb2);
  const double ust = b2.cene_yuzu_z - CENE_ARALIGI;
  // Setup 2 takes what only the left face reaches; setup 1 the rest it can.
  const double sol = sol_gereken_z(pr, ko);
  double bol = std::min(std::max(alt, sol), ust);
  bol = std::clamp(std::max(bol, alt), zmin, zmax);
  // Then where no element crosses it: not below what only the left face
  // reaches, each grip keeping KAVRAMA_EN_AZ (or what it had when less).
  const double hi = zmax - std::min(kb2, KAVRAMA_EN_AZ) - CENE_ARALIGI;
  const double temiz = bolme_z(pr, bol, {alt, ust, std::max(lo, std::min(sol, bol)), hi});
  // A split moved past a jaw's room shortens that grip; the other grip takes
  // the room the split leaves it, up to its full length.
  if (temiz != bol && temiz < alt && mod == "iki") {
    tut1(yarim_mm_asagi(temiz - CENE_ARALIGI - s_lo));
    tut2(std::min(kb2_tam, yarim_mm_asagi(zmax - CENE_ARALIGI - temiz)));
  } else if (temiz != bol && temiz > ust) {
    tut2(yarim_mm_asagi(zmax - CENE_ARALIGI - temiz));
    if (mod == "iki") tut1(std::min(kb1_tam, yarim_mm_asagi(temiz - CENE_ARALIGI - s_lo)));
  }
  bol = temiz;
  b1.isleme_z0 = bol;
  b1.isleme_z1 = zmax;
  b2.isleme_z0 = zmin;
  b2.isleme_z1 = bol;
  return {b1, b2};
}

void punta_karari(Baglama& b, const Profil& pr, const KesitOlcu& ko, const Tezgah& tz) {
  b.punta = false;
  if (b.tur != "ayna" || !tz.punta) return;
  const double d = cikma_capi(b, pr, ko);
  if (!(d > 0.0) || !(cikma(b, pr) > PUNTA_ORANI * d)) return;
  b.punta = !punta_alin_deligi(b, pr, ko).has_value();
}

}  // namespace
}  // namespace kurulum

std::string onerilen_mod(const Proje& proje, const Profil& pr) {
  if (!kurulum::olcu_gecerli(pr)) return proje.mod;
  const kurulum::KesitOlcu ko(pr);
  const Tezgah tz = proje.tz();
  Ham h = proje.ham;
  if (h.otomatik) kurulum::ham_boyutla(h, pr, ko, proje.mod, proje.kesme_genislik, tz);
  return kurulum::mod_oner(h, pr, ko, tz);
}

void otomatik_baglama(Proje& proje, const Profil& pr) {
  using namespace kurulum;
  if (!olcu_gecerli(pr)) return;
  const KesitOlcu ko(pr);
  const Tezgah tz = proje.tz();
  if (proje.mod_otomatik) {
    Ham h = proje.ham;
    if (h.otomatik) ham_boyutla(h, pr, ko, proje.mod, proje.kesme_genislik, tz);
    proje.mod = mod_oner(h, pr, ko, tz);
  }
  if (proje.ham.otomatik) ham_boyutla(proje.ham, pr, ko, proje.mod, proje.kesme_genislik, tz);

  std::vector<Baglama> yeni = planla(proje, pr, ko, tz);
  for (Baglama& b : yeni) punta_karari(b, pr, ko, tz);
  const std::vector<Baglama>& eski = proje.baglamalar;
  for (std::size_t i = 0; i < yeni.size() && i < eski.size(); ++i) {
    if (!eski[i].otomatik && eski[i].ters == yeni[i].ters) {
      yeni[i] = eski[i];
    } else {
      yeni[i].is_ofseti = eski[i].is_ofseti;
    }
  }
  proje.baglamalar = std::move(yeni);
}

Proje ilk_proje(const Profil& pr, const std::string& step_yolu, std::int64_t eksen_no, bool z_ters,
                const Tezgah* tezgah, const Proje* eski, const std::vector<Json>* takimlar) {
  Proje p;
  p.step_yolu = step_yolu;
  p.eksen_no = eksen_no;
  p.z_ters = z_ters;
  if (eski) {
    p.tezgah = eski->tezgah;
    p.kontrol = eski->kontrol;
    p.malzeme = eski->malzeme;
    p.ham.tur = eski->ham.tur;
    p.ham.sag_pay = eski->ham.sag_pay;
    p.ham.sol_pay = eski->ham.sol_pay;
    p.ham.dokum_pay = eski->ham.dokum_pay;
    p.kesme_genislik = eski->kesme_genislik;
    p.maliyet = eski->maliyet;
    // The same part again (another axis or Z reversal): its STL stock stays.
    if (!step_yolu.empty() && step_yolu == eski->step_yolu) p.ham.stl_yolu = eski->ham.stl_yolu;
  }
  if (tezgah) p.tezgah = tezgah->sozluk();
  if (takimlar) p.takimlar = *takimlar;
  otomatik_baglama(p, pr);
  return p;
}

}  // namespace redav
