#include "toolpath/oluk/zarf.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace redav {

double _kanal_zarf(const Stok& hedef, double u, double w, bool ic, double r_sinir,
                   std::optional<std::pair<double, double>> sinir) {
  double lo = u - hedef.du / 2.0;
  double hi = u + w + hedef.du / 2.0;
  // The limit only trims the widening on a side where the insert stands
  // inside the region; an overhanging side keeps it, so the insert sees the
  // wall or shoulder it stands over.
  if (sinir) {
    if (u >= sinir->first - 1e-6) lo = std::max(lo, sinir->first + 1e-6);
    if (u + w <= sinir->second + 1e-6) hi = std::min(hi, sinir->second - 1e-6);
  }
  bool var = false;
  double en = 0.0;
  for (Indeks i : hedef.aralik(lo, hi)) {
    if (!hedef.dolu(i)) continue;
    const double r = ic ? hedef.ri[static_cast<std::size_t>(i)] : hedef.ro[static_cast<std::size_t>(i)];
    if (!var || (ic ? r < en : r > en)) en = r;
    var = true;
  }
  return var ? en : r_sinir;
}

std::vector<Nokta2> _zarf_noktalari(const ZarfFonksiyonu& Z, double u_bas, double u_son, double adim) {
  if (!(adim > 0) || !std::isfinite(adim)) throw std::invalid_argument("_zarf_noktalari: adim must be positive");
  if (!(std::abs(u_son - u_bas) / adim <= 1e7)) throw std::invalid_argument("_zarf_noktalari: too many samples");
  const double yon = u_son < u_bas ? -1.0 : 1.0;
  std::vector<Nokta2> ham;
  for (double u = u_bas; (u - u_son) * yon < -1e-9; u += yon * adim) ham.push_back({u, Z(u)});
  ham.push_back({u_son, Z(u_son)});

  std::vector<Nokta2> sonuc;
  sonuc.reserve(ham.size() + 8);
  sonuc.push_back(ham.front());
  for (std::size_t i = 1; i < ham.size(); ++i) {
    const Nokta2 pa = ham[i - 1];
    const Nokta2 pb = ham[i];
    if (std::abs(pb.r - pa.r) > 3.0 * adim) {
      double a = pa.z;
      double b = pb.z;
      // Halving ends the loop for any finite interval; the counter is a guard.
      for (int k = 0; std::abs(b - a) > 0.005 && k < 200; ++k) {
        const double m = (a + b) / 2.0;
        const double zm = Z(m);
        if (std::abs(zm - pa.r) < std::abs(zm - pb.r)) a = m;
        else b = m;
      }
      if (std::abs(a - pa.z) > 1e-9) sonuc.push_back({a, Z(a)});
      if (std::abs(b - pb.z) > 1e-9) sonuc.push_back({b, Z(b)});
    }
    sonuc.push_back(pb);
  }
  return sonuc;
}

std::vector<Nokta2> _zarf_hareketleri(const std::vector<Nokta2>& nok, bool ic, double adim) {
  std::vector<Nokta2> out;
  if (nok.empty()) return out;
  double cu = nok.front().z;
  double cr = nok.front().r;
  for (std::size_t i = 1; i < nok.size(); ++i) {
    const double u = nok[i].z;
    const double r = nok[i].r;
    const double du = std::abs(u - cu);
    const double dr = std::abs(r - cr);
    if (dr < 1e-6) {
      const bool son = i + 1 == nok.size();
      if (son || std::abs(nok[i + 1].r - r) > 1e-6) {
        out.push_back({u, r});
        cu = u;
      }
      continue;
    }
    if (dr <= 3.0 * std::max(du, adim) && du > 1e-9) {
      out.push_back({u, r});
    } else if (ic ? r > cr : r < cr) {
      out.push_back({u, cr});
      out.push_back({u, r});
    } else {
      out.push_back({cu, r});
      out.push_back({u, r});
    }
    cu = u;
    cr = r;
  }
  if (out.empty()) out.push_back(nok.back());
  return out;
}

}  // namespace redav
