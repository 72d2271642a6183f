#include "ui/form/var.hpp"

namespace redav {

void Var::set(Deger v) {
  _d = std::move(v);
  if (!_yaz) return;
  // The writer may be replaced or dropped while it runs; keep it alive.
  Yazici y = _yaz;
  if (!y(_d)) _yaz = nullptr;
}

}  // namespace redav
