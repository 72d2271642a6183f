#include "render/kati/ag.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "core/sayi.hpp"
#include "geometry/profil/bolge.hpp"
#include "geometry/profil/profil.hpp"

namespace redav::kati {
namespace {

constexpr double kIkiPi = 2.0 * std::numbers::pi;

bool sonlu(Nokta2 p) { return std::isfinite(p.z) && std::isfinite(p.r); }

struct Anahtar {
  std::int64_t z;
  std::int64_t r;
  friend bool operator==(const Anahtar&, const Anahtar&) = default;
};

struct AnahtarOzeti {
  std::size_t operator()(const Anahtar& a) const {
    return std::hash<std::int64_t>()(a.z) * 1000003u ^ std::hash<std::int64_t>()(a.r);
  }
};

// Point -> ring lookup of one build. The key rounds z and max(r, 0) to
// steps of 1e-6, so -0 and +0 meet; a ring keeps the coordinates of the
// point that made it.
class HalkaDizini {
 public:
  explicit HalkaDizini(std::vector<Nokta2>& halkalar) : halkalar_(halkalar) {}
  int operator()(Nokta2 p) {
    const double r = p.r > 0.0 ? p.r : 0.0;  // -0 becomes +0
    const Anahtar k{tam_yuvarla(p.z * 1e6), tam_yuvarla(r * 1e6)};
    auto [it, yeni] = dizin_.try_emplace(k, static_cast<int>(halkalar_.size()));
    if (yeni) halkalar_.push_back({p.z, r});
    return it->second;
  }

