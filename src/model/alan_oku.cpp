#include "model/alan_oku.hpp"

#include <cmath>
#include <limits>

#include "core/sayi_oku.hpp"

namespace redav::alan {
namespace {

const Json* bul(const Json& d, std::string_view anahtar) {
  if (!d.is_object()) return nullptr;
  auto it = d.find(anahtar);
  if (it == d.end() || it->is_null()) return nullptr;
  return &*it;
}

std::optional<std::int64_t> gercekten_tam(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  double t = std::trunc(v);
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  if (t >= 9223372036854775808.0 || t < -9223372036854775808.0) return std::nullopt;
  return static_cast<std::int64_t>(t);
}

}  // namespace

std::optional<std::int64_t> tam_deger(const Json& v) {
  if (v.is_number_unsigned()) {
    auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(u);
  }
  if (v.is_number_integer()) return v.get<std::int64_t>();
  if (v.is_number_float()) return gercekten_tam(v.get<double>());
  if (v.is_string()) {
    const auto& s = v.get_ref<const std::string&>();
    if (auto t = tamsayi_oku(s)) return t;
    if (auto x = sayi_oku(s)) return gercekten_tam(*x);
  }
  return std::nullopt;
}

std::int64_t tam(const Json& d, std::string_view anahtar, std::int64_t varsayilan) {
  const Json* v = bul(d, anahtar);
  if (!v || !v->is_number()) return varsayilan;
  return tam_deger(*v).value_or(varsayilan);
}

bool mantiksal(const Json& d, std::string_view anahtar, bool varsayilan) {
  const Json* v = bul(d, anahtar);
  if (!v) return varsayilan;
  if (v->is_boolean()) return v->get<bool>();
  if (v->is_number()) {
    double x = v->get<double>();
    if (!std::isfinite(x)) return varsayilan;
    return x != 0.0;
  }
  return varsayilan;
}

}  // namespace redav::alan
