// The tool-section collision check: a whole outer roughing of the Ø100 × 300
// bar (about 3 000 moves; goal under 30 ms), the moment state at its last
// move (goal under 30 ms) and the checks of every operation of a
// ten-operation project (goal under 200 ms). The tool outline is a
// hand-made outside turning tool: an 80-degree insert and a 25 mm shank.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "compute/carpisma.hpp"
#include "compute/hesapla.hpp"
#include "geometry/kurulum/kurulum.hpp"
#include "geometry/step/model.hpp"
#include "model/islem/varsayilan.hpp"
#include "model/islem/yasam.hpp"
#include "model/takim/hazir.hpp"
#include "support/step_uretici.hpp"
#include "toolpath/carpisma/an.hpp"
#include "toolpath/carpisma/surucu.hpp"
#include "toolpath/tornalama/kaba.hpp"

namespace {

using namespace redav;

constexpr Indeks kSutun = 2000;
constexpr double kBoy = 300.0;
constexpr double kDu = kBoy / kSutun;

carpisma::Gorunus gorunus(const Takim&) {
  return {{{{-2, 0.4}, {30, 0.4}, {30, 25}, {-2, 25}}, takim3b::GOVDE},
          {{{-0.4, 0.0}, {0.0, -0.4}, {9.0, 1.2}, {1.2, 9.0}}, takim3b::KARBUR}};
}

Stok cubuk() {
  return Stok(-kBoy + kDu / 2, kDu, std::vector<double>(kSutun, 50.0), std::vector<double>(kSutun, 0.0));
}

struct Kaba {
  Stok s = cubuk();
  Stok hedef = Stok(s.u0, s.du, std::vector<double>(kSutun, 0.0), std::vector<double>(kSutun, 0.0));
  Takim t;
  std::vector<Hareket> hh;
  Kaba() {
    t.uc_r = 0.8;
    const Zincir zin{{0, 15}, {-40, 15}, {-40, 25}, {-100, 25}, {-100, 35}, {-180, 35}, {-180, 42}, {-290, 42}};
    hh = kaba(s, hedef, zin, t, Json{{"ap", 0.5}, {"f", 0.25}, {"pay_x", 0.4}, {"pay_z", 0.1}}, GuvenliMesafeler{},
              false)
             .hareketler;
  }
};

void BM_KabaKontrol(benchmark::State& st) {
  const Kaba k;
  const carpisma::Gorunus v = gorunus(k.t);
  for (auto _ : st) {
    Stok s = k.s;
    benchmark::DoNotOptimize(carpisma::uygula_kontrol(s, &k.hedef, k.hh, &k.t, v));
  }
  st.counters["hareket"] = static_cast<double>(k.hh.size());
}
BENCHMARK(BM_KabaKontrol)->Unit(benchmark::kMillisecond);

void BM_KabaSonAn(benchmark::State& st) {
  const Kaba k;
  Proje p;
  Takim t = k.t;
  t.no = 1;
  p.takimlar.push_back(t.sozluk());
  Islem isl;
  isl.kayit = {{"tur", "dis_kaba"}, {"takim_no", 1}, {"baglama", 1}};
  auto y = std::make_shared<Yol>();
  y->hareketler = k.hh;
  isl._yol = y;
  isl._stok_once = std::make_shared<const Stok>(k.s);
  isl._hedef_b = std::make_shared<const Stok>(k.hedef);
  const Profil pr;
  for (auto _ : st)
    benchmark::DoNotOptimize(carpisma::an(p, pr, isl, static_cast<double>(k.hh.size() - 1), 1.0, nullptr, gorunus));
}
BENCHMARK(BM_KabaSonAn)->Unit(benchmark::kMillisecond);

// The ten-operation bar of the compute-all benchmark, computed once; then
// every operation checked on its stock before.
void BM_ProjeKontrol(benchmark::State& st) {
  test::StepUretici u;
  u.cizgiler({{0, 0},  {0, 20},    {40, 20}, {40, 15},   {60, 15}, {60, 12.5}, {63, 12.5},
              {63, 15}, {99, 15}, {100, 14}, {100, 5}, {80, 5},  {80, 0}});
  auto hp = islem::HesapProfili::olustur(analiz(step_oku::Model::metinden(u.metin())));
  std::vector<Json> takimlar;
  for (const Takim& t : takim::varsayilan_takimlar())
    if (t.matkap_tip() != "udrill") takimlar.push_back(t.sozluk());
  Proje p = ilk_proje(hp->pr(), "parca.step", 0, false, nullptr, nullptr, &takimlar);
  for (const std::string& tur :
       {"alin", "dis_kaba", "dis_finis", "dis_kanal", "dis_dis", "punta", "delme", "ic_kaba", "ic_finis", "kesme"}) {
    Islem isl = islem::varsayilan_islem(p, hp->islem_profili(), tur, p.baglamalar.front().no);
    islem::yeni_islem_ekle(p, std::move(isl), p.islemler.size());
  }
  islem::HesapOrtami o;
  const islem::CarpismaDenetcisi temel;
  o.carpisma = &temel;
  islem::hesapla_hepsi(p, *hp, islem::CarpismaModu::hemen, o);
  const islem::GercekDenetci g(gorunus);
  for (auto _ : st) {
    for (const Islem& isl : p.islemler) {
      if (!isl._yol || !isl._stok_once) continue;
      const std::optional<Takim> t = p.takim(isl.takim_no());
      if (!t) continue;
      Stok s = isl._stok_once->kopya();
      benchmark::DoNotOptimize(g.uygula_kontrol(s, isl._hedef_b.get(), isl._yol->hareketler, *t,
                                                &p.baglamalar.front(), p, hp->pr(), isl.tur()));
    }
  }
}
BENCHMARK(BM_ProjeKontrol)->Unit(benchmark::kMillisecond);

}  // namespace
