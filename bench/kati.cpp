// Software solid renderer on the system-test parts: the fine mesh (budget
// 40000; goal under 5 ms), drawing it at 1280 x 800 and 520 x 380 (goals
// under 50 ms and 20 ms on one core), the PNG part picture (render and
// encode; under 80 ms) and picking a face (under 1 ms). A shaft of 200
// grooves that fills the whole budget (about 20000 drawn faces and 36000
// edge segments) shows the cost of the largest meshes beside them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "geometry/profil/profil.hpp"
#include "geometry/step/model.hpp"
#include "render/kati/ag.hpp"
#include "render/kati/ciz.hpp"
#include "render/kati/nokta_sec.hpp"
#include "render/kati/resim_kaydet.hpp"
#include "sistem/sistem_parcalar.hpp"
#include "support/step_uretici.hpp"

namespace {

using namespace redav;
using namespace redav::kati;

// The system-test parts, then a shaft of 200 grooves (about 1000 chords)
// that fills the face budget.
const char* const kParcalar[] = {"kademeli_mil", "disli_mil", "burc", "flansli", "ince_mil", "iki_yuzlu", "oluklu"};

std::string oluklu() {
  test::StepUretici u;
  double z = 0.0;
  u.duzlem(0.0, 0.0, 20.0);
  for (int i = 0; i < 200; ++i) {
    u.silindir(20.0, z, z + 2.0);
    u.koni({z + 2.0, 20.0}, {z + 2.5, 19.5});
    u.duzlem(z + 2.5, 18.0, 19.5);
    u.silindir(18.0, z + 2.5, z + 4.5);
    u.duzlem(z + 4.5, 18.0, 20.0);
    z += 4.5;
  }
  u.silindir(20.0, z, z + 3.0);
  u.duzlem(z + 3.0, 0.0, 20.0);
  return u.metin();
}

std::shared_ptr<const Profil> profil(int i) {
  const std::string ad = kParcalar[i];
  return analiz(step_oku::Model::metinden(ad == "oluklu" ? oluklu() : sistem::parca(ad).uret().metin()));
}

// The part fitted into the picture as the PNG export fits it.
struct Sahne {
  std::shared_ptr<const Profil> pr;
  Ag ag;
  Sigdirma s;
};

Sahne sahne(int i, int W, int H) {
  auto pr = profil(i);
  Ag ag(pr.get(), 40000);
  const Gorunum g(-0.6, 0.38);
  double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
  for (const Nokta2& h : ag.halkalar())
    for (const CosSin& a : ag.cs()) {
      const Vek3 v = g.don({h.z, h.r * a.c, h.r * a.s});
      x0 = std::min(x0, v[0]);
      x1 = std::max(x1, v[0]);
      y0 = std::min(y0, v[1]);
      y1 = std::max(y1, v[1]);
    }
  const Sigdirma s = sigdir(x0, x1, y0, y1, W, H);
  return {pr, std::move(ag), s};
}

void BM_Ag(benchmark::State& st) {
  const auto pr = profil(static_cast<int>(st.range(0)));
  for (auto _ : st) {
    const Ag ag(pr.get(), 40000);
    benchmark::DoNotOptimize(ag.bantlar().data());
  }
  st.SetLabel(kParcalar[st.range(0)]);
}
BENCHMARK(BM_Ag)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

void BM_Ciz(benchmark::State& st) {
  const int W = static_cast<int>(st.range(1)), H = static_cast<int>(st.range(2));
  const Sahne s = sahne(static_cast<int>(st.range(0)), W, H);
  int adet = 0;
  for (auto _ : st) {
    const KatiCizim c = ciz(s.ag, -0.6, 0.38, s.s.olcek, s.s.kay, {W, H});
    adet = c.adet;
    benchmark::DoNotOptimize(c.resim.veri().data());
  }
  st.SetLabel(std::string(kParcalar[st.range(0)]) + ", " + std::to_string(adet) + " items");
}
BENCHMARK(BM_Ciz)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {1280}, {800}})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {520}, {380}})
    ->Unit(benchmark::kMillisecond);

void BM_ResimKaydet(benchmark::State& st) {
  const auto pr = profil(static_cast<int>(st.range(0)));
  const auto yol = std::filesystem::temp_directory_path() / "redav_bench_kati.png";
  for (auto _ : st) benchmark::DoNotOptimize(resim_kaydet(pr.get(), yol));
  std::filesystem::remove(yol);
  st.SetLabel(kParcalar[st.range(0)]);
}
BENCHMARK(BM_ResimKaydet)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// A click in the middle of the picture, and one that misses every face (the
// whole list is searched).
void BM_NoktaSec(benchmark::State& st) {
  const Sahne s = sahne(static_cast<int>(st.range(0)), 1280, 800);
  const KatiCizim c = ciz(s.ag, -0.6, 0.38, s.s.olcek, s.s.kay, {1280, 800});
  const double x = st.range(1) ? 640.5 : 1.5, y = st.range(1) ? 400.5 : 1.5;
  for (auto _ : st) benchmark::DoNotOptimize(nokta_sec(c.secim, x, y));
  st.SetLabel(std::string(kParcalar[st.range(0)]) + (st.range(1) ? ", centre" : ", miss") + ", " +
              std::to_string(c.secim.size()) + " faces");
}
BENCHMARK(BM_NoktaSec)->ArgsProduct({{0, 2, 3, 6}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace
