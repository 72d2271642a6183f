#include <algorithm>
#include <vector>

#include "toolpath/zincir/oneri.hpp"

namespace redav {

ParcaListesi yan_geometri(const Profil& pr, const Baglama* b, std::optional<int> yon_bag) {
  const bool ters = b != nullptr && b->ters;
  std::vector<char> sec(pr.parcalar.size(), 0);
  std::vector<Nokta2> uclar;
  for (std::size_t i = 0; i < pr.parcalar.size(); ++i) {
    const Parca2& p = pr.parcalar[i];
    if (!p.yan) continue;
    const int yon_u = ters ? -p.yan_yon : p.yan_yon;
    if (yon_bag && yon_u != *yon_bag) continue;
    if (b != nullptr) {
      const double z0 = std::min(p.a().z, p.b().z), z1 = std::max(p.a().z, p.b().z);
      if (z1 < b->isleme_z0 - 0.001 || z0 > b->isleme_z1 + 0.001) continue;
    }
    sec[i] = 1;
    uclar.push_back(p.a());
    uclar.push_back(p.b());
  }
  if (uclar.empty()) return {};

  for (std::size_t j = 0; j < pr.parcalar.size(); ++j) {
    const Parca2& p = pr.parcalar[j];
    if (sec[j] || p.taraf != "DIS") continue;
    for (const Nokta2 q : uclar) {
      if (uzaklik(q, p.a()) < 0.001 || uzaklik(q, p.b()) < 0.001) {
        sec[j] = 1;
        break;
      }
    }
  }
  ParcaListesi sonuc;
  for (std::size_t i = 0; i < sec.size(); ++i) {
    if (sec[i]) sonuc.push_back(i);
  }
  return sonuc;
}

}  // namespace redav
