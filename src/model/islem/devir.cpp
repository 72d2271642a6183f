#include "model/islem/devir.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "model/islem/tablolar.hpp"
#include "model/takim/tablolar.hpp"

namespace redav::islem {

namespace {

bool mod_gecerli(const Json& tek) {
  auto it = tek.find("devir_mod");
  return it != tek.end() && it->is_string() && (*it == "degisken" || *it == "sabit");
}

double sinirla(double v) { return std::min(std::max(v, 0.2), 50.0); }

}  // namespace

bool g96_olur(std::string_view tur) {
  return std::find(G96_DISI.begin(), G96_DISI.end(), tur) == G96_DISI.end() && !freze_turu_mu(tur);
}

std::string devir_modu(Json& tek, std::string_view tur) {
  if (!tek.is_object()) tek = Json::object();
  if (mod_gecerli(tek)) return tek["devir_mod"].get<std::string>();
  std::string mod = "degisken";
  auto sk = tek.find("sabit_kesme");
  if (kayit::ayarli(tek, "devir_elle"))
    mod = "sabit";
  else if (g96_olur(tur) && sk != tek.end() && sk->is_boolean() && !sk->get<bool>())
    mod = "sabit";
  tek["devir_mod"] = mod;
  return mod;
}

bool _elle_devir(const Json& tek) {
  if (!tek.is_object()) return false;
  double devir = 0.0;
  if (auto d = kayit::sayi_okunursa(tek, "devir")) devir = *d;
  const bool var = tam_kes(devir) > 0;
  if (mod_gecerli(tek)) return tek["devir_mod"] == "sabit" && var;
  return kayit::ayarli(tek, "devir_elle") && var;
}

std::pair<double, double> guvenli_xz(const Islem& isl) {
  const Json& b = isl.baglanti();
  const double x = sinirla(kayit::sayi_okunursa(b, "guvenli").value_or(GUVENLI));
  const double z = sinirla(kayit::sayi_okunursa(b, "guvenli_z").value_or(x));
  return {x, z};
}

GuvenliMesafeler guvenli_mesafeler(const Islem& isl) {
  auto [x, z] = guvenli_xz(isl);
  return GuvenliMesafeler{x, z};
}

Json& matkap_teknolojisi(Json& tek, const Takim* t) {
  if (!t || t->tur != "matkap") return tek;
  if (!tek.is_object()) tek = Json::object();
  const MatkapBilgisi* bilgi = t->matkap_bilgi();
  const double carpan = bilgi ? bilgi->gaga : 0.0;
  double gaga = carpan != 0.0 ? yuvarla(carpan * t->cap, 1) : 0.0;
  if (!std::isfinite(gaga)) gaga = 0.0;
  tek["gaga"] = gaga;
  if (t->matkap_tip() != "udrill") tek["x_ofset"] = 0.0;
  tek["sogutma"] = true;
  return tek;
}

}  // namespace redav::islem
