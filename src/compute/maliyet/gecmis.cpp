#include "compute/maliyet/gecmis.hpp"

#include <cctype>
#include <cstdint>

#include "compute/maliyet/ozet.hpp"
#include "core/dosya.hpp"
#include "core/hata.hpp"
#include "core/platform.hpp"
#include "core/sayi.hpp"

namespace redav::maliyet {
namespace fs = std::filesystem;
namespace {

fs::path yol_ya_da_varsayilan(const fs::path& yol) { return yol.empty() ? gecmis_yolu() : yol; }

// The number after the last "-" of a quote number, read as Python's int()
// reads a text: blanks around it and one sign allowed. Nothing when it does
// not read or is implausibly large.
std::optional<std::uint64_t> kuyruk_sayisi(const std::string& no) {
  std::string_view k(no);
  k.remove_prefix(no.rfind('-') + 1);
  auto bosluk = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!k.empty() && bosluk(k.front())) k.remove_prefix(1);
  while (!k.empty() && bosluk(k.back())) k.remove_suffix(1);
  if (!k.empty() && k.front() == '+') k.remove_prefix(1);
  if (k.empty() || k.size() > 18) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : k) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return v;
}

std::string no_metni(const TeklifKaydi& e) {
  if (!e.is_object()) return "";
  auto it = e.find("no");
  if (it == e.end() || it->is_null()) return "";
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer() || it->is_number_unsigned()) return it->dump();
  return "";
}

bool ayni_anahtar(const TeklifKaydi& e, const TeklifKaydi& kayit, const char* anahtar) {
  if (!e.is_object()) return false;
  auto a = e.find(anahtar);
  auto b = kayit.find(anahtar);
  return a != e.end() && b != kayit.end() && *a == *b;
}

}  // namespace

fs::path gecmis_yolu() { return ev_dosyasi(".dorvane_torna_teklifler.json"); }

Gecmis gecmis_oku(const fs::path& yol_) {
  const fs::path yol = yol_ya_da_varsayilan(yol_);
  Gecmis g;
  JsonOkuma o = json_oku_korumali(yol);
  if (!o.var) return g;
  if (o.veri && o.veri->is_array()) {
    g.kayitlar.assign(o.veri->begin(), o.veri->end());
    return g;
  }
  // Unreadable, not JSON, or JSON that is no list: keep it aside before a
  // later write can replace it (json_oku_korumali did so for the first two;
  // asking again returns the same copy).
  if (auto kopya = bozuk_dosyayi_yedekle(yol)) {
    g.uyari = "Teklif geçmişi okunamadı; eski dosya " + kopya->string() + " olarak saklandı.";
  } else {
    g.uyari = "Teklif geçmişi okunamadı: " + (o.hata.empty() ? yol.string() : o.hata);
    g.korunamadi = true;
  }
  return g;
}

bool gecmis_yaz(const std::vector<TeklifKaydi>& liste, const fs::path& yol, std::string* hata) {
  Json dizi = Json::array();
  for (const TeklifKaydi& k : liste) dizi.push_back(k);
  return json_yaz(yol_ya_da_varsayilan(yol), dizi, hata);
}

std::string yeni_teklif_no(const std::vector<TeklifKaydi>& gecmis, const Saat& saat) {
  const std::string yil = std::to_string(saat().yil);
  const std::string on = "T-" + yil + "-";
  std::uint64_t en = 0;
  for (const TeklifKaydi& e : gecmis) {
    const std::string no = no_metni(e);
    if (!no.starts_with(on)) continue;
    if (auto n = kuyruk_sayisi(no)) en = std::max(en, *n);
  }
  std::string sira = std::to_string(en + 1);
  if (sira.size() < 4) sira = std::string(4 - sira.size(), '0') + sira;
  return on + sira;
}

std::string yeni_teklif_no(const Saat& saat) { return yeni_teklif_no(gecmis_oku().kayitlar, saat); }

TeklifKaydi gecmis_kaydi(const Proje& proje, const Profil& pr, const MaliyetSonucu& s, const std::string& dosya,
                         const Saat& saat) {
  const MaliyetAyarlari& a = s.ayar;
  Json kdv = 20.0;
  if (auto it = a.find("kdv_yuzde"); it != a.end() && !it->is_null()) kdv = *it;
  return TeklifKaydi{
      {"no", json_metin(a, "teklif_no", "")},
      {"tarih", tarih_metni(saat())},
      {"musteri", json_metin(a, "musteri", "")},
      {"parca", parca_adi(proje.step_yolu)},
      {"olcu", parca_olcusu(pr)},
      {"malzeme", proje.malzeme},
      {"adet", s.adet},
      {"birim", yuvarla(s.fiyat, 2)},
      {"kdv_yuzde", kdv},
      {"toplam", yuvarla(s.toplam, 2)},
      {"toplam_kdvli", yuvarla(s.toplam_kdvli, 2)},
      {"para", s.para},
      {"sure_dk", yuvarla(s.parca_dk, 3)},
      {"dosya", dosya},
      {"step", proje.step_yolu},
  };
}

TeklifKaydi coklu_gecmis_kaydi(const std::vector<TeklifKalemi>& kalemler, const std::string& no,
                               const std::string& dosya) {
  const CokluToplam t = coklu_hesap(kalemler);
  std::string musteri;
  for (const TeklifKalemi& k : kalemler) {
    musteri = json_metin(k, "musteri", "");
    if (!musteri.empty()) break;
  }
  // Whole quantities stay whole numbers in the file.
  std::int64_t adet_tam = 0;
  double adet_gercek = 0.0;
  bool tam_mi = true;
  for (const TeklifKalemi& k : kalemler) {
    const Json& a = k.at("adet");  // present and a number: coklu_hesap checked it
    if (a.is_number_integer() || a.is_number_unsigned()) {
      adet_tam += a.get<std::int64_t>();
    } else {
      tam_mi = false;
    }
    adet_gercek += a.get<double>();
  }
  return TeklifKaydi{
      {"no", no},
      {"tarih", kalemler.empty() ? std::string() : json_metin(kalemler.front(), "tarih", "")},
      {"musteri", musteri},
      {"parca", std::to_string(kalemler.size()) + " parça"},
      {"olcu", ""},
      {"malzeme", ""},
      {"adet", tam_mi ? Json(adet_tam) : Json(adet_gercek)},
      {"birim", 0.0},
      {"kdv_yuzde", 0.0},
      {"toplam", yuvarla(t.ara, 2)},
      {"toplam_kdvli", yuvarla(t.genel, 2)},
      {"para", coklu_para(kalemler)},
      {"dosya", dosya},
      {"coklu", true},
  };
}

Gecmis gecmise_ekle(const TeklifKaydi& kayit, const fs::path& yol) {
  Gecmis g = gecmis_oku(yol);
  if (g.korunamadi) throw KullaniciHatasi(g.uyari);
  std::vector<TeklifKaydi> yeni;
  yeni.reserve(g.kayitlar.size() + 1);
  for (TeklifKaydi& e : g.kayitlar) {
    if (ayni_anahtar(e, kayit, "no") && ayni_anahtar(e, kayit, "parca")) continue;
    yeni.push_back(std::move(e));
  }
  yeni.push_back(kayit);
  std::string hata;
  if (!gecmis_yaz(yeni, yol, &hata)) throw KullaniciHatasi("Teklif geçmişi yazılamadı: " + hata);
  g.kayitlar = std::move(yeni);
  return g;
}

}  // namespace redav::maliyet
