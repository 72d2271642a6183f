#include "model/islem/tablolar.hpp"

#include <algorithm>

namespace redav::islem {

namespace {

template <std::size_t N>
const KodAd* satir_bul(const std::array<KodAd, N>& tablo, std::string_view kod) {
  for (const KodAd& s : tablo)
    if (s.kod == kod) return &s;
  return nullptr;
}

template <std::size_t N>
bool icinde(const std::array<std::string_view, N>& tablo, std::string_view kod) {
  return std::find(tablo.begin(), tablo.end(), kod) != tablo.end();
}

Json ek_tablosu() {
  const Json dis = {{"ilk_paso", 0.0}, {"en_kucuk", 0.05}, {"giris_acisi", 0.0},
                    {"agiz", 1},       {"konik", 0.0},     {"dongu", false}};
  const Json kanal = {
      {"gaga", 0.0}, {"gaga_geri", 0.5}, {"dongu", false}, {"sadece_kalan", false}, {"egim", 0.0}};
  const Json finis = {{"giris_tipi", "yok"}, {"giris_uz", 1.0}, {"cikis_tipi", "yok"}, {"cikis_uz", 1.0},
                      {"sadece_kalan", false}};
  Json t = Json::object();
  t["dis_dis"] = dis;
  t["ic_dis"] = dis;
  t["dis_kanal"] = kanal;
  t["ic_kanal"] = kanal;
  t["kesme"] = {{"konum", "sag"}, {"pah", 0.0}, {"radyus", 0.0}, {"gaga", 0.0}};
  t["alin_cep"] = {{"giris", "dik"}, {"giris_acisi", 3.0}};
  t["delme"] = {{"gaga_tipi", "tam"}, {"gaga_geri", 0.5}, {"bekleme", 0.0}, {"bas_z", ""}};
  t["alin"] = {{"d_son", 0.0}};
  t["dis_finis"] = finis;
  t["ic_finis"] = finis;
  t["tezgah_komutu"] = {{"komut", "punta_ileri"}, {"sure", 1.0}, {"aci", 0.0}, {"z", 0.0},
                        {"boy", 50.0},            {"f_cek", 500.0}, {"satir", ""}};
  return t;
}

}  // namespace

const KodAd* tur_bul(std::string_view kod) { return satir_bul(TURLER, kod); }
const KodAd* komut_bul(std::string_view kod) { return satir_bul(TEZGAH_KOMUTLARI, kod); }
const KodAd* derinlik_modu_bul(std::string_view kod) { return satir_bul(DERINLIK_MODLARI, kod); }

std::string_view tur_adi(std::string_view kod) {
  const KodAd* s = tur_bul(kod);
  return s ? s->ad : kod;
}

bool freze_turu_mu(std::string_view tur) { return icinde(FREZE_TURLERI, tur); }
bool kartezyen_mi(std::string_view tur) { return icinde(KARTEZYEN, tur); }
bool parametrik_mi(std::string_view tur) { return icinde(PARAMETRIK, tur); }
bool komut_turu_mu(std::string_view tur) { return icinde(KOMUT_TURLERI, tur); }

std::vector<std::string_view> oz_turleri(std::string_view tur) {
  std::vector<std::string_view> v;
  for (const OzTuruSatiri& s : OZ_TURU) {
    if (s.tur != tur) continue;
    for (std::string_view k : s.turler)
      if (!k.empty()) v.push_back(k);
  }
  return v;
}
bool eksenel_is_mi(std::string_view tur) { return icinde(EKSENEL_ISLER, tur); }

const Json& EK_VARSAYILAN() {
  static const Json tablo = ek_tablosu();
  return tablo;
}

const Json& ek_varsayilan(std::string_view tur) {
  static const Json bos = Json::object();
  const Json& t = EK_VARSAYILAN();
  auto it = t.find(tur);
  return it == t.end() ? bos : *it;
}

}  // namespace redav::islem
