// The project check: each finding's text, the order of the checks and the
// text rules the interfaces rely on.
#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "geometry/kurulum/kontrol.hpp"
#include "geometry/kurulum/kurulum.hpp"
#include "geometry/kurulum/stl_zarfi.hpp"
#include "kurulum_yardim.hpp"
#include "support/gecici_klasor.hpp"

namespace redav {
namespace {

// A planned project for the part, then changed by `degistir`.
Proje planli(const Profil& pr, const std::function<void(Proje&, Tezgah&)>& degistir = {}) {
  Proje p;
  otomatik_baglama(p, pr);
  if (degistir) {
    Tezgah tz = p.tz();
    degistir(p, tz);
    p.tezgah = tz.sozluk();
  }
  return p;
}

struct Durum {
  const char* ad;
  std::function<std::shared_ptr<Profil>()> parca;
  std::function<void(Proje&, Tezgah&)> degistir;
  std::vector<std::string> bulgular;
};

std::vector<Durum> durumlar() {
  using test::burc;
  using test::ince_mil;
  using test::kademeli_mil;
  auto elle_ham = [](Proje& p, double cap, double boy) {
    p.ham.otomatik = false;
    p.ham.cap = cap;
    p.ham.boy = boy;
  };
  return {
      {"fits", kademeli_mil, {}, {}},
      {"stock diameter", kademeli_mil, [=](Proje& p, Tezgah&) { elle_ham(p, 30, 100); },
       {"Ham çapı (Ø30) parçanın en büyük çapından (Ø40) küçük."}},
      {"stock length", kademeli_mil,
       [=](Proje& p, Tezgah&) {
         elle_ham(p, 42, 40);
         p.mod = "iki";
         p.baglamalar.clear();
       },
       {"Ham boyu (40 mm) parça boyu ve paylar için kısa; en az 52 mm gerekir.",
        "İşlenmeyen bölge var: Z-50 … Z0 hiçbir bağlamanın işleme bölgesinde değil."}},
      {"stock length with the part-off", kademeli_mil, [=](Proje& p, Tezgah&) { elle_ham(p, 42, 54.5); },
       {"Ham boyu (54.5 mm) parça boyu ve paylar için kısa; en az 55 mm gerekir.",
        "1. bağlama: kavrama boyu 0 mm çok kısa (en az 10 mm önerilir)."}},
      {"no stock sizes", kademeli_mil, [=](Proje& p, Tezgah&) { elle_ham(p, 0, 0); },
       {"Ham çapı (Ø0) sıfır; çapı girin ya da otomatik hesaplamayı açın.",
        "Ham boyu (0 mm) sıfır; boyu girin ya da otomatik hesaplamayı açın."}},
      {"tube bore too large", burc,
       [](Proje& p, Tezgah&) {
         p.ham.otomatik = false;
         p.ham.tur = "boru";
         p.ham.ic_cap = 34.0;
       },
       {"Boru iç çapı (Ø34) parçanın Z-40 konumundaki iç çapından (Ø30) büyük."}},
      {"grip diameter above the chuck", kademeli_mil,
       [](Proje& p, Tezgah& tz) {
         tz.ayna_cap = 160.0;
         p.baglamalar[0].kavrama_cap = 170.0;
       },
       {"1. bağlama: tutulan çap Ø170 aynanın kapasitesini (Ø160) aşıyor."}},
      {"zone under the jaws", kademeli_mil, [](Proje& p, Tezgah&) { p.baglamalar[0].cene_yuzu_z = -40.0; },
       {"1. bağlama: işlenecek bölge çenelere giriyor (bölge Z-50 … Z0, çene yüzü Z-40)."}},
      {"bar above the spindle bore", kademeli_mil, [](Proje&, Tezgah& tz) { tz.mil_deligi = 40.0; },
       {"Çubuk Ø42 mil deliğinden (Ø40) geçmiyor; çubuktan beslenemez, kesilmiş ham ile çalışın."}},
      {"X travel", kademeli_mil, [](Proje&, Tezgah& tz) { tz.x_kurs = 41.0; },
       {"İşlenecek çap Ø42 tezgâhın X kursunu (Ø41) aşıyor."}},
      {"live tool work without C axis",
       [] {
         auto pr = kademeli_mil();
         pr->freze = {nullptr, nullptr};
         return pr;
       },
       {}, {"Parçada 2 eksen dışı yüzey var (canlı takım işi) ama tezgâhta C ekseni yok."}},
      {"counter spindle missing", kademeli_mil,
       [](Proje& p, Tezgah&) {
         p.mod = "karsi";
         p.mod_otomatik = false;
         p.ham.otomatik = false;
         otomatik_baglama(p, *kademeli_mil());
       },
       {"Karşı ayna ile bağlama seçili ama tezgâhta karşı ayna yok."}},
      {"short grip", burc, [](Proje& p, Tezgah&) { p.baglamalar[1].kavrama_boy = 6.0; },
       {"2. bağlama: kavrama boyu 6 mm çok kısa (en az 10 mm önerilir)."}},
      {"stick-out without tailstock", [] { return ince_mil(150); },
       [](Proje& p, Tezgah&) { p.baglamalar[0].punta = false; },
       {"1. bağlama: aynadan çıkma 159 mm çapa göre uzun (ortalama Ø20, oran 8); punta ile destekleyin."}},
      {"stick-out on a machine without tailstock", [] { return ince_mil(150); },
       [](Proje& p, Tezgah& tz) {
         tz.punta = false;
         p.baglamalar[0].punta = false;
       },
       {"1. bağlama: aynadan çıkma 159 mm çapa göre uzun (ortalama Ø20, oran 8)."}},
      {"stick-out even with tailstock", [] { return ince_mil(300); }, {},
       {"1. bağlama: aynadan çıkma 309 mm punta ile de çapa göre uzun (ortalama Ø20, oran 15.4); lünet gerekir."}},
      {"tailstock on a machine without one", [] { return ince_mil(150); },
       [](Proje&, Tezgah& tz) { tz.punta = false; },
       {"1. bağlama: punta seçili ama tezgâhta punta yok."}},
      {"hole in the tailstock face", test::delikli_mil, [](Proje& p, Tezgah&) { p.baglamalar[0].punta = true; },
       {"1. bağlama: punta tarafındaki alında Ø8 delik var; normal punta ucu oturmaz."}},
      {"gap between the setups", burc, [](Proje& p, Tezgah&) { p.baglamalar[1].isleme_z1 = -30.0; },
       {"İşlenmeyen bölge var: Z-30 … Z-20.5 hiçbir bağlamanın işleme bölgesinde değil."}},
  };
}

TEST(KontrolEt, EachCheckWithItsText) {
  for (const Durum& d : durumlar()) {
    auto pr = d.parca();
    const Proje p = planli(*pr, d.degistir);
    EXPECT_EQ(kontrol_et(p, *pr), d.bulgular) << d.ad;
  }
}

TEST(KontrolEt, TextsKeepTheRulesTheInterfacesSortBy) {
  const std::regex baglama("^[0-9]+\\. bağlama: .*");
  const std::regex sayi_ile("^[0-9]+\\. bağlama.*");
  for (const Durum& d : durumlar()) {
    auto pr = d.parca();
    for (const std::string& m : kontrol_et(planli(*pr, d.degistir), *pr)) {
      const bool ham = m.rfind("Ham çapı (Ø", 0) == 0 || m.rfind("Ham boyu (", 0) == 0 ||
                       m.rfind("Ham çapı Ø", 0) == 0 || m.rfind("Boru iç çapı (Ø", 0) == 0;
      const bool mil = m.rfind("Çubuk Ø", 0) == 0;
      const bool kurulum = std::regex_match(m, baglama);
      EXPECT_EQ(ham + mil + kurulum + 0, ham || mil || kurulum ? 1 : 0) << m;
      if (!ham) {
        EXPECT_EQ(m.find("Ham"), std::string::npos) << m;
        EXPECT_EQ(m.find("Boru"), std::string::npos) << m;
      }
      if (!kurulum) EXPECT_FALSE(std::regex_match(m, sayi_ile)) << m;
      if (mil) EXPECT_NE(m.find("kesilmiş ham"), std::string::npos) << m;
      EXPECT_NE(m.rfind("⚠", 0), 0u) << m;
      EXPECT_NE(m.rfind("✔", 0), 0u) << m;
    }
  }
}

TEST(KontrolEt, FindingsComeInCheckOrder) {
  auto pr = test::ince_mil(150);
  pr->freze = {nullptr};
  Proje p = planli(*pr, [](Proje& p, Tezgah& tz) {
    p.ham.otomatik = false;
    p.ham.cap = 19.0;
    tz.punta = false;
    tz.x_kurs = 15.0;
    p.baglamalar[0].kavrama_boy = 4.0;
  });
  const auto m = kontrol_et(p, *pr);
  ASSERT_EQ(m.size(), 5u);
  EXPECT_EQ(m[0].rfind("Ham çapı (Ø19)", 0), 0u);
  EXPECT_EQ(m[1].rfind("İşlenecek çap", 0), 0u);
  EXPECT_EQ(m[2].rfind("Parçada 1 eksen", 0), 0u);
  EXPECT_EQ(m[3].rfind("1. bağlama: kavrama", 0), 0u);
  EXPECT_EQ(m[4].rfind("1. bağlama: punta seçili", 0), 0u);
}

TEST(KontrolEt, StlStockThatMissesPartOfThePart) {
  stl_zarfi_onbellek_temizle();
  test::GeciciKlasor klasor;
  auto pr = test::kademeli_mil();
  auto yaz = [&](const std::string& ad, const Poligon2& govde) {
    test::dosyaya_yaz(klasor / ad, test::ikili_stl(test::doner_govde(govde, 48, test::z_ekseni)));
    return (klasor / ad).string();
  };
  Proje p;
  p.ham.tur = "stl";
  // Ø42 only up to z -40, then Ø32: the Ø40 collar (-50..-30) sticks out.
  p.ham.stl_yolu = yaz("a.stl", {{-52, 0}, {-52, 21}, {-40, 21}, {-40, 16}, {2, 16}, {2, 0}});
  otomatik_baglama(p, *pr);
  auto m = kontrol_et(p, *pr);
  ASSERT_FALSE(m.empty());
  EXPECT_EQ(m[0], "Ham çapı Ø32 Z-30 konumunda parçayı (Ø40) kapsamıyor.");
  // Too short a body.
  p.ham.stl_yolu = yaz("b.stl", {{-40, 0}, {-40, 22}, {2, 22}, {2, 0}});
  otomatik_baglama(p, *pr);
  m = kontrol_et(p, *pr);
  ASSERT_FALSE(m.empty());
  EXPECT_EQ(m[0], "Ham boyu (42 mm) parçayı boydan kapsamıyor: ham Z-40 … Z2, parça Z-50 … Z0.");
}

TEST(KontrolEt, ChangesNothingAndNeedsAnAnalysis) {
  auto pr = test::ince_mil(150);
  const Proje p = planli(*pr, [](Proje& p, Tezgah& tz) {
    tz.punta = false;
    p.ham.cap = 3.0;
  });
  const Json once = p.sozluk();
  EXPECT_FALSE(kontrol_et(p, *pr).empty());
  EXPECT_EQ(p.sozluk(), once);
  EXPECT_TRUE(kontrol_et(p, Profil{}).empty());
}

}  // namespace
}  // namespace redav
