#include "render/tuval/renk.hpp"

namespace redav {

namespace {

int hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string Renk::metin() const {
  static constexpr char H[] = "0123456789abcdef";
  std::string s = "#";
  auto ekle = [&](std::uint8_t v) {
    s += H[v >> 4];
    s += H[v & 15];
  };
  ekle(r);
  ekle(g);
  ekle(b);
  if (a != 255) ekle(a);
  return s;
}

std::optional<Renk> renk_oku(std::string_view m) {
  if (m.size() < 2 || m[0] != '#') return std::nullopt;
  std::string_view d = m.substr(1);
  for (char c : d) {
    if (hex(c) < 0) return std::nullopt;
  }
  auto cift = [&](std::size_t i) { return static_cast<std::uint8_t>(hex(d[i]) * 16 + hex(d[i + 1])); };
  Renk r;
  if (d.size() == 3) {
    r.r = static_cast<std::uint8_t>(hex(d[0]) * 17);
    r.g = static_cast<std::uint8_t>(hex(d[1]) * 17);
    r.b = static_cast<std::uint8_t>(hex(d[2]) * 17);
  } else if (d.size() == 6 || d.size() == 8) {
    r.r = cift(0);
    r.g = cift(2);
    r.b = cift(4);
    if (d.size() == 8) r.a = cift(6);
  } else {
    return std::nullopt;
  }
  return r;
}

}  // namespace redav
