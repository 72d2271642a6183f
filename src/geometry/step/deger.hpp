// Parsed STEP parameter values and entities.
//
// A parsed entity (Varlik) owns one block of memory that holds its values;
// a StepDegeri is a small view into that block and lives as long as the
// entity it came from. Nested lists are flat arrays, so no value is ever
// destroyed recursively.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/hata.hpp"

namespace redav::step_oku {

// Entity number ("#123" is 123).
using VarlikNo = std::int64_t;

// Every failure of the reader: a user-facing text. A missing entity gives
// the entity number in decimal as its text.
class StepHatasi : public KullaniciHatasi {
 public:
  using KullaniciHatasi::KullaniciHatasi;
};

enum class DegerTuru : std::uint8_t {
  Yok,      // "$" (unset) or "*" (derived)
  Tamsayi,  // a number without ".", "e" or "E"
  Gercek,   // a number with one of them (may be ±inf when it overflows)
  Metin,    // string content, every "''" made one "'"; nothing else decoded
  Enum,     // the name between the dots: ".T." is T
  Ref,      // "#12" is 12
  Tipli,    // typed value NAME(...), e.g. LENGTH_MEASURE(1.5)
  Ikili,    // binary literal, its double quotes included
  Liste,    // ordered list of values, to any depth
};

class StepDegeri {
 public:
  DegerTuru tur() const { return tur_; }
  bool yok() const { return tur_ == DegerTuru::Yok; }
  bool ref_mu() const { return tur_ == DegerTuru::Ref; }
  bool liste_mi() const { return tur_ == DegerTuru::Liste; }
  // Text-like: a text or an enumeration (an enumeration equals the text of its letters).
  bool metin_gibi() const { return tur_ == DegerTuru::Metin || tur_ == DegerTuru::Enum; }

  std::int64_t tamsayi() const { return i_; }      // Tamsayi
  VarlikNo ref() const { return i_; }              // Ref
  double gercek() const { return d_; }             // Gercek
  std::string_view metin() const { return {s_, n_}; }  // Metin, Enum, Ikili
  std::span<const StepDegeri> liste() const { return {c_, n_}; }  // Liste
  // Tipli: the name as written and the single value between the
  // parentheses, or the list of values when there are none or several.
  std::string_view tipli_ad() const { return c_[0].metin(); }
  const StepDegeri& tipli_deger() const { return c_[1]; }

  // True for the enumeration of exactly these letters (".F." and "F").
  bool enum_mu(std::string_view ad) const { return tur_ == DegerTuru::Enum && metin() == ad; }

 private:
  friend class VarlikKurucu;
  DegerTuru tur_ = DegerTuru::Yok;
  std::uint32_t n_ = 0;
  union {
    std::int64_t i_ = 0;
    double d_;
    const char* s_;
    const StepDegeri* c_;
  };
};

// Short display text of a value for messages: numbers, 'text', .ENUM., #12,
// NAME(value), (a, b), $.
std::string deger_metni(const StepDegeri& d);

// The literal form of a text as messages show it: in single quotes, or in
// double quotes when the text holds a single quote and no double quote;
// backslash, line feed, carriage return and tab as \\, \n, \r, \t, and other
// non-printable characters as hexadecimal escapes (\x00, \u2028).
std::string literal(std::string_view metin);

// One parsed entity: simple NAME(args), complex (A(..) B(..)) or empty.
class Varlik {
 public:
  struct Parca {
    std::string_view ad;                // upper case
    std::span<const StepDegeri> argumanlar;
  };

  VarlikNo no() const { return no_; }
  // Upper-case name; "*KARMA" for a complex entity; "" for an empty text.
  std::string_view ad() const { return ad_; }
  bool bos() const { return ad_.empty(); }
  bool karma() const { return karma_; }
  // Arguments of a simple entity (empty for the other two shapes).
  std::span<const StepDegeri> argumanlar() const { return argumanlar_; }
  // Parts of a complex entity in written order (a name written twice keeps
  // its first place and its last list).
  std::span<const Parca> parcalar() const { return parcalar_; }
  const Parca* parca(std::string_view ad) const;

  Varlik(const Varlik&) = delete;
  Varlik& operator=(const Varlik&) = delete;

 private:
  friend class VarlikKurucu;
  Varlik() = default;
  VarlikNo no_ = 0;
  bool karma_ = false;
  std::string_view ad_;
  std::span<const StepDegeri> argumanlar_;
  std::span<const Parca> parcalar_;
};

struct VarlikSilici {
  void operator()(const Varlik* v) const;
};
using VarlikPtr = std::unique_ptr<const Varlik, VarlikSilici>;

}  // namespace redav::step_oku
