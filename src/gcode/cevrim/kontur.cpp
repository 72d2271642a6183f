// Cycle contour, type I test, contour key and start point; record readers.
#include <algorithm>
#include <cmath>

#include "core/dil.hpp"
#include "core/hata.hpp"
#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "core/sayi_oku.hpp"
#include "gcode/cevrim/cevrim.hpp"
#include "model/islem/devir.hpp"
#include "model/stok/stok.hpp"
#include "toolpath/tornalama/ofset.hpp"
#include "toolpath/zincir/islem_zinciri.hpp"
#include "toolpath/zincir/kirpma.hpp"

namespace redav {

const Json& gerekli_teknoloji(const Islem& isl) {
  auto it = isl.kayit.find("teknoloji");
  if (it == isl.kayit.end() || it->is_null())
    throw KullaniciHatasi(dil::c("İşlem kaydında eksik alan: ") + "teknoloji");
  return *it;
}

std::string gerekli_tur(const Islem& isl) {
  auto it = isl.kayit.find("tur");
  if (it == isl.kayit.end() || !it->is_string()) throw KullaniciHatasi(dil::c("İşlem kaydında eksik alan: ") + "tur");
  return it->get<std::string>();
}

double kayit_gerekli(const Json& kayit, std::string_view anahtar) {
  const Json* d = kayit::deger(kayit, anahtar);
  if (!d) throw KullaniciHatasi(dil::c("Kayıtta eksik alan: ") + std::string(anahtar));
  return kayit::sayi_degeri(*d);
}

CevrimKonturu _kontur(const Proje& /*proje*/, const Profil& pr, const Baglama& b, const Islem& isl, const Takim* t,
                      bool telafi) {
  const std::string tur = isl.tur();
  Zincir zin = islem_zinciri(pr, tur, isl.geometri(), isl.teknoloji(), &b, t);
  if (zin.empty()) return {};
  const bool ic = tur.starts_with("ic");
  CevrimKonturu nok;
  if (telafi) {
    for (const Nokta2& n : _dp(zin, 0.0005)) nok.emplace_back(n.z, 2.0 * n.r);
    return nok;
  }
  if (!t) throw KullaniciHatasi(dil::c("Çevrim konturu için takımın uç yarıçapı gerekli (takım yok)."));
  const double rn = std::max(t->uc_r, 0.05);
  Poligon2 merkez = _dp(_ofset(_dp(zin, 0.0005), rn, !ic), 0.002);
  for (const Nokta2& n : merkez) nok.emplace_back(n.z - rn, 2.0 * (ic ? n.r + rn : n.r - rn));
  return nok;
}

bool _monoton(const CevrimKonturu& nok, bool ic) {
  for (std::size_t i = 0; i + 1 < nok.size(); ++i) {
    const auto [u0, x0] = nok[i];
    const auto [u1, x1] = nok[i + 1];
    if (u1 > u0 + 0.000001) return false;
    if (!ic && x1 < x0 - 0.000001) return false;
    if (ic && x1 > x0 + 0.000001) return false;
  }
  return true;
}

KonturAnahtari _kontur_anahtari(const CevrimKonturu& nok, bool tel) {
  KonturAnahtari k;
  k.tel = tel;
  k.noktalar.reserve(nok.size());
  for (const auto& [u, x] : nok) k.noktalar.emplace_back(yuvarla(u, 3), yuvarla(x, 3));
  return k;
}

std::pair<double, double> _baslangic(const Islem& isl, double kay, bool ic) {
  if (!isl._stok_once) throw KullaniciHatasi(dil::c("İşlemin önceki stok durumu yok (hesaplanmamış)."));
  const Stok& s0 = *isl._stok_once;
  const auto [gx, gz] = islem::guvenli_xz(isl);
  const double u_bas = s0.u_sinir().second + gz - kay;
  if (!ic) return {2.0 * (s0.r_max() + gx), u_bas};
  double ri = 0.0;
  bool var = false;
  for (Indeks i = 0; i < s0.sutun_sayisi(); ++i) {
    if (!s0.dolu(i)) continue;
    double r = s0.ri[static_cast<std::size_t>(i)];
    ri = var ? std::min(ri, r) : r;
    var = true;
  }
  if (!var) ri = 1.0;
  return {2.0 * std::max(0.5, ri - 0.5), u_bas};
}

}  // namespace redav
