// The drawing of an on-axis drilling operation, independent of the part:
// the hole, the drill silhouette standing at its bottom, the feed arrow, the
// peck marks, the bottom line, the tip, the depth dimension with its text,
// and a picked bottom point. The caller hands in its own screen mapping, so
// the same drawing serves the half-profile pane and the drilling-depth page.
//
// Lengths are mm in the operation's setup frame: u along the spindle axis,
// 0 at the finished face, negative into the part; r the radius (negative on
// the far side of the axis).
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/nokta.hpp"
#include "model/islem/islem.hpp"
#include "model/islem/profil_arayuzu.hpp"
#include "model/proje.hpp"
#include "model/takim/takim.hpp"
#include "render/tuval/tuval.hpp"

namespace redav::delik_cizim {

// Operation types that have a drilling drawing, in this order.
inline constexpr std::array<std::string_view, 2> DELIK_TURLERI = {"delme", "raybalama"};

// Above this many peck positions none are recorded: a tiny peck step over a
// deep hole would otherwise fill memory.
inline constexpr std::size_t kEnCokGagaIzi = 1000;

struct DelikCizimVerisi {
  Takim t;
  std::optional<Baglama> b;  // the operation's setup; nothing when no setup has its number
  double derin = 0.0;        // drilling depth L from the finished face, positive into the part
  double R = 0.0;            // drill radius
  double t_uc = 0.0;         // axial length of the point cone, >= 0
  double u_uc = 0.0;         // the tip: the deepest point of the hole
  double u_tam = 0.0;        // where the full diameter ends: u_uc + t_uc
  bool uc_haric = true;      // L ends at the shoulder and the point lies beyond it
  double off = 0.0;          // U-drill radial offset (hole radius R + off, axis at r = off)
  Poligon2 poli;             // silhouette (w, p): tip at w = 0, w toward the shank
  std::vector<double> gagalar;  // peck positions u, shallowest first
  std::string mod;           // "geometri", "deger" or "nokta" (or what the record holds)
  std::optional<double> dip_z;  // the picked bottom point, part z
};

// The polygons of a tool's front view in order (a rotating tool: one
// polygon in (w, p)); it may throw. The drawing takes the first one.
using OnGorunus = std::function<std::vector<Poligon2>(const Takim& t)>;

// The five-point outline of a plain drill: tip, shoulders, shank end of
// length max(derin, 3 * cap).
Poligon2 yedek_silueti(double R, double t_uc, double derin, double cap);

// The drilling data of operation `isl`; nothing when its type is not in
// DELIK_TURLERI, its tool is missing or has no positive diameter, or its
// depth cannot be had (the depth's own warning case). `pr` is the profile
// view the depth modes read. `on_gorunus` gives the silhouette; empty, or
// failing, or without a polygon: the five-point outline. A technology value
// that is no number throws KullaniciHatasi.
std::optional<DelikCizimVerisi> bilgi(const Proje& proje, const islem::IslemProfili& pr, const Islem& isl,
                                      const OnGorunus& on_gorunus = {});

// Setup frame (u, r) in mm -> canvas pixels.
using EkranEslemesi = std::function<TuvalNoktasi(double u, double r)>;

// Draws the operation; nothing for a null `d`. `nokta`: a picked bottom
// point (u, r) shown as a ring and cross. `yazi` false leaves out only the
// dimension text, whose phrases pass through dil::c.
void ciz(TuvalArayuzu& c, const EkranEslemesi& E, const DelikCizimVerisi* d,
         std::optional<Nokta2> nokta = std::nullopt, bool yazi = true);

inline void ciz(TuvalArayuzu& c, const EkranEslemesi& E, const std::optional<DelikCizimVerisi>& d,
                std::optional<Nokta2> nokta = std::nullopt, bool yazi = true) {
  ciz(c, E, d ? &*d : nullptr, nokta, yazi);
}

// The dimension text, e.g. "Z-25.00 · L=25 (uç hariç, değer)".
std::string olcu_yazisi(const DelikCizimVerisi& d);

}  // namespace redav::delik_cizim
