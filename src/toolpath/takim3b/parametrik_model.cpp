#include "toolpath/takim3b/parametrik_model.hpp"

#include <algorithm>

#include "model/parametrik/parametrik.hpp"
#include "toolpath/takim3b/ilkel.hpp"
#include "toolpath/takim3b/ortak.hpp"

namespace redav::parametrik {

takim3b::Yuzler model(const Takim& t, bool kisa) {
  ParametrikProfil p = profil(t, kisa);
  // Toolpaths place turning tools at the nose-radius centre: the outline of
  // a turning template, drawn about its imaginary tip, moves onto it.
  if (p.burun_merkezi) {
    const Nokta2 m = *p.burun_merkezi;
    for (Nokta2& q : p.govde) q = q - m;
    for (Nokta2& q : p.uc) q = q - m;
  }
  const double k = olcu(t).deger("Kalınlık", 20.0);
  takim3b::Yuzler y = takim3b::_prizma(p.govde, -k, -0.02, takim3b::GOVDE);
  takim3b::detail::ekle(y, takim3b::_prizma(p.uc, -(std::min(k, 5.0) + 0.3), 0.3, takim3b::KARBUR, std::nullopt,
                                            0.0, takim3b::KARBUR_K));
  return y;
}

}  // namespace redav::parametrik
