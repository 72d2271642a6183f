// Tool solids: the model of every tool kind from its default record, the
// HSS drill D10 x 50 (about 1 100 faces) and the whole set of kinds.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "model/takim/tablolar.hpp"
#include "toolpath/takim3b/model.hpp"

namespace {

using namespace redav;

std::vector<Takim> varsayilan_takimlar() {
  std::vector<Takim> v;
  for (const auto& [tur, ad] : takim::TURLER) {
    Takim t;
    t.tur = std::string(tur);
    v.push_back(t);
  }
  return v;
}

void BM_ModelTur(benchmark::State& st) {
  const Takim t = varsayilan_takimlar()[static_cast<std::size_t>(st.range(0))];
  st.SetLabel(t.tur);
  for (auto _ : st) {
    auto m = takim3b::model(t);
    benchmark::DoNotOptimize(m.yuzler.data());
  }
}
BENCHMARK(BM_ModelTur)->DenseRange(0, static_cast<int>(varsayilan_takimlar().size()) - 1)->Unit(benchmark::kMicrosecond);

void BM_HssMatkapD10L50(benchmark::State& st) {
  Takim t;
  t.tur = "matkap";
  t.cap = 10;
  t.max_derinlik = 50;
  for (auto _ : st) {
    auto m = takim3b::model(t);
    benchmark::DoNotOptimize(m.yuzler.data());
  }
  st.counters["yuz"] = static_cast<double>(takim3b::model(t).yuzler.size());
}
BENCHMARK(BM_HssMatkapD10L50)->Unit(benchmark::kMicrosecond);

void BM_TumTurler(benchmark::State& st) {
  const std::vector<Takim> takimlar = varsayilan_takimlar();
  for (auto _ : st) {
    for (const Takim& t : takimlar) {
      auto m = takim3b::model(t);
      benchmark::DoNotOptimize(m.yuzler.data());
    }
  }
  st.counters["tur"] = static_cast<double>(takimlar.size());
}
BENCHMARK(BM_TumTurler)->Unit(benchmark::kMicrosecond);

}  // namespace
