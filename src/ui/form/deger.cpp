#include "ui/form/deger.hpp"

#include "core/sayi.hpp"

namespace redav {

bool dogruluk(const Deger& d) {
  struct Z {
    bool operator()(std::monostate) const { return false; }
    bool operator()(bool b) const { return b; }
    bool operator()(std::int64_t i) const { return i != 0; }
    bool operator()(double x) const { return x != 0.0; }
    bool operator()(const std::string& s) const { return !s.empty(); }
  };
  return std::visit(Z{}, d);
}

std::string metin_bicimi(const Deger& d) {
  struct Z {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool b) const { return b ? "1" : "0"; }
    std::string operator()(std::int64_t i) const { return std::to_string(i); }
    std::string operator()(double x) const { return kisa(x); }
    std::string operator()(const std::string& s) const { return s; }
  };
  return std::visit(Z{}, d);
}

}  // namespace redav
