// Stock column model: tool-shape removal along long paths, gouge check and
// remaining volume.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/stok/stok.hpp"

namespace {

using redav::Indeks;
using redav::Stok;

constexpr int kHareket = 10'000;
constexpr double kYaricap = 40.0;

// Solid bar of `sutun` columns of 0.05 mm, right end at u = 0.
Stok cubuk(Indeks sutun) {
  auto n = static_cast<std::size_t>(sutun);
  return Stok(-0.05 * static_cast<double>(sutun - 1), 0.05, std::vector<double>(n, kYaricap),
              std::vector<double>(n, 0.0));
}

struct Nokta {
  double u, r;
};

// One turning move of the nose centre from a to b, cut as the compute
// pipeline does: an axial move as a rectangle and its two end noses, any
// other move as noses no more than 0.2 mm apart.
double burun_hareketi(Stok& s, Nokta a, Nokta b, double rn) {
  if (std::abs(a.r - b.r) < 1e-9) {
    double en = s.dis_dikdortgen(std::min(a.u, b.u), std::max(a.u, b.u), a.r - rn);
    en = std::max(en, s.dis_daire(a.u, a.r, rn));
    return std::max(en, s.dis_daire(b.u, b.r, rn));
  }
  double L = std::hypot(b.u - a.u, b.r - a.r);
  int n = std::max(1, static_cast<int>(std::ceil(L / 0.2)));
  double en = 0.0;
  for (int j = 0; j <= n; ++j) {
    double t = static_cast<double>(j) / n;
    en = std::max(en, s.dis_daire(a.u + (b.u - a.u) * t, a.r + (b.r - a.r) * t, rn));
  }
  return en;
}

void sayaclar(benchmark::State& state, const Stok& s) {
  state.counters["hareket/s"] =
      benchmark::Counter(static_cast<double>(kHareket), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["stok_bayt"] = static_cast<double>(2 * s.ro.size() * sizeof(double));
}

// Roughing passes along the whole stock, each: feed along the axis, 45 degree
// retract, rapid back, plunge to the next depth.
void BM_Burun(benchmark::State& state) {
  const Stok ham = cubuk(state.range(0));
  const double u_sag = 1.0, u_sol = ham.u(0) + 2.0, rn = 0.8;
  std::vector<std::pair<Nokta, Nokta>> yol;
  double r = kYaricap;
  while (static_cast<int>(yol.size()) < kHareket) {
    r -= 0.01;
    yol.push_back({{u_sag, r}, {u_sol, r}});
    yol.push_back({{u_sol, r}, {u_sol + 1, r + 1}});
    yol.push_back({{u_sol + 1, r + 1}, {u_sag, r + 1}});
    yol.push_back({{u_sag, r + 1}, {u_sag, r - 0.01}});
  }
  yol.resize(kHareket);
  for (auto _ : state) {
    state.PauseTiming();
    Stok s = ham.kopya();
    state.ResumeTiming();
    double en = 0.0;
    for (auto [a, b] : yol) en = std::max(en, burun_hareketi(s, a, b, rn));
    benchmark::DoNotOptimize(en);
  }
  sayaclar(state, ham);
}
BENCHMARK(BM_Burun)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A profile of short diagonal moves (a wave), walked right to left, again
// and again at falling radii.
void BM_BurunProfil(benchmark::State& state) {
  const Stok ham = cubuk(state.range(0));
  const double u_sag = 1.0, u_sol = ham.u(0) + 2.0, rn = 0.4;
  const int tur_basina = 1000;
  std::vector<std::pair<Nokta, Nokta>> yol;
  for (int k = 0; static_cast<int>(yol.size()) < kHareket; ++k) {
    int j = k % tur_basina;
    double taban = kYaricap - 1.0 - 0.5 * (k / tur_basina);
    auto nokta = [&](int i) {
      double u = u_sag + (u_sol - u_sag) * i / tur_basina;
      return Nokta{u, taban + std::sin(u / 3.0)};
    };
    yol.push_back({nokta(j), nokta(j + 1)});
  }
  for (auto _ : state) {
    state.PauseTiming();
    Stok s = ham.kopya();
    state.ResumeTiming();
    double en = 0.0;
    for (auto [a, b] : yol) en = std::max(en, burun_hareketi(s, a, b, rn));
    benchmark::DoNotOptimize(en);
  }
  sayaclar(state, ham);
}
BENCHMARK(BM_BurunProfil)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Grooving plunges of a 3 mm insert with 0.2 mm corners stepping along the
// stock: two rectangles and two corner noses per move.
void BM_Dikdortgen(benchmark::State& state) {
  const Stok ham = cubuk(state.range(0));
  const double w = 3.0, rc = 0.2, boy = -ham.u(0) - w;
  for (auto _ : state) {
    state.PauseTiming();
    Stok s = ham.kopya();
    state.ResumeTiming();
    double en = 0.0;
    for (int k = 0; k < kHareket; ++k) {
      double u0 = -w - boy * (k % 997) / 997.0;
      double r = kYaricap - 0.5 - 0.05 * (k / 997);
      double ua = u0 + 1e-6, ub = u0 + w - 1e-6;
      en = std::max(en, s.dis_dikdortgen(ua + rc, ub - rc, r));
      en = std::max(en, s.dis_dikdortgen(ua, ub, r + rc));
      en = std::max(en, s.dis_daire(u0 + rc, r + rc, rc));
      en = std::max(en, s.dis_daire(u0 + w - rc, r + rc, rc));
    }
    benchmark::DoNotOptimize(en);
  }
  sayaclar(state, ham);
}
BENCHMARK(BM_Dikdortgen)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Drill pecks from the right end into the stock, deeper each time.
void BM_Matkap(benchmark::State& state) {
  const Stok ham = cubuk(state.range(0));
  const double boy = -ham.u(0);
  for (auto _ : state) {
    state.PauseTiming();
    Stok s = ham.kopya();
    state.ResumeTiming();
    double en = 0.0;
    for (int k = 0; k < kHareket; ++k) {
      double uc = -boy * (k + 1) / kHareket;
      en = std::max(en, s.matkap(uc, 5.0 + 5.0 * (k % 3), 118.0, 2.0));
    }
    benchmark::DoNotOptimize(en);
  }
  sayaclar(state, ham);
}
BENCHMARK(BM_Matkap)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A turned stock against its finished part: a stepped bar with a bore.
struct Karsilastirma {
  Stok s, hedef;
  explicit Karsilastirma(Indeks sutun) : s(cubuk(sutun)), hedef(s.kopya()) {
    for (Indeks i = 0; i < hedef.sutun_sayisi(); ++i) {
      auto k = static_cast<std::size_t>(i);
      hedef.ro[k] = 30.0 - 5.0 * static_cast<double>((i / 700) % 3);
      hedef.ri[k] = i > sutun / 2 ? 8.0 : 0.0;
    }
    s.dis_dikdortgen(s.u(0), 1.0, 31.0);
    s.dis_dikdortgen(s.u(sutun / 3), s.u(sutun / 3 + 50), 20.0);  // a gouge
    s.matkap(s.u(sutun / 2), 7.0, 118.0, 1.0);
  }
};

void BM_Dalma(benchmark::State& state) {
  Karsilastirma k(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(k.s.dalma(k.hedef));
}
BENCHMARK(BM_Dalma)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Kalan(benchmark::State& state) {
  Karsilastirma k(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(k.s.kalan(k.hedef));
}
BENCHMARK(BM_Kalan)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
