#include "toolpath/tornalama/yazici.hpp"

#include <cmath>
#include <string>

namespace redav {

void Yazici::git(int g, double cu, double cr, double f, std::string_view tur) {
  Nokta2 p = uc(cu, cr);
  if (!h.empty() && std::fabs(h.back().cu - cu) < 1e-9 && std::fabs(h.back().cr - cr) < 1e-9) return;
  std::string t = tur.empty() ? std::string(ic ? "ic" : "dis") : std::string(tur);
  h.emplace_back(g, p.z, p.r, cu, cr, f, std::move(t));
}

}  // namespace redav
