// Threading cycles: G76 pairs on the Fanuc family, G92 passes on Haas.
#include "gcode/cevrim/cevrim.hpp"
#include "gkod_fikstur.hpp"

namespace redav {
namespace {

using test::Satirlar;

// External thread on the cylinder r 10 from u 0 to u -25.
Islem dis(Json tek, const char* tur = "dis_dis") {
  return test::islem({{"tur", tur}, {"geometri", {{"parcalar", {1}}}}, {"teknoloji", std::move(tek)}});
}

Satirlar yaz(const char* kon, const Islem& isl, bool* sonuc = nullptr, double kay = 0.0) {
  ProgramYazici py = test::yazici(kon);
  const Profil pr = test::kademeli_mil();
  bool r = _dis_cevrimi(py, kon, pr, Baglama{}, isl, kay);
  if (sonuc) *sonuc = r;
  return py.p.satirlar;
}

TEST(DisCevrimi, WorkedExamplesByDialect) {
  struct Durum {
    const char* kon;
    Json tek;
    Satirlar satirlar;
  };
  const Durum tablo[] = {
      {"Fanuc",
       {{"hatve", 1.5}},
       {"G00 X22. Z3.", "G76 P010060 Q50 R0.02", "G76 X18.16 Z-25. P920 Q325 F1.5", "G00 X22. Z3."}},
      {"Mazak",
       {{"hatve", 1.5}},
       {"G00 X22. Z3.", "G76 P010060 Q50 R0.02", "G76 X18.16 Z-25. P920 Q325 F1.5", "G00 X22. Z3."}},
      {"Haas",
       {{"hatve", 1.5}},
       {"G00 X22. Z3.", "G92 X19.349 Z-25. F1.5", "G92 X19.08 Z-25. F1.5", "G92 X18.873 Z-25. F1.5",
        "G92 X18.699 Z-25. F1.5", "G92 X18.545 Z-25. F1.5", "G92 X18.406 Z-25. F1.5", "G92 X18.279 Z-25. F1.5",
        "G92 X18.16 Z-25. F1.5", "G00 X22. Z3."}},
      {"Fanuc",
       {{"hatve", 1.5}, {"agiz", 2}, {"konik", 1.0}, {"bos_paso", 2}, {"cikis_payi", 1.0}, {"giris_acisi", 30}},
       {"G00 X23. Z3.", "G76 P020060 Q50 R0.02", "G76 X19.16 Z-24. R-0.54 P920 Q325 F3.", "G00 X23. Z4.5",
        "G76 P020060 Q50 R0.02", "G76 X19.16 Z-24. R-0.54 P920 Q325 F3.", "G00 X23. Z3."}},
  };
  for (const Durum& d : tablo) {
    EXPECT_EQ(yaz(d.kon, dis(d.tek)), d.satirlar) << d.kon << " " << d.tek.dump();
  }
}

TEST(DisCevrimi, ToolAngleCodeAndMicrometreWords) {
  struct Durum {
    Json ek;
    std::string ilk_blok;
  };
  const Durum tablo[] = {
      {{{"giris_acisi", 15}}, "G76 P010030 Q50 R0.02"},    {{{"giris_acisi", 7.25}}, "G76 P010000 Q50 R0.02"},
      {{{"giris_acisi", 28.75}}, "G76 P010055 Q50 R0.02"}, {{{"giris_acisi", 42.5}}, "G76 P010080 Q50 R0.02"},
      {{{"giris_acisi", -5}}, "G76 P010060 Q50 R0.02"},    {{{"bos_paso", 0}}, "G76 P000060 Q50 R0.02"},
      {{{"bos_paso", 12}}, "G76 P120060 Q50 R0.02"},       {{{"en_kucuk", 0.0004}}, "G76 P010060 Q1 R0.02"},
      {{{"en_kucuk", 0}}, "G76 P010060 Q50 R0.02"},
  };
  for (const Durum& d : tablo) {
    Json tek = {{"hatve", 1.5}};
    tek.update(d.ek);
    EXPECT_EQ(yaz("Fanuc", dis(tek))[1], d.ilk_blok) << d.ek.dump();
  }
  EXPECT_EQ(yaz("Fanuc", dis({{"hatve", 1.5}, {"ilk_paso", 0.4}}))[2], "G76 X18.16 Z-25. P920 Q400 F1.5");
  // Inner thread: smallest radius, inner depth, clearance h + 1 inside.
  EXPECT_EQ(
      yaz("Fanuc", dis({{"hatve", 1.0}}, "ic_dis")),
      (Satirlar{"G00 X16.917 Z2.", "G76 P010060 Q50 R0.02", "G76 X21.083 Z-25. P541 Q242 F1.", "G00 X16.917 Z2."}));
}

TEST(DisCevrimi, InnerThreadDeepInTheBoreIsEnteredAndLeftAlongTheAxis) {
  // Inner thread on r 15 from u -25 to -60, its passes entering the bore at
  // u 2: the cycle start (Z-23) is reached from there along the axis, not by
  // a straight rapid through the wall, and left the same way.
  Islem isl = test::islem({{"tur", "ic_dis"}, {"geometri", {{"parcalar", {3}}}}, {"teknoloji", {{"hatve", 1.0}}}});
  isl._yol = test::yol({test::hiz(2.0, 13.4587), test::hiz(-23.0, 13.4587), test::hiz(-23.0, 15.2)});
  for (const char* kon : {"Fanuc", "Haas"}) {
    const Satirlar s = yaz(kon, isl);
    ASSERT_GE(s.size(), 5u) << kon;
    EXPECT_EQ(s[0], "G00 X26.917 Z2.") << kon;
    EXPECT_EQ(s[1], "G00 X26.917 Z-23.") << kon;
    EXPECT_EQ(s[s.size() - 2], "G00 X26.917 Z-23.") << kon;
    EXPECT_EQ(s.back(), "G00 X26.917 Z2.") << kon;
  }
  // A thread at the bore mouth starts outside already: nothing is added.
  Islem agiz = test::islem({{"tur", "ic_dis"}, {"geometri", {{"parcalar", {1}}}}, {"teknoloji", {{"hatve", 1.0}}}});
  agiz._yol = test::yol({test::hiz(2.0, 8.4587), test::hiz(2.0, 10.2)});
  EXPECT_EQ(yaz("Fanuc", agiz).front(), "G00 X16.917 Z2.");
  EXPECT_EQ(yaz("Fanuc", agiz).size(), 4u);
}

TEST(DisCevrimi, ThreeStartsStepOnePitchAwayFromTheChuck) {
  Satirlar s = yaz("Fanuc", dis({{"hatve", 1.0}, {"agiz", 3}}));
  ASSERT_EQ(s.size(), 10u);
  EXPECT_EQ(s[0], "G00 X22. Z2.");
  EXPECT_EQ(s[3], "G00 X22. Z3.");
  EXPECT_EQ(s[6], "G00 X22. Z4.");
  EXPECT_EQ(s[2], "G76 X18.773 Z-25. P613 Q274 F3.");
  EXPECT_EQ(s[9], "G00 X22. Z2.");
}

TEST(DisCevrimi, RefusalsWriteNothing) {
  bool r = true;
  // Empty chain: refused before the pitch is even looked at.
  Islem bos =
      test::islem({{"tur", "dis_dis"}, {"geometri", {{"parcalar", Json::array()}}}, {"teknoloji", Json::object()}});
  EXPECT_TRUE(yaz("Fanuc", bos, &r).empty());
  EXPECT_FALSE(r);
  for (const char* kon : {"Siemens", "Okuma"}) {
    EXPECT_TRUE(yaz(kon, dis({{"hatve", 1.5}}), &r).empty()) << kon;
    EXPECT_FALSE(r);
  }
  for (Json ek : {Json{{"agiz", 2}}, Json{{"konik", 0.5}}}) {
    Json tek = {{"hatve", 1.5}};
    tek.update(ek);
    EXPECT_TRUE(yaz("Haas", dis(tek), &r).empty()) << ek.dump();
    EXPECT_FALSE(r);
  }
  EXPECT_TRUE(yaz("Fanuc", dis({{"hatve", 0.0}}), &r).empty());
  EXPECT_FALSE(r);
}

TEST(DisCevrimi, MissingPitchOrBadValuesFail) {
  EXPECT_THROW(yaz("Fanuc", dis(Json::object())), KullaniciHatasi);
  EXPECT_THROW(yaz("Fanuc", dis({{"hatve", "abc"}})), KullaniciHatasi);
  // A pass count no program could hold is refused, not written.
  EXPECT_THROW(yaz("Haas", dis({{"hatve", 1.5}, {"paso", 1e12}})), KullaniciHatasi);
  Islem geo_yok = test::islem({{"tur", "dis_dis"}, {"teknoloji", {{"hatve", 1.5}}}});
  EXPECT_THROW(yaz("Fanuc", geo_yok), KullaniciHatasi);
}

TEST(DisCevrimi, AutomaticPassCountRoundsHalvesToEven) {
  // h = 1.26 -> 10.5 -> 10 passes: the last of ten Haas passes reaches full depth.
  Satirlar s = yaz("Haas", dis({{"hatve", 1.5}, {"derinlik", 1.26}}));
  EXPECT_EQ(s.size(), 12u);
  EXPECT_EQ(s[10], "G92 X17.48 Z-25. F1.5");
  // paso 2.7 -> 2 passes.
  EXPECT_EQ(yaz("Haas", dis({{"hatve", 1.5}, {"paso", 2.7}})).size(), 4u);
}

}  // namespace
}  // namespace redav
