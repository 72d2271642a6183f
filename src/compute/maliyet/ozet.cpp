#include "compute/maliyet/ozet.hpp"

#include "compute/maliyet/metin.hpp"
#include "core/sayi.hpp"
#include "model/proje_tablolar.hpp"

namespace redav::maliyet {
namespace {

std::string tablo_adi(std::span<const AnahtarAd> tablo, std::string_view anahtar) {
  const AnahtarAd* s = tablo_bul(tablo, anahtar);
  return s ? _t(s->ad) : std::string();
}

std::string ham_metni(const Ham& h, double ham_kg) {
  const char* isaret = h.tur == "altigen" ? "SW" : h.tur == "kare" ? "□" : "Ø";
  return tablo_adi(HAM_TURLERI, h.tur) + " " + isaret + fmt_g(h.cap, 6) + " × " + fmt_g(h.boy, 6) + " mm  (" +
         sabit(ham_kg, 3) + " kg)";
}

std::string sure_metni(const MaliyetSonucu& s) {
  return sabit(s.parca_dk, 2) + " " + _t("dk") + "  (" + _t("işleme") + " " + sabit(s.isleme_dk, 2) + " + " +
         _t("yükleme") + " " + sabit(s.yukleme_dk, 2) + " + " + _t("kurulum payı") + " " +
         sabit(s.kurulum_dk / static_cast<double>(s.adet), 2) + ")";
}

}  // namespace

std::string parca_olcusu(const Profil& pr) { return "Ø" + sabit(pr.cap_max(), 2) + " × " + sabit(pr.boy(), 2); }

std::vector<OzetSatiri> _ozet_satirlari(const Proje& proje, const Profil& pr, const MaliyetSonucu& s) {
  return {
      {_t("Parça"), parca_adi(proje.step_yolu)},
      {_t("Ölçü"), parca_olcusu(pr) + " mm"},
      {_t("Malzeme"), _t(proje.malzeme)},
      {_t("Ham"), ham_metni(proje.ham, s.ham_kg)},
      {_t("Bağlama"), tablo_adi(MODLAR, proje.mod)},
      {_t("Adet"), std::to_string(s.adet)},
      {_t("Parça başı süre"), sure_metni(s)},
  };
}

}  // namespace redav::maliyet
