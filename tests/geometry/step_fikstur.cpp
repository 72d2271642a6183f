#include "step_fikstur.hpp"

#include "core/sayi.hpp"

namespace redav::test {

int StepYazici::ekle(const std::string& govde) {
  int id = sonraki_++;
  kayitlar_.push_back("#" + std::to_string(id) + "=" + govde + ";");
  return id;
}

std::string StepYazici::sayi(double v) {
  std::string s = kisa(v);
  if (s.find_first_of(".eE") == std::string::npos) s += ".";
  return s;
}

std::string StepYazici::refler(const std::vector<int>& idler) {
  std::string s = "(";
  for (std::size_t i = 0; i < idler.size(); ++i) s += (i ? "," : "") + ref(idler[i]);
  return s + ")";
}

int StepYazici::nokta(V3 p) {
  return ekle("CARTESIAN_POINT('',(" + sayi(p.x) + "," + sayi(p.y) + "," + sayi(p.z) + "))");
}
int StepYazici::yon(V3 d) { return ekle("DIRECTION('',(" + sayi(d.x) + "," + sayi(d.y) + "," + sayi(d.z) + "))"); }
int StepYazici::yer(V3 o, V3 z, V3 x) {
  int a = nokta(o), b = yon(z), c = yon(x);
  return ekle("AXIS2_PLACEMENT_3D(''," + ref(a) + "," + ref(b) + "," + ref(c) + ")");
}
int StepYazici::tepe(V3 p) { return ekle("VERTEX_POINT(''," + ref(nokta(p)) + ")"); }

int StepYazici::dogru(int v0, int v1, V3 p0, V3 p1) {
  V3 d{p1.x - p0.x, p1.y - p0.y, p1.z - p0.z};
  int vek = ekle("VECTOR(''," + ref(yon(d)) + ",1.)");
  int l = ekle("LINE(''," + ref(nokta(p0)) + "," + ref(vek) + ")");
  return ekle("EDGE_CURVE(''," + ref(v0) + "," + ref(v1) + "," + ref(l) + ",.T.)");
}

int StepYazici::daire(int v0, int v1, int yer_no, double r, bool ayni) {
  int c = ekle("CIRCLE(''," + ref(yer_no) + "," + sayi(r) + ")");
  return ekle("EDGE_CURVE(''," + ref(v0) + "," + ref(v1) + "," + ref(c) + (ayni ? ",.T.)" : ",.F.)"));
}

int StepYazici::yonlu(int kenar, bool ileri) {
  return ekle("ORIENTED_EDGE('',*,*," + ref(kenar) + (ileri ? ",.T.)" : ",.F.)"));
}
int StepYazici::dongu(const std::vector<int>& k) { return ekle("EDGE_LOOP(''," + refler(k) + ")"); }
int StepYazici::sinir(int d, bool dis) {
  return ekle(std::string(dis ? "FACE_OUTER_BOUND" : "FACE_BOUND") + "(''," + ref(d) + ",.T.)");
}
int StepYazici::yuz(const std::vector<int>& s, int yuzey, bool ayni, const std::string& ad) {
  return ekle("ADVANCED_FACE('" + ad + "'," + refler(s) + "," + ref(yuzey) + (ayni ? ",.T.)" : ",.F.)"));
}

int StepYazici::baglam(const std::string& uzunluk, bool derece) {
  int lu;
  if (uzunluk == "M") {
    lu = ekle("(LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT($,.METRE.))");
  } else if (uzunluk == "INCH") {
    int mm = ekle("(LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT(.MILLI.,.METRE.))");
    int f = ekle("LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(25.4)," + ref(mm) + ")");
    int dim = ekle("DIMENSIONAL_EXPONENTS(1.,0.,0.,0.,0.,0.,0.)");
    lu = ekle("(CONVERSION_BASED_UNIT('INCH'," + ref(f) + ") LENGTH_UNIT() NAMED_UNIT(" + ref(dim) + "))");
  } else {
    lu = ekle("(LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT(.MILLI.,.METRE.))");
  }
  int au;
  if (derece) {
    int rad = ekle("(NAMED_UNIT(*) PLANE_ANGLE_UNIT() SI_UNIT($,.RADIAN.))");
    int f = ekle("PLANE_ANGLE_MEASURE_WITH_UNIT(PLANE_ANGLE_MEASURE(0.0174532925)," + ref(rad) + ")");
    au = ekle("(CONVERSION_BASED_UNIT('DEGREE'," + ref(f) + ") NAMED_UNIT(*) PLANE_ANGLE_UNIT())");
  } else {
    au = ekle("(NAMED_UNIT(*) PLANE_ANGLE_UNIT() SI_UNIT($,.RADIAN.))");
  }
  int su = ekle("(NAMED_UNIT(*) SI_UNIT($,.STERADIAN.) SOLID_ANGLE_UNIT())");
  return ekle("(GEOMETRIC_REPRESENTATION_CONTEXT(3) GLOBAL_UNIT_ASSIGNED_CONTEXT(" + refler({lu, au, su}) +
              ") REPRESENTATION_CONTEXT('',''))");
}

int StepYazici::mil(const std::string& ad, double r, double L, std::vector<int>* yuzler) {
  int v0 = tepe({r, 0, 0}), v1 = tepe({r, 0, L});
  int alt = daire(v0, v0, yer({0, 0, 0}), r);
  int ust = daire(v1, v1, yer({0, 0, L}), r);
  int dikis = dogru(v0, v1, {r, 0, 0}, {r, 0, L});
  int f_alt = yuz({sinir(dongu({yonlu(alt, false)}))}, ekle("PLANE(''," + ref(yer({0, 0, 0}, {0, 0, -1})) + ")"));
  int f_ust = yuz({sinir(dongu({yonlu(ust)}))}, ekle("PLANE(''," + ref(yer({0, 0, L})) + ")"));
  int f_sil = yuz({sinir(dongu({yonlu(alt), yonlu(dikis), yonlu(ust, false), yonlu(dikis, false)}))},
                  ekle("CYLINDRICAL_SURFACE(''," + ref(yer({0, 0, 0})) + "," + sayi(r) + ")"));
  if (yuzler) *yuzler = {f_alt, f_ust, f_sil};
  int kabuk = ekle("CLOSED_SHELL(''," + refler({f_alt, f_ust, f_sil}) + ")");
  return ekle("MANIFOLD_SOLID_BREP('" + ad + "'," + ref(kabuk) + ")");
}

int StepYazici::burc(const std::string& ad, double R, double r, double L) {
  int a0 = tepe({R, 0, 0}), a1 = tepe({R, 0, L}), b0 = tepe({r, 0, 0}), b1 = tepe({r, 0, L});
  int dis_alt = daire(a0, a0, yer({0, 0, 0}), R), dis_ust = daire(a1, a1, yer({0, 0, L}), R);
  int ic_alt = daire(b0, b0, yer({0, 0, 0}), r), ic_ust = daire(b1, b1, yer({0, 0, L}), r);
  int dis_dikis = dogru(a0, a1, {R, 0, 0}, {R, 0, L}), ic_dikis = dogru(b0, b1, {r, 0, 0}, {r, 0, L});
  int f1 = yuz({sinir(dongu({yonlu(dis_alt, false)})), sinir(dongu({yonlu(ic_alt)}), false)},
               ekle("PLANE(''," + ref(yer({0, 0, 0}, {0, 0, -1})) + ")"), true, "alt alın");
  int f2 = yuz({sinir(dongu({yonlu(dis_ust)})), sinir(dongu({yonlu(ic_ust, false)}), false)},
               ekle("PLANE(''," + ref(yer({0, 0, L})) + ")"), true, "üst alın");
  int f3 = yuz({sinir(dongu({yonlu(dis_alt), yonlu(dis_dikis), yonlu(dis_ust, false), yonlu(dis_dikis, false)}))},
               ekle("CYLINDRICAL_SURFACE(''," + ref(yer({0, 0, 0})) + "," + sayi(R) + ")"));
  int f4 = yuz({sinir(dongu({yonlu(ic_alt, false), yonlu(ic_dikis), yonlu(ic_ust), yonlu(ic_dikis, false)}))},
               ekle("CYLINDRICAL_SURFACE(''," + ref(yer({0, 0, 0})) + "," + sayi(r) + ")"), false, "delik");
  int kabuk = ekle("CLOSED_SHELL(''," + refler({f1, f2, f3, f4}) + ")");
  return ekle("MANIFOLD_SOLID_BREP('" + ad + "'," + ref(kabuk) + ")");
}

int StepYazici::temsil(int kati, int baglam_no) {
  int eksen = yer({0, 0, 0});
  return ekle("ADVANCED_BREP_SHAPE_REPRESENTATION(''," + refler({kati, eksen}) + "," + ref(baglam_no) + ")");
}

std::string StepYazici::metin() const {
  std::string s =
      "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('test'),'2;1');\n"
      "FILE_NAME('parca.stp','2024-01-01T00:00:00',(''),(''),'','','');\n"
      "FILE_SCHEMA(('AUTOMOTIVE_DESIGN'));\nENDSEC;\nDATA;\n";
  for (const std::string& k : kayitlar_) s += k + "\n";
  s += "ENDSEC;\nEND-ISO-10303-21;\n";
  return s;
}

std::string mil_dosyasi(double r, double L, const std::string& birim) {
  StepYazici y;
  int b = y.baglam(birim);
  y.temsil(y.mil("Mil", r, L), b);
  return y.metin();
}

std::string burc_dosyasi() {
  StepYazici y;
  int b = y.baglam();
  y.temsil(y.burc("Burç", 20, 10, 30), b);
  return y.metin();
}

std::string montaj_dosyasi() {
  StepYazici y;
  int b = y.baglam();
  int rep_mil = y.temsil(y.mil("Mil", 10, 30), b);
  int rep_pul = y.temsil(y.mil("Pul", 20, 10), b);
  int koken = y.yer({0, 0, 0});
  int hedef1 = y.yer({100, 0, 0});
  int hedef2 = y.yer({200, 0, 0});
  int hedef3 = y.yer({0, 0, 50}, {1, 0, 0}, {0, 1, 0});
  int montaj = y.ekle("SHAPE_REPRESENTATION('montaj'," + StepYazici::refler({koken, hedef1, hedef2, hedef3}) + "," +
                      StepYazici::ref(b) + ")");
  auto yerlestir = [&](int cocuk, int hedef) {
    int idt = y.ekle("ITEM_DEFINED_TRANSFORMATION('',''," + StepYazici::ref(koken) + "," + StepYazici::ref(hedef) + ")");
    y.ekle("(REPRESENTATION_RELATIONSHIP('',''," + StepYazici::ref(cocuk) + "," + StepYazici::ref(montaj) +
           ") REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION(" + StepYazici::ref(idt) +
           ") SHAPE_REPRESENTATION_RELATIONSHIP())");
  };
  yerlestir(rep_mil, hedef1);
  yerlestir(rep_mil, hedef2);
  yerlestir(rep_pul, hedef3);
  return y.metin();
}

std::string egri_dosyasi(const std::string& egri_kayitlari, V3 p0, V3 p1) {
  StepYazici y;
  int b = y.baglam();
  int v0 = y.tepe(p0), v1 = y.tepe(p1);
  // The curve records get ids from 1000 on so that they may refer to each other freely.
  std::string kayitlar = egri_kayitlari;
  int egri = 1000;
  int k = y.ekle("EDGE_CURVE(''," + StepYazici::ref(v0) + "," + StepYazici::ref(v1) + ",#" + std::to_string(egri) +
                 ",.T.)");
  int geri = y.dogru(v1, v0, p1, p0);
  int f = y.yuz({y.sinir(y.dongu({y.yonlu(k), y.yonlu(geri)}))}, y.ekle("PLANE(''," + StepYazici::ref(y.yer({0, 0, 0})) + ")"));
  int kabuk = y.ekle("CLOSED_SHELL(''," + StepYazici::refler({f}) + ")");
  y.temsil(y.ekle("MANIFOLD_SOLID_BREP('egri'," + StepYazici::ref(kabuk) + ")"), b);
  std::string s = y.metin();
  s.insert(s.find("ENDSEC;\nEND-ISO"), kayitlar);
  return s;
}

}  // namespace redav::test
