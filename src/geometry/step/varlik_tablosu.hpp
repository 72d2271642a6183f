// The entity table of one STEP file: raw record texts by entity number,
// parsed on first access and kept.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/step/deger.hpp"

namespace redav::step_oku {

class Dosya {
 public:
  // Builds the table from the whole decoded file text:
  //  1. comments /* … */ are removed, except inside string literals (an
  //     unclosed "/*" stays);
  //  2. the text before the first exact "DATA;" is the header, kept raw;
  //     without "DATA;" it throws "Geçerli bir STEP dosyası değil (DATA bölümü yok).";
  //  3. records "#id = text ;" are found in one hand-written scan: a record
  //     ends at the first ";" followed (after blanks) by another "#digits =" or
  //     by "ENDSEC". Text that begins a record but never ends (a cut-off file,
  //     no ENDSEC) is reported in uyarilar(); an id written twice keeps its
  //     first place and its last text; without any record it throws
  //     "STEP dosyasında varlık bulunamadı.".
  // Nothing is parsed here.
  explicit Dosya(std::string metin);
  Dosya(Dosya&&) noexcept;
  Dosya& operator=(Dosya&&) noexcept;
  ~Dosya();

  std::string_view baslik() const;
  std::size_t boyut() const;          // number of records
  std::size_t metin_boyutu() const;   // bytes of text after comment removal
  // Raw text of a record, or nothing for an id without record.
  std::optional<std::string_view> ham(VarlikNo no) const;
  // Position of a record in table order (0 … boyut() − 1), or nothing.
  std::optional<std::size_t> sira(VarlikNo no) const;
  // The ids in table order.
  std::vector<VarlikNo> numaralar() const;

  // The parsed entity, parsed on first access and kept for the table's life
  // (safe to call from several threads). A missing id throws StepHatasi with
  // the id in decimal as its text; a syntax error throws and caches nothing.
  const Varlik& operator[](VarlikNo no) const;
  // Parses the record without keeping it (for entities the caller caches
  // itself, such as points).
  VarlikPtr ayristir(VarlikNo no) const;

  // Kind of a record without parsing it: its leading name upper-cased, or
  // "*KARMA" for a complex entity, an empty text or a missing id.
  std::string tur(VarlikNo no) const;
  // Ids of the given kinds: for each kind in the order given, its ids in
  // table order. The index is built on the first call.
  std::vector<VarlikNo> turune_gore(std::initializer_list<std::string_view> turler) const;

  // Problems found while splitting the file (text that belongs to no record).
  const std::vector<std::string>& uyarilar() const;

 private:
  struct Ic;
  std::unique_ptr<Ic> ic_;
};

// File bytes to text: valid UTF-8 stays as it is, anything else is read as
// Latin-1 and converted to UTF-8.
std::string step_metni_coz(std::string bayt);

}  // namespace redav::step_oku
