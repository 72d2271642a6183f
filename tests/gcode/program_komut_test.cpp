// Machine-command operations.
#include "gcode/program/yazicilar.hpp"
#include "gkod_fikstur.hpp"

namespace redav {
namespace {

using test::Satirlar;

Islem komut(Json tek, const char* ad = "", Json diger = Json::object()) {
  return test::islem(
      {{"tur", "tezgah_komutu"}, {"ad", ad}, {"teknoloji", std::move(tek)}, {"diger", std::move(diger)}});
}

Satirlar yaz(const char* kon, const Islem& isl, const Proje& proje = Proje{}, double kay = 0.0) {
  ProgramYazici py = test::yazici(kon);
  _komut_yaz(py, proje, Baglama{}, isl, kay);
  return py.p.satirlar;
}

TEST(TezgahKomutu, BlocksPerCommand) {
  struct Durum {
    const char* kon;
    Islem isl;
    Satirlar satirlar;
  };
  const Durum tablo[] = {
      {"Fanuc", komut({{"komut", "bekle"}}), {"(BEKLE)", "G04 X1."}},
      {"Fanuc", komut({{"komut", "bekle"}, {"sure", 0}}), {"(BEKLE)", "G04 X0."}},
      {"Haas", komut({{"komut", "bekle"}, {"sure", 2.5}}, "Dur"), {"(DUR)", "G04 P2.5"}},
      {"Fanuc", komut({{"komut", "m01"}}, "", {{"m01", true}}), {"(M01)", "M01"}},
      {"Fanuc", komut({{"komut", "m00"}}, "", {{"m01", true}}), {"(M00)", "M00", "M01"}},
      {"Siemens", komut({{"komut", "m00"}}, "", {{"m01", true}}), {"; M00", "M0", "M1"}},
      {"Fanuc", komut({{"komut", "referans"}}), {"(REFERANS)", "G28 U0. W0."}},
      {"Siemens", komut({{"komut", "referans"}}), {"; REFERANS", "G74 X1=0 Z1=0"}},
      {"Fanuc", komut({{"komut", "guvenli"}}), {"(GUVENLI)", "G00 X200. Z150."}},
      {"Fanuc", komut({{"komut", "mil_yonlendir"}, {"aci", 90}}), {"(MIL_YONLENDIR)", "M19"}},
      {"Siemens", komut({{"komut", "mil_yonlendir"}, {"aci", 90}}), {"; MIL_YONLENDIR", "SPOS=90"}},
      {"Haas", komut({{"komut", "ayna_ac"}}, "Ayna", {{"aciklama", "not (1)"}}), {"(AYNA)", "(NOT [1])", "M11"}},
      {"Fanuc", komut(Json::object()), {"(PUNTA_ILERI)", "M21"}},
      {"Fanuc", komut({{"komut", "olmayan"}}), {"(OLMAYAN)", "(OLMAYAN - POSTTA KOD YOK)"}},
      {"Fanuc", komut({{"komut", "ozel"}, {"satir", "  M51 \\n G04 X2.  "}}), {"(OZEL)", "M51", "G04 X2."}},
      {"Fanuc", komut({{"komut", "ozel"}, {"satir", "   "}}), {"(OZEL)"}},
  };
  for (const Durum& d : tablo) EXPECT_EQ(yaz(d.kon, d.isl), d.satirlar) << d.kon << " " << d.isl.kayit.dump();
}

// The bar pull moves with the spindle stopped, so every feed is per minute.
TEST(TezgahKomutu, BarPullFeedsPerMinuteWhileTheSpindleStands) {
  EXPECT_EQ(yaz("Fanuc", komut({{"komut", "cubuk_cek"}, {"z", 10}, {"boy", 50}}), Proje{}, 2.0),
            (Satirlar{"(CUBUK_CEK)", "M05", "G00 X0. Z10.", "G98", "G01 Z8. F500.", "M69", "G04 X1.", "G01 Z58.", "M68",
                      "G04 X1.", "G99", "G00 Z63.", "G00 X200. Z150."}));
  // A stored zero dwell becomes half a second.
  EXPECT_EQ(yaz("Fanuc", komut({{"komut", "cubuk_cek"}, {"sure", 0}}))[6], "G04 X0.5");
  Proje proje;
  Takim t;
  t.no = 12;
  t.ofset = 12;
  t.ad = "Cubuk cekici";
  proje.takimlar.push_back(t.sozluk());
  Islem isl = komut({{"komut", "cubuk_cek"}, {"z", -5}, {"boy", 40}, {"f_cek", 800}, {"sure", 1}}, "CEK");
  isl.kayit["takim_no"] = 12;
  EXPECT_EQ(yaz("Siemens", isl, proje),
            (Satirlar{"; CEK", "G0 X200 Z150", "T12 D12 ; CUBUK CEKICI", "M5", "G0 X0 Z-3", "G94", "G1 Z-5 F800", "M69",
                      "G4 F1", "G1 Z35 F800", "M68", "G4 F1", "G95", "G0 Z40", "G0 X200 Z150"}));
}

TEST(TezgahKomutu, NonNumericValueFails) {
  EXPECT_THROW(yaz("Fanuc", komut({{"komut", "bekle"}, {"sure", "iki"}})), KullaniciHatasi);
}

}  // namespace
}  // namespace redav
