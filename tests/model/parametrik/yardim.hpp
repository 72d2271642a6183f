// Comparisons of tool-plane points and polygons for the parametric tests.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/nokta.hpp"
#include "model/parametrik/tipler.hpp"

namespace redav::parametrik::test {

inline constexpr double kTol = 1e-4;

inline std::string metin(Nokta2 p) { return "(" + std::to_string(p.z) + ", " + std::to_string(p.r) + ")"; }

inline ::testing::AssertionResult yakin(Nokta2 gercek, Nokta2 beklenen, double tol = kTol) {
  if (std::abs(gercek.z - beklenen.z) <= tol && std::abs(gercek.r - beklenen.r) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << metin(gercek) << " != " << metin(beklenen);
}

inline ::testing::AssertionResult poligon_yakin(const Poligon2& gercek, const std::vector<Nokta2>& beklenen,
                                                double tol = kTol) {
  if (gercek.size() != beklenen.size())
    return ::testing::AssertionFailure() << gercek.size() << " points, expected " << beklenen.size();
  for (std::size_t i = 0; i < gercek.size(); ++i)
    if (auto r = yakin(gercek[i], beklenen[i], tol); !r) return r << " at index " << i;
  return ::testing::AssertionSuccess();
}

// Dimension lines in a comparable form.
inline const DogrusalOlcu& lin(const std::vector<OlcuCizgisi>& v, std::size_t i) {
  return std::get<DogrusalOlcu>(v.at(i));
}
inline const AciOlcu& aci(const std::vector<OlcuCizgisi>& v, std::size_t i) { return std::get<AciOlcu>(v.at(i)); }
inline const YaricapOlcu& yaricap(const std::vector<OlcuCizgisi>& v, std::size_t i) {
  return std::get<YaricapOlcu>(v.at(i));
}

// A "lin" line: letter, ends and side.
inline ::testing::AssertionResult lin_yakin(const OlcuCizgisi& o, const std::string& harf, Nokta2 p1, Nokta2 p2,
                                            Nokta2 yon) {
  const auto* l = std::get_if<DogrusalOlcu>(&o);
  if (!l) return ::testing::AssertionFailure() << "not a \"lin\" line: " << olcu_turu(o);
  if (l->harf != harf) return ::testing::AssertionFailure() << "letter " << l->harf << ", expected " << harf;
  if (auto r = yakin(l->p1, p1); !r) return r << " (" << harf << " from)";
  if (auto r = yakin(l->p2, p2); !r) return r << " (" << harf << " to)";
  if (!(l->yon == yon)) return ::testing::AssertionFailure() << harf << " side " << metin(l->yon);
  return ::testing::AssertionSuccess();
}

}  // namespace redav::parametrik::test
