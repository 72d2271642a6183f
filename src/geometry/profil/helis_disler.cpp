// Threads modelled as helical free-form faces: grouped into zones, measured,
// and stood in for by one cylinder element each.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <unordered_set>

#include "core/sayi.hpp"
#include "geometry/profil/asamalar.hpp"
#include "geometry/step/model.hpp"

namespace redav::profil {
namespace {

using namespace step_oku;

constexpr double kIkiPi = 2.0 * std::numbers::pi;

// ISO metric pitches (coarse and fine), mm.
constexpr std::array<double, 25> kMetrik = {0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.6, 0.7, 0.75, 0.8, 1.0, 1.25,
                                           1.5, 1.75, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 6.0, 8.0};
// Threads per inch of the common inch series (UNC, UNF, UNEF, BSW, BSP, NPT).
constexpr std::array<double, 29> kTpi = {4, 4.5, 5, 6, 7, 8, 9, 10, 11, 11.5, 12, 13, 14, 16, 18,
                                        19, 20, 24, 27, 28, 32, 36, 40, 44, 48, 56, 64, 72, 80};

struct Aday {
  const Yuzey* y;
  double z0, z1, r_lo, r_hi, hatve;
};

struct Grup {
  double z0, z1, r_lo, r_hi;
  std::vector<double> hatveler;
  std::vector<const Yuzey*> y;
};

double ust_orta(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

double hatve_yuvarla(double hatve) {
  if (!std::isfinite(hatve)) return hatve;
  double en_iyi = 0.0, fark = 0.002;
  bool var = false;
  auto dene = [&](double h) {
    const double d = std::fabs(h - hatve);
    if (d <= fark) {
      fark = d;
      en_iyi = h;
      var = true;
    }
  };
  for (double h : kMetrik) dene(h);
  for (double t : kTpi) dene(25.4 / t);
  return var ? en_iyi : yuvarla(hatve, 3);
}

std::optional<std::pair<double, double>> _helis_egimi(const std::vector<Vektor3>& pts, const Eksen& eksen,
                                                      const Vektor3& e1, const Vektor3& e2) {
  if (pts.size() < 6) return std::nullopt;
  std::vector<double> zs, ts;
  zs.reserve(pts.size());
  ts.reserve(pts.size());
  double ofset = 0.0, onceki = 0.0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const Vektor3 v = cikar(pts[i], eksen.o());
    const double t = std::atan2(nokta_c(v, e2), nokta_c(v, e1));
    if (i > 0) {
      if (t - onceki > std::numbers::pi) ofset -= kIkiPi;
      if (t - onceki < -std::numbers::pi) ofset += kIkiPi;
    }
    onceki = t;
    zs.push_back(nokta_c(v, eksen.z()));
    ts.push_back(t + ofset);
  }
  double mz = 0.0, mt = 0.0;
  for (std::size_t i = 0; i < zs.size(); ++i) {
    mz += zs[i];
    mt += ts[i];
  }
  mz /= static_cast<double>(zs.size());
  mt /= static_cast<double>(ts.size());
  double szz = 0.0, szt = 0.0;
  for (std::size_t i = 0; i < zs.size(); ++i) {
    szz += (zs[i] - mz) * (zs[i] - mz);
    szt += (zs[i] - mz) * (ts[i] - mt);
  }
  if (!(szz >= 1e-06)) return std::nullopt;
  const double egim = szt / szz;
  double hata = 0.0;
  for (std::size_t i = 0; i < zs.size(); ++i) hata = std::max(hata, std::fabs((ts[i] - mt) - egim * (zs[i] - mz)));
  const double donus = std::fabs(ts.back() - ts.front());
  if (!(hata <= 0.25) || donus < std::numbers::pi) return std::nullopt;
  return std::pair{egim, donus};
}

void _helis_disler(Profil& pr, const Eksen& eksen) {
  pr.disler.clear();
  const Vektor3 e1 = dik_vektor(eksen.z());
  const Vektor3 e2 = capraz(eksen.z(), e1);

  std::vector<Aday> helis;
  for (const Yuzey* y : pr.freze) {
    if (y->tur != "DIGER") continue;
    std::vector<double> egimler;
    for (const Dongu& d : y->donguler) {
      for (const KenarPtr& k : d.kenarlar) {
        if (k->tur != "SPLINE" && k->tur != "DIGER" && k->tur != "ELIPS") continue;
        if (const auto e = _helis_egimi(k->noktalar, eksen, e1, e2)) egimler.push_back(e->first);
      }
    }
    if (egimler.empty()) continue;
    const std::vector<Vektor3> noktalar = y->noktalar();
    if (noktalar.empty()) continue;
    double z0 = 0, z1 = 0, r_lo = 0, r_hi = 0;
    for (std::size_t i = 0; i < noktalar.size(); ++i) {
      const auto [z, r] = eksen.zr(noktalar[i]);
      z0 = i ? std::min(z0, z) : z;
      z1 = i ? std::max(z1, z) : z;
      r_lo = i ? std::min(r_lo, r) : r;
      r_hi = i ? std::max(r_hi, r) : r;
    }
    if (r_hi <= 0.5 || r_hi - r_lo > 0.35 * r_hi) continue;
    for (double& e : egimler) e = std::fabs(e);
    const double egim = ust_orta(egimler);
    if (egim < 1e-06) continue;
    helis.push_back({y, z0, z1, r_lo, r_hi, kIkiPi / egim});
  }
  if (helis.empty()) return;
  std::stable_sort(helis.begin(), helis.end(), [](const Aday& a, const Aday& b) { return a.z0 < b.z0; });

  std::vector<Grup> gruplar;
  for (const Aday& a : helis) {
    if (!gruplar.empty()) {
      Grup& g = gruplar.back();
      if (a.z0 <= g.z1 + 0.5 && std::fabs(a.r_hi - g.r_hi) < 0.3 * g.r_hi) {
        g.z1 = std::max(g.z1, a.z1);
        g.r_lo = std::min(g.r_lo, a.r_lo);
        g.r_hi = std::max(g.r_hi, a.r_hi);
        g.hatveler.push_back(a.hatve);
        g.y.push_back(a.y);
        continue;
      }
    }
    gruplar.push_back({a.z0, a.z1, a.r_lo, a.r_hi, {a.hatve}, {a.y}});
  }

  // End points of the elements by z (the substitute cylinders join as they
  // are made), so that each zone looks only at the points near its ends.
  std::multimap<double, double> uclar;
  for (const Parca2& p : pr.parcalar) {
    uclar.emplace(p.a().z, p.a().r);
    uclar.emplace(p.b().z, p.b().r);
  }

  for (const Grup& g : gruplar) {
    const double hatve = hatve_yuvarla(ust_orta(g.hatveler));
    auto yakin = [&](double r) {
      int sayi = 0;
      auto say = [&](double lo, double hi, bool ilki_atla) {
        for (auto it = uclar.lower_bound(lo); it != uclar.end() && it->first <= hi; ++it) {
          const double z = it->first;
          if (ilki_atla && z >= g.z0 - 0.6 && z <= g.z0 + 0.6) continue;  // seen in the first range
          if ((std::fabs(z - g.z0) < 0.6 || std::fabs(z - g.z1) < 0.6) &&
              std::fabs(it->second - r) < 0.15 * std::max(r, 1.0)) {
            ++sayi;
          }
        }
      };
      say(g.z0 - 0.6, g.z0 + 0.6, false);
      say(g.z1 - 0.6, g.z1 + 0.6, true);
      return sayi;
    };
    const bool ic = yakin(g.r_lo) > yakin(g.r_hi);
    const double r_sil = ic ? g.r_lo : g.r_hi;
    Parca2 sil("dogru", {g.z0, r_sil}, {g.z1, r_sil}, g.y.front(), "SILINDIR");
    sil.dis_modeli = true;
    uclar.emplace(g.z0, r_sil);
    uclar.emplace(g.z1, r_sil);
    pr.parcalar.push_back(std::move(sil));
    const std::unordered_set<const Yuzey*> alinan(g.y.begin(), g.y.end());
    std::erase_if(pr.freze, [&](const Yuzey* y) { return alinan.count(y) != 0; });

    DisKaydi d = Json::object();
    d["z0"] = g.z0;
    d["z1"] = g.z1;
    d["cap"] = 2.0 * g.r_hi;
    d["dip_cap"] = 2.0 * g.r_lo;
    d["hatve"] = hatve;
    d["ic"] = ic;
    d["r_sil"] = r_sil;
    pr.disler.push_back(std::move(d));

    pr.uyarilar.push_back(std::string("Modellenmiş ") + (ic ? "iç " : "") + "diş bulundu: M" + _f(2.0 * g.r_hi, 1) +
                          " × " + _f(hatve, 2) + " (Z " + _f(g.z1, 2) + " … " + _f(g.z0, 2) + ") — profilde " +
                          (ic ? "diş dibi" : "diş üstü") + " çapında silindir sayıldı; " + (ic ? "İç" : "Dış") +
                          " diş işlemiyle işleyin (hatve dolu gelir).");
  }
}

}  // namespace redav::profil
