#include "geometry/freze/silindir.hpp"

#include <algorithm>
#include <cmath>

#include "core/sayi.hpp"

namespace redav::freze {
namespace {

bool sonlu(const Yerel& v) { return std::isfinite(v.z) && std::isfinite(v.x) && std::isfinite(v.y); }

// A key number: rounded to `ondalik` decimals, −0.0 folded into 0.0.
double anahtar_sayisi(double v, int ondalik) {
  const double y = yuvarla(v, ondalik);
  return y == 0.0 ? 0.0 : y;
}

SilindirGrubu& grup_bul(SilindirGruplari& t, SilindirGruplari::Anahtar anahtar, SilindirGrubu yeni) {
  auto [it, eklendi] = t.dizin.try_emplace(std::move(anahtar), t.gruplar.size());
  if (eklendi) t.gruplar.push_back(std::move(yeni));
  return t.gruplar[it->second];
}

}  // namespace

bool _silindir_topla(const Cerceve& cer, const step_oku::Yuzey& yz, SilindirGruplari& gruplar) {
  const auto rit = yz.parametre.find("r");
  if (rit == yz.parametre.end() || !rit->is_number()) return false;
  const double r = rit->get<double>();
  if (!std::isfinite(r) || r <= 0.0 || !yz.yer) return false;
  const Yerel o = _yerel(cer, yz.yer->o);
  Yerel a = _yon(cer, yz.yer->z);
  if (!sonlu(o) || !sonlu(a)) return false;
  // The reader gives unit axes; anything else is made one, a zero axis refused.
  const double L3 = std::sqrt(a.z * a.z + a.x * a.x + a.y * a.y);
  if (!(L3 > 1e-9)) return false;
  if (std::fabs(L3 - 1.0) > 1e-12) a = {a.z / L3, a.x / L3, a.y / L3};

  std::vector<Yerel> pts;
  for (const Vektor3& q : yz.noktalar()) {
    pts.push_back(_yerel(cer, q));
    if (!sonlu(pts.back())) return false;
  }

  SilindirGrubu* g = nullptr;
  if (std::fabs(a.z) < 0.001) {
    const double L = std::hypot(a.x, a.y);
    double dx = a.x / L, dy = a.y / L;
    const double t0 = -(o.x * dx + o.y * dy);
    const double px = o.x + t0 * dx, py = o.y + t0 * dy;
    if (dx < -1e-9 || (std::fabs(dx) < 1e-9 && dy < 0)) dx = -dx, dy = -dy;
    SilindirGrubu yeni;
    yeni.tur = "radyal";
    yeni.r = r;
    yeni.z = o.z;
    yeni.d = {0.0, dx, dy};
    yeni.p = {0.0, px, py};
    g = &grup_bul(gruplar,
                  {"radyal",
                   {anahtar_sayisi(o.z, 2), anahtar_sayisi(dx, 3), anahtar_sayisi(dy, 3), anahtar_sayisi(px, 2),
                    anahtar_sayisi(py, 2), anahtar_sayisi(r, 3)}},
                  std::move(yeni));
  } else if (1.0 - std::fabs(a.z) < 0.001) {
    if (std::hypot(o.x, o.y) < 0.05) return false;
    SilindirGrubu yeni;
    yeni.tur = "eksenel";
    yeni.r = r;
    yeni.o = {0.0, o.x, o.y};
    g = &grup_bul(gruplar, {"eksenel", {anahtar_sayisi(o.x, 2), anahtar_sayisi(o.y, 2), anahtar_sayisi(r, 3)}},
                  std::move(yeni));
  } else {
    if (a.z < 0) a = {-a.z, -a.x, -a.y};
    const double t0 = -o.z / a.z;
    const double qx = o.x + t0 * a.x, qy = o.y + t0 * a.y;
    if (!std::isfinite(qx) || !std::isfinite(qy)) return false;
    SilindirGrubu yeni;
    yeni.tur = "egik";
    yeni.r = r;
    yeni.d = a;
    yeni.o = o;
    g = &grup_bul(gruplar,
                  {"egik",
                   {anahtar_sayisi(a.z, 3), anahtar_sayisi(a.x, 3), anahtar_sayisi(a.y, 3), anahtar_sayisi(qx, 2),
                    anahtar_sayisi(qy, 2), anahtar_sayisi(r, 3)}},
                  std::move(yeni));
  }
  g->pts.insert(g->pts.end(), pts.begin(), pts.end());
  return true;
}

double _kapsama(const std::vector<double>& acilar) {
  std::vector<double> a;
  a.reserve(acilar.size());
  for (double v : acilar)
    if (std::isfinite(v)) a.push_back(mod_taban(v, 360.0));
  if (a.empty()) return 0.0;
  std::sort(a.begin(), a.end());
  double en_buyuk = a.front() + 360.0 - a.back();
  for (std::size_t i = 1; i < a.size(); ++i) en_buyuk = std::max(en_buyuk, a[i] - a[i - 1]);
  return 360.0 - en_buyuk;
}

}  // namespace redav::freze
