// Cylinder faces and hole groups built in code for the live-tool recognition
// tests, and the hole pass of the recognition run over an analysis.
#pragma once

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/freze/delikler.hpp"
#include "geometry/freze/silindir.hpp"
#include "geometry/step/model.hpp"

namespace redav::test {

using freze::Yerel;

// The part frame of an axis along model +Z through the origin: local
// (z, x, y) is model (−y, x, z) read back, so model = (−y, x, z).
inline const freze::Cerceve& z_cercevesi() {
  static const freze::Cerceve cer = freze::_cerceve(Eksen({0, 0, 0}, {0, 0, 1}));
  return cer;
}
inline step_oku::Vektor3 model(Yerel p) { return {-p.y, p.x, p.z}; }

inline Yerel arti(Yerel a, Yerel b) { return {a.z + b.z, a.x + b.x, a.y + b.y}; }
inline Yerel kere(Yerel a, double k) { return {a.z * k, a.x * k, a.y * k}; }
inline Yerel birim(Yerel a) { return kere(a, 1.0 / std::sqrt(a.z * a.z + a.x * a.x + a.y * a.y)); }
// Cross product in (z, x, y) order (a cyclic turn of (x, y, z)).
inline Yerel capraz(Yerel a, Yerel b) {
  return {a.x * b.y - a.y * b.x, a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z};
}

// `n` points of the circle of radius r about axis d at `merkez`, from angle
// a0 to a1 (degrees; 0 toward the axial side, +z, when d is across the axis).
inline std::vector<Yerel> yay(Yerel merkez, Yerel d, double r, double a0 = 0, double a1 = 360, int n = 72) {
  d = birim(d);
  const Yerel t = std::fabs(d.z) < 0.9 ? Yerel{1, 0, 0} : Yerel{0, 1, 0};
  const Yerel e1 = birim(capraz(capraz(d, t), d));
  const Yerel e2 = capraz(d, e1);
  std::vector<Yerel> v;
  const bool tam = std::fabs(a1 - a0 - 360) < 1e-12;
  const int son = tam ? n - 1 : n;
  for (int i = 0; i <= son; ++i) {
    const double a = (a0 + (a1 - a0) * i / n) * std::numbers::pi / 180;
    v.push_back(arti(merkez, arti(kere(e1, r * std::cos(a)), kere(e2, r * std::sin(a)))));
  }
  return v;
}

// The two bounding circles of a cylinder piece about the line through `p`
// along d, from t0 to t1.
inline std::vector<Yerel> boru(Yerel p, Yerel d, double r, double t0, double t1, double a0 = 0, double a1 = 360) {
  d = birim(d);
  auto v = yay(arti(p, kere(d, t0)), d, r, a0, a1);
  const auto w = yay(arti(p, kere(d, t1)), d, r, a0, a1);
  v.insert(v.end(), w.begin(), w.end());
  return v;
}

// A "SILINDIR" face: placement origin o and axis a in the part frame of
// z_cercevesi(), radius r (none when r is NaN), boundary points in one edge.
inline step_oku::Yuzey silindir_yuzu(Yerel o, Yerel a, double r, const std::vector<Yerel>& pts) {
  step_oku::Yuzey y;
  y.tur = "SILINDIR";
  y.yer = step_oku::Yer{};
  y.yer->o = model(o);
  y.yer->z = model(a);  // set as given: no normalising
  if (!std::isnan(r)) y.parametre["r"] = r;
  auto k = std::make_shared<step_oku::Kenar>();
  for (const Yerel& p : pts) k->noktalar.push_back(model(p));
  k->tur = "DAIRE";
  step_oku::Dongu d;
  d.dis = true;
  d.kenarlar.push_back(k);
  y.donguler.push_back(d);
  return y;
}

// One loop of a code-built face: outer flag and its edges, each the samples
// of one edge in the part frame of z_cercevesi().
struct DonguTanimi {
  bool dis = true;
  std::vector<std::vector<Yerel>> kenarlar;
};

// The loop of a polygon: one two-sample edge per side, in order.
inline DonguTanimi cokgen(const std::vector<Yerel>& kose, bool dis = true) {
  DonguTanimi d{dis, {}};
  for (std::size_t i = 0; i < kose.size(); ++i) d.kenarlar.push_back({kose[i], kose[(i + 1) % kose.size()]});
  return d;
}

// A "DUZLEM" face through o with placement normal n (part frame of
// z_cercevesi(), set as given), bounded by the loops.
inline step_oku::Yuzey duzlem_yuzu(Yerel o, Yerel n, const std::vector<DonguTanimi>& donguler, bool ayni_yon = true,
                                   step_oku::VarlikNo no = 0) {
  step_oku::Yuzey y;
  y.no = no;
  y.tur = "DUZLEM";
  y.yer = step_oku::Yer{};
  y.yer->o = model(o);
  y.yer->z = model(n);
  y.ayni_yon = ayni_yon;
  for (const DonguTanimi& d : donguler) {
    step_oku::Dongu dd;
    dd.dis = d.dis;
    for (const auto& kenar : d.kenarlar) {
      auto k = std::make_shared<step_oku::Kenar>();
      for (const Yerel& p : kenar) k->noktalar.push_back(model(p));
      k->tur = "DOGRU";
      dd.kenarlar.push_back(k);
    }
    y.donguler.push_back(std::move(dd));
  }
  return y;
}

// The hole records of the faces, groups taken in creation order.
inline std::vector<freze::Ozellik> delikler(const Profil& pr, const freze::Cerceve& cer,
                                            const std::vector<const step_oku::Yuzey*>& yuzler) {
  freze::SilindirGruplari g;
  for (const step_oku::Yuzey* y : yuzler)
    if (y->tur == "SILINDIR") freze::_silindir_topla(cer, *y, g);
  std::vector<freze::Ozellik> v;
  for (const freze::SilindirGrubu& grup : g.gruplar) {
    std::optional<freze::Ozellik> f;
    if (grup.tur == "radyal") f = freze::_radyal(pr, grup);
    if (grup.tur == "eksenel") f = freze::_eksenel(pr, grup);
    if (grup.tur == "egik") f = freze::_egik(pr, grup);
    if (f) v.push_back(std::move(*f));
  }
  return v;
}

inline std::vector<freze::Ozellik> delikler(const Profil& pr) {
  const auto cer = freze::_cerceve(pr);
  if (!cer) return {};
  return delikler(pr, *cer, pr.freze);
}

// Compares a record with the expected one: the same keys in the same order,
// numbers within 1e-6, everything else equal.
inline void karsilastir(const Json& bulunan, const Json& beklenen, const std::string& yer) {
  if (beklenen.is_number()) {
    ASSERT_TRUE(bulunan.is_number()) << yer;
    EXPECT_NEAR(bulunan.get<double>(), beklenen.get<double>(), 1e-6) << yer;
  } else if (beklenen.is_array()) {
    ASSERT_TRUE(bulunan.is_array() && bulunan.size() == beklenen.size()) << yer << ": " << bulunan.dump();
    for (std::size_t i = 0; i < beklenen.size(); ++i)
      karsilastir(bulunan[i], beklenen[i], yer + "[" + std::to_string(i) + "]");
  } else if (beklenen.is_object()) {
    std::vector<std::string> a, b;
    for (const auto& [k, _] : bulunan.items()) a.push_back(k);
    for (const auto& [k, _] : beklenen.items()) b.push_back(k);
    ASSERT_EQ(a, b) << yer;
    for (const auto& [k, v] : beklenen.items()) karsilastir(bulunan.at(k), v, yer + "." + k);
  } else {
    EXPECT_EQ(bulunan, beklenen) << yer;
  }
}

}  // namespace redav::test
