#include "toolpath/talas.hpp"

#include <algorithm>
#include <cmath>

namespace redav::islem {

namespace {

bool sonlu(const Hareket& h) {
  return std::isfinite(h.u) && std::isfinite(h.r) && std::isfinite(h.cu) && std::isfinite(h.cr);
}

// Pieces of a sampled segment: ceil(L / adim), at least 1, at most kEnCokOrnek.
double parca_sayisi(double L, double adim) { return std::clamp(std::ceil(L / adim), 1.0, kEnCokOrnek); }

double matkap_kes(Stok& s, const Hareket& a, const Hareket& b, const Takim& t) {
  if (!(a.u < b.u) && !(b.u < a.u)) return 0.0;
  const double u_uc = std::min(a.u, b.u);
  const double R = t.cap / 2.0 + std::fabs(b.r);
  if (!std::isfinite(R) || !std::isfinite(t.uc_acisi)) return 0.0;
  return s.matkap(u_uc, R, t.uc_acisi, std::max(a.u, b.u) + t.cap);
}

double kanal_kes(Stok& s, const Hareket& a, const Hareket& b, const Takim& t) {
  const double w = t.genislik;
  if (!(w > 0.0) || !std::isfinite(w)) return 0.0;
  const double uc_r = std::isfinite(t.uc_r) ? t.uc_r : 0.0;
  const double rc = std::max(0.0, std::min(uc_r, w / 2.0 - 0.001));
  const bool ic = b.tur == "kanal_ic";

  auto kes1 = [&](double u0, double u1, double r) {
    const double ua = u0 + 1e-6, ub = u1 + w - 1e-6;
    if (rc <= 1e-6) return ic ? s.ic_dikdortgen(ua, ub, r) : s.dis_dikdortgen(ua, ub, r);
    // The corner arcs stop 1e-6 inside the side edges as the rectangles do:
    // a full-radius arc would reach a column centred exactly on the edge
    // and cut it down to r + rc (a parting cut at the finished face would
    // gouge the part by one column).
    const double ra = rc - 1e-6;
    if (!ic) {
      double en = s.dis_dikdortgen(ua + rc, ub - rc, r);
      en = std::max(en, s.dis_dikdortgen(ua, ub, r + rc));
      en = std::max(en, s.dis_daire(u0 + rc, r + rc, ra));
      return std::max(en, s.dis_daire(u1 + w - rc, r + rc, ra));
    }
    double en = s.ic_dikdortgen(ua + rc, ub - rc, r);
    en = std::max(en, s.ic_dikdortgen(ua, ub, r - rc));
    en = std::max(en, s.ic_daire(u0 + rc, r - rc, ra));
    return std::max(en, s.ic_daire(u1 + w - rc, r - rc, ra));
  };

  if (std::fabs(a.r - b.r) < 1e-9 || std::fabs(a.u - b.u) < 1e-9) {
    const double r = ic ? std::max(a.r, b.r) : std::min(a.r, b.r);
    return kes1(std::min(a.u, b.u), std::max(a.u, b.u), r);
  }
  const double L = std::hypot(b.u - a.u, b.r - a.r);
  const double n = parca_sayisi(L, 0.05);
  double en = 0.0;
  for (double j = 0.0; j <= n; j += 1.0) {
    const double tt = j / n;
    const double uu = a.u + (b.u - a.u) * tt;
    const double rr = a.r + (b.r - a.r) * tt;
    en = std::max(en, kes1(uu, uu, rr));
  }
  return en;
}

double kalem_kes(Stok& s, const Hareket& a, const Hareket& b, double rn, double adim) {
  const bool ic = b.tur == "ic";
  if (std::fabs(a.cr - b.cr) < 1e-9) {
    const double u0 = std::min(a.cu, b.cu), u1 = std::max(a.cu, b.cu);
    double en = ic ? s.ic_dikdortgen(u0, u1, a.cr + rn) : s.dis_dikdortgen(u0, u1, a.cr - rn);
    en = std::max(en, ic ? s.ic_daire(a.cu, a.cr, rn) : s.dis_daire(a.cu, a.cr, rn));
    return std::max(en, ic ? s.ic_daire(b.cu, b.cr, rn) : s.dis_daire(b.cu, b.cr, rn));
  }
  const double L = std::hypot(b.cu - a.cu, b.cr - a.cr);
  const double n = parca_sayisi(L, adim);
  double en = 0.0;
  for (double j = 0.0; j <= n; j += 1.0) {
    const double tt = j / n;
    const double cu = a.cu + (b.cu - a.cu) * tt;
    const double cr = a.cr + (b.cr - a.cr) * tt;
    en = std::max(en, ic ? s.ic_daire(cu, cr, rn) : s.dis_daire(cu, cr, rn));
  }
  return en;
}

}  // namespace

double _kes(Stok& s, const Hareket& a, const Hareket& b, const Takim& t, double rn, double adim) {
  const std::string& tur = b.tur;
  if (tur == "dis_dis" || tur == "ic_dis" || tur == "kilavuz" || tur == "yan" || tur.starts_with("freze")) {
    return 0.0;
  }
  if (!sonlu(a) || !sonlu(b)) return 0.0;
  if (tur == "matkap") return matkap_kes(s, a, b, t);
  if (tur == "kanal_dis" || tur == "kanal_ic" || tur == "kesme") return kanal_kes(s, a, b, t);
  if (!(adim > 0.0) || !std::isfinite(adim)) adim = 0.2;
  return kalem_kes(s, a, b, rn, adim);
}

std::vector<TalasOlayi> uygula(Stok& s, const std::vector<Hareket>& hareketler, const Takim* t, double adim) {
  std::vector<TalasOlayi> olaylar;
  if (hareketler.empty() || t == nullptr) return olaylar;
  const double rn = std::isfinite(t->uc_r) ? std::max(t->uc_r, 0.05) : 0.4;
  for (std::size_t k = 1; k < hareketler.size(); ++k) {
    const double kal = _kes(s, hareketler[k - 1], hareketler[k], *t, rn, adim);
    if (hareketler[k].g == 0 && kal > 0.02) olaylar.push_back({k, "hizli_carpma", kal});
  }
  return olaylar;
}

}  // namespace redav::islem
