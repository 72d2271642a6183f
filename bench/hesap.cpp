// Compute-all on a ten-operation project (facing, roughing, finishing,
// grooving, threading, centre drilling, drilling, boring, parting …) for a
// bar and a bushing read from STEP text: a full computation, and a pass over
// the unchanged project that reuses every result (goals: under 100 ms and
// under 1 ms on one core).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "compute/hesapla.hpp"
#include "geometry/kurulum/kurulum.hpp"
#include "geometry/step/model.hpp"
#include "model/islem/varsayilan.hpp"
#include "model/islem/yasam.hpp"
#include "model/takim/hazir.hpp"
// The test parts' STEP writer, shared with the analysis tests.
#include "support/step_uretici.hpp"

namespace {

using namespace redav;

struct Is {
  std::shared_ptr<const islem::HesapProfili> hp;
  Proje proje;
};

Is hazirla(const Poligon2& cevre, const std::vector<std::string>& turler) {
  test::StepUretici u;
  u.cizgiler(cevre);
  auto hp = islem::HesapProfili::olustur(analiz(step_oku::Model::metinden(u.metin())));
  std::vector<Json> takimlar;
  for (const Takim& t : takim::varsayilan_takimlar())
    if (t.matkap_tip() != "udrill") takimlar.push_back(t.sozluk());
  Proje p = ilk_proje(hp->pr(), "parca.step", 0, false, nullptr, nullptr, &takimlar);
  for (const std::string& tur : turler) {
    Islem isl = islem::varsayilan_islem(p, hp->islem_profili(), tur, p.baglamalar.front().no);
    islem::yeni_islem_ekle(p, std::move(isl), p.islemler.size());
  }
  return {hp, std::move(p)};
}

// Ø40 / Ø30 stepped bar, 100 long, a 3 mm groove, a chamfer and a Ø10 x 20
// hole in its free end.
Is cubuk() {
  return hazirla(
      {{0, 0},
       {0, 20},
       {40, 20},
       {40, 15},
       {60, 15},
       {60, 12.5},
       {63, 12.5},
       {63, 15},
       {99, 15},
       {100, 14},
       {100, 5},
       {80, 5},
       {80, 0}},
      {"alin", "dis_kaba", "dis_finis", "dis_kanal", "dis_dis", "punta", "delme", "ic_kaba", "ic_finis", "kesme"});
}

// Ø40 bushing with a Ø20 through bore, 40 long, chamfered.
Is burc() {
  return hazirla({{0, 10}, {0, 20}, {39, 20}, {40, 19}, {40, 10}, {0, 10}},
                 {"alin", "dis_kaba", "dis_finis", "dis_kanal", "punta", "delme", "ic_kaba", "ic_finis",
                  "tezgah_komutu", "kesme"});
}

void tam_hesap(benchmark::State& st, Is (*kur)()) {
  const Is is = kur();
  for (auto _ : st) {
    st.PauseTiming();
    Proje p = is.proje;  // no run-time results: everything is computed
    st.ResumeTiming();
    benchmark::DoNotOptimize(islem::hesapla_hepsi(p, *is.hp, islem::CarpismaModu::hemen));
  }
}

void degismeden(benchmark::State& st, Is (*kur)()) {
  Is is = kur();
  islem::hesapla_hepsi(is.proje, *is.hp, islem::CarpismaModu::hemen);
  for (auto _ : st) benchmark::DoNotOptimize(islem::hesapla_hepsi(is.proje, *is.hp, islem::CarpismaModu::hemen));
}

BENCHMARK_CAPTURE(tam_hesap, cubuk, cubuk)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tam_hesap, burc, burc)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(degismeden, cubuk, cubuk)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(degismeden, burc, burc)->Unit(benchmark::kMicrosecond);

}  // namespace
