// End to end: a bar written as STEP text is analysed, planned, given
// facing, roughing, finishing, grooving and threading, computed, and written
// as complete programs. The cycle programs are kept as golden files (as the
// G-code window saves them, CRLF); the open-move program is read back word
// by word and must reproduce the computed moves.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "support/step_uretici.hpp"
#include "compute/hesapla.hpp"
#include "gcode/program/program.hpp"
#include "geometry/kurulum/kurulum.hpp"
#include "geometry/step/model.hpp"
#include "gkod_fikstur.hpp"
#include "model/islem/varsayilan.hpp"
#include "model/islem/yasam.hpp"
#include "model/takim/hazir.hpp"
#include "support/gecici_klasor.hpp"

namespace redav {
namespace {

struct Islenmis {
  std::shared_ptr<const islem::HesapProfili> hp;
  Proje proje;
};

// Ø40 over 40 mm, Ø30 over 60 mm with a 3 mm groove to Ø25 and a 1 × 45°
// chamfer at the free end (model z 0 .. 100), with the default operations.
const Islenmis& cubuk() {
  static const Islenmis m = [] {
    test::StepUretici u;
    u.cizgiler({{0, 0},
                {0, 20},
                {40, 20},
                {40, 15},
                {60, 15},
                {60, 12.5},
                {63, 12.5},
                {63, 15},
                {99, 15},
                {100, 14},
                {100, 0}});
    auto hp = islem::HesapProfili::olustur(analiz(step_oku::Model::metinden(u.metin())));
    std::vector<Json> takimlar;
    for (const Takim& t : takim::varsayilan_takimlar()) takimlar.push_back(t.sozluk());
    Proje p = ilk_proje(hp->pr(), "D:\\isler\\MIL.step", 0, false, nullptr, nullptr, &takimlar);
    const Baglama b = p.baglamalar.front();
    for (const char* tur : {"alin", "dis_kaba", "dis_finis", "dis_kanal", "dis_dis"}) {
      Islem isl = islem::varsayilan_islem(p, hp->islem_profili(), tur, b.no);
      if (isl.tur() == "dis_kanal") isl.ic_kayit("teknoloji")["pay_x"] = 0.0;
      islem::yeni_islem_ekle(p, std::move(isl), p.islemler.size());
    }
    islem::hesapla_hepsi(p, *hp);
    return Islenmis{hp, std::move(p)};
  }();
  return m;
}

std::filesystem::path altin_yol(const std::string& ad) {
  return std::filesystem::path(REDAV_TEST_DATA_DIR) / "gcode" / ad;
}

// Compares with the golden file; REDAV_ALTIN_YAZ=1 rewrites it instead.
void altin_ile_karsilastir(const std::string& metin, const std::string& ad) {
  const std::string dosya = dosya_metni(metin);
  const auto yol = altin_yol(ad);
  if (const char* y = std::getenv("REDAV_ALTIN_YAZ"); y && std::string(y) == "1") {
    test::dosyaya_yaz(yol, dosya);
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(yol)) << yol;
  EXPECT_EQ(dosya, test::dosyadan_oku(yol)) << ad;
}

TEST(UctanUcaProgram, CycleProgramsMatchTheGoldenFiles) {
  const Islenmis& m = cubuk();
  ASSERT_EQ(m.proje.islemler.size(), 5u);
  for (const Islem& i : m.proje.islemler) ASSERT_TRUE(i._yol && !i._yol->hareketler.empty()) << i.ad();
  struct Durum {
    const char* kontrol;
    const char* dosya;
  };
  for (const Durum& d :
       {Durum{"Fanuc", "mil_fanuc.nc"}, Durum{"Siemens", "mil_siemens.mpf"}, Durum{"Haas", "mil_haas.nc"}}) {
    ProgramSecenekleri s = test::secenek(d.kontrol, true);
    s.cevrim = true;
    auto programlar = tum_programlar(m.proje, m.hp->pr(), s);
    ASSERT_EQ(programlar.size(), 1u) << d.kontrol;
    altin_ile_karsilastir(programlar[0].metin, d.dosya);
  }
}

// One motion block read back: G code, X as a diameter and Z (absent words
// are modal).
struct Blok {
  int g;
  double x;
  double z;
};

std::vector<Blok> geri_oku(const std::string& metin) {
  std::vector<Blok> bloklar;
  int g = -1;
  double x = 0.0, z = 0.0;
  for (const std::string& satir : test::satirlar(metin)) {
    if (satir.empty() || satir[0] == '(' || satir[0] == '%' || satir[0] == 'O') continue;
    bool hareket = false;
    bool x_var = false, z_var = false;
    std::size_t i = 0;
    while (i < satir.size()) {
      if (satir[i] == '(') break;
      const char harf = satir[i++];
      std::size_t son = satir.find(' ', i);
      if (son == std::string::npos) son = satir.size();
      const std::string deger = satir.substr(i, son - i);
      i = son + 1;
      double v = 0.0;
      std::from_chars(deger.data(), deger.data() + deger.size(), v);
      if (harf == 'G' && (deger == "00" || deger == "01" || deger == "02" || deger == "03" || deger == "32")) {
        g = std::stoi(deger);
        hareket = true;
      } else if (harf == 'G') {
        hareket = false;
        x_var = z_var = false;
        break;  // other G codes (spindle, units) carry no axis motion here
      } else if (harf == 'X') {
        x = v;
        x_var = true;
      } else if (harf == 'Z') {
        z = v;
        z_var = true;
      }
    }
    if (hareket && (x_var || z_var)) bloklar.push_back({g, x, z});
  }
  return bloklar;
}

TEST(UctanUcaProgram, OpenMoveProgramReproducesTheComputedMoves) {
  const Islenmis& m = cubuk();
  ProgramSecenekleri s = test::secenek("Fanuc", true);
  auto programlar = tum_programlar(m.proje, m.hp->pr(), s);
  ASSERT_EQ(programlar.size(), 1u);
  const Baglama& b = programlar[0].baglama;
  const double kay = b.sifir == "ham_alin" ? (b.ters ? m.proje.ham.sol_pay : m.proje.ham.sag_pay) : 0.0;
  const Tezgah tz = m.proje.tz();
  std::vector<Blok> beklenen;
  for (const Islem& isl : m.proje.islemler) {
    beklenen.push_back({0, tz.takim_degistirme_x, tz.takim_degistirme_z});  // tool-change point
    for (const Hareket& h : isl._yol->hareketler) {
      if (h.g == 4) continue;
      beklenen.push_back({h.g == 0 ? 0 : h.g == 32 ? 32 : 1, 2.0 * h.r, h.u - kay});
    }
  }
  if (b.punta) beklenen.push_back({0, tz.takim_degistirme_x, tz.takim_degistirme_z});  // tailstock back
  beklenen.push_back({0, tz.takim_degistirme_x, tz.takim_degistirme_z});               // program end
  const std::vector<Blok> okunan = geri_oku(programlar[0].metin);
  ASSERT_EQ(okunan.size(), beklenen.size());
  for (std::size_t i = 0; i < okunan.size(); ++i) {
    EXPECT_EQ(okunan[i].g, beklenen[i].g) << "block " << i;
    EXPECT_NEAR(okunan[i].x, beklenen[i].x, 0.001) << "block " << i;
    EXPECT_NEAR(okunan[i].z, beklenen[i].z, 0.001) << "block " << i;
  }
}

}  // namespace
}  // namespace redav
