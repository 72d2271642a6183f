// Small fixtures for the operation tests: tools, projects and hand-made
// profiles.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/islem/islem.hpp"
#include "model/islem/profil_arayuzu.hpp"
#include "model/proje.hpp"
#include "model/takim/takim.hpp"

namespace redav::test {

// A tool of kind `tur`, number (and offset) `no`, shaped by `ayar`.
inline Takim takim(std::string tur, std::int64_t no, const std::function<void(Takim&)>& ayar = {}) {
  Takim t;
  t.tur = std::move(tur);
  t.no = no;
  t.ofset = no;
  t.ad = t.tur + " " + std::to_string(no);
  if (ayar) ayar(t);
  return t;
}

inline void takimlari_koy(Proje& p, const std::vector<Takim>& l) {
  for (const Takim& t : l) p.takimlar.push_back(t.sozluk());
}

inline Islem islem(const Json& kayit) { return Islem::sozlukten(kayit); }

// An outer cylinder from z0 to z1 at radius r (free end first).
inline islem::ProfilParcasi silindir(double z0, double z1, double r, std::string taraf = "DIS") {
  return {{z0, r}, {z1, r}, std::move(taraf), false};
}

// A part 100 long (z 0 .. -100), radius 25.
inline islem::IslemProfili parca_100() {
  islem::IslemProfili pr;
  pr.z_min = -100.0;
  pr.z_max = 0.0;
  pr.r_max = 25.0;
  return pr;
}

}  // namespace redav::test
