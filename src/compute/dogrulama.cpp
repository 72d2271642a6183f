#include "compute/dogrulama.hpp"

#include <array>
#include <cmath>

#include "core/dil.hpp"
#include "core/sayi.hpp"

namespace redav::islem {

namespace {

constexpr double U = 100000.0;  // lengths along and across the part, mm

constexpr std::array<DegerAraligi, 50> ARALIKLAR{{
    // feeds: mm/rev, mm/min with "f_birim" "dk"
    {"f", 0.0, 100000.0},
    {"f_finis", 0.0, 100000.0},
    {"f_yari", 0.0, 100000.0},
    {"f_cek", 0.0, 100000.0},
    // cutting speed, m/min; spindle speeds, rev/min
    {"vc", 0.0, 10000.0},
    {"devir", 0.0, 1000000.0},
    {"max_devir", 0.0, 1000000.0},
    {"min_devir", 0.0, 1000000.0},
    // depths, allowances and steps, mm
    {"ap", 0.0, 1000.0},
    {"pay_x", -1000.0, 1000.0},
    {"pay_z", -1000.0, 1000.0},
    {"pay_ofset", -1000.0, 1000.0},
    {"yari_pay", 0.0, 1000.0},
    {"geri", 0.0, 1000.0},
    {"adim", 0.0, 10000.0},
    {"bindirme", 0.0, 10000.0},
    {"gaga", 0.0, U},
    {"gaga_geri", 0.0, U},
    {"hatve", 0.0, 1000.0},
    {"ilk_paso", 0.0, 1000.0},
    {"en_kucuk", 0.0, 1000.0},
    {"giris", -U, U},
    {"cikis_payi", -U, U},
    {"giris_uz", 0.0, 1000.0},
    {"cikis_uz", 0.0, 1000.0},
    {"yavas_bolge", 0.0, U},
    {"pah", 0.0, 1000.0},
    {"radyus", 0.0, 1000.0},
    {"kose_deger", 0.0, 1000.0},
    {"konik", -U, U},
    // positions, mm
    {"derinlik", -U, U},
    {"x_ofset", -1000.0, 1000.0},
    {"u_kes", -U, U},
    {"u_alin", -U, U},
    {"z_sag", -U, U},
    {"z_sol", -U, U},
    {"x_sinir", -U, U},
    {"bindirme_z", -U, U},
    {"bas_z", -U, U},
    {"r_son", -U, U},
    {"d_son", -U, U},
    {"punta_cap", 0.0, U},
    {"dip_z", -U, U},
    // angles, degrees
    {"giris_acisi", -360.0, 360.0},
    {"egim", -360.0, 360.0},
    // counts
    {"paso", 0.0, 100000.0},
    {"agiz", 0.0, 1000.0},
    {"bos_paso", 0.0, 1000.0},
    // dwell, seconds
    {"bekleme", 0.0, 86400.0},
    {"sure", 0.0, 86400.0},
}};

bool ayarsiz(const Json& v) {
  return v.is_null() || (v.is_boolean() && !v.get<bool>()) || (v.is_string() && v.get<std::string>().empty());
}

std::string deger_metni(const Json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number()) return fmt_g(v.get<double>(), 6);
  return v.dump();
}

}  // namespace

const DegerAraligi* deger_araligi(std::string_view anahtar) {
  for (const DegerAraligi& a : ARALIKLAR)
    if (a.anahtar == anahtar) return &a;
  return nullptr;
}

std::optional<std::string> teknoloji_hatasi(const Json& tek) {
  if (!tek.is_object()) return std::nullopt;
  for (auto it = tek.begin(); it != tek.end(); ++it) {
    const DegerAraligi* a = deger_araligi(it.key());
    if (!a || ayarsiz(*it)) continue;
    const std::optional<double> v = json_gercek(*it);
    if (!v) {
      return dil::c("Teknoloji değeri sayı değil: ") + it.key() + " = " + deger_metni(*it) +
             dil::c(" — yol hesaplanmadı.");
    }
    if (!(*v >= a->en_az && *v <= a->en_cok)) {
      return dil::c("Teknoloji değeri aralık dışında: ") + it.key() + " = " + deger_metni(*it) + " (" +
             fmt_g(a->en_az, 6) + " … " + fmt_g(a->en_cok, 6) + dil::c(") — yol hesaplanmadı.");
    }
  }
  return std::nullopt;
}

std::optional<std::string> takim_hatasi(const Takim& t) {
  if (!(t.eksenel_mi() || t.tur == "kilavuz")) return std::nullopt;
  if (t.cap > 0.0 && std::isfinite(t.cap)) return std::nullopt;
  return dil::c("Takım çapı geçersiz (T") + std::to_string(t.no) + ", Ø" + fmt_g(t.cap, 6) +
         dil::c(") — delik takımının çapını girin; yol hesaplanmadı.");
}

}  // namespace redav::islem
