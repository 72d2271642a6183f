// Stock sizing from the part.
#include <algorithm>
#include <cmath>

#include "core/sayi.hpp"
#include "geometry/kurulum/kurulum.hpp"
#include "geometry/kurulum/kurulum_ic.hpp"
#include "geometry/kurulum/sabitler.hpp"
#include "geometry/kurulum/stl_zarfi.hpp"
#include "geometry/profil/asamalar.hpp"
#include "model/proje_tablolar.hpp"

namespace redav {
namespace kurulum {
namespace {

double pozitif(double v) { return std::isfinite(v) && v > 0.0 ? v : 0.0; }

void stl_boyutla(Ham& h, const Profil& pr) {
  const Poligon2 zarf = stl_zarfi(h.stl_yolu, pr);
  if (zarf.empty()) return;
  double r = 0.0;
  for (const Nokta2& p : zarf) r = std::max(r, p.r);
  h.cap = yuvarla(2.0 * r, 3);
  h.boy = yuvarla(zarf.back().z - zarf.front().z, 3);
}

}  // namespace

void ham_boyutla(Ham& h, const Profil& pr, const KesitOlcu& ko, const std::string& mod, double kesme_genislik,
                 const Tezgah& tz) {
  if (!olcu_gecerli(pr)) return;
  const double D = pr.cap_max(), L = pr.boy();
  if (h.tur == "stl") {
    stl_boyutla(h, pr);
    return;
  }
  if (h.tur == "dokum") {
    h.cap = D + 2.0 * h.dokum_pay;
    h.boy = L + 2.0 * h.dokum_pay;
    h.ic_cap = 0.0;
    return;
  }
  // Bars: the round bar table also gives the sizes across flats; the corner
  // diameter of a hexagon or square then reaches D + 2.
  const KoseCarpani* k = kose_carpani(h.tur);
  h.cap = profil::_standart_cubuk(k ? (D + CAP_PAYI) / k->carpan : D + CAP_PAYI);
  h.ic_cap = 0.0;
  if (h.tur == "boru") {
    const AlinAcilisi a = ko.acilis(true);
    if (a.delik && !a.kor && a.boydan_boya)
      h.ic_cap = std::max(0.0, std::floor(2.0 * a.en_dar_r - BORU_IC_PAYI));
  }
  // Summed in the order of the analysis's raw bar proposal (L + 2 + 3 + 5),
  // so that both give the same length with the default allowances.
  double boy = L + (pozitif(h.sag_pay) + pozitif(h.sol_pay));
  const bool cubuktan = mod == "tek" || mod == "karsi";
  if (cubuktan) {
    boy += pozitif(kesme_genislik);
    boy += KESME_ARALIGI;
  }
  h.boy = profil::_tam_mm_yukari(boy) + (cubuktan ? kavrama_boyu(h.cap, tz) : 0.0);
}

}  // namespace kurulum

void otomatik_ham(Proje& proje, const Profil& pr) {
  if (!kurulum::olcu_gecerli(pr)) return;
  const kurulum::KesitOlcu ko(pr);
  kurulum::ham_boyutla(proje.ham, pr, ko, proje.mod, proje.kesme_genislik, proje.tz());
}

}  // namespace redav
