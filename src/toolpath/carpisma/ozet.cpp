#include "toolpath/carpisma/ozet.hpp"

#include "core/dil.hpp"
#include "core/json.hpp"
#include "core/sayi.hpp"
#include "toolpath/carpisma/surucu.hpp"

namespace redav::carpisma {

namespace {

std::string iki(const Json& d, std::string_view anahtar, double carpan = 1.0) {
  return sabit(carpan * json_sayi(d, anahtar, 0.0), 2);
}

std::string tutucu_adi(const Takim* t) {
  if (t && (t->tur == "ic_kalem" || t->tur == "ic_kanal" || t->tur == "ic_dis"))
    return dil::c("Bara delik duvarına çarpıyor");
  if (t && t->tur == "matkap") return dil::c("Matkap gövdesi / sapı malzemeye çarpıyor (takım boyu yetmiyor)");
  return dil::c(ad("tutucu"));
}

}  // namespace

std::vector<std::string> ozet(const std::vector<CarpismaOlayi>* carp, const Takim* t) {
  std::vector<std::string> satirlar;
  if (!carp || carp->empty()) return satirlar;

  for (const CarpismaOlayi& o : *carp) {
    const Json& d = o.kayit;
    if (json_metin(d, "tur") != "komsu") continue;
    const std::string yer = d.contains("yer") ? json_metin(d, "yer") : "parçaya";
    satirlar.push_back("⛔ " + dil::c(ad("komsu")) + ": " + json_metin(d, "ad") + " — " + dil::c(yer) +
                       dil::c(" değiyor (") + iki(d, "derin") + " mm, Z" + iki(d, "u") + " X" + iki(d, "r", 2.0) +
                       dil::c(") — takımı başka istasyona alın ya da kısaltın."));
  }

  for (const std::string_view tur : {"ayna", "punta", "hizli", "tutucu", "parca", "uc"}) {
    const CarpismaOlayi* ilk = nullptr;
    const CarpismaOlayi* en = nullptr;
    std::size_t sayi = 0;
    for (const CarpismaOlayi& o : *carp) {
      if (json_metin(o.kayit, "tur") != tur) continue;
      ++sayi;
      if (!ilk) ilk = &o;
      if (!en || json_sayi(o.kayit, "derin", 0.0) > json_sayi(en->kayit, "derin", 0.0)) en = &o;
    }
    if (!ilk) continue;
    const std::string ad_ = tur == "tutucu" ? tutucu_adi(t) : dil::c(ad(tur));
    const Json& e = en->kayit;
    satirlar.push_back("⛔ " + ad_ + ": " + std::to_string(sayi) + dil::c(" harekette, en çok ") + iki(e, "derin") +
                       dil::c(" mm (ilk: hareket ") + std::to_string(json_tam(ilk->kayit, "k", 0)) + ", Z" +
                       iki(e, "u") + " X" + iki(e, "r", 2.0) + dil::c(") — simülasyonda kırmızı."));
  }
  return satirlar;
}

}  // namespace redav::carpisma
