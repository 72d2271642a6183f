#include "render/tuval/kayit_tuvali.hpp"

#include <algorithm>
#include <cmath>

#include "core/utf8.hpp"

namespace redav {

std::pair<double, double> ankraj(std::string_view ad) {
  struct Satir {
    std::string_view ad;
    double x, y;
  };
  static constexpr Satir ANKRAJ[] = {{"nw", 0, 0},  {"n", 0.5, 0},     {"ne", 1, 0},  {"w", 0, 0.5}, {"center", 0.5, 0.5},
                                     {"e", 1, 0.5}, {"sw", 0, 1},      {"s", 0.5, 1}, {"se", 1, 1}};
  for (const auto& s : ANKRAJ) {
    if (s.ad == ad) return {s.x, s.y};
  }
  return {0.5, 0.5};
}

double _nokta_dogru(double px, double py, double ax, double ay, double bx, double by) {
  double dx = bx - ax, dy = by - ay;
  double L2 = dx * dx + dy * dy;
  double t = 0.0;
  if (L2 >= 1e-12) t = std::clamp(((px - ax) * dx + (py - ay) * dy) / L2, 0.0, 1.0);
  return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

namespace {

// Lines of a text: split at line feeds; a trailing line feed adds an empty line.
std::vector<std::string_view> satirlar(std::string_view s) {
  std::vector<std::string_view> l;
  std::size_t bas = 0;
  for (;;) {
    std::size_t p = s.find('\n', bas);
    if (p == std::string_view::npos) {
      l.push_back(s.substr(bas));
      return l;
    }
    l.push_back(s.substr(bas, p - bas));
    bas = p + 1;
  }
}

}  // namespace

YaziOlcusu yaklasik_yazi_olcusu(std::string_view metin, const YaziTipi& f) {
  double pt = f.aile.empty() ? 8.0 : std::trunc(f.boyut);
  double px = std::abs(pt) * 4.0 / 3.0;
  auto l = satirlar(metin);
  std::size_t en_uzun = 0;
  for (auto s : l) en_uzun = std::max(en_uzun, utf8_uzunluk(s));
  return {0.6 * px * static_cast<double>(en_uzun), 1.25 * px * static_cast<double>(l.size())};
}

void aktar(const std::vector<TuvalKomutu>& komutlar, TuvalArayuzu& h) {
  for (const TuvalKomutu& c : komutlar) {
    const std::string& t = c.tur;
    const auto& k = c.k;
    if (t == "cizgi") {
      h.create_line(k, c.kw);
    } else if (t == "cokgen") {
      h.create_polygon(k, c.kw);
    } else if (t == "dikdortgen") {
      h.create_rectangle(k, c.kw);
    } else if (t == "oval") {
      h.create_oval(k, c.kw);
    } else if (t == "yay") {
      h.create_arc(k, c.kw);
    } else if (t == "yazi" && k.size() >= 2) {
      h.create_text(k[0], k[1], c.kw);
    } else if (t == "resim" && k.size() >= 2) {
      const TuvalDegeri* d = c.kw.bul("img");
      if (const RgbResmi* r = d ? d->resim() : nullptr) h.resim_ekle(ResimGorunumu{r->en, r->boy, 3, r->rgb}, k[0], k[1]);
    } else if (t == "kirp" && k.size() >= 4) {
      h.kirp(k[0], k[1], k[2], k[3]);
    } else if (t == "kaydet") {
      h.kaydet();
    } else if (t == "geri_yukle") {
      h.geri_yukle();
    }
  }
}

void KayitTuvali::sil(std::string_view) {
  komutlar = {};
  degisti();
}

int KayitTuvali::_ekle(std::string tur, std::vector<double> k, Secenekler kw) {
  komutlar.push_back(TuvalKomutu{std::move(tur), std::move(k), std::move(kw)});
  degisti();
  return static_cast<int>(komutlar.size());
}

int KayitTuvali::create_line(Koordinatlar k, Secenekler kw) {
  return _ekle("cizgi", std::move(k).degerler(), std::move(kw));
}
int KayitTuvali::create_polygon(Koordinatlar k, Secenekler kw) {
  return _ekle("cokgen", std::move(k).degerler(), std::move(kw));
}
int KayitTuvali::create_rectangle(Koordinatlar k, Secenekler kw) {
  return _ekle("dikdortgen", std::move(k).degerler(), std::move(kw));
}
int KayitTuvali::create_oval(Koordinatlar k, Secenekler kw) {
  return _ekle("oval", std::move(k).degerler(), std::move(kw));
}
int KayitTuvali::create_arc(Koordinatlar k, Secenekler kw) {
  return _ekle("yay", std::move(k).degerler(), std::move(kw));
}
int KayitTuvali::create_text(double x, double y, Secenekler kw) { return _ekle("yazi", {x, y}, std::move(kw)); }

void KayitTuvali::resim_ekle(const ResimGorunumu& r, double x, double y) {
  auto kopya = rgb_kopyasi(r);
  if (!kopya) return;
  _ekle("resim", {x, y}, Secenekler{{"img", std::move(kopya)}});
}

void KayitTuvali::kati_img(const ResimGorunumu& r) {
  auto kopya = rgb_kopyasi(r);
  if (!kopya) return;
  // The renderer assigns its picture before anything else of the drawing; the
  // repaint comes with the drawing that follows.
  komutlar.push_back(TuvalKomutu{"resim", {0, 0}, Secenekler{{"img", std::move(kopya)}}});
}

void KayitTuvali::kaydet() { _ekle("kaydet", {}, {}); }
void KayitTuvali::geri_yukle() { _ekle("geri_yukle", {}, {}); }
void KayitTuvali::kirp(double x0, double y0, double x1, double y1) { _ekle("kirp", {x0, y0, x1, y1}, {}); }

YaziOlcusu KayitTuvali::yazi_olc(std::string_view metin, const YaziTipi& f) const {
  return olcer_ ? olcer_(metin, f) : yaklasik_yazi_olcusu(metin, f);
}

bool KayitTuvali::renk_gecerli(std::string_view renk) const { return !renk.empty(); }

void KayitTuvali::configure(std::string_view bg) {
  if (!renk_gecerli(bg)) return;
  zemin = std::string(bg);
  degisti();
}

namespace {

bool durum_komutu(const std::string& tur) { return tur == "kirp" || tur == "kaydet" || tur == "geri_yukle"; }

// Box of the values at even positions (x) and odd positions (y); at least two values.
Kutu kutusu(const std::vector<double>& k) {
  Kutu b{k[0], k[1], k[0], k[1]};
  for (std::size_t i = 0; i < k.size(); ++i) {
    if (i % 2 == 0) {
      b[0] = std::min(b[0], k[i]);
      b[2] = std::max(b[2], k[i]);
    } else {
      b[1] = std::min(b[1], k[i]);
      b[3] = std::max(b[3], k[i]);
    }
  }
  return b;
}

}  // namespace

std::optional<Kutu> KayitTuvali::bbox(int id) const {
  if (id < 1 || id > static_cast<int>(komutlar.size())) return std::nullopt;
  const TuvalKomutu& c = komutlar[static_cast<std::size_t>(id - 1)];
  if (durum_komutu(c.tur)) return std::nullopt;
  if (c.tur == "yazi") {
    if (c.k.size() < 2) return std::nullopt;
    const TuvalDegeri* fd = c.kw.bul("font");
    YaziTipi f = fd && fd->yazi_tipi() ? *fd->yazi_tipi() : YaziTipi{};
    YaziOlcusu o = yazi_olc(c.kw.metin("text"), f);
    auto [ax, ay] = ankraj(c.kw.metin("anchor", "center"));
    double x0 = c.k[0] - ax * o.en, y0 = c.k[1] - ay * o.boy;
    return Kutu{x0, y0, x0 + o.en, y0 + o.boy};
  }
  if (c.k.size() < 2) return std::nullopt;
  return kutusu(c.k);
}

namespace {

// Squared distance from P to segment AB (the test compares squares; a point
// far outside the segment's grown box is rejected first).
double uzaklik_kare(double px, double py, double ax, double ay, double bx, double by) {
  double dx = bx - ax, dy = by - ay;
  double L2 = dx * dx + dy * dy;
  double t = 0.0;
  if (L2 >= 1e-12) t = std::clamp(((px - ax) * dx + (py - ay) * dy) / L2, 0.0, 1.0);
  double ex = px - ax - t * dx, ey = py - ay - t * dy;
  return ex * ex + ey * ey;
}

}  // namespace

std::vector<int> KayitTuvali::find_overlapping(double x0, double y0, double x1, double y1) const {
  double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  double tol = std::max(std::abs(x1 - x0), std::abs(y1 - y0)) / 2;
  std::vector<int> ids;
  int id = 0;
  for (const TuvalKomutu& c : komutlar) {
    ++id;
    const auto& k = c.k;
    if (k.size() < 4) continue;
    std::string_view t = c.tur;
    if (t == "cizgi") {
      double r = tol + c.kw.sayi("width", 1.0) / 2;
      double r2 = r * r;
      for (std::size_t i = 0; i + 3 < k.size(); i += 2) {
        if (cx < std::min(k[i], k[i + 2]) - r || cx > std::max(k[i], k[i + 2]) + r ||
            cy < std::min(k[i + 1], k[i + 3]) - r || cy > std::max(k[i + 1], k[i + 3]) + r) {
          continue;
        }
        if (uzaklik_kare(cx, cy, k[i], k[i + 1], k[i + 2], k[i + 3]) <= r2) {
          ids.push_back(id);
          break;
        }
      }
    } else if (t == "dikdortgen" || t == "oval" || t == "cokgen") {
      Kutu b = kutusu(k);
      if (b[0] - tol <= cx && cx <= b[2] + tol && b[1] - tol <= cy && cy <= b[3] + tol) ids.push_back(id);
    }
  }
  return ids;
}

std::vector<std::string> KayitTuvali::gettags(int id) const {
  if (id < 1 || id > static_cast<int>(komutlar.size())) return {};
  const TuvalDegeri* t = komutlar[static_cast<std::size_t>(id - 1)].kw.bul("tags");
  if (!t) return {};
  if (auto l = t->metinler()) return *l;
  return {t->metin_bicimi()};
}

void KayitTuvali::tag_lower(int i, int j) {
  int n = static_cast<int>(komutlar.size());
  if (i < 1 || i > n || j < 1 || j > n || i <= j) return;
  auto it_i = komutlar.begin() + (i - 1);
  auto it_j = komutlar.begin() + (j - 1);
  std::rotate(it_j, it_i, it_i + 1);
  degisti();
}

}  // namespace redav
