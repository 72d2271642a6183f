// Flat faces and keyways parallel to the rotation axis, the filter that
// keeps slot and pocket walls out, and the wrench-flat groups.
#pragma once

#include <optional>
#include <vector>

#include "geometry/freze/ornekler.hpp"
#include "geometry/freze/ozellik.hpp"

namespace redav::freze {

// A plane of the milling faces running along the axis (|n_z| <= 0.001 in the
// part frame), with its normal turned out of the material.
struct BoyunaDuzlem {
  const step_oku::Yuzey* yz = nullptr;
  double nx = 0.0, ny = 0.0;  // outward unit normal across the axis
  double ox = 0.0, oy = 0.0;  // (x, y) of the placement origin
  double d = 0.0;             // ox·nx + oy·ny: signed distance from the axis
  double z0 = 0.0, z1 = 0.0;  // z span of the samples
  std::vector<NoktaXY> noktalar;  // (x, y) of the samples
};

// Nothing for a face that is no plane, has no placement or no samples, a
// non-finite value, or a normal with |n_z| > 0.001 or no across part.
std::optional<BoyunaDuzlem> _boyuna_duzlem(const Cerceve& cer, const FrezeYuzu& y);

// The flat ("duz") of such a plane, or nothing: the plane must lie more than
// 0.05 mm out from the axis (d) and cut into the material, d < r_ust − 0.001
// with r_ust = dis_r_aralik over its z span. `y0`, `y1` run along
// t = (−n_y, n_x); an across edge is open within 0.2 mm of the chord ends
// ±sqrt(r_ust² − d²), an end open within 0.05 mm of the part's end or where
// the outer radius 0.3 mm beyond it is at most d + 0.05. A keyway ("kama")
// has both across edges closed.
std::optional<Ozellik> _duzlem(const Profil& pr, const BoyunaDuzlem& p);
std::optional<Ozellik> _duzlem(const Profil& pr, const Cerceve& cer, const step_oku::Yuzey& yz);

// A flat and the index of its plane in the plane list given to the filter.
struct DuzAdayi {
  Ozellik oz;
  std::size_t duzlem = 0;
};

// The flats that are no slot or pocket walls, in input order. Flat f is a
// wall when another plane g of `duzlemler` (every plane along the axis, also
// those that made no flat) has an outward normal opposite to f's (dot
// <= −0.999), lies in front of f (its origin more than 0.001 mm and at most
// r_ust − d beyond f's plane along f's normal) and overlaps f by more than
// 0.001 mm along z and across (f's y0 … y1 against g's samples along f's t).
std::vector<Ozellik> _cep_duvari_ele(std::vector<DuzAdayi> duzler, const std::vector<BoyunaDuzlem>& duzlemler);

// Numbers the keys (d to 2 decimals, z0 and z1 to 1, ties to even) of the
// flats that are no keyways in order of first appearance, and gives the flats
// of every key held by at least two of them "grup" (the key's number) and
// "grup_n" (their count). Other records are passed over.
void _gruplandir(std::vector<Ozellik>& duzler);

}  // namespace redav::freze
