#include <gtest/gtest.h>

#include "model/islem/derinlik.hpp"
#include "islem_yardim.hpp"

namespace redav::islem {
namespace {
using test::islem;

// A part 100 long; element 0 a bore from z -5 to -30, 1 from 0 to -100,
// 2 to -99.9995, 3 to -99.99.
IslemProfili delikli_parca() {
  IslemProfili pr = test::parca_100();
  pr.parcalar = {test::silindir(-5, -30, 5, "IC"), test::silindir(0, -100, 5, "IC"),
                 test::silindir(0, -99.9995, 5, "IC"), test::silindir(-99.99, 0, 5, "IC")};
  return pr;
}

Proje iki_baglamali() {
  Proje p;
  Baglama b1;
  Baglama b2;
  b2.no = 2;
  b2.ters = true;
  p.baglamalar = {b1, b2};
  return p;
}

TEST(DelmeDerinligi, WorkedExamples) {
  const IslemProfili pr = delikli_parca();
  const Proje p = iki_baglamali();
  struct Durum {
    const char* ad;
    Json kayit;
    std::optional<double> derinlik;
  };
  auto geo = [](int i, int baglama) {
    return Json{{"tur", "delme"},
                {"baglama", baglama},
                {"geometri", {{"parcalar", {i}}}},
                {"teknoloji", {{"derinlik_modu", "geometri"}, {"derinlik", 7.0}}}};
  };
  auto nokta = [](Json dip, int baglama) {
    Json t = {{"derinlik_modu", "nokta"}, {"derinlik", 7.0}};
    if (!dip.is_null()) t["dip_z"] = dip;
    return Json{{"tur", "delme"}, {"baglama", baglama}, {"teknoloji", t}};
  };
  auto deger = [](Json d, Json mod = "deger") {
    Json t = {{"derinlik_modu", mod}};
    if (!d.is_null()) t["derinlik"] = d;
    return Json{{"tur", "delme"}, {"teknoloji", t}};
  };
  const std::vector<Durum> durumlar = {
      {"cylinder -5..-30", geo(0, 1), 30.0},
      {"same cylinder turned round", geo(0, 2), 95.0},
      {"through bore", geo(1, 1), 101.5},
      {"within the tolerance", geo(2, 1), 101.5},
      {"just short of through", geo(3, 1), 99.99},
      {"no setup of that number", geo(0, 5), 30.0},
      {"point", nokta(-42.1234, 1), 42.123},
      {"point turned round", nokta(-42.1234, 2), 57.877},
      {"point as text", nokta("-42.1234", 1), 42.123},
      {"point at the face", nokta(0, 1), 0.0},
      {"no point: typed depth", nokta(nullptr, 1), 7.0},
      {"geometry without selection: typed depth",
       {{"tur", "delme"}, {"teknoloji", {{"derinlik_modu", "geometri"}, {"derinlik", 7.0}}}}, 7.0},
      {"typed absent", deger(nullptr), 0.0},
      {"typed empty", deger(""), 0.0},
      {"typed 25", deger(25), 25.0},
      {"typed not rounded", deger(25.12345), 25.12345},
      {"typed text", deger("12,5"), 12.5},
      {"unknown mode", deger(8, "derin"), 8.0},
      {"mode absent", {{"tur", "delme"}, {"teknoloji", {{"derinlik", 9}}}}, 9.0},
  };
  for (const Durum& d : durumlar) {
    DelmeDerinligi r = delme_derinligi(p, pr, islem(d.kayit));
    EXPECT_EQ(r.derinlik, d.derinlik) << d.ad;
    EXPECT_TRUE(r.uyari.empty()) << d.ad;
  }
}

TEST(DelmeDerinligi, GivenSetupTakesPrecedence) {
  const IslemProfili pr = delikli_parca();
  const Proje p = iki_baglamali();
  Islem i = islem({{"baglama", 1}, {"geometri", {{"parcalar", {0}}}}, {"teknoloji", {{"derinlik_modu", "geometri"}}}});
  EXPECT_EQ(delme_derinligi(p, pr, i, &p.baglamalar[1]).derinlik, 95.0);
}

TEST(DelmeDerinligi, VanishedHoleOrUnreadableValuesWarnInsteadOfFailing) {
  const IslemProfili pr = delikli_parca();
  const Proje p;
  const std::vector<Json> teknolojiler = {
      {{"derinlik_modu", "nokta"}, {"dip_z", "derin"}},
      {{"derinlik_modu", "nokta"}, {"dip_z", Json::array()}},
      {{"derinlik_modu", "deger"}, {"derinlik", "on"}},
      {{"derinlik", {{"a", 1}}}},
  };
  for (const Json& t : teknolojiler) {
    DelmeDerinligi r = delme_derinligi(p, pr, islem({{"teknoloji", t}}));
    EXPECT_FALSE(r.derinlik) << t.dump();
    EXPECT_FALSE(r.uyari.empty()) << t.dump();
  }
  for (const Json& sec : {Json{9}, Json{-1}, Json{"0"}, Json{0.5}, Json(3)}) {
    Islem i = islem({{"geometri", {{"parcalar", sec}}}, {"teknoloji", {{"derinlik_modu", "geometri"}}}});
    DelmeDerinligi r = delme_derinligi(p, pr, i);
    EXPECT_FALSE(r.derinlik) << sec.dump();
    EXPECT_NE(r.uyari.find("Seçili delik"), std::string::npos) << sec.dump();
  }
}

TEST(DelikDerinligi, NothingSelectedGivesTen) {
  const IslemProfili pr = delikli_parca();
  EXPECT_EQ(_delik_derinligi(pr, Json::object(), nullptr), 10.0);
  EXPECT_EQ(_delik_derinligi(pr, {{"parcalar", Json::array()}}, nullptr), 10.0);
  EXPECT_EQ(_delik_derinligi(pr, {{"parcalar", {1.0, 7}}}, nullptr), 101.5);
  EXPECT_FALSE(_delik_derinligi(pr, {{"parcalar", {4}}}, nullptr));
}

}  // namespace
}  // namespace redav::islem
