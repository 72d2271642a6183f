#include "render/tuval/kirp.hpp"

#include <algorithm>

namespace redav {

Kutu kutu_duzelt(double x0, double y0, double x1, double y1) {
  return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

bool kesisir(const Kutu& a, const Kutu& b) { return a[0] <= b[2] && b[0] <= a[2] && a[1] <= b[3] && b[1] <= a[3]; }

namespace {

// Liang-Barsky: the part of segment p0-p1 inside the box as parameters t0 <= t1.
bool parca(double x0, double y0, double x1, double y1, const Kutu& b, double& t0, double& t1) {
  t0 = 0;
  t1 = 1;
  double dx = x1 - x0, dy = y1 - y0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - b[0], b[2] - x0, y0 - b[1], b[3] - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    double r = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, r);
    } else {
      t1 = std::min(t1, r);
    }
    if (t0 > t1) return false;
  }
  return true;
}

}  // namespace

std::vector<std::vector<double>> cizgi_kirp(const std::vector<double>& k, const Kutu& b) {
  std::vector<std::vector<double>> sonuc;
  std::vector<double> acik;
  for (std::size_t i = 0; i + 3 < k.size(); i += 2) {
    double x0 = k[i], y0 = k[i + 1], x1 = k[i + 2], y1 = k[i + 3];
    double t0, t1;
    if (!parca(x0, y0, x1, y1, b, t0, t1)) {
      if (acik.size() >= 4) sonuc.push_back(acik);
      acik.clear();
      continue;
    }
    double ax = x0 + t0 * (x1 - x0), ay = y0 + t0 * (y1 - y0);
    double bx = x0 + t1 * (x1 - x0), by = y0 + t1 * (y1 - y0);
    if (acik.empty() || t0 > 0) {
      if (acik.size() >= 4) sonuc.push_back(acik);
      acik = {ax, ay};
    }
    acik.push_back(bx);
    acik.push_back(by);
    if (t1 < 1) {
      sonuc.push_back(acik);
      acik.clear();
    }
  }
  if (acik.size() >= 4) sonuc.push_back(acik);
  return sonuc;
}

std::vector<double> cokgen_kirp(const std::vector<double>& k, const Kutu& b) {
  struct P {
    double x, y;
  };
  std::vector<P> l;
  for (std::size_t i = 0; i + 1 < k.size(); i += 2) l.push_back({k[i], k[i + 1]});
  // Sutherland-Hodgman against each edge of the box.
  for (int kenar = 0; kenar < 4 && !l.empty(); ++kenar) {
    auto icinde = [&](P p) {
      switch (kenar) {
        case 0: return p.x >= b[0];
        case 1: return p.x <= b[2];
        case 2: return p.y >= b[1];
        default: return p.y <= b[3];
      }
    };
    auto kesim = [&](P a, P c) {
      double t;
      switch (kenar) {
        case 0: t = (b[0] - a.x) / (c.x - a.x); break;
        case 1: t = (b[2] - a.x) / (c.x - a.x); break;
        case 2: t = (b[1] - a.y) / (c.y - a.y); break;
        default: t = (b[3] - a.y) / (c.y - a.y); break;
      }
      return P{a.x + t * (c.x - a.x), a.y + t * (c.y - a.y)};
    };
    std::vector<P> yeni;
    for (std::size_t i = 0; i < l.size(); ++i) {
      P a = l[i], c = l[(i + 1) % l.size()];
      bool ai = icinde(a), ci = icinde(c);
      if (ai) yeni.push_back(a);
      if (ai != ci) yeni.push_back(kesim(a, c));
    }
    l = std::move(yeni);
  }
  std::vector<double> s;
  if (l.size() < 3) return s;
  for (P p : l) {
    s.push_back(p.x);
    s.push_back(p.y);
  }
  return s;
}

}  // namespace redav
