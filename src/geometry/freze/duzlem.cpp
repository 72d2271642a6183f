#include "geometry/freze/duzlem.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "core/sayi.hpp"
#include "geometry/freze/dis_r.hpp"

namespace redav::freze {

std::optional<BoyunaDuzlem> _boyuna_duzlem(const Cerceve& cer, const FrezeYuzu& y) {
  if (!y.yz || y.yz->tur != "DUZLEM" || !y.yz->yer || !y.sonlu || y.noktalar.empty()) return std::nullopt;
  Yerel n = _yon(cer, y.yz->yer->z);
  if (!(std::fabs(n.z) <= 0.001)) return std::nullopt;
  if (!y.yz->ayni_yon) n = {-n.z, -n.x, -n.y};
  const double L = std::hypot(n.x, n.y);
  if (!(L > 1e-12) || !std::isfinite(L)) return std::nullopt;
  const Yerel o = _yerel(cer, y.yz->yer->o);
  BoyunaDuzlem p;
  p.yz = y.yz;
  p.nx = n.x / L;
  p.ny = n.y / L;
  p.ox = o.x;
  p.oy = o.y;
  p.d = o.x * p.nx + o.y * p.ny;
  if (!std::isfinite(p.d)) return std::nullopt;
  p.z0 = y.alt.z;
  p.z1 = y.ust.z;
  p.noktalar.reserve(y.noktalar.size());
  for (const Yerel& q : y.noktalar) p.noktalar.push_back({q.x, q.y});
  return p;
}

std::optional<Ozellik> _duzlem(const Profil& pr, const BoyunaDuzlem& p) {
  const double d = p.d;
  if (!(d > 0.05)) return std::nullopt;
  const double tx = -p.ny, ty = p.nx;
  double y0 = INFINITY, y1 = -INFINITY;
  for (const NoktaXY& q : p.noktalar) {
    const double y = q.x * tx + q.y * ty;
    y0 = std::min(y0, y);
    y1 = std::max(y1, y);
  }
  if (p.noktalar.empty()) return std::nullopt;
  const double z0 = p.z0, z1 = p.z1;
  const double r_ust = dis_r_aralik(pr, z0, z1);
  if (!(d < r_ust - 0.001)) return std::nullopt;
  const double yari = std::sqrt(std::max(r_ust * r_ust - d * d, 0.0));

  const bool a_y0 = y0 <= -yari + 0.2;
  const bool a_y1 = y1 >= yari - 0.2;
  const bool a_z1 = z1 >= pr.z_max - 0.05 || dis_r(pr, std::min(pr.z_max, z1 + 0.3)) <= d + 0.05;
  const bool a_z0 = z0 <= pr.z_min + 0.05 || dis_r(pr, std::max(pr.z_min, z0 - 0.3)) <= d + 0.05;

  Ozellik f = Json::object();
  f["tur"] = "duz";
  f["c"] = _aci(p.nx, p.ny);
  f["d"] = d;
  f["z0"] = z0;
  f["z1"] = z1;
  f["y0"] = y0;
  f["y1"] = y1;
  f["acik"] = {{"y0", a_y0}, {"y1", a_y1}, {"z1", a_z1}, {"z0", a_z0}};
  f["r_ust"] = r_ust;
  f["kama"] = !a_y0 && !a_y1;
  if (!sonlu_kayit(f)) return std::nullopt;
  return f;
}

std::optional<Ozellik> _duzlem(const Profil& pr, const Cerceve& cer, const step_oku::Yuzey& yz) {
  const std::optional<BoyunaDuzlem> p = _boyuna_duzlem(cer, _ornekle(cer, yz));
  if (!p) return std::nullopt;
  return _duzlem(pr, *p);
}

std::vector<Ozellik> _cep_duvari_ele(std::vector<DuzAdayi> duzler, const std::vector<BoyunaDuzlem>& duzlemler) {
  std::vector<Ozellik> kalan;
  kalan.reserve(duzler.size());
  for (DuzAdayi& a : duzler) {
    const BoyunaDuzlem& f = duzlemler.at(a.duzlem);
    const double d = json_sayi(a.oz, "d", 0.0), r_ust = json_sayi(a.oz, "r_ust", 0.0);
    const double y0 = json_sayi(a.oz, "y0", 0.0), y1 = json_sayi(a.oz, "y1", 0.0);
    const double tx = -f.ny, ty = f.nx;
    bool duvar = false;
    for (std::size_t i = 0; i < duzlemler.size() && !duvar; ++i) {
      const BoyunaDuzlem& g = duzlemler[i];
      if (i == a.duzlem || g.yz == f.yz) continue;
      if (!(f.nx * g.nx + f.ny * g.ny <= -0.999)) continue;
      const double onde = g.ox * f.nx + g.oy * f.ny - f.d;
      if (!(onde > 0.001 && onde <= r_ust - d)) continue;
      if (!(std::min(f.z1, g.z1) > std::max(f.z0, g.z0) + 0.001)) continue;
      double a0 = INFINITY, a1 = -INFINITY;
      for (const NoktaXY& q : g.noktalar) {
        const double y = q.x * tx + q.y * ty;
        a0 = std::min(a0, y);
        a1 = std::max(a1, y);
      }
      duvar = std::min(y1, a1) > std::max(y0, a0) + 0.001;
    }
    if (!duvar) kalan.push_back(std::move(a.oz));
  }
  return kalan;
}

void _gruplandir(std::vector<Ozellik>& duzler) {
  using Anahtar = std::tuple<double, double, double>;
  std::map<Anahtar, std::size_t> sira;
  std::vector<std::vector<std::size_t>> uyeler;
  for (std::size_t i = 0; i < duzler.size(); ++i) {
    const Ozellik& f = duzler[i];
    if (json_metin(f, "tur") != "duz" || json_bool(f, "kama", false)) continue;
    const Anahtar k{yuvarla(json_sayi(f, "d", 0.0), 2), yuvarla(json_sayi(f, "z0", 0.0), 1),
                    yuvarla(json_sayi(f, "z1", 0.0), 1)};
    const auto [it, yeni] = sira.try_emplace(k, uyeler.size());
    if (yeni) uyeler.emplace_back();
    uyeler[it->second].push_back(i);
  }
  for (std::size_t g = 0; g < uyeler.size(); ++g) {
    if (uyeler[g].size() < 2) continue;
    for (std::size_t i : uyeler[g]) {
      duzler[i]["grup"] = static_cast<std::int64_t>(g + 1);
      duzler[i]["grup_n"] = static_cast<std::int64_t>(uyeler[g].size());
    }
  }
}

}  // namespace redav::freze
