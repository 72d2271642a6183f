// The program frame and the entry points: numbering, titles, end, suffix,
// counter-spindle transfer and warning, program selection.
#include "gcode/program/program.hpp"
#include "gkod_fikstur.hpp"

namespace redav {
namespace {

using test::Satirlar;

Islem islem_kaydi(std::int64_t id, const char* tur, const char* ad, std::int64_t baglama = 1) {
  return test::islem({{"id", id}, {"tur", tur}, {"ad", ad}, {"baglama", baglama}, {"teknoloji", Json::object()}});
}

TEST(BaglamaProgrami, HeaderNumberTitleAndEndOfAnEmptySetup) {
  const Proje proje = test::proje_ornek();
  ProgramMetni m = baglama_programi(proje, Profil{}, proje.baglamalar[0], test::secenek("Fanuc", true));
  EXPECT_EQ(m.metin,
            "%\nO1001 (MIL 1. BAGLAMA)\nN10 G21 G18 G40 G80 G99\nN20 G50 S4000\nN30 M09\nN40 M05\nN50 G00 X200. "
            "Z150.\nN60 M30\n%\n");
  EXPECT_EQ(m.uzanti, ".nc");
  EXPECT_EQ(m.sure, 0.0);
  ProgramMetni n =
      baglama_programi(proje, Profil{}, proje.baglamalar[0], test::secenek("Fanuc"), nullptr, 2003, "OZEL BASLIK");
  EXPECT_EQ(test::satirlar(n.metin)[1], "O2003 (OZEL BASLIK)");
  ProgramMetni s = baglama_programi(proje, Profil{}, proje.baglamalar[0], test::secenek("Siemens"));
  EXPECT_EQ(test::satirlar(s.metin).front(), "; MIL 1. BAGLAMA  (PROGRAM 1001)");
  EXPECT_EQ(s.uzanti, ".mpf");
}

TEST(BaglamaProgrami, RepeatCodeOnlyForSetupPrograms) {
  Proje proje = test::proje_ornek();
  proje.dongu_m99 = true;
  Satirlar tum = test::satirlar(baglama_programi(proje, Profil{}, proje.baglamalar[0], test::secenek()).metin);
  EXPECT_EQ(tum[tum.size() - 2], "M99");
  const std::set<std::int64_t> bos;
  Satirlar kismi = test::satirlar(baglama_programi(proje, Profil{}, proje.baglamalar[0], test::secenek(), &bos).metin);
  EXPECT_EQ(kismi[kismi.size() - 2], "M30");
}

TEST(ParcaAdi, FileNameWithoutFolderAndExtension) {
  const std::pair<const char*, const char*> tablo[] = {
      {"", "PARCA"},        {"D:\\isler\\MIL.step", "MIL"}, {"/ev/a.b.stp", "a.b"}, {"/ev/.gizli", ".gizli"},
      {"..step", "..step"}, {"klasor/ADSIZ", "ADSIZ"},
  };
  for (auto [yol, ad] : tablo) EXPECT_EQ(parca_adi(yol), ad) << yol;
}

TEST(IslemProgramlari, NumbersAndTitlesFollowTheProjectPosition) {
  Proje proje = test::proje_ornek();
  proje.islemler = {islem_kaydi(1, "alin", "ALIN"), islem_kaydi(2, "dis_kaba", "KABA"),
                    islem_kaydi(3, "dis_kanal", "KANAL"), islem_kaydi(4, "dis_finis", "YOK", 7)};
  proje.islemler[1].kayit["kapali"] = true;
  auto programlar = islem_programlari(proje, Profil{}, {2, 3, 4}, test::secenek());
  ASSERT_EQ(programlar.size(), 1u);  // 2 is closed, 4 names no setup
  EXPECT_EQ(programlar[0].program_no, 2003);
  ASSERT_TRUE(programlar[0].islem);
  EXPECT_EQ(programlar[0].islem->id(), 3);
  Satirlar s = test::satirlar(programlar[0].metin);
  EXPECT_EQ(s[1], "O2003 (MIL 3. ISLEM KANAL [1. BAGLAMA])");
  EXPECT_EQ(s[4], "(KANAL - HESAPLANMADI)");
  EXPECT_EQ(islem_programlari(proje, Profil{}, {3}, test::secenek(), 5001)[0].program_no, 5003);
  EXPECT_TRUE(islem_programlari(proje, Profil{}, {}, test::secenek()).empty());

  // Two records with one id share the position of the first.
  proje.islemler.push_back(islem_kaydi(3, "dis_dis", "DIS"));
  EXPECT_EQ(islem_sirasi(proje, proje.islemler[4]), 3);
  EXPECT_EQ(islem_sirasi(proje, islem_kaydi(99, "alin", "X")), 0);
}

TEST(TumProgramlar, OnePerSetupWithOpenOperations) {
  Proje proje = test::proje_ornek();
  Baglama b2;
  b2.no = 2;
  proje.baglamalar.push_back(b2);
  proje.islemler = {islem_kaydi(1, "alin", "A", 2)};
  proje.islemler[0].kayit["kapali"] = true;
  auto p = tum_programlar(proje, Profil{}, test::secenek());
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].baglama.no, 1);
  EXPECT_EQ(p[0].program_no, 1001);
  proje.islemler[0].kayit["kapali"] = false;
  p = tum_programlar(proje, Profil{}, test::secenek());
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(test::satirlar(p[1].metin)[1], "O1002 (MIL 2. BAGLAMA)");
  EXPECT_TRUE(tum_programlar(Proje{}, Profil{}, test::secenek()).empty());
}

