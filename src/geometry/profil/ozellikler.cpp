// The feature list of a classified profile: general size, raw bar proposal,
// one row per outer and inner element, grooves, threads and the bore.
#include <array>
#include <cmath>
#include <numbers>

#include "core/sayi.hpp"
#include "geometry/profil/asamalar.hpp"

namespace redav {

const Parca2* Profil::ozellik_parcasi(const ProfilOzelligi& oz) const {
  const auto it = oz.find("parca");
  if (it == oz.end() || !it->is_number_unsigned()) return nullptr;
  const auto i = it->get<std::uint64_t>();
  return i < parcalar.size() ? &parcalar[i] : nullptr;
}

namespace profil {
namespace {

constexpr std::array<double, 53> kStandart = {
    6,  8,  10, 12, 14, 15, 16, 18, 20, 22, 25, 28, 30, 32, 35, 36, 38, 40,
    42, 45, 50, 55, 60, 63, 65, 70, 75, 80, 85, 90, 95, 100, 105, 110, 115, 120,
    125, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230, 240, 250, 260, 280, 300};

std::string f2(double v) { return _f(v, 2); }

Json oge_kaydi(const char* tur, const std::string& aciklama, const char* taraf, std::size_t parca) {
  Json j = Json::object();
  j["tur"] = tur;
  j["aciklama"] = aciklama;
  j["taraf"] = taraf;
  j["parca"] = parca;
  return j;
}

Json oge_ozelligi(const Profil& pr, std::size_t i, bool dis) {
  const Parca2& p = pr.parcalar[i];
  const Nokta2 a = p.a(), b = p.b();
  const double z_lo = std::min(a.z, b.z), z_hi = std::max(a.z, b.z);
  const char* taraf = dis ? "Dış" : "İç";
  const std::string& tur = p.tur();
  if (tur == "SILINDIR") {
    Json j = oge_kaydi(dis ? "Dış çap" : "İç çap (delik)",
                       "Ø" + _f(2.0 * a.r, 3) + "  boy " + f2(z_hi - z_lo) + "  (Z " + f2(z_hi) + " … " +
                           f2(z_lo) + ")",
                       taraf, i);
    j["cap"] = 2.0 * a.r;
    return j;
  }
  if (tur == "DUZLEM") {
    const char* t = std::fabs(a.z - pr.z_max) < TOL   ? "Alın (sağ)"
                    : std::fabs(a.z - pr.z_min) < TOL ? "Alın (sol)"
                    : dis                             ? "Omuz"
                                                      : "Delik dibi / iç omuz";
    const double r_lo = std::min(a.r, b.r), r_hi = std::max(a.r, b.r);
    return oge_kaydi(t, "Z " + f2(a.z) + "  Ø" + f2(2.0 * r_lo) + " → Ø" + f2(2.0 * r_hi), taraf, i);
  }
  if (tur == "KONI") {
    const double dz = std::fabs(b.z - a.z), dr = std::fabs(b.r - a.r);
    const double aci = std::atan2(dr, dz) * 180.0 / std::numbers::pi;
    const double L = std::sqrt(dz * dz + dr * dr);
    if (std::min(a.r, b.r) < 0.01 && !dis) {
      const double tepe = 2.0 * aci;
      const char* t = std::fabs(tepe - 60.0) < 3.0              ? "Punta deliği"
                      : (110.0 <= tepe && tepe <= 140.0) ? "Matkap ucu"
                                                         : "İç koni (sivri)";
      return oge_kaydi(t, "Ø" + f2(2.0 * std::max(a.r, b.r)) + "  tepe açısı " + _f(tepe, 1) + "°", taraf, i);
    }
    if (L <= 5.0 && 20.0 <= aci && aci <= 70.0) {
      return oge_kaydi("Pah", f2(dz) + " × " + _f(aci, 1) + "°  (Z " + f2(z_hi) + ")", taraf, i);
    }
    return oge_kaydi(dis ? "Konik" : "İç konik",
                     "Ø" + f2(2.0 * a.r) + " → Ø" + f2(2.0 * b.r) + "  boy " + f2(dz) + "  açı " + _f(aci, 2) + "°",
                     taraf, i);
  }
  if (tur == "TORUS") {
    return oge_kaydi("Radyüs", "R" + f2(p.yaricap().value_or(0.0)) + "  (Z " + f2(p.merkez().value_or(Nokta2{}).z) + ")",
                     taraf, i);
  }
  if (tur == "KURE") return oge_kaydi("Küresel uç", "SR" + f2(p.yaricap().value_or(0.0)), taraf, i);
  return nullptr;
}

Json iki_anahtar(const char* tur, const std::string& aciklama) {
  Json j = Json::object();
  j["tur"] = tur;
  j["aciklama"] = aciklama;
  return j;
}

}  // namespace

double _standart_cubuk(double d) {
  for (double s : kStandart) {
    if (s >= d - 0.000000001) return s;
  }
  return std::ceil(d / 10.0) * 10.0;
}

double _tam_mm_yukari(double v) { return std::ceil(v - profil::TOL); }

void _ozellikler(Profil& pr) {
  pr.ozellikler.push_back(
      iki_anahtar("Genel", "Boy " + f2(pr.boy()) + " mm, en büyük çap Ø" + f2(pr.cap_max()) + " mm"));
  const double ham_cap = _standart_cubuk(pr.cap_max() + 2.0);
  const double ham_boy = _tam_mm_yukari(pr.boy() + 2.0 + 3.0 + 5.0);
  pr.ozellikler.push_back(iki_anahtar(
      "Ham öneri", "Çubuk Ø" + f2(ham_cap) + " × " + f2(ham_boy) +
                       " mm (alın payı 2, kesme 3, bağlama +5 dahil değil — 2. aşamada ayarlanır)"));

  for (std::size_t i : pr.dis) {
    Json j = oge_ozelligi(pr, i, true);
    if (!j.is_null()) pr.ozellikler.push_back(std::move(j));
  }
  for (std::size_t i : pr.ic) {
    Json j = oge_ozelligi(pr, i, false);
    if (!j.is_null()) pr.ozellikler.push_back(std::move(j));
  }

  _kanallar(pr);

  for (const DisKaydi& d : pr.disler) {
    const bool ic = json_bool(d, "ic", false);
    Json j = Json::object();
    j["tur"] = ic ? "İç diş (modelden)" : "Diş (modelden)";
    j["aciklama"] = "M" + _f(json_sayi(d, "cap", 0.0), 1) + " × " + f2(json_sayi(d, "hatve", 0.0)) + "  (Z " +
                    f2(json_sayi(d, "z1", 0.0)) + " … " + f2(json_sayi(d, "z0", 0.0)) + ")";
    j["taraf"] = ic ? "İç" : "Dış";
    pr.ozellikler.push_back(std::move(j));
  }

  if (pr.ic.empty()) return;
  double icz_min = 0.0, icz_max = 0.0;
  bool ilk = true;
  for (std::size_t i : pr.ic) {
    for (double z : {pr.parcalar[i].a().z, pr.parcalar[i].b().z}) {
      icz_min = ilk ? z : std::min(icz_min, z);
      icz_max = ilk ? z : std::max(icz_max, z);
      ilk = false;
    }
  }
  if (icz_min <= pr.z_min + TOL && icz_max >= pr.z_max - TOL) {
    pr.ozellikler.push_back(iki_anahtar("Delik", "Boydan boya delik (iç profil iki alına açılıyor)"));
    return;
  }
  const bool sag = icz_max >= pr.z_max - TOL;
  std::optional<double> z_dip, r_enb;
  for (std::size_t i : pr.ic) {
    const Parca2& p = pr.parcalar[i];
    if (p.tur() != "SILINDIR") continue;
    for (double z : {p.a().z, p.b().z}) {
      if (!z_dip || (sag ? z < *z_dip : z > *z_dip)) z_dip = z;
    }
    if (!r_enb || p.a().r > *r_enb) r_enb = p.a().r;
  }
  if (!z_dip) return;
  const double derin = sag ? pr.z_max - *z_dip : *z_dip - pr.z_min;
  pr.ozellikler.push_back(iki_anahtar("Kör delik", std::string(sag ? "sağ" : "sol") + " alından  Ø" +
                                                       f2(2.0 * *r_enb) + "  derinlik " + f2(derin) + " (uç hariç)"));
}

}  // namespace profil
}  // namespace redav
