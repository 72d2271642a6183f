// Chaining elements into loops. End points are hashed into cells of the
// joining tolerance, so each join looks only at the elements near the two
// ends of the chain instead of rescanning every remaining element.
#include <cmath>
#include <deque>
#include <limits>
#include <unordered_map>

#include "core/sayi.hpp"
#include "geometry/profil/asamalar.hpp"

namespace redav::profil {
namespace {

constexpr std::int64_t kSinir = std::int64_t{1} << 30;

class UcIzgarasi {
 public:
  UcIzgarasi(const std::vector<Parca2>& parcalar, double tol)
      : h_(std::max(tol * 1.01, 1e-9)) {
    for (std::size_t i = 0; i < parcalar.size(); ++i) {
      ekle(parcalar[i].a(), i);
      if (anahtar(parcalar[i].b()) != anahtar(parcalar[i].a())) ekle(parcalar[i].b(), i);
    }
  }

  // Calls f(i) for every element still in the grid with an end in a cell
  // next to p; elements for which `alindi` holds are dropped on the way.
  template <class A, class F>
  void komsular(Nokta2 p, const A& alindi, F&& f) {
    const auto [x, y] = hucre(p);
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
      for (std::int64_t dy = -1; dy <= 1; ++dy) {
        auto it = hucre_.find(birlestir(x + dx, y + dy));
        if (it == hucre_.end()) continue;
        std::erase_if(it->second, alindi);
        for (std::size_t i : it->second) f(i);
      }
    }
  }

 private:
  std::int64_t idx(double v) const {
    const double q = std::floor(v / h_);
    if (!(q > -static_cast<double>(kSinir))) return -kSinir;
    if (q > static_cast<double>(kSinir)) return kSinir;
    return static_cast<std::int64_t>(q);
  }
  std::pair<std::int64_t, std::int64_t> hucre(Nokta2 p) const { return {idx(p.z), idx(p.r)}; }
  static std::uint64_t birlestir(std::int64_t x, std::int64_t y) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
  }
  std::uint64_t anahtar(Nokta2 p) const {
    const auto [x, y] = hucre(p);
    return birlestir(x, y);
  }
  void ekle(Nokta2 p, std::size_t i) { hucre_[anahtar(p)].push_back(i); }

  double h_;
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> hucre_;
};

}  // namespace

std::pair<std::int64_t, std::int64_t> _anahtar(Nokta2 p, double tol) {
  return {tam_yuvarla(p.z / tol), tam_yuvarla(p.r / tol)};
}

Zincirler zincirle(const std::vector<Parca2>& parcalar, double tol) {
  Zincirler sonuc;
  const std::size_t n = parcalar.size();
  std::vector<char> alindi(n, 0);
  UcIzgarasi izgara(parcalar, tol);
  auto alindi_mi = [&](std::size_t i) { return alindi[i] != 0; };
  std::size_t siradaki = 0;
  constexpr std::size_t kYok = std::numeric_limits<std::size_t>::max();

  for (;;) {
    while (siradaki < n && alindi[siradaki]) ++siradaki;
    if (siradaki == n) break;
    std::deque<Parca2> zincir{parcalar[siradaki]};
    alindi[siradaki] = 1;
    for (;;) {
      const Nokta2 son = zincir.back().b();
      const Nokta2 bas = zincir.front().a();
      if (zincir.size() >= 2 && uzaklik(son, bas) <= tol) break;
      auto uyar_mi = [&](std::size_t i) {
        const Parca2& p = parcalar[i];
        return uzaklik(p.a(), son) <= tol || uzaklik(p.b(), son) <= tol || uzaklik(p.b(), bas) <= tol ||
               uzaklik(p.a(), bas) <= tol;
      };
      std::size_t en_iyi = kYok;
      auto aday = [&](std::size_t i) {
        if (i < en_iyi && uyar_mi(i)) en_iyi = i;
      };
      izgara.komsular(son, alindi_mi, aday);
      izgara.komsular(bas, alindi_mi, aday);
      if (en_iyi == kYok) break;
      const Parca2& p = parcalar[en_iyi];
      alindi[en_iyi] = 1;
      if (uzaklik(p.a(), son) <= tol) {
        zincir.push_back(p);
      } else if (uzaklik(p.b(), son) <= tol) {
        zincir.push_back(p.ters());
      } else if (uzaklik(p.b(), bas) <= tol) {
        zincir.push_front(p);
      } else {
        zincir.push_front(p.ters());
      }
    }
    const bool kapali = zincir.size() >= 2 && uzaklik(zincir.back().b(), zincir.front().a()) <= tol;
    (kapali ? sonuc.donguler : sonuc.aciklar).emplace_back(zincir.begin(), zincir.end());
  }
  return sonuc;
}

}  // namespace redav::profil
