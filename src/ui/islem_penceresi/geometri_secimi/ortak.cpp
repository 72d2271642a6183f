// What the files of the geometry selection share: the window it serves, the
// profile it reads, the choice tables and the redraw entry points.
#include "core/dil.hpp"
#include "render/kati/tuval_cizim.hpp"
#include "ui/islem_penceresi/geometri_secimi/geometri_secimi.hpp"
#include "ui/islem_penceresi/pencere.hpp"

namespace redav {

const std::vector<Secenek>& BOSLUK_SECENEKLERI() {
  static const std::vector<Secenek> s{
      {"buyuk", "Büyük çaptan"}, {"kucuk", "Küçük çaptan"}, {"direkt", "Düz bağlantı"}};
  return s;
}

const std::vector<Secenek>& UZATMA_YONLERI() {
  static const std::vector<Secenek> s{
      {"teget", "Teğet (son öğe yönünde)"}, {"z", "Z yönünde"}, {"x", "X yönünde (dışa)"}};
  return s;
}

std::string_view _taraf(const Parca2& p) { return p.yan ? std::string_view("DIS") : std::string_view(p.taraf); }

GeometriSecimi::GeometriSecimi(IslemPenceresi& w) : w_(w) {}

Json& GeometriSecimi::geo() { return w_.isl.ic_kayit("geometri"); }
const Json& GeometriSecimi::geo() const { return w_.isl.geometri(); }

std::size_t GeometriSecimi::parca_sayisi() const { return w_.pr ? w_.pr->parcalar.size() : 0; }
const Parca2& GeometriSecimi::parca(std::size_t i) const { return w_.pr->parcalar[i]; }

void GeometriSecimi::durum(const std::string& metin, std::string_view renk) { w_.durum_yaz(metin, renk); }

bool GeometriSecimi::analiz_yok() {
  if (w_.pr) return false;
  if (sayfa.geo_bilgi) sayfa.geo_bilgi->config({dil::c("Parça analizi yok."), std::string()});
  return true;
}

void GeometriSecimi::sayfa_gitti() {
  sayfa.gc = nullptr;
  sayfa.geo_liste = nullptr;
  sayfa.geo_bilgi = nullptr;
  sayfa.fz_agac = nullptr;
  sayfa.fz_c = nullptr;
}

bool GeometriSecimi::_kati_mi() const {
  return sayfa.gorus_var && metin_bicimi(sayfa.gorus_var->get()) == "kati";
}

bool GeometriSecimi::_tus_uygun() const { return w_.aktif_sayfa == "Geometri" && !w_.odak_yazi_alir(); }

void GeometriSecimi::_geo_ciz() {
  if (!sayfa.gc || !sayfa.gc->winfo_exists()) return;
  _geo_oku();
  if (cizim.geo) cizim.geo();
}

void GeometriSecimi::_fz_ciz() {
  if (!sayfa.fz_c || !sayfa.fz_c->winfo_exists()) return;
  if (cizim.fz) cizim.fz();
}

}  // namespace redav
