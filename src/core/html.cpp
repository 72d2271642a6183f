#include "core/html.hpp"

namespace redav {

std::string html_kacis(std::string_view metin) {
  std::string s;
  s.reserve(metin.size());
  for (char c : metin) {
    switch (c) {
      case '&': s += "&amp;"; break;
      case '<': s += "&lt;"; break;
      case '>': s += "&gt;"; break;
      case '"': s += "&quot;"; break;
      case '\'': s += "&#x27;"; break;
      default: s += c;
    }
  }
  return s;
}

}  // namespace redav
