// The turning part of one operation's computation: chain and skipped
// regions, reverse cutting, the writer of the type, the finishing pass of
// rough + finish and the checks that belong to each type.
#pragma once

#include <string>
#include <vector>

#include "compute/hesap_profili.hpp"
#include "compute/ortam.hpp"
#include "model/islem/islem.hpp"
#include "model/proje.hpp"
#include "model/stok/stok.hpp"
#include "model/takim/takim.hpp"
#include "model/yol.hpp"

namespace redav::islem {

// Everything one operation's computation works on. `s` and `hedef` are the
// remaining stock and the finished part in the setup frame; neither is
// changed.
struct YolGirdisi {
  const Proje& proje;
  const HesapProfili& hp;
  Islem& isl;
  const Stok& s;
  const Stok& hedef;
  const Takim& t;
  const Baglama* b;
  std::string tur;
  GuvenliMesafeler gm;
  MotorDurumu* durum = nullptr;  // lock for the writes into the record
};

// Skipped regions merged for the warning: sorted, joined while the gap to
// the last merged one is below 1.5 mm; `sayi` counts the regions joined.
struct BirlesikBolge {
  double u_a = 0.0;
  double u_b = 0.0;
  double derinlik = 0.0;
  int sayi = 1;
  friend bool operator==(const BirlesikBolge&, const BirlesikBolge&) = default;
};
std::vector<BirlesikBolge> atlanan_birlestir(std::vector<AtlananBolge> atlanan);

// One "Atlanan bölge Z …" warning per merged region.
std::vector<std::string> atlanan_uyarilari(const std::vector<AtlananBolge>& atlanan);

// The chain for the insert-angle check of inner reverse work: `zin` without
// the radial faces running down toward the axis at its end, mirrored to
// (-u, r) and reversed.
Zincir ic_ters_aci_zinciri(const Zincir& zin);

// The moves and warnings of a turning type (outer/inner roughing and
// finishing, facing, centre drilling, drilling, reaming, grooving,
// threading, tapping, parting). Appends the skipped-region warnings to
// `y.uyarilar` and sets `y.atlanan`. For drilling and reaming the depth it
// works out is written into the record's technology. An unknown type gives
// "Bilinmeyen işlem: <tur>" and no moves. Errors of the writers pass through.
YolSonucu torna_yolu(const YolGirdisi& g, Yol& y);

// The moves of the mirrored computation of outer reverse cutting brought
// back: u and cu negated, the finishing mark kept.
std::vector<Hareket> ayna_geri(const std::vector<Hareket>& h);

}  // namespace redav::islem
