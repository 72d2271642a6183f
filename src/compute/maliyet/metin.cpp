#include "compute/maliyet/metin.hpp"

#include <ctime>

#include "core/dil.hpp"
#include "core/sayi.hpp"

namespace redav::maliyet {
std::string _para(double v, std::string_view p) {
  const std::string duz = sabit(v, 2);  // "-1234.50"
  std::size_t bas = (!duz.empty() && duz[0] == '-') ? 1 : 0;
  std::size_t nokta = duz.find('.');
  if (nokta == std::string::npos) nokta = duz.size();
  std::string s = duz.substr(0, bas);
  const std::string tam = duz.substr(bas, nokta - bas);
  for (std::size_t i = 0; i < tam.size(); ++i) {
    if (i > 0 && (tam.size() - i) % 3 == 0) s += '.';
    s += tam[i];
  }
  if (nokta < duz.size()) s += "," + duz.substr(nokta + 1);
  s += ' ';
  s += p;
  return s;
}

std::string _t(std::string_view metin) {
  try {
    return dil::c(metin);
  } catch (...) {
    return std::string(metin);
  }
}

std::string dosya_adi(std::string_view yol) {
  const std::size_t bolu = yol.find_last_of("/\\");
  return std::string(bolu == std::string_view::npos ? yol : yol.substr(bolu + 1));
}

std::string parca_adi(std::string_view step_yolu) {
  std::string ad = dosya_adi(step_yolu.empty() ? std::string_view("parca") : step_yolu);
  const std::size_t nokta = ad.rfind('.');
  // Like a path stem: a name whose points all lead it has no extension.
  if (nokta != std::string::npos && ad.find_first_not_of('.') < nokta) ad.erase(nokta);
  return ad;
}

std::string sifirli(std::int64_t v, std::size_t genislik) {
  std::string s = std::to_string(v);
  if (s.size() < genislik) s = std::string(genislik - s.size(), '0') + s;
  return s;
}

Tarih yerel_tarih() {
  const std::time_t simdi = std::time(nullptr);
  std::tm yerel{};
  localtime_r(&simdi, &yerel);
  return {yerel.tm_year + 1900, yerel.tm_mon + 1, yerel.tm_mday};
}

std::string tarih_metni(const Tarih& t) {
  return sifirli(t.gun, 2) + "." + sifirli(t.ay, 2) + "." + sifirli(t.yil, 4);
}

}  // namespace redav::maliyet
