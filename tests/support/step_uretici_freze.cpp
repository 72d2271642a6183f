// Faces for live-tool fixtures: cylinder pieces (fillets, slot ends, split
// holes), disc planes with either same-sense flag, and planes bounded by
// loops of lines and arcs written in any order and direction.
#include <cmath>
#include <numbers>

#include "support/step_uretici.hpp"

namespace redav::test {
namespace {

P3 topla(P3 a, P3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
P3 kat(P3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
P3 capraz(P3 a, P3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
P3 birim(P3 a) { return kat(a, 1.0 / std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z)); }
std::string ref(int n) { return "#" + std::to_string(n); }

// The reference direction eksen_disi_silindir takes for an axis.
P3 referans(P3 d) { return birim(capraz(d, std::fabs(d.x) < 0.9 ? P3{1, 0, 0} : P3{0, 1, 0})); }

}  // namespace

void StepUretici::kismi_silindir(P3 merkez, P3 d, double r, double t0, double t1, double a0, double a1) {
  d = birim(d);
  const P3 x = referans(d), y = capraz(d, x);
  const P3 m0 = topla(merkez, kat(d, t0)), m1 = topla(merkez, kat(d, t1));
  auto cevre = [&](P3 m, double aci) {
    const double t = aci * std::numbers::pi / 180.0;
    return topla(m, topla(kat(x, r * std::cos(t)), kat(y, r * std::sin(t))));
  };
  auto tepe = [&](P3 p) { return ref(ekle("VERTEX_POINT(''," + nokta(p) + ")")); };
  const P3 A = cevre(m0, a0), B = cevre(m0, a1), C = cevre(m1, a1), D = cevre(m1, a0);
  const std::string vA = tepe(A), vB = tepe(B), vC = tepe(C), vD = tepe(D);
  auto yay = [&](P3 m, const std::string& v0, const std::string& v1) {
    const std::string c = ref(ekle("CIRCLE(''," + yerlesim(m, model_yon(d), model_yon(x)) + "," + uz(r) + ")"));
    return ref(ekle("EDGE_CURVE(''," + v0 + "," + v1 + "," + c + ",.T.)"));
  };
  auto dogru = [&](P3 p, P3 q, const std::string& v0, const std::string& v1) {
    const P3 f = topla(q, kat(p, -1));
    const double L = std::sqrt(f.x * f.x + f.y * f.y + f.z * f.z);
    const std::string vec = ref(ekle("VECTOR(''," + yon(model_yon(birim(f))) + "," + uz(L) + ")"));
    const std::string ln = ref(ekle("LINE(''," + nokta(p) + "," + vec + ")"));
    return ref(ekle("EDGE_CURVE(''," + v0 + "," + v1 + "," + ln + ",.T.)"));
  };
  const std::string e[4] = {yay(m0, vA, vB), dogru(B, C, vB, vC), yay(m1, vD, vC), dogru(D, A, vD, vA)};
  const bool ileri[4] = {true, true, false, true};
  std::string oe;
  for (int i = 0; i < 4; ++i)
    oe += (i ? "," : "") + ref(ekle("ORIENTED_EDGE('',*,*," + e[i] + "," + (ileri[i] ? ".T." : ".F.") + ")"));
  const std::string l = ref(ekle("EDGE_LOOP('',(" + oe + "))"));
  const std::string s =
      ref(ekle("CYLINDRICAL_SURFACE(''," + yerlesim(m0, model_yon(d), model_yon(x)) + "," + uz(r) + ")"));
  yuz(s, {ref(ekle("FACE_OUTER_BOUND(''," + l + ",.T.)"))});
}

void StepUretici::disk(P3 merkez, P3 normal, double r, bool ayni_yon) {
  normal = birim(normal);
  const P3 x = referans(normal);
  const std::string pl = ref(ekle("PLANE(''," + yerlesim(merkez, model_yon(normal), model_yon(x)) + ")"));
  const std::string sinir = daire(merkez, normal, x, r, true);
  yuzler_.push_back(ekle("ADVANCED_FACE('',(" + sinir + ")," + pl + "," + (ayni_yon ? ".T." : ".F.") + ")"));
}

void StepUretici::dongulu_duzlem(P3 o, P3 normal, const std::vector<std::vector<DuzKenar>>& donguler, bool ayni_yon,
                                 bool dis_yok) {
  normal = birim(normal);
  const std::string pl = ref(ekle("PLANE(''," + yerlesim(o, model_yon(normal), model_yon(referans(normal))) + ")"));
  auto tepe = [&](P3 p) { return ref(ekle("VERTEX_POINT(''," + nokta(p) + ")")); };
  std::vector<std::string> sinirlar;
  for (const std::vector<DuzKenar>& dongu : donguler) {
    std::string oe;
    for (const DuzKenar& k : dongu) {
      // The edge curve runs from its first to its second vertex.
      const P3 p = k.ters ? k.b : k.a, q = k.ters ? k.a : k.b;
      std::string egri;
      if (k.merkez) {
        const P3 m = *k.merkez;
        const P3 f = topla(p, kat(m, -1));
        const double r = std::sqrt(f.x * f.x + f.y * f.y + f.z * f.z);
        const P3 eksen = k.cw != k.ters ? kat(normal, -1) : normal;
        egri = ref(ekle("CIRCLE(''," + yerlesim(m, model_yon(eksen), model_yon(birim(f))) + "," + uz(r) + ")"));
      } else {
        const P3 d = topla(q, kat(p, -1));
        const double L = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        const std::string vec = ref(ekle("VECTOR(''," + yon(model_yon(birim(d))) + "," + uz(L) + ")"));
        egri = ref(ekle("LINE(''," + nokta(p) + "," + vec + ")"));
      }
      const std::string v0 = tepe(p), v1 = k.merkez && p.x == q.x && p.y == q.y && p.z == q.z ? v0 : tepe(q);
      const std::string e = ref(ekle("EDGE_CURVE(''," + v0 + "," + v1 + "," + egri + ",.T.)"));
      oe += (oe.empty() ? "" : ",") + ref(ekle("ORIENTED_EDGE('',*,*," + e + "," + (k.ters ? ".F." : ".T.") + ")"));
    }
    const std::string l = ref(ekle("EDGE_LOOP('',(" + oe + "))"));
    const bool dis = !dis_yok && sinirlar.empty();
    sinirlar.push_back(ref(ekle(std::string(dis ? "FACE_OUTER_BOUND" : "FACE_BOUND") + "(''," + l + ",.T.)")));
  }
  std::string s;
  for (const auto& b : sinirlar) s += (s.empty() ? "" : ",") + b;
  yuzler_.push_back(ekle("ADVANCED_FACE('',(" + s + ")," + pl + "," + (ayni_yon ? ".T." : ".F.") + ")"));
}

}  // namespace redav::test
