// Helpers of the tool-solid tests: extents and ring stacks of face lists.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "model/takim/takim.hpp"
#include "toolpath/takim3b/yuz.hpp"

namespace redav::takim3b::test {

// Axis-aligned extent of the faces whose colour passes `secim`.
struct Kapsam {
  V3 en_kucuk{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
              std::numeric_limits<double>::infinity()};
  V3 en_buyuk{-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
              -std::numeric_limits<double>::infinity()};
  std::size_t yuz = 0;
};

template <class Secim>
Kapsam kapsam(const Yuzler& yuzler, Secim secim) {
  Kapsam k;
  for (const KatiYuz& y : yuzler) {
    if (!secim(y.rgb)) continue;
    ++k.yuz;
    for (const V3& p : y.noktalar) {
      for (int i = 0; i < 3; ++i) {
        k.en_kucuk[i] = std::min(k.en_kucuk[i], p[i]);
        k.en_buyuk[i] = std::max(k.en_buyuk[i], p[i]);
      }
    }
  }
  return k;
}

inline Kapsam kapsam(const Yuzler& yuzler, Rgb renk) {
  return kapsam(yuzler, [renk](Rgb c) { return c == renk; });
}

// The largest distance of a face point from the w axis.
inline double en_buyuk_yaricap(const Yuzler& yuzler) {
  double r = 0.0;
  for (const KatiYuz& y : yuzler)
    for (const V3& p : y.noktalar) r = std::max(r, std::hypot(p[0], p[1]));
  return r;
}

// One ring of a band stack: its height and the signed radius of its first
// point (which lies at angle 0 plus the ring's phase).
struct HalkaIzi {
  double w = 0.0;
  double r = 0.0;
};

// The rings of `bant` consecutive band faces of n quads each, starting at
// face `bas`: the first ring of every band, then the last band's second ring.
inline std::vector<HalkaIzi> halkalar(const Yuzler& y, std::size_t bas, std::size_t bant, std::size_t n) {
  std::vector<HalkaIzi> h;
  const auto iz = [](const V3& p, bool isaretli) {
    const double r = std::hypot(p[0], p[1]);
    return HalkaIzi{p[2], isaretli && p[0] < 0 && std::abs(p[1]) < 1e-9 ? -r : r};
  };
  for (std::size_t b = 0; b < bant; ++b) h.push_back(iz(y.at(bas + b * n).noktalar.at(0), true));
  if (bant > 0) h.push_back(iz(y.at(bas + (bant - 1) * n).noktalar.at(3), true));
  return h;
}

inline Takim takim(const char* tur) {
  Takim t;
  t.tur = tur;
  return t;
}

}  // namespace redav::takim3b::test
