#include "geometry/freze/delikler.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/freze/dis_r.hpp"

namespace redav::freze {
namespace {

double derece(double radyan) { return radyan * 180.0 / std::numbers::pi; }

std::optional<Ozellik> sonlu_ise(Ozellik f) {
  if (!sonlu_kayit(f)) return std::nullopt;
  return f;
}

}  // namespace

std::optional<Ozellik> _radyal(const Profil& pr, const SilindirGrubu& g) {
  double dx = g.d.x, dy = g.d.y;
  const double px = g.p.x, py = g.p.y;
  double nx = -dy, ny = dx;
  std::vector<double> ts, acilar;
  ts.reserve(g.pts.size());
  acilar.reserve(g.pts.size());
  for (const Yerel& q : g.pts) {
    const double t = (q.x - px) * dx + (q.y - py) * dy;
    ts.push_back(t);
    const double u = (q.x - px - t * dx) * nx + (q.y - py - t * dy) * ny;
    acilar.push_back(derece(std::atan2(u, q.z - g.z)));
  }
  if (_kapsama(acilar) < 300.0) return std::nullopt;
  double t0 = *std::min_element(ts.begin(), ts.end());
  double t1 = *std::max_element(ts.begin(), ts.end());
  double yd = px * nx + py * ny;
  const double ro = dis_r(pr, g.z);
  const double yuz = std::sqrt(std::max(ro * ro - yd * yd, 0.0));
  const bool boydan = t1 > yuz - 0.5 && t0 < -yuz + 0.5;
  if (!boydan && std::fabs(t0) > std::fabs(t1)) {
    dx = -dx, dy = -dy;
    const double eski_t0 = t0;
    t0 = -t1;
    t1 = -eski_t0;
    nx = -nx, ny = -ny;
    yd = px * nx + py * ny;
  }
  Ozellik f = Json::object();
  f["tur"] = "radyal";
  f["z"] = g.z;
  f["c"] = _aci(dx, dy);
  f["y"] = yd;
  f["cap"] = 2.0 * g.r;
  f["ust"] = t1;
  f["alt"] = t0;
  f["boydan"] = boydan;
  return sonlu_ise(std::move(f));
}

std::optional<Ozellik> _eksenel(const Profil& pr, const SilindirGrubu& g) {
  if (g.pts.empty()) return std::nullopt;
  const double x = g.o.x, y = g.o.y;
  const double rho = std::hypot(x, y);
  const auto [alt, ust] = std::minmax_element(g.pts.begin(), g.pts.end(),
                                              [](const Yerel& a, const Yerel& b) { return a.z < b.z; });
  const double z0 = alt->z, z1 = ust->z;
  const auto aralik = _malzeme_z(pr, rho);
  bool sag = z1 >= pr.z_max - 0.05;
  bool sol = z0 <= pr.z_min + 0.05;
  for (const auto& [a, b] : aralik) {
    sag = sag || std::fabs(z1 - b) < 0.5;
    sol = sol || std::fabs(z0 - a) < 0.5;
  }
  if (!sag && !sol) sag = true;
  Ozellik f = Json::object();
  f["tur"] = "eksenel";
  f["rho"] = rho;
  f["c"] = _aci(x, y);
  f["cap"] = 2.0 * g.r;
  f["z_ust"] = z1;
  f["z_alt"] = z0;
  f["sag"] = sag;
  f["sol"] = sol;
  f["boydan"] = sag && sol;
  return sonlu_ise(std::move(f));
}

std::optional<Ozellik> _egik(const Profil&, const SilindirGrubu& g) {
  if (g.pts.empty()) return std::nullopt;
  const Yerel o = g.o;
  Yerel d = g.d;
  double t0 = INFINITY, t1 = -INFINITY;
  for (const Yerel& p : g.pts) {
    const double t = (p.z - o.z) * d.z + (p.x - o.x) * d.x + (p.y - o.y) * d.y;
    t0 = std::min(t0, t);
    t1 = std::max(t1, t);
  }
  Yerel P0{o.z + t0 * d.z, o.x + t0 * d.x, o.y + t0 * d.y};
  Yerel P1{o.z + t1 * d.z, o.x + t1 * d.x, o.y + t1 * d.y};
  if (std::hypot(P0.x, P0.y) > std::hypot(P1.x, P1.y)) {
    std::swap(P0, P1);
    d = {-d.z, -d.x, -d.y};
  }
  const double yatay = std::hypot(d.x, d.y);
  if (yatay < 1e-9) return std::nullopt;
  const double C = _aci(d.x, d.y);
  const double ca = std::cos(C / 180.0 * std::numbers::pi), sa = std::sin(C / 180.0 * std::numbers::pi);
  Ozellik f = Json::object();
  f["tur"] = "egik";
  f["c"] = C;
  f["y"] = -P1.x * sa + P1.y * ca;
  f["b"] = derece(std::atan2(d.z, yatay));
  f["cap"] = 2.0 * g.r;
  f["d"] = dizi(d);
  f["agiz"] = dizi(P1);
  f["dip"] = dizi(P0);
  f["z"] = P1.z;
  f["derinlik"] = std::sqrt((P1.z - P0.z) * (P1.z - P0.z) + (P1.x - P0.x) * (P1.x - P0.x) +
                            (P1.y - P0.y) * (P1.y - P0.y));
  return sonlu_ise(std::move(f));
}

}  // namespace redav::freze
