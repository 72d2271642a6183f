#include "core/json.hpp"
#include "model/proje.hpp"

namespace redav {

std::optional<Takim> Proje::takim(std::int64_t no) const {
  for (const auto& d : takimlar) {
    if (d.is_object() && json_tam(d, "no", -1) == no && d.contains("no") && d["no"].is_number()) {
      return Takim::sozlukten(d);
    }
  }
  return std::nullopt;
}

std::vector<Takim> Proje::takim_listesi() const {
  std::vector<Takim> liste;
  liste.reserve(takimlar.size());
  for (const auto& d : takimlar) liste.push_back(Takim::sozlukten(d));
  return liste;
}

}  // namespace redav
