// The drilling data of one operation.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/json.hpp"
#include "core/kayit_oku.hpp"
#include "model/islem/derinlik.hpp"
#include "render/delik_cizim/delik_cizim.hpp"

namespace redav::delik_cizim {

namespace {

// Flat-bottomed tools (a U-drill's angle is 180) have no point cone.
constexpr double kDuzUcAcisi = 179.0;

double uc_boyu(const Takim& t, double R) {
  // 0 (and any angle that is no real point angle) counts as not given.
  double uc = t.uc_acisi > 0.0 ? t.uc_acisi : 118.0;
  if (uc >= kDuzUcAcisi) return 0.0;
  return R / std::tan(uc / 2.0 * std::numbers::pi / 180.0);
}

Poligon2 siluet(const Takim& t, const OnGorunus& on_gorunus, double R, double t_uc, double derin) {
  if (on_gorunus) {
    try {
      std::vector<Poligon2> v = on_gorunus(t);
      // A first polygon that is empty stays empty: only a failed view or one
      // without any polygon falls back.
      if (!v.empty()) return std::move(v.front());
    } catch (const std::exception&) {
      // A front view that cannot be built draws the plain outline.
    }
  }
  return yedek_silueti(R, t_uc, derin, t.cap);
}

std::vector<double> gagalar(double g, double u_uc) {
  std::vector<double> l;
  if (!(g > 0.0)) return l;
  double u = 0.0;
  while (u - g > u_uc + 1e-06) {
    if (l.size() == kEnCokGagaIzi) return {};
    u -= g;
    l.push_back(u);
  }
  return l;
}

}  // namespace

Poligon2 yedek_silueti(double R, double t_uc, double derin, double cap) {
  const double L = std::max(derin, 3.0 * cap);
  return {{0.0, 0.0}, {t_uc, R}, {L, R}, {L, -R}, {t_uc, -R}};
}

std::optional<DelikCizimVerisi> bilgi(const Proje& proje, const islem::IslemProfili& pr, const Islem& isl,
                                      const OnGorunus& on_gorunus) {
  const std::string tur = isl.tur();
  if (std::find(DELIK_TURLERI.begin(), DELIK_TURLERI.end(), tur) == DELIK_TURLERI.end()) return std::nullopt;
  std::optional<Takim> t = proje.takim(isl.takim_no());
  if (!t || !(t->cap > 0.0)) return std::nullopt;
  const Json& tek = isl.teknoloji();

  const Baglama* b = nullptr;
  for (const Baglama& x : proje.baglamalar)
    if (x.no == isl.baglama()) {
      b = &x;
      break;
    }
  islem::DelmeDerinligi dd = islem::delme_derinligi(proje, pr, isl, b);
  if (!dd.derinlik) return std::nullopt;

  DelikCizimVerisi d;
  d.derin = *dd.derinlik;
  d.R = t->cap / 2.0;
  d.t_uc = uc_boyu(*t, d.R);
  d.uc_haric = kayit::bayrak(tek, "uc_haric", true);
  d.u_uc = -d.derin - (d.uc_haric ? d.t_uc : 0.0);
  d.u_tam = d.u_uc + d.t_uc;
  d.off = t->matkap_tip() == "udrill" ? std::max(0.0, kayit::sayi_dolu(tek, "x_ofset", 0.0)) : 0.0;
  d.poli = siluet(*t, on_gorunus, d.R, d.t_uc, d.derin);
  d.gagalar = gagalar(kayit::sayi_dolu(tek, "gaga", 0.0), d.u_uc);
  d.mod = json_metin(tek, "derinlik_modu", "deger");
  if (const Json* z = kayit::deger(tek, "dip_z"); z && !z->is_boolean()) d.dip_z = json_gercek(*z);
  if (b) d.b = *b;
  d.t = std::move(*t);
  return d;
}

}  // namespace redav::delik_cizim
