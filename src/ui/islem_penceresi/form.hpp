// The field registry of the open page: which value holder shows which value
// of the working copy, how it is read back, and what it first showed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.hpp"
#include "ui/form/deger.hpp"
#include "ui/form/var.hpp"
#include "ui/islem_penceresi/tablolar.hpp"

namespace redav {

// The record of the working copy a field writes into.
enum class Hedef { teknoloji, baglanti, diger };
std::string_view hedef_adi(Hedef h);

struct FormGirdisi {
  std::string anahtar;
  VarP var;
  AlanTuru tur;
  Hedef hedef = Hedef::teknoloji;
  // What the holder was given when the row was built. A holder that still
  // holds it is untouched: it is neither read back nor checked, so the
  // stored value stays exactly as it was.
  Deger gosterilen;

  bool dokunuldu_mu() const;
};

// Insertion-ordered, one entry per key: registering a key again replaces its
// entry in place. Holds no reference into the working copy.
class FormKaydi {
 public:
  void ekle(FormGirdisi g);
  const FormGirdisi* bul(std::string_view anahtar) const;
  void temizle() { g_.clear(); }
  bool empty() const { return g_.empty(); }
  std::size_t size() const { return g_.size(); }
  auto begin() const { return g_.begin(); }
  auto end() const { return g_.end(); }

 private:
  std::vector<FormGirdisi> g_;
};

// What a holder of kind `tur` first shows for the stored value `v` (null
// when the key is missing):
//   Secim     the label of the first pair whose value equals `v`, else the
//             first pair's label
//   Bayrak    the truth of `v` (missing or null: false)
//   DuzSecim  `v` as text, the first item when missing or null
//   Metin     `v` verbatim (a number as its JSON text), "" when missing
//   numbers   _f(v), "" when missing or null
Deger gosterim(const AlanTuru& tur, const Json* v);

// Width in characters of the field's input: a labelled choice as wide as
// its longest label, at least 14; 0 for a check box; else 12.
int alan_genisligi(const AlanTuru& tur);

// The value a holder's content stands for, or nothing when it cannot be
// read:
//   Secim     the value of the last pair with that label, the first pair's
//             value when no label matches
//   Bayrak    its truth
//   Metin, DuzSecim  the text unchanged, not trimmed
//   Tam       a decimal number (comma or point) truncated toward zero; only
//             within the 32-bit range
//   Gercek    a finite decimal number (comma or point); for a key of
//             BOS_OLABILIR an empty or blank text is null
std::optional<Json> okunan_deger(const AlanTuru& tur, std::string_view anahtar, const Deger& d);

}  // namespace redav
