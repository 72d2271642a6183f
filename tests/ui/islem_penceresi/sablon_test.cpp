// Operation templates: the file, saving, offering and applying.
#include <filesystem>

#include <gtest/gtest.h>

#include "sahte_pencere.hpp"
#include "support/gecici_klasor.hpp"
#include "ui/islem_penceresi/sablon.hpp"

namespace redav {
namespace {

using test::islem_kaydi;
using test::PencereDuzeni;
namespace fs = std::filesystem;

struct IslemPenceresiSablon : ::testing::Test {
  test::GeciciKlasor k;
  fs::path dosya = k / ".dorvane_torna_sablonlar.json";
  PencereDuzeni p;

  IslemPenceresi& ac(Islem isl) {
    IslemPenceresi& w = p.ac(std::move(isl));
    w.sablon_dosyasi = dosya;
    return w;
  }
  Json dosyadaki() const { return *json_oku(dosya).veri; }
  std::string durum() const { return p.port.durum_.text; }
  std::string renk() const { return p.port.durum_.renk; }
};

TEST_F(IslemPenceresiSablon, SavedUnderTheTypeNameWhenTheNameIsBlank) {
  p.takim_ekle(3);
  Islem o = islem_kaydi("dis_kaba", 1, {{"vc", 220}, {"f_kaba", 0.25}}, {{"parcalar", {1}}}, 3);
  o.kayit["baglanti"] = {{"guvenli", 2.5}};
  IslemPenceresi& w = ac(o);
  w.ad_var->_al(std::string("  "));
  w._sablon_kaydet();
  EXPECT_EQ(durum(), "Şablon 'Dış kaba tornalama' kaydedildi.");
  EXPECT_EQ(renk(), "#15803D");
  const Json d = dosyadaki();
  ASSERT_EQ(d.size(), 1u);
  const Json& s = d["Dış kaba tornalama"];
  EXPECT_EQ(s, (Json{{"tur", "dis_kaba"},
                     {"teknoloji", {{"vc", 220}, {"f_kaba", 0.25}}},
                     {"baglanti", {{"guvenli", 2.5}}},
                     {"diger", Json::object()},
                     {"takim_no", 3}}));
  // The key order of the record is the one above.
  EXPECT_EQ(s.begin().key(), "tur");
  EXPECT_EQ((--s.end()).key(), "takim_no");
}

TEST_F(IslemPenceresiSablon, RoundTripKeepsFileOrderAndReadableTurkishNames) {
  Json eski = Json::object();
  eski["Ön kaba çelik"] = {{"tur", "dis_kaba"}, {"teknoloji", {{"vc", 180}}}};
  eski["ıslak"] = 5;  // not a template: kept, offered nowhere
  eski["Şaft finiş"] = {{"tur", "dis_finis"}, {"teknoloji", Json::object()}};
  ASSERT_TRUE(sablon_yaz(eski, dosya));

  IslemPenceresi& w = ac(islem_kaydi("dis_finis", 1, {{"vc", 250}}, {}, 0));
  w.ad_var->_al(std::string("Ön kaba çelik"));
  w._sablon_kaydet();
  w.ad_var->_al(std::string("Dış kaba tornalama"));
  w._sablon_kaydet();

  const std::string metin = test::dosyadan_oku(dosya);
  EXPECT_NE(metin.find("\"Dış kaba tornalama\""), std::string::npos);
  EXPECT_EQ(metin.find("\\u"), std::string::npos);
  EXPECT_EQ(metin.rfind("{\n \"Ön kaba çelik\": {\n  \"tur\": \"dis_finis\"", 0), 0u) << metin;
  std::vector<std::string> adlar;
  const Json d = dosyadaki();
  for (auto it = d.begin(); it != d.end(); ++it) adlar.push_back(it.key());
  EXPECT_EQ(adlar, (std::vector<std::string>{"Ön kaba çelik", "ıslak", "Şaft finiş", "Dış kaba tornalama"}));
  // Replaced whatever its type: roughing no longer lists it.
  EXPECT_TRUE(turun_sablonlari(d, "dis_kaba").empty());
  EXPECT_EQ(d["Ön kaba çelik"]["takim_no"], 0);
}

TEST_F(IslemPenceresiSablon, SavingTakesWhatWasTypedOnTheOpenPage) {
  IslemPenceresi& w = ac(islem_kaydi("dis_dis", 1, {{"hatve", 1.5}, {"paso", 4}}, {}, 0));
  w.isl.kayit.erase("takim_no");
  p.sayfa("Teknoloji");
  p.yaz("hatve", std::string("2,0"));
  p.yaz("paso", std::string("beş"));
  w._sablon_kaydet();
  const Json s = dosyadaki()["İşlem 1"];
  EXPECT_EQ(s["teknoloji"]["hatve"], 2.0);
  EXPECT_EQ(s["teknoloji"]["paso"], 4);
  EXPECT_TRUE(s["takim_no"].is_null());
  EXPECT_EQ(renk(), "#15803D");
}

TEST_F(IslemPenceresiSablon, OnlyTheTemplatesOfTheTypeAreOfferedInFileOrder) {
  Json d = Json::object();
  d["B"] = {{"tur", "dis_kanal"}};
  d["A"] = {{"tur", "dis_kaba"}};
  d["C"] = {{"tur", "dis_kanal"}, {"teknoloji", {{"adim", 2.5}}}};
  d["türsüz"] = {{"teknoloji", Json::object()}};
  d["liste"] = Json::array({1});
  ASSERT_TRUE(sablon_yaz(d, dosya));
  IslemPenceresi& w = ac(islem_kaydi("dis_kanal", 1, {{"adim", 1.0}}, {{"parcalar", {1}}}));
  w._sablon_yukle();
  EXPECT_EQ(p.port.menu, (std::vector<std::string>{"B", "C"}));
  EXPECT_TRUE(p.port.kutular.cagrilar.empty());
  p.port.menu_secildi(1);
  EXPECT_EQ(w.isl.teknoloji()["adim"], 2.5);
  EXPECT_EQ(durum(), "Şablon 'C' uygulandı.");
  EXPECT_EQ(renk(), "#15803D");
}

TEST_F(IslemPenceresiSablon, NoTemplateOfTheTypeIsSaidInABox) {
  for (bool dosya_var : {false, true}) {
    PencereDuzeni q;
    IslemPenceresi& w = q.ac(islem_kaydi("kesme", 1));
    w.sablon_dosyasi = dosya;
    if (dosya_var) ASSERT_TRUE(sablon_yaz({{"X", {{"tur", "alin"}}}}, dosya));
    w._sablon_yukle();
    ASSERT_EQ(q.port.kutular.cagrilar.size(), 1u);
    EXPECT_EQ(q.port.kutular.cagrilar[0],
              (test::MesajCagrisi{"showinfo", "Şablon", "Bu işlem türü için kayıtlı şablon yok."}));
    EXPECT_TRUE(q.port.menu.empty());
  }
}

TEST_F(IslemPenceresiSablon, ApplyingChangesOnlyWhatTheTemplateHolds) {
  p.takim_ekle(1);
  p.takim_ekle(4);
  Islem o = islem_kaydi("dis_dis", 1, {{"hatve", 1.5}, {"vc", 100}, {"paso", 5}}, {{"parcalar", {2}}}, 1);
  o.kayit["baglanti"] = {{"guvenli", 2.0}};
  IslemPenceresi& w = ac(o);
  p.sayfa("Teknoloji");
  p.yaz("paso", std::string("6"));
  struct Durum {
    Json sablon;
    Json teknoloji;
    std::int64_t takim_no;
  };
  const Durum durumlar[] = {
      {{{"teknoloji", {{"vc", 180}}}}, {{"hatve", 1.5}, {"vc", 180}, {"paso", 6}}, 1},
      {{{"teknoloji", {{"vc", 190}}}, {"takim_no", nullptr}}, {{"hatve", 1.5}, {"vc", 190}, {"paso", 6}}, 1},
      {{{"takim_no", 0}}, {{"hatve", 1.5}, {"vc", 190}, {"paso", 6}}, 1},
      // A tool the project lacks (another project's) is not taken.
      {{{"takim_no", 12}}, {{"hatve", 1.5}, {"vc", 190}, {"paso", 6}}, 1},
      {{{"takim_no", 4}, {"teknoloji", {{"yeni", true}}}}, {{"hatve", 1.5}, {"vc", 190}, {"paso", 6}, {"yeni", true}}, 4},
  };
  for (const Durum& d : durumlar) {
    w._sablon_uygula("Ş", d.sablon);
    EXPECT_EQ(w.isl.teknoloji(), d.teknoloji) << d.sablon.dump();
    EXPECT_EQ(w.isl.takim_no(), d.takim_no) << d.sablon.dump();
    EXPECT_EQ(renk(), "#15803D");
  }
  // The open page was rebuilt from the merged values.
  EXPECT_EQ(p.goster_deger("paso"), Deger(std::string("6")));
  // Name, geometry and setup are not the template's.
  EXPECT_EQ(w.isl.kayit["ad"], "İşlem 1");
  EXPECT_EQ(w.isl.geometri(), o.geometri());
  EXPECT_EQ(w.isl.kayit["baglanti"], o.kayit["baglanti"]);
  EXPECT_EQ(w.isl.kayit["diger"], Json::object());
}

TEST_F(IslemPenceresiSablon, ValuesThatDoNotFitTheirFieldAreSkippedAndNamed) {
  IslemPenceresi& w = ac(islem_kaydi("dis_dis", 1, {{"hatve", 1.5}, {"dongu", false}}, {}, 0));
  Json v = {{"tur", "dis_dis"},
            {"teknoloji",
             {{"hatve", "bir"}, {"derinlik", Json::array({1})}, {"paso", 3}, {"dongu", true}, {"vc", 150}, {"not", "x"}}},
            {"baglanti", {{"guvenli", {{"a", 1}}}, {"takim_degistirmeye_don", true}}},
            {"diger", {{"aciklama", 12}, {"m01", "evet"}}}};
  w._sablon_uygula("Karışık", v);
  const Json& t = w.isl.teknoloji();
  EXPECT_EQ(t["hatve"], 1.5);
  EXPECT_FALSE(t.contains("derinlik"));
  EXPECT_EQ(t["paso"], 3);
  EXPECT_EQ(t["dongu"], true);
  EXPECT_EQ(t["vc"], 150);
  EXPECT_EQ(t["not"], "x");
  EXPECT_EQ(w.isl.baglanti(), (Json{{"takim_degistirmeye_don", true}}));
  EXPECT_EQ(w.isl.diger(), (Json{{"aciklama", 12}}));
  EXPECT_EQ(durum(), "Şablon 'Karışık' uygulandı. Alana uymayan değerler atlandı: hatve, derinlik, guvenli, m01");
  EXPECT_EQ(renk(), "#B45309");
}

TEST_F(IslemPenceresiSablon, UnreadableFileIsKeptAsideAndTheSaveStartsAfresh) {
  for (const char* bozuk : {"{ \"A\": ", "[1, 2]"}) {
    PencereDuzeni q;
    test::GeciciKlasor k2;
    const fs::path yol = k2 / ".dorvane_torna_sablonlar.json";
    test::dosyaya_yaz(yol, bozuk);
    IslemPenceresi& w = q.ac(islem_kaydi("alin", 1, {{"ap", 1.0}}));
    w.sablon_dosyasi = yol;
    w._sablon_yukle();
    EXPECT_EQ(q.port.durum_.renk, "#B45309") << bozuk;
    ASSERT_EQ(q.port.kutular.cagrilar.size(), 1u);
    w.ad_var->_al(std::string("Alın"));
    w._sablon_kaydet();
    const fs::path kopya = yol.string() + ".bozuk";
    ASSERT_TRUE(fs::exists(kopya)) << bozuk;
    EXPECT_EQ(test::dosyadan_oku(kopya), bozuk);
    EXPECT_EQ(q.port.durum_.text, "Şablon 'Alın' kaydedildi. Şablon dosyası okunamadı; eski dosya " +
                                      kopya.string() + " olarak saklandı.");
    EXPECT_EQ(q.port.durum_.renk, "#B45309");
    const Json d = *json_oku(yol).veri;
    EXPECT_EQ(d.size(), 1u);
    EXPECT_TRUE(d.contains("Alın"));
  }
}

TEST_F(IslemPenceresiSablon, FailedWriteIsReportedInRed) {
  // The target is a folder; the target's folder does not exist.
  fs::create_directory(dosya);
  for (const fs::path& yol : {dosya, k / "yok" / "sablonlar.json"}) {
    PencereDuzeni q;
    IslemPenceresi& w = q.ac(islem_kaydi("alin", 1));
    w.sablon_dosyasi = yol;
    w._sablon_kaydet();
    const std::string& d = q.port.durum_.text;
    EXPECT_EQ(d.rfind("Şablon kaydedilemedi: ", 0), 0u) << d;
    EXPECT_GT(d.size(), std::string("Şablon kaydedilemedi: ").size());
    EXPECT_EQ(q.port.durum_.renk, "#B91C1C") << yol;
  }
  EXPECT_TRUE(fs::is_directory(dosya));
}

}  // namespace
}  // namespace redav
