#include "core/kayit_oku.hpp"

#include "core/dil.hpp"
#include "core/hata.hpp"
#include "core/sayi.hpp"
#include "core/sayi_oku.hpp"

namespace redav::kayit {
namespace {

const Json* anahtarda(const Json& kayit, std::string_view anahtar) {
  if (!kayit.is_object()) return nullptr;
  auto it = kayit.find(anahtar);
  return it == kayit.end() ? nullptr : &*it;
}

const Json* dolu(const Json& kayit, std::string_view anahtar) {
  const Json* d = anahtarda(kayit, anahtar);
  return d && json_dogru_mu(*d) ? d : nullptr;
}

std::optional<double> cevir(const Json* d) {
  if (!d) return std::nullopt;
  return sayi_degeri(*d);
}

}  // namespace

const Json* deger(const Json& kayit, std::string_view anahtar) {
  const Json* d = anahtarda(kayit, anahtar);
  return d && !d->is_null() ? d : nullptr;
}

bool var_mi(const Json& kayit, std::string_view anahtar) { return deger(kayit, anahtar) != nullptr; }

bool ayarli(const Json& kayit, std::string_view anahtar) { return dolu(kayit, anahtar) != nullptr; }

bool girili(const Json& kayit, std::string_view anahtar) {
  const Json* d = deger(kayit, anahtar);
  return d && !(d->is_string() && d->get_ref<const std::string&>().empty());
}

double sayi_degeri(const Json& d) {
  if (auto x = json_gercek(d)) return *x;
  throw KullaniciHatasi(dil::c("Geçersiz sayı: ") + (d.is_string() ? d.get<std::string>() : d.dump()));
}

std::optional<double> sayi(const Json& kayit, std::string_view anahtar) { return cevir(deger(kayit, anahtar)); }

double sayi(const Json& kayit, std::string_view anahtar, double varsayilan) {
  return sayi(kayit, anahtar).value_or(varsayilan);
}

std::optional<double> sayi_dolu(const Json& kayit, std::string_view anahtar) { return cevir(dolu(kayit, anahtar)); }

double sayi_dolu(const Json& kayit, std::string_view anahtar, double varsayilan) {
  return sayi_dolu(kayit, anahtar).value_or(varsayilan);
}

double sayi_bos(const Json& kayit, std::string_view anahtar, double eksik, double bos) {
  if (!anahtarda(kayit, anahtar)) return eksik;
  return sayi_dolu(kayit, anahtar).value_or(bos);
}

std::optional<double> sayi_girili(const Json& kayit, std::string_view anahtar) {
  return girili(kayit, anahtar) ? sayi(kayit, anahtar) : std::nullopt;
}

void eksik_hatasi(std::string_view anahtar) {
  throw KullaniciHatasi(dil::c("Teknoloji değeri eksik: ") + std::string(anahtar));
}

double gerekli(const Json& kayit, std::string_view anahtar) {
  const Json* d = deger(kayit, anahtar);
  if (!d) eksik_hatasi(anahtar);
  return sayi_degeri(*d);
}

std::optional<double> sayi_okunursa(const Json& kayit, std::string_view anahtar) {
  const Json* d = deger(kayit, anahtar);
  if (!d) return std::nullopt;
  return json_gercek(*d);
}

std::optional<double> sayi_noktali(const Json& kayit, std::string_view anahtar) {
  const Json* d = deger(kayit, anahtar);
  if (!d || d->is_boolean()) return std::nullopt;
  if (d->is_string()) return sayi_oku(d->get_ref<const std::string&>(), Virgul::Red);
  return json_gercek(*d);
}

std::int64_t tam(const Json& kayit, std::string_view anahtar, std::int64_t varsayilan) {
  const auto x = sayi(kayit, anahtar);
  return x ? tam_kes(*x) : varsayilan;
}

std::int64_t tam_dolu(const Json& kayit, std::string_view anahtar, std::int64_t varsayilan) {
  const auto x = sayi_dolu(kayit, anahtar);
  return x ? tam_kes(*x) : varsayilan;
}

std::string metin_eksikse(const Json& kayit, std::string_view anahtar, const std::string& varsayilan) {
  const Json* d = anahtarda(kayit, anahtar);
  if (!d) return varsayilan;
  return d->is_string() ? d->get<std::string>() : std::string();
}

std::string metin_hali(const Json& kayit, std::string_view anahtar, const std::string& varsayilan) {
  const Json* d = deger(kayit, anahtar);
  if (!d) return varsayilan;
  return d->is_string() ? d->get<std::string>() : d->dump();
}

bool bayrak(const Json& kayit, std::string_view anahtar, bool varsayilan) {
  const Json* d = deger(kayit, anahtar);
  return d ? json_dogru_mu(*d) : varsayilan;
}

bool bayrak_eksikse(const Json& kayit, std::string_view anahtar, bool varsayilan) {
  const Json* d = anahtarda(kayit, anahtar);
  return d ? json_dogru_mu(*d) : varsayilan;
}

}  // namespace redav::kayit
