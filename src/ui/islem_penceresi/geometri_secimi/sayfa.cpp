// What the geometry page holds for each operation type, its first values
// and the page state every build starts afresh.
#include <algorithm>
#include <string>

#include "core/kayit_oku.hpp"
#include "model/islem/tablolar.hpp"
#include "model/islem/zincir_kimligi.hpp"
#include "ui/islem_penceresi/geometri_secimi/geometri_secimi.hpp"
#include "ui/islem_penceresi/geometri_secimi/ic.hpp"
#include "ui/islem_penceresi/pencere.hpp"

namespace redav {

namespace {

std::string not_metni(std::string_view tur) {
  if (tur == "alin")
    return "Alın tornalama hamın sağ alnından bitmiş alına (Z0) kadar yapılır; geometri seçimi gerekmez.";
  if (tur == "kesme") return "Kesme konumu Teknoloji sayfasında (varsayılan: parçanın sol alnı).";
  if (tur == "tezgah_komutu")
    return "Tezgâh komutu geometri istemez: komut ve değerleri Teknoloji sayfasında. Kodlar post düzenleyicideki "
           "'Tezgâh cihazları' grubundan gelir.";
  if (tur == "sarili_freze")
    return "Sarılı frezede yol Teknoloji sayfasındaki noktalarla (Z, C) verilir: kam / helis kanalı silindir "
           "yüzeyinde açılır (G07.1 / G107 / TRACYL).";
  if (tur == "yazi_kazima") return "Yazı, metin ve konumu Teknoloji sayfasında girilerek alına ya da silindire kazınır.";
  return {};
}

}  // namespace

namespace geo_ic {

std::string kaba_etiketi(const Islem& kaba) {
  return "Kaba: " + kaba.ad() + " (#" + std::to_string(kaba.id()) + ")";
}

std::string uzunluk_metni(const Json& g, std::string_view anahtar) {
  auto it = g.find(anahtar);
  if (it == g.end() || it->is_null() || (it->is_string() && it->get_ref<const std::string&>().empty())) return "0";
  return _f(*it);
}

}  // namespace geo_ic

using geo_ic::kaba_etiketi;
using geo_ic::uzunluk_metni;

GeometriSayfaIcerigi GeometriSecimi::_sayfa_geo() {
  const std::string tur = w_.isl.tur();
  const Json& g = geo();
  GeometriSayfaIcerigi ic;
  sayfa = GeometriSayfasi{};

  const bool baglama_var = kayit::var_mi(w_.isl.kayit, "baglama");
  sayfa.bag_var = yeni_var(std::to_string(baglama_var ? w_.isl.baglama() : 1));
  for (const Baglama& b : w_.proje->baglamalar) ic.baglamalar.push_back(std::to_string(b.no));

  if (islem::freze_turu_mu(tur) && !geometrisiz_mi(tur)) {
    ic.tur = GeoSayfaTuru::freze;
    fz_icerik(ic);
    return ic;
  }
  if (geometrisiz_mi(tur)) {
    ic.tur = GeoSayfaTuru::notlu;
    ic.not_metni = not_metni(tur);
    return ic;
  }

  sayfa.mod_var = yeni_var(kayit::metin_eksikse(g, "mod", "otomatik"));
  _kaynak_kaba.clear();
  if (tur == "dis_finis" || tur == "ic_finis") {
    ic.kaynak = true;
    if (baglama_var) {
      std::optional<std::int64_t> once;
      if (!w_.yeni) once = w_.isl.id();
      _kaynak_kaba = islem::kaba_islemleri(*w_.proje, tur, w_.isl.baglama(), once);
    }
    for (const Islem* k : _kaynak_kaba) ic.kaynak_secenekleri.push_back(kaba_etiketi(*k));
    ic.kaynak_secenekleri.emplace_back("Otomatik öneri");
    ic.kaynak_secenekleri.emplace_back("Elle");
    ic.kabadan_al_etkin = !_kaynak_kaba.empty();
    sayfa.kaynak_var = yeni_var(_kaynak_metni());
  }
  sayfa.gorus_var = yeni_var(_gorus);
  _sira.reset();
  _uclar.clear();
  _gv = {1.0, 0.0, 0.0};
  _hover.reset();

  sayfa.bosluk_var = yeni_var(kayit::metin_eksikse(g, "bosluk", "buyuk"));
  sayfa.uz_bas = yeni_var(uzunluk_metni(g, "uzatma_bas"));
  sayfa.uz_son = yeni_var(uzunluk_metni(g, "uzatma_son"));
  sayfa.ters_var = yeni_var(kayit::bayrak_eksikse(g, "ters", false));
  ic.derinlik_dugmesi = tur == "delme" || tur == "kilavuz" || tur == "raybalama";
  return ic;
}

}  // namespace redav
