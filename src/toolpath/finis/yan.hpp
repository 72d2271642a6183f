// Side recesses and face profiles cut with an outer turning, grooving or
// parting tool mounted turned (tip toward the chuck, or away from it).
#pragma once

#include <vector>

#include "core/json.hpp"
#include "model/stok/stok.hpp"
#include "model/takim/takim.hpp"
#include "model/yol.hpp"

namespace redav {

// The path of a turned tool along `zin` (setup frame, either direction).
// In the side frame (U, R) = (r, u) (u mirrored first when `disa`, the tip
// facing +u) the tool is an ordinary outer tool: `kaba` roughs there with
// `kaba(..., kirp = true)`, otherwise `finis` finishes, both on the
// side-frame stock `_yan_stok` (rings of 0.05 mm over the chain's radius
// range plus 2·gm.guvenli_z + 2·rn + 6) and a target whose tops follow the
// chain; "kesme_yonu" is forced to "boyuna" and "pay_x"/"pay_z" exchanged
// (2·pay_z, pay_x / 2). Warnings, in order: the chain turns back in radius,
// the writer's own, the insert angles (with "profilde" read "girintide"),
// and for "dis_kanal"/"kesme" tools an insert wider than the recess mouth.
// Every move comes back in the setup frame tagged "yan". `hedef` and
// `kaba_sonrasi` (the roughing moves before a finishing run) are not read.
// A chain of fewer than two points: no moves and "Geometri seçilmedi.".
// Throws as the writers do (a missing "ap" or "f"), and KullaniciHatasi for
// a radius range too wide for the ring model.
YolSonucu yan_yol(const Stok& s, const Stok& hedef, const Zincir& zin, const Takim& t, const Json& tek,
                  const GuvenliMesafeler& gm, bool kaba = true, bool disa = false,
                  const std::vector<Hareket>* kaba_sonrasi = nullptr);

}  // namespace redav
