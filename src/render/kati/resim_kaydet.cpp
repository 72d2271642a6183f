#include "render/kati/resim_kaydet.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/dil.hpp"
#include "core/dosya.hpp"
#include "core/hata.hpp"
#include "geometry/profil/profil.hpp"
#include "render/kati/ag.hpp"
#include "render/kati/ciz.hpp"

namespace redav::kati {

Sigdirma sigdir(double xmin, double xmax, double ymin, double ymax, int W, int H) {
  const double olcek = 0.9 * std::min(W / std::max(xmax - xmin, 0.000001), H / std::max(ymax - ymin, 0.000001));
  return {olcek, {W / 2.0 - olcek * (xmax + xmin) / 2.0, H / 2.0 + olcek * (ymax + ymin) / 2.0}};
}

std::optional<std::filesystem::path> resim_kaydet(const Profil* pr, const std::filesystem::path& yol, int W, int H,
                                                  double yaw, double pitch, Rgb zemin) {
  if (!pr) return std::nullopt;
  const Ag ag(pr, 40000);
  const Gorunum g(yaw, pitch);
  // Extent sampled at every fourth grid angle of every ring.
  bool var = false;
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  for (const Nokta2& h : ag.halkalar()) {
    for (std::size_t j = 0; j < ag.cs().size(); j += 4) {
      const CosSin a = ag.cs()[j];
      const Vek3 v = g.don({h.z, h.r * a.c, h.r * a.s});
      if (!var) {
        x0 = x1 = v[0];
        y0 = y1 = v[1];
        var = true;
      }
      x0 = std::min(x0, v[0]);
      x1 = std::max(x1, v[0]);
      y0 = std::min(y0, v[1]);
      y1 = std::max(y1, v[1]);
    }
  }
  if (!var) return std::nullopt;
  const Sigdirma s = sigdir(x0, x1, y0, y1, W, H);
  KatiSecenek secenek;
  secenek.zemin = zemin;
  const KatiCizim c = ciz(ag, yaw, pitch, s.olcek, s.kay, {std::max(W, 2), std::max(H, 2)}, secenek);
  std::string png, hata;
  try {
    png = png_kodla(c.resim);
  } catch (const std::runtime_error& e) {
    hata = e.what();
  }
  if (!hata.empty() || !dosya_yaz_atomik(yol, png, &hata)) throw KullaniciHatasi(dil::c("Resim kaydedilemedi: ") + hata);
  return yol;
}

}  // namespace redav::kati
