// Turning roughing on a Ø100 × 300 bar with a stepped profile at ap 0.5 on a
// 2 000-column stock: time per roughing operation.
#include <benchmark/benchmark.h>

#include <vector>

#include "model/stok/stok.hpp"
#include "model/takim/takim.hpp"
#include "toolpath/tornalama/alin.hpp"
#include "toolpath/tornalama/kaba.hpp"

namespace {

using namespace redav;

constexpr Indeks kSutun = 2000;
constexpr double kBoy = 300.0;
constexpr double kDu = kBoy / kSutun;

// Bar of radius 50 (bore `ri`) from u = -300 to its faced end at 0.
Stok cubuk(double ri = 0.0) {
  return Stok(-kBoy + kDu / 2, kDu, std::vector<double>(kSutun, 50.0), std::vector<double>(kSutun, ri));
}

const Zincir kDis{{0, 15}, {-40, 15}, {-40, 25}, {-100, 25}, {-100, 35}, {-180, 35}, {-180, 42}, {-290, 42}};
const Zincir kIc{{0, 40}, {-40, 40}, {-40, 30}, {-120, 30}, {-120, 20}, {-250, 20}, {-250, 10}};

Takim takim() {
  Takim t;
  t.uc_r = 0.8;
  t.cap = 16.0;
  return t;
}

void calistir(benchmark::State& state, const Stok& s, const Zincir& zin, const Json& tek, bool ic) {
  const Stok hedef(s.u0, s.du, std::vector<double>(kSutun, 0.0), std::vector<double>(kSutun, 0.0));
  const Takim t = takim();
  std::size_t hareket = 0;
  for (auto _ : state) {
    auto y = kaba(s, hedef, zin, t, tek, GuvenliMesafeler{}, ic);
    hareket = y.hareketler.size();
    benchmark::DoNotOptimize(y);
  }
  state.counters["hareket"] = static_cast<double>(hareket);
}

void BM_KabaBoyuna(benchmark::State& state) {
  calistir(state, cubuk(), kDis, Json{{"ap", 0.5}, {"f", 0.25}, {"pay_x", 0.4}, {"pay_z", 0.1}}, false);
}
BENCHMARK(BM_KabaBoyuna)->Unit(benchmark::kMillisecond);

void BM_KabaAlinYonu(benchmark::State& state) {
  calistir(state, cubuk(), kDis, Json{{"ap", 0.5}, {"f", 0.25}, {"pay_x", 0.4}, {"kesme_yonu", "alin"}}, false);
}
BENCHMARK(BM_KabaAlinYonu)->Unit(benchmark::kMillisecond);

void BM_KabaDelikte(benchmark::State& state) {
  calistir(state, cubuk(8.0), kIc, Json{{"ap", 0.5}, {"f", 0.2}, {"pay_x", 0.4}}, true);
}
BENCHMARK(BM_KabaDelikte)->Unit(benchmark::kMillisecond);

void BM_Alin(benchmark::State& state) {
  const Stok s = cubuk();
  const Takim t = takim();
  const Json tek{{"ap", 0.5}, {"f", 0.25}, {"pay_z", 0.2}};
  for (auto _ : state) {
    auto y = alin(s, s, t, tek, GuvenliMesafeler{}, -20.0);
    benchmark::DoNotOptimize(y);
  }
}
BENCHMARK(BM_Alin)->Unit(benchmark::kMillisecond);

}  // namespace
