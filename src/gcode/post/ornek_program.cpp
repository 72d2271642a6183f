#include "gcode/post/ornek_program.hpp"

namespace redav {

std::string ornek_program(PostSinifiPtr sinif, const std::optional<Tezgah>& tezgah, std::string_view ad,
                          std::optional<double> max_devir) {
  Post p(std::move(sinif), tezgah);
  double sinir = 3000.0;
  if (max_devir && *max_devir != 0.0) sinir = *max_devir;
  else if (tezgah) sinir = static_cast<double>(tezgah->max_devir);

  p.program_basi(1001, ad, sinir);
  p.guvenli_nokta();
  p.takim(1, 1, "DIS KALEM R0.8");
  p.devir(true, 200, "M03");
  p.sogutma(true);
  p.hizli(52.0, 2.0);
  p.hizli(std::nullopt, 0.0);
  p.kes(-1.6, std::nullopt, 0.15);
  p.hizli(std::nullopt, 2.0);
  p.hizli(38.0, std::nullopt);
  p.kes(std::nullopt, 0.0, 0.15);
  p.kes(40.0, -1.0);
  p.yay(false, 44.0, -3.0, 2.0);
  p.sogutma(false);
  p.aciklama_satiri("RADYAL DELIK C EKSENI");
  p.guvenli_nokta();
  p.takim(13, 13, "DONER MATKAP D8");
  p.freze_basla(2000);
  p.freze_hareket(0, 50.0, std::nullopt, -20.0, 90.0);
  p.freze_hareket(1, 30.0, std::nullopt, std::nullopt, std::nullopt, 200.0);
  p.freze_hareket(0, 50.0, std::nullopt, std::nullopt, std::nullopt);
  p.freze_bitir();
  p.program_sonu();
  return p.metin();
}

std::string ornek_program(const Kontroller& kayit, std::string_view kontrol, const std::optional<Tezgah>& tezgah,
                          std::string_view ad, std::optional<double> max_devir) {
  return ornek_program(kayit.get(kontrol, temel_sinif()), tezgah, ad, max_devir);
}

}  // namespace redav
