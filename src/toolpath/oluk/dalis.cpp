#include "toolpath/oluk/dalis.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/dil.hpp"
#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "toolpath/delik_dis/sinirlar.hpp"

namespace redav {

KanalBolgesi kanal_bolgesi(const Zincir& zin, const Stok& hedef, double w, bool ic, int oge_sayisi,
                           const std::string& hizalama) {
  KanalBolgesi b;
  std::vector<double> duvarlar;
  double u_min = zin.empty() ? 0.0 : zin.front().z;
  double u_max = u_min;
  for (std::size_t i = 0; i < zin.size(); ++i) {
    u_min = std::min(u_min, zin[i].z);
    u_max = std::max(u_max, zin[i].z);
    if (i + 1 == zin.size()) break;
    const Nokta2 a = zin[i], c = zin[i + 1];
    if (std::abs(a.z - c.z) < 1e-6 && std::abs(a.r - c.r) > 0.2) {
      bool var = std::any_of(duvarlar.begin(), duvarlar.end(), [&](double d) { return std::abs(d - a.z) < 1e-4; });
      if (!var) duvarlar.push_back(a.z);
    }
  }
  std::sort(duvarlar.begin(), duvarlar.end());

  // Finished radius beside a wall: none outside the model or over no material.
  auto r_ = [&](double u) -> std::optional<double> {
    std::int64_t i = hedef.indeks(u);
    if (i < 0 || i >= hedef.sutun_sayisi() || !hedef.dolu(i)) return std::nullopt;
    return ic ? hedef.ri[static_cast<std::size_t>(i)] : hedef.ro[static_cast<std::size_t>(i)];
  };

  if (oge_sayisi == 1 && duvarlar.size() == 1) {
    const double uw = duvarlar.front();
    std::string hiz = hizalama;
    if (hiz == "oto") {
      auto sol = r_(uw - 0.5);
      auto sag = r_(uw + 0.5);
      if ((!sol && !sag) || (sol && sag && std::abs(*sol - *sag) < 0.001)) {
        b.uyarilar.push_back(dil::c(
            "Tek duvar seçili ama kalemin duvarın hangi yanına gireceği belirsiz — Geometri sayfasında hizalamayı "
            "seçin (sol / sağ). Şimdilik kalem duvarın soluna (aynaya doğru) yerleştirildi."));
        hiz = "sag";
      } else {
        bool sol_serbest = !sol || (sag && (ic ? *sol > *sag : *sol < *sag));
        hiz = sol_serbest ? "sag" : "sol";
      }
    }
    b.tek_dalma = true;
    if (hiz == "sag") {
      b.u_a = uw - w;
      b.u_b = uw;
    } else if (hiz == "orta") {
      b.u_a = uw - w / 2.0;
      b.u_b = uw + w / 2.0;
    } else {
      b.u_a = uw;
      b.u_b = uw + w;
    }
    return b;
  }
  if (oge_sayisi == 1) {
    b.tek_dalma = true;
    if (hizalama == "sol") {
      b.u_a = u_min;
      b.u_b = u_min + w;
    } else if (hizalama == "sag") {
      b.u_a = u_max - w;
      b.u_b = u_max;
    } else {
      const double uw = u_max - u_min;
      const double um = (u_min + u_max) / 2.0;
      if (uw + 1e-6 < w && uw > 1e-6) {
        b.uyarilar.push_back(dil::c("Seçilen öğe (") + sabit(uw, 2) + dil::c(" mm) kalemden (") + fmt_g(w) +
                             dil::c(" mm) dar — kalem ortalandı."));
      }
      b.u_a = um - w / 2.0;
      b.u_b = um + w / 2.0;
    }
    return b;
  }
  if (duvarlar.size() >= 2) {
    b.u_a = duvarlar.front();
    b.u_b = duvarlar.back();
  } else {
    b.u_a = u_min;
    b.u_b = u_max;
  }
  return b;
}

void _dal(std::vector<Hareket>& h, double uk, double r_ust, double r_hedef, const Json& tek, const std::string& tur,
          bool ic, const GuvenliMesafeler& gm) {
  const double f = kayit::gerekli(tek, "f");
  const double gaga = kayit::sayi_dolu(tek, "gaga", 0.0);
  const double gaga_geri = kayit::sayi_dolu(tek, "gaga_geri", 0.5);
  const double yon = ic ? 1.0 : -1.0;
  if (gaga > 1e-6) {
    double r = ic ? r_ust + 0.5 : r_ust - gm.guvenli;
    for (int n = 0; (r - r_hedef) * (-yon) > gaga + 1e-6 && n < kEnCokGaga; ++n) {
      r = r + yon * gaga;
      h.emplace_back(1, uk, r, uk, r, f, tur);
      h.emplace_back(0, uk, r - yon * gaga_geri, uk, r - yon * gaga_geri, 0.0, tur);
      h.emplace_back(0, uk, r - yon * 0.05, uk, r - yon * 0.05, 0.0, tur);
    }
  }
  h.emplace_back(1, uk, r_hedef, uk, r_hedef, f, tur);
}

}  // namespace redav
