#include "gcode/post/ornek_program.hpp"

#include <gtest/gtest.h>

#include "support/gecici_klasor.hpp"

namespace redav {
namespace {

std::string birlestir(const std::vector<std::string>& satirlar) {
  std::string t;
  for (const auto& s : satirlar) t += s + "\n";
  return t;
}

const std::vector<std::string> kFanuc = {
    "%",
    "O1001 (ORNEK)",
    "N10 G21 G18 G40 G80 G99",
    "N20 G50 S3000",
    "N30 G28 U0. W0.",
    "N40 T0101 (DIS KALEM R0.8)",
    "N50 G96 S200 M03",
    "N60 M08",
    "N70 G00 X52. Z2.",
    "N80 G00 Z0.",
    "N90 G01 X-1.6 F0.15",
    "N100 G00 Z2.",
    "N110 G00 X38.",
    "N120 G01 Z0.",
    "N130 G01 X40. Z-1.",
    "N140 G03 X44. Z-3. R2.",
    "N150 M09",
    "N160 (RADYAL DELIK C EKSENI)",
    "N170 G28 U0. W0.",
    "N180 T1313 (DONER MATKAP D8)",
    "N190 M05",
    "N200 M45",
    "N210 G28 H0.",
    "N220 G97 S2000 M13",
    "N230 G98",
    "N240 G00 X50. Z-20. C90.",
    "N250 G01 X30. F200.",
    "N260 G00 X50.",
    "N270 M15",
    "N280 M46",
    "N290 G99",
    "N300 M09",
    "N310 M05",
    "N320 G28 U0. W0.",
    "N330 M30",
    "%",
};

const std::vector<std::string> kSiemens = {
    "; ORNEK  (PROGRAM 1001)",
    "N10 G18 G90 G95 G71 DIAMON",
    "N20 LIMS=3000",
    "N30 G0 SUPA X0 Z0",
    "N40 T1 D1 ; DIS KALEM R0.8",
    "N50 G96 S200 M3",
    "N60 M8",
    "N70 G0 X52 Z2",
    "N80 G0 Z0",
    "N90 G1 X-1.6 F0.15",
    "N100 G0 Z2",
    "N110 G0 X38",
    "N120 G1 Z0",
    "N130 G1 X40 Z-1",
    "N140 G3 X44 Z-3 CR=2",
    "N150 M9",
    "; RADYAL DELIK C EKSENI",
    "N160 G0 SUPA X0 Z0",
    "N170 T13 D13 ; DONER MATKAP D8",
    "N180 M5",
    "N190 SPOS=0",
    "N200 SETMS(2) M3 S2000",
    "N210 G94",
    "N220 G0 X50 Z-20 C90",
    "N230 G1 X30 F200",
    "N240 G0 X50",
    "N250 M5 SETMS",
    "N260 M5",
    "N270 G95",
    "N280 M9",
    "N290 M5",
    "N300 G0 SUPA X0 Z0",
    "N310 M30",
};

TEST(OrnekProgram, FanucWithoutMachineIsTheComplete36LineProgram) {
  ASSERT_EQ(kFanuc.size(), 36u);
  EXPECT_EQ(ornek_program(yerlesik_sinif("Fanuc"), std::nullopt), birlestir(kFanuc));
}

TEST(OrnekProgram, SiemensWithoutMachineIsTheComplete33LineProgram) {
  ASSERT_EQ(kSiemens.size(), 33u);
  EXPECT_EQ(ornek_program(yerlesik_sinif("Siemens"), std::nullopt), birlestir(kSiemens));
}

TEST(OrnekProgram, MachineRecordGivesItsLimitAndToolChangePoint) {
  Tezgah tz;
  tz.max_devir = 4000;
  tz.takim_degistirme_x = 200.0;
  tz.takim_degistirme_z = 150.0;
  tz.sogutma_m = "M08";
  std::vector<std::string> beklenen = kFanuc;
  beklenen[3] = "N20 G50 S4000";
  beklenen[4] = "N30 G00 X200. Z150.";
  beklenen[18] = "N170 G00 X200. Z150.";
  beklenen[33] = "N320 G00 X200. Z150.";
  EXPECT_EQ(ornek_program(nullptr, tz), birlestir(beklenen));
  // A limit of zero falls back to the machine's; a given limit wins.
  EXPECT_EQ(ornek_program(nullptr, tz, "ORNEK", 0.0), birlestir(beklenen));
  beklenen[3] = "N20 G50 S2500";
  EXPECT_EQ(ornek_program(nullptr, tz, "ORNEK", 2500.0), birlestir(beklenen));
}

TEST(OrnekProgram, UnknownNameInTheRegistryGivesFanuc) {
  Kontroller k = yerlesik_kontroller();
  EXPECT_EQ(ornek_program(k, "Yok Boyle Post", std::nullopt), birlestir(kFanuc));
  EXPECT_EQ(ornek_program(k, "Siemens", std::nullopt), birlestir(kSiemens));
}

TEST(OrnekProgram, PreviewOfAnEditedRecordUsesItsTemplates) {
  Json kayit = {{"temel", "Haas"}, {"aciklama", ""}, {"sablon", {{"takim", "T{t2}{o2} M06 ({aciklama})"}}}};
  std::string metin = ornek_program(onizleme_sinifi(kayit), std::nullopt);
  EXPECT_NE(metin.find("N40 T0101 M06 (DIS KALEM R0.8)\n"), std::string::npos);
  EXPECT_NE(metin.find("\nO01001 (ORNEK)\n"), std::string::npos);  // Haas header
  EXPECT_NE(metin.find("N200 M154\n"), std::string::npos);           // Haas C axis on
}

TEST(OrnekProgram, EveryDialectWritesTheSameMovesInItsOwnForm) {
  // The facing cut (step 9) and the live-tool feed move (step 21) per dialect.
  struct Satir {
    const char* dialect;
    const char* yuz;
    const char* delik;
    const char* c_ac;
  };
  const Satir tablo[] = {
      {"Fanuc", "G01 X-1.6 F0.15", "G01 X30. F200.", "M45"},
      {"GSK", "G01 X-1.6 F0.15", "G01 X30. F200.", "M45"},
      {"Syntec", "G01 X-1.6 F0.15", "G01 X30. F200.", "M45"},
      {"Haas", "G01 X-1.6 F0.15", "G01 X30. F200.", "M154"},
      {"Mazak", "G01 X-1.6 F0.15", "G01 X30. F200.", "M200"},
      {"Okuma", "G01 X-1.6 F0.15", "G01 X30. F200.", "M110"},
      {"Siemens", "G1 X-1.6 F0.15", "G1 X30 F200", "SPOS=0"},
  };
  for (const auto& t : tablo) {
    std::string m = ornek_program(yerlesik_sinif(t.dialect), std::nullopt);
    EXPECT_NE(m.find(std::string(" ") + t.yuz + "\n"), std::string::npos) << t.dialect;
    EXPECT_NE(m.find(std::string(" ") + t.delik + "\n"), std::string::npos) << t.dialect;
    EXPECT_NE(m.find(std::string(" ") + t.c_ac + "\n"), std::string::npos) << t.dialect;
  }
  // GSK and Syntec write exactly what Fanuc writes.
  EXPECT_EQ(ornek_program(yerlesik_sinif("GSK"), std::nullopt), birlestir(kFanuc));
  EXPECT_EQ(ornek_program(yerlesik_sinif("Syntec"), std::nullopt), birlestir(kFanuc));
}

}  // namespace
}  // namespace redav
