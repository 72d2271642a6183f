#include "ui/simge/klasik.hpp"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace redav::simge {

void _dikdortgen(PikselHedefi& img, int x0, int y0, int x1, int y1, std::string_view renk) {
  img.doldur(x0, y0, x1, y1, renk);
}

void _cizgi_y(PikselHedefi& img, int x0, int x1, int y, std::string_view renk) { img.doldur(x0, y, x1, y + 1, renk); }

void _cizgi_d(PikselHedefi& img, int x, int y0, int y1, std::string_view renk) { img.doldur(x, y0, x + 1, y1, renk); }

bool klasik_boya(PikselHedefi& img, std::string_view ad) {
  if (ad == "parca") {
    _dikdortgen(img, 1, 5, 7, 11, "#64748B");
    _dikdortgen(img, 7, 3, 15, 13, "#94A3B8");
    _cizgi_y(img, 7, 15, 3, "#475569");
    _cizgi_y(img, 7, 15, 12, "#475569");
  } else if (ad == "koord") {
    _cizgi_y(img, 2, 15, 12, "#DC2626");
    _cizgi_d(img, 3, 1, 13, "#16A34A");
    _dikdortgen(img, 2, 11, 5, 14, "#1F2937");
  } else if (ad == "ham") {
    _dikdortgen(img, 1, 4, 15, 12, "#FDBA74");
    _cizgi_y(img, 1, 15, 4, "#EA580C");
    _cizgi_y(img, 1, 15, 11, "#EA580C");
    _cizgi_d(img, 1, 4, 12, "#EA580C");
    _cizgi_d(img, 14, 4, 12, "#EA580C");
  } else if (ad == "hedef") {
    _dikdortgen(img, 1, 6, 6, 10, "#3B82F6");
    _dikdortgen(img, 6, 3, 15, 13, "#2563EB");
  } else if (ad == "baglama") {
    _dikdortgen(img, 1, 1, 5, 15, "#94A3B8");
    _dikdortgen(img, 5, 2, 9, 6, "#334155");
    _dikdortgen(img, 5, 10, 9, 14, "#334155");
    _dikdortgen(img, 9, 6, 15, 10, "#60A5FA");
  } else if (ad == "tezgah") {
    _dikdortgen(img, 1, 3, 15, 13, "#475569");
    _dikdortgen(img, 3, 5, 9, 11, "#CBD5E1");
    _dikdortgen(img, 10, 5, 14, 8, "#22C55E");
  } else if (ad == "kontrol") {
    _dikdortgen(img, 2, 2, 14, 14, "#1F2937");
    _dikdortgen(img, 4, 4, 12, 9, "#22C55E");
    _dikdortgen(img, 4, 11, 6, 13, "#9CA3AF");
    _dikdortgen(img, 7, 11, 9, 13, "#9CA3AF");
    _dikdortgen(img, 10, 11, 12, 13, "#9CA3AF");
  } else if (ad == "takim") {
    _dikdortgen(img, 1, 9, 11, 13, "#64748B");
    _dikdortgen(img, 10, 6, 15, 10, "#FACC15");
  } else if (ad == "islemler") {
    for (int y : {3, 7, 11}) {
      _dikdortgen(img, 2, y, 4, y + 2, "#2563EB");
      _dikdortgen(img, 6, y, 14, y + 2, "#475569");
    }
  } else if (ad == "islem") {
    _dikdortgen(img, 3, 3, 13, 13, "#E0E7FF");
    _dikdortgen(img, 5, 7, 11, 9, "#4F46E5");
  } else if (ad == "islem_freze") {
    _dikdortgen(img, 3, 3, 13, 13, "#FEF3C7");
    _dikdortgen(img, 6, 2, 10, 11, "#B45309");
    _cizgi_y(img, 6, 10, 5, "#FDE68A");
    _cizgi_y(img, 6, 10, 8, "#FDE68A");
    _dikdortgen(img, 4, 12, 12, 14, "#64748B");
  } else if (ad == "grup") {
    _dikdortgen(img, 2, 4, 14, 13, "#FCD34D");
    _dikdortgen(img, 2, 3, 7, 5, "#F59E0B");
  } else {
    return false;
  }
  return true;
}

std::array<Renk, KLASIK_KENAR * KLASIK_KENAR> PikselSimge::bos() {
  std::array<Renk, KLASIK_KENAR * KLASIK_KENAR> p;
  p.fill(Renk{0, 0, 0, 0});
  return p;
}

void PikselSimge::doldur(int x0, int y0, int x1, int y1, std::string_view renk) {
  std::optional<Renk> r = renk_oku(renk);
  if (!r || renk.size() != 7) throw std::invalid_argument("simge: colour is not #RRGGBB: " + std::string(renk));
  x0 = std::clamp(x0, 0, KLASIK_KENAR);
  x1 = std::clamp(x1, 0, KLASIK_KENAR);
  y0 = std::clamp(y0, 0, KLASIK_KENAR);
  y1 = std::clamp(y1, 0, KLASIK_KENAR);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) p_[static_cast<std::size_t>(y * KLASIK_KENAR + x)] = *r;
  }
  ++dolgu_;
}

Renk PikselSimge::piksel(int x, int y) const {
  if (x < 0 || x >= KLASIK_KENAR || y < 0 || y >= KLASIK_KENAR) throw std::out_of_range("simge: pixel outside the 16 x 16 icon");
  return p_[static_cast<std::size_t>(y * KLASIK_KENAR + x)];
}

std::string PikselSimge::renk(int x, int y) const {
  Renk r = piksel(x, y);
  if (r.a == 0) return {};
  std::string s = r.metin();
  std::transform(s.begin(), s.end(), s.begin(), [](char c) { return c >= 'a' && c <= 'f' ? char(c - 'a' + 'A') : c; });
  return s;
}

}  // namespace redav::simge
