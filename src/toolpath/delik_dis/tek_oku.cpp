#include "toolpath/delik_dis/tek_oku.hpp"

#include <cmath>

#include "core/dil.hpp"
#include "core/hata.hpp"
#include "core/sayi.hpp"
#include "core/sayi_oku.hpp"

namespace redav::tek_oku {
namespace {

const Json* bul(const Json& tek, std::string_view anahtar) {
  if (!tek.is_object()) return nullptr;
  auto it = tek.find(anahtar);
  if (it == tek.end() || it->is_null()) return nullptr;
  return &*it;
}

double cevir(const Json& d) {
  if (d.is_boolean()) return d.get<bool>() ? 1.0 : 0.0;
  if (d.is_number()) {
    double v = d.get<double>();
    if (std::isfinite(v)) return v;
  } else if (d.is_string()) {
    return sayi_oku_veya_hata(d.get_ref<const std::string&>(), Virgul::Red);
  }
  throw KullaniciHatasi(dil::c("Geçersiz sayı: ") + d.dump());
}

}  // namespace

double sayi(const Json& tek, std::string_view anahtar, double varsayilan) {
  const Json* d = bul(tek, anahtar);
  return d ? cevir(*d) : varsayilan;
}

double sayi_bos(const Json& tek, std::string_view anahtar, double eksik, double bos) {
  if (!tek.is_object()) return eksik;
  auto it = tek.find(anahtar);
  if (it == tek.end()) return eksik;
  if (!json_dogru_mu(*it)) return bos;
  return cevir(*it);
}

double gerekli(const Json& tek, std::string_view anahtar) {
  const Json* d = bul(tek, anahtar);
  if (!d) throw KullaniciHatasi(dil::c("Teknoloji değeri eksik: ") + std::string(anahtar));
  return cevir(*d);
}

std::int64_t tam(const Json& tek, std::string_view anahtar, std::int64_t varsayilan) {
  const Json* d = bul(tek, anahtar);
  if (!d) return varsayilan;
  return tam_kes(cevir(*d));
}

std::int64_t tam_dolu(const Json& tek, std::string_view anahtar, std::int64_t varsayilan) {
  const Json* d = bul(tek, anahtar);
  if (!d || !json_dogru_mu(*d)) return varsayilan;
  return tam_kes(cevir(*d));
}

std::string metin(const Json& tek, std::string_view anahtar, const std::string& varsayilan) {
  const Json* d = bul(tek, anahtar);
  if (!d || !d->is_string()) return varsayilan;
  return d->get<std::string>();
}

bool bayrak(const Json& tek, std::string_view anahtar, bool varsayilan) {
  const Json* d = bul(tek, anahtar);
  return d ? json_dogru_mu(*d) : varsayilan;
}

}  // namespace redav::tek_oku

namespace redav {

std::string gaga_cok_fazla_uyarisi(double sayi) {
  return dil::c("Gaga sayısı çok fazla (") + fmt_g(sayi) + dil::c("): gaga derinliğini büyütün.");
}

double gaga_sayisi(double derinlik, double gaga) {
  if (!(derinlik > 0) || !(gaga > 0) || !std::isfinite(derinlik) || !std::isfinite(gaga)) return 0.0;
  return std::ceil(derinlik / gaga);
}

}  // namespace redav