Proje karsi_proje() {
  Proje proje = test::proje_ornek();
  proje.mod = "karsi";
  Baglama b2;
  b2.no = 2;
  b2.tur = "karsi_ayna";
  b2.cene_yuzu_z = -60;
  proje.baglamalar.push_back(b2);
  proje.islemler = {islem_kaydi(1, "alin", "ON", 1), islem_kaydi(2, "alin", "ARKA", 2)};
  return proje;
}

TEST(BaglamaProgrami, CounterSpindleWarningOrTransferWithoutParting) {
  Proje proje = karsi_proje();
  Satirlar s = test::satirlar(baglama_programi(proje, Profil{}, proje.baglamalar[0], test::secenek()).metin);
  std::size_t i = test::bul(s, "(UYARI: KARSI AYNA MODU - KESME ISLEMI YOK, AKTARMA YAZILMADI)");
  ASSERT_LT(i, s.size());
  EXPECT_EQ(s[i + 1], "M09");

  proje.aktarma_kesmesiz = true;
  ProgramMetni m = baglama_programi(proje, Profil{}, proje.baglamalar[0], test::secenek());
  s = test::satirlar(m.metin);
  EXPECT_EQ(test::bul(s, "(UYARI: KARSI AYNA MODU - KESME ISLEMI YOK, AKTARMA YAZILMADI)"), s.size());
  i = test::bul(s, "(KESMESIZ AKTARMA)");
  ASSERT_LT(i, s.size());
  EXPECT_EQ(Satirlar(s.begin() + static_cast<std::ptrdiff_t>(i) - 1, s.begin() + static_cast<std::ptrdiff_t>(i) + 14),
            (Satirlar{"G00 X200. Z150.", "(KESMESIZ AKTARMA)", "(KARSI AYNAYA AKTARMA)", "M213", "M78", "G00 B-55.",
                      "G01 B-60. F200.", "M79", "G04 X1.", "M69", "G04 X1.", "G00 B300.", "M214", "M68", "M09"}));

  // The counter setup's own program: neither, and its title says so.
  Satirlar k = test::satirlar(baglama_programi(proje, Profil{}, proje.baglamalar[1], test::secenek()).metin);
  EXPECT_EQ(k[1], "O1002 (MIL 2. BAGLAMA KARSI AYNA)");
  EXPECT_EQ(test::bul(k, "(KESMESIZ AKTARMA)"), k.size());
  EXPECT_EQ(k[k.size() - 4], "M205");  // counter spindle stop

  // Orientation before the transfer; with a raw-face work zero the grip moves.
  proje.aktarmada_yonlendir = true;
  proje.baglamalar[0].sifir = "ham_alin";
  proje.ham.sag_pay = 2.0;
  s = test::satirlar(baglama_programi(proje, Profil{}, proje.baglamalar[0], test::secenek("Siemens")).metin);
  i = test::bul(s, "; KESMESIZ AKTARMA");
  ASSERT_LT(i + 3, s.size());
  EXPECT_EQ(s[i + 1], "M5");
  EXPECT_EQ(s[i + 2], "SPOS=0");
  EXPECT_LT(test::bul(s, "G0 B-57"), s.size());

  // Per-operation programs get neither.
  const std::set<std::int64_t> tek{1};
  s = test::satirlar(baglama_programi(proje, Profil{}, proje.baglamalar[0], test::secenek(), &tek).metin);
  EXPECT_EQ(test::bul(s, "(KESMESIZ AKTARMA)"), s.size());
  EXPECT_EQ(test::bul(s, "(UYARI: KARSI AYNA MODU - KESME ISLEMI YOK, AKTARMA YAZILMADI)"), s.size());
}

TEST(TumProgramlar, SingleProgramCarriesTheCounterSetup) {
  Proje proje = karsi_proje();
  proje.tek_program = true;
  proje.aktarma_kesmesiz = true;
  auto p = tum_programlar(proje, Profil{}, test::secenek());
  ASSERT_EQ(p.size(), 1u);
  Satirlar s = test::satirlar(p[0].metin);
  EXPECT_EQ(s[1], "O1001 (MIL 1. BAGLAMA + KARSI AYNA)");
  // The part is handed over before the back side is machined.
  const std::size_t aktar = test::bul(s, "(KESMESIZ AKTARMA)");
  const std::size_t arka = test::bul(s, "(2. BAGLAMA - KARSI AYNA [ARKA ISLEME])");
  EXPECT_LT(aktar, arka);
  EXPECT_LT(test::bul(s, "(ON - HESAPLANMADI)"), aktar);
  EXPECT_LT(arka, test::bul(s, "(ARKA - HESAPLANMADI)"));
  EXPECT_EQ(s[s.size() - 4], "M205");

  proje.tek_program = true;
  proje.mod = "iki";
  EXPECT_EQ(tum_programlar(proje, Profil{}, test::secenek()).size(), 2u);
}

