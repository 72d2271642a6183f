// Totals of a multi-part quote.
#include "compute/maliyet/coklu.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hata.hpp"

namespace redav::maliyet {
namespace {

TEST(TeklifCoklu, Totals) {
  struct Durum {
    const char* ad;
    std::vector<TeklifKalemi> kalemler;
    double ara, kdv, genel;
  };
  const std::vector<Durum> durumlar = {
      {"one item", {{{"birim", 100.0}, {"adet", 3}, {"kdv_yuzde", 20.0}}}, 300, 60, 360},
      {"each item at its own rate",
       {{{"birim", 100.0}, {"adet", 1}, {"kdv_yuzde", 20.0}}, {{"birim", 50.0}, {"adet", 2}, {"kdv_yuzde", 10}}},
       200, 30, 230},
      {"missing rate is 20 %", {{{"birim", 100.0}, {"adet", 1}}}, 100, 20, 120},
      {"rate 0 adds no VAT", {{{"birim", 100.0}, {"adet", 1}, {"kdv_yuzde", 0}}}, 100, 0, 100},
      {"a summary entry priced 0 adds nothing",
       {{{"birim", 0.0}, {"adet", 12}, {"kdv_yuzde", 0.0}, {"coklu", true}}, {{"birim", 10.0}, {"adet", 1}}}, 10, 2,
       12},
      {"empty list", {}, 0, 0, 0},
  };
  for (const Durum& d : durumlar) {
    const CokluToplam t = coklu_hesap(d.kalemler);
    EXPECT_DOUBLE_EQ(t.ara, d.ara) << d.ad;
    EXPECT_DOUBLE_EQ(t.kdv, d.kdv) << d.ad;
    EXPECT_DOUBLE_EQ(t.genel, d.genel) << d.ad;
  }
}

TEST(TeklifCoklu, AnItemWithoutANumberFails) {
  const std::vector<std::pair<TeklifKalemi, std::string>> durumlar = {
      {{{"adet", 1}}, "Teklif kalemi sayı değil: birim (2. kalem)"},
      {{{"birim", 1.0}}, "Teklif kalemi sayı değil: adet (2. kalem)"},
      {{{"birim", 1.0}, {"adet", "3"}}, "Teklif kalemi sayı değil: adet (2. kalem)"},
      {{{"birim", 1.0}, {"adet", 3}, {"kdv_yuzde", true}}, "Teklif kalemi sayı değil: kdv_yuzde (2. kalem)"},
      {{{"birim", nullptr}, {"adet", 3}}, "Teklif kalemi sayı değil: birim (2. kalem)"},
      {Json::array({1, 2}), "Teklif kalemi sayı değil: birim (2. kalem)"},
  };
  for (const auto& [kalem, mesaj] : durumlar) {
    const std::vector<TeklifKalemi> l = {{{"birim", 5.0}, {"adet", 1}}, kalem};
    try {
      coklu_hesap(l);
      ADD_FAILURE() << mesaj;
    } catch (const KullaniciHatasi& e) {
      EXPECT_EQ(std::string(e.what()), mesaj);
    }
  }
}

TEST(TeklifCoklu, TheFirstItemNamesTheCurrency) {
  EXPECT_EQ(coklu_para({}), "TL");
  EXPECT_EQ(coklu_para({{{"para", "EUR"}}, {{"para", "TL"}}}), "EUR");
  EXPECT_EQ(coklu_para({{{"birim", 1}}, {{"para", "USD"}}}), "TL");
}

}  // namespace
}  // namespace redav::maliyet
