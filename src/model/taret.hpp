// Turrets of a machine and the place check of a tool on them. Turret
// (`TaretKaydi`) and slot (`YuvaKaydi`) records are keyed records inside
// `Tezgah::taretler`; `taret_duzelt` is the one place that completes them.
//
// TaretKaydi keys: "no" (1 main upper, 2 lower, 3 counter), "ad", "tip"
// (key of TARET_TIPLERI), "istasyon" (station count, 1..60), "konum" (key of
// TARET_KONUM), "cap" (slot circle of a disc, mm), "z" (front face Z, mm),
// "aci0", "aralik" (gang pitch, mm), "yuvalar" (one YuvaKaydi per station,
// station k at index k - 1).
// YuvaKaydi keys: "tip" (key of YUVA_TIPLERI), "canli" (takes live tools).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.hpp"
#include "model/anahtar_ad.hpp"
#include "model/tezgah.hpp"

namespace redav {

struct Takim;

using TaretKaydi = Json;
using YuvaKaydi = Json;

namespace tezgah {

inline constexpr std::int64_t kTaretEnCokIstasyon = 60;
// Turret records of a machine taken into account (a real machine has 1 to 3).
inline constexpr std::size_t kTaretEnCokKayit = 16;

struct TaretAdi {
  std::int64_t no;
  std::string_view ad;
};

inline constexpr std::array<TaretAdi, 3> TARET_ADLARI = {{
    {1, "Taret"},
    {2, "Alt taret"},
    {3, "Karşı taret"},
}};

inline constexpr std::array<AnahtarAd, 2> TARET_TIPLERI = {{
    {"disk", "Disk (yıldız) taret"},
    {"tarak", "Tarak (gang) tipi"},
}};

inline constexpr std::array<AnahtarAd, 2> TARET_KONUM = {{
    {"arka", "Arka (X+ tarafı, eğik yatak)"},
    {"on", "Ön (X\u2212 tarafı)"},
}};

inline constexpr std::array<AnahtarAd, 3> YUVA_TIPLERI = {{
    {"ikisi", "Radyal + eksenel"},
    {"radyal", "Yalnız radyal"},
    {"eksenel", "Yalnız eksenel"},
}};

// A new default record for turret `no` of `tz`: name from TARET_ADLARI (else
// "Taret <no>"), a disc; turret 1 has the machine's `taret_istasyon` stations
// (12 when 0, kept within 1..60), other turrets 12; slots "ikisi", live when
// the machine has a C axis.
TaretKaydi taret_varsayilan(const Tezgah& tz, std::int64_t no = 1);

// A new complete record from `d` (left unchanged): the default of d's "no"
// (1 when empty) with d's values of the known keys laid over it and put
// right: station count an integer within 1..60 (1 when empty), unknown kinds
// and positions replaced, slots padded or cut to the station count, slot
// kinds checked and "canli" made a boolean, "cap", "z", "aci0", "aralik" made
// reals (the default when unreadable). Unknown top-level keys are dropped;
// slots keep theirs. Without a machine the default machine is used.
TaretKaydi taret_duzelt(const Json& d, const Tezgah& tz);
TaretKaydi taret_duzelt(const Json& d);

// The machine's turret records completed by taret_duzelt (keyed records of
// `taretler` only, at most kTaretEnCokKayit), or the default turret 1 when
// there is none; sorted by number (stable). Never empty.
std::vector<TaretKaydi> taret_listesi(const Tezgah& tz);

// The first record of taret_listesi with that number, or nothing.
std::optional<TaretKaydi> taret(const Tezgah& tz, std::int64_t no);

// The place check of a tool: "" when it fits, else the sentence of the first
// failing test (turret exists, station within the turret, slot kind, live
// slot). `taret_no` 0 counts as turret 1; `istasyon` is the effective
// station (the tool's station, or its T number when that is 0).
std::string yuva_uyarisi(const Tezgah& tz, std::int64_t taret_no, std::int64_t istasyon,
                         const std::string& yuva_tipi, bool canli);

// The same for a tool: station = `istasyon`, or `no` when `istasyon` is 0.
std::string yuva_uyarisi(const Tezgah& tz, const Takim& t);

}  // namespace tezgah
}  // namespace redav
