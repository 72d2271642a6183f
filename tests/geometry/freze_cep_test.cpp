// Face pockets: chaining of a face's loop edges and the pocket recogniser on
// floors and walls built in code.
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "freze_yardim.hpp"
#include "geometry/freze/cep.hpp"

namespace redav::freze {
namespace {

using test::cokgen;
using test::DonguTanimi;
using test::karsilastir;
using Kenarlar = std::vector<std::vector<Yerel>>;

std::vector<step_oku::KenarPtr> kenarlar(const Kenarlar& v) {
  std::vector<step_oku::KenarPtr> k;
  for (const auto& n : v) {
    auto e = std::make_shared<step_oku::Kenar>();
    for (const Yerel& p : n) e->noktalar.push_back(test::model(p));
    k.push_back(e);
  }
  return k;
}

Json xy(const std::vector<NoktaXY>& p) {
  Json j = Json::array();
  for (const NoktaXY& q : p) j.push_back({q.x, q.y});
  return j;
}

Yerel P(double x, double y, double z = 0) { return {z, x, y}; }

TEST(FrezeCep, ChainingTable) {
  struct Durum {
    const char* ad;
    Kenarlar kenar;
    Json beklenen;
  };
  const std::vector<Durum> durumlar = {
      {"no edge", {}, Json::array()},
      {"only one-sample edges", {{P(0, 0)}, {P(1, 0)}}, Json::array()},
      {"a one-sample edge is ignored, a two-sample edge used",
       {{P(0, 0), P(4, 0)}, {P(9, 9)}, {P(4, 0), P(4, 3)}, {P(4, 3), P(0, 0)}},
       {{0, 0}, {4, 0}, {4, 3}}},
      {"edges in any order and direction",
       {{P(12, 5), P(12, -5)}, {P(2, 5), P(2, -5)}, {P(2, -5), P(12, -5)}, {P(12, 5), P(2, 5)}},
       {{12, 5}, {12, -5}, {2, -5}, {2, 5}}},
      {"the nearest piece joins however far away", {{P(0, 0), P(1, 0)}, {P(50, 50), P(60, 50)}, {P(5, 5), P(3, 3)}},
       {{0, 0}, {1, 0}, {5, 5}, {60, 50}}},  // each joined piece loses its first sample
      {"equal distances: the earlier piece, then its first sample",
       {{P(0, 0), P(1, 0)}, {P(1, 1), P(1, -1)}, {P(1, -1), P(1, 1)}},
       {{0, 0}, {1, 0}, {1, -1}, {1, 1}}},
      {"an end within 1e-6 of the start is dropped", {{P(0, 0), P(4, 0), P(4, 3)}, {P(4, 3), P(0, 5e-7)}},
       {{0, 0}, {4, 0}, {4, 3}}},
      {"an end 5e-5 from the start stays", {{P(0, 0), P(4, 0), P(4, 3)}, {P(4, 3), P(0, 5e-5)}},
       {{0, 0}, {4, 0}, {4, 3}, {0, 5e-5}}},
      {"a run of close samples merges into its first",
       {{P(0, 0), P(4, 0), P(4, 5e-5), P(4, 1e-4), P(4, 1.5e-4), P(4, 3)}, {P(4, 3), P(0, 0)}},
       {{0, 0}, {4, 0}, {4, 1.5e-4}, {4, 3}}},
      {"two close samples: no closing test, the cleaning keeps the first", {{P(0, 0), P(0, 5e-7)}}, {{0, 0}}},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    karsilastir(xy(_zincirle(kenarlar(d.kenar), test::z_cercevesi())), d.beklenen, "poligon");
  }
}

// A wall plane along the polygon side from a to b, from z0 to z1.
step_oku::Yuzey duvar(Yerel a, Yerel b, double z0, double z1, step_oku::VarlikNo no, double n_z = 0.0) {
  const double dx = b.x - a.x, dy = b.y - a.y, L = std::hypot(dx, dy);
  const double k = std::sqrt(1.0 - n_z * n_z);
  return test::duzlem_yuzu({z0, a.x, a.y}, {n_z, k * dy / L, -k * dx / L},
                           {cokgen({{z0, a.x, a.y}, {z0, b.x, b.y}, {z1, b.x, b.y}, {z1, a.x, a.y}})}, true, no);
}

// The walls around a polygon of (x, y) corners, numbered from `no`.
void duvarlar(std::vector<step_oku::Yuzey>& v, const std::vector<Yerel>& kose, double z0, double z1,
              step_oku::VarlikNo no = 500) {
  for (std::size_t i = 0; i < kose.size(); ++i)
    v.push_back(duvar(kose[i], kose[(i + 1) % kose.size()], z0, z1, no + static_cast<step_oku::VarlikNo>(i)));
}

// A cylinder along the axis at (x, y), radius r, from z0 to z1; `a` its axis.
step_oku::Yuzey sutun(double x, double y, double r, double z0, double z1, step_oku::VarlikNo no,
                      Yerel a = {1, 0, 0}) {
  step_oku::Yuzey s = test::silindir_yuzu({z0, x, y}, a, r, test::boru({z0, x, y}, a, r, 0, (z1 - z0) / a.z));
  s.no = no;
  return s;
}

// A loop of polygon sides, each an edge in the order and direction given.
DonguTanimi kenarli(const std::vector<std::pair<Yerel, Yerel>>& v, bool dis, double z) {
  DonguTanimi d{dis, {}};
  for (const auto& [a, b] : v) d.kenarlar.push_back({{z, a.x, a.y}, {z, b.x, b.y}});
  return d;
}

// Rectangle A(2, −5) B(12, −5) C(12, 5) D(2, 5), a square island
// a(4, −1) b(6, −1) c(6, 1) d(4, 1) and a triangle island p(8, 1) q(10, 1)
// r(9, 3); each loop's sides scrambled and some reversed.
const Yerel A = P(2, -5), B = P(12, -5), C = P(12, 5), D = P(2, 5);
const Yerel a = P(4, -1), b = P(6, -1), c = P(6, 1), d = P(4, 1);
const Yerel p = P(8, 1), q = P(10, 1), r = P(9, 3);
const std::vector<Yerel> DIKDORTGEN = {A, B, C, D}, KARE = {a, b, c, d}, UCGEN = {p, q, r};

DonguTanimi dis_dongu(double z, bool dis = true) { return kenarli({{C, B}, {D, A}, {A, B}, {C, D}}, dis, z); }
DonguTanimi kare_dongu(double z, bool dis = false) { return kenarli({{a, b}, {d, c}, {a, d}, {c, b}}, dis, z); }
DonguTanimi ucgen_dongu(double z) { return kenarli({{q, r}, {p, q}, {r, p}}, false, z); }

const Json DIS = {{2, 5}, {2, -5}, {12, -5}, {12, 5}};
const Json KARE_ADA = {{4, 1}, {6, 1}, {6, -1}, {4, -1}};
const Json UCGEN_ADA = {{8, 1}, {9, 3}, {10, 1}};

struct CepDurumu {
  const char* ad;
  step_oku::Yuzey taban;
  std::vector<step_oku::Yuzey> yuzler;  // besides the floor
  std::optional<Json> beklenen;
  std::vector<step_oku::VarlikNo> duvar;  // expected wall numbers
};

void dene(const CepDurumu& d) {
  SCOPED_TRACE(d.ad);
  Profil pr;
  pr.freze.push_back(&d.taban);
  for (const auto& y : d.yuzler) pr.freze.push_back(&y);
  const std::optional<CepSonucu> s = _cep(pr, test::z_cercevesi(), d.taban);
  ASSERT_EQ(s.has_value(), d.beklenen.has_value()) << (s ? s->oz.dump() : "");
  if (!s) return;
  karsilastir(s->oz, *d.beklenen, "cep");
  EXPECT_EQ(s->duvarlar, d.duvar);
}

Json cep(double z, double z_ust, Json dis, Json adalar, bool sag, Json boyut) {
  return {{"tur", "cep"}, {"c", 0.0}, {"z", z}, {"z_ust", z_ust}, {"dis", dis}, {"adalar", adalar},
          {"sag", sag},   {"sol", !sag}, {"boyut", boyut}};
}

std::vector<step_oku::VarlikNo> numaralar(const std::vector<step_oku::Yuzey>& v) {
  std::vector<step_oku::VarlikNo> n;
  for (const auto& y : v) n.push_back(y.no);
  return n;
}

TEST(FrezeCep, PocketWithTwoIslandsFromScrambledEdges) {
  const double z = -5;
  const step_oku::Yuzey taban =
      test::duzlem_yuzu({z, 2, -5}, {1, 0, 0}, {dis_dongu(z), kare_dongu(z), ucgen_dongu(z)}, true, 1);
  std::vector<step_oku::Yuzey> v;
  duvarlar(v, DIKDORTGEN, z, 0);
  duvarlar(v, KARE, z, -2, 510);
  duvarlar(v, UCGEN, z, -1, 520);
  const std::vector<step_oku::VarlikNo> hepsi = numaralar(v);
  // Faces that do not touch the floor: a flat elsewhere, another floor.
  v.push_back(duvar(P(-15, -3), P(-15, 3), -30, -10, 900));
  v.push_back(test::duzlem_yuzu({z, 0, 0}, {1, 0, 0}, {cokgen({P(2, -5, -5.03), P(12, -5, -5.03), P(12, 5, -5.03)})},
                                true, 901));
  dene({"two islands", taban, v, cep(z, 0, DIS, {KARE_ADA, UCGEN_ADA}, true, {10, 10}), hepsi});
}

TEST(FrezeCep, RecognitionTable) {
  const double z = -5;
  std::vector<step_oku::Yuzey> dik;  // the rectangle's walls up to z 0
  duvarlar(dik, DIKDORTGEN, z, 0);
  const std::vector<step_oku::VarlikNo> dik_no = numaralar(dik);
  auto arti = []<typename T>(std::vector<T> v, const std::vector<T>& ek) {
    v.insert(v.end(), ek.begin(), ek.end());
    return v;
  };
  auto taban = [&](std::vector<DonguTanimi> d, double zt = -5, Yerel n = {1, 0, 0}, bool ayni = true) {
    return test::duzlem_yuzu({zt, 2, -5}, n, d, ayni, 1);
  };
  std::vector<step_oku::Yuzey> kare_duvar;
  duvarlar(kare_duvar, KARE, z, -2, 510);
  std::vector<step_oku::Yuzey> yuksek_ada;  // the square island rising above the walls
  duvarlar(yuksek_ada, KARE, z, 3, 520);
  std::vector<step_oku::Yuzey> sol_duvar;  // a left-end pocket: floor at −75 facing −z
  duvarlar(sol_duvar, DIKDORTGEN, -80, -75);
  std::vector<step_oku::Yuzey> boss;  // walls running down from a raised top at −2
  duvarlar(boss, KARE, -2, -5);
  const DonguTanimi tek_kenar{true, {{{z, 2, -5}, {z, 12, -5}}}};
  const DonguTanimi tek_nokta{true, {{{z, 2, -5}}, {{z, 12, -5}}, {{z, 12, 5}}}};

  const std::vector<CepDurumu> durumlar = {
      {"a larger inner loop becomes the contour", taban({kare_dongu(z, true), dis_dongu(z, false), ucgen_dongu(z)}),
       arti(dik, kare_duvar), cep(z, 0, DIS, {KARE_ADA, UCGEN_ADA}, true, {10, 10}), arti(dik_no, numaralar(kare_duvar))},
      {"a second loop flagged outer is an island", taban({dis_dongu(z), kare_dongu(z, true)}), arti(dik, kare_duvar),
       cep(z, 0, DIS, {KARE_ADA}, true, {10, 10}), arti(dik_no, numaralar(kare_duvar))},
      {"a loop of fewer than 3 points", taban({tek_kenar}), dik, std::nullopt, {}},
      {"edges of one sample each", taban({tek_nokta}), dik, std::nullopt, {}},
      {"no wall", taban({dis_dongu(z)}), {}, std::nullopt, {}},
      {"boss top", taban({kare_dongu(-2, true)}, -2), boss, std::nullopt, {}},
      {"floor facing -z", taban({dis_dongu(-75)}, -75, {-1, 0, 0}), sol_duvar,
       cep(-75, -80, DIS, Json::array(), false, {10, 10}), numaralar(sol_duvar)},
      {"floor facing -z stored reversed", taban({dis_dongu(-75)}, -75, {1, 0, 0}, false), sol_duvar,
       cep(-75, -80, DIS, Json::array(), false, {10, 10}), numaralar(sol_duvar)},
      {"an island higher than the walls", taban({dis_dongu(z), kare_dongu(z)}), arti(dik, yuksek_ada),
       cep(z, 3, DIS, {KARE_ADA}, true, {10, 10}), arti(dik_no, numaralar(yuksek_ada))},
      {"a drafted wall", taban({dis_dongu(z)}), {duvar(A, B, z, 0, 60, 0.0015)}, std::nullopt, {}},
      {"a wall drafted 0.001", taban({dis_dongu(z)}), {duvar(A, B, z, 0, 60, 0.001)},
       cep(z, 0, DIS, Json::array(), true, {10, 10}), {60}},
      {"a cylinder tilted to 0.9995", taban({dis_dongu(z)}),
       {sutun(12, 5, 0.01, z, 0, 61, {0.9995, std::sqrt(1 - 0.9995 * 0.9995), 0})},
       cep(z, 0.01 * std::sqrt(1 - 0.9995 * 0.9995), DIS, Json::array(), true, {10, 10}), {61}},
      {"a wall 0.0201 away", taban({dis_dongu(z)}), {duvar(P(2, -5.0201), P(12, -5.0201), z, 0, 62)}, std::nullopt,
       {}},
      {"a wall 0.0199 away", taban({dis_dongu(z)}), {duvar(P(2, -5.0199), P(12, -5.0199), z, 0, 63)},
       cep(z, 0, DIS, Json::array(), true, {10, 10}), {63}},
  };
  for (const CepDurumu& d : durumlar) dene(d);
}

TEST(FrezeCep, AHoleThroughTheFloorIsAnIslandAndItsCylinderAWall) {
  const double z = -5;
  const DonguTanimi delik{false, {test::yay({z, 7, 0}, {1, 0, 0}, 1)}};
  const step_oku::Yuzey taban = test::duzlem_yuzu({z, 2, -5}, {1, 0, 0}, {dis_dongu(z), delik}, true, 1);
  std::vector<step_oku::Yuzey> v;
  duvarlar(v, DIKDORTGEN, z, 0);
  v.push_back(sutun(7, 0, 1, -20, z, 77));  // below the floor only
  Profil pr;
  pr.freze.push_back(&taban);
  for (const auto& y : v) pr.freze.push_back(&y);
  const std::optional<CepSonucu> s = _cep(pr, test::z_cercevesi(), taban);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->oz.at("z_ust"), 0.0);
  ASSERT_EQ(s->oz.at("adalar").size(), 1u);
  std::vector<NoktaXY> ada;
  for (const Json& n : s->oz.at("adalar")[0]) ada.push_back({n[0].get<double>(), n[1].get<double>()});
  EXPECT_EQ(ada.size(), 72u);
  EXPECT_NEAR(alan(ada), -std::numbers::pi, 0.01);  // clockwise
  EXPECT_EQ(s->duvarlar, (std::vector<step_oku::VarlikNo>{500, 501, 502, 503, 77}));
}

TEST(FrezeCep, ThinnedFloorSamplesAreTheOnesCompared) {
  // 120 floor samples: every second one is compared. A wall touching only
  // sample 1 is missed; one touching sample 2 is found.
  const double z = -5;
  std::vector<Yerel> alt;
  for (int i = 0; i <= 117; ++i) alt.push_back({z, 2 + 10.0 * i / 117, -5});
  const DonguTanimi dongu{true, {alt, {{z, 12, -5}, {z, 12, 5}}, {{z, 12, 5}, {z, 2, 5}}}};
  const step_oku::Yuzey taban = test::duzlem_yuzu({z, 2, -5}, {1, 0, 0}, {dongu}, true, 1);
  ASSERT_EQ(_ornekle(test::z_cercevesi(), taban).noktalar.size(), 122u);
  auto dikme = [&](const Yerel& n, step_oku::VarlikNo no) {
    return duvar(P(n.x, n.y - 0.01), P(n.x, n.y - 3), z, 0, no);
  };
  for (int i : {1, 2}) {
    Profil pr;
    const step_oku::Yuzey w = dikme(alt[i], 70 + i);
    pr.freze = {&taban, &w};
    EXPECT_EQ(_cep(pr, test::z_cercevesi(), taban).has_value(), i == 2) << i;
  }
}

}  // namespace
}  // namespace redav::freze
