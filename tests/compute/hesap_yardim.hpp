// Fixtures of the compute tests: hand-made parts, tools and projects, and
// small readers of what a computation produced.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../geometry/kurulum_yardim.hpp"
#include "compute/carpisma.hpp"
#include "compute/hesap_profili.hpp"
#include "compute/islem_yolu.hpp"
#include "geometry/kurulum/kurulum.hpp"
#include "geometry/kurulum/stok_modelleri.hpp"
#include "model/islem/islem.hpp"
#include "model/proje.hpp"
#include "model/takim/takim.hpp"

namespace redav::test {

// The checker that finds nothing, for tests whose expectations assume no
// collision finding.
inline const islem::CarpismaDenetcisi& temel_denetci() {
  static const islem::CarpismaDenetcisi temel;
  return temel;
}

// A tool of kind `tur`, number (and offset) `no`, shaped by `ayar`.
inline Takim arac(std::string tur, std::int64_t no, const std::function<void(Takim&)>& ayar = {}) {
  Takim t;
  t.tur = std::move(tur);
  t.no = no;
  t.ofset = no;
  t.ad = t.tur + " " + std::to_string(no);
  if (ayar) ayar(t);
  return t;
}

inline std::shared_ptr<const islem::HesapProfili> hesap_profili(std::shared_ptr<Profil> pr) {
  return islem::HesapProfili::olustur(std::move(pr));
}

// A project for the part: a Ø`cap` bar of length `boy` (right allowance 1
// mm), one setup on the main chuck gripping at z -`boy`+1+`kavrama` that
// machines the whole part, and the tools.
inline Proje proje_kur(double cap, double boy, const std::vector<Takim>& takimlar, double kavrama = 10.0) {
  Proje p;
  p.ham.tur = "cubuk";
  p.ham.cap = cap;
  p.ham.boy = boy;
  p.ham.sag_pay = 1.0;
  p.ham.sol_pay = 1.0;
  p.ham.otomatik = false;
  Baglama b;
  b.no = 1;
  b.kavrama_cap = cap;
  b.cene_yuzu_z = 1.0 - boy + kavrama;
  b.isleme_z0 = 1.0 - boy;
  b.isleme_z1 = 0.0;
  p.baglamalar = {b};
  for (const Takim& t : takimlar) p.takimlar.push_back(t.sozluk());
  return p;
}

// An operation record of type `tur` in setup `baglama` with tool `takim_no`
// and the given technology and geometry.
inline Islem kayit(const std::string& tur, std::int64_t baglama, std::int64_t takim_no, Json teknoloji = Json::object(),
                   Json geometri = Json::object(), const std::string& ad = "") {
  Islem i;
  i.kayit["id"] = 0;
  i.kayit["tur"] = tur;
  i.kayit["ad"] = ad.empty() ? tur : ad;
  i.kayit["baglama"] = baglama;
  i.kayit["kapali"] = false;
  i.kayit["takim_no"] = takim_no;
  i.kayit["geometri"] = std::move(geometri);
  i.kayit["teknoloji"] = std::move(teknoloji);
  i.kayit["hesaplandi"] = false;
  return i;
}

// A facing record: ap 1, f 0.2, constant surface speed.
inline Islem alin_kaydi(std::int64_t baglama, std::int64_t takim_no, const std::string& ad) {
  return kayit("alin", baglama, takim_no, {{"vc", 200}, {"f", 0.2}, {"ap", 1.0}, {"sabit_kesme", true}}, {}, ad);
}

// A part on the machine: its analysis, the project (proje_kur) and the raw
// stock and finished part in the frame of setup 1.
struct Tezgahta {
  std::shared_ptr<const islem::HesapProfili> hp;
  Proje proje;
  Stok s;
  Stok hedef;

  // The path of `isl` on the raw stock.
  Yol yol(Islem& isl) const { return islem::islem_yolu(proje, *hp, isl, s, hedef); }
  // The indices of the elements the chain module proposes for `tur`.
  Json oneri(const std::string& tur) const {
    Json l = Json::array();
    for (std::size_t i : hp->islem_profili().otomatik_geometri(tur, &proje.baglamalar[0], proje.baglamalar))
      l.push_back(i);
    return l;
  }
};

inline Tezgahta tezgaha_koy(const Poligon2& cevre, double cap, double boy, const std::vector<Takim>& takimlar) {
  auto hp = hesap_profili(parca(cevre));
  Proje p = proje_kur(cap, boy, takimlar);
  Stok s = stok_ham(p, hp->pr());
  Stok h = hp->_hedef(s);
  return {hp, std::move(p), std::move(s), std::move(h)};
}

inline bool iceriyor(const std::vector<std::string>& l, const std::string& parca) {
  return std::any_of(l.begin(), l.end(), [&](const std::string& s) { return s.find(parca) != std::string::npos; });
}

}  // namespace redav::test
