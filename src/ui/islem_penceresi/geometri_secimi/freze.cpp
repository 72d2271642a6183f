// The milling feature list of the live-tool operations: which recognised
// features the page lists, the stored selection, and the one-step
// selections "Tümü", "Aynı ölçüdekiler", "Önerilen" and "Temizle".
#include <cmath>
#include <string>
#include <vector>

#include "core/dil.hpp"
#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "core/sayi_oku.hpp"
#include "geometry/freze/ozellikler.hpp"
#include "geometry/freze/secim.hpp"
#include "model/islem/tablolar.hpp"
#include "ui/islem_penceresi/geometri_secimi/geometri_secimi.hpp"
#include "ui/islem_penceresi/pencere.hpp"

namespace redav {

namespace {

std::string ipucu(std::string_view kind, std::string_view tur) {
  if (kind == "radyal") return "Eksene dik delikler (C açısında radyal delinir / kılavuz çekilir; eksen dışı olanlar Y ister).";
  if (kind == "eksenel") return "Eksene paralel, eksen dışı delikler (X = 2·R konumunda, C açısında Z yönünde).";
  if (kind == "duz" && tur == "alin_kontur")
    return "Alından açık düz yüzeyler / anahtar ağzı / altıgen: eksenel frezenin yanıyla, Y eksenliyse XY, değilse "
           "kutupsal enterpolasyonla (G12.1 / G112 / TRANSMIT).";
  if (kind == "duz") return "Eksene paralel düz yüzeyler ve kama yolları (parmak freze alnıyla, C sabit, Y + Z hareketi).";
  if (kind == "cep") return "Alın cepleri (eksenel freze; tarama + finiş konturu; XY ya da kutupsal enterpolasyon).";
  if (kind == "egik") return "Eğik delikler (B ekseniyle takım eğilir, X ve Z birlikte ilerler).";
  return {};
}

// The row key of a feature number: a whole number in decimal.
std::optional<std::string> satir_anahtari(const Json& no) {
  if (no.is_number_integer() || no.is_number_unsigned()) return no.dump();
  if (no.is_number_float()) {
    const double v = no.get<double>();
    if (std::isfinite(v) && std::trunc(v) == v && std::abs(v) < 9e15) return std::to_string(static_cast<std::int64_t>(v));
  }
  return std::nullopt;
}

double sayi_veya_sifir(const Json& o, std::string_view anahtar) { return kayit::sayi_okunursa(o, anahtar).value_or(0.0); }

// What "the same size" compares, by the kind of the feature: flats by
// group and width, pockets by their extents, holes by diameter; halves
// round to even.
std::vector<double> olcu_anahtari(const Json& o, std::string_view kind) {
  std::vector<double> k;
  if (kind == "duz") {
    k.push_back(sayi_veya_sifir(o, "grup"));
    k.push_back(yuvarla(sayi_veya_sifir(o, "y1") - sayi_veya_sifir(o, "y0"), 2));
  } else if (kind == "cep") {
    if (auto it = o.find("boyut"); it != o.end() && it->is_array())
      for (const Json& v : *it) k.push_back(yuvarla(json_gercek(v).value_or(0.0), 2));
  } else {
    k.push_back(yuvarla(sayi_veya_sifir(o, "cap"), 3));
  }
  return k;
}

}  // namespace

std::vector<Json> GeometriSecimi::listelenen_ozellikler() const {
  std::vector<Json> l;
  if (!w_.pr) return l;
  const std::vector<std::string_view> turler = islem::oz_turleri(w_.isl.tur());
  for (const Json& o : freze::ozellikler(*w_.pr)) {
    const std::string t = json_metin(o, "tur", "");
    for (std::string_view k : turler)
      if (t == k) {
        l.push_back(o);
        break;
      }
  }
  return l;
}

void GeometriSecimi::fz_icerik(GeometriSayfaIcerigi& ic) {
  const std::string tur = w_.isl.tur();
  // The first kind is the page's: it chooses the hint and the axis rule.
  const std::vector<std::string_view> turler = islem::oz_turleri(tur);
  const std::string_view kind = turler.empty() ? std::string_view() : turler.front();
  ic.fz_ipucu = dil::c(ipucu(kind, tur)) + dil::c("  Satırları seçin (Ctrl / Shift ile çoklu).");
  _fz_oz = listelenen_ozellikler();

  const Tezgah tz = w_.proje->tz();
  std::vector<std::string> eksik;
  if (!tz.c_ekseni) eksik.emplace_back("C");
  if (kind == "duz" && tur == "duz_yuzey" && !tz.y_ekseni) eksik.emplace_back("Y");
  if (kind == "egik" && !tz.b_ekseni) eksik.emplace_back("B");
  if (_fz_oz.empty())
    ic.fz_bos = w_.pr ? dil::c("Parçada bu türde freze özelliği bulunamadı.") : dil::c("Parça analizi yok.");
  if (!eksik.empty()) {
    std::string e;
    for (const std::string& x : eksik) e += (e.empty() ? "" : dil::c(" ve ")) + x;
    ic.fz_eksen = dil::c("Uyarı: seçili tezgâhta ") + e +
                  dil::c(" ekseni tanımlı değil (Tezgâh & Kontrol sekmesinden değiştirin).");
  }
}

void GeometriSecimi::_sayfa_geo_freze() {
  Agac* a = sayfa.fz_agac;
  if (!a) return;
  for (const Json& o : _fz_oz)
    if (auto k = satir_anahtari(o.value("no", Json()))) a->ekle(*k, {*k, json_metin(o, "ad", "")});
  // The stored features that are listed become the selection; when none is,
  // nothing is selected and the stored list stays until the next change.
  std::vector<std::string> secim;
  const Json& g = geo();
  if (auto it = g.find("freze"); it != g.end() && it->is_array())
    for (const Json& no : *it)
      if (auto k = satir_anahtari(no); k && a->exists(*k)) secim.push_back(*k);
  if (!secim.empty()) a->selection_set(secim);
}

void GeometriSecimi::_fz_secim_degisti() {
  _fz_oku();
  _fz_ciz();
}

void GeometriSecimi::_fz_oku() {
  Agac* a = sayfa.fz_agac;
  if (!a || !a->winfo_exists()) return;
  Json l = Json::array();
  for (const std::string& k : a->selection())
    if (auto n = tamsayi_oku(k)) l.push_back(*n);
  // An unchanged selection is not written: a record without the key keeps
  // lacking it.
  const Json& g = geo();
  auto it = g.find("freze");
  const Json& eski = it != g.end() && it->is_array() ? *it : Json::array();
  if (l != eski) geo()["freze"] = std::move(l);
}

void GeometriSecimi::_fz_tumu() {
  if (sayfa.fz_agac) sayfa.fz_agac->selection_set(sayfa.fz_agac->get_children());
}

void GeometriSecimi::_fz_temizle() {
  if (sayfa.fz_agac) sayfa.fz_agac->selection_set(std::vector<std::string>{});
}

void GeometriSecimi::_fz_ayni() {
  Agac* a = sayfa.fz_agac;
  if (!a || !w_.pr) return;
  const std::vector<std::string> secili = a->selection();
  if (secili.empty()) return;
  const Json* ilk = nullptr;
  for (const Json& o : freze::ozellikler(*w_.pr))
    if (satir_anahtari(o.value("no", Json())) == secili.front()) {
      ilk = &o;
      break;
    }
  if (!ilk) return;
  const std::string kind = json_metin(*ilk, "tur", "");
  const std::vector<double> anahtar = olcu_anahtari(*ilk, kind);
  std::vector<std::string> yeni;
  for (const std::string& k : a->get_children())
    for (const Json& o : _fz_oz)
      if (satir_anahtari(o.value("no", Json())) == k) {
        if (json_metin(o, "tur", "") == kind && olcu_anahtari(o, kind) == anahtar) yeni.push_back(k);
        break;
      }
  a->selection_set(yeni);
}

void GeometriSecimi::_fz_onerilen() {
  Agac* a = sayfa.fz_agac;
  if (!a || !w_.pr) return;
  std::vector<std::string> secim;
  for (std::int64_t n : freze::varsayilan_secim(*w_.pr, w_.isl.tur(), w_._b()))
    if (a->exists(n)) secim.push_back(std::to_string(n));
  a->selection_set(secim);
}

}  // namespace redav
