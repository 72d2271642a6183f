// A new parametric tool, and the general tool fields its letters give.
#include <algorithm>

#include "core/sayi.hpp"
#include "model/parametrik/parametrik.hpp"
#include "model/takim/kesme.hpp"
#include "model/takim/takim.hpp"

namespace redav::parametrik {

namespace {

bool tornalama_mi(std::string_view k) {
  return k == "dis_kaba" || k == "dis_kontur" || k == "ic_kaba" || k == "ic_kontur" || k == "ic_yuz_ters";
}

// Sets `alan` when the letter is there; leaves it otherwise.
void varsa(double& alan, const OlcuSozlugu& d, std::string_view harf) {
  if (const auto v = d.bul(harf)) alan = *v;
}

}  // namespace

Takim yeni(std::string_view sablon_anahtari, std::int64_t no, std::string_view el) {
  const ParametrikSablon& s = sablon(sablon_anahtari);
  Takim t;
  t.no = no;
  t.ofset = no;
  t.tur = s.tur;
  t.ad = s.ad + " (parametrik)";
  t.el = !el.empty() ? std::string(el) : !s.el.empty() ? s.el : std::string("sag");
  t.kategori = "kendi";
  t.parametrik = s.anahtar;
  t.olcu = varsayilan_olcu(s.anahtar).json();
  uygula(t);
  t.kesme = takim::varsayilan_kesme(t);
  return t;
}

void uygula(Takim& t) {
  const ParametrikSablon& s = sablon(t.parametrik);
  const OlcuSozlugu d = olcu(t);
  const std::string_view k = s.anahtar;

  t.tur = s.tur;
  varsa(t.uc_r, d, "Ra");
  if (tornalama_mi(k)) {
    t.uc_aci = d.al("a°");
    t.yaklasma = std::max(30.0, 180.0 - d.al("a°") - d.al("b°"));
    t.uc_sekil.clear();
  }
  if (k == "dis_dis" || k == "ic_dis") t.uc_aci = d.deger("a°", 60.0);
  if (k == "dis_kanal" || k == "ic_kanal") {
    t.genislik = d.al("A");
    t.max_derinlik = d.al("C");
  }
  if (s.tur == "dis_kalem" || k == "dis_kanal" || k == "dis_dis") {
    varsa(t.sap_b, d, k == "dis_kanal" ? "B" : "A");
    varsa(t.sap_h, d, "Kalınlık");
    varsa(t.tutucu_boy, d, "D");
  }
  if (s.ic) {
    const double bara = d.al(k == "ic_kanal" ? "B" : "A");
    t.bara_cap = bara;
    t.max_derinlik = d.al(k == "ic_kanal" ? "C" : "D");
    const double mesafe = k == "ic_kanal" ? d.al("C") : d.deger("B", 0.0);
    t.cap = yuvarla(bara + mesafe, 3);
    t.tutucu_boy = d.al("D");
  }
}

}  // namespace redav::parametrik
