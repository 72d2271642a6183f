#include "geometry/kurulum/bolme.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "core/json.hpp"
#include "geometry/profil/tolerans.hpp"

namespace redav::kurulum {
namespace {

constexpr double T = profil::TOL;
constexpr double SONSUZ = std::numeric_limits<double>::infinity();

// An element by its lower and upper end.
struct Uclar {
  Nokta2 alt, ust;
  bool dis;
  bool radyal() const { return ust.z - alt.z <= T; }
};

// The outer elements that are not radial, found by an end.
class DisUclar {
 public:
  explicit DisUclar(const std::vector<Uclar>& v) {
    for (const Uclar& u : v)
      if (u.dis && !u.radyal()) alttan_.push_back(u);
    ustten_ = alttan_;
    std::sort(alttan_.begin(), alttan_.end(), [](const Uclar& x, const Uclar& y) { return x.alt.z < y.alt.z; });
    std::sort(ustten_.begin(), ustten_.end(), [](const Uclar& x, const Uclar& y) { return x.ust.z < y.ust.z; });
  }

  // The first with its upper (`ust_ucu`) or lower end at z that `uyar`
  // accepts, or null.
  template <class F>
  const Uclar* bul(double z, bool ust_ucu, F uyar) const {
    const std::vector<Uclar>& d = ust_ucu ? ustten_ : alttan_;
    auto uc = [ust_ucu](const Uclar& u) { return ust_ucu ? u.ust.z : u.alt.z; };
    auto it = std::partition_point(d.begin(), d.end(), [&](const Uclar& u) { return uc(u) < z - T; });
    for (; it != d.end() && uc(*it) <= z + T; ++it)
      if (uyar(*it)) return &*it;
    return nullptr;
  }

 private:
  std::vector<Uclar> alttan_, ustten_;
};

bool kesen_var(const std::vector<Uclar>& v, double z) {
  return std::any_of(v.begin(), v.end(), [z](const Uclar& u) { return u.alt.z < z - T && u.ust.z > z + T; });
}

// Of the outer radial faces (end faces and groove walls aside): the z of the
// last one whose larger side is its right (setup 1 turns down to it) and of
// the first whose larger side is its left (setup 2 turns up to it).
std::pair<double, double> yon_sinirlari(const Profil& pr, const std::vector<Uclar>& v, const DisUclar& d) {
  std::vector<double> kanal;  // ends of outer groove bottoms, where their walls stand
  for (const ProfilOzelligi& oz : pr.ozellikler)
    if (const Parca2* p = json_metin(oz, "tur") == "Kanal (dış)" ? pr.ozellik_parcasi(oz) : nullptr) {
      kanal.push_back(p->a().z);
      kanal.push_back(p->b().z);
    }
  double z1 = -SONSUZ, z2 = SONSUZ;
  for (const Uclar& u : v) {
    const double z = u.alt.z, r = std::max(u.alt.r, u.ust.r);
    if (!u.dis || !u.radyal() || z < pr.z_min + T || z > pr.z_max - T) continue;
    if (std::any_of(kanal.begin(), kanal.end(), [z](double k) { return std::fabs(k - z) <= T; })) continue;
    auto tepede = [&](bool solda) {
      return d.bul(z, solda, [&](const Uclar& k) { return std::fabs((solda ? k.ust.r : k.alt.r) - r) <= T; });
    };
    const bool sol = tepede(true) != nullptr, sag = tepede(false) != nullptr;
    if (sol && !sag) z2 = std::min(z2, z);
    if (sag && !sol) z1 = std::max(z1, z);
  }
  return {z1, z2};
}

// The element ends within [lo, hi] that no element crosses, ascending: a
// sweep keeping the highest upper end of the elements begun below z - T.
std::vector<double> temiz_uclar(const std::vector<Uclar>& v, double lo, double hi) {
  std::vector<double> uclar;
  for (const Uclar& u : v) {
    uclar.push_back(u.alt.z);
    uclar.push_back(u.ust.z);
  }
  std::sort(uclar.begin(), uclar.end());
  std::vector<double> temiz;
  std::size_t i = 0;
  double ust_en = -SONSUZ;
  for (double z : uclar) {
    for (; i < v.size() && v[i].alt.z < z - T; ++i) ust_en = std::max(ust_en, v[i].ust.z);
    if (ust_en <= z + T && z >= lo && z <= hi) temiz.push_back(z);
  }
  return temiz;
}

}  // namespace

double bolme_z(const Profil& pr, double bol, const BolmeAraligi& a) {
  std::vector<Uclar> v;
  for (const Parca2& p : pr.parcalar) {
    const Nokta2 x = p.a(), y = p.b();
    if (!std::isfinite(x.z) || !std::isfinite(y.z) || !std::isfinite(x.r) || !std::isfinite(y.r)) continue;
    const bool dis = p.taraf == "DIS";
    v.push_back(x.z <= y.z ? Uclar{x, y, dis} : Uclar{y, x, dis});
  }
  std::sort(v.begin(), v.end(), [](const Uclar& x, const Uclar& y) { return x.alt.z < y.alt.z; });
  const DisUclar d(v);
  const auto [z1, z2] = yon_sinirlari(pr, v, d);
  auto yonlu = [&](double z) { return z >= z1 - T && z <= z2 + T; };
  const std::vector<double> temiz =
      temiz_uclar(v, std::max(a.lo, pr.z_min + T), std::min(a.hi, pr.z_max - T));
  auto temiz_mi = [&](double z) {
    const auto it = std::lower_bound(temiz.begin(), temiz.end(), z - T);
    return it != temiz.end() && *it <= z + T;
  };

  // (not rule 1, not rule 2, distance, z): the least wins.
  using Aday = std::tuple<bool, bool, double, double>;
  auto aday = [&](double z) { return Aday{!yonlu(z), z < a.alt || z > a.ust, std::fabs(z - bol), z}; };
  std::optional<Aday> en;
  if (!kesen_var(v, bol)) en = aday(bol);
  for (double c : temiz)
    if (!en || aday(c) < *en) en = aday(c);
  if (!en) return bol;

  double z = std::get<3>(*en);
  for (bool asagi : {true, false}) {
    const double once = z;
    for (std::size_t n = 0; n < v.size(); ++n) {
      // Down: the outer element with its upper end at z and lower there than
      // at its lower end; up: the mirror.
      const Uclar* u = d.bul(z, asagi, [asagi](const Uclar& k) {
        return asagi ? k.ust.r < k.alt.r - T : k.alt.r < k.ust.r - T;
      });
      if (!u) break;
      const double yeni = asagi ? u->alt.z : u->ust.z;
      if (!temiz_mi(yeni) || (yonlu(z) && !yonlu(yeni))) break;
      z = yeni;
    }
    if (z != once) break;
  }
  return z;
}

}  // namespace redav::kurulum
