// Recording and replaying a large mixed drawing into a 1200 x 800 image, and
// hit testing over it. Runs offscreen.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>

#include <benchmark/benchmark.h>

#include "render/tuval/kayit_tuvali.hpp"
#include "ui_qt/uyum/oynat.hpp"

namespace {

using namespace redav;

void ciz(KayitTuvali& c, int n) {
  c.sil();
  for (int i = 0; i < n; ++i) {
    double x = (i * 37) % 1180, y = (i * 53) % 780;
    switch (i % 5) {
      case 0: c.create_line({x, y, x + 15, y + 7, x + 20, y}, {{"fill", "#1E3A8A"}, {"width", 2}, {"tags", "p3"}}); break;
      case 1: c.create_polygon({x, y, x + 12, y, x + 6, y + 10}, {{"fill", "#BFDBFE"}, {"outline", "#1E3A8A"}}); break;
      case 2: c.create_rectangle({x, y, x + 10, y + 6}, {{"outline", "#64748B"}}); break;
      case 3: c.create_oval({x, y, x + 8, y + 8}, {{"fill", "#FED7AA"}}); break;
      default: c.create_text(x, y, {{"text", "Ø20"}, {"anchor", "nw"}}); break;
    }
  }
}

void KaydetVeOynat(benchmark::State& st) {
  KayitTuvali c(1200, 800);
  QImage img(1200, 800, QImage::Format_RGB32);
  for (auto _ : st) {
    ciz(c, 20000);
    img.fill(Qt::white);
    QPainter p(&img);
    qt::oynat(p, c.komutlar);
    p.end();
    benchmark::DoNotOptimize(img.constBits());
  }
}
BENCHMARK(KaydetVeOynat)->Unit(benchmark::kMillisecond);

void Kaydet(benchmark::State& st) {
  KayitTuvali c(1200, 800);
  for (auto _ : st) ciz(c, 20000);
}
BENCHMARK(Kaydet)->Unit(benchmark::kMillisecond);

void Oynat(benchmark::State& st) {
  KayitTuvali c(1200, 800);
  ciz(c, 20000);
  int tur = static_cast<int>(st.range(0));
  std::vector<TuvalKomutu> l;
  for (std::size_t i = 0; i < c.komutlar.size(); ++i) {
    if (tur < 0 || static_cast<int>(i % 5) == tur) l.push_back(c.komutlar[i]);
  }
  QImage img(1200, 800, QImage::Format_RGB32);
  for (auto _ : st) {
    img.fill(Qt::white);
    QPainter p(&img);
    qt::oynat(p, l);
  }
}
BENCHMARK(Oynat)->Arg(-1)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

void UstUsteBul(benchmark::State& st) {
  KayitTuvali c(1200, 800);
  ciz(c, 20000);
  for (auto _ : st) benchmark::DoNotOptimize(c.find_overlapping(595, 395, 605, 405));
}
BENCHMARK(UstUsteBul)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
