// Finishing, copy roughing and the side-frame stock on long parts.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "model/stok/stok.hpp"
#include "model/takim/takim.hpp"
#include "toolpath/finis/finis.hpp"
#include "toolpath/finis/kopya.hpp"
#include "toolpath/finis/yan_stok.hpp"

namespace {

using namespace redav;

// A wavy shaft of `boy` mm: radius 20 + 3 sin(u / 7), chain every 0.5 mm.
Zincir dalgali(double boy) {
  Zincir z;
  for (double u = 0; u >= -boy; u -= 0.5) z.push_back({u, 20 + 3 * std::sin(u / 7)});
  return z;
}

// Cast stock 4 mm over the shaft, columns of 0.05 mm.
Stok dokum(double boy) {
  Stok s = Stok::bos(-boy - 5, 1, 0.05);
  for (Indeks i = 0; i < s.sutun_sayisi(); ++i) {
    const double u = s.u(i);
    if (u <= 0 && u >= -boy) s.ro[static_cast<std::size_t>(i)] = 24 + 3 * std::sin(u / 7);
  }
  return s;
}

void BM_KabaKopya(benchmark::State& state) {
  const double boy = static_cast<double>(state.range(0));
  const Stok s = dokum(boy);
  const Zincir z = dalgali(boy);
  Takim t;
  const Json tek{{"f", 0.3}, {"ap", 1.0}, {"pay_x", 0.4}, {"calisma", "kaba+finis"}};
  for (auto _ : state) benchmark::DoNotOptimize(kaba_kopya(s, s, z, t, tek, {}));
}
BENCHMARK(BM_KabaKopya)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_FinisSadeceKalan(benchmark::State& state) {
  const double boy = static_cast<double>(state.range(0));
  const Stok s = dokum(boy);
  const Zincir z = dalgali(boy);
  Takim t;
  const Json tek{{"f", 0.1}, {"sadece_kalan", true}, {"yari_finis", true}, {"yari_pay", 0.3}};
  for (auto _ : state) benchmark::DoNotOptimize(finis(s, s, z, t, tek, {}));
}
BENCHMARK(BM_FinisSadeceKalan)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

// A face seen over a long shoulder: every column spans the same rings.
void BM_YanStok(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const Stok s(-0.01 * static_cast<double>(n), 0.01, std::vector<double>(n, 50.0), std::vector<double>(n, 0.0));
  for (auto _ : state) benchmark::DoNotOptimize(_yan_stok(s, 0.0, 60.0, 0.05));
}
BENCHMARK(BM_YanStok)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
