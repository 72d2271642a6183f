// Single-point threading: infeed depths by the constant chip-area rule and
// the synchronised thread passes.
#pragma once

#include <cstdint>
#include <vector>

#include "core/json.hpp"
#include "model/stok/stok.hpp"
#include "model/takim/takim.hpp"
#include "model/yol.hpp"

namespace redav {

// Number of depth passes the rule asks for before the smallest step is
// applied: "paso" (truncated) when above 0; else round((h_dis / "ilk_paso")^2)
// (at least 1) when "ilk_paso" > 1e-6; else max(4, round(h_dis / 0.12)).
// Ties round to even. Saturates instead of overflowing.
std::int64_t dis_paso_sayisi(double h_dis, const Json& tek);

// Cumulative radial depths of the passes: h_dis * sqrt(k / n), k = 1..n, then
// steps shorter than "en_kucuk" (when > 1e-6) lengthened to it; the list
// always ends at h_dis. n is capped at kEnCokDisPaso so that the list stays
// bounded whatever the values typed. Throws KullaniciHatasi for a value that
// is not a number.
std::vector<double> dis_derinlikleri(double h_dis, const Json& tek);

// Outer (tag "dis_dis") or inner ("ic_dis") thread passes on the cylinder
// of the chain `zin`: per start and depth a rapid rectangle (inner threads
// enter and leave the bore along the axis) around one kind-32 pass at the
// lead. Technology keys: "hatve" (required), "agiz", "derinlik", "giris",
// "cikis_payi", "bos_paso", "giris_acisi", "konik", and those of
// dis_derinlikleri. Refuses with one warning: an empty chain, a pitch <= 0,
// a thread shorter than its run-out, a taper on a chain of zero axial
// length, a flank angle of 90 degrees or more, and more than kEnCokDisPaso
// passes in all. `hedef` and `t` are not read.
YolSonucu dis_cek(const Stok& s, const Stok& hedef, const Zincir& zin, const Takim& t, const Json& tek,
                  bool ic = false, const GuvenliMesafeler& gm = {});

}  // namespace redav
