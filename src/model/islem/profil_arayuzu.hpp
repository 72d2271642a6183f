// What the operation defaults read of the part analysis, and the services of
// the chain, feature and lettering modules that they call. The modules above
// this layer fill it from their results; a service left empty proposes
// nothing, so the defaults still build a complete record without it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.hpp"
#include "core/nokta.hpp"
#include "model/proje.hpp"
#include "model/yol.hpp"

namespace redav::islem {

// One half-profile element, part frame (z, r), mm.
struct ProfilParcasi {
  Nokta2 a;
  Nokta2 b;
  std::string taraf;        // "DIS" outer, "IC" inner
  bool dis_modeli = false;  // the cylinder that stands for a modelled thread
};

struct IslemProfili {
  std::vector<ProfilParcasi> parcalar;
  double z_min = 0.0;  // smallest part z (z = 0 at the finished right face)
  double z_max = 0.0;
  double r_max = 0.0;
  // Modelled threads (DisKaydi): keys "ic", "z0", "hatve" are read.
  std::vector<Json> disler;

  double boy() const { return z_max - z_min; }

  // Proposed chain of a turning type in setup `b` (null: no setup): indices
  // into `parcalar`. Indices out of range are dropped by the caller.
  std::function<std::vector<std::size_t>(std::string_view tur, const Baglama* b,
                                         const std::vector<Baglama>& baglamalar)>
      otomatik_geometri;
  // The chain of a geometry mapping in the setup frame, free end first.
  std::function<Zincir(const Json& geometri, const Baglama* b)> zincir;
  // Outer material radius of the part at part z; 0.0 where no loop spans z.
  std::function<double(double z)> dis_r;
  // Numbers of the live-tool features proposed for a type in setup `b`.
  std::function<std::vector<std::int64_t>(std::string_view tur, const Baglama* b)> varsayilan_secim;
  // The live-tool features (Ozellik records, numbered in "no"; "cap",
  // "boyut", "y0", "y1", "kama" are read).
  std::function<std::vector<Json>()> ozellikler;
  // Width in mm of a text laid out in the stroke font at a letter height.
  std::function<double(std::string_view metin, double yukseklik)> yazi_genisligi;
};

}  // namespace redav::islem
