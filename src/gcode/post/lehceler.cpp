#include "gcode/post/lehceler.hpp"

namespace redav {
namespace {

using Degisiklik = std::vector<std::pair<std::string_view, std::string_view>>;

std::shared_ptr<const SablonTablosu> tablo(const Degisiklik& degisiklikler) {
  SablonTablosu t = FANUC_SABLONLARI();
  for (const auto& [k, v] : degisiklikler) sablon_ata(t, k, std::string(v));
  return std::make_shared<const SablonTablosu>(std::move(t));
}

PostSinifiPtr yap(Davranis d, PostAyarlari a, std::shared_ptr<const SablonTablosu> t) {
  auto s = std::make_shared<PostSinifi>();
  s->davranis = d;
  s->ayar = std::move(a);
  s->SABLON = std::move(t);
  return s;
}

PostAyarlari ayar(std::string ad, std::string aile, std::string aciklama) {
  PostAyarlari a;
  a.ad = ad;
  a.temel_ad = std::move(ad);
  a.aile = std::move(aile);
  a.aciklama = std::move(aciklama);
  return a;
}

const Degisiklik kSiemens = {
    {"program_basi", "; {ad}  (PROGRAM {no})\nG18 G90 G95 G71 DIAMON\nLIMS={max_devir}"},
    {"program_sonu", "{sogutma_kapa}\n{mil_dur}\n{guvenli}\nM30"},
    {"guvenli", "G0 X{x} Z{z}"},
    {"takim", "T{t} D{o} ; {aciklama}"},
    {"devir_siniri", "LIMS={s}"},
    {"mil_dur", "M5"},
    {"sogutma_ac", "M8"},
    {"sogutma_kapa", "M9"},
    {"opsiyonel_dur", "M1"},
    {"c_ac", "SPOS=0"},
    {"c_kapa", "M5"},
    {"c_sifir", ""},
    {"doner_ac", "SETMS(2) M3 S{n}"},
    {"doner_ters", "M4 S{n}"},
    {"doner_dur", "M5 SETMS"},
    {"dk", "G94"},
    {"dev", "G95"},
    {"kutupsal_ac", "TRANSMIT"},
    {"kutupsal_kapa", "TRAFOOF"},
    {"rijit_kilavuz", ""},
    {"ka_senkron_ac", "COUPDEF(S2,S1,1,1,\"FINE\",\"DV\")\nCOUPON(S2,S1,0)"},
    {"ka_senkron_kapa", "COUPOF(S2,S1)"},
    {"ka_m03", "M3=3"},
    {"ka_m04", "M3=4"},
    {"ka_m05", "M3=5"},
    {"mil_yonlendir", "SPOS={c}"},
    {"bekle", "G4 F{sn}"},
    {"program_tekrar", "M17"},
    {"sarili_ac", "TRACYL({d})"},
    {"sarili_kapa", "TRAFOOF"},
};

const Degisiklik kHaas = {
    {"program_basi", "%\nO{no:05d} ({ad})\nG00 G18 G21 G40 G80 G99\nG50 S{max_devir}"},
    {"c_ac", "M154"},
    {"c_kapa", "M155"},
    {"c_sifir", ""},
    {"doner_ac", "M133 P{n}"},
    {"doner_ters", "M134 P{n}"},
    {"doner_dur", "M135"},
    {"kutupsal_ac", "G112"},
    {"kutupsal_kapa", "G113"},
    {"rijit_kilavuz", ""},
    {"ka_senkron_ac", "G199"},
    {"ka_senkron_kapa", "G198"},
    {"ka_ayna_ac", "M111"},
    {"ka_ayna_kapa", "M110"},
    {"ka_m03", "M143"},
    {"ka_m04", "M144"},
    {"ka_m05", "M145"},
    {"ayna_ac", "M11"},
    {"ayna_kapa", "M10"},
    {"parca_tutucu_ac", "M36"},
    {"parca_tutucu_kapa", "M37"},
    {"bekle", "G04 P{sn}"},
    {"sarili_ac", "G107 C{r}"},
    {"sarili_kapa", "G107"},
};

const Degisiklik kMazak = {
    {"c_ac", "M200"},
    {"c_kapa", "M202"},
    {"c_sifir", "G28 C0."},
    {"doner_ac", "M203 S{n}"},
    {"doner_ters", "M204 S{n}"},
    {"doner_dur", "M205"},
};

const Degisiklik kOkuma = {
    {"program_basi", "O{no:04d} ({ad})\nG21 G40 G95\nG50 S{max_devir}"},
    {"program_sonu", "{sogutma_kapa}\n{mil_dur}\n{guvenli}\nM02"},
    {"takim", "T{o2}{t2}{o2} ({aciklama})"},
    {"c_ac", "M110"},
    {"c_kapa", "M109"},
    {"c_sifir", "G00 C0"},
    {"doner_ac", "SB={n} M13"},
    {"doner_ters", "SB={n} M14"},
    {"doner_dur", "M12"},
    {"dk", "G94"},
    {"dev", "G95"},
    {"kutupsal_ac", "G137"},
    {"kutupsal_kapa", "G136"},
    {"rijit_kilavuz", ""},
    {"bekle", "G04 F{sn}"},
    {"program_tekrar", "M02"},
    {"sarili_ac", "G132 C{r}"},
    {"sarili_kapa", "G133"},
};

std::vector<std::pair<std::string, PostSinifiPtr>> yerlesikleri_kur() {
  auto fanuc_tablo = std::make_shared<const SablonTablosu>(FANUC_SABLONLARI());

  PostSinifiPtr fanuc = yap(Davranis::Fanuc, PostAyarlari{}, fanuc_tablo);

  PostAyarlari s = ayar("Siemens", "siemens", "Sinumerik 808D / 828D / 840D (torna)");
  s.nokta_zorunlu = false;
  s.yorum_ac = "; ";
  s.yorum_kapa = "";
  s.uzanti = ".mpf";
  s.G0 = "G0";
  s.G1 = "G1";
  s.G2 = "G2";
  s.G3 = "G3";
  s.kutupsal_eksen = "Y";
  s.sarili_mm = true;
  PostSinifiPtr siemens = yap(Davranis::Siemens, s, tablo(kSiemens));

  PostSinifiPtr gsk = yap(Davranis::GSK, ayar("GSK", "fanuc", "GSK 980TDi / 988T (Fanuc uyumlu ISO)"), fanuc_tablo);
  PostSinifiPtr syntec =
      yap(Davranis::Syntec, ayar("Syntec", "fanuc", "Syntec 21TA / 22TA (Fanuc uyumlu ISO)"), fanuc_tablo);

  PostAyarlari h = ayar("Haas", "haas", "Haas torna (NGC)");
  h.kutupsal_eksen = "Y";
  PostSinifiPtr haas = yap(Davranis::Haas, h, tablo(kHaas));

  PostSinifiPtr mazak = yap(Davranis::Mazak, ayar("Mazak", "fanuc", "Mazak EIA/ISO (Mazatrol değil)"), tablo(kMazak));
  PostSinifiPtr okuma = yap(Davranis::Okuma, ayar("Okuma", "okuma", "Okuma OSP-P300L"), tablo(kOkuma));

  return {{"Fanuc", fanuc}, {"Siemens", siemens}, {"GSK", gsk},     {"Syntec", syntec},
          {"Haas", haas},   {"Mazak", mazak},     {"Okuma", okuma}};
}

}  // namespace

const std::vector<std::pair<std::string, PostSinifiPtr>>& YERLESIK() {
  static const std::vector<std::pair<std::string, PostSinifiPtr>> liste = yerlesikleri_kur();
  return liste;
}

PostSinifiPtr yerlesik_sinif(std::string_view ad) {
  for (const auto& [k, s] : YERLESIK()) {
    if (k == ad) return s;
  }
  return nullptr;
}

PostSinifiPtr temel_sinif() { return YERLESIK().front().second; }

}  // namespace redav
