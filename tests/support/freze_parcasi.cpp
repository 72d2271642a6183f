#include "support/freze_parcasi.hpp"

#include <cmath>
#include <numbers>

namespace redav::test {
namespace {

using K = StepUretici::DuzKenar;

P3 topla(P3 a, P3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
P3 kat(P3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double rad(double d) { return d * std::numbers::pi / 180.0; }

// A whole circle about +z at (x, y, z) starting at +y, where the generator's
// cylinders along +z start theirs, so the samples coincide.
K daire(double x, double y, double z, double r, bool cw = false) {
  const P3 a{x, y + r, z};
  return K{a, a, P3{x, y, z}, cw, false};
}

// The four sides of an axis-parallel rectangle at z, scrambled: C→B, D→A
// reversed, A→B, C→D.
std::vector<K> dikdortgen(double x0, double x1, double y0, double y1, double z) {
  const P3 A{x0, y0, z}, B{x1, y0, z}, C{x1, y1, z}, D{x0, y1, z};
  return {K{C, B}, K{A, D, std::nullopt, false, true}, K{A, B}, K{C, D}};
}

// Walls along the sides of a polygon from z0 up to z1; each normal points to
// the right of its side, so a clockwise polygon (seen from +z) gives a
// pocket's walls and a counter-clockwise one an island's.
void duvarlar(StepUretici& u, const std::vector<P3>& kose, double z0, double z1) {
  for (std::size_t i = 0; i < kose.size(); ++i) {
    const P3 a = kose[i], b = kose[(i + 1) % kose.size()];
    u.duz_yuzey({{a.x, a.y, z0}, {b.x, b.y, z0}, {b.x, b.y, z1}, {a.x, a.y, z1}});
  }
}

// A slot in the plane with normal at C (degrees) d out from the axis, across
// t0 … t1 (along the normal turned +90°), z from za to zb with round ends,
// walls and end pieces up to the shaft's radius R.
void kanal(StepUretici& u, double c, double d, double t0, double t1, double za, double zb, double R) {
  const P3 n{std::cos(rad(c)), std::sin(rad(c)), 0}, t{-n.y, n.x, 0};
  const double w = (t1 - t0) / 2, tm = (t0 + t1) / 2;
  const double z0 = za + w, z1 = zb - w;
  auto p = [&](double s, double y, double z) { return topla(topla(kat(n, s), kat(t, y)), P3{0, 0, z}); };
  // Floor: up one side, round over the far end, down, round back.
  u.dongulu_duzlem(p(d, t0, z0), n,
                   {{K{p(d, t0, z0), p(d, t0, z1)}, K{p(d, t1, z1), p(d, t0, z1), p(d, tm, z1), false, true},
                     K{p(d, t1, z0), p(d, t1, z1), std::nullopt, false, true},
                     K{p(d, t1, z0), p(d, t0, z0), p(d, tm, z0), true}}});
  // Side walls to the surface, normals into the slot.
  const double s0 = std::sqrt(R * R - t0 * t0), s1 = std::sqrt(R * R - t1 * t1);
  u.duz_yuzey({p(d, t0, z0), p(d, t0, z1), p(s0, t0, z1), p(s0, t0, z0)});
  u.duz_yuzey({p(d, t1, z0), p(s1, t1, z0), p(s1, t1, z1), p(d, t1, z1)});
  // End pieces: half cylinders about radial axes.
  const double s = std::sqrt(R * R - tm * tm);
  // Angle a about the axis n: cos a along the reference, sin a along it
  // turned; the generator's reference of a radial axis is −z (x-ish axes: +z).
  const bool x_eksen = std::fabs(n.x) >= 0.9;
  const double sag0 = x_eksen ? -90 : 90;
  u.kismi_silindir(p(0, tm, z1), n, w, d, s, sag0, sag0 + 180);
  u.kismi_silindir(p(0, tm, z0), n, w, d, s, sag0 + 180, sag0 + 360);
}

}  // namespace

StepUretici freze_parcasi(P3 o, P3 z) {
  StepUretici u(o, z);
  const double R = 20;
  u.cizgiler({{0, 0}, {0, R}, {105, R}});
  u.duzlem(120, 0, R);

  // Left end: pocket floor at 5 facing −z, islands, counterbore.
  u.dongulu_duzlem({-12, -5, 5}, {0, 0, -1},
                   {dikdortgen(-12, -2, -5, 5, 5),
                    {K{{-8, 1, 5}, {-10, 1, 5}}, K{{-10, -1, 5}, {-8, -1, 5}}, K{{-8, -1, 5}, {-8, 1, 5}},
                     K{{-10, 1, 5}, {-10, -1, 5}, std::nullopt, false, true}},
                    {daire(-5, 2, 5, 1.5, true)}});
  duvarlar(u, {{-12, -5}, {-12, 5}, {-2, 5}, {-2, -5}}, 0, 5);
  duvarlar(u, {{-10, -1}, {-8, -1}, {-8, 1}, {-10, 1}}, 2, 5);
  u.duz_yuzey({{-10, -1, 2}, {-10, 1, 2}, {-8, 1, 2}, {-8, -1, 2}});
  u.eksen_disi_silindir({-5, 2, 0}, {0, 0, 1}, 1.5, 0, 5);
  u.disk({-5, 2, 0}, {0, 0, -1}, 1.5, true);
  u.dongulu_duzlem({0, -8, 4}, {0, 0, -1}, {{daire(0, -12, 4, 4)}, {daire(0, -12, 4, 2, true)}});
  u.eksen_disi_silindir({0, -12, 0}, {0, 0, 1}, 4, 0, 4);
  u.eksen_disi_silindir({0, -12, 0}, {0, 0, 1}, 2, 4, 120);

  kanal(u, 45, 16, -3, 3, 15, 35, R);

  // D-flat and wrench flats: rectangles across the shaft.
  auto duz = [&](double c, double d, double z0, double z1) {
    const P3 n{std::cos(rad(c)), std::sin(rad(c)), 0}, t{-n.y, n.x, 0};
    const double h = std::sqrt(R * R - d * d);
    auto p = [&](double y, double zz) { return topla(topla(kat(n, d), kat(t, y)), P3{0, 0, zz}); };
    u.duz_yuzey({p(-h, z0), p(h, z0), p(h, z1), p(-h, z1)});
  };
  duz(90, 15, 40, 55);
  duz(0, 17, 60, 75);
  duz(180, 17, 60, 75);

  kanal(u, 0, 12, 5, 10, 80, 95, R);

  u.eksen_disi_silindir({0, 0, 100}, {1, 0, 0}, 3, -20, 20);

  // Hexagon: six flats 18 out, the turned corners between them.
  const double yarim = std::acos(18.0 / R) * 180.0 / std::numbers::pi;
  for (int i = 0; i < 6; ++i) {
    duz(60.0 * i, 18, 105, 120);
    // The reference of an axis along +z is +y: angle a there is C = a + 90.
    u.kismi_silindir({0, 0, 0}, {0, 0, 1}, R, 105, 120, 60.0 * i + yarim - 90, 60.0 * (i + 1) - yarim - 90);
  }

  // Right end: pocket floor at 114 facing +z, islands.
  u.dongulu_duzlem({2, -5, 114}, {0, 0, 1},
                   {dikdortgen(2, 12, -5, 5, 114), {daire(5, 0, 114, 1.5, true)},
                    {K{{10, 1, 114}, {8, 1, 114}}, K{{10, -1, 114}, {10, 1, 114}}, K{{8, -1, 114}, {10, -1, 114}},
                     K{{8, 1, 114}, {8, -1, 114}}}});
  duvarlar(u, {{2, -5}, {2, 5}, {12, 5}, {12, -5}}, 114, 120);
  u.eksen_disi_silindir({5, 0, 114}, {0, 0, 1}, 1.5, 0, 3);
  u.disk({5, 0, 117}, {0, 0, 1}, 1.5, true);
  duvarlar(u, {{8, -1}, {10, -1}, {10, 1}, {8, 1}}, 114, 120);
  u.duz_yuzey({{8, -1, 120}, {10, -1, 120}, {10, 1, 120}, {8, 1, 120}});
  return u;
}

std::vector<std::string> freze_parcasi_adlari() {
  return {
      "Radyal delik Ø6  Z-20  C0°  boydan",
      "Altıgen SW36 (grup 3) — yüz C0°  Z0…-15",
      "Altıgen SW36 (grup 3) — yüz C60°  Z0…-15",
      "Altıgen SW36 (grup 3) — yüz C120°  Z0…-15",
      "Altıgen SW36 (grup 3) — yüz C180°  Z0…-15",
      "Altıgen SW36 (grup 3) — yüz C240°  Z0…-15",
      "Altıgen SW36 (grup 3) — yüz C300°  Z0…-15",
      "Kama yolu  C0°  eksenden 12  Z-25…-40  genişlik 5",
      "Anahtar ağzı SW34 (grup 2) — yüz C0°  Z-45…-60",
      "Anahtar ağzı SW34 (grup 2) — yüz C180°  Z-45…-60",
      "Düz yüzey  C90°  eksenden 15  Z-65…-80  genişlik 26.46",
      "Kama yolu  C45°  eksenden 16  Z-85…-105  genişlik 6",
      "Alın cebi 10×10  derinlik 6  sağ alında  2 ada",
      "Alın cebi 10×10  derinlik 5  sol alında  2 ada",
      "Alın cebi 8×8  derinlik 4  sol alında  1 ada",
  };
}

}  // namespace redav::test
