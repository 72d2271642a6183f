#include "compute/maliyet/hesap.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "compute/maliyet/hacim.hpp"
#include "compute/maliyet/metin.hpp"
#include "core/hata.hpp"
#include "core/sayi.hpp"
#include "model/takim/kesme.hpp"

namespace redav::maliyet {
namespace {

// A numeric setting: a finite number (booleans are not numbers here).
double sayi_ayari(const MaliyetAyarlari& a, const char* anahtar) {
  auto it = a.find(anahtar);
  if (it != a.end() && it->is_number()) {
    const double v = it->get<double>();
    if (std::isfinite(v)) return v;
  }
  throw KullaniciHatasi(std::string("Maliyet ayarı sayı değil: ") + anahtar);
}

// A numeric setting that may be left unset (null).
std::optional<double> secimli_ayar(const MaliyetAyarlari& a, const char* anahtar) {
  auto it = a.find(anahtar);
  if (it == a.end() || it->is_null()) return std::nullopt;
  return sayi_ayari(a, anahtar);
}

bool var_mi(const Islem& isl, const char* anahtar) {
  auto it = isl.kayit.find(anahtar);
  return it != isl.kayit.end() && !it->is_null();
}

std::string takim_metni(const Proje& proje, const Islem& isl) {
  if (!var_mi(isl, "takim_no")) return "-";
  const auto t = proje.takim(isl.takim_no());
  if (!t) return "-";
  return "T" + sifirli(t->no, 2) + " " + t->ad;
}

}  // namespace

MaliyetSonucu hesapla(const Proje& proje, const Profil& pr) {
  MaliyetSonucu s;
  s.ayar = ayarlar(proje);
  const MaliyetAyarlari& a = s.ayar;
  const std::string grup = takim::malzeme_grubu(proje.malzeme);

  const auto yog = secimli_ayar(a, "yogunluk");
  s.yogunluk = (yog && *yog != 0.0) ? *yog : grup_degeri(YOGUNLUK, grup);
  const auto kg = secimli_ayar(a, "kg_fiyat");
  s.kg_fiyat = kg ? *kg : grup_degeri(KG_FIYAT, grup);
  s.adet = std::max<std::int64_t>(1, tam_kes(sayi_ayari(a, "adet")));
  s.saat_ucreti = sayi_ayari(a, "saat_ucreti");
  const double kurulum_ayari = sayi_ayari(a, "kurulum_dk");
  const double yukleme_ayari = sayi_ayari(a, "yukleme_dk");
  s.ek = sayi_ayari(a, "ek_maliyet");
  const double kar = sayi_ayari(a, "kar_yuzde");
  const double kdv = sayi_ayari(a, "kdv_yuzde");
  s.para = json_metin(a, "para", "TL");

  std::set<std::int64_t> dolu;
  for (const Islem& isl : proje.islemler) {
    if (isl.kapali()) continue;
    MaliyetSatiri r;
    if (var_mi(isl, "baglama")) {
      r.baglama = isl.baglama();
      dolu.insert(*r.baglama);
    }
    if (auto it = isl.kayit.find("ad"); it != isl.kayit.end() && it->is_string()) r.ad = it->get<std::string>();
    r.takim = takim_metni(proje, isl);
    if (isl._yol) {
      r.dk = isl._yol->sure;
      s.isleme_dk += isl._yol->sure;
    } else {
      ++s.hesapsiz;
    }
    s.satirlar.push_back(std::move(r));
  }

  std::int64_t nb = 0;
  if (dolu.empty()) {
    nb = static_cast<std::int64_t>(proje.baglamalar.size());
  } else {
    for (const Baglama& b : proje.baglamalar)
      if (dolu.count(b.no)) ++nb;
  }
  nb = std::max<std::int64_t>(1, nb);

  s.yukleme_dk = yukleme_ayari * static_cast<double>(nb);
  s.kurulum_dk = kurulum_ayari * static_cast<double>(nb);
  const double adet = static_cast<double>(s.adet);
  s.parca_dk = s.isleme_dk + s.yukleme_dk + s.kurulum_dk / adet;
  const double v = ham_hacmi(proje, pr);
  s.ham_kg = v / 1000.0 * s.yogunluk / 1000.0;
  s.malzeme = s.ham_kg * s.kg_fiyat;
  s.iscilik = s.parca_dk / 60.0 * s.saat_ucreti;
  s.maliyet = s.iscilik + s.malzeme + s.ek;
  s.fiyat = s.maliyet * (1.0 + kar / 100.0);
  s.kdvli = s.fiyat * (1.0 + kdv / 100.0);
  s.talas_kg = std::max(0.0, v - parca_hacmi(pr)) / 1000000.0 * s.yogunluk;
  s.toplam_saat = s.parca_dk * adet / 60.0;
  s.toplam = s.fiyat * adet;
  s.toplam_kdvli = s.kdvli * adet;
  return s;
}

}  // namespace redav::maliyet
