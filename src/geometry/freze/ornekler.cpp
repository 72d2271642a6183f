#include "geometry/freze/ornekler.hpp"

#include <algorithm>
#include <cmath>

namespace redav::freze {

void FrezeYuzu::ekle(const Yerel& p) {
  noktalar.push_back(p);
  if (!(std::isfinite(p.z) && std::isfinite(p.x) && std::isfinite(p.y))) {
    sonlu = false;
    return;
  }
  alt = {std::min(alt.z, p.z), std::min(alt.x, p.x), std::min(alt.y, p.y)};
  ust = {std::max(ust.z, p.z), std::max(ust.x, p.x), std::max(ust.y, p.y)};
}

FrezeYuzu _ornekle(const Cerceve& cer, const step_oku::Yuzey& yz) {
  FrezeYuzu f;
  f.yz = &yz;
  for (const step_oku::Dongu& d : yz.donguler)
    for (const step_oku::KenarPtr& k : d.kenarlar)
      if (k)
        for (const Vektor3& p : k->noktalar) f.ekle(_yerel(cer, p));
  return f;
}

std::vector<FrezeYuzu> _ornekle(const Profil& pr, const Cerceve& cer) {
  std::vector<FrezeYuzu> v;
  v.reserve(pr.freze.size());
  for (const step_oku::Yuzey* y : pr.freze) {
    if (y)
      v.push_back(_ornekle(cer, *y));
    else
      v.emplace_back();
  }
  return v;
}

bool kutular_degiyor(const FrezeYuzu& a, const FrezeYuzu& b, double pay) {
  return a.alt.z - pay <= b.ust.z && b.alt.z <= a.ust.z + pay && a.alt.x - pay <= b.ust.x &&
         b.alt.x <= a.ust.x + pay && a.alt.y - pay <= b.ust.y && b.alt.y <= a.ust.y + pay;
}

}  // namespace redav::freze
