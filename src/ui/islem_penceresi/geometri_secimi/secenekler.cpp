// The chain options: read back from the geometry page, and edited in the
// geometry fix dialog.
#include <algorithm>

#include "core/kayit_oku.hpp"
#include "core/sayi_oku.hpp"
#include "ui/islem_penceresi/geometri_secimi/geometri_secimi.hpp"
#include "ui/islem_penceresi/geometri_secimi/ic.hpp"
#include "ui/islem_penceresi/pencere.hpp"

namespace redav {

namespace {

// A stored length as the options read it: missing, empty, zero or not a
// number count as 0.
double uzunluk(const Json& g, std::string_view anahtar) {
  return kayit::sayi_okunursa(g, anahtar).value_or(0.0);
}

std::string etiketi(const std::vector<Secenek>& l, const std::string& deger) {
  for (const Secenek& s : l)
    if (s.deger == deger) return s.etiket;
  return {};
}

std::string degeri(const std::vector<Secenek>& l, const std::string& etiket) {
  for (const Secenek& s : l)
    if (s.etiket == etiket) return s.deger;
  return l.front().deger;
}

}  // namespace

using geo_ic::uzunluk_metni;

void GeometriSecimi::_geo_oku() {
  if (!sayfa.bosluk_var) return;
  Json& g = geo();
  bool degisti = false;

  const std::string bosluk = metin_bicimi(sayfa.bosluk_var->get());
  if (bosluk != kayit::metin_eksikse(g, "bosluk", "buyuk")) {
    g["bosluk"] = bosluk;
    degisti = true;
  }
  if (sayfa.ters_var) {
    const bool ters = dogruluk(sayfa.ters_var->get());
    if (ters != kayit::bayrak_eksikse(g, "ters", false)) {
      g["ters"] = ters;
      degisti = true;
    }
  }
  // A text still showing the stored value is not read: what the entry
  // rounded for display stays as stored. Text that is no finite number
  // keeps the stored value.
  for (auto [anahtar, var] : {std::pair{"uzatma_bas", sayfa.uz_bas}, std::pair{"uzatma_son", sayfa.uz_son}}) {
    if (!var) continue;
    const std::string m = metin_bicimi(var->get());
    if (m == uzunluk_metni(g, anahtar)) continue;
    const std::optional<double> x = sayi_oku(m, Virgul::Kabul);
    if (!x || *x == uzunluk(g, anahtar)) continue;
    g[anahtar] = *x;
    degisti = true;
  }
  if (degisti) _elle_oldu();
}

GeometriDuzeltme GeometriSecimi::_geo_duzelt() {
  _geo_oku();
  const Json& g = geo();
  GeometriDuzeltme d;
  const std::array<std::pair<const char*, const char*>, 4> alanlar{{{"uzatma_bas", "Başta uzatma mm"},
                                                                     {"uzatma_son", "Sonda uzatma mm"},
                                                                     {"kirp_bas", "Baştan kırp (boy) mm"},
                                                                     {"kirp_son", "Sondan kırp (boy) mm"}}};
  for (std::size_t i = 0; i < alanlar.size(); ++i) {
    const std::string m = uzunluk_metni(g, alanlar[i].first);
    d.uzunluklar[i] = {alanlar[i].first, alanlar[i].second, yeni_var(m), m};
  }
  d.yon_var = yeni_var(etiketi(UZATMA_YONLERI(), kayit::metin_eksikse(g, "uzatma_yon", "teget")));
  d.ters_var = yeni_var(kayit::bayrak_eksikse(g, "ters", false));
  d.bosluk_var = yeni_var(etiketi(BOSLUK_SECENEKLERI(), kayit::metin_eksikse(g, "bosluk", "buyuk")));
  return d;
}

void GeometriSecimi::uygula(const GeometriDuzeltme& d) {
  Json& g = geo();
  for (const DuzeltmeAlani& a : d.uzunluklar) {
    const std::string m = a.var ? metin_bicimi(a.var->get()) : a.gosterilen;
    std::optional<double> x;
    // An untouched field keeps the stored number exactly, not its rounded text.
    if (m == a.gosterilen) x = kayit::sayi_okunursa(g, a.anahtar);
    if (!x) x = sayi_oku(m, Virgul::Kabul);
    if (!x) continue;
    g[a.anahtar] = std::max(0.0, *x);
  }
  g["uzatma_yon"] = degeri(UZATMA_YONLERI(), d.yon_var ? metin_bicimi(d.yon_var->get()) : std::string());
  g["ters"] = d.ters_var && dogruluk(d.ters_var->get());
  g["bosluk"] = degeri(BOSLUK_SECENEKLERI(), d.bosluk_var ? metin_bicimi(d.bosluk_var->get()) : std::string());
  _elle_oldu();
  _geo_vars_sil();
  w_.form.temizle();
  w_._sayfa("Geometri");
}

}  // namespace redav
