// The summary rows that open a single-part quote.
#include "compute/maliyet/ozet.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maliyet_yardim.hpp"

namespace redav::maliyet {
namespace {

using test::maliyet_islemi;

// flans.step: Ø45 x 120.5, default steel, solid bar Ø50 x 125, two setups of
// 1 min loading and 20 min setup each, 8.5 min machining, 10 pieces.
struct Flans {
  Proje proje;
  Profil pr = test::silindir_profili(22.5, 120.5);

  Flans() {
    proje.step_yolu = "C:\\parcalar\\flans.step";
    proje.ham.cap = 50;
    proje.ham.boy = 125;
    proje.baglamalar = {test::baglama_no(1), test::baglama_no(2)};
    proje.islemler = {maliyet_islemi(1, 1, "a", 5.0), maliyet_islemi(2, 1, "b", 3.5)};
  }
  std::vector<OzetSatiri> ozet() const { return _ozet_satirlari(proje, pr, hesapla(proje, pr)); }
};

TEST(TeklifOzet, SevenRowsOfTheFlange) {
  const std::vector<OzetSatiri> beklenen = {
      {"Parça", "flans"},
      {"Ölçü", "Ø45.00 × 120.50 mm"},
      {"Malzeme", "Çelik (St37 / 1020)"},
      {"Ham", "Dolu çubuk Ø50 × 125 mm  (1.927 kg)"},
      {"Bağlama", "İki bağlama (parçayı ters çevir)"},
      {"Adet", "10"},
      {"Parça başı süre", "14.50 dk  (işleme 8.50 + yükleme 2.00 + kurulum payı 4.00)"},
  };
  EXPECT_EQ(Flans().ozet(), beklenen);
}

TEST(TeklifOzet, StockKindsAndSizes) {
  struct Durum {
    std::string tur;
    double cap, boy;
    std::string ham;
  };
  const std::vector<Durum> durumlar = {
      {"altigen", 27, 60, "Altıgen çubuk (anahtar ağzı) SW27 × 60 mm  (0.297 kg)"},
      {"kare", 20, 50, "Kare çubuk □20 × 50 mm  (0.157 kg)"},
      {"boru", 50, 125, "Boru / delikli ham Ø50 × 125 mm  (1.233 kg)"},  // the bore is not shown
      {"cubuk", 52.5, 125, "Dolu çubuk Ø52.5 × 125 mm  (2.124 kg)"},
      {"cubuk", 20, 1234567.0, "Dolu çubuk Ø20 × 1.23457e+06 mm  (3044.628 kg)"},
  };
  for (const Durum& d : durumlar) {
    Flans f;
    f.proje.ham.tur = d.tur;
    f.proje.ham.cap = d.cap;
    f.proje.ham.boy = d.boy;
    f.proje.ham.ic_cap = 30;
    EXPECT_EQ(f.ozet().at(3).second, d.ham) << d.tur;
  }
  // A kind the table does not hold: no label, a leading blank and "Ø".
  Flans f;
  f.proje.ham.tur = "bilinmeyen";
  EXPECT_TRUE(f.ozet().at(3).second.starts_with(" Ø50 × 125 mm  (")) << f.ozet().at(3).second;
}

TEST(TeklifOzet, PartNamesUnknownModeAndOnePiece) {
  Flans f;
  f.proje.step_yolu = "";
  f.proje.mod = "dort";
  f.proje.maliyet["adet"] = 1;
  auto o = f.ozet();
  ASSERT_EQ(o.size(), 7u);
  EXPECT_EQ(o[0].second, "parca");
  EXPECT_EQ(o[4].second, "");
  EXPECT_EQ(o[5].second, "1");
  EXPECT_EQ(o[6].second, "50.50 dk  (işleme 8.50 + yükleme 2.00 + kurulum payı 40.00)");
  f.proje.step_yolu = "/p/flans.son.step";
  EXPECT_EQ(f.ozet()[0].second, "flans.son");
  f.proje.step_yolu = "/p/.step";
  EXPECT_EQ(f.ozet()[0].second, ".step");
}

TEST(TeklifOzet, EnglishLabelsKeepSignsUnitsAndNumbers) {
  test::Ingilizce en({{"Parça", "Part"},
                      {"Ölçü", "Size"},
                      {"Ham", "Stock"},
                      {"Altıgen çubuk (anahtar ağzı)", "Hexagon bar (across flats)"},
                      {"Kare çubuk", "Square bar"},
                      {"Çelik (St37 / 1020)", "Steel (St37 / 1020)"},
                      {"İki bağlama (parçayı ters çevir)", "Two setups (turn the part round)"},
                      {"Parça başı süre", "Time per part"},
                      {"dk", "min"},
                      {"işleme", "machining"},
                      {"yükleme", "loading"},
                      {"kurulum payı", "setup share"}});
  Flans f;
  f.proje.step_yolu = "/p/Parça.step";
  f.proje.ham.tur = "altigen";
  f.proje.ham.cap = 27;
  f.proje.ham.boy = 60;
  auto o = f.ozet();
  EXPECT_EQ(o[0], OzetSatiri("Part", "Parça"));  // the part name is never translated
  EXPECT_EQ(o[1], OzetSatiri("Size", "Ø45.00 × 120.50 mm"));
  EXPECT_EQ(o[2].second, "Steel (St37 / 1020)");
  EXPECT_EQ(o[3], OzetSatiri("Stock", "Hexagon bar (across flats) SW27 × 60 mm  (0.297 kg)"));
  EXPECT_EQ(o[4].second, "Two setups (turn the part round)");
  EXPECT_EQ(o[5].first, "Adet");  // no dictionary entry: stays as it is
  EXPECT_EQ(o[6], OzetSatiri("Time per part", "14.50 min  (machining 8.50 + loading 2.00 + setup share 4.00)"));
  f.proje.ham.tur = "kare";
  EXPECT_EQ(f.ozet()[3].second, "Square bar □27 × 60 mm  (0.343 kg)");
}

}  // namespace
}  // namespace redav::maliyet
