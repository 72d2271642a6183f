// The writer of one G-code program: the post object that collects the lines
// and the program state that the setup loop and the cycle writers share
// while that program is written. One writer per program, dropped after it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "gcode/post/post.hpp"
#include "model/islem/islem.hpp"
#include "model/islem/zincir_kimligi.hpp"
#include "model/takim/takim.hpp"

namespace redav {

// Base post names that get the Fanuc form of the canned cycles.
inline constexpr std::array<std::string_view, 4> FANUC_AILESI{"Fanuc", "GSK", "Syntec", "Mazak"};
bool fanuc_ailesi(std::string_view kon);

// Identity of a written cycle contour: the compensation flag and every
// (u, X) point rounded to 3 decimals.
struct KonturAnahtari {
  bool tel = false;
  std::vector<std::pair<double, double>> noktalar;
  friend auto operator<=>(const KonturAnahtari&, const KonturAnahtari&) = default;
};

// The labels of a labelled contour: N ns ... N nf on the Fanuc family and
// Haas, the contour name (non-empty) on Siemens.
struct Etiketler {
  std::int64_t ns = 0;
  std::int64_t nf = 0;
  std::string ad;
  friend bool operator==(const Etiketler&, const Etiketler&) = default;
};

// What a roughing cycle leaves for the finishing cycle of its geometry.
struct KabaKonturu {
  Etiketler etiket;
  bool tel = false;
  KonturAnahtari anahtar;
};

// Running totals of one program.
struct ProgramToplami {
  double toplam = 0.0;     // estimated machining time, minutes
  bool aktarildi = false;  // the part has been handed to the counter chuck
};

// A line that carries N labels: a contour block (its first word is the
// label) or a cycle call naming them with P and Q. Kept so that labels can
// be moved out of the way of the line numbers when the text is assembled.
struct EtiketYeri {
  bool sonek = false;     // in the suffix, else in the body
  std::size_t satir = 0;  // index in the body lines or in the suffix
  bool etiket_satiri = false;
};

struct ProgramYazici {
  explicit ProgramYazici(Post post) : p(std::move(post)) {}

  Post p;

  // Lines placed after the program end (labelled contours a cycle refers to).
  std::vector<std::string> _sonek;
  // Label counter: 9000 at the start; N9010..N9015, N9030..N9035, ... and
  // KONT9001, KONT9002, ... on Siemens.
  std::int64_t _etiket = 9000;
  // Contours already written as labelled blocks: contour key -> labels.
  std::map<KonturAnahtari, Etiketler> _konturlar;
  // Geometry of a roughing cycle -> its contour record.
  std::unordered_map<islem::ZincirKimligi, KabaKonturu> _geo_kontur;
  // Only selected operations are written (a per-operation program).
  bool _kismi = false;
  // The last tool called in this program (no tool called yet: false).
  bool _son_takim_var = false;
  std::optional<std::int64_t> _son_takim;
  // Geometries of the current setup's finishing operations written as cycles.
  std::unordered_set<islem::ZincirKimligi> _finis_geo;
  // The turning operation being written and its tool.
  const Islem* _isl_simdi = nullptr;
  std::optional<Takim> _t_simdi;

  // Warnings about the program for the user (texts in Turkish).
  std::vector<std::string> uyarilar;
  // Lines that carry labels (see EtiketYeri).
  std::vector<EtiketYeri> _etiket_yerleri;

  // Records the body line just written as one that names labels.
  void etiket_cagrisi_kaydet() { _etiket_yerleri.push_back({false, p.satirlar.size() - 1, false}); }
};

// Everything a writer may have added, to take a failed writer's output back.
struct YaziciKaydi {
  std::size_t satir = 0;
  std::int64_t n = 0;
  ModalBellek son;
  std::optional<std::string> f_son;
  std::size_t sonek = 0;
  std::int64_t etiket = 0;
  std::map<KonturAnahtari, Etiketler> konturlar;
  std::unordered_map<islem::ZincirKimligi, KabaKonturu> geo_kontur;
  std::size_t uyari = 0;
  std::size_t etiket_yeri = 0;
};
YaziciKaydi yazici_kaydi(const ProgramYazici& py);
void geri_al(ProgramYazici& py, const YaziciKaydi& k);

// Appends one line unchanged: no line number, no feed bookkeeping.
void _ham_yaz(ProgramYazici& py, std::string metin);

// "X<x> Z<z>" with the post's number format, both words always.
std::string _xz(const Post& p, double x, double z);

}  // namespace redav
