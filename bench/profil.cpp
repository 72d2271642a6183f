// Whole part analysis on generated turned parts of about 100, 1 000 and
// 10 000 faces: time, peak heap during one analysis and heap kept by the
// result. The cost should grow close to linearly with the face count.
#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

#include <benchmark/benchmark.h>

#include "geometry/profil/profil.hpp"
#include "geometry/step/model.hpp"
// The test parts' STEP writer, shared with the analysis tests.
#include "support/step_uretici.hpp"

namespace {

std::atomic<long long> g_simdi{0};
std::atomic<long long> g_tepe{0};

void kaydet(long long n) {
  const long long s = g_simdi.fetch_add(n) + n;
  long long t = g_tepe.load();
  while (s > t && !g_tepe.compare_exchange_weak(t, s)) {
  }
}

}  // namespace

// Heap accounting through the allocator's own block sizes. GCC takes the
// free() inside a replaced operator delete for a mismatch; it is not one.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  void* p = std::malloc(n == 0 ? 1 : n);
  if (!p) throw std::bad_alloc();
  kaydet(static_cast<long long>(malloc_usable_size(p)));
  return p;
}
void operator delete(void* p) noexcept {
  if (!p) return;
  g_simdi.fetch_sub(static_cast<long long>(malloc_usable_size(p)));
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }

namespace {

using redav::test::P3;
using redav::test::StepUretici;

// A bored shaft Ø40 with one groove unit per 5 faces (land, chamfer, wall,
// floor, wall), a radial hole every tenth unit, a Ø10 through bore.
std::string parca(int yuzey) {
  StepUretici u;
  const int birim = std::max(1, (yuzey - 5) * 10 / 51);
  double z = 0.0;
  u.duzlem(0.0, 5.0, 20.0);
  for (int i = 0; i < birim; ++i) {
    u.silindir(20.0, z, z + 2.0);
    u.koni({z + 2.0, 20.0}, {z + 2.5, 19.5});
    u.duzlem(z + 2.5, 18.0, 19.5);
    u.silindir(18.0, z + 2.5, z + 4.5);
    u.duzlem(z + 4.5, 18.0, 20.0);
    if (i % 10 == 5) u.eksen_disi_silindir({0, 0, z + 1.0}, {1, 0, 0}, 0.8, 10.0, 21.0);
    z += 4.5;
  }
  u.silindir(20.0, z, z + 3.0);
  z += 3.0;
  u.duzlem(z, 5.0, 20.0);
  u.silindir(5.0, 0.0, z);
  return u.metin();
}

void BM_Analiz(benchmark::State& st) {
  const auto model = redav::step_oku::Model::metinden(parca(static_cast<int>(st.range(0))));
  long long tepe = 0, kalan = 0;
  std::size_t ozellik = 0;
  for (auto _ : st) {
    const long long once = g_simdi.load();
    g_tepe.store(once);
    auto pr = redav::analiz(model);
    tepe = g_tepe.load() - once;
    kalan = g_simdi.load() - once;
    ozellik = pr->ozellikler.size();
    benchmark::DoNotOptimize(pr);
  }
  st.SetComplexityN(static_cast<benchmark::IterationCount>(model->yuzeyler.size()));
  st.counters["yuzey"] = static_cast<double>(model->yuzeyler.size());
  st.counters["ozellik"] = static_cast<double>(ozellik);
  st.counters["tepe_MB"] = static_cast<double>(tepe) / 1e6;
  st.counters["sonuc_MB"] = static_cast<double>(kalan) / 1e6;
}

}  // namespace

BENCHMARK(BM_Analiz)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

namespace {
void BM_EksenAdaylari(benchmark::State& st) {
  const auto model = redav::step_oku::Model::metinden(parca(static_cast<int>(st.range(0))));
  for (auto _ : st) benchmark::DoNotOptimize(redav::eksen_adaylari(*model));
  st.SetComplexityN(static_cast<benchmark::IterationCount>(model->yuzeyler.size()));
}
}  // namespace
BENCHMARK(BM_EksenAdaylari)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
