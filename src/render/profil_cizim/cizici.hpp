// The half-profile drawer: the analysed part in the Z-R plane as a full
// longitudinal section (profile above the axis, its grey mirror below), with
// the raw stock, the band machined in a setup, chuck and jaws, tailstock,
// work zero, length and diameter dimensions and the stock caption. Written
// against the canvas interface only, so every canvas draws the same picture.
//
// Drawing coordinate u (mm): u = z for the part view and for a setup that
// keeps the part as it is; u = z_min - z for a turned-round setup, whose
// left part end then lies at u = 0. The work-zero shift is not part of u: it
// is drawn as the Z0 mark and applied by whoever reads `imlec`.
// A point (u, r) lies at (x0 + s*u, ym - s*r) above the axis and at
// (x0 + s*u, ym + s*r) below it (pixels, y downward).
//
// Labels are recorded in Turkish; a canvas that shows them translates them.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "geometry/profil/profil.hpp"
#include "model/proje.hpp"
#include "render/tuval/tuval.hpp"

namespace redav::profil_cizim {

inline constexpr std::string_view DIS_RENK = "#2563EB";   // outer profile elements
inline constexpr std::string_view IC_RENK = "#16A34A";    // inner (and unclassified) elements
inline constexpr std::string_view SECIM = "#FACC15";      // the selected element
inline constexpr std::string_view DOLGU = "#DBEAFE";      // part fill, upper half
inline constexpr std::string_view DOLGU_ALT = "#EEF2F7";  // part fill, lower half
inline constexpr std::string_view HAM_DOLGU = "#FED7AA";  // raw stock fill
inline constexpr std::string_view HAM_CIZGI = "#EA580C";  // raw stock outline and caption
inline constexpr std::string_view CENE = "#475569";       // jaws
inline constexpr std::string_view AYNA = "#94A3B8";       // chuck body
inline constexpr std::string_view BOLGE = "#FEF9C3";      // band machined in the setup
inline constexpr std::string_view EKSEN = "#EF4444";      // axis and work zero

// The screen transform of the last drawing.
struct Donusum {
  double s = 1.0;    // pixels per mm
  double x0 = 0.0;   // screen x of u = 0
  double ym = 0.0;   // screen y of the rotation axis
  bool ters = false;  // the drawn setup turns the part round
  // The drawn setup, an element of the project handed to `ciz` (valid while
  // that project is); null for the part view.
  const Baglama* b = nullptr;
};

class Cizici {
 public:
  // The canvas is borrowed and must outlive the drawer.
  explicit Cizici(TuvalArayuzu& c) : c(c) {}

  TuvalArayuzu& c;
  // Nothing before the first drawing, after a drawing without analysis and
  // after a drawing that could not be fitted.
  std::optional<Donusum> donusum;

  // Clears the canvas and draws view `gorunum` (0 the whole part, n the n-th
  // setup of `proje`; a number beyond the setups draws the part view). `pr`
  // null: the canvas stays empty. `proje` null: the part without stock,
  // setup band, chuck, tailstock and caption. `secili`: the element of
  // pr->parcalar to highlight, compared by address.
  // A canvas 120 px wide or narrower leaves the canvas empty and `donusum`
  // nothing. Throws KullaniciHatasi when the scene has no point at all (no
  // loop and no stock), and when a tailstock is to be drawn for a scene
  // without part or stock points (the layers before it stay drawn).
  void ciz(const Profil* pr, const Proje* proje = nullptr, int gorunum = 0, const Parca2* secili = nullptr);

  // Screen point -> (u, X): the drawing's axial coordinate and the diameter,
  // mm; the same X above and below the axis. Nothing without a transform.
  std::optional<std::pair<double, double>> imlec(double ex, double ey) const;
};

}  // namespace redav::profil_cizim
