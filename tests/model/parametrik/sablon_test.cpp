#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/hata.hpp"
#include "model/parametrik/kurucular.hpp"
#include "model/parametrik/parametrik.hpp"
#include "model/takim/takim.hpp"

namespace redav::parametrik {
namespace {

std::vector<std::string> harf_listesi(const std::vector<HarfTanimi>& l) {
  std::vector<std::string> v;
  for (const auto& h : l) v.push_back(h.harf);
  return v;
}

Takim takim(std::string sablon_anahtari, Json olcu = Json::object()) {
  Takim t;
  t.parametrik = std::move(sablon_anahtari);
  t.olcu = std::move(olcu);
  return t;
}

TEST(ParametrikSablon, TableHoldsNineTemplatesWithTheirKindsAndHands) {
  struct Satir {
    const char* anahtar;
    const char* ad;
    const char* tur;
    bool ic;
    const char* el;
    std::size_t harf_adedi;
  };
  const std::vector<Satir> beklenen{
      {"dis_kaba", "Dış_Kaba", "dis_kalem", false, "", 12},
      {"dis_kontur", "Dış_Kontur", "dis_kalem", false, "", 12},
      {"dis_kanal", "Dış_Kanal", "dis_kanal", false, "", 8},
      {"dis_dis", "Dış_Diş", "dis_dis", false, "", 10},
      {"ic_kaba", "İç_Kaba", "ic_kalem", true, "", 10},
      {"ic_kontur", "İç_Kontur", "ic_kalem", true, "", 10},
      {"ic_yuz_ters", "İç_Yüz_Ters", "ic_kalem", true, "sol", 10},
      {"ic_kanal", "İç_Kanal", "ic_kanal", true, "", 6},
      {"ic_dis", "İç_Diş", "ic_dis", true, "", 7},
  };
  ASSERT_EQ(SABLONLAR().size(), beklenen.size());
  for (std::size_t i = 0; i < beklenen.size(); ++i) {
    const ParametrikSablon& s = SABLONLAR()[i];
    SCOPED_TRACE(s.anahtar);
    EXPECT_EQ(s.anahtar, beklenen[i].anahtar);
    EXPECT_EQ(s.ad, beklenen[i].ad);
    EXPECT_EQ(s.tur, beklenen[i].tur);
    EXPECT_EQ(s.ic, beklenen[i].ic);
    EXPECT_EQ(s.el, beklenen[i].el);
    EXPECT_EQ(s.harfler.size(), beklenen[i].harf_adedi);
    EXPECT_EQ(s.harfler.back().harf, "Kalınlık");
    EXPECT_TRUE(s.profil && s.olcu);
    EXPECT_EQ(&sablon(s.anahtar), &s);
  }
  // Display order differs from the table's.
  EXPECT_EQ(SIRA[1], "dis_dis");
  EXPECT_EQ(SIRA.back(), "ic_kaba");
  for (std::string_view k : SIRA) EXPECT_TRUE(sablon_var(k)) << k;
  EXPECT_EQ(sablon("dis_kaba").profil, &_dis_tornalama);
  EXPECT_EQ(sablon("ic_yuz_ters").olcu, &_ic_tornalama_olcu);
  EXPECT_EQ(sablon("ic_kanal").profil, &_ic_kanal);
}

TEST(ParametrikSablon, LetterListsAndVariants) {
  EXPECT_EQ(harf_listesi(DIS_H()), (std::vector<std::string>{"A", "B", "C", "D", "E", "F", "D1", "D2", "a°", "b°",
                                                               "Ra", "Kalınlık"}));
  EXPECT_EQ(harf_listesi(sablon("ic_dis").harfler),
            (std::vector<std::string>{"A", "B", "D", "D1", "a°", "Ra", "Kalınlık"}));
  EXPECT_EQ(IC_H()[1].aciklama, "Uç \u2013 bara mesafesi");
  EXPECT_EQ(sablon("ic_dis").harfler[1].aciklama, "Uç \u2013 bara mesafesi");

  // dis_kontur: five defaults changed, letters and labels as in the base list.
  const auto& kontur = sablon("dis_kontur").harfler;
  ASSERT_EQ(kontur.size(), DIS_H().size());
  for (std::size_t i = 0; i < kontur.size(); ++i) {
    EXPECT_EQ(kontur[i].harf, DIS_H()[i].harf);
    EXPECT_EQ(kontur[i].aciklama, DIS_H()[i].aciklama);
  }
  EXPECT_EQ(varsayilan_olcu("dis_kontur"),
            (OlcuSozlugu{{"A", 20}, {"B", 5}, {"C", 20}, {"D", 100}, {"E", 5}, {"F", 30}, {"D1", 10}, {"D2", 7},
                         {"a°", 35}, {"b°", 52}, {"Ra", 0.4}, {"Kalınlık", 20}}));
  // ic_yuz_ters changes b° only (a° stays 80).
  const OlcuSozlugu ters = varsayilan_olcu("ic_yuz_ters");
  EXPECT_EQ(ters.bul("a°"), 80.0);
  EXPECT_EQ(ters.bul("b°"), 10.0);
  EXPECT_EQ(ters.bul("D1"), 7.0);
  EXPECT_EQ(ters.bul("Ra"), 0.4);
  EXPECT_EQ(varsayilan_olcu("ic_kontur").bul("a°"), 55.0);

  // The override of "a°" is named "a_"; "a°" itself and unknown names do nothing.
  const auto d = _degistir(DIS_H(), {{"a°", 1.0}, {"Z", 2.0}, {"b_", 3.0}});
  EXPECT_EQ(d[8].varsayilan, 80.0);
  EXPECT_EQ(d[9].varsayilan, 3.0);
  EXPECT_EQ(d[9].aciklama, "Yardımcı kenar açısı κr'");
  EXPECT_EQ(DIS_H()[9].varsayilan, 5.0);  // the base list is not changed
  EXPECT_EQ(_degistir(DIS_H(), {}), DIS_H());
}

TEST(ParametrikSablon, UnknownTemplateKeysAreRefusedByName) {
  EXPECT_FALSE(sablon_var(""));
  EXPECT_FALSE(sablon_var("kanal_a"));
  EXPECT_EQ(sablon_bul("yok"), nullptr);
  try {
    varsayilan_olcu("yok");
    FAIL();
  } catch (const KullaniciHatasi& e) {
    EXPECT_EQ(std::string(e.what()), "Parametrik şablon bulunamadı: yok");
  }
  const Takim iso;  // an ISO tool: empty key
  EXPECT_THROW(olcu(iso), KullaniciHatasi);
  EXPECT_THROW(profil(iso), KullaniciHatasi);
  EXPECT_THROW(olcu_cizgileri(iso, true), KullaniciHatasi);
  EXPECT_THROW(_kisa(iso, varsayilan_olcu("dis_kaba")), KullaniciHatasi);
}

TEST(ParametrikSablon, BuildersRefuseAMissingMainLetterByName) {
  for (const ParametrikSablon& s : SABLONLAR()) {
    SCOPED_TRACE(s.anahtar);
    OlcuSozlugu d;
    for (const auto& [h, v] : varsayilan_olcu(s.anahtar))
      if (h != "D") d.ayarla(h, v);
    try {
      s.profil(d);
      FAIL();
    } catch (const KullaniciHatasi& e) {
      EXPECT_EQ(std::string(e.what()), "Parametrik takım ölçüsü eksik: D");
    }
    EXPECT_THROW(s.olcu(d), KullaniciHatasi);
    EXPECT_THROW(_kisa(takim(s.anahtar), d), KullaniciHatasi);
  }
}

TEST(ParametrikSablon, StoredLettersOverTheDefaults) {
  EXPECT_EQ(olcu(takim("dis_kaba")), varsayilan_olcu("dis_kaba"));
  EXPECT_EQ(varsayilan_olcu("dis_kaba").size(), 12u);

  const OlcuSozlugu d = olcu(takim("dis_kaba", Json{{"D", "150"}, {"A", "abc"}, {"Z", 3}}));
  EXPECT_EQ(d.bul("D"), 150.0);
  EXPECT_EQ(d.bul("A"), 20.0);
  EXPECT_EQ(d.bul("Z"), 3.0);
  EXPECT_EQ(d.size(), 13u);
  EXPECT_EQ((d.begin() + 12)->first, "Z");  // unknown letters come after the template's

  struct Ornek {
    const char* ad;
    Json deger;
    double sonuc;  // the value of "Ra" that results (default 0.8)
  };
  const std::vector<Ornek> tablo{
      {"number", 1.2, 1.2},
      {"integer", 2, 2.0},
      {"text with point and blanks", " 12.5 ", 12.5},
      {"text with exponent", "1e-1", 0.1},
      {"decimal comma", "12,5", 0.8},
      {"letters", "1.2mm", 0.8},
      {"empty text", "", 0.8},
      {"boolean", true, 0.8},
      {"null", nullptr, 0.8},
      {"record", Json{{"x", 1}}, 0.8},
      {"list", Json::array({1}), 0.8},
      {"text inf", "inf", 0.8},
      {"text nan", "nan", 0.8},
      {"text beyond the double range", "1e999", 0.8},
      {"infinite number", std::numeric_limits<double>::infinity(), 0.8},
      {"not-a-number", std::nan(""), 0.8},
  };
  for (const Ornek& o : tablo) {
    SCOPED_TRACE(o.ad);
    EXPECT_EQ(olcu(takim("dis_kaba", Json{{"Ra", o.deger}})).bul("Ra"), o.sonuc);
  }
  // A stored record that is not a keyed record counts as empty.
  EXPECT_EQ(olcu(takim("ic_kanal", Json::array({1, 2}))), varsayilan_olcu("ic_kanal"));
  EXPECT_EQ(olcu(takim("ic_kanal", nullptr)), varsayilan_olcu("ic_kanal"));
}

TEST(ParametrikSablon, ShortBodyPerTemplate) {
  struct Ornek {
    const char* sablon;
    double D;
  };
  for (const Ornek& o : std::vector<Ornek>{{"dis_kaba", 44},
                                           {"dis_kontur", 44},
                                           {"dis_kanal", 27},
                                           {"dis_dis", 44},
                                           {"ic_kaba", 76},
                                           {"ic_kontur", 76},
                                           {"ic_yuz_ters", 76},
                                           {"ic_kanal", 67},
                                           {"ic_dis", 56}}) {
    const Takim t = takim(o.sablon);
    const OlcuSozlugu d = olcu(t);
    const OlcuSozlugu k = _kisa(t, d);
    EXPECT_DOUBLE_EQ(k.al("D"), o.D) << o.sablon;
    EXPECT_EQ(d, varsayilan_olcu(o.sablon));  // the caller's record stays
    for (const auto& [h, v] : d) {
      if (h != "D") {
        EXPECT_EQ(k.bul(h), v) << o.sablon << " " << h;
      }
    }
  }
  // D never grows; missing helper letters take their fallbacks.
  EXPECT_DOUBLE_EQ(_kisa(takim("dis_kaba"), OlcuSozlugu{{"D", 30}}).al("D"), 30.0);
  EXPECT_DOUBLE_EQ(_kisa(takim("dis_kaba"), OlcuSozlugu{{"D", 300}}).al("D"), 44.0);  // max(10 + 5 + 12, 44)
  EXPECT_DOUBLE_EQ(_kisa(takim("ic_kaba"), OlcuSozlugu{{"D", 300}}).al("D"), 40.0);   // 4 * 10 + 0
}

TEST(ParametrikSablon, OutlinesAndLinesGoThroughTheTemplate) {
  const Takim t = takim("dis_kaba", Json{{"A", 25}});
  const ParametrikProfil p = profil(t);
  const ParametrikProfil beklenen = _dis_tornalama(olcu(t));
  EXPECT_EQ(p.govde, beklenen.govde);
  EXPECT_EQ(p.uc, beklenen.uc);
  EXPECT_EQ(profil(t, false).govde, p.govde);

  // The short body differs only where D is used: the top end.
  const ParametrikProfil k = profil(t, true);
  ASSERT_EQ(k.govde.size(), p.govde.size());
  EXPECT_EQ(k.uc, p.uc);
  for (std::size_t i = 0; i < p.govde.size(); ++i) {
    const bool ust = p.govde[i].r >= 95.0;
    EXPECT_EQ(k.govde[i] == p.govde[i], !ust) << i;
  }
  const auto cizgiler = olcu_cizgileri(t, true);
  EXPECT_EQ(cizgiler.size(), 11u);
  EXPECT_DOUBLE_EQ(std::get<DogrusalOlcu>(cizgiler[3]).p2.r, 55.0);  // max(20 + 5 + 12, 2.2 * 25)
  EXPECT_EQ(olcu_turu(cizgiler[8]), "aci");
  EXPECT_EQ(olcu_harfi(cizgiler[10]), "Ra");
}

}  // namespace
}  // namespace redav::parametrik
