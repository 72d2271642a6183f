// Moves and computed paths: what every toolpath is made of. Coordinates are
// those of the setup: u along the rotation axis, r the radius (X = 2r), mm.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/json.hpp"
#include "core/nokta.hpp"

namespace redav {

// The chain of a turning operation: (u, r) points in the setup frame, from
// the part's free end toward the chuck unless the geometry asks otherwise.
using Zincir = Poligon2;

// Spindle data of a path (keys "sabit_kesme", "s", "vc", "max", "min",
// "f_dk", "canli", "elle"), filled by the compute pipeline.
using DevirBilgisi = Json;

// One live-tool drilling or tapping hole for the canned-cycle writer.
using CevrimKaydi = Json;

// One move of a tool.
struct Hareket {
  int g;               // 0 rapid, 1 feed, 32 thread pass, 4 dwell
  double u;            // programmed point (tool reference point)
  double r;
  double cu;           // centre of the nose radius
  double cr;
  double f = 0.0;      // mm/rev; thread lead on g 32; seconds on g 4; mm/min on live-tool moves
  std::string tur;     // move kind tag ("dis", "ic", "yan", "kanal_dis", "matkap", "freze_...", ...)
  std::optional<double> c;  // C angle, degrees (live tool)
  double y = 0.0;           // Y offset (live tool)
  std::optional<double> b;  // B angle, degrees (inclined live tool)
  bool kanal_kaba = false;  // roughing plunge of the grooving writer
  bool finis_hareketi = false;  // finishing pass of a rough + finish operation

  // The first five values are always given.
  Hareket(int g_, double u_, double r_, double cu_, double cr_, double f_ = 0.0, std::string tur_ = {},
          std::optional<double> c_ = std::nullopt, double y_ = 0.0, std::optional<double> b_ = std::nullopt)
      : g(g_), u(u_), r(r_), cu(cu_), cr(cr_), f(f_), tur(std::move(tur_)), c(c_), y(y_), b(b_) {}

  // Live-tool move (tag begins with "freze"): c, y and b apply, f is mm/min.
  bool freze_mi() const { return tur.starts_with("freze"); }

  friend bool operator==(const Hareket&, const Hareket&) = default;
};

// A region that roughing bridges instead of entering: u_a <= u_b, and the
// greatest radial depth of the profile below the bridge.
struct AtlananBolge {
  double u_a = 0.0;
  double u_b = 0.0;
  double derinlik = 0.0;
  friend bool operator==(const AtlananBolge&, const AtlananBolge&) = default;
};

// What every turning toolpath writer returns. A refusal is an empty move
// list with exactly one warning.
struct YolSonucu {
  std::vector<Hareket> hareketler;
  std::vector<std::string> uyarilar;
};

// The computed path of one operation; kept in memory on the operation,
// never written to the project file.
struct Yol {
  std::vector<Hareket> hareketler;
  std::vector<std::string> uyarilar;
  DevirBilgisi devir = Json::object();
  std::int64_t takim_no = 0;
  double sure = 0.0;  // minutes
  std::string ozet;
  std::vector<CevrimKaydi> cevrim;
  std::vector<AtlananBolge> atlanan;
};

// Default clearances, mm.
inline constexpr double GUVENLI = 2.0;    // radial safety clearance
inline constexpr double GUVENLI_Z = 2.0;  // axial safety clearance
inline constexpr double GERI = 0.5;       // retract after a pass (never changes)

// The clearances of one computation, handed down to the toolpath writers.
// The compute pipeline fills them from the operation; every other reader
// gets the defaults.
struct GuvenliMesafeler {
  double guvenli = GUVENLI;
  double guvenli_z = GUVENLI_Z;
};

}  // namespace redav
