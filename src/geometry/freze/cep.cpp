#include "geometry/freze/cep.hpp"

#include <algorithm>
#include <cmath>

namespace redav::freze {
namespace {

double uzaklik(const Yerel& a, const Yerel& b) {
  const double dz = a.z - b.z, dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dz * dz + dx * dx + dy * dy);
}

double uzaklik(const NoktaXY& a, const NoktaXY& b) { return std::hypot(a.x - b.x, a.y - b.y); }

Json poligon(const std::vector<NoktaXY>& p) {
  Json j = Json::array();
  for (const NoktaXY& q : p) j.push_back(Json::array({q.x, q.y}));
  return j;
}

}  // namespace

std::vector<NoktaXY> _zincirle(const std::vector<step_oku::KenarPtr>& kenarlar, const Cerceve& cer) {
  std::vector<std::vector<Yerel>> parcalar;
  for (const step_oku::KenarPtr& k : kenarlar) {
    if (!k || k->noktalar.size() < 2) continue;
    std::vector<Yerel> p;
    p.reserve(k->noktalar.size());
    for (const Vektor3& q : k->noktalar) p.push_back(_yerel(cer, q));
    parcalar.push_back(std::move(p));
  }
  if (parcalar.empty()) return {};

  std::vector<Yerel> zincir = parcalar.front();
  std::vector<bool> alindi(parcalar.size(), false);
  alindi[0] = true;
  for (std::size_t kalan = parcalar.size() - 1; kalan > 0; --kalan) {
    const Yerel son = zincir.back();
    // The first remaining piece stands when no distance is a number.
    std::size_t en = parcalar.size();
    bool ters = false;
    double en_d = INFINITY;
    for (std::size_t i = 0; i < parcalar.size(); ++i) {
      if (alindi[i]) continue;
      if (en == parcalar.size()) en = i;
      const double d0 = uzaklik(son, parcalar[i].front());
      const double d1 = uzaklik(son, parcalar[i].back());
      if (d0 < en_d) en = i, ters = false, en_d = d0;
      if (d1 < en_d) en = i, ters = true, en_d = d1;
    }
    alindi[en] = true;
    std::vector<Yerel>& p = parcalar[en];
    if (ters) std::reverse(p.begin(), p.end());
    zincir.insert(zincir.end(), p.begin() + 1, p.end());
  }

  std::vector<NoktaXY> xy;
  xy.reserve(zincir.size());
  for (const Yerel& p : zincir) xy.push_back({p.x, p.y});
  if (xy.size() > 2 && uzaklik(xy.back(), xy.front()) < 0.000001) xy.pop_back();
  std::vector<NoktaXY> temiz;
  temiz.reserve(xy.size());
  for (const NoktaXY& p : xy)
    if (temiz.empty() || uzaklik(p, temiz.back()) > 0.0001) temiz.push_back(p);
  return temiz;
}

