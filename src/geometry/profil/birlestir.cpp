// Merging collinear line elements. Candidates for a group are found through a
// cell grid around the group's line instead of passes over every line, so the
// merge stays near linear on parts with thousands of faces.
#include <algorithm>
#include <cmath>

#include "core/sayi.hpp"
#include "geometry/profil/asamalar.hpp"
#include "geometry/profil/segment_izgarasi.hpp"

namespace redav::profil {

bool _ayni_dogru(Nokta2 a, Nokta2 b, Nokta2 p, double tol) {
  const double dz = b.z - a.z, dr = b.r - a.r;
  const double L = std::sqrt(dz * dz + dr * dr);
  if (L < 1e-12) return std::sqrt((p.z - a.z) * (p.z - a.z) + (p.r - a.r) * (p.r - a.r)) < tol;
  return std::fabs(dz * (p.r - a.r) - dr * (p.z - a.z)) / L < tol;
}

std::vector<Parca2> _birlestir(const std::vector<Parca2>& parcalar, std::vector<std::string>* uyarilar) {
  std::vector<std::size_t> dogrular, digerleri;
  for (std::size_t i = 0; i < parcalar.size(); ++i) {
    (parcalar[i].dogru_mu() ? dogrular : digerleri).push_back(i);
  }
  const std::size_t n = dogrular.size();
  std::vector<std::pair<Nokta2, Nokta2>> segmentler;
  segmentler.reserve(n);
  for (std::size_t i : dogrular) segmentler.push_back({parcalar[i].a(), parcalar[i].b()});
  const SegmentIzgarasi izgara(segmentler);

  std::vector<char> kullanildi(n, 0);
  std::vector<std::size_t> damga(n, n);
  std::vector<std::size_t> bekleyen;
  std::vector<Parca2> sonuc;
  // A candidate touching the group within TOL lies within sqrt(2) * TOL of it.
  constexpr double kMarj = 2.0 * TOL;

  for (std::size_t i = 0; i < n; ++i) {
    if (kullanildi[i]) continue;
    const Parca2& p = parcalar[dogrular[i]];
    Nokta2 a = p.a(), b = p.b();
    if (!(uzaklik(a, b) >= 1e-12)) {
      kullanildi[i] = 1;
      if (uyarilar) {
        uyarilar->push_back("Sıfır uzunlukta profil öğesi atlandı (Z " + _f(a.z, 2) + ", Ø" +
                            _f(2.0 * a.r, 2) + ").");
      }
      continue;
    }
    bekleyen.clear();
    auto topla = [&](Nokta2 s0, Nokta2 s1) {
      izgara.tara(s0, s1, kMarj, [&](std::size_t j) {
        if (j == i || kullanildi[j] || damga[j] == i) return;
        damga[j] = i;
        if (parcalar[dogrular[j]].tur() == p.tur()) bekleyen.push_back(j);
      });
    };
    topla(a, b);
    Nokta2 taranan_a = a, taranan_b = b;
    bool degisti = true;
    while (degisti) {
      degisti = false;
      std::sort(bekleyen.begin(), bekleyen.end());
      for (std::size_t j : bekleyen) {
        if (kullanildi[j]) continue;
        const Parca2& q = parcalar[dogrular[j]];
        if (!_ayni_dogru(a, b, q.a()) || !_ayni_dogru(a, b, q.b())) continue;
        const double dz = b.z - a.z, dr = b.r - a.r;
        const double L = std::sqrt(dz * dz + dr * dr);
        auto t = [&](Nokta2 r) { return ((r.z - a.z) * dz + (r.r - a.r) * dr) / L; };
        const double t1 = t(q.a()), t2 = t(q.b());
        const double ta = std::min(t1, t2), tb = std::max(t1, t2);
        if (ta <= L + TOL && tb >= -TOL) {
          const double lo = std::min(0.0, ta), hi = std::max(L, tb);
          const Nokta2 u{dz / L, dr / L};
          const Nokta2 a0 = a;
          a = {a0.z + lo * u.z, a0.r + lo * u.r};
          b = {a0.z + hi * u.z, a0.r + hi * u.r};
          kullanildi[j] = 1;
          degisti = true;
        }
      }
      if (degisti) {
        std::erase_if(bekleyen, [&](std::size_t j) { return kullanildi[j] != 0; });
        // Only the stretches the group grew by can hold new candidates.
        if (uzaklik(a, taranan_a) > 0.0) topla(a, taranan_a);
        if (uzaklik(taranan_b, b) > 0.0) topla(taranan_b, b);
        taranan_a = a;
        taranan_b = b;
      }
    }
    kullanildi[i] = 1;
    sonuc.emplace_back("dogru", a, b, p.yuzey(), p.tur());
  }
  for (std::size_t i : digerleri) sonuc.push_back(parcalar[i]);
  return sonuc;
}

}  // namespace redav::profil
