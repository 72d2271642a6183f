#include "model/islem/islem.hpp"

#include "core/dil.hpp"
#include "core/hata.hpp"
#include "model/alan_oku.hpp"

namespace redav {

namespace {

Json kalici(const Json& kayit) {
  Json d = Json::object();
  for (auto it = kayit.begin(); it != kayit.end(); ++it)
    if (it.key().empty() || it.key().front() != '_') d[it.key()] = it.value();
  return d;
}

const Json& ic(const Json& kayit, std::string_view anahtar) {
  static const Json bos = Json::object();
  auto it = kayit.find(anahtar);
  return it != kayit.end() && it->is_object() ? *it : bos;
}

}  // namespace

Islem Islem::sozlukten(const Json& kayit) {
  if (!kayit.is_object()) throw KullaniciHatasi(dil::c("İşlem kaydı bir JSON nesnesi değil."));
  Islem i;
  i.kayit = kalici(kayit);
  return i;
}

Json Islem::sozluk() const { return kayit.is_object() ? kalici(kayit) : Json::object(); }

Islem Islem::kalici_kopya() const {
  Islem i;
  i.kayit = sozluk();
  return i;
}

std::int64_t Islem::id() const { return alan::tam(kayit, "id", 0); }
std::string Islem::tur() const { return json_metin(kayit, "tur", ""); }
std::string Islem::ad() const { return json_metin(kayit, "ad", ""); }
std::int64_t Islem::baglama() const { return alan::tam(kayit, "baglama", 1); }
bool Islem::kapali() const { return alan::mantiksal(kayit, "kapali", false); }
std::int64_t Islem::takim_no() const { return alan::tam(kayit, "takim_no", 0); }
bool Islem::hesaplandi() const { return alan::mantiksal(kayit, "hesaplandi", false); }

const Json& Islem::geometri() const { return ic(kayit, "geometri"); }
const Json& Islem::teknoloji() const { return ic(kayit, "teknoloji"); }
const Json& Islem::baglanti() const { return ic(kayit, "baglanti"); }
const Json& Islem::diger() const { return ic(kayit, "diger"); }

Json& Islem::ic_kayit(std::string_view anahtar) {
  if (!kayit.is_object()) kayit = Json::object();
  Json& d = kayit[std::string(anahtar)];
  if (!d.is_object()) d = Json::object();
  return d;
}

}  // namespace redav
