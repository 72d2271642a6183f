// Fixed tables of the tool module: kinds, catalog categories, drill types,
// material groups and which kinds serve which operation type. All tables are
// constant-initialised and keep their row order.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace redav {

// One drill type of MATKAP_TIPLERI.
struct MatkapBilgisi {
  std::string_view ad;           // name shown
  double uc;                     // point angle, degrees
  bool punta;                    // a centre hole must be drilled first
  double gaga;                   // peck step as a multiple of the diameter; 0 = none
  bool ic_sog;                   // needs through-tool coolant
  std::span<const int> ld;       // length-to-diameter classes; the largest is the advised deepest hole
  double vc;                     // factor on the group's drill speed
  std::pair<double, double> f;   // feed = f.first * D + f.second, at most 0.4 mm/rev
  std::string_view kat;          // catalog category key
};

namespace takim {

using Etiket = std::pair<std::string_view, std::string_view>;  // key, label

// Tool kinds, in order.
inline constexpr std::array<Etiket, 15> TURLER{{
    {"dis_kalem", "Dış tornalama kalemi"},
    {"ic_kalem", "İç tornalama (delik) kalemi"},
    {"dis_kanal", "Dış kanal kalemi"},
    {"ic_kanal", "İç kanal kalemi"},
    {"kesme", "Kesme (parça ayırma) kalemi"},
    {"dis_dis", "Dış diş kalemi"},
    {"ic_dis", "İç diş kalemi"},
    {"punta", "Punta matkabı"},
    {"matkap", "Matkap"},
    {"doner_matkap", "Döner (canlı) matkap — C/Y"},
    {"parmak_freze", "Parmak freze (canlı) — C/Y"},
    {"kilavuz", "Kılavuz (eksende, sabit)"},
    {"doner_kilavuz", "Döner (canlı) kılavuz — C/Y"},
    {"rayba", "Rayba"},
    {"kademeli_matkap", "Kademeli matkap"},
}};

// Catalog category tree: groups of (category key, label, kind of a new tool).
struct Kategori {
  std::string_view anahtar;
  std::string_view ad;
  std::string_view tur;
};
struct KategoriGrubu {
  std::string_view ad;
  std::span<const Kategori> kategoriler;
};

inline constexpr std::array<Kategori, 6> KATEGORI_TORNA{{
    {"kaba", "Kaba", "dis_kalem"},
    {"finis", "Finiş", "dis_kalem"},
    {"kanal", "Kanal", "dis_kanal"},
    {"dis", "Diş", "dis_dis"},
    {"bara", "Bara (iç)", "ic_kalem"},
    {"kesme", "Kesme kalemi", "kesme"},
}};
inline constexpr std::array<Kategori, 8> KATEGORI_DELIK{{
    {"punta", "Punta matkabı", "punta"},
    {"matkap", "HSS matkap", "matkap"},
    {"karbur_matkap", "Karbür matkap", "matkap"},
    {"takma_matkap", "Elmas takma uçlu matkap", "matkap"},
    {"u_drill", "U-drill", "matkap"},
    {"kilavuz", "Kılavuz", "kilavuz"},
    {"rayba", "Rayba", "rayba"},
    {"kademeli", "Kademeli matkap", "kademeli_matkap"},
}};
inline constexpr std::array<Kategori, 3> KATEGORI_CANLI{{
    {"doner_matkap", "Döner matkap", "doner_matkap"},
    {"parmak_freze", "Parmak freze", "parmak_freze"},
    {"doner_kilavuz", "Döner kılavuz", "doner_kilavuz"},
}};
inline constexpr std::array<KategoriGrubu, 3> KATEGORI_AGACI{{
    {"Torna", KATEGORI_TORNA},
    {"Delik", KATEGORI_DELIK},
    {"Canlı takım (C / Y)", KATEGORI_CANLI},
}};

// Category key -> label, one entry per category of the tree, in tree order.
inline constexpr std::array<Etiket, 17> KATEGORI_ADI = [] {
  std::array<Etiket, 17> r{};
  std::size_t n = 0;
  for (const auto& g : KATEGORI_AGACI)
    for (const auto& k : g.kategoriler) r[n++] = {k.anahtar, k.ad};
  return r;
}();

inline constexpr std::array<int, 3> LD_HSS{10, 15, 20};
inline constexpr std::array<int, 3> LD_KARBUR{3, 5, 8};
inline constexpr std::array<int, 4> LD_UDRILL{2, 3, 4, 5};

inline constexpr std::array<std::pair<std::string_view, MatkapBilgisi>, 4> MATKAP_TIPLERI{{
    {"hss", {"HSS matkap", 118.0, true, 1.5, false, LD_HSS, 0.33, {0.01, 0.02}, "matkap"}},
    {"karbur", {"Karbür matkap", 140.0, false, 0.0, true, LD_KARBUR, 1.0, {0.016, 0.05}, "karbur_matkap"}},
    {"takma", {"Elmas takma uçlu matkap", 140.0, false, 0.0, true, LD_KARBUR, 1.05, {0.008, 0.08}, "takma_matkap"}},
    {"udrill", {"U-drill", 180.0, false, 0.0, true, LD_UDRILL, 2.0, {0.003, 0.04}, "u_drill"}},
}};

// Catalog category -> drill type, built from MATKAP_TIPLERI.
inline constexpr std::array<Etiket, 4> KAT_MATKAP = [] {
  std::array<Etiket, 4> r{};
  for (std::size_t i = 0; i < MATKAP_TIPLERI.size(); ++i) r[i] = {MATKAP_TIPLERI[i].second.kat, MATKAP_TIPLERI[i].first};
  return r;
}();

// Material groups, in the key order of every cutting-data result.
inline constexpr std::array<Etiket, 7> GRUPLAR{{
    {"P", "Çelik"},
    {"PA", "Alaşımlı çelik"},
    {"M", "Paslanmaz"},
    {"K", "Dökme demir"},
    {"N", "Alüminyum"},
    {"NB", "Pirinç / bronz"},
    {"S", "Plastik"},
}};

// Operation type -> tool kinds that may serve it.
struct IslemTakim {
  std::string_view islem;
  std::span<const std::string_view> turler;
};

namespace detail {
inline constexpr std::array<std::string_view, 1> DIS_KALEM{"dis_kalem"};
inline constexpr std::array<std::string_view, 1> IC_KALEM{"ic_kalem"};
inline constexpr std::array<std::string_view, 2> PUNTA{"punta", "matkap"};
inline constexpr std::array<std::string_view, 2> DELME{"matkap", "kademeli_matkap"};
inline constexpr std::array<std::string_view, 2> DIS_KANAL{"dis_kanal", "kesme"};
inline constexpr std::array<std::string_view, 1> IC_KANAL{"ic_kanal"};
inline constexpr std::array<std::string_view, 1> DIS_DIS{"dis_dis"};
inline constexpr std::array<std::string_view, 1> IC_DIS{"ic_dis"};
inline constexpr std::array<std::string_view, 1> KESME{"kesme"};
inline constexpr std::array<std::string_view, 1> DONER_MATKAP{"doner_matkap"};
inline constexpr std::array<std::string_view, 1> PARMAK_FREZE{"parmak_freze"};
inline constexpr std::array<std::string_view, 1> KILAVUZ{"kilavuz"};
inline constexpr std::array<std::string_view, 1> DONER_KILAVUZ{"doner_kilavuz"};
inline constexpr std::array<std::string_view, 1> RAYBA{"rayba"};
inline constexpr std::array<std::string_view, 2> YAZI{"doner_matkap", "parmak_freze"};
}  // namespace detail

inline constexpr std::array<IslemTakim, 28> ISLEM_TAKIM{{
    {"alin", detail::DIS_KALEM},
    {"dis_kaba", detail::DIS_KALEM},
    {"dis_finis", detail::DIS_KALEM},
    {"ic_kaba", detail::IC_KALEM},
    {"ic_finis", detail::IC_KALEM},
    {"punta", detail::PUNTA},
    {"delme", detail::DELME},
    {"dis_kanal", detail::DIS_KANAL},
    {"ic_kanal", detail::IC_KANAL},
    {"dis_dis", detail::DIS_DIS},
    {"ic_dis", detail::IC_DIS},
    {"kesme", detail::KESME},
    {"radyal_delme", detail::DONER_MATKAP},
    {"eksenel_delme", detail::DONER_MATKAP},
    {"duz_yuzey", detail::PARMAK_FREZE},
    {"kilavuz", detail::KILAVUZ},
    {"kilavuz_radyal", detail::DONER_KILAVUZ},
    {"kilavuz_eksenel", detail::DONER_KILAVUZ},
    {"alin_kontur", detail::PARMAK_FREZE},
    {"alin_cep", detail::PARMAK_FREZE},
    {"egik_delme", detail::DONER_MATKAP},
    {"raybalama", detail::RAYBA},
    {"delik_freze", detail::PARMAK_FREZE},
    {"pah_freze", detail::DONER_MATKAP},
    {"profil_freze", detail::PARMAK_FREZE},
    {"sarili_freze", detail::PARMAK_FREZE},
    {"yazi_kazima", detail::YAZI},
    {"tezgah_komutu", {}},
}};

// Live (rotating) tool kinds, and kinds that can be mounted facing sideways.
inline constexpr std::array<std::string_view, 3> CANLI{"doner_matkap", "parmak_freze", "doner_kilavuz"};
inline constexpr std::array<std::string_view, 3> YAN_TURLER{"dis_kalem", "dis_kanal", "kesme"};

// Mount choices offered for `Takim::montaj` (free text is allowed too).
inline constexpr std::array<std::string_view, 9> MONTAJ{
    "", "Standart blok", "VDI 30", "VDI 40", "BMT 55", "BMT 65", "Capto C5", "Capto C6", "Bara tutucu"};

// Lookups. A missing key gives nullptr / the empty span / false.
const std::string_view* tur_adi_bul(std::string_view tur);
const std::string_view* kategori_adi_bul(std::string_view kat);
const MatkapBilgisi* matkap_tipi_bul(std::string_view tip);
const std::string_view* kat_matkap_bul(std::string_view kat);
const Kategori* kategori_bul(std::string_view kat);
std::span<const std::string_view> islem_takim(std::string_view islem);
bool canli_tur_mu(std::string_view tur);
bool yan_tur_mu(std::string_view tur);

}  // namespace takim
}  // namespace redav