 private:
  std::vector<Nokta2>& halkalar_;
  std::unordered_map<Anahtar, int, AnahtarOzeti> dizin_;
};

}  // namespace

int segment_sayisi(int butce, std::size_t kiris) {
  const int alt = butce <= 8000 ? 8 : 16;
  const double oran = std::trunc(static_cast<double>(butce) / static_cast<double>(std::max<std::size_t>(kiris, 1)));
  int n = static_cast<int>(std::max<double>(alt, std::min(64.0, oran)));
  return n - n % 4;
}

int yay_kiris_sayisi(double uzunluk, double yaricap) {
  const double sw = std::fabs(uzunluk / std::max(yaricap, 1e-9));
  const double derece = sw * (180.0 / std::numbers::pi);
  // Clamped in floating point first: a huge sweep must not overflow an int.
  return static_cast<int>(std::max(2.0, std::min(12.0, std::trunc(derece / 15.0) + 1.0)));
}

Ag::Ag(const Profil* pr, int butce, std::optional<int> n) {
  if (n && *n <= 0) throw std::invalid_argument("mesh segment count must be positive");
  if (!pr) return;
  double olcu = 1.0;  // written so that a NaN length cannot win
  if (pr->boy() > olcu) olcu = pr->boy();
  if (2.0 * pr->r_max > olcu) olcu = 2.0 * pr->r_max;
  const double eps = 0.001 * olcu;

  // The material test reuses the profile's grid, or one grid for this build.
  std::optional<BolgeIzgara> yerel;
  const BolgeIzgara* bolge = pr->bolge.get();
  std::vector<Kiris> parcalar;
  std::vector<Nokta2> koseler;
  for (std::size_t idx = 0; idx < pr->parcalar.size(); ++idx) {
    const Parca2& p = pr->parcalar[idx];
    if (!p.sonlu_mu()) continue;
    const bool yay = p.tip() == "yay";
    const Poligon2 pts = yay ? p.noktalar(yay_kiris_sayisi(p.uzunluk(), p.yaricap().value_or(0.0)))
                             : Poligon2{p.a(), p.b()};
    for (std::size_t k = 1; k < pts.size(); ++k) {
      const Nokta2 p0 = pts[k - 1], p1 = pts[k];
      const double dz = p1.z - p0.z, dr = p1.r - p0.r;
      const double L = std::sqrt(dz * dz + dr * dr);
      if (L < 1e-9) continue;
      double nz = -dr / L, nr = dz / L;
      // The side is probed next to the element itself: an arc chord's middle
      // lies off the arc by its sagitta, which exceeds the probe distance on
      // large radii and would turn the normals of a ball end inward.
      Nokta2 taban{(p0.z + p1.z) / 2.0, (p0.r + p1.r) / 2.0};
      if (yay && p.merkez() && p.yaricap()) {
        const Nokta2 m = *p.merkez();
        const double d = uzaklik(taban, m);
        if (d > 1e-12) taban = m + (taban - m) * (*p.yaricap() / d);
      }
      const Nokta2 q{taban.z + eps * nz, taban.r + eps * nr};
      bool ters = q.r < 0.0;
      if (!ters) {
        if (!bolge) bolge = &yerel.emplace(pr->donguler);
        ters = bolge->icinde(q);
      }
      if (ters) {
        nz = -nz;
        nr = -nr;
      }
      parcalar.push_back({p0, p1, nz, nr, static_cast<int>(idx)});
    }
    if (!yay) {
      koseler.push_back(p.a());
      koseler.push_back(p.b());
    }
  }
  _kur(parcalar, koseler, olcu, butce, n);
}

Ag Ag::profilden(const std::vector<Kiris>& parcalar, double olcu, int butce, std::optional<int> n,
                 const std::vector<Nokta2>& koseler) {
  Ag ag;
  ag._kur(parcalar, koseler, olcu, butce, n);
  return ag;
}

void Ag::_kur(const std::vector<Kiris>& parcalar, const std::vector<Nokta2>& koseler, double olcu, int butce,
              std::optional<int> n) {
  if (n && *n <= 0) throw std::invalid_argument("mesh segment count must be positive");
  olcu_ = olcu;
  halkalar_.clear();
  bantlar_.clear();
  kenar_halkalari_.clear();
  cs_.clear();
  orta_.clear();
  n_ = 0;

  std::size_t gecerli = 0;
  for (const Kiris& k : parcalar)
    if (sonlu(k.a) && sonlu(k.b)) ++gecerli;
  if (gecerli == 0) return;
  n_ = n ? *n : segment_sayisi(butce, gecerli);

  HalkaDizini halka(halkalar_);
  bantlar_.reserve(gecerli);
  for (const Kiris& k : parcalar) {
    if (!sonlu(k.a) || !sonlu(k.b)) continue;
    const int ha = halka(k.a);
    const int hb = halka(k.b);
    bantlar_.push_back({ha, hb, k.nz, k.nr, k.etiket});
  }
  std::unordered_set<int> gor;
  for (const Nokta2& p : koseler) {
    if (!sonlu(p) || p.r <= 1e-6) continue;
    const int h = halka(p);
    if (gor.insert(h).second) kenar_halkalari_.push_back(h);
  }

  cs_.reserve(static_cast<std::size_t>(n_) + 1);
  orta_.reserve(static_cast<std::size_t>(n_));
  for (int j = 0; j <= n_; ++j) {
    const double t = kIkiPi * j / n_;
    cs_.push_back({std::cos(t), std::sin(t)});
  }
  for (int i = 0; i < n_; ++i) {
    const double t0 = kIkiPi * i / n_, t1 = kIkiPi * (i + 1) / n_;
    const double m = (t0 + t1) / 2.0;
    orta_.push_back({std::cos(m), std::sin(m)});
  }
}

std::vector<Dortgen> Ag::dortgenler() const {
  std::vector<Dortgen> v;
  v.reserve(bantlar_.size() * static_cast<std::size_t>(n_));
  for (const Bant& b : bantlar_) {
    const Nokta2 h0 = halkalar_[static_cast<std::size_t>(b.ha)];
    const Nokta2 h1 = halkalar_[static_cast<std::size_t>(b.hb)];
    for (int i = 0; i < n_; ++i) {
      const CosSin a0 = cs_[static_cast<std::size_t>(i)], a1 = cs_[static_cast<std::size_t>(i) + 1];
      const CosSin m = orta_[static_cast<std::size_t>(i)];
      v.push_back({{Vek3{h0.z, h0.r * a0.c, h0.r * a0.s}, Vek3{h0.z, h0.r * a1.c, h0.r * a1.s},
                    Vek3{h1.z, h1.r * a1.c, h1.r * a1.s}, Vek3{h1.z, h1.r * a0.c, h1.r * a0.s}},
                   Vek3{b.nz, b.nr * m.c, b.nr * m.s},
                   b.etiket});
    }
  }
  return v;
}

std::vector<std::pair<Vek3, Vek3>> Ag::kenarlar() const {
  std::vector<std::pair<Vek3, Vek3>> v;
  v.reserve(kenar_halkalari_.size() * static_cast<std::size_t>(n_));
  for (int h : kenar_halkalari_) {
    const Nokta2 p = halkalar_[static_cast<std::size_t>(h)];
    for (int i = 0; i < n_; ++i) {
      const CosSin a0 = cs_[static_cast<std::size_t>(i)], a1 = cs_[static_cast<std::size_t>(i) + 1];
      v.push_back({Vek3{p.z, p.r * a0.c, p.r * a0.s}, Vek3{p.z, p.r * a1.c, p.r * a1.s}});
    }
  }
  return v;
}

}  // namespace redav::kati
