// The part of the analysis after face conversion and thread recognition:
// merging, thread marks, chaining, gap closing, loops, extents, sides,
// undercuts and the turning features.
#include <algorithm>
#include <cmath>

#include "core/sayi.hpp"
#include "geometry/profil/asamalar.hpp"
#include "geometry/profil/bolge.hpp"

namespace redav::profil {
namespace {

// Exactly two decimals; a value that rounds to zero prints without a sign.
std::string iki_ondalik(double v) {
  std::string s = sabit(v, 2);
  return s == "-0.00" ? "0.00" : s;
}

bool eksende(Nokta2 p) { return p.r < 0.01; }

}  // namespace

std::string bosluk_uyarisi(Nokta2 a, Nokta2 b) {
  return "Profilde boşluk: (" + iki_ondalik(a.z) + ", Ø" + iki_ondalik(2.0 * a.r) + ") – (" + iki_ondalik(b.z) +
         ", Ø" + iki_ondalik(2.0 * b.r) + ") düz çizgiyle kapatıldı (eksen dışı bir özellik profili kesiyor olabilir).";
}

void profili_tamamla(Profil& pr) {
  pr.parcalar = _birlestir(pr.parcalar, &pr.uyarilar);

  for (const DisKaydi& d : pr.disler) {
    const double r_sil = json_sayi(d, "r_sil", 0.0);
    const double z0 = json_sayi(d, "z0", 0.0), z1 = json_sayi(d, "z1", 0.0);
    for (Parca2& p : pr.parcalar) {
      if (p.dogru_mu() && std::fabs(p.a().r - r_sil) < 0.001 && std::fabs(p.b().r - r_sil) < 0.001 &&
          std::min(p.a().z, p.b().z) <= z0 + 0.01 && std::max(p.a().z, p.b().z) >= z1 - 0.01) {
        p.dis_modeli = true;
      }
    }
  }

  Zincirler z = zincirle(pr.parcalar);
  bool bosluklu = false;
  for (auto& d : z.aciklar) {
    const Nokta2 a = d.front().a(), b = d.back().b();
    if (!(eksende(a) && eksende(b))) {
      bosluklu = true;
      pr.uyarilar.push_back(bosluk_uyarisi(a, b));
    }
    z.donguler.push_back(std::move(d));
  }

  pr.donguler.clear();
  for (const auto& zincir : z.donguler) {
    Poligon2 poli;
    for (std::size_t k = 0; k < zincir.size(); ++k) {
      const Poligon2& n = zincir[k].noktalar();
      poli.insert(poli.end(), n.begin() + (k == 0 ? 0 : 1), n.end());
    }
    pr.donguler.push_back(std::move(poli));
  }

  bool ilk = true;
  for (const Poligon2& poli : pr.donguler) {
    for (const Nokta2& p : poli) {
      if (ilk) {
        pr.z_min = pr.z_max = p.z;
        pr.r_max = p.r;
        ilk = false;
      } else {
        pr.z_min = std::min(pr.z_min, p.z);
        pr.z_max = std::max(pr.z_max, p.z);
        pr.r_max = std::max(pr.r_max, p.r);
      }
    }
  }

  bolge_kur(pr);
  if (bosluklu) {
    _bosluklu_kesit(pr);
    pr.bosluklu = true;
    std::erase_if(pr.uyarilar, [](const std::string& u) { return u.starts_with("Profilde boşluk"); });
    pr.uyarilar.push_back(
        "Kollu / pencereli parça: tornalama kesiti dış zarftan alındı (kollar ve pencereler dolu sayılır; "
        "ağırlık / maliyet buna göre biraz fazla çıkar).");
  } else {
    _siniflandir(pr);
  }

  _yan_isaretle(pr);
  _ozellikler(pr);
}

}  // namespace redav::profil
