// Toolpath chains: the inner reverse-roughing proposal on a long chamber
// with a finely sampled outline, and envelope plus bridging of long chains.
#include <benchmark/benchmark.h>

#include <cmath>

#include "toolpath/zincir/kopru.hpp"
#include "toolpath/zincir/oneri.hpp"
#include "toolpath/zincir/zarf.hpp"

namespace {

using redav::Nokta2;
using redav::Poligon2;

// A part `boy` mm long with a mouth of r 10 at the right end and a wavy
// chamber behind it, its walls sampled every 0.1 mm.
redav::Profil uzun_oda(double boy) {
  redav::Profil pr;
  pr.z_min = -boy;
  pr.z_max = 0;
  Poligon2 dongu{{0, 10}, {0, 40}, {-boy, 40}, {-boy, 8}, {-boy + 5, 8}, {-boy + 5, 20}};
  for (double z = -boy + 5.1; z < -20; z += 0.1) dongu.push_back({z, 20 + std::sin(z)});
  dongu.push_back({-20, 20});
  dongu.push_back({-20, 10});
  pr.donguler = {dongu};
  auto oge = [](Nokta2 a, Nokta2 b, const char* tur) {
    redav::Parca2 p("dogru", a, b, nullptr, tur);
    p.taraf = "IC";
    return p;
  };
  pr.parcalar = {oge({0, 10}, {-20, 10}, "SILINDIR"), oge({-20, 10}, {-20, 20}, "DUZLEM"),
                 oge({-boy + 5, 8}, {-boy + 5, 20}, "DUZLEM"), oge({-boy + 5, 8}, {-boy, 8}, "SILINDIR")};
  return pr;
}

void BM_IcTersGeometri(benchmark::State& st) {
  const auto pr = uzun_oda(static_cast<double>(st.range(0)));
  redav::Baglama b;
  b.isleme_z0 = pr.z_min;
  b.isleme_z1 = 0;
  for (auto _ : st) benchmark::DoNotOptimize(redav::ic_ters_geometri(pr, &b));
  st.counters["kenar"] = static_cast<double>(pr.donguler[0].size());
}
BENCHMARK(BM_IcTersGeometri)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

// A long outside chain with a groove every 5 mm.
redav::Zincir oluklu_zincir(int oluk) {
  redav::Zincir z{{0, 20}};
  for (int i = 0; i < oluk; ++i) {
    const double u = -5.0 * i;
    z.insert(z.end(), {{u - 2, 20}, {u - 2, 16}, {u - 4, 16}, {u - 4, 20}});
  }
  return z;
}

void BM_ZarfVeKopru(benchmark::State& st) {
  const auto z = oluklu_zincir(static_cast<int>(st.range(0)));
  for (auto _ : st) benchmark::DoNotOptimize(redav::kopru_zincir(redav::zarf_zincir(z), false, 30));
  st.counters["nokta"] = static_cast<double>(z.size());
}
BENCHMARK(BM_ZarfVeKopru)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
