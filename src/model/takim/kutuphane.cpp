#include "model/takim/kutuphane.hpp"

#include <algorithm>
#include <limits>
#include <set>
#include <string>

#include "core/dosya.hpp"
#include "core/json.hpp"
#include "core/platform.hpp"
#include "model/takim/hazir.hpp"

namespace redav::takim {

namespace fs = std::filesystem;

fs::path KUTUPHANE_YOLU() { return ev_dosyasi(KUTUPHANE_DOSYASI); }

namespace {

std::vector<Takim> oku(const fs::path& dosya) {
  JsonOkuma okuma = json_oku_korumali(dosya);
  if (!okuma.veri) return varsayilan_takimlar();

  const Json& veri = *okuma.veri;
  if (!veri.is_array() || veri.size() > KUTUPHANE_EN_COK) {
    bozuk_dosyayi_yedekle(dosya);
    return varsayilan_takimlar();
  }

  std::vector<Takim> liste;
  liste.reserve(veri.size());
  bool eksik = false;
  for (const Json& kayit : veri) {
    if (!kayit.is_object()) {
      eksik = true;
      continue;
    }
    liste.push_back(Takim::sozlukten(kayit));
  }
  // Entries we could not take would vanish at the next write: keep the file.
  if (eksik) bozuk_dosyayi_yedekle(dosya);
  if (liste.empty()) return varsayilan_takimlar();

  std::set<std::string> turler;
  std::int64_t en_buyuk = std::numeric_limits<std::int64_t>::min();
  for (const Takim& t : liste) {
    turler.insert(t.tur);
    en_buyuk = std::max(en_buyuk, t.no);
  }
  for (Takim& t : hazir_takimlar()) {
    if (turler.count(t.tur)) continue;
    if (en_buyuk < std::numeric_limits<std::int64_t>::max()) ++en_buyuk;
    t.no = en_buyuk;
    t.ofset = en_buyuk;
    liste.push_back(std::move(t));
  }
  return liste;
}

}  // namespace

std::vector<Takim> kutuphane_oku(const std::optional<fs::path>& yol) {
  try {
    return oku(yol ? *yol : KUTUPHANE_YOLU());
  } catch (const std::exception&) {
    return varsayilan_takimlar();
  }
}

bool kutuphane_yaz(const std::vector<Takim>& liste, const std::optional<fs::path>& yol) {
  try {
    Json dizi = Json::array();
    for (const Takim& t : liste) dizi.push_back(t.sozluk());
    return json_yaz(yol ? *yol : KUTUPHANE_YOLU(), dizi);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace redav::takim
