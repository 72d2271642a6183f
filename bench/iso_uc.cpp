// ISO designations: reading codes, and refusing the long texts that are not
// codes (a tool-data reader tries every string of a file with all three
// parsers), and building a placed insert outline.
#include <benchmark/benchmark.h>

#include <string>

#include "model/iso_uc/iso_uc.hpp"

namespace {

using namespace redav::iso_uc;

void BM_UcCoz(benchmark::State& st) {
  for (auto _ : st) benchmark::DoNotOptimize(uc_coz("CNMG 120408-PM"));
}
BENCHMARK(BM_UcCoz);

// Letters, then a run of blanks: refused in time linear in the length.
void BM_UzunMetinReddi(benchmark::State& st) {
  const std::string metin = "CNMG" + std::string(static_cast<std::size_t>(st.range(0)), ' ') + "X";
  for (auto _ : st) {
    benchmark::DoNotOptimize(uc_coz(metin));
    benchmark::DoNotOptimize(tutucu_coz(metin));
    benchmark::DoNotOptimize(bara_coz(metin));
  }
  st.SetComplexityN(st.range(0));
}
BENCHMARK(BM_UzunMetinReddi)->RangeMultiplier(10)->Range(100, 100000)->Complexity(benchmark::oN);

void BM_YerlestirUc(benchmark::State& st) {
  for (auto _ : st) benchmark::DoNotOptimize(yerlestir_uc("O", 12.7, 0.8, 95.0).data());
}
BENCHMARK(BM_YerlestirUc);

}  // namespace
