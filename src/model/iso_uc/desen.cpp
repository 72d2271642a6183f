#include "model/iso_uc/desen.hpp"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace redav::iso_uc::desen {

namespace {

// Digits are written [0-9] so that only ASCII digits count, while UCP keeps
// \s Unicode white space. The default `$` (end, or before a final line feed)
// and `.` (anything but a line feed) are what the designations need.
//
// White space is possessive (\s*+) and "blanks, one '-' or blank, blanks" is
// written \s*+(?:-\s*+)?: the same texts match with the same groups, since
// nothing that follows can start with white space (and the rest, which can,
// ends at the same line feed either way), but a long run of blanks is
// refused in one pass instead of being split every possible way.
constexpr std::string_view UC_DESENI =
    R"(^\s*+([A-Z])([A-Z])([A-Z])([A-Z])\s*+(?:-\s*+)?([0-9]{2}|L[0-9])\s*+([0-9]{2}|T[0-9])\s*+([0-9]{2}|M0)\s*+(.*)$)";
constexpr std::string_view TUT_DESENI =
    R"(^\s*+([CMPSD])([A-Z])([A-Z])([A-Z])([RLN])\s*+([0-9]{2})([0-9]{2})\s*+([A-Z])\s*+([0-9]{2}|L[0-9])?\s*+(.*)$)";
constexpr std::string_view BARA_DESENI =
    R"(^\s*+([SAECH])([0-9]{2})([A-Z])\s*+(?:-\s*+)?([CMPSD])([A-Z])([A-Z])([A-Z])([RL])\s*+([0-9]{2})\s*+(.*)$)";

struct KodSilici {
  void operator()(pcre2_code* k) const { pcre2_code_free(k); }
};
using Kod = std::unique_ptr<pcre2_code, KodSilici>;

struct VeriSilici {
  void operator()(pcre2_match_data* v) const { pcre2_match_data_free(v); }
};

Kod derle(std::string_view desen) {
  std::unique_ptr<pcre2_compile_context, decltype(&pcre2_compile_context_free)> baglam(
      pcre2_compile_context_create(nullptr), &pcre2_compile_context_free);
  if (!baglam) throw std::bad_alloc();
  // Line feed only, whatever the library was built with.
  pcre2_set_newline(baglam.get(), PCRE2_NEWLINE_LF);
  int hata = 0;
  PCRE2_SIZE yer = 0;
  pcre2_code* k = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(desen.data()), desen.size(),
                                PCRE2_UTF | PCRE2_UCP, &hata, &yer, baglam.get());
  if (!k) throw std::logic_error("iso_uc: pattern does not compile at " + std::to_string(yer));
  return Kod(k);
}

const pcre2_code* kod(Tur tur) {
  // Function-local statics: built once, on first use, safely across threads.
  static const Kod uc = derle(UC_DESENI);
  static const Kod tutucu = derle(TUT_DESENI);
  static const Kod bara = derle(BARA_DESENI);
  switch (tur) {
    case Tur::uc: return uc.get();
    case Tur::tutucu: return tutucu.get();
    case Tur::bara: return bara.get();
  }
  return nullptr;
}

}  // namespace

std::optional<Eslesme> eslestir(Tur tur, std::string_view metin) {
  const pcre2_code* k = kod(tur);
  std::unique_ptr<pcre2_match_data, VeriSilici> veri(pcre2_match_data_create_from_pattern(k, nullptr));
  if (!veri) throw std::bad_alloc();
  // A text that is not valid UTF-8 is refused here as a non-match.
  const char* bas = metin.empty() ? "" : metin.data();
  int n = pcre2_match(k, reinterpret_cast<PCRE2_SPTR>(bas), metin.size(), 0, 0, veri.get(), nullptr);
  if (n <= 0) return std::nullopt;
  const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(veri.get());
  const std::size_t cift = std::min<std::size_t>(static_cast<std::size_t>(n), 11);
  Eslesme e;
  e.bas.fill(std::string_view::npos);
  for (std::size_t i = 0; i < cift; ++i) {
    if (ov[2 * i] == PCRE2_UNSET) continue;
    e.bas[i] = ov[2 * i];
    e.grup[i] = metin.substr(ov[2 * i], ov[2 * i + 1] - ov[2 * i]);
  }
  return e;
}

}  // namespace redav::iso_uc::desen
