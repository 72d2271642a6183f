// The templates file, and saving, offering and applying templates in the
// operation window.
#include "ui/islem_penceresi/sablon.hpp"

#include "core/dil.hpp"
#include "core/dosya.hpp"
#include "core/sayi.hpp"
#include "core/utf8.hpp"
#include "model/islem/tablolar.hpp"
#include "model/islem/yasam.hpp"
#include "ui/islem_penceresi/pencere.hpp"

namespace redav {

namespace fs = std::filesystem;

SablonDosyasi sablonlar_oku(const fs::path& yol) {
  SablonDosyasi s;
  JsonOkuma o = json_oku_korumali(yol);
  if (!o.var) return s;
  if (o.veri && o.veri->is_object()) {
    s.sablonlar = std::move(*o.veri);
    return s;
  }
  // Unreadable, not JSON, or JSON that is no object: keep it aside before a
  // save can replace it (json_oku_korumali did so for the first two; asking
  // again returns the same copy).
  if (auto kopya = bozuk_dosyayi_yedekle(yol)) {
    s.uyari = dil::c("Şablon dosyası okunamadı; eski dosya ") + kopya->string() + dil::c(" olarak saklandı.");
  } else {
    s.uyari = dil::c("Şablon dosyası okunamadı: ") + (o.hata.empty() ? yol.string() : o.hata);
    s.korunamadi = true;
  }
  return s;
}

bool sablon_yaz(const Json& d, const fs::path& yol, std::string* hata) { return json_yaz(yol, d, hata); }

std::vector<std::pair<std::string, Json>> turun_sablonlari(const Json& sablonlar, std::string_view tur) {
  std::vector<std::pair<std::string, Json>> l;
  if (!sablonlar.is_object()) return l;
  for (auto it = sablonlar.begin(); it != sablonlar.end(); ++it) {
    const Json& v = it.value();
    if (!v.is_object()) continue;
    auto t = v.find("tur");
    if (t != v.end() && t->is_string() && t->get_ref<const std::string&>() == tur) l.emplace_back(it.key(), v);
  }
  return l;
}

namespace {

// Whether a template value may go into a field of kind `tur`.
bool uyar_mi(const AlanTuru& tur, const Json& v) {
  if (v.is_null()) return true;
  switch (tur.tip) {
    case AlanTipi::Gercek:
    case AlanTipi::Tam:
      return v.is_number();
    case AlanTipi::Bayrak:
      return v.is_boolean() || v.is_number();
    case AlanTipi::Metin:
      return v.is_string() || v.is_number();
    case AlanTipi::Secim:
    case AlanTipi::DuzSecim:
      return v.is_string();
  }
  return false;
}

}  // namespace

void IslemPenceresi::_sablon_kaydet() {
  // An unreadable field does not stop a template: it takes what the
  // operation holds.
  _formu_oku();
  SablonDosyasi s = sablonlar_oku(sablon_dosyasi);
  if (s.korunamadi) {
    durum_yaz(dil::c("Şablon kaydedilemedi: ") + s.uyari, RENK_HATA);
    return;
  }
  const std::string tur = isl.tur();
  std::string ad(bosluk_kirp(metin_bicimi(ad_var->get())));
  if (ad.empty()) ad = islem::_dil_c(islem::tur_adi(tur));

  Json kayit = Json::object();
  kayit["tur"] = tur;
  kayit["teknoloji"] = isl.teknoloji();
  kayit["baglanti"] = isl.baglanti();
  kayit["diger"] = isl.diger();
  auto t = isl.kayit.find("takim_no");
  kayit["takim_no"] = t != isl.kayit.end() ? *t : Json(nullptr);
  // A name already in the file keeps its place; a new one goes last.
  s.sablonlar[ad] = std::move(kayit);

  std::string hata;
  if (!sablon_yaz(s.sablonlar, sablon_dosyasi, &hata)) {
    durum_yaz(dil::c("Şablon kaydedilemedi: ") + hata, RENK_HATA);
    return;
  }
  const std::string mesaj = dil::c("Şablon '") + ad + dil::c("' kaydedildi.");
  if (s.uyari.empty()) {
    durum_yaz(mesaj, RENK_TAMAM);
  } else {
    durum_yaz(mesaj + " " + s.uyari, RENK_UYARI);
  }
}

void IslemPenceresi::_sablon_yukle() {
  SablonDosyasi s = sablonlar_oku(sablon_dosyasi);
  if (!s.uyari.empty()) durum_yaz(s.uyari, RENK_UYARI);
  auto l = turun_sablonlari(s.sablonlar, isl.tur());
  if (l.empty()) {
    port_.mesajlar().showinfo(dil::c("Şablon"), dil::c("Bu işlem türü için kayıtlı şablon yok."));
    return;
  }
  std::vector<std::string> adlar;
  for (const auto& [ad, v] : l) adlar.push_back(ad);
  port_.sablon_menusu(adlar, [this, l = std::move(l)](std::size_t i) {
    if (i < l.size() && acik_) _sablon_uygula(l[i].first, l[i].second);
  });
}

void IslemPenceresi::_sablon_uygula(const std::string& ad, const Json& v) {
  // Values typed on the open page that the template does not set survive the
  // rebuild below.
  _formu_oku();
  const std::string tur = isl.tur();
  std::vector<std::string> atlanan;
  for (const char* hedef : {"teknoloji", "baglanti", "diger"}) {
    const Json* kaynak = nullptr;
    if (v.is_object()) {
      auto it = v.find(hedef);
      if (it != v.end() && it->is_object()) kaynak = &*it;
    }
    // The link and other records are made when missing; the technology
    // record only when a value goes into it.
    if (std::string_view(hedef) != "teknoloji") isl.ic_kayit(hedef);
    if (!kaynak) continue;
    for (auto it = kaynak->begin(); it != kaynak->end(); ++it) {
      const Json& deger = it.value();
      const AlanTuru* a = alan_turu(tur, hedef, it.key());
      if (deger.is_structured() || (a && !uyar_mi(*a, deger))) {
        atlanan.push_back(it.key());
        continue;
      }
      isl.ic_kayit(hedef)[it.key()] = deger;
    }
  }
  if (v.is_object()) {
    auto t = v.find("takim_no");
    if (t != v.end() && t->is_number()) {
      const std::int64_t no = tam_kes(t->get<double>());
      if (no != 0 && proje->takim(no)) isl.kayit["takim_no"] = no;
    }
  }

  form.temizle();
  if (!aktif_sayfa.empty()) _sayfa(std::string(aktif_sayfa));

  std::string mesaj = dil::c("Şablon '") + ad + dil::c("' uygulandı.");
  if (atlanan.empty()) {
    durum_yaz(mesaj, RENK_TAMAM);
    return;
  }
  mesaj += " " + dil::c("Alana uymayan değerler atlandı: ");
  for (std::size_t i = 0; i < atlanan.size(); ++i) mesaj += (i ? ", " : "") + atlanan[i];
  durum_yaz(mesaj, RENK_UYARI);
}

}  // namespace redav
