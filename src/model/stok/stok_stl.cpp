// Binary STL export of the stock.
#include "model/stok/stok_stl.hpp"

#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "core/dil.hpp"
#include "core/dosya.hpp"
#include "core/hata.hpp"

namespace redav {

namespace {

struct Nokta3 {
  double x, y, z;
};

// Little-endian writer over a buffer sized in advance.
class Yazici {
 public:
  explicit Yazici(std::string& tampon) : p_(tampon.data()) {}

  void bayt(const char* v, std::size_t n) {
    std::memcpy(p_, v, n);
    p_ += n;
  }
  void u32(std::uint32_t v) {
    for (int k = 0; k < 4; ++k) *p_++ = static_cast<char>((v >> (8 * k)) & 0xFFu);
  }
  void u16(std::uint16_t v) {
    *p_++ = static_cast<char>(v & 0xFFu);
    *p_++ = static_cast<char>((v >> 8) & 0xFFu);
  }
  void f32(double v) { u32(std::bit_cast<std::uint32_t>(static_cast<float>(v))); }
  void nokta(const Nokta3& p) {
    f32(p.x);
    f32(p.y);
    f32(p.z);
  }

 private:
  char* p_;
};

void ucgen_yaz(Yazici& w, const Nokta3& a, const Nokta3& b, const Nokta3& c) {
  double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
  double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
  double nx = uy * vz - uz * vy;
  double ny = uz * vx - ux * vz;
  double nz = ux * vy - uy * vx;
  double L = std::sqrt(nx * nx + ny * ny + nz * nz);
  if (L == 0.0) L = 1.0;
  w.f32(nx / L);
  w.f32(ny / L);
  w.f32(nz / L);
  w.nokta(a);
  w.nokta(b);
  w.nokta(c);
  w.u16(0);
}

bool kenar_bos(Nokta2 p0, Nokta2 p1) {
  return std::abs(p0.z - p1.z) < 1e-12 && std::abs(p0.r - p1.r) < 1e-12;
}

}  // namespace

std::int64_t stl_yaz(const Stok& stok, const std::filesystem::path& yol, int n, double tol) {
  const std::vector<Poligon2> polis = stok.poligonlar(tol);
  const std::int64_t dilim = n > 0 ? n : 0;

  // Counted first so that the buffer is allocated once and a mesh too large
  // to hold is refused before any memory is spent on it.
  std::int64_t adet = 0;
  for (const Poligon2& poli : polis) {
    std::size_t m = poli.size();
    for (std::size_t k = 0; k < m; ++k) {
      Nokta2 p0 = poli[k], p1 = poli[(k + 1) % m];
      if (kenar_bos(p0, p1)) continue;
      adet += dilim * ((p0.r > 1e-9 ? 1 : 0) + (p1.r > 1e-9 ? 1 : 0));
    }
  }
  if (adet > kStlUcgenSiniri) {
    throw KullaniciHatasi(dil::c("STL çok büyük, üçgen sayısı: ") + std::to_string(adet));
  }

  static constexpr char kBaslik[] = "Tarvindal Redav stok";
  std::string tampon(84 + 50 * static_cast<std::size_t>(adet), '\0');
  Yazici w(tampon);
  std::string baslik(kBaslik);
  baslik.resize(80, ' ');
  w.bayt(baslik.data(), 80);
  w.u32(static_cast<std::uint32_t>(adet));

  const double tur = 2.0 * std::numbers::pi;
  for (const Poligon2& poli : polis) {
    std::size_t m = poli.size();
    for (std::size_t k = 0; k < m; ++k) {
      Nokta2 p0 = poli[k], p1 = poli[(k + 1) % m];
      if (kenar_bos(p0, p1)) continue;
      double u0 = p0.z, r0 = p0.r, u1 = p1.z, r1 = p1.r;
      for (std::int64_t j = 0; j < dilim; ++j) {
        // Each angle from its own index: the last slice ends at 2*pi as
        // computed, not snapped to 0.
        double a0 = (tur * static_cast<double>(j)) / static_cast<double>(dilim);
        double a1 = (tur * static_cast<double>(j + 1)) / static_cast<double>(dilim);
        Nokta3 p00{r0 * std::cos(a0), r0 * std::sin(a0), u0};
        Nokta3 p01{r0 * std::cos(a1), r0 * std::sin(a1), u0};
        Nokta3 p10{r1 * std::cos(a0), r1 * std::sin(a0), u1};
        Nokta3 p11{r1 * std::cos(a1), r1 * std::sin(a1), u1};
        if (r0 > 1e-9) ucgen_yaz(w, p00, p01, p10);
        if (r1 > 1e-9) ucgen_yaz(w, p01, p11, p10);
      }
    }
  }

  std::string hata;
  if (!dosya_yaz_atomik(yol, tampon, &hata)) {
    throw KullaniciHatasi(dil::c("STL dosyası yazılamadı: ") + hata);
  }
  return adet;
}

}  // namespace redav
