#include "toolpath/tornalama/teknoloji.hpp"

#include <algorithm>
#include <cmath>

#include "core/dil.hpp"
#include "core/hata.hpp"

namespace redav {
namespace {

const Json* bul(const Json& tek, std::string_view anahtar) {
  if (!tek.is_object()) return nullptr;
  auto it = tek.find(anahtar);
  return it == tek.end() ? nullptr : &*it;
}

[[noreturn]] void gecersiz(const Json& v) { throw KullaniciHatasi(dil::c("Geçersiz sayı: ") + v.dump()); }

}  // namespace

bool tek_ayarli(const Json& tek, std::string_view anahtar) {
  const Json* v = bul(tek, anahtar);
  return v != nullptr && json_dogru_mu(*v);
}

std::string tek_metin(const Json& tek, std::string_view anahtar) {
  const Json* v = bul(tek, anahtar);
  return v != nullptr && v->is_string() ? v->get<std::string>() : std::string();
}

std::optional<double> tek_sayi(const Json& tek, std::string_view anahtar) {
  const Json* v = bul(tek, anahtar);
  if (v == nullptr || !json_dogru_mu(*v)) return std::nullopt;
  auto x = json_gercek(*v);
  if (!x) gecersiz(*v);
  return x;
}

double tek_zorunlu(const Json& tek, std::string_view anahtar) {
  const Json* v = bul(tek, anahtar);
  if (v == nullptr || v->is_null()) {
    throw KullaniciHatasi(dil::c("Teknoloji değeri eksik: ") + std::string(anahtar));
  }
  auto x = json_gercek(*v);
  if (!x) gecersiz(*v);
  return *x;
}

std::optional<double> ap_oku(const Json& tek) {
  const Json* v = bul(tek, "ap");
  if (v == nullptr || v->is_null()) throw KullaniciHatasi(dil::c("Teknoloji değeri eksik: ") + "ap");
  auto x = json_gercek(*v);
  if (!x || !(*x >= kApEnAz)) return std::nullopt;
  return x;
}

bool seviye_fazla(double derinlik, double ap) { return !(derinlik / ap <= kSeviyeSiniri); }

std::optional<double> burun_yaricapi(double uc_r) {
  if (!std::isfinite(uc_r)) return std::nullopt;
  return std::max(uc_r, 0.05);
}

Indeks sutun_tavan(double x, Indeks n) {
  const double c = std::ceil(x);
  if (!(c < static_cast<double>(n))) return n;
  return c > 0 ? static_cast<Indeks>(c) : 0;
}

bool zincir_sonlu(const Zincir& zin) {
  return std::all_of(zin.begin(), zin.end(),
                     [](const Nokta2& p) { return std::isfinite(p.z) && std::isfinite(p.r); });
}

std::string ap_uyarisi() { return dil::c("Kesme derinliği (ap) geçersiz: en az 0.01 mm olmalı."); }

std::string seviye_uyarisi() {
  return dil::c("Çok fazla paso gerekiyor; kesme derinliği (ap) bu bölge için çok küçük.");
}

std::string burun_uyarisi() { return dil::c("Takım uç yarıçapı geçersiz."); }

std::string zincir_uyarisi() { return dil::c("Zincir geçersiz sayı içeriyor."); }

YolSonucu ret(std::string mesaj) { return YolSonucu{{}, {std::move(mesaj)}}; }

}  // namespace redav
