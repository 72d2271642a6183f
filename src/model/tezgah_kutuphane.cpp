#include "model/tezgah_kutuphane.hpp"

#include "core/dosya.hpp"
#include "core/json.hpp"
#include "core/platform.hpp"

namespace redav::tezgah {
namespace fs = std::filesystem;

fs::path kutuphane_yolu() { return ev_dosyasi(".dorvane_torna_tezgahlar.json"); }

std::vector<Tezgah> kutuphane_oku(const std::optional<fs::path>& yol) {
  try {
    const fs::path dosya = yol ? *yol : kutuphane_yolu();
    JsonOkuma okuma = json_oku_korumali(dosya);
    if (!okuma.veri) return varsayilan_tezgahlar();
    const Json& belge = *okuma.veri;
    if (!belge.is_array()) {
      bozuk_dosyayi_yedekle(dosya);
      return varsayilan_tezgahlar();
    }
    std::vector<Tezgah> liste;
    liste.reserve(belge.size());
    bool atlanan = false;
    for (const auto& kayit : belge) {
      if (kayit.is_object()) liste.push_back(Tezgah::sozlukten(kayit));
      else atlanan = true;
    }
    // Entries that are no machine records would vanish at the next write.
    if (atlanan) bozuk_dosyayi_yedekle(dosya);
    if (liste.empty()) return varsayilan_tezgahlar();
    return liste;
  } catch (const std::exception&) {
    return varsayilan_tezgahlar();
  }
}

bool kutuphane_yaz(const std::vector<Tezgah>& liste, const std::optional<fs::path>& yol) {
  try {
    Json belge = Json::array();
    for (const auto& t : liste) belge.push_back(t.sozluk());
    return json_yaz(yol ? *yol : kutuphane_yolu(), belge);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace redav::tezgah
