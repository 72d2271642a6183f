#include "support/step_uretici.hpp"

#include <cmath>

#include "core/sayi.hpp"

namespace redav::test {
namespace {

P3 topla(P3 a, P3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
P3 kat(P3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
P3 capraz(P3 a, P3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
P3 birim(P3 a) { return kat(a, 1.0 / std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z)); }

std::string sr(double v) {
  std::string s = _f(v, 12);
  if (s.find('.') == std::string::npos) s += ".";
  return s;
}

std::string ref(int n) { return "#" + std::to_string(n); }

}  // namespace

StepUretici::StepUretici(P3 o, P3 z, bool inc) : o_(o), ez_(birim(z)), inc_(inc) {
  const P3 t = std::fabs(ez_.x) < 0.9 ? P3{1, 0, 0} : P3{0, 1, 0};
  e1_ = birim(capraz(ez_, t));
  e2_ = capraz(ez_, e1_);
}

int StepUretici::ekle(const std::string& govde) {
  const int n = ++sayac_;
  satirlar_.push_back(ref(n) + "=" + govde + ";");
  return n;
}

P3 StepUretici::model_yon(P3 d) const { return topla(kat(e1_, d.x), topla(kat(e2_, d.y), kat(ez_, d.z))); }
P3 StepUretici::model(P3 p) const { return topla(o_, model_yon(p)); }

std::string StepUretici::uz(double mm) const { return sr(inc_ ? mm / 25.4 : mm); }

std::string StepUretici::nokta(P3 p) {
  const P3 m = model(p);
  return ref(ekle("CARTESIAN_POINT('',(" + uz(m.x) + "," + uz(m.y) + "," + uz(m.z) + "))"));
}

std::string StepUretici::yon(P3 d) { return ref(ekle("DIRECTION('',(" + sr(d.x) + "," + sr(d.y) + "," + sr(d.z) + "))")); }

std::string StepUretici::eksen_noktasi(double z) { return nokta({0, 0, z}); }

std::string StepUretici::yerlesim(P3 merkez, P3 z, P3 x) {
  const std::string p = nokta(merkez), dz = yon(z), dx = yon(x);
  return ref(ekle("AXIS2_PLACEMENT_3D(''," + p + "," + dz + "," + dx + ")"));
}

std::string StepUretici::daire_dongusu(double z, double r, bool dis) {
  return daire({0, 0, z}, {0, 0, 1}, {1, 0, 0}, r, dis);
}

std::string StepUretici::daire(P3 m, P3 normal, P3 x, double r, bool dis) {
  const std::string ax = yerlesim(m, model_yon(normal), model_yon(x));
  const std::string c = ref(ekle("CIRCLE(''," + ax + "," + uz(r) + ")"));
  const std::string v = ref(ekle("VERTEX_POINT(''," + nokta(topla(m, kat(x, r))) + ")"));
  const std::string e = ref(ekle("EDGE_CURVE(''," + v + "," + v + "," + c + ",.T.)"));
  const std::string oe = ref(ekle("ORIENTED_EDGE('',*,*," + e + ",.T.)"));
  const std::string l = ref(ekle("EDGE_LOOP('',(" + oe + "))"));
  return ref(ekle(std::string(dis ? "FACE_OUTER_BOUND" : "FACE_BOUND") + "(''," + l + ",.T.)"));
}

void StepUretici::yuz(const std::string& yuzey, const std::vector<std::string>& sinirlar) {
  std::string s;
  for (const auto& b : sinirlar) s += (s.empty() ? "" : ",") + b;
  yuzler_.push_back(ekle("ADVANCED_FACE('',(" + s + ")," + yuzey + ",.T.)"));
}

void StepUretici::duzlem(double z, double r0, double r1) {
  const std::string pl = ref(ekle("PLANE(''," + yerlesim({0, 0, z}, ez_, e1_) + ")"));
  std::vector<std::string> b = {daire_dongusu(z, r1, true)};
  if (r0 > 0) b.push_back(daire_dongusu(z, r0, false));
  yuz(pl, b);
}

void StepUretici::silindir(double r, double z0, double z1) {
  const std::string s = ref(ekle("CYLINDRICAL_SURFACE(''," + yerlesim({0, 0, z0}, ez_, e1_) + "," + uz(r) + ")"));
  yuz(s, {daire_dongusu(z0, r, true), daire_dongusu(z1, r, false)});
}

void StepUretici::koni(Nokta2 a, Nokta2 b) {
  if (a.z > b.z) std::swap(a, b);
  // Placement at the lower z, axis toward the growing radius.
  const bool buyur = b.r > a.r;
  const double aci = std::atan(std::fabs(b.r - a.r) / (b.z - a.z));
  const std::string ax = yerlesim({0, 0, a.z}, buyur ? ez_ : kat(ez_, -1), e1_);
  const std::string s = ref(ekle("CONICAL_SURFACE(''," + ax + "," + uz(a.r) + "," + sr(aci) + ")"));
  std::vector<std::string> sinir;
  if (a.r > 0) sinir.push_back(daire_dongusu(a.z, a.r, sinir.empty()));
  if (b.r > 0) sinir.push_back(daire_dongusu(b.z, b.r, sinir.empty()));
  yuz(s, sinir);
}

void StepUretici::torus(Nokta2 merkez, double rt, Nokta2 a, Nokta2 b) {
  const std::string s = ref(ekle("TOROIDAL_SURFACE(''," + yerlesim({0, 0, merkez.z}, ez_, e1_) + "," + uz(merkez.r) +
                                 "," + uz(rt) + ")"));
  yuz(s, {daire_dongusu(a.z, a.r, true), daire_dongusu(b.z, b.r, false)});
}

void StepUretici::kure(double zc, double R, const std::vector<Nokta2>& sinirlar) {
  const std::string s = ref(ekle("SPHERICAL_SURFACE(''," + yerlesim({0, 0, zc}, ez_, e1_) + "," + uz(R) + ")"));
  std::vector<std::string> b;
  for (const auto& n : sinirlar) b.push_back(daire_dongusu(n.z, n.r, b.empty()));
  yuz(s, b);
}

void StepUretici::cizgiler(const Poligon2& pts) {
  for (std::size_t i = 1; i < pts.size(); ++i) {
    const Nokta2 a = pts[i - 1], b = pts[i];
    if (a.r == 0 && b.r == 0) continue;
    if (a.z == b.z) {
      duzlem(a.z, std::min(a.r, b.r), std::max(a.r, b.r));
    } else if (a.r == b.r) {
      silindir(a.r, std::min(a.z, b.z), std::max(a.z, b.z));
    } else {
      koni(a, b);
    }
  }
}

void StepUretici::duz_yuzey(const std::vector<P3>& kose) {
  const P3 a = kose[0];
  const P3 u = birim(topla(kose[1], kat(a, -1)));
  const P3 n = birim(capraz(u, topla(kose[2], kat(a, -1))));
  const std::string pl = ref(ekle("PLANE(''," + yerlesim(a, model_yon(n), model_yon(u)) + ")"));
  std::string kenarlar;
  for (std::size_t i = 0; i < kose.size(); ++i) {
    const P3 p = kose[i], q = kose[(i + 1) % kose.size()];
    const P3 d = topla(q, kat(p, -1));
    const double L = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const std::string vec = ref(ekle("VECTOR(''," + yon(model_yon(birim(d))) + "," + uz(L) + ")"));
    const std::string ln = ref(ekle("LINE(''," + nokta(p) + "," + vec + ")"));
    const std::string v0 = ref(ekle("VERTEX_POINT(''," + nokta(p) + ")"));
    const std::string v1 = ref(ekle("VERTEX_POINT(''," + nokta(q) + ")"));
    const std::string e = ref(ekle("EDGE_CURVE(''," + v0 + "," + v1 + "," + ln + ",.T.)"));
    kenarlar += (kenarlar.empty() ? "" : ",") + ref(ekle("ORIENTED_EDGE('',*,*," + e + ",.T.)"));
  }
  const std::string l = ref(ekle("EDGE_LOOP('',(" + kenarlar + "))"));
  yuz(pl, {ref(ekle("FACE_OUTER_BOUND(''," + l + ",.T.)"))});
}

void StepUretici::eksen_disi_silindir(P3 merkez, P3 d, double r, double t0, double t1) {
  d = birim(d);
  const P3 t = std::fabs(d.x) < 0.9 ? P3{1, 0, 0} : P3{0, 1, 0};
  const P3 x = birim(capraz(d, t));
  const P3 m0 = topla(merkez, kat(d, t0)), m1 = topla(merkez, kat(d, t1));
  const std::string s =
      ref(ekle("CYLINDRICAL_SURFACE(''," + yerlesim(m0, model_yon(d), model_yon(x)) + "," + uz(r) + ")"));
  yuz(s, {daire(m0, d, x, r, true), daire(m1, d, x, r, false)});
}

std::string StepUretici::b_egri(const std::vector<P3>& pts) {
  std::string kp, carp, dugum;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    kp += (i ? "," : "") + nokta(pts[i]);
    carp += (i ? "," : "") + std::string(i == 0 || i + 1 == pts.size() ? "2" : "1");
    dugum += (i ? "," : "") + sr(static_cast<double>(i));
  }
  const std::string c = ref(ekle("B_SPLINE_CURVE_WITH_KNOTS('',1,(" + kp + "),.UNSPECIFIED.,.F.,.F.,(" + carp +
                                 "),(" + dugum + "),.UNSPECIFIED.)"));
  const std::string v0 = ref(ekle("VERTEX_POINT(''," + nokta(pts.front()) + ")"));
  const std::string v1 = ref(ekle("VERTEX_POINT(''," + nokta(pts.back()) + ")"));
  return ref(ekle("EDGE_CURVE(''," + v0 + "," + v1 + "," + c + ",.T.)"));
}

void StepUretici::helis_yuzeyi(double z0, double z1, double r_lo, double r_hi, double hatve, double kayma) {
  auto helis = [&](double r, double za, double zb) {
    std::vector<P3> v;
    const int n = std::max(8, static_cast<int>(std::ceil((zb - za) / hatve * 360.0)));
    for (int i = 0; i <= n; ++i) {
      const double z = za + (zb - za) * i / n;
      const double t = 2.0 * 3.14159265358979323846 * (z - z0) / hatve;
      v.push_back({r * std::cos(t), r * std::sin(t), z});
    }
    return v;
  };
  const auto alt = helis(r_lo, z0, z1 - kayma);
  const auto ust = helis(r_hi, z0 + kayma, z1);
  auto cizgi = [&](P3 p, P3 q) {
    const P3 d = topla(q, kat(p, -1));
    const double L = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const std::string vec = ref(ekle("VECTOR(''," + yon(model_yon(birim(d))) + "," + uz(L) + ")"));
    const std::string ln = ref(ekle("LINE(''," + nokta(p) + "," + vec + ")"));
    const std::string v0 = ref(ekle("VERTEX_POINT(''," + nokta(p) + ")"));
    const std::string v1 = ref(ekle("VERTEX_POINT(''," + nokta(q) + ")"));
    return ref(ekle("EDGE_CURVE(''," + v0 + "," + v1 + "," + ln + ",.T.)"));
  };
  const std::string e[4] = {b_egri(alt), cizgi(alt.back(), ust.back()), b_egri(ust), cizgi(ust.front(), alt.front())};
  std::string oe;
  const bool yonler[4] = {true, true, false, true};
  for (int i = 0; i < 4; ++i) {
    oe += (i ? "," : "") + ref(ekle("ORIENTED_EDGE('',*,*," + e[i] + "," + (yonler[i] ? ".T." : ".F.") + ")"));
  }
  const std::string l = ref(ekle("EDGE_LOOP('',(" + oe + "))"));
  const std::string k = nokta(alt.front());
  const std::string s = ref(ekle("B_SPLINE_SURFACE_WITH_KNOTS('',1,1,((" + k + "," + k + "),(" + k + "," + k +
                                 ")),.UNSPECIFIED.,.F.,.F.,.F.,(2),(2),(0.,1.),(0.,1.),.UNSPECIFIED.)"));
  yuz(s, {ref(ekle("FACE_OUTER_BOUND(''," + l + ",.T.)"))});
}

std::string StepUretici::metin() const {
  std::string t =
      "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('test part'),'2;1');\n"
      "FILE_NAME('parca.stp','2024-01-01T00:00:00',(''),(''),'','','');\n"
      "FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));\nENDSEC;\nDATA;\n";
  t += "#1=( LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT(.MILLI.,.METRE.) );\n";
  std::string lu = "#1";
  if (inc_) {
    t += "#2=DIMENSIONAL_EXPONENTS(1.,0.,0.,0.,0.,0.,0.);\n";
    t += "#3=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(25.4),#1);\n";
    t += "#4=( CONVERSION_BASED_UNIT('INCH',#3) LENGTH_UNIT() NAMED_UNIT(#2) );\n";
    lu = "#4";
  }
  t += "#5=( NAMED_UNIT(*) PLANE_ANGLE_UNIT() SI_UNIT($,.RADIAN.) );\n";
  t += "#6=( NAMED_UNIT(*) SI_UNIT($,.STERADIAN.) SOLID_ANGLE_UNIT() );\n";
  t += "#7=UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.E-07)," + lu + ",'distance_accuracy_value','');\n";
  t += "#8=( GEOMETRIC_REPRESENTATION_CONTEXT(3) GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((#7)) "
       "GLOBAL_UNIT_ASSIGNED_CONTEXT((" + lu + ",#5,#6)) REPRESENTATION_CONTEXT('','') );\n";
  for (const auto& s : satirlar_) t += s + "\n";
  std::string yuzler;
  for (int y : yuzler_) yuzler += (yuzler.empty() ? "" : ",") + ref(y);
  const int kabuk = sayac_ + 1, govde = sayac_ + 2, temsil = sayac_ + 3;
  t += ref(kabuk) + "=CLOSED_SHELL('',(" + yuzler + "));\n";
  t += ref(govde) + "=MANIFOLD_SOLID_BREP('Parca'," + ref(kabuk) + ");\n";
  t += ref(temsil) + "=ADVANCED_BREP_SHAPE_REPRESENTATION('',(" + ref(govde) + "),#8);\n";
  t += "ENDSEC;\nEND-ISO-10303-21;\n";
  return t;
}

}  // namespace redav::test
