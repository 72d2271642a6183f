#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/hata.hpp"
#include "core/json.hpp"
#include "model/parametrik/parametrik.hpp"
#include "model/takim/kesme.hpp"
#include "model/takim/takim.hpp"
#include "model/takim/tamamla.hpp"

namespace redav::parametrik {
namespace {

// The general fields a template derives, in one comparable record.
Json alanlar(const Takim& t) {
  return Json{{"tur", t.tur},         {"uc_r", t.uc_r},         {"uc_aci", t.uc_aci},
              {"yaklasma", t.yaklasma}, {"uc_sekil", t.uc_sekil}, {"genislik", t.genislik},
              {"max_derinlik", t.max_derinlik}, {"sap_b", t.sap_b}, {"sap_h", t.sap_h},
              {"tutucu_boy", t.tutucu_boy}, {"bara_cap", t.bara_cap}, {"cap", t.cap}};
}

TEST(ParametrikTakim, GeneralFieldsOfEveryTemplateAtItsDefaults) {
  const Takim b;  // field defaults: what a template does not name stays so
  struct Satir {
    const char* sablon;
    const char* tur;
    double uc_r, uc_aci, yaklasma, genislik, max_derinlik, sap_b, sap_h, tutucu_boy, bara_cap, cap;
  };
  const std::vector<Satir> tablo{
      {"dis_kaba", "dis_kalem", 0.8, 80, 95, b.genislik, b.max_derinlik, 20, 20, 100, b.bara_cap, b.cap},
      {"dis_kontur", "dis_kalem", 0.4, 35, 93, b.genislik, b.max_derinlik, 20, 20, 100, b.bara_cap, b.cap},
      {"dis_kanal", "dis_kanal", 0.2, b.uc_aci, b.yaklasma, 3, 10, 20, 20, 100, b.bara_cap, b.cap},
      {"dis_dis", "dis_dis", 0.1, 60, b.yaklasma, b.genislik, b.max_derinlik, 20, 20, 100, b.bara_cap, b.cap},
      {"ic_kaba", "ic_kalem", 0.4, 80, 95, b.genislik, 120, b.sap_b, b.sap_h, 120, 16, 19},
      {"ic_kontur", "ic_kalem", 0.4, 55, 95, b.genislik, 120, b.sap_b, b.sap_h, 120, 16, 19},
      {"ic_yuz_ters", "ic_kalem", 0.4, 80, 90, b.genislik, 120, b.sap_b, b.sap_h, 120, 16, 19},
      {"ic_kanal", "ic_kanal", 0.1, b.uc_aci, b.yaklasma, 2, 3, b.sap_b, b.sap_h, 100, 16, 19},
      {"ic_dis", "ic_dis", 0.1, 60, b.yaklasma, b.genislik, 100, b.sap_b, b.sap_h, 100, 14, 18},
  };
  for (const Satir& s : tablo) {
    SCOPED_TRACE(s.sablon);
    Takim t;
    t.parametrik = s.sablon;
    t.uc_sekil = "C";
    uygula(t);
    EXPECT_EQ(t.tur, s.tur);
    EXPECT_DOUBLE_EQ(t.uc_r, s.uc_r);
    EXPECT_DOUBLE_EQ(t.uc_aci, s.uc_aci);
    EXPECT_DOUBLE_EQ(t.yaklasma, s.yaklasma);
    EXPECT_DOUBLE_EQ(t.genislik, s.genislik);
    EXPECT_DOUBLE_EQ(t.max_derinlik, s.max_derinlik);
    EXPECT_DOUBLE_EQ(t.sap_b, s.sap_b);
    EXPECT_DOUBLE_EQ(t.sap_h, s.sap_h);
    EXPECT_DOUBLE_EQ(t.tutucu_boy, s.tutucu_boy);
    EXPECT_DOUBLE_EQ(t.bara_cap, s.bara_cap);
    EXPECT_DOUBLE_EQ(t.cap, s.cap);
    // Only the turning templates drop the ISO shape letter.
    const bool tornalama = t.tur == "dis_kalem" || t.tur == "ic_kalem";
    EXPECT_EQ(t.uc_sekil, tornalama ? "" : "C");
    EXPECT_TRUE(t.olcu.empty());  // the letters themselves are never written
  }
}

TEST(ParametrikTakim, LettersDriveTheFields) {
  Takim t;
  t.parametrik = "dis_kaba";
  t.olcu = Json{{"a°", 100}, {"b°", 60}};
  uygula(t);
  EXPECT_DOUBLE_EQ(t.yaklasma, 30.0);  // never below 30
  EXPECT_DOUBLE_EQ(t.uc_aci, 100.0);

  Takim k;
  k.parametrik = "ic_kanal";
  k.olcu = Json{{"B", 20}, {"C", 4.0005}, {"A", "2.5"}};
  uygula(k);
  EXPECT_DOUBLE_EQ(k.bara_cap, 20.0);
  EXPECT_DOUBLE_EQ(k.max_derinlik, 4.0005);
  EXPECT_DOUBLE_EQ(k.cap, 24.0);  // B + C to 3 decimals, ties to even
  EXPECT_DOUBLE_EQ(k.genislik, 2.5);

  Takim g;
  g.parametrik = "dis_kanal";
  g.olcu = Json{{"A", 4}, {"B", 16}};
  uygula(g);
  EXPECT_DOUBLE_EQ(g.sap_b, 16.0);  // from B, the shank width of this template
  EXPECT_DOUBLE_EQ(g.genislik, 4.0);
}

TEST(ParametrikTakim, NonFiniteStoredLettersNeverReachTheFields) {
  Takim t;
  t.parametrik = "ic_kaba";
  t.olcu = Json{{"Ra", "inf"}, {"A", "1e999"}, {"B", "nan"}, {"D", std::numeric_limits<double>::infinity()},
                {"a°", "-inf"}};
  uygula(t);
  EXPECT_DOUBLE_EQ(t.uc_r, 0.4);
  EXPECT_DOUBLE_EQ(t.bara_cap, 16.0);
  EXPECT_DOUBLE_EQ(t.cap, 19.0);
  EXPECT_DOUBLE_EQ(t.tutucu_boy, 120.0);
  EXPECT_DOUBLE_EQ(t.uc_aci, 80.0);
  for (const auto& poli : {profil(t).govde, profil(t).uc})
    for (const Nokta2& p : poli) EXPECT_TRUE(std::isfinite(p.z) && std::isfinite(p.r));
}

TEST(ParametrikTakim, UnknownTemplateChangesNothing) {
  Takim t;
  t.parametrik = "yok";
  const Json once = t.sozluk();
  EXPECT_THROW(uygula(t), KullaniciHatasi);
  EXPECT_EQ(t.sozluk(), once);
  EXPECT_THROW(yeni("yok", 1), KullaniciHatasi);
}

TEST(ParametrikTakim, NewToolFromATemplate) {
  const Takim t = yeni("dis_kontur", 7);
  EXPECT_EQ(t.no, 7);
  EXPECT_EQ(t.ofset, 7);
  EXPECT_EQ(t.ad, "Dış_Kontur (parametrik)");
  EXPECT_EQ(t.tur, "dis_kalem");
  EXPECT_EQ(t.el, "sag");
  EXPECT_EQ(t.kategori, "kendi");
  EXPECT_EQ(t.parametrik, "dis_kontur");
  EXPECT_EQ(t.olcu, varsayilan_olcu("dis_kontur").json());
  EXPECT_EQ(t.olcu.size(), 12u);
  EXPECT_DOUBLE_EQ(t.uc_r, 0.4);
  EXPECT_DOUBLE_EQ(t.yaklasma, 93.0);

  // Hands: the template's unless one is named; an empty text names none.
  EXPECT_EQ(yeni("ic_yuz_ters", 1).el, "sol");
  EXPECT_EQ(yeni("ic_yuz_ters", 1, "sag").el, "sag");
  EXPECT_EQ(yeni("dis_kaba", 1, "").el, "sag");
  EXPECT_EQ(yeni("dis_kaba", 1, "sol").el, "sol");
  for (std::string_view k : SIRA)
    if (k != "ic_yuz_ters") {
      EXPECT_EQ(yeni(k, 1).el, "sag") << k;
    }
}

TEST(ParametrikTakim, CuttingDataComeFromTheKindAndStayThroughLetterEdits) {
  for (std::string_view k : SIRA) {
    SCOPED_TRACE(k);
    Takim t = yeni(k, 3);
    Takim tur_ornegi;
    tur_ornegi.tur = t.tur;
    EXPECT_EQ(t.kesme, takim::varsayilan_kesme(tur_ornegi));
    EXPECT_FALSE(t.kesme.empty());

    const Json kesme = t.kesme;
    Json harfler = olcu(t).json();
    harfler["A"] = 7.5;
    harfler["Ra"] = 1.2;
    t.olcu = harfler;
    uygula(t);
    EXPECT_DOUBLE_EQ(t.uc_r, 1.2);
    EXPECT_EQ(t.kesme, kesme);
  }
}

TEST(ParametrikTakim, CompletionHandsTemplateToolsToUygula) {
  Takim t;
  t.tur = "kesme";
  t.parametrik = "ic_dis";
  t.olcu = Json{{"A", 10}};
  takim::tamamla(t);
  EXPECT_EQ(t.tur, "ic_dis");
  EXPECT_DOUBLE_EQ(t.bara_cap, 10.0);
  EXPECT_DOUBLE_EQ(t.cap, 14.0);
}

// Letters drawn at random over a wide finite range, zeros and negatives included.
Json rastgele_harfler(std::string_view k, std::mt19937& rng) {
  std::uniform_real_distribution<double> uzunluk(-50.0, 250.0), aci(-400.0, 400.0);
  std::uniform_int_distribution<int> secim(0, 9);
  Json j = Json::object();
  for (const HarfTanimi& h : sablon(k).harfler) {
    const int s = secim(rng);
    if (s == 0) continue;  // keep the default
    if (s == 1) {
      j[h.harf] = 0.0;
      continue;
    }
    j[h.harf] = h.harf.ends_with("°") ? aci(rng) : uzunluk(rng);
  }
  return j;
}

TEST(ParametrikTakim, RandomLettersGiveFiniteOutlinesAndStableFields) {
  std::mt19937 rng(4825);
  for (int deneme = 0; deneme < 300; ++deneme) {
    for (std::string_view k : SIRA) {
      SCOPED_TRACE(std::string(k) + " #" + std::to_string(deneme));
      Takim t = yeni(k, 5);
      t.olcu = rastgele_harfler(k, rng);
      uygula(t);
      const Json bir = t.sozluk();
      uygula(t);
      ASSERT_EQ(t.sozluk(), bir);  // idempotent

      for (const Json::value_type& v : alanlar(t))
        if (v.is_number()) {
          ASSERT_TRUE(std::isfinite(v.get<double>())) << v;
        }
      for (bool kisa : {false, true}) {
        const ParametrikProfil p = profil(t, kisa);
        for (const auto* poli : {&p.govde, &p.uc})
          for (const Nokta2& q : *poli) ASSERT_TRUE(std::isfinite(q.z) && std::isfinite(q.r));
        ASSERT_FALSE(olcu_cizgileri(t, kisa).empty());
      }
    }
  }
}

TEST(ParametrikTakim, NewToolsSurviveTheKeyedForm) {
  std::mt19937 rng(77);
  for (std::string_view k : SIRA) {
    SCOPED_TRACE(k);
    for (int deneme = 0; deneme < 20; ++deneme) {
      Takim t = yeni(k, 4);
      if (deneme > 0) {
        t.olcu = rastgele_harfler(k, rng);
        uygula(t);
      }
      const Takim geri = Takim::sozlukten(t.sozluk());
      EXPECT_EQ(alanlar(geri), alanlar(t));
      EXPECT_EQ(geri.olcu, t.olcu);
      EXPECT_EQ(geri.el, t.el);
      // Also through the file text.
      const auto metin = json_coz(json_metni(t.sozluk()));
      ASSERT_TRUE(metin);
      EXPECT_EQ(alanlar(Takim::sozlukten(*metin)), alanlar(t));
    }
  }
}

}  // namespace
}  // namespace redav::parametrik
