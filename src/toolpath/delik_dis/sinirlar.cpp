#include "toolpath/delik_dis/sinirlar.hpp"

#include <cmath>

#include "core/dil.hpp"
#include "core/sayi.hpp"

namespace redav {

std::string gaga_cok_fazla_uyarisi(double sayi) {
  return dil::c("Gaga sayısı çok fazla (") + fmt_g(sayi) + dil::c("): gaga derinliğini büyütün.");
}

double gaga_sayisi(double derinlik, double gaga) {
  if (!(derinlik > 0) || !(gaga > 0) || !std::isfinite(derinlik) || !std::isfinite(gaga)) return 0.0;
  return std::ceil(derinlik / gaga);
}

}  // namespace redav
