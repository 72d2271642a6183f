// One STEP face into one element of the half profile: cylinders, cones and
// planes perpendicular to the axis give lines, tori and spheres give arcs.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "geometry/profil/asamalar.hpp"
#include "geometry/step/model.hpp"

namespace redav::profil {
namespace {

using step_oku::Vektor3;

// A surface size the branch needs; a missing or non-numeric one is the
// face's failure, reported by the caller.
double parametre(const Yuzey& y, const char* ad) {
  const auto it = y.parametre.find(ad);
  if (it == y.parametre.end()) throw std::runtime_error(std::string("eksik parametre '") + ad + "'");
  if (!it->is_number()) throw std::runtime_error(std::string("sayı olmayan parametre '") + ad + "'");
  const double v = it->get<double>();
  if (!std::isfinite(v)) throw std::runtime_error(std::string("sonlu olmayan parametre '") + ad + "'");
  return v;
}

}  // namespace

std::optional<Parca2> yuzey_profili(const Yuzey& y, const Eksen& eksen, const std::vector<Vektor3>& noktalar,
                                    std::optional<double> z_ortalama,
                                    std::optional<std::pair<double, double>> z_uclar) {
  if (noktalar.empty()) return std::nullopt;
  Poligon2 pts;
  pts.reserve(noktalar.size());
  for (const Vektor3& p : noktalar) {
    const auto [z, r] = eksen.zr(p);
    pts.push_back({z, r});
  }
  double z0 = pts[0].z, z1 = pts[0].z;
  for (const Nokta2& p : pts) {
    z0 = std::min(z0, p.z);
    z1 = std::max(z1, p.z);
  }
  if (!y.yer) return std::nullopt;
  const step_oku::Yer& yer = *y.yer;
  const std::string& tur = y.tur;

  if (tur == "SILINDIR") {
    if (!eksen.ayni_mi(yer.o, yer.z)) return std::nullopt;
    const double r = parametre(y, "r");
    if (z1 - z0 < TOL) return std::nullopt;
    return Parca2("dogru", {z0, r}, {z1, r}, &y, "SILINDIR");
  }
  if (tur == "KONI") {
    if (!eksen.ayni_mi(yer.o, yer.z)) return std::nullopt;
    const double zo = eksen.zr(yer.o).first;
    const double s = step_oku::nokta_c(yer.z, eksen.z()) > 0 ? 1.0 : -1.0;
    const double t = std::tan(parametre(y, "yari_aci"));
    const double r0 = parametre(y, "r");
    auto rz = [&](double z) { return r0 + s * (z - zo) * t; };
    if (z1 - z0 < TOL) {
      if (std::fabs(t) < 1e-12) return std::nullopt;
      const double z_tepe = zo - r0 / (s * t);
      double toplam = 0.0;
      for (const Nokta2& p : pts) toplam += p.r;
      const double ra = toplam / static_cast<double>(pts.size());
      return Parca2("dogru", {z0, ra}, {z_tepe, 0.0}, &y, "KONI");
    }
    return Parca2("dogru", {z0, std::max(rz(z0), 0.0)}, {z1, std::max(rz(z1), 0.0)}, &y, "KONI");
  }
  if (tur == "DUZLEM") {
    if (1.0 - std::fabs(step_oku::nokta_c(yer.z, eksen.z())) > ACI_TOL) return std::nullopt;
    const double z = eksen.zr(yer.o).first;
    const bool eksenli = _duzlem_ekseni_iceriyor(y, eksen);
    if (!_eksen_merkezli_yay_var(y, eksen)) {
      const bool uc = !z_uclar || std::min(std::fabs(z - z_uclar->first), std::fabs(z - z_uclar->second)) < 0.01;
      if (!(eksenli && uc)) return std::nullopt;
    }
    double rmin = pts[0].r, rmax = pts[0].r;
    for (const Nokta2& p : pts) {
      rmin = std::min(rmin, p.r);
      rmax = std::max(rmax, p.r);
    }
    const double r0 = eksenli ? 0.0 : rmin;
    if (rmax - r0 < TOL) return std::nullopt;
    return Parca2("dogru", {z, r0}, {z, rmax}, &y, "DUZLEM");
  }
  if (tur == "TORUS") {
    if (!eksen.ayni_mi(yer.o, yer.z)) return std::nullopt;
    const double zc = eksen.zr(yer.o).first;
    const double R = parametre(y, "R"), rt = parametre(y, "r");
    const auto sonuc = _kapsayan_yay({zc, R}, rt, pts);
    if (!sonuc) return std::nullopt;
    return Parca2("yay", sonuc->a, sonuc->b, &y, "TORUS", Nokta2{zc, R}, rt, sonuc->ccw);
  }
  if (tur == "KURE") {
    const auto [zc, rmerk] = eksen.zr(yer.o);
    if (rmerk > EKSEN_MESAFE) return std::nullopt;
    const double R = parametre(y, "r");
    if (z1 - z0 < TOL) {
      const double zb = pts[0].z;
      double yon = (!z_ortalama || zb >= *z_ortalama) ? 1.0 : -1.0;
      if (std::fabs(zb - zc) > TOL) yon = zb > zc ? 1.0 : -1.0;
      pts.push_back({zc + yon * R, 0.0});
    }
    const auto sonuc = _kapsayan_yay({zc, 0.0}, R, pts);
    if (!sonuc) return std::nullopt;
    return Parca2("yay", sonuc->a, sonuc->b, &y, "KURE", Nokta2{zc, 0.0}, R, sonuc->ccw);
  }
  return std::nullopt;
}

std::optional<Parca2> yuzey_profili(const Yuzey& y, const Eksen& eksen, std::optional<double> z_ortalama,
                                    std::optional<std::pair<double, double>> z_uclar) {
  return yuzey_profili(y, eksen, y.noktalar(), z_ortalama, z_uclar);
}

}  // namespace redav::profil
