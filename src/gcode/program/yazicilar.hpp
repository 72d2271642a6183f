// The writers the program frame calls for one setup: the setup loop and what
// it hands the blocks of an operation to. All output goes to the program
// writer `py`; Z words are u - `kay`, X words diameters.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "gcode/program/durum.hpp"
#include "geometry/profil/profil.hpp"
#include "model/proje.hpp"

namespace redav {

// Work-zero shift of a setup: the raw face allowance of the machined side
// when the work zero is on the raw face ("ham_alin"), else 0.
double kaydirma(const Proje& proje, const Baglama& b);

// The body of one setup between header and end: work offset, tailstock,
// every open operation (only those in `islem_idleri` when given) with the
// blocks around it, the cycle or open moves. Adds times to `durum`.
void _baglama_islemleri(ProgramYazici& py, std::string_view kon, const Proje& proje, const Profil& pr, const Baglama& b,
                        const std::set<std::int64_t>* islem_idleri, bool cevrim, bool telafi, ProgramToplami& durum);

// One machine command (tailstock, chuck, dwell, bar pull, free lines, ...).
void _komut_yaz(ProgramYazici& py, const Proje& proje, const Baglama& b, const Islem& isl, double kay);

// Spindle start from a path's spindle record: constant cutting speed "vc"
// (throws KullaniciHatasi when missing) or the fixed speed "s" (500).
void mil_baslat(Post& p, const Json& devir, std::string_view yon);

// The counter chuck grips the part before parting. With orientation before
// the transfer the spindle is started again after the grip, so that the
// parting never runs with the spindle stopped.
void _karsi_aktar(ProgramYazici& py, const Proje& proje, const Baglama& b, const Yol& y, double kay,
                  std::string_view yon = "M03");
// The part goes to the counter chuck without parting.
void _kesmesiz_aktar(ProgramYazici& py, const Proje& proje, const Baglama& b);

// One live-tool operation inside its live-tool frame.
void _freze_yaz(ProgramYazici& py, const Proje& proje, const Baglama& b, const Islem& isl, const Yol& y, const Takim* t,
                double kay, bool cevrim);
// Face milling in XY (machine with Y axis) or with polar interpolation.
void _kartezyen_yaz(ProgramYazici& py, const Proje& proje, const Yol& y, double kay, double cs);
// Compensation code before a face-milling move, the state after it and the
// point to write: (code, on, x, y).
std::tuple<std::string, bool, double, double> _tel_on(const Hareket& h, bool acik);
// Milling wrapped on a cylinder with cylindrical interpolation.
void _sarili_yaz(ProgramYazici& py, const Islem& isl, const Yol& y, double kay, double cs);

}  // namespace redav
