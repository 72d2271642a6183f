// Reading arguments of parsed entities with clear errors (internal to the
// STEP reader).
#pragma once

#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "geometry/step/deger.hpp"

namespace redav::step_oku {

// The argument list of an entity or of one part of a complex entity, with
// the entity's id and name for messages.
struct Arg {
  VarlikNo no = 0;
  std::string_view ad;
  std::span<const StepDegeri> a;

  std::size_t size() const { return a.size(); }
  // Present and not "$"/"*".
  bool var(std::size_t i) const { return i < a.size() && !a[i].yok(); }
  [[noreturn]] void hata(const std::string& ne) const {
    throw StepHatasi("#" + std::to_string(no) + " " + std::string(ad) + ": " + ne);
  }
  const StepDegeri& operator[](std::size_t i) const {
    if (i >= a.size()) hata("öznitelik " + std::to_string(i) + " eksik");
    return a[i];
  }
  // A finite number (integer or real).
  double sayi(const StepDegeri& d) const {
    double v;
    if (d.tur() == DegerTuru::Gercek) {
      v = d.gercek();
    } else if (d.tur() == DegerTuru::Tamsayi) {
      v = static_cast<double>(d.tamsayi());
    } else {
      hata("sayı bekleniyordu: " + deger_metni(d));
    }
    if (!std::isfinite(v)) hata("sonlu olmayan sayı");
    return v;
  }
  double sayi(std::size_t i) const { return sayi((*this)[i]); }
  // An entity id: a reference or an integer (a finite real is truncated).
  VarlikNo no_al(const StepDegeri& d) const {
    if (d.tur() == DegerTuru::Ref || d.tur() == DegerTuru::Tamsayi) return d.tamsayi();
    if (d.tur() == DegerTuru::Gercek && std::isfinite(d.gercek()) && std::fabs(d.gercek()) < 9e18)
      return static_cast<VarlikNo>(d.gercek());
    hata("başvuru bekleniyordu: " + deger_metni(d));
  }
  VarlikNo no_al(std::size_t i) const { return no_al((*this)[i]); }
  // An integer (a finite real is truncated).
  long long tam(const StepDegeri& d) const {
    if (d.tur() == DegerTuru::Ref) hata("tamsayı bekleniyordu: " + deger_metni(d));
    if (d.tur() == DegerTuru::Tamsayi) return d.tamsayi();
    if (d.tur() == DegerTuru::Gercek && std::isfinite(d.gercek()) && std::fabs(d.gercek()) < 9e18)
      return static_cast<long long>(d.gercek());
    hata("tamsayı bekleniyordu: " + deger_metni(d));
  }
  std::span<const StepDegeri> liste(const StepDegeri& d) const {
    if (!d.liste_mi()) hata("liste bekleniyordu: " + deger_metni(d));
    return d.liste();
  }
  std::span<const StepDegeri> liste(std::size_t i) const { return liste((*this)[i]); }
};

inline Arg argumanlar(const Varlik& v) { return {v.no(), v.ad(), v.argumanlar()}; }

inline const Varlik::Parca* parca_bul(const Varlik& v, std::string_view ad, Arg& sonuc) {
  const Varlik::Parca* p = v.parca(ad);
  if (p) sonuc = {v.no(), p->ad, p->argumanlar};
  return p;
}

// The id text of a value for warnings ("Kenar #12"): the number of a
// reference or integer, else its display text.
inline std::string no_metni(const StepDegeri& d) {
  if (d.tur() == DegerTuru::Ref || d.tur() == DegerTuru::Tamsayi) return std::to_string(d.tamsayi());
  return deger_metni(d);
}

}  // namespace redav::step_oku
