// The collision-check driver: the moves of one operation applied to the
// stock while the tool's section is stepped along them and tested against
// the remaining material, the finished part, the chuck and the tailstock.
//
// Positions are in the setup frame: u along the axis, r the radius, mm.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "geometry/profil/profil.hpp"
#include "model/carpisma_olayi.hpp"
#include "model/proje.hpp"
#include "model/stok/stok.hpp"
#include "model/takim/takim.hpp"
#include "model/yol.hpp"
#include "toolpath/carpisma/engeller.hpp"
#include "toolpath/carpisma/kesit.hpp"
#include "toolpath/carpisma/profil.hpp"
#include "toolpath/talas.hpp"

namespace redav::carpisma {

inline constexpr double ADIM = 0.5;     // step along a cutting move (mm)
inline constexpr double ADIM_G0 = 1.0;  // step along a rapid move (mm)
// Largest number of steps of one move: a longer move is stepped more coarsely.
inline constexpr double ADIM_SINIRI = 100000.0;

// Display names of the seven kinds, in table order (Turkish; shown through
// dil::c).
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 7> ADLAR{{
    {"tutucu", "Tutucu çarpması"},
    {"uc", "Uç arka kenarı sürtüyor"},
    {"parca", "Parçaya dalma (takım kesiti)"},
    {"hizli", "Hızlı harekette çarpma"},
    {"ayna", "Ayna / çene çarpması"},
    {"punta", "Punta çarpması"},
    {"komsu", "Taretteki komşu takım çarpması"},
}};

// A finding counts only when its overlap is strictly greater than this (mm).
inline constexpr std::array<std::pair<std::string_view, double>, 6> TOL{{
    {"tutucu", 0.15},
    {"uc", 0.1},
    {"parca", 0.08},
    {"hizli", 0.15},
    {"ayna", 0.0},
    {"punta", 0.0},
}};

// The Turkish display name of kind `tur`; empty text for an unknown kind.
std::string_view ad(std::string_view tur);

// The tolerance of kind `tur`; none for "komsu" and unknown kinds.
std::optional<double> tol(std::string_view tur);

// The tool's front view, as the section is built from it.
using GorunusKaynagi = std::function<Gorunus(const Takim&)>;

// The turret neighbour-tool check: the other tools on the turret of `t`
// while it follows `hareketler`, against the material before the operation
// and the fixture boxes. Returns "komsu" records with "k", "t", "tur",
// "derin", "u", "r", "ad" and "yer"; may throw.
using KomsuKontrolu = std::function<std::vector<CarpismaOlayi>(
    const Proje&, const Stok&, const Engeller&, const Takim&, const std::vector<Hareket>&)>;

// The pair (move index, fraction) at which a run stops.
struct Dur {
  std::int64_t k = 0;
  double tt = 1.0;
};

// The result of a run without a moment.
struct KontrolSonucu {
  std::vector<islem::TalasOlayi> hizli;    // rapids that removed more than 0.02 mm, in move order
  std::vector<CarpismaOlayi> carpismalar;  // neighbour-tool records first, then one per move and kind
  std::vector<std::string> uyarilar;       // what the check could not do
};

// The state at one moment of a checked operation. The driver fills s … eng;
// the moment-state function `an` adds t, b, k, h and kesit.
struct AnDurumu {
  Stok s;  // the material as cut up to and including the stopping step
  Stok g;  // the shadow stock; at the end of a skipped move a copy of s
  // Absent at the end of a skipped move; present without a value on a step
  // that cut no footprint (rapid, or a thread or turned-tool operation);
  // else the shadow stock just before the footprint was cut.
  std::optional<std::optional<Stok>> g_on;
  Profil P;
  double U = 0.0;  // the tool's reference point for p
  double R = 0.0;
  Hareket p;  // the interpolated record of the stopping step, or the skipped move
  Engeller eng;

  Takim t;
  std::optional<Baglama> b;
  std::int64_t k = 0;
  std::shared_ptr<const Stok> h;  // the finished part, shared and read-only; may be null
  TakimKesiti kesit;              // the section placed at (U, R)
};

// The tool's reference point on move record `h`: the nose-radius centre
// (cu, cr) for "dis_kalem" and "ic_kalem", the programmed point (u, r) for
// every other kind.
Nokta2 _ref(const Takim& t, const Hareket& h);

// The record at fraction `t` of the move from `a` to `b` (not limited to
// 0..1): g, f and tur of b; u, r, cu, cr and y linear; c of a while a has one
// and t < 1, else of b; no B angle.
Hareket _ara(const Hareket& a, const Hareket& b, double t);

// The display line of one finding: name, " (ad)" when the record has a
// neighbour tool's name, depth, move, Z and X (the diameter), two decimals.
std::string mesaj(const CarpismaOlayi& o);

// Applies `hareketler` (first record: the start point) to `s` in place with
// the removal `_kes`, exactly as `uygula` does, and steps the section of `t`
// (from `gorunus`) along every move: steps of ADIM (ADIM_G0 on rapids), the
// step's chip cut from a shadow copy before its checks. Findings deeper
// than their tolerance are kept once per move and kind (deepest, the
// earliest step on ties), each with its "mesaj". `h` is the finished part
// (no "parca" check without it); the chuck and tailstock boxes are made only
// with `proje`, `pr` and `b`; `komsu` runs once with `proje`, and when it
// throws the rest of the check goes on and `uyarilar` says so. Thread
// operations ("dis_dis", "ic_dis" by `isl_tur` or by move) and operations
// with turned-tool ("yan") moves get only the fixture checks. Live-tool,
// tapping, and drilling moves of a tool that is not a drill are not
// stepped. No tool or no moves: nothing happens. Other errors reach the
// caller with `s` cut up to the failing move.
KontrolSonucu uygula_kontrol(Stok& s, const Stok* h, const std::vector<Hareket>& hareketler, const Takim* t,
                             const Gorunus& gorunus, const Baglama* b = nullptr, const Proje* proje = nullptr,
                             const redav::Profil* pr = nullptr, std::string_view isl_tur = {},
                             const KomsuKontrolu& komsu = {});

// The same run, cutting `s` step by step, stopped at the first step of move
// dur.k whose fraction reaches dur.tt - 1e-9, or at the end of a skipped
// move whose index is dur.k or more; the state of that moment (t, b, k, h
// and kesit left empty), none when the moves end first or there is no tool
// or no move. No neighbour check runs.
std::optional<AnDurumu> uygula_kontrol(Stok s, const Stok* h, const std::vector<Hareket>& hareketler,
                                       const Takim* t, const Gorunus& gorunus, const Baglama* b,
                                       const Proje* proje, const redav::Profil* pr, std::string_view isl_tur,
                                       Dur dur);

}  // namespace redav::carpisma
