#include "model/takim/esleme.hpp"

#include <algorithm>
#include <unordered_set>

namespace redav::takim {

namespace {

// Key lookup in an ordered pair list.
template <typename L>
auto bul(L& liste, std::int64_t anahtar) {
  return std::find_if(liste.begin(), liste.end(), [&](const auto& p) { return p.first == anahtar; });
}

}  // namespace

NumaraEsleme esleme_birlestir(const NumaraEsleme& esleme, const NumaraEsleme& degisim) {
  // Changes as a mapping: a later pair overrides the value, the key keeps its place.
  NumaraEsleme d;
  for (const auto& [a, b] : degisim) {
    auto it = bul(d, a);
    if (it != d.end())
      it->second = b;
    else
      d.emplace_back(a, b);
  }

  std::unordered_set<std::int64_t> ilkler, sonlar;
  for (const auto& [ilk, son] : esleme) {
    ilkler.insert(ilk);
    sonlar.insert(son);
  }

  NumaraEsleme sonuc;
  for (const auto& [ilk, son] : esleme) {
    auto it = bul(d, son);
    sonuc.emplace_back(ilk, it != d.end() ? it->second : son);
  }
  for (const auto& [a, b] : d)
    if (!sonlar.count(a) && !ilkler.count(a)) sonuc.emplace_back(a, b);

  std::erase_if(sonuc, [](const auto& p) { return p.first == p.second; });
  return sonuc;
}

}  // namespace redav::takim
