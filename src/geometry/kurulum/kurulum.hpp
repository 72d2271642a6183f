// Setup planning of a project from the part analysis: stock sizing, the setup
// mode proposal, the setups themselves and the first project of a new part.
// Thresholds are in geometry/kurulum/sabitler.hpp.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/json.hpp"
#include "geometry/profil/profil.hpp"
#include "model/proje.hpp"
#include "model/tezgah.hpp"

namespace redav {

// Sizes proje.ham from the part for the project's mode, machine and part-off
// width (whatever ham.otomatik says; the caller decides). D = pr.cap_max(),
// L = pr.boy():
//  - "cubuk", "boru": cap = _standart_cubuk(D + 2); "altigen", "kare": the
//    standard size across flats whose corner diameter reaches D + 2, i.e.
//    _standart_cubuk((D + 2) / KOSE_CARPANI);
//  - "boru": ic_cap = narrowest through bore - 2, whole mm down, 0 when the
//    part has no through bore; other bar kinds and "dokum": ic_cap = 0;
//  - bar kinds: boy = whole mm up of L + sag_pay + sol_pay, plus for the
//    bar modes "tek" and "karsi" the part-off width, KESME_ARALIGI and the
//    grip length (about one bar diameter within the jaw length);
//  - "dokum": cap = D + 2 dokum_pay, boy = L + 2 dokum_pay;
//  - "stl": cap and boy from the STL envelope; unchanged when it is empty.
// A part without a finite positive length and diameter changes nothing.
void otomatik_ham(Proje& proje, const Profil& pr);

// The mode the planning proposes (a key of MODLAR), judged with the stock as
// it would be sized when ham.otomatik is set, else as stored:
//  - castings ("dokum", "stl") and bars that do not pass the spindle bore
//    are chucked twice: "iki";
//  - bars on a machine with a counter spindle: "karsi";
//  - bars whose left face needs more than the part-off (a bore opening there
//    that is wider at the face than further in, or a blind hole): "iki";
//  - other bars: "tek".
std::string onerilen_mod(const Proje& proje, const Profil& pr);

// Re-plans the project in place: the proposed mode when mod_otomatik, the
// stock sizes when ham.otomatik, then setup 1 on the main chuck and, for
// "iki" and "karsi", setup 2 turned round (on the counter chuck in "karsi").
// Setup 2 machines from the left face to a split z, setup 1 from there to the
// right face; the split lies where no profile element crosses it whenever
// such a z leaves both grips at least KAVRAMA_EN_AZ (or what they had when
// less), the grips then sized to the room it leaves them.
// Position by position an old setup with otomatik false and the same `ters`
// replaces the new one unchanged; otherwise the new one takes the old
// is_ofseti. An automatic setup on the main chuck gets the tailstock when its
// stick-out exceeds PUNTA_ORANI times the mean diameter sticking out, the
// machine has a tailstock and the free face has no hole other than a centre
// hole. A part without finite extents changes nothing.
void otomatik_baglama(Proje& proje, const Profil& pr);

// A new project for a newly analysed part: step_yolu, eksen_no and z_ters
// from the arguments, no operations, the given tools (none by default), and
// stock and setups planned. From `eski` it takes the machine, controller,
// material, stock kind and allowances (sag_pay, sol_pay, dokum_pay), part-off
// width and a copy of the cost settings, and the STL stock path as well when
// the part is the same file; `tezgah`, when given, is the machine instead.
// Errors pass through.
Proje ilk_proje(const Profil& pr, const std::string& step_yolu, std::int64_t eksen_no, bool z_ters,
                const Tezgah* tezgah = nullptr, const Proje* eski = nullptr,
                const std::vector<Json>* takimlar = nullptr);

}  // namespace redav
