#include <filesystem>
#include <limits>

#include <gtest/gtest.h>

#include "core/hata.hpp"
#include "core/surum.hpp"
#include "model/proje.hpp"
#include "model/tezgah_kutuphane.hpp"
#include "support/gecici_klasor.hpp"

namespace redav {
namespace {
namespace fs = std::filesystem;
using test::dosyadan_oku;
using test::dosyaya_yaz;
using test::GeciciKlasor;

std::string hata_metni(const fs::path& yol) {
  try {
    Proje::ac(yol);
  } catch (const KullaniciHatasi& e) {
    return e.what();
  }
  return "";
}

TEST(ProjeDosyasi, NewProjectSavedAndOpenedIsEqual) {
  GeciciKlasor k;
  Proje p;
  p.ham.cap = 42.0;
  p.ham.boy = 75.0;
  Baglama b;
  b.kavrama_cap = 40.0;
  p.baglamalar = {b};
  p.takimlar = {Json{{"no", 1}, {"tur", "dis_kalem"}, {"gelecek", "kalır"}}};
  p.islemler = {Islem::sozlukten(Json{{"id", 1}, {"tur", "alin"}, {"bilinmeyen", Json::array({1, "a"})}, {"_yol", 5}})};
  p.kaydet(k / "parca.dvp");
  Proje q = Proje::ac(k / "parca.dvp");
  EXPECT_EQ(q.tz().sozluk(), tezgah::VARSAYILAN[0].sozluk());
  EXPECT_EQ(q.kontrol_unitesi(), "Fanuc");
  EXPECT_EQ(q.takimlar, p.takimlar);
  EXPECT_EQ(q.islemler[0].kayit, (Json{{"id", 1},
                                       {"tur", "alin"},
                                       {"bilinmeyen", Json::array({1, "a"})},
                                       {"hesaplandi", false},
                                       {"teknoloji", {{"d_son", 0.0}}}}));
  // The opened project saves and opens again unchanged.
  q.kaydet(k / "ikinci.dvp");
  EXPECT_EQ(Proje::ac(k / "ikinci.dvp").sozluk(), q.sozluk());
}

TEST(ProjeDosyasi, FileIsIndentedUtf8WithTheVersionField) {
  GeciciKlasor k;
  Proje p;
  p.malzeme = "Paslanmaz (304 / 316)";
  p.kaydet(k / "a.dvp");
  std::string metin = dosyadan_oku(k / "a.dvp");
  EXPECT_EQ(metin.rfind(std::string("{\n \"surum\": \"") + SURUM + "\",\n \"step_yolu\"", 0), 0u) << metin.substr(0, 80);
  EXPECT_NE(metin.find("\"Genel 2 eksen torna (Fanuc)\""), std::string::npos);
  EXPECT_NE(metin.find("\"Paslanmaz (304 / 316)\""), std::string::npos);
}

TEST(ProjeDosyasi, FileWithoutVersionOpens) {
  GeciciKlasor k;
  dosyaya_yaz(k / "eski.dvp", "\xEF\xBB\xBF{\"malzeme\": \"Pirinç\", \"islemler\": [{\"id\": 3}]}");
  Proje p = Proje::ac(k / "eski.dvp");
  EXPECT_EQ(p.malzeme, "Pirinç");
  EXPECT_EQ(p.islemler.at(0).kayit["hesaplandi"], false);
  EXPECT_EQ(p.tz().ad, "Genel 2 eksen torna (Fanuc)");
}

TEST(ProjeDosyasi, UnopenableFilesRaiseAClearMessage) {
  GeciciKlasor k;
  EXPECT_NE(hata_metni(k / "yok.dvp").find("Dosya bulunamadı"), std::string::npos);
  dosyaya_yaz(k / "bozuk.dvp", "{\"islemler\": [");
  EXPECT_NE(hata_metni(k / "bozuk.dvp").find("Geçersiz JSON"), std::string::npos);
  dosyaya_yaz(k / "bos.dvp", "");
  EXPECT_NE(hata_metni(k / "bos.dvp").find("Geçersiz JSON"), std::string::npos);
  dosyaya_yaz(k / "liste.dvp", "[1, 2]");
  EXPECT_NE(hata_metni(k / "liste.dvp").find("Proje dosyası geçersiz"), std::string::npos);
  dosyaya_yaz(k / "derin.dvp", std::string(100000, '[') + std::string(100000, ']'));
  EXPECT_FALSE(hata_metni(k / "derin.dvp").empty());
  fs::create_directory(k / "klasor.dvp");
  EXPECT_FALSE(hata_metni(k / "klasor.dvp").empty());
}

TEST(ProjeDosyasi, FailedSaveRaisesAKullaniciHatasi) {
  GeciciKlasor k;
  EXPECT_THROW(Proje().kaydet(k / "yok" / "a.dvp"), KullaniciHatasi);
  fs::create_directory(k / "hedef.dvp");
  EXPECT_THROW(Proje().kaydet(k / "hedef.dvp"), KullaniciHatasi);
  EXPECT_TRUE(fs::is_directory(k / "hedef.dvp"));
}

TEST(ProjeDosyasi, NonFiniteValueIsSavedAsNullAndOpensAsTheDefault) {
  GeciciKlasor k;
  Proje p;
  p.kesme_genislik = std::numeric_limits<double>::quiet_NaN();  // written as null, read as default
  p.kaydet(k / "eski.dvp");
  EXPECT_EQ(Proje::ac(k / "eski.dvp").kesme_genislik, 3.0);
}

}  // namespace
}  // namespace redav
