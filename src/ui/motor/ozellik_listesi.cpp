#include "ui/motor/ozellik_listesi.hpp"

#include <charconv>

#include "core/json.hpp"
#include "geometry/profil/profil.hpp"

namespace redav {

std::string ozellik_etiketi(const std::string& tur, const std::string& taraf) {
  if (tur.rfind("Freze", 0) == 0) return "freze";
  if (tur == "Genel" || tur == "Ham öneri") return "genel";
  if (taraf == "İç") return "ic";
  return "";
}

std::vector<OzellikSatiri> ozellik_satirlari(const Profil* pr) {
  std::vector<OzellikSatiri> s;
  if (!pr) return s;
  for (std::size_t i = 0; i < pr->ozellikler.size(); ++i) {
    const auto& oz = pr->ozellikler[i];
    std::string tur = json_metin(oz, "tur");
    s.push_back({std::to_string(i), tur, json_metin(oz, "aciklama"), ozellik_etiketi(tur, json_metin(oz, "taraf"))});
  }
  for (const auto& u : pr->uyarilar) s.push_back({"", "⚠ Uyarı", u, "freze"});
  return s;
}

std::optional<std::size_t> secilen_ozellik(const std::vector<std::string>& secim, const Profil* pr) {
  if (secim.empty() || !pr) return std::nullopt;
  const std::string& k = secim.front();
  if (k.empty()) return std::nullopt;
  for (char c : k) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  std::size_t i = 0;
  auto r = std::from_chars(k.data(), k.data() + k.size(), i);
  if (r.ec != std::errc() || i >= pr->ozellikler.size()) return std::nullopt;
  return i;
}

}  // namespace redav
