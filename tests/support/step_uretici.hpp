// Writes the STEP text of test parts: faces revolved about an axis placed
// anywhere in space, given as a (z, r) profile, plus off-axis faces given in
// the part frame (x, y across the axis, z along it). Lengths are millimetres;
// the file may be written in inches.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/nokta.hpp"

namespace redav::test {

struct P3 {
  double x = 0, y = 0, z = 0;
};

class StepUretici {
 public:
  // The part's z axis runs through `o` along `z` (model coordinates, mm).
  // `inc` writes every length in inches.
  explicit StepUretici(P3 o = {}, P3 z = {0, 0, 1}, bool inc = false);

  // ---- faces revolved about the part axis (a whole turn each)
  void duzlem(double z, double r0, double r1);                      // ring, or disc when r0 = 0
  void silindir(double r, double z0, double z1);
  void koni(Nokta2 a, Nokta2 b);                                    // a.z != b.z, r may be 0 at one end
  void torus(Nokta2 merkez, double rt, Nokta2 a, Nokta2 b);         // section circle about merkez
  void kure(double zc, double R, const std::vector<Nokta2>& sinirlar);  // bounded by these circles
  // One face per segment of an outline: constant z a plane, constant r a
  // cylinder, otherwise a cone; segments on the axis are skipped.
  void cizgiler(const Poligon2& pts);

  // ---- off-axis faces, points in the part frame
  // A plane face bounded by the polygon (straight edges).
  void duz_yuzey(const std::vector<P3>& kose);
  // A cylinder of radius r about the line through `merkez` along `yon`, from
  // t0 to t1 along it (bounded by two circles).
  void eksen_disi_silindir(P3 merkez, P3 yon, double r, double t0, double t1);
  // A free-form flank of a modelled thread: bounded by two helices (B-spline
  // edges) at r_lo and r_hi from z0 to z1 with the given pitch, the outer one
  // shifted along z by `kayma`.
  void helis_yuzeyi(double z0, double z1, double r_lo, double r_hi, double hatve, double kayma);

  // ---- partial and one-sided faces (step_uretici_freze.cpp)
  // A piece of the cylinder of eksen_disi_silindir: from angle a0 to a1
  // (degrees, counter-clockwise about `yon`, 0 along its reference
  // direction) and from t0 to t1 along it; two arcs and two lines bound it.
  void kismi_silindir(P3 merkez, P3 yon, double r, double t0, double t1, double a0, double a1);
  // A disc plane of radius r at `merkez` whose placement normal is `normal`;
  // `ayni_yon` false writes the face with its same-sense flag .F. (the
  // normal then points into the material).
  void disk(P3 merkez, P3 normal, double r, bool ayni_yon);
  // One edge of a plane face's loop, in the part frame: a line from a to b,
  // or, with `merkez`, an arc about it from a to b counter-clockwise about
  // the face's normal (clockwise when `cw`; a whole circle when a == b).
  // `ters` writes the edge curve from b to a and its oriented edge .F.
  struct DuzKenar {
    P3 a, b;
    std::optional<P3> merkez;
    bool cw = false;
    bool ters = false;
  };
  // A plane through `o` with placement normal `normal` bounded by the loops
  // in the order given, the first a FACE_OUTER_BOUND (every one a FACE_BOUND
  // when `dis_yok`), each loop's edges written in the order given.
  void dongulu_duzlem(P3 o, P3 normal, const std::vector<std::vector<DuzKenar>>& donguler, bool ayni_yon = true,
                      bool dis_yok = false);

  std::string metin() const;

 private:
  int ekle(const std::string& govde);
  std::string nokta(P3 parca_cercevesi);    // CARTESIAN_POINT of a part-frame point
  std::string yon(P3 model_yonu);           // DIRECTION of a model direction
  std::string eksen_noktasi(double z);      // axis point at z
  std::string yerlesim(P3 merkez_parca, P3 z_model, P3 x_model);
  // A bound made of one whole circle: centre and axes in the part frame.
  std::string daire(P3 merkez, P3 normal, P3 ref, double r, bool dis);
  std::string daire_dongusu(double z, double r, bool dis);
  std::string b_egri(const std::vector<P3>& noktalar);  // degree-1 B-spline edge curve
  void yuz(const std::string& yuzey, const std::vector<std::string>& sinirlar);
  P3 model(P3 p) const;
  P3 model_yon(P3 d) const;
  std::string uz(double mm) const;           // a length in file units

  P3 o_, ez_, e1_, e2_;
  bool inc_;
  int sayac_ = 100;
  std::vector<std::string> satirlar_;
  std::vector<int> yuzler_;
};

}  // namespace redav::test
