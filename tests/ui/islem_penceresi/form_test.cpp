// Reading the field registry back into the working copy.
#include <gtest/gtest.h>

#include "sahte_pencere.hpp"
#include "ui/islem_penceresi/form.hpp"

namespace redav {
namespace {

using test::islem_kaydi;
using test::PencereDuzeni;

TEST(IslemPenceresiForm, TypedTextBecomesTheFieldsValue) {
  const AlanTuru secim = AlanTuru::secim({{"tam", "Tam"}, {"kirma", "Kırma"}, {"geri", "Kırma"}});
  struct Durum {
    AlanTuru tur;
    const char* anahtar;
    Deger girilen;
    std::optional<Json> beklenen;  // nothing: cannot be read
  };
  const Durum durumlar[] = {
      {AlanTuru::gercek(), "ap", std::string("2,5"), 2.5},
      {AlanTuru::gercek(), "ap", std::string(" 2.5 "), 2.5},
      {AlanTuru::gercek(), "ap", std::string("1e-3"), 0.001},
      {AlanTuru::gercek(), "ap", std::string("-.5"), -0.5},
      {AlanTuru::gercek(), "ap", std::string("1.000,5"), std::nullopt},
      {AlanTuru::gercek(), "ap", std::string("2,5,1"), std::nullopt},
      {AlanTuru::gercek(), "ap", std::string("inf"), std::nullopt},
      {AlanTuru::gercek(), "ap", std::string("nan"), std::nullopt},
      {AlanTuru::gercek(), "ap", std::string("1e999"), std::nullopt},
      {AlanTuru::gercek(), "ap", std::string(""), std::nullopt},
      {AlanTuru::gercek(), "ap", std::string("abc"), std::nullopt},
      // The fields that may stay empty store null when empty or blank.
      {AlanTuru::gercek(), "z_sag", std::string(""), Json(nullptr)},
      {AlanTuru::gercek(), "x_sinir", std::string("  "), Json(nullptr)},
      {AlanTuru::gercek(), "z_sol", std::string("-4,5"), -4.5},
      {AlanTuru::gercek(), "z_sag", std::string("x"), std::nullopt},
      {AlanTuru::tam(), "paso", std::string("3,9"), 3},
      {AlanTuru::tam(), "paso", std::string("-2,5"), -2},
      {AlanTuru::tam(), "paso", std::string("7"), 7},
      {AlanTuru::tam(), "paso", std::string("2147483647"), 2147483647},
      {AlanTuru::tam(), "paso", std::string("-2147483648"), -2147483648LL},
      {AlanTuru::tam(), "paso", std::string("2147483648"), std::nullopt},
      {AlanTuru::tam(), "paso", std::string("1e10"), std::nullopt},
      {AlanTuru::tam(), "paso", std::string("üç"), std::nullopt},
      {AlanTuru::tam(), "paso", std::string(""), std::nullopt},
      {AlanTuru::metin(), "bas_z", std::string(" 5 "), " 5 "},
      {AlanTuru::duz_secim({"kaba+finis", "kaba"}), "mod", std::string("kaba"), "kaba"},
      {AlanTuru::bayrak(), "dongu", true, true},
      {AlanTuru::bayrak(), "dongu", false, false},
      {secim, "gaga_tipi", std::string("Tam"), "tam"},
      // Two pairs with one label: the later pair.
      {secim, "gaga_tipi", std::string("Kırma"), "geri"},
      // No label matches: the first pair's value.
      {secim, "gaga_tipi", std::string("Başka"), "tam"},
  };
  for (const Durum& d : durumlar) {
    auto v = okunan_deger(d.tur, d.anahtar, d.girilen);
    ASSERT_EQ(v.has_value(), d.beklenen.has_value()) << d.anahtar << " '" << metin_bicimi(d.girilen) << "'";
    if (v) EXPECT_EQ(*v, *d.beklenen) << d.anahtar << " '" << metin_bicimi(d.girilen) << "'";
  }
  // Integers are stored as whole numbers, decimals as reals.
  EXPECT_TRUE(okunan_deger(AlanTuru::tam(), "paso", std::string("3,9"))->is_number_integer());
  EXPECT_TRUE(okunan_deger(AlanTuru::gercek(), "ap", std::string("2"))->is_number_float());
}

TEST(IslemPenceresiForm, RegisteringAKeyAgainKeepsItsPlaceAndTheNewRow) {
  FormKaydi f;
  auto a = yeni_var(std::string("1"));
  auto b = yeni_var(std::string("2"));
  auto c = yeni_var(std::string("3"));
  f.ekle({"ap", a, AlanTuru::gercek(), Hedef::teknoloji, std::string("1")});
  f.ekle({"f", b, AlanTuru::gercek(), Hedef::teknoloji, std::string("2")});
  f.ekle({"ap", c, AlanTuru::gercek(), Hedef::teknoloji, std::string("3")});
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f.begin()->anahtar, "ap");
  EXPECT_EQ(f.bul("ap")->var, c);
}

struct IslemPenceresiFormDisDis : ::testing::Test {
  PencereDuzeni p;
  void SetUp() override {
    p.takim_ekle(1);
    Json tek = {{"hatve", 0.79375}, {"derinlik", 0.5}, {"paso", 6}, {"giris", "abc"}, {"dongu", 1}};
    p.ac(islem_kaydi("dis_dis", 7, tek, {{"parcalar", {3}}}));
    p.sayfa("Teknoloji");
  }
};

TEST_F(IslemPenceresiFormDisDis, UntouchedFieldsKeepTheirStoredValuesExactly) {
  EXPECT_EQ(p.goster_deger("hatve"), Deger(std::string("0.794")));
  EXPECT_EQ(p.goster_deger("dongu"), Deger(true));
  EXPECT_EQ(p.w->_formu_oku(), std::nullopt);
  EXPECT_EQ(p.w->isl.teknoloji(), p.w->orijinal.teknoloji());
  // Nor is a stored value that could not be typed checked while untouched.
  EXPECT_EQ(p.w->isl.teknoloji()["giris"], "abc");
  EXPECT_EQ(p.w->isl.teknoloji()["dongu"], 1);
  // Missing fields gain no value.
  EXPECT_FALSE(p.w->isl.teknoloji().contains("konik"));

  // Typed back to what it showed: still untouched.
  p.yaz("hatve", std::string("0.794"));
  p.w->_formu_oku();
  EXPECT_EQ(p.w->isl.teknoloji()["hatve"], 0.79375);
}

TEST_F(IslemPenceresiFormDisDis, SeveralBadFieldsReportTheLastAndKeepTheirValues) {
  p.yaz("hatve", std::string("1,5"));
  p.yaz("derinlik", std::string("x"));
  p.yaz("paso", std::string("4,7"));
  p.yaz("giris", std::string("nan"));
  p.yaz("konik", std::string("0,2"));
  EXPECT_EQ(p.w->_formu_oku(), "giris");
  const Json& t = p.w->isl.teknoloji();
  EXPECT_EQ(t["hatve"], 1.5);
  EXPECT_EQ(t["derinlik"], 0.5);
  EXPECT_EQ(t["paso"], 4);
  EXPECT_EQ(t["giris"], "abc");
  EXPECT_EQ(t["konik"], 0.2);
}

TEST_F(IslemPenceresiFormDisDis, GeometryReadersRunAfterTheFields) {
  std::string iz;
  p.w->_geo_oku = [&] { iz += "g"; };
  p.w->_fz_oku = [&] { iz += "f"; };
  p.w->_formu_oku();
  EXPECT_EQ(iz, "gf");
}

}  // namespace
}  // namespace redav
