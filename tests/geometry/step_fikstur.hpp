// Small STEP files written in code for the reader's tests.
#pragma once

#include <string>
#include <vector>

namespace redav::test {

struct V3 {
  double x = 0, y = 0, z = 0;
};

// Writes entity records with running ids and wraps them into a file.
class StepYazici {
 public:
  int ekle(const std::string& govde);  // "#id=govde;" -> id
  static std::string ref(int id) { return "#" + std::to_string(id); }
  static std::string sayi(double v);    // always with a point: 10 -> "10."
  static std::string refler(const std::vector<int>& idler);  // "(#1,#2)"

  int nokta(V3 p);
  int yon(V3 d);
  int yer(V3 o, V3 z = {0, 0, 1}, V3 x = {1, 0, 0});
  int tepe(V3 p);  // VERTEX_POINT on a new point
  int dogru(int v0, int v1, V3 p0, V3 p1);  // EDGE_CURVE on a LINE
  int daire(int v0, int v1, int yer_no, double r, bool ayni = true);  // EDGE_CURVE on a CIRCLE
  int yonlu(int kenar, bool ileri = true);
  int dongu(const std::vector<int>& yonlu_kenarlar);
  int sinir(int dongu_no, bool dis = true);
  int yuz(const std::vector<int>& sinirlar, int yuzey, bool ayni = true, const std::string& ad = "");

  // Unit context: "MM", "M" (metre), "INCH" or a raw unit record list.
  int baglam(const std::string& uzunluk = "MM", bool derece = false);

  // A turned bar: cylinder of radius r from z = 0 to z = L (2 planes, 1
  // cylinder; 2 full circles and a seam). Returns the solid id; faces are
  // appended to `yuzler`.
  int mil(const std::string& ad, double r, double L, std::vector<int>* yuzler = nullptr);
  // A bushing: outer radius R, bore radius r, length L (2 annular planes,
  // outer cylinder, bore with same sense .F.).
  int burc(const std::string& ad, double R, double r, double L);
  // An ADVANCED_BREP_SHAPE_REPRESENTATION holding the solid and an origin
  // placement; returns its id.
  int temsil(int kati, int baglam_no);

  std::string metin() const;  // the whole file

 private:
  std::vector<std::string> kayitlar_;
  int sonraki_ = 1;
};

// Whole files used by several tests.
std::string mil_dosyasi(double r = 10, double L = 30, const std::string& birim = "MM");
std::string burc_dosyasi();
// Two components "Mil" (r 10, L 30, placed twice: at (100,0,0) and
// (200,0,0)) and "Pul" (r 20, L 10, at (0,0,50) turned about x) in one
// assembly through item-defined transformations.
std::string montaj_dosyasi();
// One planar face at z = 0 whose loop is one edge on the given curve
// records (which must refer to the curve as #EGRI) from p0 to p1, and a line back.
std::string egri_dosyasi(const std::string& egri_kayitlari, V3 p0, V3 p1);

}  // namespace redav::test