std::optional<CepSonucu> _cep(const Cerceve& cer, const step_oku::Yuzey& yz, const std::vector<FrezeYuzu>& yuzler) {
  if (!yz.yer) return std::nullopt;
  const Yerel n = _yon(cer, yz.yer->z);
  const double nz = yz.ayni_yon ? n.z : -n.z;
  const double z = _yerel(cer, yz.yer->o).z;
  if (!std::isfinite(nz) || !std::isfinite(z)) return std::nullopt;

  std::optional<std::vector<NoktaXY>> dis;
  std::vector<std::vector<NoktaXY>> adalar;
  for (const step_oku::Dongu& d : yz.donguler) {
    std::vector<NoktaXY> p = _zincirle(d.kenarlar, cer);
    if (p.size() < 3) continue;
    if (d.dis && !dis)
      dis = std::move(p);
    else
      adalar.push_back(std::move(p));
  }
  if (!dis) return std::nullopt;

  double en_ada = 0.0;
  for (const auto& a : adalar) en_ada = std::max(en_ada, std::fabs(alan(a)));
  if (std::fabs(alan(*dis)) < en_ada) {
    std::vector<std::vector<NoktaXY>> hepsi;
    hepsi.push_back(std::move(*dis));
    for (auto& a : adalar) hepsi.push_back(std::move(a));
    std::size_t en = 0;
    for (std::size_t i = 1; i < hepsi.size(); ++i)
      if (std::fabs(alan(hepsi[i])) > std::fabs(alan(hepsi[en]))) en = i;
    dis = std::move(hepsi[en]);
    adalar.clear();
    for (std::size_t i = 0; i < hepsi.size(); ++i)
      if (i != en) adalar.push_back(std::move(hepsi[i]));
  }

  // The floor's samples thinned to every k-th, and their box.
  const FrezeYuzu taban = _ornekle(cer, yz);
  if (!taban.sonlu) return std::nullopt;
  const std::size_t k = std::max<std::size_t>(1, taban.noktalar.size() / 60);
  FrezeYuzu seyrek;
  for (std::size_t i = 0; i < taban.noktalar.size(); i += k) seyrek.ekle(taban.noktalar[i]);

  std::vector<step_oku::VarlikNo> duvarlar;
  std::optional<double> z_ust;
  for (const FrezeYuzu& w : yuzler) {
    if (!w.yz || w.yz == &yz || !w.yz->yer || !w.sonlu) continue;
    const bool duzlem = w.yz->tur == "DUZLEM";
    if (!duzlem && w.yz->tur != "SILINDIR") continue;
    const Yerel wd = _yon(cer, w.yz->yer->z);
    if (duzlem ? !(std::fabs(wd.z) <= 0.001) : !(1.0 - std::fabs(wd.z) <= 0.001)) continue;
    // A face whose box misses the floor's by 0.02 mm or more cannot touch it.
    if (!kutular_degiyor(seyrek, w, 0.02)) continue;
    bool degiyor = false;
    for (const Yerel& p : w.noktalar) {
      for (const Yerel& q : seyrek.noktalar)
        if (uzaklik(p, q) < 0.02) {
          degiyor = true;
          break;
        }
      if (degiyor) break;
    }
    if (!degiyor) continue;
    duvarlar.push_back(w.yz->no);
    double uc = nz > 0 ? -INFINITY : INFINITY;
    for (const Yerel& p : w.noktalar) uc = nz > 0 ? std::max(uc, p.z) : std::min(uc, p.z);
    if (!z_ust)
      z_ust = uc;
    else
      z_ust = nz > 0 ? std::max(*z_ust, uc) : std::min(*z_ust, uc);
  }
  if (duvarlar.empty() || !(std::fabs(*z_ust - z) >= 0.01)) return std::nullopt;

  if (alan(*dis) < 0) std::reverse(dis->begin(), dis->end());
  for (auto& a : adalar)
    if (alan(a) > 0) std::reverse(a.begin(), a.end());

  double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
  for (const NoktaXY& p : *dis) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  Ozellik f = Json::object();
  f["tur"] = "cep";
  f["c"] = 0.0;
  f["z"] = z;
  f["z_ust"] = *z_ust;
  f["dis"] = poligon(*dis);
  Json ad = Json::array();
  for (const auto& a : adalar) ad.push_back(poligon(a));
  f["adalar"] = std::move(ad);
  f["sag"] = nz > 0;
  f["sol"] = nz < 0;
  f["boyut"] = Json::array({x1 - x0, y1 - y0});
  if (!sonlu_kayit(f)) return std::nullopt;
  return CepSonucu{std::move(f), std::move(duvarlar)};
}

std::optional<CepSonucu> _cep(const Profil& pr, const Cerceve& cer, const step_oku::Yuzey& yz) {
  return _cep(cer, yz, _ornekle(pr, cer));
}

}  // namespace redav::freze
