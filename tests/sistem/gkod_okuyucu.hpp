// A small reader of written programs, independent of the posts: splits each
// line into its block number, address words and other tokens, with the
// comments taken out. Understands the parenthesis comments of the ISO
// dialects and the semicolon comments of Siemens.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace redav::sistem {

struct Kelime {
  char harf;
  double deger;
  std::string metin;  // the number as written
};

struct OkunanSatir {
  std::size_t sira = 0;             // line index in the program
  std::string ham;                  // the line as written
  std::optional<long> n;            // block number
  std::string etiket;               // Siemens label ("KONT9001_A") without the colon
  std::vector<Kelime> kelimeler;    // address words in line order
  std::vector<std::string> diger;   // tokens that are no address word
  std::vector<std::string> bozuk;   // words whose number does not read whole

  const Kelime* kelime(char h) const;
  // All G numbers of the line, as written ("00", "1", "71").
  std::vector<std::string> g_kodlari() const;
  bool g_var(const std::string& kod) const;  // "0" matches "00", "G01" matches "1"
  bool m_var(int kod) const;
};

std::vector<OkunanSatir> programi_oku(const std::string& metin, bool siemens);

}  // namespace redav::sistem
