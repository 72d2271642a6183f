#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

#include <gtest/gtest.h>

#include "kati_fikstur.hpp"
#include "render/kati/ciz.hpp"
#include "render/kati/nokta_sec.hpp"
#include "render/kati/resim_kaydet.hpp"

namespace redav::kati {
namespace {

constexpr double kPi = std::numbers::pi;

// Seen from yaw -pi/2 the +a end faces the viewer: sin(yaw) is exactly -1,
// so a flat face's normal (nz, 0) has the view depth nz exactly.
constexpr double kUcYaw = -kPi / 2;

// A flat ring face at z from r0 to r1 with the normal (nz, 0).
Kiris halka_yuz(double z, double r0, double r1, double nz, Etiket et) { return {{z, r0}, {z, r1}, nz, 0.0, et}; }

KatiSecenek kenarsiz() {
  KatiSecenek s;
  s.kenar_ciz = false;
  return s;
}

TEST(KatiCiz, EmptyMeshGivesThePlainBackground) {
  KatiSecenek s;
  s.zemin = {1, 2, 3};
  const KatiCizim c = ciz(Ag(), 0.3, 0.2, 2.0, {10, 10}, {7, 5}, s);
  EXPECT_EQ(c.adet, 0);
  EXPECT_TRUE(c.secim.empty());
  ASSERT_EQ(c.resim.W(), 7);
  ASSERT_EQ(c.resim.H(), 5);
  for (int j = 0; j < 5; ++j)
    for (int i = 0; i < 7; ++i) EXPECT_EQ(c.resim.piksel(i, j), (Rgb{1, 2, 3}));
  EXPECT_THROW(ciz(Ag(), 0, 0, 1, {}, {0, 5}), std::invalid_argument);
}

TEST(KatiCiz, MillingPolygonsOnAnEmptyMesh) {
  KatiSecenek s;
  const Rgb turuncu{232, 150, 62};
  // Yaw 0, pitch 0: (a, b) lands at (a, -b) with olcek 1 and kay (0, 0).
  s.freze_poligonlari = {{{{2, -2, 0}, {8, -2, 0}, {8, -6, 0}, {2, -6, 0}}, turuncu}, {{{0, 0, 0}, {1, 1, 0}}, turuncu}};
  const KatiCizim c = ciz(Ag(), 0, 0, 1, {0, 0}, {10, 10}, s);
  EXPECT_EQ(c.adet, 1);
  EXPECT_TRUE(c.secim.empty());
  EXPECT_EQ(c.resim.piksel(5, 4), turuncu);
  EXPECT_EQ(c.resim.piksel(0, 0), ZEMIN_RGB);
}

TEST(KatiCiz, FacetsSeenEdgeOnAreDropped) {
  const Ag tam = Ag::profilden({halka_yuz(0, 5, 10, 1e-06, 0)}, 20, 8000);
  EXPECT_EQ(ciz(tam, kUcYaw, 0, 1, {50, 50}, {100, 100}, kenarsiz()).adet, 0);
  const Ag az = Ag::profilden({halka_yuz(0, 5, 10, 1.0000001e-06, 0)}, 20, 8000);
  EXPECT_EQ(ciz(az, kUcYaw, 0, 1, {50, 50}, {100, 100}, kenarsiz()).adet, az.n());
  // Facets facing away are dropped too.
  const Ag arka = Ag::profilden({halka_yuz(0, 5, 10, -1, 0)}, 20, 8000);
  EXPECT_EQ(ciz(arka, kUcYaw, 0, 1, {50, 50}, {100, 100}, kenarsiz()).adet, 0);
}

TEST(KatiCiz, HeadOnFacetBrightness) {
  EXPECT_NEAR(parlaklik(0, 0, 1), 0.85 + 0.5 * ISIK[2], 1e-15);
  EXPECT_NEAR(parlaklik(0, 0, 1), 1.2295, 1e-4);
  // Light from behind adds no diffuse term.
  EXPECT_NEAR(parlaklik(-ISIK[0], -ISIK[1], 0.0), 0.3, 1e-15);
  const Ag ag = Ag::profilden({halka_yuz(0, 5, 10, 1, 0)}, 20, 8000);
  const KatiCizim c = ciz(ag, kUcYaw, 0, 4, {50, 50}, {100, 100}, kenarsiz());
  EXPECT_EQ(c.resim.piksel(50 + 30, 50), _rgb(METAL, 0.85 + 0.5 * ISIK[2]));
  EXPECT_EQ(c.resim.piksel(50, 50), ZEMIN_RGB);  // the hole of the ring
}

TEST(KatiCiz, BaseColourPrecedence) {
  // Four flat faces one behind the other: label 0 is coloured and selected,
  // 1 selected, 2 carries its own colour, 5 is plain.
  const Rgb mavi{20, 40, 200}, yesil{30, 180, 60};
  const Ag ag = Ag::profilden({halka_yuz(0, 1, 2, 1, 0), halka_yuz(-1, 3, 4, 1, 1), halka_yuz(-2, 5, 6, 1, yesil),
                               halka_yuz(-3, 7, 8, 1, 5)},
                              20, 8000);
  KatiSecenek s = kenarsiz();
  s.secili = {0, 1};
  s.renkler = {{0, mavi}};
  const KatiOgeleri k = kati_ogeleri(ag, kUcYaw, 0, 1, {0, 0}, s);
  ASSERT_EQ(k.ogeler.size(), 4u * static_cast<std::size_t>(ag.n()));
  const double isik = parlaklik(Gorunum(kUcYaw, 0).cy, 0, 1);
  for (const KatiOge& o : k.ogeler) {
    Rgb taban = METAL;
    if (const Rgb* r = std::get_if<Rgb>(&o.et)) taban = *r;
    else if (std::get<int>(o.et) == 0) taban = mavi;
    else if (std::get<int>(o.et) == 1) taban = SECIM;
    EXPECT_EQ(o.renk, _rgb(taban, isik));
  }
  // Faces with a colour of their own are not picked.
  const KatiCizim c = ciz(ag, kUcYaw, 0, 1, {50, 50}, {100, 100}, s);
  EXPECT_EQ(c.secim.size(), 3u * static_cast<std::size_t>(ag.n()));
}

// Milling polygons and edges lying on a facet sort after it.
TEST(KatiCiz, OverlaysSortAfterTheFacetsTheyLieOn) {
  // olcu 100: edges come forward by 0.4. Faces at a = 0, 0.3 and 0.5; the
  // corner circle at a = 0 sorts after the face at 0.3, before the one at 0.5.
  const Ag ag = Ag::profilden({halka_yuz(0, 5, 10, 1, 0), halka_yuz(0.3, 5, 10, 1, 1), halka_yuz(0.5, 5, 10, 1, 2)},
                              100, 8000, std::nullopt, {{0, 10}});
  KatiSecenek s;
  s.freze_poligonlari = {{{{0.3, 6, 0}, {0.3, 7, 0}, {0.3, 7, 1}}, FREZE}};
  const KatiOgeleri k = kati_ogeleri(ag, kUcYaw, 0, 1, {0, 0}, s);
  auto son = [&](auto kosul) {
    int i = -1;
    for (std::size_t j = 0; j < k.ogeler.size(); ++j)
      if (kosul(k.ogeler[j])) i = static_cast<int>(j);
    return i;
  };
  auto ilk = [&](auto kosul) {
    for (std::size_t j = 0; j < k.ogeler.size(); ++j)
      if (kosul(k.ogeler[j])) return static_cast<int>(j);
    return -1;
  };
  auto etiket = [](int e) { return [e](const KatiOge& o) { return o.tur == 0 && o.et == Etiket(e); }; };
  auto kenar = [](const KatiOge& o) { return o.tur == 1; };
  auto freze = [](const KatiOge& o) { return o.tur == 0 && o.et == Etiket(-1); };
  EXPECT_LT(son(etiket(1)), ilk(freze));
  EXPECT_LT(ilk(freze), ilk(etiket(2)));
  EXPECT_LT(son(etiket(1)), ilk(kenar));
  EXPECT_LT(son(kenar), ilk(etiket(2)));
  for (const KatiOge& o : k.ogeler) {
    if (o.tur == 1) {
      EXPECT_EQ(o.renk, KENAR_RGB);
    }
  }
  // Without edges the count drops by one circle.
  const KatiOgeleri kk = kati_ogeleri(ag, kUcYaw, 0, 1, {0, 0}, kenarsiz());
  EXPECT_EQ(k.ogeler.size() - kk.ogeler.size(), static_cast<std::size_t>(ag.n()) + 1);
}

TEST(KatiCiz, PickListHoldsOnlyProfileFacetsFarToNear) {
  const auto pr = test::kademeli();
  const Ag ag(pr.get(), 4000);
  KatiSecenek s;
  s.freze_poligonlari = {{{{0, 0, 0}, {-5, 0, 30}, {-5, 30, 0}}, FREZE}};
  const KatiCizim c = ciz(ag, -0.6, 0.38, 5, {300, 200}, {600, 400}, s);
  ASSERT_FALSE(c.secim.empty());
  for (std::size_t i = 1; i < c.secim.size(); ++i) EXPECT_LE(c.secim[i - 1].derinlik, c.secim[i].derinlik);
  for (const SecimKaydi& k : c.secim) EXPECT_GE(k.etiket, 0);
  // Facets + the milling polygon + edge segments.
  const std::size_t kenar = ag.kenar_halkalari().size() * static_cast<std::size_t>(ag.n());
  EXPECT_EQ(static_cast<std::size_t>(c.adet), c.secim.size() + 1 + kenar);
}

// The ring-shared projection equals projecting every quad of the slow quad
// list by itself, culled and sorted the same way.
TEST(KatiCiz, RingSharedProjectionMatchesNaiveQuads) {
  std::mt19937 rng(17);
  std::uniform_real_distribution<double> U(-1.0, 1.0);
  for (int deneme = 0; deneme < 20; ++deneme) {
    std::vector<Kiris> k;
    Nokta2 p{0, 10 + 5 * U(rng)};
    for (int i = 0; i < 30; ++i) {
      const Nokta2 q{p.z + 4 * U(rng), std::max(0.0, p.r + 4 * U(rng))};
      const double t = kPi * U(rng);
      k.push_back({p, q, std::cos(t), std::sin(t), i});
      p = q;
    }
    const Ag ag = Ag::profilden(k, 50, 3000 + 500 * deneme);
    const double yaw = 3 * U(rng), pitch = 1.5 * U(rng), olcek = 3 + U(rng);
    const EkranNoktasi kay{200 + 50 * U(rng), 150 + 50 * U(rng)};
    const KatiCizim c = ciz(ag, yaw, pitch, olcek, kay, {400, 300});

    const Gorunum g(yaw, pitch);
    std::vector<SecimKaydi> naif;
    for (const Dortgen& q : ag.dortgenler()) {
      if (g.don(q.normal)[2] <= 1e-06) continue;
      SecimKaydi s{0.0, {}, std::get<int>(q.etiket)};
      double d[4];
      for (int j = 0; j < 4; ++j) {
        const Vek3 v = g.don(q.koseler[j]);
        const EkranNoktasi e = ekrana(v, olcek, kay);
        s.xy[2 * j] = e.x;
        s.xy[2 * j + 1] = e.y;
        d[j] = v[2];
      }
      s.derinlik = 0.25 * (d[0] + d[1] + d[2] + d[3]);
      naif.push_back(s);
    }
    std::stable_sort(naif.begin(), naif.end(),
                     [](const SecimKaydi& a, const SecimKaydi& b) { return a.derinlik < b.derinlik; });
    ASSERT_EQ(c.secim.size(), naif.size()) << deneme;
    for (std::size_t i = 0; i < naif.size(); ++i) {
      EXPECT_EQ(c.secim[i].etiket, naif[i].etiket);
      EXPECT_NEAR(c.secim[i].derinlik, naif[i].derinlik, 1e-9);
      for (int j = 0; j < 8; ++j) EXPECT_NEAR(c.secim[i].xy[j], naif[i].xy[j], 1e-9);
    }
  }
}

// Each pick polygon filled with its label, in drawing order, gives the
// label that picking finds, wherever a pixel centre is clear of the edges.
TEST(KatiCiz, LabelImageAgreesWithPicking) {
  std::mt19937 rng(4);
  std::uniform_real_distribution<double> U(-1.0, 1.0);
  for (int deneme = 0; deneme < 6; ++deneme) {
    std::vector<Kiris> k;
    Nokta2 p{-20, 0};
    for (int i = 0; i < 8; ++i) {
      const Nokta2 q{p.z + 2 + 3 * std::fabs(U(rng)), 4 + 6 * std::fabs(U(rng))};
      const double L = std::hypot(q.z - p.z, q.r - p.r);
      k.push_back({p, q, -(q.r - p.r) / L, (q.z - p.z) / L, i});
      p = q;
    }
    k.push_back({p, {p.z, 0}, 1, 0, 8});
    const Ag ag = Ag::profilden(k, 40, 600);
    const int W = 160, H = 120;
    const KatiCizim c = ciz(ag, 2 * U(rng), U(rng), 3.5, {W / 2.0, H / 2.0}, {W, H});
    ASSERT_FALSE(c.secim.empty());
    RgbResim etiketler(W, H, {0, 0, 0});
    std::vector<char> yakin(static_cast<std::size_t>(W) * H, 0);
    for (const SecimKaydi& s : c.secim) {
      etiketler.cokgen(s.xy, {s.etiket + 1, 0, 0});
      for (int a = 0; a < 4; ++a) {
        const double x0 = s.xy[2 * a], y0 = s.xy[2 * a + 1], x1 = s.xy[(2 * a + 2) % 8], y1 = s.xy[(2 * a + 3) % 8];
        const int i0 = std::max(0, static_cast<int>(std::min(x0, x1)) - 2),
                  i1 = std::min(W - 1, static_cast<int>(std::max(x0, x1)) + 2);
        const int j0 = std::max(0, static_cast<int>(std::min(y0, y1)) - 2),
                  j1 = std::min(H - 1, static_cast<int>(std::max(y0, y1)) + 2);
        for (int j = j0; j <= j1; ++j)
          for (int i = i0; i <= i1; ++i) {
            const double px = i + 0.5 - x0, py = j + 0.5 - y0, ex = x1 - x0, ey = y1 - y0;
            const double L2 = ex * ex + ey * ey;
            const double t = L2 > 0 ? std::clamp((px * ex + py * ey) / L2, 0.0, 1.0) : 0.0;
            if (std::hypot(px - t * ex, py - t * ey) <= 1.0) yakin[static_cast<std::size_t>(j) * W + i] = 1;
          }
      }
    }
    int denenen = 0;
    for (int j = 0; j < H; ++j)
      for (int i = 0; i < W; ++i) {
        if (yakin[static_cast<std::size_t>(j) * W + i]) continue;
        const std::optional<int> e = nokta_sec(c.secim, i + 0.5, j + 0.5);
        EXPECT_EQ(etiketler.piksel(i, j).r, e ? *e + 1 : 0) << deneme << ": " << i << ", " << j;
        ++denenen;
      }
    EXPECT_GT(denenen, W * H / 2);
  }
}

// Whether p is the base colour scaled by some brightness.
bool golge_mi(Rgb p, Rgb taban) {
  for (int i = 0; i <= 12500; ++i)
    if (_rgb(taban, i * 1e-4) == p) return true;
  return false;
}

TEST(KatiCiz, RenderedBarPixelProbes) {
  const auto pr = test::cubuk();
  std::size_t silindir = 0;
  for (std::size_t i = 0; i < pr->parcalar.size(); ++i)
    if (pr->parcalar[i].tur() == "SILINDIR") silindir = i;
  const int W = 260, H = 190;
  const Sigdirma s = sigdir(-50, 0, -20, 20, W, H);
  const Ag ag(pr.get(), 12000);
  KatiSecenek secenek;
  secenek.secili = {static_cast<int>(silindir)};
  const KatiCizim c = ciz(ag, -0.6, 0.38, s.olcek * 0.8, s.kay, {W, H}, secenek);
  for (auto [i, j] : {std::pair{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}}) EXPECT_EQ(c.resim.piksel(i, j), ZEMIN_RGB);
  int secili = 0, metal = 0;
  for (int j = 2; j < H - 2; j += 3)
    for (int i = 2; i < W - 2; i += 3) {
      const Rgb p = c.resim.piksel(i, j);
      // Only pixels amid one flat colour: away from edges and facet seams.
      bool duz = true;
      for (int dj = -1; dj <= 1; ++dj)
        for (int di = -1; di <= 1; ++di) duz = duz && c.resim.piksel(i + di, j + dj) == p;
      const std::optional<int> e = nokta_sec(c.secim, i + 0.5, j + 0.5);
      if (!duz || !e) continue;
      if (*e == static_cast<int>(silindir)) {
        EXPECT_TRUE(golge_mi(p, SECIM)) << i << ", " << j;
        ++secili;
      } else {
        EXPECT_TRUE(golge_mi(p, METAL)) << i << ", " << j;
        ++metal;
      }
    }
  EXPECT_GT(secili, 100);
  EXPECT_GT(metal, 50);
}

}  // namespace
}  // namespace redav::kati
