#include "compute/matkap_uyari.hpp"

#include <algorithm>

#include "core/dil.hpp"
#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "model/takim/tablolar.hpp"

namespace redav::islem {

namespace {

// The setup number as the record holds it; nothing when the key is missing.
std::optional<Json> baglama_degeri(const Islem& i) {
  auto it = i.kayit.find("baglama");
  if (it == i.kayit.end()) return std::nullopt;
  return *it;
}

}  // namespace

std::vector<std::string> matkap_uyarilari(const Proje& proje, const Islem& isl, const Takim* t, const Json& tek) {
  std::vector<std::string> uy;
  if (t == nullptr || t->tur != "matkap" || isl.tur() != "delme") return uy;
  const MatkapBilgisi* bilgi = t->matkap_bilgi();
  const std::string tip = t->matkap_tip();
  if (bilgi == nullptr) return uy;
  const std::string ad(bilgi->ad);

  if (bilgi->punta) {
    const auto bag = baglama_degeri(isl);
    bool var = false;
    for (const Islem& o : proje.islemler) {
      if (&o == &isl) break;
      if (baglama_degeri(o) != bag || o.kapali()) continue;
      const std::string tur = o.tur();
      if (tur == "punta" || tur == "delme" || tur == "ic_kaba") {
        var = true;
        break;
      }
    }
    if (!var)
      uy.push_back(ad + dil::c(": önce punta deliği açın (bu bağlamada punta işlemi yok) — HSS matkap alında kayar."));
  }

  if ((t->ic_sogutma || bilgi->ic_sog) && !proje.tz().ic_sogutma) {
    if (tip == "udrill") {
      uy.push_back(
          dil::c("U-drill takım içinden (yüksek basınçlı) soğutmasız çalışmaz — tezgâhta iç soğutma tanımlı "
                 "değil (Makine ayarları → Genel)."));
    } else {
      uy.push_back(ad + dil::c(" iç soğutmalıdır — tezgâhta takım içinden soğutma tanımlı değil; talaş tahliyesi ve "
                               "takım ömrü düşer."));
    }
  }

  const double derinlik = kayit::sayi_okunursa(tek, "derinlik").value_or(0.0);
  const double oran = derinlik / std::max(t->cap, 1e-06);
  double sinir = 5.0;
  if (!bilgi->ld.empty()) sinir = *std::max_element(bilgi->ld.begin(), bilgi->ld.end());
  if (oran > sinir + 1e-06) {
    uy.push_back(dil::c("Delik derinliği ") + sabit(oran, 1) + "×D — " + ad + dil::c(" için en çok ") +
                 fmt_g(sinir, 6) + dil::c("×D önerilir."));
  }

  const double x = kayit::sayi_okunursa(tek, "x_ofset").value_or(0.0);
  if (x != 0.0 && tip != "udrill")
    uy.push_back(dil::c("X ofset (çap büyütme) yalnız U-drill ile yapılır — yok sayıldı."));
  if (tip == "udrill" && x > 0.06 * t->cap + 1e-06) {
    uy.push_back(dil::c("U-drill X ofseti ") + fmt_g(x, 6) + dil::c(" mm büyük (Ø") + fmt_g(t->cap, 6) +
                 dil::c(" için en çok ≈") + sabit(0.06 * t->cap, 1) +
                 dil::c(" mm) — merkez uç eksenden kayar, matkap titrer."));
  }
  if (tip == "udrill" && x < -1e-06) uy.push_back(dil::c("U-drill X ofseti negatif olamaz (delik yalnız büyütülür)."));
  return uy;
}

}  // namespace redav::islem
