// Every kind of tool with every field the solids read set to 0, negative,
// tiny and huge: the solid is built in bounded size, and every face is a
// finite polygon whose ref lies off its plane (so its outside is known).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/takim/tablolar.hpp"
#include "toolpath/takim3b/model.hpp"

namespace {

using namespace redav;
using namespace redav::takim3b;

// Why the face is not a valid face; empty when it is.
std::string yuz_hatasi(const KatiYuz& y) {
  if (y.noktalar.size() < 3) return "fewer than 3 points";
  double olcek = 1.0;
  for (const V3& p : y.noktalar) {
    for (double x : p) {
      if (!std::isfinite(x)) return "non-finite point";
      olcek = std::max(olcek, std::abs(x));
    }
  }
  for (double x : y.ref) {
    if (!std::isfinite(x)) return "non-finite ref";
    olcek = std::max(olcek, std::abs(x));
  }
  // Newell normal: well defined for any polygon with area.
  V3 n{0, 0, 0};
  const std::size_t k = y.noktalar.size();
  for (std::size_t i = 0; i < k; ++i) {
    const V3& a = y.noktalar[i];
    const V3& b = y.noktalar[(i + 1) % k];
    n[0] += (a[1] - b[1]) * (a[2] + b[2]);
    n[1] += (a[2] - b[2]) * (a[0] + b[0]);
    n[2] += (a[0] - b[0]) * (a[1] + b[1]);
  }
  const double L = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  if (!(L > 0)) return "no area";
  // Distance of ref from the plane through the corners' mean.
  V3 m{0, 0, 0};
  for (const V3& p : y.noktalar)
    for (int i = 0; i < 3; ++i) m[i] += p[i] / static_cast<double>(k);
  const double d = std::abs(n[0] * (y.ref[0] - m[0]) + n[1] * (y.ref[1] - m[1]) + n[2] * (y.ref[2] - m[2])) / L;
  if (!(d > 1e-12 * olcek)) return "ref on the face's plane";
  return "";
}

struct Alan {
  const char* ad;
  void (*yaz)(Takim&, double);
};

const Alan ALANLAR[] = {
    {"cap", [](Takim& t, double v) { t.cap = v; }},
    {"cap2", [](Takim& t, double v) { t.cap2 = v; }},
    {"basamak_boy", [](Takim& t, double v) { t.basamak_boy = v; }},
    {"uc_acisi", [](Takim& t, double v) { t.uc_acisi = v; }},
    {"max_derinlik", [](Takim& t, double v) { t.max_derinlik = v; }},
    {"hatve", [](Takim& t, double v) { t.hatve = v; }},
    {"agiz", [](Takim& t, double v) { t.agiz = static_cast<std::int64_t>(v); }},
    {"genislik", [](Takim& t, double v) { t.genislik = v; }},
    {"uc_r", [](Takim& t, double v) { t.uc_r = v; }},
    {"sap_h", [](Takim& t, double v) { t.sap_h = v; }},
    {"sap_b", [](Takim& t, double v) { t.sap_b = v; }},
    {"tutucu_boy", [](Takim& t, double v) { t.tutucu_boy = v; }},
    {"bara_cap", [](Takim& t, double v) { t.bara_cap = v; }},
    {"ic_cap", [](Takim& t, double v) { t.ic_cap = v; }},
    {"kalinlik", [](Takim& t, double v) { t.kalinlik = v; }},
    {"yaklasma", [](Takim& t, double v) { t.yaklasma = v; }},
};

constexpr double DEGERLER[] = {0.0, -3.7, 1e-6, 1e9};

// Kinds whose solid is built here, with the four drill types.
std::vector<Takim> turler() {
  std::vector<Takim> v;
  for (const auto& [tur, ad] : takim::TURLER) {
    Takim t;
    t.tur = std::string(tur);
    if (tur == "matkap") {
      for (const char* tip : {"hss", "karbur", "takma", "udrill"}) {
        t.matkap_tipi = tip;
        v.push_back(t);
      }
    } else {
      v.push_back(t);
    }
  }
  Takim bilinmeyen;
  bilinmeyen.tur = "";
  v.push_back(bilinmeyen);
  return v;
}

TEST(Takim3BOzellik, TheFaceCheckFindsBrokenFaces) {
  const std::vector<V3> kare{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  EXPECT_EQ(yuz_hatasi({kare, HSS, {0.5, 0.5, -1}}), "");
  EXPECT_EQ(yuz_hatasi({kare, HSS, {3, 3, 0}}), "ref on the face's plane");
  EXPECT_EQ(yuz_hatasi({{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, HSS, {0, 0, 1}}), "no area");
  EXPECT_EQ(yuz_hatasi({{{0, 0, 0}, {1, 0, 0}}, HSS, {0, 0, 1}}), "fewer than 3 points");
  EXPECT_EQ(yuz_hatasi({{{0, 0, 0}, {1, 0, 0}, {0, NAN, 0}}, HSS, {0, 0, 1}}), "non-finite point");
}

TEST(Takim3BOzellik, EveryFaceOfEveryToolIsSoundForAnyFieldValue) {
  // A ring loop makes at most 2000 rings of at most 28 points, and no tool
  // has more than a handful of loops.
  constexpr std::size_t YUZ_SINIRI = 6 * 2002 * 28;
  int denenen = 0;
  for (const Takim& temel : turler()) {
    for (const Alan& alan : ALANLAR) {
      for (double deger : DEGERLER) {
        for (bool kisa : {false, true}) {
          Takim t = temel;
          alan.yaz(t, deger);
          const TakimModeli m = model(t, kisa);
          const std::string ne = t.tur + "/" + t.matkap_tipi + " " + alan.ad + "=" + std::to_string(deger) +
                                 (kisa ? " kisa" : "");
          ASSERT_FALSE(m.yuzler.empty()) << ne;
          ASSERT_LE(m.yuzler.size(), YUZ_SINIRI) << ne;
          for (std::size_t i = 0; i < m.yuzler.size(); ++i) {
            const std::string hata = yuz_hatasi(m.yuzler[i]);
            ASSERT_TRUE(hata.empty()) << ne << ": face " << i << ": " << hata;
          }
          ++denenen;
        }
      }
    }
  }
  EXPECT_GT(denenen, 1000);
}

}  // namespace
