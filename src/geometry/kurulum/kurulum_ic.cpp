#include "geometry/kurulum/kurulum_ic.hpp"

#include <algorithm>
#include <cmath>

#include "core/json.hpp"
#include "geometry/kurulum/sabitler.hpp"
#include "geometry/profil/tolerans.hpp"

namespace redav::kurulum {

bool olcu_gecerli(const Profil& pr) {
  return std::isfinite(pr.z_min) && std::isfinite(pr.z_max) && std::isfinite(pr.r_max) && pr.boy() > 0.0 &&
         pr.r_max > 0.0 && !pr.donguler.empty();
}

bool cubuk_turu(const std::string& tur) {
  return tur == "cubuk" || tur == "boru" || tur == "altigen" || tur == "kare";
}

double kavrama_boyu(double d, const Tezgah& tz) {
  const double cene = std::isfinite(tz.cene_boy) && tz.cene_boy > 0.0 ? tz.cene_boy : CENE_BOY_YOK;
  const double d_ = std::isfinite(d) ? d : 0.0;
  // Whole mm down; a diameter read from an inch file (33.99999999999) keeps
  // its millimetre.
  return std::floor(std::min(std::max(KAVRAMA_EN_AZ, d_), cene) + profil::TOL);
}

std::pair<double, double> ham_kapsami(const Ham& h, const Poligon2& poli, const Profil& pr) {
  if (poli.empty()) {
    const double sol = std::isfinite(h.sol_pay) ? std::max(0.0, h.sol_pay) : 0.0;
    const double sag = std::isfinite(h.sag_pay) ? std::max(0.0, h.sag_pay) : 0.0;
    return {pr.z_min - sol, pr.z_max + sag};
  }
  double lo = poli.front().z, hi = lo;
  for (const Nokta2& p : poli) {
    lo = std::min(lo, p.z);
    hi = std::max(hi, p.z);
  }
  return {lo, hi};
}

namespace {

double poligon_en_buyuk_r(const Poligon2& poli, double za, double zb) {
  const double lo = std::min(za, zb), hi = std::max(za, zb);
  double en = 0.0;
  auto bak = [&](double z) {
    if (auto k = kapsayan_kesisim(poli, z)) en = std::max(en, k->second);
  };
  bak(lo);
  bak(hi);
  for (const Nokta2& p : poli)
    if (p.z > lo && p.z < hi) bak(p.z);
  return en;
}

}  // namespace

double ham_dis_capi(const Ham& h, const Poligon2& poli) {
  if (cubuk_turu(h.tur)) return h.zarf_cap();
  double en = 0.0;
  for (const Nokta2& p : poli) en = std::max(en, p.r);
  return 2.0 * en;
}

double ham_tutma_capi(const Ham& h, const Poligon2& poli, double za, double zb) {
  if (cubuk_turu(h.tur)) return h.cap;
  return 2.0 * poligon_en_buyuk_r(poli, za, zb);
}

double sol_gereken_z(const Profil& pr, const KesitOlcu& ko) {
  const AlinAcilisi a = ko.acilis(true);
  if (!a.delik) return pr.z_min;
  return std::clamp(a.z_son, pr.z_min, pr.z_max);
}

double cikma(const Baglama& b, const Profil& pr) {
  return b.ters ? b.cene_yuzu_z - pr.z_min : pr.z_max - b.cene_yuzu_z;
}

double cikma_capi(const Baglama& b, const Profil& pr, const KesitOlcu& ko) {
  const double za = b.ters ? pr.z_min : std::max(b.cene_yuzu_z, pr.z_min);
  const double zb = b.ters ? std::min(b.cene_yuzu_z, pr.z_max) : pr.z_max;
  if (!(zb > za)) return 0.0;
  return 2.0 * ko.ortalama_dis(za, zb);
}

std::optional<double> punta_alin_deligi(const Baglama& b, const Profil& pr, const KesitOlcu& ko) {
  const bool sol = b.ters;  // a turned-round setup offers its left face
  const AlinAcilisi a = ko.acilis(sol);
  if (!a.delik) return std::nullopt;
  if (a.kor) {
    const double yuz = sol ? pr.z_min : pr.z_max;
    const double lo = std::min(yuz, a.z_son) - profil::TOL, hi = std::max(yuz, a.z_son) + profil::TOL;
    for (const ProfilOzelligi& oz : pr.ozellikler) {
      if (json_metin(oz, "tur") != "Punta deliği") continue;
      const Parca2* p = pr.ozellik_parcasi(oz);
      if (p && p->z_ust() >= lo && p->z_alt() <= hi) return std::nullopt;
    }
  }
  return a.cap;
}

}  // namespace redav::kurulum
