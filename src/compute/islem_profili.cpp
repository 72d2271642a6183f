#include "compute/islem_profili.hpp"

#include "geometry/freze/dis_r.hpp"
#include "geometry/freze/ozellikler.hpp"
#include "geometry/freze/secim.hpp"
#include "toolpath/zincir/oneri.hpp"
#include "toolpath/zincir/zincir.hpp"

namespace redav::islem {

IslemProfili islem_profili(std::shared_ptr<const Profil> pr) {
  IslemProfili ip;
  if (!pr) return ip;
  ip.parcalar.reserve(pr->parcalar.size());
  for (const Parca2& p : pr->parcalar) ip.parcalar.push_back({p.a(), p.b(), p.taraf, p.dis_modeli});
  ip.z_min = pr->z_min;
  ip.z_max = pr->z_max;
  ip.r_max = pr->r_max;
  ip.disler = pr->disler;

  ip.otomatik_geometri = [pr](std::string_view tur, const Baglama* b, const std::vector<Baglama>& baglamalar) {
    return otomatik_geometri(*pr, tur, b, &baglamalar);
  };
  ip.zincir = [pr](const Json& geometri, const Baglama* b) { return zincir(*pr, geometri, b); };
  ip.dis_r = [pr](double z) { return freze::dis_r(*pr, z); };
  ip.varsayilan_secim = [pr](std::string_view tur, const Baglama* b) { return freze::varsayilan_secim(*pr, tur, b); };
  ip.ozellikler = [pr] { return freze::ozellikler(*pr); };
  return ip;
}

}  // namespace redav::islem
