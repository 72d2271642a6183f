// Grooving: building the exact insert envelope (sampling, sorting, gap
// closing), querying it along a groove, and a whole grooving path.
#include <benchmark/benchmark.h>

#include <vector>

#include "model/stok/stok.hpp"
#include "toolpath/oluk/kanal.hpp"
#include "toolpath/oluk/kesin_zarf.hpp"

namespace {

using namespace redav;

// Bar of radius 20, 100 mm long, with a 40 mm groove to 15 whose floor
// carries a 1 mm pitch V thread 0.6 deep: about 300 mm of outline.
std::vector<Poligon2> dislii_oluk() {
  Poligon2 loop{{0, 0}, {0, 20}, {-30, 20}, {-30, 15}};
  for (double u = -30; u > -70 + 1e-9; u -= 1.0) {
    loop.push_back({u - 0.5, 14.4});
    loop.push_back({u - 1.0, 15});
  }
  loop.insert(loop.end(), {{-70, 20}, {-100, 20}, {-100, 0}});
  return {loop};
}

void BM_KesinZarfKurulum(benchmark::State& st) {
  const auto d = dislii_oluk();
  for (auto _ : st) {
    KesinZarf z(ZarfProfili{d, -100}, false, 3.0, 0.4, false, 15.0, std::pair{-70.0, -30.0});
    benchmark::DoNotOptimize(z.us().data());
  }
}
BENCHMARK(BM_KesinZarfKurulum)->Unit(benchmark::kMillisecond);

void BM_KesinZarfSorgu(benchmark::State& st) {
  const auto d = dislii_oluk();
  KesinZarf z(ZarfProfili{d, -100}, false, 3.0, 0.4, false, 15.0, std::pair{-70.0, -30.0});
  for (auto _ : st) {
    double t = 0;
    for (double u = -70; u < -33; u += 0.05) t += z(u);
    benchmark::DoNotOptimize(t);
  }
}
BENCHMARK(BM_KesinZarfSorgu)->Unit(benchmark::kMicrosecond);

void BM_KanalYolu(benchmark::State& st) {
  const auto d = dislii_oluk();
  Stok s = Stok::bos(-105.025, 5, 0.05);
  for (Indeks i = 0; i < s.sutun_sayisi(); ++i) {
    if (s.u(i) < 1 && s.u(i) > -101) s.ro[static_cast<std::size_t>(i)] = 21;
  }
  const Stok hedef = Stok::hedef_donguden(d, s);
  Takim t;
  t.genislik = 3;
  t.uc_r = 0.4;
  t.max_derinlik = 20;
  const Zincir zin{{-30, 20}, {-30, 15}, {-70, 15}, {-70, 20}};
  const bool kesin = st.range(0) != 0;
  for (auto _ : st) {
    std::optional<ZarfProfili> pr;
    if (kesin) pr = ZarfProfili{d, -100};
    YolSonucu y = kanal(s, hedef, zin, t, Json{{"f", 0.1}, {"gaga", 2}}, false, nullptr, pr);
    benchmark::DoNotOptimize(y.hareketler.data());
  }
}
BENCHMARK(BM_KanalYolu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
