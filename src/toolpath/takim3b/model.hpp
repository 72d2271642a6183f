// The solid of a tool record: the builder chosen by the tool's kind.
#pragma once

#include "model/takim/takim.hpp"
#include "toolpath/takim3b/yuz.hpp"

namespace redav::takim3b {

struct TakimModeli {
  Yuzler yuzler;
  Cer cer = Cer::donen;
};

// The tool `t` as faces in its local frame. With `kisa` (catalogue views) a
// copy of the record is shortened first (kisa_kopya). Turning kinds give
// "torna": "dis_kalem", "ic_kalem" the ISO insert on its holder or bar,
// "dis_kanal", "ic_kanal", "kesme" the grooving tool, "dis_dis", "ic_dis"
// the threading tool. Every other kind gives "donen", built with the sizes
// of donen_olcu: "punta", "matkap" (by drill type), "doner_matkap",
// "kademeli_matkap", "kilavuz", "doner_kilavuz", "rayba", "parmak_freze",
// any other kind a plain drill; live kinds (canli_mi) get their holder
// appended from the largest w of the tool's faces. Never changes `t`.
TakimModeli model(const Takim& t, bool kisa = false);

// The copy that `model` builds with `kisa`: holder length of "dis_kalem",
// "dis_kanal", "kesme", "dis_dis" min(tutucu_boy or 150, 2.2 (sap_b or 25));
// bar length of "ic_kalem", "ic_kanal", "ic_dis" min(tutucu_boy or 200,
// 6 (bara_cap or 16)); of every other kind max_derinlik
// min(max_derinlik or 50, 6 max(cap or 6, 4)). "x or d": 0 counts as unset.
Takim kisa_kopya(const Takim& t);

// Diameter and usable length of a rotating tool: D = max(cap or 6, 0.5),
// Lmax = max(max_derinlik or 3 D, D).
struct DonenOlcu {
  double D = 0.0;
  double Lmax = 0.0;
};
DonenOlcu donen_olcu(const Takim& t);

}  // namespace redav::takim3b
