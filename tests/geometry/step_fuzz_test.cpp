// Mutated STEP files: the reader gives a model or a clear error, never a
// crash, a hang or a non-finite number.
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "geometry/step/step_oku.hpp"
#include "step_fikstur.hpp"

#ifndef FUZZ_SAYI
#define FUZZ_SAYI 3000
#endif
#ifndef FUZZ_TOHUM
#define FUZZ_TOHUM 20240611u
#endif

namespace redav::step_oku {
namespace {

std::vector<std::string> fiksturler() {
  const std::string kubik =
      "#1000=B_SPLINE_CURVE_WITH_KNOTS('',3,(#1001,#1002,#1003,#1004),.UNSPECIFIED.,.F.,.F.,(4,4),(0.,1.),.UNSPECIFIED.);\n"
      "#1001=CARTESIAN_POINT('',(0.,0.,0.));\n#1002=CARTESIAN_POINT('',(0.,10.,0.));\n"
      "#1003=CARTESIAN_POINT('',(10.,10.,0.));\n#1004=CARTESIAN_POINT('',(10.,0.,0.));\n";
  const std::string rasyonel =
      "#1000=( B_SPLINE_CURVE(2,(#1001,#1002,#1003),.CIRCULAR_ARC.,.F.,.F.) B_SPLINE_CURVE_WITH_KNOTS((3,3),(0.,1.),"
      ".UNSPECIFIED.) RATIONAL_B_SPLINE_CURVE((1.,0.7071067811865476,1.)) );\n"
      "#1001=CARTESIAN_POINT('',(1.,0.,0.));\n#1002=CARTESIAN_POINT('',(1.,1.,0.));\n#1003=CARTESIAN_POINT('',(0.,1.,0.));\n";
  return {test::mil_dosyasi(), test::burc_dosyasi(), test::montaj_dosyasi(), test::mil_dosyasi(1, 2, "INCH"),
          test::egri_dosyasi(kubik, {0, 0, 0}, {10, 0, 0}), test::egri_dosyasi(rasyonel, {1, 0, 0}, {0, 1, 0})};
}

class Bozucu {
 public:
  explicit Bozucu(unsigned tohum) : r_(tohum) {}

  std::string boz(std::string s) {
    int adet = 1 + sayi(4);
    for (int i = 0; i < adet && !s.empty(); ++i) {
      switch (sayi(7)) {
        case 0: {  // delete a span
          std::size_t p = yer(s), n = 1 + sayi(20);
          s.erase(p, std::min(n, s.size() - p));
          break;
        }
        case 1: {  // duplicate a span
          std::size_t p = yer(s), n = 1 + sayi(200);
          s.insert(p, s.substr(p, n));
          break;
        }
        case 2: s.insert(yer(s), parcalar_[sayi(static_cast<int>(parcalar_.size()))]); break;
        case 3: {  // replace a number with an extreme one
          std::size_t p = s.find_first_of("0123456789", yer(s));
          if (p == std::string::npos) break;
          std::size_t e = s.find_first_not_of("0123456789.", p);
          s.replace(p, (e == std::string::npos ? s.size() : e) - p, sayilar_[sayi(static_cast<int>(sayilar_.size()))]);
          break;
        }
        case 4: {  // point a reference somewhere else (loops, wrong kinds)
          std::size_t p = s.find('#', yer(s));
          if (p == std::string::npos) break;
          std::size_t e = s.find_first_not_of("0123456789", p + 1);
          if (e == std::string::npos) break;
          s.replace(p + 1, e - p - 1, std::to_string(1 + sayi(200)));
          break;
        }
        case 5: s.resize(yer(s)); break;  // cut off
        case 6: s[yer(s)] = static_cast<char>(sayi(256)); break;
      }
    }
    return s;
  }

 private:
  int sayi(int n) { return std::uniform_int_distribution<int>(0, n - 1)(r_); }
  std::size_t yer(const std::string& s) { return std::uniform_int_distribution<std::size_t>(0, s.size() - 1)(r_); }

  std::mt19937 r_;
  std::vector<std::string> parcalar_{"#", "#1", "(", ")", ",", ";", "'", "$", "*", ".T.", ".F.", "=", "/*", "*/",
                                     "ENDSEC;", "DATA;", "\"0F\"", "((((", "))", "#5=", "VERTEX_POINT('',#5)",
                                     "(LENGTH_UNIT() SI_UNIT($,.METRE.))", "#99999999999999999999=A();", std::string(1, '\0')};
  std::vector<std::string> sayilar_{"0", "0.", "-1", "1e999", "-1e999", "1e-320", "99999999999999999999", "9223372036854775807",
                                    "1000000", "2147483648", "26", "4294967296", "1.7976931348623157e308"};
};

void sonlu(Vektor3 v, const char* ne) {
  EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << ne;
}

void denetle(const Model& m) {
  ASSERT_FALSE(m.yuzeyler.empty());
  EXPECT_EQ(m.govde_no == -1, m.govdeler.empty());
  EXPECT_TRUE(m.govde_no < static_cast<int>(m.govdeler.size()));
  EXPECT_TRUE(std::isfinite(m.uzunluk) && m.uzunluk > 0);
  for (const GovdeKaydi& g : m.govdeler) EXPECT_FALSE(std::isnan(g.hacim));
  for (const Yuzey& y : m.yuzeyler) {
    if (y.yer) {
      sonlu(y.yer->o, "yer.o");
      sonlu(y.yer->x, "yer.x");
    }
    for (const auto& [ad, deger] : y.parametre.items())
      if (deger.is_number()) {
        EXPECT_TRUE(std::isfinite(deger.get<double>())) << ad;
      }
    for (const Vektor3& p : y.noktalar()) sonlu(p, "nokta");
  }
}

TEST(StepBozukGirdi, MutatedFilesGiveAModelOrAClearError) {
  const std::vector<std::string> kaynaklar = fiksturler();
  Bozucu bozucu(FUZZ_TOHUM);
  int model = 0, hata = 0;
  for (int i = 0; i < FUZZ_SAYI; ++i) {
    const std::string& kaynak = kaynaklar[static_cast<std::size_t>(i) % kaynaklar.size()];
    std::string metin = bozucu.boz(kaynak);
    try {
      auto m = Model::metinden(metin);
      denetle(*m);
      ++model;
    } catch (const KullaniciHatasi& e) {
      EXPECT_STRNE(e.what(), "") << i;
      ++hata;
    } catch (const std::exception& e) {
      ADD_FAILURE() << "durum " << i << ": belirsiz hata: " << e.what();
    }
    if (HasFailure()) {
      ADD_FAILURE() << "durum " << i << " girdisi:\n" << metin;
      return;
    }
  }
  // Most mutations leave a readable model; some must be refused.
  EXPECT_GT(model, 1000);
  EXPECT_GT(hata, 50);
}

}  // namespace
}  // namespace redav::step_oku
