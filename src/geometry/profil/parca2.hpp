// One element of the half profile in the Z-R plane: a straight segment or a
// circular arc, with the STEP face it came from.
#pragma once

#include <optional>
#include <string>

#include "core/nokta.hpp"

namespace redav {

namespace step_oku {
struct Yuzey;
}
using step_oku::Yuzey;

// Identity key of an element: its kind and its two end points rounded to
// 0.001, the smaller point (z, then r) first. Equal for an element and its
// reverse.
struct ParcaAnahtari {
  std::string tip;
  Nokta2 k;
  Nokta2 b;
  friend bool operator==(const ParcaAnahtari&, const ParcaAnahtari&) = default;
  friend bool operator<(const ParcaAnahtari& x, const ParcaAnahtari& y);
};

// Geometry is fixed at construction, and the default polyline with its z
// range and radius range is computed once then; a changed element is a new
// element. The marks below are set by the recognition stage.
class Parca2 {
 public:
  // tip "dogru" (straight) or "yay" (arc). An arc runs from a to b about
  // merkez, counter-clockwise (angle from +z toward +r increasing) when ccw.
  // yuzey is borrowed: the face belongs to the STEP model.
  Parca2(std::string tip, Nokta2 a, Nokta2 b, const Yuzey* yuzey, std::string tur,
         std::optional<Nokta2> merkez = std::nullopt, std::optional<double> yaricap = std::nullopt,
         bool ccw = true);

  const std::string& tip() const { return tip_; }
  bool dogru_mu() const { return tip_ == "dogru"; }
  Nokta2 a() const { return a_; }
  Nokta2 b() const { return b_; }
  const Yuzey* yuzey() const { return yuzey_; }
  // "SILINDIR", "KONI", "DUZLEM", "TORUS", "KURE" (another text for an
  // element without such a face).
  const std::string& tur() const { return tur_; }
  std::optional<Nokta2> merkez() const { return merkez_; }
  std::optional<double> yaricap() const { return yaricap_; }
  bool ccw() const { return ccw_; }

  // A new element from b to a, ccw negated, taraf copied; the other marks
  // are not carried over.
  Parca2 ters() const;

  // Polyline from a to b with the default sampling: [a, b] for a line; for an
  // arc one segment per full 5 degrees of sweep, at least 6.
  const Poligon2& noktalar() const { return noktalar_; }
  // The same with n segments for an arc (n <= 0: the default; at most 2^20).
  Poligon2 noktalar(int n) const;

  Nokta2 orta() const;
  // Length of the default polyline (an arc's chord polygon).
  double uzunluk() const;
  ParcaAnahtari anahtar() const;

  // Ranges over the default polyline.
  double z_alt() const { return z_alt_; }
  double z_ust() const { return z_ust_; }
  double r_alt() const { return r_alt_; }
  double r_ust() const { return r_ust_; }

  // All coordinates (and an arc's centre and radius) finite.
  bool sonlu_mu() const;

  // Side: "" until classified, then "DIS" or "IC".
  std::string taraf;
  // Side undercut and the z direction (+1 / -1, else 0) in which it opens.
  bool yan = false;
  int yan_yon = 0;
  // Stands for a modelled thread or lies in its z range.
  bool dis_modeli = false;

 private:
  std::string tip_;
  Nokta2 a_;
  Nokta2 b_;
  const Yuzey* yuzey_;
  std::string tur_;
  std::optional<Nokta2> merkez_;
  std::optional<double> yaricap_;
  bool ccw_;
  Poligon2 noktalar_;
  double z_alt_ = 0.0, z_ust_ = 0.0, r_alt_ = 0.0, r_ust_ = 0.0;
};

}  // namespace redav
