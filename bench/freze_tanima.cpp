// Live-tool feature recognition on a generated Ø80 shaft with about 2 000
// milling faces: 150 radial holes and 20 axial holes split into pieces, 12
// flats (a square, a hexagon and a wrench-flat pair) and 6 face pockets with
// 4 islands each. The whole run should stay well under 50 ms on one core.
#include <cmath>
#include <numbers>

#include <benchmark/benchmark.h>

#include "geometry/freze/ozellikler.hpp"
#include "geometry/profil/profil.hpp"
#include "geometry/step/model.hpp"
#include "support/step_uretici.hpp"

namespace {

using redav::test::P3;
using redav::test::StepUretici;
using K = StepUretici::DuzKenar;

constexpr double R = 40.0, BOY = 300.0;

double rad(double d) { return d * std::numbers::pi / 180.0; }

// A flat at C, d out from the axis, z0 … z1 in generator z.
void duz(StepUretici& u, double c, double d, double z0, double z1) {
  const double nx = std::cos(rad(c)), ny = std::sin(rad(c)), h = std::sqrt(R * R - d * d);
  auto p = [&](double y, double z) { return P3{d * nx - y * ny, d * ny + y * nx, z}; };
  u.duz_yuzey({p(-h, z0), p(h, z0), p(h, z1), p(-h, z1)});
}

// A pocket in the right end face at (cx, cy): 12 × 12, 5 deep, rounded
// corners, four hexagonal islands 3 high.
void cep(StepUretici& u, double cx, double cy) {
  const double z = BOY - 5, a = 6, k = 1;
  std::vector<std::vector<K>> donguler(1);
  const P3 m[4] = {{cx + a - k, cy + a - k, z}, {cx - a + k, cy + a - k, z}, {cx - a + k, cy - a + k, z},
                   {cx + a - k, cy - a + k, z}};
  for (int i = 0; i < 4; ++i) {
    const double t0 = 90.0 * i, t1 = t0 + 90.0;
    auto c = [&](const P3& o, double t) { return P3{o.x + k * std::cos(rad(t)), o.y + k * std::sin(rad(t)), z}; };
    donguler[0].push_back(K{c(m[i], t0), c(m[i], t1), m[i]});
    donguler[0].push_back(K{c(m[i], t1), c(m[(i + 1) % 4], t1)});
    u.kismi_silindir({m[i].x, m[i].y, z}, {0, 0, 1}, k, 0, 5, t0 - 90, t1 - 90);
    const P3 p = c(m[i], t1), q = c(m[(i + 1) % 4], t1);
    u.duz_yuzey({{p.x, p.y, z}, {p.x, p.y, BOY}, {q.x, q.y, BOY}, {q.x, q.y, z}});
  }
  for (int j = 0; j < 4; ++j) {
    const double ix = cx + (j % 2 ? 2.5 : -2.5), iy = cy + (j / 2 ? 2.5 : -2.5);
    std::vector<P3> kose;
    for (int i = 0; i < 6; ++i) kose.push_back({ix + std::cos(rad(60.0 * i)), iy + std::sin(rad(60.0 * i)), z});
    std::vector<K> ada;
    for (int i = 0; i < 6; ++i) {
      const P3 p = kose[i], q = kose[(i + 1) % 6];
      ada.push_back(K{p, q});
      u.duz_yuzey({{p.x, p.y, z}, {q.x, q.y, z}, {q.x, q.y, z + 3}, {p.x, p.y, z + 3}});
    }
    donguler.push_back(ada);
    std::vector<P3> ust;
    for (const P3& p : kose) ust.push_back({p.x, p.y, z + 3});
    u.duz_yuzey(ust);
  }
  u.dongulu_duzlem({cx, cy, z}, {0, 0, 1}, donguler);
}

std::string parca() {
  StepUretici u;
  u.cizgiler({{0, 0}, {0, R}, {BOY, R}, {BOY, 0}});
  // 150 blind radial holes Ø6, 10 deep, each wall in ten pieces; 24° apart,
  // so that no two share an axis line.
  for (int s = 0; s < 10; ++s)
    for (int i = 0; i < 15; ++i) {
      const double c = 24.0 * i + 12.0 * (s % 2), z = 20.0 + 12.0 * s;
      const P3 d{std::cos(rad(c)), std::sin(rad(c)), 0};
      for (int p = 0; p < 10; ++p) u.kismi_silindir({0, 0, z}, d, 3, R - 10, R, 36.0 * p, 36.0 * (p + 1));
    }
  // 20 axial holes Ø4, 40 deep from the right end, in eight pieces each, on
  // a Ø64 circle.
  for (int i = 0; i < 20; ++i) {
    const double c = 18.0 * i;
    for (int p = 0; p < 8; ++p)
      u.kismi_silindir({32 * std::cos(rad(c)), 32 * std::sin(rad(c)), 0}, {0, 0, 1}, 2, BOY - 40, BOY, 45.0 * p,
                       45.0 * (p + 1));
  }
  // A square, a hexagon and a wrench-flat pair.
  for (int i = 0; i < 4; ++i) duz(u, 90.0 * i, 36, 170, 190);
  for (int i = 0; i < 6; ++i) duz(u, 60.0 * i, 37, 200, 220);
  for (int i = 0; i < 2; ++i) duz(u, 180.0 * i, 35, 230, 250);
  for (int i = 0; i < 6; ++i) cep(u, 15 * std::cos(rad(60.0 * i + 30)), 15 * std::sin(rad(60.0 * i + 30)));
  return u.metin();
}

void BM_FrezeTanima(benchmark::State& st) {
  const auto pr = redav::analiz(redav::step_oku::Model::metinden(parca()));
  std::size_t n = 0;
  for (auto _ : st) {
    auto oz = redav::freze::ozellikleri_tani(*pr);
    n = oz.size();
    benchmark::DoNotOptimize(oz);
  }
  st.counters["yuzey"] = static_cast<double>(pr->freze.size());
  st.counters["ozellik"] = static_cast<double>(n);
}

}  // namespace

BENCHMARK(BM_FrezeTanima)->Unit(benchmark::kMillisecond);
