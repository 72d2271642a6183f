// Fixed tables of the operation module: operation types, machine commands,
// groups of types, drilling depth modes and the back-fill defaults. All
// tables are built once and never change; every use copies what it takes.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "core/json.hpp"

namespace redav::islem {

struct KodAd {
  std::string_view kod;
  std::string_view ad;
};

// The 28 operation types in menu order: turning (1-14), live tool (15-27),
// machine command (28).
inline constexpr std::array<KodAd, 28> TURLER{{
    {"alin", "Alın tornalama"},
    {"dis_kaba", "Dış kaba tornalama"},
    {"dis_finis", "Dış finiş tornalama"},
    {"ic_kaba", "İç kaba tornalama"},
    {"ic_finis", "İç finiş tornalama"},
    {"punta", "Punta deliği"},
    {"delme", "Delme (matkap)"},
    {"raybalama", "Raybalama"},
    {"dis_kanal", "Dış kanal"},
    {"ic_kanal", "İç kanal"},
    {"dis_dis", "Dış diş çekme"},
    {"ic_dis", "İç diş çekme"},
    {"kesme", "Kesme (parça ayırma)"},
    {"kilavuz", "Kılavuz çekme (eksende)"},
    {"radyal_delme", "Radyal delme (C ekseni, canlı takım)"},
    {"eksenel_delme", "Eksen dışı eksenel delme (C ekseni)"},
    {"duz_yuzey", "Düz yüzey / kama yolu frezeleme (C + Y)"},
    {"kilavuz_radyal", "Radyal kılavuz (C ekseni, canlı takım)"},
    {"kilavuz_eksenel", "Eksen dışı eksenel kılavuz (C ekseni)"},
    {"alin_kontur", "Alın kontur / anahtar ağzı / altıgen (XY ya da kutupsal)"},
    {"alin_cep", "Alın cebi frezeleme (XY ya da kutupsal)"},
    {"egik_delme", "Eğik delme (B ekseni)"},
    {"delik_freze", "Delik frezeleme (helisel, XY ya da kutupsal)"},
    {"pah_freze", "Pah / havşa frezeleme (delik ağzı, cep kenarı)"},
    {"profil_freze", "Profil frezeleme (cep duvarı / ada, G41 / G42)"},
    {"sarili_freze", "Sarılı frezeleme (silindir yüzeyi, kam kanalı)"},
    {"yazi_kazima", "Yazı kazıma (alın ya da silindir)"},
    {"tezgah_komutu", "Tezgâh komutu (punta, ayna, parça tutucu, bekleme, M kodu)"},
}};

// The 14 commands of `tezgah_komutu`; the chosen code is teknoloji.komut.
inline constexpr std::array<KodAd, 14> TEZGAH_KOMUTLARI{{
    {"punta_ileri", "Punta ileri"},
    {"punta_geri", "Punta geri"},
    {"ayna_ac", "Ayna aç"},
    {"ayna_kapa", "Ayna kapat"},
    {"parca_tutucu_ac", "Parça tutucu ileri"},
    {"parca_tutucu_kapa", "Parça tutucu geri"},
    {"mil_yonlendir", "Mil yönlendirme (M19)"},
    {"bekle", "Bekleme (saniye)"},
    {"cubuk_cek", "Çubuk çekme (ayna aç / Z / kapat)"},
    {"m01", "İsteğe bağlı durma (M01)"},
    {"guvenli", "Takım değiştirme / güvenli noktaya git"},
    {"referans", "Referansa git (G28)"},
    {"m00", "Program durdurma (M00)"},
    {"ozel", "Özel satır"},
}};

// Drilling depth modes and their labels.
inline constexpr std::array<KodAd, 3> DERINLIK_MODLARI{{
    {"geometri", "Geometriden (seçili delik)"},
    {"deger", "Değer (elle)"},
    {"nokta", "Seçilen noktaya kadar"},
}};

// The 13 live-tool types, in the order of TURLER.
inline constexpr std::array<std::string_view, 13> FREZE_TURLERI{
    "radyal_delme", "eksenel_delme", "duz_yuzey",   "kilavuz_radyal", "kilavuz_eksenel",
    "alin_kontur",  "alin_cep",      "egik_delme",  "delik_freze",    "pah_freze",
    "profil_freze", "sarili_freze",  "yazi_kazima"};

// The feature kinds ("radyal", "eksenel", "egik", "duz", "cep") a live-tool
// type selects; a single kind leaves the second entry empty.
struct OzTuruSatiri {
  std::string_view tur;
  std::array<std::string_view, 2> turler;
};
inline constexpr std::array<OzTuruSatiri, 11> OZ_TURU{{
    {"radyal_delme", {"radyal", ""}},
    {"eksenel_delme", {"eksenel", ""}},
    {"duz_yuzey", {"duz", ""}},
    {"kilavuz_radyal", {"radyal", ""}},
    {"kilavuz_eksenel", {"eksenel", ""}},
    {"alin_kontur", {"duz", ""}},
    {"alin_cep", {"cep", ""}},
    {"egik_delme", {"egik", ""}},
    {"delik_freze", {"eksenel", ""}},
    {"pah_freze", {"eksenel", "cep"}},
    {"profil_freze", {"cep", ""}},
}};

// Live-tool types milled on the end face in XY or with polar interpolation.
inline constexpr std::array<std::string_view, 5> KARTEZYEN{"alin_kontur", "alin_cep", "delik_freze", "pah_freze",
                                                           "profil_freze"};

// Live-tool types whose geometry is typed in as parameters; they select no
// features.
inline constexpr std::array<std::string_view, 2> PARAMETRIK{"sarili_freze", "yazi_kazima"};

// Machine commands: no tool and no moves.
inline constexpr std::array<std::string_view, 1> KOMUT_TURLERI{"tezgah_komutu"};

// Live-tool types that need a tool along the spindle axis; the other five
// need a radial one.
inline constexpr std::array<std::string_view, 8> EKSENEL_ISLER{
    "eksenel_delme", "kilavuz_eksenel", "alin_kontur",  "alin_cep",
    "delik_freze",   "pah_freze",       "profil_freze", "yazi_kazima"};

// Types that, besides the live-tool types, never run with constant cutting
// speed.
inline constexpr std::array<std::string_view, 6> G96_DISI{"punta", "delme", "raybalama", "dis_dis", "ic_dis",
                                                          "kilavuz"};

// geometri keys a finishing operation takes over from its roughing.
inline constexpr std::array<std::string_view, 10> GEO_ALANLARI{
    "parcalar", "bosluk", "uzatma_bas", "uzatma_son", "ters", "mod", "son_ek", "uzatma_yon", "kirp_bas", "kirp_son"};

// teknoloji keys that limit a chain, taken over with it.
inline constexpr std::array<std::string_view, 4> SEVIYE_ALANLARI{"seviye", "z_sag", "z_sol", "x_sinir"};

// The row of a code, or nullptr.
const KodAd* tur_bul(std::string_view kod);
const KodAd* komut_bul(std::string_view kod);
const KodAd* derinlik_modu_bul(std::string_view kod);

// The Turkish name of an operation type; the code itself when it is none.
std::string_view tur_adi(std::string_view kod);

bool freze_turu_mu(std::string_view tur);
bool kartezyen_mi(std::string_view tur);
bool parametrik_mi(std::string_view tur);
// The feature kinds type `tur` selects, in table order; empty for a type
// without an OZ_TURU entry (parametric, turning, machine command, unknown).
std::vector<std::string_view> oz_turleri(std::string_view tur);
bool komut_turu_mu(std::string_view tur);
bool eksenel_is_mi(std::string_view tur);

// Type -> {teknoloji key: value} added by later versions (a JSON object,
// key order kept). Types without an entry are absent.
const Json& EK_VARSAYILAN();
// The entry of one type; an empty object when it has none.
const Json& ek_varsayilan(std::string_view tur);

}  // namespace redav::islem
