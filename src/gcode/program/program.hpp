// G-code program assembly: the programs of a project, one per setup (the
// counter-spindle setup optionally merged into the first), or one complete
// program per selected operation. The project and its computed operations
// are only read; every program is written on its own post object.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "gcode/post/kontroller.hpp"
#include "geometry/profil/profil.hpp"
#include "model/proje.hpp"

namespace redav {

// Setup program n is numbered PROGRAM_NO + n; per-operation programs start
// at ISLEM_PROGRAM_NO + 1.
inline constexpr std::int64_t PROGRAM_NO = 1000;
inline constexpr std::int64_t ISLEM_PROGRAM_NO = 2000;

struct ProgramSecenekleri {
  std::string kontrol;                  // empty: the project's controller
  std::optional<bool> satir_no = true;  // absent: the dialect's own setting
  bool cevrim = false;                  // write canned cycles
  bool telafi = false;                  // nose-radius compensation in the control
  std::optional<bool> f_modal;          // absent: the dialect's own setting
  // The controller registry; null: the built-in posts and the user posts file,
  // read afresh for every program.
  const Kontroller* kontroller = nullptr;
};

// One written program. Lines end with "\n".
struct ProgramMetni {
  std::string metin;
  double sure = 0.0;                  // estimated machining time, minutes
  std::string uzanti;                 // file extension of the dialect
  std::vector<std::string> uyarilar;  // what the user should know about it
};

struct ProgramCiktisi {
  Baglama baglama;             // the setup the program belongs to
  std::optional<Islem> islem;  // per-operation programs: the operation
  std::string metin;
  double sure = 0.0;
  std::string uzanti;
  std::int64_t program_no = 0;
  std::vector<std::string> uyarilar;
};

// One complete program of setup `b`: header, the setup's operations (only
// those in `islem_idleri` when given), the counter-spindle setup `devam`
// when given, the transfer without parting or the missing-transfer warning,
// the end, and the labelled contours after the end. `program_no` 0 gives
// PROGRAM_NO + b.no; an empty `baslik` the standard title.
ProgramMetni baglama_programi(const Proje& proje, const Profil& pr, const Baglama& b,
                              const ProgramSecenekleri& secenek = {},
                              const std::set<std::int64_t>* islem_idleri = nullptr, std::int64_t program_no = 0,
                              const std::string& baslik = "", const Baglama* devam = nullptr);

// One program per setup in setup order; later setups only when they hold an
// open operation; in single-program counter-spindle mode the counter setup
// goes into the program of the first.
std::vector<ProgramCiktisi> tum_programlar(const Proje& proje, const Profil& pr,
                                           const ProgramSecenekleri& secenek = {});

// One stand-alone program per selected, open operation of an existing setup,
// in project order, numbered ilk_no + position - 1.
std::vector<ProgramCiktisi> islem_programlari(const Proje& proje, const Profil& pr,
                                              const std::set<std::int64_t>& islem_idleri,
                                              const ProgramSecenekleri& secenek = {},
                                              std::int64_t ilk_no = ISLEM_PROGRAM_NO + 1);

// 1-based position of `isl` in the project (the same record, or the first
// with the same id); 0 when it is not there.
std::int64_t islem_sirasi(const Proje& proje, const Islem& isl);

// The part name of programs: the STEP file name without folder and
// extension, "PARCA" for an empty path.
std::string parca_adi(std::string_view step_yolu);

// The program text as a file holds it: every "\n" written as "\r\n".
std::string dosya_metni(std::string_view metin);

}  // namespace redav
