// Where a tool stands: its placement at a move of a toolpath and the maps
// that carry a tool solid from its local frame into setup space.
//
// Setup space (a, b, c), mm: a is the setup coordinate u along the spindle
// axis, b lies across it in the direction of C = 0 (in the turning plane b
// is the radius r), c in the direction of C = 90. A position at radius r,
// angle C and offset Y lies at (u, r cos C - Y sin C, r sin C + Y cos C).
// Everything here is pure: the collision worker calls it beside the UI.
#pragma once

#include <optional>
#include <string_view>

#include "model/takim/takim.hpp"
#include "model/yol.hpp"
#include "toolpath/takim3b/yuz.hpp"

namespace redav::takim3b {

// The kind of a placement.
//   torna    turning tool in the turning plane (C = 0, no Y)
//   eksen    rotating tool on the spindle axis, its axis along +a
//   radyal   live tool with its axis across the spindle axis
//   eksenel  live tool with its axis parallel to the spindle axis
//   egik     live tool tilted by B from radial toward +a
enum class KonumTuru { torna, eksen, radyal, eksenel, egik };

// "torna", "eksen", "radyal", "eksenel" or "egik".
std::string_view konum_turu_adi(KonumTuru t);

// The placement of a tool's local origin (nose-arc centre, grooving corner,
// thread tip or rotating tool tip) in setup space. `u` is always given.
// `r` is the radius of the origin: the turning map needs it (it throws
// without), the rotating map reads an absent `r` as 0.0. `c` (degrees),
// `y` (mm) and `b` (degrees) of live tools: absent and 0 both place as 0.
struct TakimKonumu {
  TakimKonumu(KonumTuru tur_, double u_, std::optional<double> r_ = std::nullopt) : tur(tur_), u(u_), r(r_) {}

  KonumTuru tur;
  double u;
  std::optional<double> r;
  bool ic = false;  // "torna": an internal (bore-side) tool, mirrored across its u axis
  std::optional<double> c;
  double y = 0.0;
  std::optional<double> b;

  friend bool operator==(const TakimKonumu&, const TakimKonumu&) = default;
};

// The placement of tool `t` at move `h` (setup coordinates, so a turned-round
// setup needs nothing here). A move kind beginning with "freze" is a live
// move whatever the tool: "freze_egik" gives "egik" with the move's B; a kind
// containing "eksenel" or equal to "freze_alin" gives "eksenel"; any other
// "freze..." gives "radyal"; each with u, r, c, y of the move. Other moves go
// by the tool kind: "dis_kanal", "ic_kanal", "kesme", "dis_dis", "ic_dis" are
// "torna" at the programmed point (u, r), "dis_kalem" and "ic_kalem" "torna"
// at the nose-radius centre (cu, cr), `ic` for the "ic_" kinds; every other
// kind is "eksen" at (u, 0.0). C and B stay absent when the move has none.
TakimKonumu konum_hareketten(const Takim& t, const Hareket& h);

// The turning map M: (u, r, y) of the frame "torna" -> setup space.
//   side-facing (t.yan_mi(), bakis "aynaya" sg +1, "disa" sg -1):
//       (u0 + sg r, r0 + su u, y); `ic` takes no part
//   otherwise: (u0 + s u, r0 + aynala r, y), s = su
// su is -1 for a left-hand tool, aynala -1 for an internal placement. Bar
// rule: for a left-hand internal tool that is not side-facing, faces that
// are not insert-coloured (uc_rengi) keep s = +1: the insert is mirrored
// along u, the bar and head keep their direction.
struct TornaHaritasi {
  double u0 = 0.0;
  double r0 = 0.0;
  double su = 1.0;
  double aynala = 1.0;
  double sg = 1.0;
  bool yan = false;   // side-facing
  bool bara = false;  // the bar rule applies

  // The u factor s for a face or polygon of colour `renk`.
  double s(const Rgb& renk) const { return bara && !uc_rengi(renk) ? 1.0 : su; }
  // A point of a face of colour `renk`.
  V3 operator()(const V3& p, const Rgb& renk) const;
};

// M for tool `t` at `k`. Throws std::invalid_argument when `k` has no `r`.
TornaHaritasi torna_haritasi(const Takim& t, const TakimKonumu& k);

// The rotating map T: (p, q, w) of the frame "donen" -> P0 + p pv + q qv + w e.
// P0 = (u, r cos C - Y sin C, r sin C + Y cos C). By kind:
//   eksen, eksenel:   e (1, 0, 0), pv (0, cos C, sin C)
//   egik:             e (sin B, cos B cos C, cos B sin C),
//                     pv (cos B, -sin B cos C, -sin B sin C)
//   radyal (and torna): e (0, cos C, sin C), pv (1, 0, 0)
// and qv = e x pv.
struct DonenHaritasi {
  V3 P0{};
  V3 e{};
  V3 pv{};
  V3 qv{};

  V3 operator()(const V3& p) const;
};

DonenHaritasi donen_haritasi(const TakimKonumu& k);

// The faces `yuz` of frame `cer` carried into setup space for tool `t` at
// `konum`: M for "torna", T for "donen". One face per input face, in order,
// each with its points in their order, its colour, and its ref mapped by the
// same map (a mirror reverses the winding; the ref keeps the outside).
Yuzler yerlestir(const Yuzler& yuz, Cer cer, const Takim& t, const TakimKonumu& konum);

}  // namespace redav::takim3b
