#include "model/takim/taret_no.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>
#include <set>
#include <unordered_map>

namespace redav::takim {

namespace {

// Records may hold any integer: do the arithmetic wide and clamp.
std::int64_t kirp(__int128 v) {
  constexpr __int128 alt = std::numeric_limits<std::int64_t>::min();
  constexpr __int128 ust = std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(std::clamp(v, alt, ust));
}

std::int64_t istasyonu(const Takim& t) { return t.istasyon != 0 ? t.istasyon : t.no; }

template <typename L>
auto istasyondaki_bul(L& liste, std::int64_t taret, std::int64_t k, const Takim* haric) {
  auto it = std::find_if(liste.begin(), liste.end(), [&](const Takim& x) {
    return &x != haric && taret_normal(x.taret) == taret && istasyonu(x) == k;
  });
  return it == liste.end() ? nullptr : &*it;
}

}  // namespace

std::int64_t taret_normal(std::int64_t taret) { return std::max<std::int64_t>(1, taret); }

std::int64_t taret_takim_no(std::int64_t taret, std::int64_t istasyon) {
  return kirp(static_cast<__int128>(istasyon) + static_cast<__int128>(TARET_KAYMA) * (taret_normal(taret) - 1));
}

std::int64_t yuvaya_koy(Takim& t, std::int64_t taret, std::int64_t k) {
  std::int64_t eski = t.no;
  t.taret = taret;
  t.istasyon = k;
  std::int64_t yeni = taret_takim_no(taret, k);
  if (t.ofset == 0 || t.ofset == eski) t.ofset = yeni;
  t.no = yeni;
  return eski;
}

const Takim* istasyondaki(const std::vector<Takim>& liste, std::int64_t taret, std::int64_t k, const Takim* haric) {
  return istasyondaki_bul(liste, taret, k, haric);
}

Takim* istasyondaki(std::vector<Takim>& liste, std::int64_t taret, std::int64_t k, const Takim* haric) {
  return istasyondaki_bul(liste, taret, k, haric);
}

std::int64_t bos_istasyon(const std::vector<Takim>& liste, std::int64_t taret, std::int64_t /*kapasite*/,
                          const Takim* haric) {
  std::set<std::int64_t> dolu;
  for (const Takim& x : liste)
    if (&x != haric && taret_normal(x.taret) == taret) dolu.insert(istasyonu(x));
  // At most liste.size() stations are taken, so this ends within size + 1 steps.
  std::int64_t k = 1;
  while (dolu.count(k)) ++k;
  return k;
}

NumaraEsleme taret_numarala(std::vector<Takim>& liste) {
  std::vector<std::size_t> sira(liste.size());
  std::iota(sira.begin(), sira.end(), std::size_t{0});
  std::stable_sort(sira.begin(), sira.end(), [&](std::size_t a, std::size_t b) { return liste[a].no < liste[b].no; });

  struct Taret {
    std::set<std::int64_t> dolu;
    std::int64_t ilk_bos = 1;  // every station below it is taken
  };
  std::map<std::int64_t, Taret> taretler;
  NumaraEsleme esleme;
  std::unordered_map<std::int64_t, std::size_t> yer;  // old number -> index in esleme

  for (std::size_t i : sira) {
    Takim& t = liste[i];
    const std::int64_t tr = taret_normal(t.taret);
    Taret& r = taretler[tr];
    std::int64_t k = t.istasyon != 0
                         ? t.istasyon
                         : kirp(static_cast<__int128>(t.no) - static_cast<__int128>(TARET_KAYMA) * (tr - 1));
    if (k < 1 || r.dolu.count(k)) {
      while (r.dolu.count(r.ilk_bos)) ++r.ilk_bos;
      k = r.ilk_bos;
    }
    r.dolu.insert(k);
    t.taret = tr;
    t.istasyon = k;

    const std::int64_t eski = t.no;
    const std::int64_t yeni = taret_takim_no(tr, k);
    if (yeni != eski) {
      // A later tool with the same old number overwrites the entry in place.
      auto [it, yeni_mi] = yer.try_emplace(eski, esleme.size());
      if (yeni_mi)
        esleme.emplace_back(eski, yeni);
      else
        esleme[it->second].second = yeni;
    }
    if (t.ofset == 0 || t.ofset == eski) t.ofset = yeni;
    t.no = yeni;
  }
  return esleme;
}

}  // namespace redav::takim
