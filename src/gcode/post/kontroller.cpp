#include "gcode/post/kontroller.hpp"

#include <stdexcept>

#include "core/dil.hpp"
#include "core/dosya.hpp"

namespace redav {
namespace fs = std::filesystem;

void Kontroller::ata(std::string ad, PostSinifiPtr sinif) {
  auto it = sira_.find(ad);
  if (it != sira_.end()) {
    girdiler_[it->second].second = std::move(sinif);
    return;
  }
  sira_.emplace(ad, girdiler_.size());
  girdiler_.emplace_back(std::move(ad), std::move(sinif));
}

PostSinifiPtr Kontroller::bul(std::string_view ad) const {
  auto it = sira_.find(ad);
  return it == sira_.end() ? nullptr : girdiler_[it->second].second;
}

PostSinifiPtr Kontroller::get(std::string_view ad, PostSinifiPtr varsayilan) const {
  PostSinifiPtr s = bul(ad);
  return s ? s : varsayilan;
}

const PostSinifiPtr& Kontroller::at(std::string_view ad) const {
  auto it = sira_.find(ad);
  if (it == sira_.end()) throw std::out_of_range("post yok: " + std::string(ad));
  return girdiler_[it->second].second;
}

std::vector<std::string> Kontroller::adlar() const {
  std::vector<std::string> a;
  a.reserve(girdiler_.size());
  for (const auto& g : girdiler_) a.push_back(g.first);
  return a;
}

Json kullanici_postlari(const fs::path& yol, std::string* hata) {
  fs::path p = yol.empty() ? post_yolu() : yol;
  JsonOkuma o = json_oku_korumali(p);
  if (o.veri && o.veri->is_object()) return std::move(*o.veri);
  if (o.var) {
    std::string neden = o.veri ? dil::c("JSON nesnesi değil.") : o.hata;
    if (o.veri) bozuk_dosyayi_yedekle(p);  // parsed, but not a map of posts
    if (hata) *hata = dil::c("Kullanıcı postları okunamadı, dosyanın kopyası yanına alındı: ") + neden;
  }
  return Json::object();
}

bool kullanici_postlari_yaz(const Json& postlar, const fs::path& yol, std::string* hata) {
  fs::path p = yol.empty() ? post_yolu() : yol;
  std::string metin;
  try {
    metin = json_metni(postlar);
  } catch (const std::exception& e) {
    if (hata) *hata = e.what();
    return false;
  }
  if (!metin.empty() && metin.back() == '\n') metin.pop_back();
  return dosya_yaz_atomik(p, metin, hata);
}

namespace {

PostSinifiPtr taban_sinifi(const Json& kayit) {
  PostSinifiPtr taban;
  if (kayit.is_object()) {
    auto t = kayit.find("temel");
    if (t != kayit.end() && t->is_string()) taban = yerlesik_sinif(t->get_ref<const std::string&>());
  }
  return taban ? taban : temel_sinif();
}

}  // namespace

PostSinifiPtr _sinif(std::string_view ad, const Json& kayit) {
  PostSinifiPtr taban = taban_sinifi(kayit);
  auto s = std::make_shared<PostSinifi>(*taban);
  s->ayar.ad = std::string(ad);
  s->ayar.temel_ad = taban->ayar.temel_ad;
  s->KULLANICI = kayit;
  std::string aciklama = json_metin(kayit, "aciklama");
  s->ayar.aciklama = aciklama.empty() ? taban->ayar.aciklama + " — kullanıcı postu" : aciklama;
  return s;
}

PostSinifiPtr onizleme_sinifi(const Json& kayit) {
  auto s = std::make_shared<PostSinifi>(*taban_sinifi(kayit));
  s->KULLANICI = kayit;
  return s;
}

Kontroller yerlesik_kontroller() {
  Kontroller k;
  for (const auto& [ad, s] : YERLESIK()) k.ata(ad, s);
  return k;
}

Kontroller kontroller(const fs::path& yol, std::string* hata) {
  Kontroller k = yerlesik_kontroller();
  Json postlar = kullanici_postlari(yol, hata);
  for (auto it = postlar.begin(); it != postlar.end(); ++it) k.ata(it.key(), _sinif(it.key(), it.value()));
  return k;
}

Post post_al(const Kontroller& kayit, std::string_view kontrol, std::optional<Tezgah> tezgah,
             std::optional<bool> satir_numarasi) {
  return Post(kayit.get(kontrol, temel_sinif()), std::move(tezgah), satir_numarasi);
}

}  // namespace redav