TEST(ProgramMetni, FileTextHasCrLf) { EXPECT_EQ(dosya_metni("%\nO1001\n"), "%\r\nO1001\r\n"); }

}  // namespace
}  // namespace redav

namespace redav {
namespace {

using test::Satirlar;

Proje cevrimli_proje() {
  Proje proje = test::proje_ornek();
  Takim t;
  test::takim_ekle(proje, t);
  auto tornalama = [](std::int64_t id, const char* tur, Json parcalar, Json tek) {
    Islem isl = test::islem({{"id", id},
                             {"tur", tur},
                             {"ad", tur},
                             {"baglama", 1},
                             {"takim_no", 1},
                             {"geometri", {{"parcalar", std::move(parcalar)}}},
                             {"teknoloji", std::move(tek)}});
    isl._stok_once = test::cubuk_stok(-61, 0.5, 16);
    isl._yol = test::yol({test::hiz(3, 18), test::ilerle(0, 16, 0.2), test::hiz(3, 18)}, {{"s", 900}}, 1.0);
    return isl;
  };
  proje.islemler = {tornalama(1, "dis_kaba", {1}, {{"calisma", "kaba+finis"}}),
                    tornalama(2, "dis_finis", {3}, Json::object()), tornalama(3, "dis_finis", {1, 2}, Json::object())};
  return proje;
}

TEST(BaglamaProgrami, LabelledContoursStandBetweenM30AndTheClosingPercent) {
  const Proje proje = cevrimli_proje();
  ProgramSecenekleri s = test::secenek();
  s.cevrim = true;
  Satirlar v = test::satirlar(baglama_programi(proje, test::kademeli_mil(), proje.baglamalar[0], s).metin);
  const std::size_t m30 = test::bul(v, "M30");
  ASSERT_LT(m30, v.size());
  EXPECT_EQ(Satirlar(v.begin() + static_cast<std::ptrdiff_t>(m30), v.end()),
            (Satirlar{"M30", "N9030 G00 X30.", "G01 Z-25.8 F0.1", "N9035 G01 X30. Z-60.8", "N9050 G00 X20.",
                      "G01 Z-0.8 F0.1", "G01 X20. Z-25.", "N9055 G01 X28.4 Z-25.", "%"}));
  EXPECT_LT(test::bul(v, "G70 P9030 Q9035"), m30);
  EXPECT_LT(test::bul(v, "G70 P9050 Q9055"), m30);
  // Siemens: the contours are the last lines.
  s.kontrol = "Siemens";
  v = test::satirlar(baglama_programi(proje, test::kademeli_mil(), proje.baglamalar[0], s).metin);
  EXPECT_EQ(v.back().substr(0, 12), "KONT9003_E: ");
  EXPECT_LT(test::bul(v, "M30"), test::bul(v, "KONT9001_A: G1 X20 Z-0.8"));
}

// Line numbers that reach the contour labels push the labels above them.
TEST(BaglamaProgrami, LineNumbersNeverCollideWithContourLabels) {
  const Proje proje = cevrimli_proje();
  Kontroller k = yerlesik_kontroller();
  k.ata("Adimli", _sinif("Adimli", Json{{"temel", "Fanuc"}, {"satir_adim", 4505}}));
  ProgramSecenekleri s = test::secenek("Adimli", true);
  s.kontroller = &k;
  s.cevrim = true;
  Satirlar v = test::satirlar(baglama_programi(proje, test::kademeli_mil(), proje.baglamalar[0], s).metin);
  std::set<std::string> numaralar, etiketler, cagrilar;
  for (const std::string& satir : v) {
    if (satir.empty() || satir[0] != 'N') continue;
    std::string ilk = satir.substr(0, satir.find(' '));
    std::string geri = satir.substr(satir.find(' ') + 1);
    const bool etiket = geri.starts_with("G00 X") && geri.find(" Z") == std::string::npos;
    const bool son =
        geri.starts_with("G01 X") && satir.find("F") == std::string::npos && std::stol(ilk.substr(1)) % 4505 != 0;
    if (etiket || son)
      etiketler.insert(ilk.substr(1));
    else
      EXPECT_TRUE(numaralar.insert(ilk.substr(1)).second) << satir;
    for (const char* w : {" P", " Q"}) {
      std::size_t i = satir.find(w);
      if (satir.find("G7") != std::string::npos && i != std::string::npos) {
        cagrilar.insert(satir.substr(i + 2, satir.find(' ', i + 1) - i - 2));
      }
    }
  }
  EXPECT_EQ(etiketler.size(), 6u);
  for (const std::string& e : etiketler) EXPECT_EQ(numaralar.count(e), 0u) << e;
  EXPECT_EQ(cagrilar, etiketler);
  EXPECT_EQ(etiketler.count("9010"), 0u);
}

}  // namespace
}  // namespace redav
