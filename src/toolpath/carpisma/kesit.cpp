#include "toolpath/carpisma/kesit.hpp"

#include <algorithm>
#include <cmath>

namespace redav::carpisma {

namespace {

bool kanal_tur(const std::string& tur) { return tur == "dis_kanal" || tur == "kesme" || tur == "ic_kanal"; }

}  // namespace

const char* sinif_adi(Sinif s) { return s == Sinif::uc ? "uc" : "tutucu"; }

TakimKesiti kesit(const Takim& t, const Gorunus& gorunus) {
  TakimKesiti sonuc;
  if (gorunus.empty()) return sonuc;

  const bool ic = t.ic_mi();
  const double a = ic ? -1.0 : 1.0;
  const double su = t.el == "sol" ? -1.0 : 1.0;
  const bool yan = t.yan_mi();
  const double sg = t.bakis == "aynaya" ? 1.0 : -1.0;
  // The bar of a left-hand inside tool keeps its axial direction; only its
  // insert is mirrored along the axis.
  const bool sol_ic = ic && su < 0.0;

  sonuc.reserve(gorunus.size());
  for (const auto& [poli, renk] : gorunus) {
    const Sinif sinif = takim3b::uc_rengi(renk) ? Sinif::uc : Sinif::tutucu;
    KesitParcasi p{{}, sinif};
    p.noktalar.reserve(poli.size());
    if (yan) {
      for (const Nokta2& q : poli) p.noktalar.push_back({sg * q.r, su * q.z});
    } else if (sol_ic && sinif == Sinif::tutucu) {
      double en = 0.0;
      for (const Nokta2& q : poli) en = std::max(en, std::fabs(q.z));
      if (en < 20.0) continue;  // the small pieces at the bar's head
      for (const Nokta2& q : poli) p.noktalar.push_back({q.z, -q.r});
    } else {
      for (const Nokta2& q : poli) p.noktalar.push_back({su * q.z, a * q.r});
    }
    sonuc.push_back(std::move(p));
  }

  if (kanal_tur(t.tur)) {
    // The blade within the cutting depth cuts: it counts as insert.
    const double derinlik = std::max(1.0, t.max_derinlik) + 1e-6;
    for (KesitParcasi& p : sonuc) {
      if (p.sinif != Sinif::tutucu) continue;
      if (std::all_of(p.noktalar.begin(), p.noktalar.end(),
                      [&](const Nokta2& q) { return std::fabs(q.r) <= derinlik; }))
        p.sinif = Sinif::uc;
    }
  }
  return sonuc;
}

std::vector<Aralik> _dilim(std::span<const Nokta2> poli, double x) {
  std::vector<double> ys;
  const std::size_t n = poli.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Nokta2 p0 = poli[i];
    const Nokta2 p1 = poli[(i + 1) % n];
    if ((p0.z <= x && x < p1.z) || (p1.z <= x && x < p0.z))
      ys.push_back(p0.r + ((p1.r - p0.r) * (x - p0.z)) / (p1.z - p0.z));
  }
  std::sort(ys.begin(), ys.end());
  std::vector<Aralik> sonuc;
  for (std::size_t k = 0; k + 1 < ys.size(); k += 2) sonuc.push_back({ys[k], ys[k + 1]});
  return sonuc;
}

void Dilimler::hazirla() {
  xs_.clear();
  ar_.clear();
  ar_bas_.assign(1, 0);
  xs_.reserve(dilimler_.size());
  ar_bas_.reserve(dilimler_.size() + 1);
  bool var = false;
  lo_min_ = 0.0;
  hi_max_ = 0.0;
  for (const Dilim& d : dilimler_) {
    xs_.push_back(d.x);
    for (const Aralik& a : d.araliklar) {
      ar_.push_back(a);
      lo_min_ = var ? std::min(lo_min_, a.lo) : a.lo;
      hi_max_ = var ? std::max(hi_max_, a.hi) : a.hi;
      var = true;
    }
    ar_bas_.push_back(ar_.size());
  }
  xd_du_.reset();
  hazir_ = true;
}

const std::vector<double>& Dilimler::xd(double du) {
  if (!xd_du_ || *xd_du_ != du) {
    xd_du_ = du;
    xd_.resize(xs_.size());
    for (std::size_t j = 0; j < xs_.size(); ++j) xd_[j] = xs_[j] / du;
  }
  return xd_;
}

}  // namespace redav::carpisma
