// Pieces of the grooving path: the groove region chosen from the selected
// contour, and one radial plunge of a grooving insert.
#pragma once

#include <string>
#include <vector>

#include "core/json.hpp"
#include "model/stok/stok.hpp"
#include "model/yol.hpp"

namespace redav {

// The axial range a groove clears. In a single plunge (`tek_dalma`) `u_a` is
// the insert's left corner and u_b = u_a + w.
struct KanalBolgesi {
  double u_a = 0.0;
  double u_b = 0.0;
  bool tek_dalma = false;
  std::vector<std::string> uyarilar;
};

// Walls are radial pieces of `zin` (|du| < 1e-6, |dr| > 0.2), one per u
// within 1e-4. With one selected element (`oge_sayisi` 1) the result is one
// plunge aligned by `hizalama` ("oto", "sol", "sag", "orta") to the single
// wall (the free side judged on `hedef` 0.5 mm either side) or to the
// element's extent; otherwise the range between the outermost walls, or the
// chain's extent when it has fewer than two. Warns when a single wall's side
// is undecided and when a single element is narrower than the insert.
// `zin` must hold at least one point.
KanalBolgesi kanal_bolgesi(const Zincir& zin, const Stok& hedef, double w, bool ic, int oge_sayisi = 0,
                           const std::string& hizalama = "oto");

// Appends one radial plunge at u = `uk` from the approach radius `r_ust` to
// `r_hedef` (nose centre = programmed point, tag `tur`), pecking by "gaga"
// with the retract "gaga_geri" (0.5 when 0 or empty) when "gaga" > 1e-6; the
// material surface is taken at `r_ust` - clearance outside and `r_ust` + 0.5
// inside. Reads "f" (required). Writes at most kEnCokGaga pecks: the caller
// refuses peck depths that would need more (the final feed reaches the
// target in every case).
void _dal(std::vector<Hareket>& h, double uk, double r_ust, double r_hedef, const Json& tek, const std::string& tur,
          bool ic, const GuvenliMesafeler& gm = {});

}  // namespace redav
