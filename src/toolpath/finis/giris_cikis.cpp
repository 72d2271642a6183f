#include "toolpath/finis/giris_cikis.hpp"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "core/kayit_oku.hpp"
#include "toolpath/tornalama/teknoloji.hpp"

namespace redav {
namespace {

std::optional<Nokta2> birim(Nokta2 a, Nokta2 b) {
  const double l = std::hypot(b.z - a.z, b.r - a.r);
  if (!(l > 1e-9)) return std::nullopt;
  return Nokta2{(b.z - a.z) / l, (b.r - a.r) / l};
}

// The kind and size of one end, or nothing when that end gets no lead.
std::optional<std::pair<bool, double>> uc_tipi(const Json& tek, const char* tip_k, const char* uz_k) {
  const std::string tip = json_metin(tek, tip_k);
  if (tip != "yay" && tip != "dogru") return std::nullopt;
  const double L = kayit::sayi_dolu(tek, uz_k).value_or(0.0);
  if (!(L > 1e-6)) return std::nullopt;
  return std::pair{tip == "yay", L};
}

}  // namespace

Poligon2 _giris_cikis(const Poligon2& yol, const Json& tek, bool dis) {
  if (yol.size() < 2) return yol;
  auto normal = [dis](Nokta2 d) { return dis ? Nokta2{d.r, -d.z} : Nokta2{-d.r, d.z}; };
  constexpr double ceyrek = std::numbers::pi / 2.0;

  Poligon2 on;
  if (auto g = uc_tipi(tek, "giris_tipi", "giris_uz")) {
    std::optional<Nokta2> d;
    for (std::size_t i = 1; i < yol.size() && !d; ++i) d = birim(yol.front(), yol[i]);
    if (d) {
      const Nokta2 n = normal(*d), p0 = yol.front();
      const double L = g->second;
      if (g->first) {
        const Nokta2 C = p0 + n * L;
        for (int k = 0; k < 8; ++k) {
          const double phi = ceyrek * k / 8.0;
          on.push_back(C + (*d * -std::cos(phi) - n * std::sin(phi)) * L);
        }
      } else {
        on.push_back(p0 + (n - *d) * (L / std::numbers::sqrt2));
      }
    }
  }

  Poligon2 out = on;
  out.insert(out.end(), yol.begin(), yol.end());

  if (auto c = uc_tipi(tek, "cikis_tipi", "cikis_uz")) {
    std::optional<Nokta2> d;
    for (std::size_t i = yol.size() - 1; i-- > 0 && !d;) d = birim(yol[i], yol.back());
    if (d) {
      const Nokta2 n = normal(*d), pe = yol.back();
      const double L = c->second;
      if (c->first) {
        const Nokta2 C = pe + n * L;
        for (int k = 1; k <= 8; ++k) {
          const double phi = ceyrek * k / 8.0;
          out.push_back(C + (n * -std::cos(phi) + *d * std::sin(phi)) * L);
        }
      } else {
        out.push_back(pe + (n + *d) * (L / std::numbers::sqrt2));
      }
    }
  }
  return out;
}

}  // namespace redav
