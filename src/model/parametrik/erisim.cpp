// A tool's letters, outlines and dimension lines through its template.
#include <algorithm>

#include "core/kayit_oku.hpp"
#include "model/parametrik/parametrik.hpp"
#include "model/takim/takim.hpp"

namespace redav::parametrik {

OlcuSozlugu varsayilan_olcu(std::string_view sablon_anahtari) {
  OlcuSozlugu d;
  for (const HarfTanimi& h : sablon(sablon_anahtari).harfler) d.ayarla(h.harf, h.varsayilan);
  return d;
}

OlcuSozlugu olcu(const Takim& t) {
  OlcuSozlugu d = varsayilan_olcu(t.parametrik);
  if (!t.olcu.is_object()) return d;
  for (const auto& [harf, _] : t.olcu.items()) {
    // Finite numbers, or text with a decimal point: nothing that reads as
    // infinity or not-a-number ever reaches an outline or a tool field.
    if (const auto v = kayit::sayi_noktali(t.olcu, harf)) d.ayarla(harf, *v);
  }
  return d;
}

OlcuSozlugu _kisa(const Takim& t, const OlcuSozlugu& d) {
  const bool ic = sablon(t.parametrik).ic;
  OlcuSozlugu k = d;
  const double D = d.al("D");
  if (ic)
    k.ayarla("D", std::min(D, 4.0 * std::max(d.deger("A", 10.0), d.deger("B", 10.0)) + d.deger("C", 0.0)));
  else
    k.ayarla("D", std::min(D, std::max(d.deger("C", 10.0) + d.deger("E", 5.0) + 12.0, 2.2 * d.deger("A", 20.0))));
  return k;
}

namespace {

OlcuSozlugu harfler(const Takim& t, bool kisa) {
  OlcuSozlugu d = olcu(t);
  return kisa ? _kisa(t, d) : d;
}

}  // namespace

ParametrikProfil profil(const Takim& t, bool kisa) { return sablon(t.parametrik).profil(harfler(t, kisa)); }

std::vector<OlcuCizgisi> olcu_cizgileri(const Takim& t, bool kisa) {
  return sablon(t.parametrik).olcu(harfler(t, kisa));
}

}  // namespace redav::parametrik
