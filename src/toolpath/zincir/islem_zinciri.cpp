#include "toolpath/zincir/islem_zinciri.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/kayit_oku.hpp"
#include "toolpath/zincir/kirpma.hpp"
#include "toolpath/zincir/kopru.hpp"
#include "toolpath/zincir/kose.hpp"
#include "toolpath/zincir/zarf.hpp"
#include "toolpath/zincir/zincir.hpp"

namespace redav {

double inis_acisi(const Takim* t) {
  if (t == nullptr || (t->tur != "dis_kalem" && t->tur != "ic_kalem")) return 0.0;
  if (t->uc_sekil == "R") return 45.0;
  const double kr = t->yaklasma != 0 && std::isfinite(t->yaklasma) ? t->yaklasma : 95.0;
  const double e = t->uc_aci != 0 && std::isfinite(t->uc_aci) ? t->uc_aci : 80.0;
  return std::max(0.0, 180.0 - kr - e - 2.0);
}

Zincir islem_zinciri(const Profil& pr, std::string_view tur, const Json& geometri, const Json& teknoloji,
                     const Baglama* b, const Takim* t, std::vector<AtlananBolge>* atlananlar) {
  Zincir zin = zincir(pr, geometri, b);
  const Json tek = teknoloji.is_object() ? teknoloji : Json::object();
  const bool ic = tur.starts_with("ic");
  zin = seviyeleri_uygula(zin, tek, ic);

  const std::string kose_tip = kayit::metin_eksikse(tek, "kose_tip", "");
  if (kose_tip == "pah" || kose_tip == "radyus") {
    zin = kose_isle(zin, kose_tip, kayit::sayi_dolu(tek, "kose_deger", 0.0), ic);
  }

  const bool kaba = tur == "dis_kaba" || tur == "ic_kaba";
  const bool yan = t != nullptr && t->yan_mi();
  const bool cep_atla = kayit::bayrak_eksikse(tek, "cep_atla", true);
  const bool cep_turu = kaba || tur == "dis_finis" || tur == "ic_finis";
  if (zin.empty() || yan || !cep_atla || !cep_turu) return zin;

  const double aci = kayit::metin_eksikse(tek, "cep_aci", kaba ? "duz" : "takim") == "takim" ? inis_acisi(t) : 0.0;
  const bool ters_yon = kayit::metin_eksikse(tek, "yon", "") == "ters";
  zin = zarf_zincir(zin, ic);

  // A reversed inside cut starts at the wall at the bottom of the bore: the
  // wall is held back from bridging and put back afterwards.
  Zincir bas_duvar;
  if (ic && ters_yon) {
    while (zin.size() >= 3) {
      const Nokta2 son = zin.back(), once = zin[zin.size() - 2];
      if (!(std::fabs(son.z - once.z) < 1e-6 && once.r > son.r + 1e-6)) break;
      bas_duvar.insert(bas_duvar.begin(), son);
      zin.pop_back();
    }
  }
  KopruSonucu kopru = kopru_zincir(zin, ic, aci, ters_yon);
  zin = std::move(kopru.zincir);
  zin.insert(zin.end(), bas_duvar.begin(), bas_duvar.end());
  if (atlananlar != nullptr) atlananlar->insert(atlananlar->end(), kopru.bolgeler.begin(), kopru.bolgeler.end());
  return zin;
}

}  // namespace redav
