// The engine host's 3D preparation after an analysis: the model's edges in
// the axis frame and the polygons of the planar milling faces, on a
// generated turned part of about 10 MB of STEP text with flats milled on it.
// Target: under 30 ms on one core.
#include <string>

#include <benchmark/benchmark.h>

#include "geometry/profil/profil.hpp"
#include "geometry/step/model.hpp"
#include "support/step_uretici.hpp"
#include "ui/motor/kenarlar.hpp"

namespace {

using redav::test::P3;
using redav::test::StepUretici;

// A grooved shaft Ø40 with a flat milled across every fourth land, grown
// until its text reaches `bayt`.
std::string parca(std::size_t bayt) {
  StepUretici u;
  double z = 0.0;
  u.duzlem(0.0, 0.0, 20.0);
  std::string metin;
  for (int i = 0;; ++i) {
    u.silindir(20.0, z, z + 2.0);
    u.koni({z + 2.0, 20.0}, {z + 2.5, 19.5});
    u.duzlem(z + 2.5, 18.0, 19.5);
    u.silindir(18.0, z + 2.5, z + 4.5);
    u.duzlem(z + 4.5, 18.0, 20.0);
    if (i % 4 == 0) u.duz_yuzey({{19, -4, z + 0.2}, {19, -4, z + 1.8}, {19, 4, z + 1.8}, {19, 4, z + 0.2}});
    z += 4.5;
    if (i % 200 == 199) {
      metin = u.metin();
      if (metin.size() >= bayt) break;
    }
  }
  u.duzlem(z, 0.0, 20.0);
  return u.metin();
}

struct Hazir {
  std::shared_ptr<const redav::step_oku::Model> model;
  std::shared_ptr<const redav::Profil> pr;
  std::size_t boyut = 0;
};

const Hazir& hazir() {
  static const Hazir h = [] {
    Hazir x;
    std::string metin = parca(10u * 1000u * 1000u);
    x.boyut = metin.size();
    x.model = redav::step_oku::Model::metinden(std::move(metin));
    x.pr = redav::analiz(x.model);
    return x;
  }();
  return h;
}

void BM_KenarVeFrezeHazirligi(benchmark::State& st) {
  const Hazir& h = hazir();
  std::size_t kenar = 0, poligon = 0;
  for (auto _ : st) {
    redav::KenarHazirligi k = redav::kenarlari_hazirla(h.model.get(), h.pr.get());
    auto p = redav::freze_poligonlari(*h.pr, *k.cerceve);
    kenar = k.kenarlar->size();
    poligon = p.size();
    benchmark::DoNotOptimize(p.data());
  }
  st.counters["dosya_MB"] = static_cast<double>(h.boyut) / 1e6;
  st.counters["kenar"] = static_cast<double>(kenar);
  st.counters["poligon"] = static_cast<double>(poligon);
  st.counters["yuzey"] = static_cast<double>(h.model->yuzeyler.size());
}
BENCHMARK(BM_KenarVeFrezeHazirligi)->Unit(benchmark::kMillisecond);

}  // namespace
