// Column model: record, grid and read-only queries.
#include "model/stok/stok.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/dil.hpp"
#include "core/hata.hpp"
#include "core/sayi.hpp"

namespace redav {

namespace {

void genislik_denetle(double du) {
  if (!std::isfinite(du) || du <= 0.0) {
    throw KullaniciHatasi(dil::c("Stok sütun genişliği geçersiz: ") + _f(du, 6));
  }
}

}  // namespace

Stok::Stok(double u0_, double du_, std::vector<double> ro_, std::vector<double> ri_)
    : u0(u0_), du(du_), ro(std::move(ro_)), ri(std::move(ri_)) {
  genislik_denetle(du);
  if (ro.size() != ri.size()) {
    throw std::invalid_argument("Stok: ro and ri differ in length");
  }
}

Stok Stok::bos(double u_min, double u_max, double du) {
  genislik_denetle(du);
  if (!std::isfinite(u_min) || !std::isfinite(u_max)) {
    throw KullaniciHatasi(dil::c("Stok aralığı geçersiz: ") + _f(u_min) + " … " + _f(u_max));
  }
  // Checked as a double before it becomes a count, so no width can ask for
  // an unbounded allocation.
  double n = std::ceil((u_max - u_min) / du) + 1.0;
  if (!(n <= static_cast<double>(kStokSutunSiniri))) {
    throw KullaniciHatasi(dil::c("Stok çok fazla sütun gerektiriyor; sütun genişliği çok küçük: ") +
                          _f(du, 6));
  }
  auto adet = static_cast<std::size_t>(std::max(2.0, n));
  return Stok(u_min, du, std::vector<double>(adet, 0.0), std::vector<double>(adet, 0.0));
}

std::int64_t Stok::indeks(double u_) const { return tam_yuvarla((u_ - u0) / du); }

IndeksAraligi Stok::aralik(double u_a, double u_b) const {
  if (std::isnan(u_a) || std::isnan(u_b)) return IndeksAraligi(0, 0);
  double a = std::min(u_a, u_b);
  double b = std::max(u_a, u_b);
  double i0 = std::ceil((a - u0) / du - 1e-9);
  double i1 = std::floor((b - u0) / du + 1e-9);
  // Clamped while still doubles, so infinite ends convert safely.
  if (!(i0 >= 0.0)) i0 = 0.0;
  double son = static_cast<double>(sutun_sayisi() - 1);
  if (i1 > son) i1 = son;
  if (!(i1 >= i0)) return IndeksAraligi(0, 0);
  return IndeksAraligi(static_cast<Indeks>(i0), static_cast<Indeks>(i1) + 1);
}

Stok Stok::ters(double z_min) const {
  double u_son = u(sutun_sayisi() - 1);
  return Stok(-(u_son - z_min), du, std::vector<double>(ro.rbegin(), ro.rend()),
              std::vector<double>(ri.rbegin(), ri.rend()));
}

double Stok::r_max() const { return r_max(IndeksAraligi(0, sutun_sayisi())); }

double Stok::r_max(IndeksAraligi idx) const {
  double en = 0.0;
  bool var = false;
  for (Indeks i : idx) {
    if (!dolu(i)) continue;
    double r = ro[static_cast<std::size_t>(i)];
    if (!var || r > en) en = r;
    var = true;
  }
  return en;
}

double Stok::r_max(std::span<const Indeks> idx) const {
  double en = 0.0;
  bool var = false;
  for (Indeks i : idx) {
    if (!dolu(i)) continue;
    double r = ro[static_cast<std::size_t>(i)];
    if (!var || r > en) en = r;
    var = true;
  }
  return en;
}

std::pair<double, double> Stok::u_sinir() const {
  Indeks n = sutun_sayisi();
  Indeks ilk = 0;
  while (ilk < n && !dolu(ilk)) ++ilk;
  if (ilk == n) return {0.0, 0.0};
  Indeks son = n - 1;
  while (!dolu(son)) --son;
  return {u(ilk) - du / 2, u(son) + du / 2};
}

double _adim(double L) { return std::min(0.2, std::max(0.02, L / 2000.0)); }

}  // namespace redav
