#include "compute/komut.hpp"

#include "core/dil.hpp"
#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "model/islem/tablolar.hpp"
#include "model/islem/yasam.hpp"

namespace redav::islem {

namespace {

bool bosluk_mu(const std::string& s) {
  for (unsigned char c : s)
    if (!(c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f')) return false;
  return true;
}

}  // namespace

Yol komut_yolu(const Proje& /*proje*/, const Islem& isl) {
  const Json& tek = isl.teknoloji();
  auto k = tek.find("komut");
  const std::string kod = k == tek.end()   ? std::string("punta_ileri")
                          : k->is_string() ? k->get<std::string>()
                                           : k->dump();

  double saniye = 1.0;
  if (kod == "bekle") {
    saniye = kayit::sayi_okunursa(tek, "sure").value_or(0.0);
  }

  Yol y;
  y.takim_no = 0;
  y.sure = saniye / 60.0;
  y.devir = Json::object();
  y.devir["sabit_kesme"] = false;
  y.devir["s"] = 0;
  y.devir["max"] = 0;

  const KodAd* satir = komut_bul(kod);
  y.ozet = _dil_c(satir ? satir->ad : std::string_view(kod));
  if (kod == "bekle") y.ozet += " · " + fmt_g(saniye, 6) + " s";

  if (kod == "ozel") {
    if (bosluk_mu(kayit::metin_hali(tek, "satir", ""))) y.uyarilar.push_back(dil::c("Özel satır boş."));
  }
  return y;
}

}  // namespace redav::islem
