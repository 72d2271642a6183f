#include "gcode/post/sablon_tablosu.hpp"

#include "core/platform.hpp"

namespace redav {

constexpr std::array<SablonAlani, kSablonSayisi> SABLON_ALANLARI = {{
    {"program_basi", "Program başı (satır satır)", "Program"},
    {"program_sonu", "Program sonu", "Program"},
    {"guvenli", "Takım değiştirme noktası", "Program"},
    {"takim", "Takım çağırma", "Program"},
    {"g96", "Sabit kesme hızı", "Mil"},
    {"g97", "Sabit devir", "Mil"},
    {"devir_siniri", "Devir sınırı", "Mil"},
    {"mil_dur", "Mil dur", "Mil"},
    {"sogutma_ac", "Soğutma aç", "Mil"},
    {"sogutma_kapa", "Soğutma kapa", "Mil"},
    {"opsiyonel_dur", "İsteğe bağlı dur", "Mil"},
    {"c_ac", "C ekseni aç", "C / canlı takım"},
    {"c_kapa", "C ekseni kapat", "C / canlı takım"},
    {"c_sifir", "C sıfıra gönder", "C / canlı takım"},
    {"doner_ac", "Canlı takım çalıştır ({n} devir)", "C / canlı takım"},
    {"doner_ters", "Canlı takım ters ({n})", "C / canlı takım"},
    {"doner_dur", "Canlı takım dur", "C / canlı takım"},
    {"dk", "Dakikada ilerleme", "C / canlı takım"},
    {"dev", "Devirde ilerleme", "C / canlı takım"},
    {"kutupsal_ac", "Kutupsal enterpolasyon aç (Y'siz alın frezesi)", "C / canlı takım"},
    {"kutupsal_kapa", "Kutupsal enterpolasyon kapat", "C / canlı takım"},
    {"xy_duzlem", "Y eksenli alın frezesi düzlemi", "C / canlı takım"},
    {"b_eksen", "B (eğik kafa) ekseni adı", "C / canlı takım"},
    {"rijit_kilavuz", "Rijit kılavuz hazırlık ({n} devir)", "C / canlı takım"},
    {"ka_senkron_ac", "Karşı ayna: mil senkronu aç", "Karşı ayna"},
    {"ka_senkron_kapa", "Karşı ayna: senkron kapat", "Karşı ayna"},
    {"ka_ayna_ac", "Karşı ayna: ayna aç", "Karşı ayna"},
    {"ka_ayna_kapa", "Karşı ayna: ayna kapa (kavra)", "Karşı ayna"},
    {"ka_eksen", "Karşı ayna eksen adı", "Karşı ayna"},
    {"ka_m03", "Karşı mil M03 karşılığı", "Karşı ayna"},
    {"ka_m04", "Karşı mil M04 karşılığı", "Karşı ayna"},
    {"ka_m05", "Karşı mil M05 karşılığı", "Karşı ayna"},
    {"punta_ileri", "Punta ileri", "Tezgâh cihazları"},
    {"punta_geri", "Punta geri", "Tezgâh cihazları"},
    {"ayna_ac", "Ana ayna aç", "Tezgâh cihazları"},
    {"ayna_kapa", "Ana ayna kapat", "Tezgâh cihazları"},
    {"parca_tutucu_ac", "Parça tutucu ileri", "Tezgâh cihazları"},
    {"parca_tutucu_kapa", "Parça tutucu geri", "Tezgâh cihazları"},
    {"mil_yonlendir", "Mil yönlendirme ({c} derece)", "Tezgâh cihazları"},
    {"bekle", "Bekleme ({sn} saniye)", "Tezgâh cihazları"},
    {"program_tekrar", "Program tekrarı (M30 yerine)", "Tezgâh cihazları"},
    {"sarili_ac", "Silindirik enterpolasyon aç ({r} yarıçap, {d} çap)", "C / canlı takım"},
    {"sarili_kapa", "Silindirik enterpolasyon kapat", "C / canlı takım"},
}};

const std::string* sablon_bul(const SablonTablosu& tablo, std::string_view anahtar) {
  for (const auto& [k, v] : tablo) {
    if (k == anahtar) return &v;
  }
  return nullptr;
}

void sablon_ata(SablonTablosu& tablo, std::string_view anahtar, std::string metin) {
  for (auto& [k, v] : tablo) {
    if (k == anahtar) {
      v = std::move(metin);
      return;
    }
  }
  tablo.emplace_back(std::string(anahtar), std::move(metin));
}

const SablonTablosu& FANUC_SABLONLARI() {
  static const SablonTablosu tablo = {
      {"program_basi", "%\nO{no:04d} ({ad})\nG21 G18 G40 G80 G99\nG50 S{max_devir}"},
      {"program_sonu", "{sogutma_kapa}\n{mil_dur}\n{guvenli}\nM30\n%"},
      {"guvenli", "G00 X{x} Z{z}"},
      {"takim", "T{t2}{o2} ({aciklama})"},
      {"g96", "G96 S{s} {m}"},
      {"g97", "G97 S{s} {m}"},
      {"devir_siniri", "G50 S{s}"},
      {"mil_dur", "M05"},
      {"sogutma_ac", "M08"},
      {"sogutma_kapa", "M09"},
      {"opsiyonel_dur", "M01"},
      {"c_ac", "M45"},
      {"c_kapa", "M46"},
      {"c_sifir", "G28 H0."},
      {"doner_ac", "G97 S{n} M13"},
      {"doner_ters", "G97 S{n} M14"},
      {"doner_dur", "M15"},
      {"dk", "G98"},
      {"dev", "G99"},
      {"kutupsal_ac", "G12.1"},
      {"kutupsal_kapa", "G13.1"},
      {"xy_duzlem", "G17"},
      {"b_eksen", "B"},
      {"rijit_kilavuz", "M29 S{n}"},
      {"ka_senkron_ac", "M213"},
      {"ka_senkron_kapa", "M214"},
      {"ka_ayna_ac", "M78"},
      {"ka_ayna_kapa", "M79"},
      {"ka_eksen", "B"},
      {"ka_m03", "M203"},
      {"ka_m04", "M204"},
      {"ka_m05", "M205"},
      {"punta_ileri", "M21"},
      {"punta_geri", "M22"},
      {"ayna_ac", "M69"},
      {"ayna_kapa", "M68"},
      {"parca_tutucu_ac", "M73"},
      {"parca_tutucu_kapa", "M74"},
      {"mil_yonlendir", "M19"},
      {"bekle", "G04 X{sn}"},
      {"program_tekrar", "M99"},
      {"sarili_ac", "G07.1 C{r}"},
      {"sarili_kapa", "G07.1 C0"},
  };
  return tablo;
}

std::filesystem::path post_yolu() { return ev_dosyasi(std::string(POST_DOSYA_ADI)); }

}  // namespace redav
