// Feature rows for the faces left for live-tool milling.
#include <cmath>
#include <map>

#include "core/sayi.hpp"
#include "core/utf8.hpp"
#include "geometry/freze/ozellikler.hpp"
#include "geometry/profil/asamalar.hpp"
#include "geometry/step/model.hpp"

namespace redav::profil {
namespace {

std::string aciklama(const Yuzey& y, const Eksen& eksen) {
  const double c = y.yer ? std::fabs(step_oku::nokta_c(y.yer->z, eksen.z())) : 1.0;
  if (y.tur == "DUZLEM") return c < 0.001 ? "Düz yüzey (eksene paralel — kama / anahtar ağzı)" : "Eğik düzlem";
  if (y.tur == "SILINDIR") {
    const std::string cap = _f(2.0 * json_sayi(y.parametre, "r", 0.0), 2);
    if (c < 0.001) return "Yan delik / radyal silindir Ø" + cap;
    if (1.0 - c < ACI_TOL) return "Eksen dışı delik Ø" + cap + " (alın deliği)";
    return "Eğik silindir Ø" + cap;
  }
  if (y.tur == "DIGER") return "Serbest yüzey (" + json_metin(y.parametre, "ad", "?") + ")";
  return "Eksen dışı " + kucuk_harf(y.tur);
}

}  // namespace

void _freze_ozellikleri(Profil& pr) {
  std::map<std::string, int> gruplar;
  if (pr.eksen) {
    for (const Yuzey* y : pr.freze) ++gruplar[aciklama(*y, *pr.eksen)];
  }
  try {
    pr.canli_ozellikler = freze::ozellikleri_tani(pr);
    for (const Json& f : pr.canli_ozellikler) {
      const Json& no = f.at("no");
      const std::string no_metni = no.is_number_integer() ? std::to_string(no.get<long long>()) : no.dump();
      Json j = Json::object();
      j["tur"] = "Freze (C/Y)";
      j["aciklama"] = no_metni + ". " + (f.at("ad").is_string() ? f.at("ad").get<std::string>() : f.at("ad").dump());
      j["freze_no"] = no;
      pr.ozellikler.push_back(std::move(j));
    }
  } catch (const std::exception& e) {
    pr.uyarilar.push_back(std::string("Freze özellikleri çıkarılamadı: ") + e.what());
  }
  for (const auto& [metin, sayi] : gruplar) {
    Json j = Json::object();
    j["tur"] = "Freze yüzeyi";
    j["aciklama"] = metin + "  ×" + std::to_string(sayi) + " yüzey";
    pr.ozellikler.push_back(std::move(j));
  }
}

}  // namespace redav::profil
