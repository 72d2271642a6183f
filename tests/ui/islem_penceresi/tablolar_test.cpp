// Tables of the operation window, the number text of its fields and what a
// field row first shows.
#include "ui/islem_penceresi/tablolar.hpp"

#include <gtest/gtest.h>

#include "core/platform.hpp"
#include "support/gecici_klasor.hpp"
#include "ui/islem_penceresi/form.hpp"

namespace redav {
namespace {

TEST(IslemPenceresiTablolar, NumberTextOfStoredValues) {
  struct Durum {
    Json v;
    int b;
    const char* beklenen;
  };
  const Durum durumlar[] = {
      {2.5, 3, "2.5"},
      {3.0, 3, "3"},
      {100, 3, "100"},
      {1234.56789, 3, "1234.568"},
      {12.3456, 1, "12.3"},
      {100, 0, "100"},
      {0.0004, 3, "0"},
      {-0.0004, 3, "0"},
      {-1.5, 3, "-1.5"},
      {-0.0, 3, "0"},
      // Stored exactly, shown to three decimals.
      {0.79375, 3, "0.794"},
      // Correct rounding of the binary value: 2.675 is stored a bit below.
      {2.675, 2, "2.67"},
      {"2.50", 3, "2.5"},
      {" 1.50 ", 3, "1.5"},
      {"7,5", 3, "7,5"},
      {"abc", 3, "abc"},
      {true, 3, "1"},
      {false, 3, "0"},
      {nullptr, 3, ""},
      {Json::array({1, 2}), 3, "[1,2]"},
  };
  for (const Durum& d : durumlar) EXPECT_EQ(_f(d.v, d.b), d.beklenen) << d.v.dump() << " b=" << d.b;
  // Plain numbers still go to the core number text.
  EXPECT_EQ(_f(2.5), "2.5");
}

TEST(IslemPenceresiTablolar, TechnologyFieldsPerType) {
  struct Durum {
    const char* tur;
    std::size_t adet;
    const char* ilk;
    const char* son;
  };
  const Durum durumlar[] = {
      {"ic_kanal", 10, "pay_x", "sadece_kalan"},
      {"dis_kanal", 12, "pay_x", "egim"},
      {"raybalama", 1, "derinlik", "derinlik"},
      {"dis_dis", 12, "hatve", "dongu"},
      {"ic_dis", 12, "hatve", "dongu"},
      {"kilavuz_eksenel", 3, "hatve", "ek_derinlik"},
      {"yazi_kazima", 11, "metin", "c"},
      {"tezgah_komutu", 7, "komut", "satir"},
  };
  for (const Durum& d : durumlar) {
    const auto& l = tek_alanlari(d.tur);
    ASSERT_EQ(l.size(), d.adet) << d.tur;
    EXPECT_EQ(l.front().anahtar, d.ilk) << d.tur;
    EXPECT_EQ(l.back().anahtar, d.son) << d.tur;
  }
  for (const char* yok : {"dis_kaba", "ic_finis", "bilinmeyen"}) EXPECT_TRUE(tek_alanlari(yok).empty()) << yok;
  EXPECT_EQ(TEK_ALANLARI().size(), 24u);

  // The same key carries the type's own label and kind.
  EXPECT_EQ(tek_alanlari("delme")[2].etiket, "Gagalama mm (0 = yok)");
  EXPECT_EQ(tek_alanlari("dis_kanal")[7].etiket, "Dalmada gagalama mm (0 = yok)");
  EXPECT_EQ(tek_alanlari("dis_dis")[3].tur.tip, AlanTipi::Gercek);
  EXPECT_EQ(tek_alanlari("alin_cep")[3].tur.tip, AlanTipi::Secim);
  EXPECT_EQ(tek_alanlari("dis_dis")[2].tur.tip, AlanTipi::Tam);
  EXPECT_EQ(tek_alanlari("alin")[0].tur, AlanTuru::duz_secim({"kaba+finis", "kaba"}));
  EXPECT_EQ(tek_alanlari("tezgah_komutu")[6].etiket, "Özel satır (\\n ile çok satır)");
}

TEST(IslemPenceresiTablolar, MachineCommandChoiceIsTheCommandList) {
  const AlanTuru& k = tek_alanlari("tezgah_komutu")[0].tur;
  ASSERT_EQ(k.tip, AlanTipi::Secim);
  ASSERT_EQ(k.secenekler.size(), 14u);
  EXPECT_EQ(k.secenekler.front(), (Secenek{"punta_ileri", "Punta ileri"}));
  EXPECT_EQ(k.secenekler.back(), (Secenek{"ozel", "Özel satır"}));
}

TEST(IslemPenceresiTablolar, GroupsAndKindsOfTheLinkAndOtherPages) {
  EXPECT_EQ(SAYFALAR[3], "Bağlantı");
  for (const char* t : {"alin", "kesme", "tezgah_komutu", "sarili_freze", "yazi_kazima"}) EXPECT_TRUE(geometrisiz_mi(t));
  EXPECT_FALSE(geometrisiz_mi("dis_kaba"));
  EXPECT_TRUE(bos_olabilir_mi("x_sinir"));
  EXPECT_FALSE(bos_olabilir_mi("ap"));
  ASSERT_NE(alan_turu("dis_kaba", "baglanti", "guvenli_z"), nullptr);
  EXPECT_EQ(alan_turu("x", "diger", "m01")->tip, AlanTipi::Bayrak);
  EXPECT_EQ(alan_turu("delme", "teknoloji", "bas_z")->tip, AlanTipi::Metin);
  EXPECT_EQ(alan_turu("dis_kaba", "teknoloji", "vc"), nullptr);
  EXPECT_EQ(alan_turu("delme", "geometri", "parcalar"), nullptr);
}

TEST(IslemPenceresiTablolar, TemplatesFileLiesInTheHomeFolder) {
  test::GeciciKlasor k;
  test::EvKlasoru ev(k.yol());
  EXPECT_EQ(sablon_yolu(), k.yol() / ".dorvane_torna_sablonlar.json");
}

TEST(IslemPenceresiTablolar, WhatARowFirstShows) {
  const AlanTuru secim = AlanTuru::secim({{"kaba", "Kaba"}, {"kaba+finis", "Kaba + Finiş"}});
  const AlanTuru duz = AlanTuru::duz_secim({"kaba+finis", "kaba"});
  const Json iki = 2, kaba = "kaba", xyz = "xyz", sifir_eksi = -0.0, uzun = 0.12345, yedi = "007",
             kucuk = "0.0001", bir = 1, bos = nullptr, metin_sayi = "1.50";
  struct Durum {
    const char* ad;
    AlanTuru tur;
    const Json* v;
    Deger beklenen;
  };
  const Durum durumlar[] = {
      {"choice stored", secim, &kaba, std::string("Kaba")},
      {"choice missing", secim, nullptr, std::string("Kaba")},
      {"choice unknown", secim, &xyz, std::string("Kaba")},
      {"plain missing", duz, nullptr, std::string("kaba+finis")},
      {"plain number", duz, &iki, std::string("2")},
      {"flag missing", AlanTuru::bayrak(), nullptr, false},
      {"flag 1", AlanTuru::bayrak(), &bir, true},
      {"number missing", AlanTuru::gercek(), nullptr, std::string()},
      {"number null", AlanTuru::gercek(), &bos, std::string()},
      {"number 2", AlanTuru::gercek(), &iki, std::string("2")},
      {"number -0", AlanTuru::gercek(), &sifir_eksi, std::string("0")},
      {"number 0.12345", AlanTuru::gercek(), &uzun, std::string("0.123")},
      {"number as text", AlanTuru::gercek(), &metin_sayi, std::string("1.5")},
      {"text 007", AlanTuru::metin(), &yedi, std::string("007")},
      {"text 0.0001", AlanTuru::metin(), &kucuk, std::string("0.0001")},
      {"text 1.50", AlanTuru::metin(), &metin_sayi, std::string("1.50")},
      {"text missing", AlanTuru::metin(), nullptr, std::string()},
  };
  for (const Durum& d : durumlar) EXPECT_EQ(gosterim(d.tur, d.v), d.beklenen) << d.ad;

  EXPECT_EQ(alan_genisligi(secim), 14);
  EXPECT_EQ(alan_genisligi(AlanTuru::secim({{"a", std::string(30, 'x')}})), 30);
  // Code points, not bytes.
  EXPECT_EQ(alan_genisligi(AlanTuru::secim({{"a", "Ayna tarafındaki duvardan çğş"}})), 29);
  EXPECT_EQ(alan_genisligi(duz), 12);
  EXPECT_EQ(alan_genisligi(AlanTuru::bayrak()), 0);
}

}  // namespace
}  // namespace redav
