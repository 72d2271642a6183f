// The exchange-file syntax of one entity record: the lexer and the parser
// that turns a raw record text into a Varlik.
#pragma once

#include <string_view>
#include <vector>

#include "geometry/step/deger.hpp"

namespace redav::step_oku {

enum class JetonTuru : std::uint8_t { Ref, Str, Enum, Num, Kw, Sym, Bin };

// "ref", "str", "enum", "num", "kw", "sym", "bin".
std::string_view jeton_turu_adi(JetonTuru t);

struct Jeton {
  JetonTuru tur;
  std::string_view metin;  // exactly the characters the token took
};

// The tokens of one record text, in order. Whitespace before a token is
// skipped; at each position the first alternative that matches wins, in the
// order ref, str, enum, num, kw, sym, bin. Text that forms no token (and is
// not trailing whitespace) throws "STEP sözdizimi: " followed by the literal
// form of the next (at most) 40 characters.
std::vector<Jeton> _jetonlar(std::string_view metin);
// The same into a reused vector (cleared first).
void _jetonlar(std::string_view metin, std::vector<Jeton>& cikti);

// Deepest list nesting a record may have.
inline constexpr int kEnDerinListe = 1000;

// Parses one raw record text (the text between "=" and ";"):
//   NAME(args)        simple entity, name upper-cased, tokens after the list ignored;
//   (A(..) B(..))     complex entity "*KARMA" with its parts;
//   empty text        no name, no arguments.
// Commas are optional between values. Lists are read iteratively. Fails with
// the lexer's message, "STEP karma varlık" (a part that does not begin with a
// name), "STEP: liste kapanmadan kayıt bitti" (tokens end inside a list),
// "STEP: iç içe liste çok derin" (nesting beyond kEnDerinListe) or
// "STEP: sayı çok büyük: …" (an integer beyond 64 bits).
VarlikPtr varlik_ayristir(std::string_view metin, VarlikNo no = 0);

// Name of a record from its raw text without parsing it: the leading name
// ([A-Za-z_][A-Za-z0-9_-]*, the lexer's rule) upper-cased, or "*KARMA" when
// the text does not begin with one.
std::string_view kayit_adi(std::string_view ham, std::string& tampon);

}  // namespace redav::step_oku
