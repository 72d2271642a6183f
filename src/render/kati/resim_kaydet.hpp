// The part as a shaded solid in a PNG picture (the quote picture).
#pragma once

#include <filesystem>
#include <optional>

#include "geometry/gorunum/gorunum.hpp"
#include "geometry/gorunum/palet.hpp"

namespace redav {
struct Profil;
}

namespace redav::kati {

struct Sigdirma {
  double olcek = 1.0;
  EkranNoktasi kay;
};

// Scale and offset that put the extent [xmin, xmax] x [ymin, ymax] (view
// millimetres) at the centre of a W x H picture, the limiting direction
// filling 90 % of it. A span of zero never limits the scale.
Sigdirma sigdir(double xmin, double xmax, double ymin, double ymax, int W, int H);

// Renders the part of `pr` (mesh budget 40000) fitted into a W x H picture
// seen from (yaw, pitch) on `zemin`, and writes it to `yol` as PNG whatever
// the extension, through a temporary file, so a failure leaves any existing
// file as it was. Returns `yol`; nothing, and writes nothing, when `pr` is
// null or its mesh is empty. Throws KullaniciHatasi "Resim kaydedilemedi:
// <reason>" when the file cannot be written.
std::optional<std::filesystem::path> resim_kaydet(const Profil* pr, const std::filesystem::path& yol, int W = 520,
                                                  int H = 380, double yaw = -0.6, double pitch = 0.38,
                                                  Rgb zemin = ZEMIN_RGB);

}  // namespace redav::kati
