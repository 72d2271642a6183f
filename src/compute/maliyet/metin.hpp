// Texts of the cost results and quotes: money, translation, part name, date.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace redav::maliyet {

// Money text: two decimals of the exact binary value (ties to even), "."
// between thousands, "," before the decimals, one blank and the currency:
// 1234567.891 -> "1.234.567,89 TL", 999.995 -> "1.000,00 TL",
// -0.001 -> "-0,00 TL"; an empty currency leaves a trailing blank.
std::string _para(double v, std::string_view p = "TL");

// A fixed quote text in the chosen language (dil::c); the text itself when
// translating fails in any way.
std::string _t(std::string_view metin);

// The part name of a quote: the file name of `step_yolu` ("parca" when it is
// empty; either slash separates folders) without its last extension, unless
// the only point leads the name: "C:\\p\\flans.son.step" -> "flans.son",
// ".step" -> ".step".
std::string parca_adi(std::string_view step_yolu);

// The file name of a path, either slash separating folders.
std::string dosya_adi(std::string_view yol);

// The decimal text of `v` padded with zeros on the left to `genislik`
// characters (a minus sign counts): 3 -> "03", 105 -> "105".
std::string sifirli(std::int64_t v, std::size_t genislik);

// A calendar date.
struct Tarih {
  int yil = 1970;
  int ay = 1;
  int gun = 1;
};

// Where quotes take today's date from; tests pass a fixed one.
using Saat = std::function<Tarih()>;

// Today's local date from the system clock.
Tarih yerel_tarih();

// "dd.mm.yyyy" with leading zeros.
std::string tarih_metni(const Tarih& t);

}  // namespace redav::maliyet
