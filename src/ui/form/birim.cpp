#include "ui/form/birim.hpp"

namespace redav {

std::pair<std::string, std::string> _birim_ayir(std::string_view et) {
  for (std::string_view u : BIRIMLER) {
    if (et.size() > u.size() && et.ends_with(u) && et[et.size() - u.size() - 1] == ' ') {
      return {std::string(et.substr(0, et.size() - u.size() - 1)), std::string(u)};
    }
  }
  return {std::string(et), std::string()};
}

}  // namespace redav
