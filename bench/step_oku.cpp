// STEP reader speed and memory on generated files of 1, 10 and 50 MB.
//
//   Tablo       splitting the file into the entity table (comments, records, ids)
//   Jetonlar    the table plus tokenising every record (the whole lexer)
//   Ayristir    the table plus parsing every record into values
//   TekGovde    the whole model of one solid made of repeated bushing segments
//   Montaj      the whole model of an assembly of repeated bodies (one is read)
//
// Memory is counted by replacing the global allocator: "tepe_MB" is the peak
// heap growth while the model (with its copy of the text) is built and alive,
// "bellek_kat" that peak divided by the file size.
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

#include <malloc.h>

#include <benchmark/benchmark.h>

#include "geometry/step/step_oku.hpp"

namespace {

std::atomic<long long> g_simdiki{0}, g_tepe{0};

void say(long long n) {
  long long s = g_simdiki.fetch_add(n, std::memory_order_relaxed) + n;
  long long t = g_tepe.load(std::memory_order_relaxed);
  while (s > t && !g_tepe.compare_exchange_weak(t, s, std::memory_order_relaxed)) {
  }
}

}  // namespace

void* operator new(std::size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  say(static_cast<long long>(malloc_usable_size(p)));
  return p;
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  void* p = std::malloc(n ? n : 1);
  if (p) say(static_cast<long long>(malloc_usable_size(p)));
  return p;
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept {
  if (!p) return;
  say(-static_cast<long long>(malloc_usable_size(p)));
  std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }

namespace {

using redav::step_oku::Dosya;
using redav::step_oku::Model;

// Writes records with running ids.
class Yazici {
 public:
  int ekle(const std::string& govde) {
    int id = sonraki_++;
    metin_ += '#';
    metin_ += std::to_string(id);
    metin_ += '=';
    metin_ += govde;
    metin_ += ";\n";
    return id;
  }
  static std::string r(int id) { return "#" + std::to_string(id); }
  static std::string s(double v) {
    char b[32];
    auto e = std::to_chars(b, b + sizeof b, v);
    std::string t(b, e.ptr);
    if (t.find_first_of(".e") == std::string::npos) t += '.';
    return t;
  }
  int nokta(double x, double y, double z) { return ekle("CARTESIAN_POINT('',(" + s(x) + "," + s(y) + "," + s(z) + "))"); }
  int yon(double x, double y, double z) { return ekle("DIRECTION('',(" + s(x) + "," + s(y) + "," + s(z) + "))"); }
  int yer(double z0) {
    int o = nokta(0, 0, z0), a = yon(0, 0, 1), b = yon(1, 0, 0);
    return ekle("AXIS2_PLACEMENT_3D(''," + r(o) + "," + r(a) + "," + r(b) + ")");
  }
  int tepe(double x, double z) { return ekle("VERTEX_POINT(''," + r(nokta(x, 0, z)) + ")"); }
  int daire(int v, double z0, double rr) {
    int c = ekle("CIRCLE(''," + r(yer(z0)) + "," + s(rr) + ")");
    return ekle("EDGE_CURVE(''," + r(v) + "," + r(v) + "," + r(c) + ",.T.)");
  }
  int dogru(int v0, int v1, double x, double z0) {
    int vek = ekle("VECTOR(''," + r(yon(0, 0, 1)) + ",1.)");
    int l = ekle("LINE(''," + r(nokta(x, 0, z0)) + "," + r(vek) + ")");
    return ekle("EDGE_CURVE(''," + r(v0) + "," + r(v1) + "," + r(l) + ",.T.)");
  }
  int dongu(std::initializer_list<std::pair<int, bool>> k) {
    std::string l = "(";
    for (auto [e, ileri] : k) {
      if (l.size() > 1) l += ',';
      l += r(ekle("ORIENTED_EDGE('',*,*," + r(e) + (ileri ? ",.T.)" : ",.F.)")));
    }
    return ekle("EDGE_LOOP(''," + l + "))");
  }
  int yuz(std::initializer_list<std::pair<int, bool>> donguler, const std::string& yuzey, bool ayni) {
    std::string l = "(";
    for (auto [d, dis] : donguler) {
      if (l.size() > 1) l += ',';
      l += r(ekle(std::string(dis ? "FACE_OUTER_BOUND" : "FACE_BOUND") + "(''," + r(d) + ",.T.)"));
    }
    return ekle("ADVANCED_FACE(''," + l + ")," + r(ekle(yuzey)) + (ayni ? ",.T.)" : ",.F.)"));
  }
  // A bushing segment from z0 to z0 + 10: outer radius 20, bore 10. Its faces are appended to `yuzler`.
  void burc(double z0, std::string& yuzler) {
    const double L = 10, R = 20, q = 10;
    int a0 = tepe(R, z0), a1 = tepe(R, z0 + L), b0 = tepe(q, z0), b1 = tepe(q, z0 + L);
    int da = daire(a0, z0, R), du = daire(a1, z0 + L, R), ia = daire(b0, z0, q), iu = daire(b1, z0 + L, q);
    int dd = dogru(a0, a1, R, z0), id = dogru(b0, b1, q, z0);
    int f[4] = {
        yuz({{dongu({{da, false}}), true}, {dongu({{ia, true}}), false}}, "PLANE(''," + r(yer(z0)) + ")", false),
        yuz({{dongu({{du, true}}), true}, {dongu({{iu, false}}), false}}, "PLANE(''," + r(yer(z0 + L)) + ")", true),
        yuz({{dongu({{da, true}, {dd, true}, {du, false}, {dd, false}}), true}},
            "CYLINDRICAL_SURFACE(''," + r(yer(z0)) + "," + s(R) + ")", true),
        yuz({{dongu({{ia, false}, {id, true}, {iu, true}, {id, false}}), true}},
            "CYLINDRICAL_SURFACE(''," + r(yer(z0)) + "," + s(q) + ")", false),
    };
    for (int i : f) {
      if (yuzler.size() > 1) yuzler += ',';
      yuzler += r(i);
    }
  }
  int baglam() {
    int lu = ekle("(LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT(.MILLI.,.METRE.))");
    int au = ekle("(NAMED_UNIT(*) PLANE_ANGLE_UNIT() SI_UNIT($,.RADIAN.))");
    return ekle("(GEOMETRIC_REPRESENTATION_CONTEXT(3) GLOBAL_UNIT_ASSIGNED_CONTEXT((" + r(lu) + "," + r(au) +
                ")) REPRESENTATION_CONTEXT('',''))");
  }
  std::size_t boyut() const { return metin_.size(); }
  std::string bitir() {
    return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('bench'),'2;1');\nFILE_NAME('b.stp','',(''),(''),'','','');\n"
           "FILE_SCHEMA(('AUTOMOTIVE_DESIGN'));\nENDSEC;\nDATA;\n" +
           metin_ + "ENDSEC;\nEND-ISO-10303-21;\n";
  }

 private:
  std::string metin_;
  int sonraki_ = 1;
};

// One solid made of bushing segments stacked along z.
std::string tek_govde(std::size_t mb) {
  Yazici y;
  int b = y.baglam();
  std::string yuzler = "(";
  for (int i = 0; y.boyut() + yuzler.size() < mb * 1000000; ++i) y.burc(10.0 * i, yuzler);
  int kabuk = y.ekle("CLOSED_SHELL(''," + yuzler + "))");
  int kati = y.ekle("MANIFOLD_SOLID_BREP('mil'," + Yazici::r(kabuk) + ")");
  y.ekle("ADVANCED_BREP_SHAPE_REPRESENTATION('',(" + Yazici::r(kati) + "," + Yazici::r(y.yer(0)) + ")," + Yazici::r(b) + ")");
  return y.bitir();
}

// An assembly of bodies of three bushing segments each, every body in its
// own representation placed in the assembly.
std::string montaj(std::size_t mb) {
  Yazici y;
  int b = y.baglam();
  int montaj = y.ekle("SHAPE_REPRESENTATION('montaj',()," + Yazici::r(b) + ")");
  for (int i = 0; y.boyut() < mb * 1000000; ++i) {
    std::string yuzler = "(";
    for (int k = 0; k < 3 + i % 2; ++k) y.burc(10.0 * k, yuzler);
    int kabuk = y.ekle("CLOSED_SHELL(''," + yuzler + "))");
    int kati = y.ekle("MANIFOLD_SOLID_BREP('parca " + std::to_string(i) + "'," + Yazici::r(kabuk) + ")");
    int rep = y.ekle("ADVANCED_BREP_SHAPE_REPRESENTATION('',(" + Yazici::r(kati) + "," + Yazici::r(y.yer(0)) + ")," +
                     Yazici::r(b) + ")");
    int idt = y.ekle("ITEM_DEFINED_TRANSFORMATION('',''," + Yazici::r(y.yer(0)) + "," + Yazici::r(y.yer(100.0 * i)) + ")");
    y.ekle("(REPRESENTATION_RELATIONSHIP('',''," + Yazici::r(rep) + "," + Yazici::r(montaj) +
           ") REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION(" + Yazici::r(idt) + ") SHAPE_REPRESENTATION_RELATIONSHIP())");
  }
  return y.bitir();
}

const std::string& dosya(bool tek, std::size_t mb) {
  static std::map<std::pair<bool, std::size_t>, std::string> onbellek;
  auto& s = onbellek[{tek, mb}];
  if (s.empty()) s = tek ? tek_govde(mb) : montaj(mb);
  return s;
}

void bellek_yaz(benchmark::State& st, long long tepe, std::size_t boyut) {
  st.counters["tepe_MB"] = static_cast<double>(tepe) / 1e6;
  st.counters["bellek_kat"] = static_cast<double>(tepe) / static_cast<double>(boyut);
  st.counters["dosya_MB"] = static_cast<double>(boyut) / 1e6;
}

void BM_Tablo(benchmark::State& st) {
  const std::string& m = dosya(true, static_cast<std::size_t>(st.range(0)));
  for (auto _ : st) {
    std::string kopya = m;
    Dosya d(std::move(kopya));
    benchmark::DoNotOptimize(d.boyut());
  }
  st.SetBytesProcessed(static_cast<long long>(st.iterations()) * static_cast<long long>(m.size()));
}

void BM_Jetonlar(benchmark::State& st) {
  const std::string& m = dosya(true, static_cast<std::size_t>(st.range(0)));
  for (auto _ : st) {
    Dosya d{std::string(m)};
    std::size_t n = 0;
    std::vector<redav::step_oku::Jeton> jet;
    for (auto no : d.numaralar()) {
      redav::step_oku::_jetonlar(*d.ham(no), jet);
      n += jet.size();
    }
    benchmark::DoNotOptimize(n);
  }
  st.SetBytesProcessed(static_cast<long long>(st.iterations()) * static_cast<long long>(m.size()));
}

void BM_Ayristir(benchmark::State& st) {
  const std::string& m = dosya(true, static_cast<std::size_t>(st.range(0)));
  long long tepe = 0;
  for (auto _ : st) {
    long long taban = g_simdiki.load();
    g_tepe.store(taban);
    Dosya d{std::string(m)};
    std::size_t n = 0;
    for (auto no : d.numaralar()) n += d[no].argumanlar().size();
    benchmark::DoNotOptimize(n);
    tepe = g_tepe.load() - taban;
  }
  st.SetBytesProcessed(static_cast<long long>(st.iterations()) * static_cast<long long>(m.size()));
  bellek_yaz(st, tepe, m.size());
}

void model_olc(benchmark::State& st, bool tek) {
  const std::string& m = dosya(tek, static_cast<std::size_t>(st.range(0)));
  long long tepe = 0;
  std::size_t yuzey = 0, kenar = 0, govde = 0;
  for (auto _ : st) {
    long long taban = g_simdiki.load();
    g_tepe.store(taban);
    {
      Model model{Dosya(std::string(m))};
      yuzey = model.yuzeyler.size();
      kenar = model.kenarlar().size();
      govde = model.govdeler.size();
      tepe = g_tepe.load() - taban;
    }
  }
  st.SetBytesProcessed(static_cast<long long>(st.iterations()) * static_cast<long long>(m.size()));
  bellek_yaz(st, tepe, m.size());
  st.counters["yuzey"] = static_cast<double>(yuzey);
  st.counters["kenar"] = static_cast<double>(kenar);
  st.counters["govde"] = static_cast<double>(govde);
}

void BM_TekGovde(benchmark::State& st) { model_olc(st, true); }
void BM_Montaj(benchmark::State& st) { model_olc(st, false); }

BENCHMARK(BM_Tablo)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Jetonlar)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ayristir)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TekGovde)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Montaj)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
