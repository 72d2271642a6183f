// Values of a canvas call: coordinates, option values, fonts and pictures.
// Options carry the classic canvas names ("fill", "outline", "width",
// "dash", "arrow", "text", "font", "anchor", "tags", ...) so drawing code
// reads the same on every canvas.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace redav {

// A point in canvas pixels: origin top left, y downward.
struct TuvalNoktasi {
  double x = 0.0;
  double y = 0.0;
  friend bool operator==(const TuvalNoktasi&, const TuvalNoktasi&) = default;
};

// The coordinates of one call as a flat list x0, y0, x1, y1, ... Built from
// separate numbers ({x0, y0, x1, y1}), from points ({{x0, y0}, {x1, y1}}) or
// from a ready list of either; deeper nesting does not compile.
class Koordinatlar {
 public:
  Koordinatlar() = default;
  Koordinatlar(std::initializer_list<double> v) : v_(v) {}
  Koordinatlar(std::vector<double> v) : v_(std::move(v)) {}
  Koordinatlar(std::initializer_list<TuvalNoktasi> p) { ekle(p.begin(), p.end()); }
  Koordinatlar(const std::vector<TuvalNoktasi>& p) { ekle(p.begin(), p.end()); }

  const std::vector<double>& degerler() const& { return v_; }
  std::vector<double> degerler() && { return std::move(v_); }

 private:
  template <class It>
  void ekle(It bas, It son) {
    v_.reserve(2 * static_cast<std::size_t>(son - bas));
    for (; bas != son; ++bas) {
      v_.push_back(bas->x);
      v_.push_back(bas->y);
    }
  }
  std::vector<double> v_;
};

// A classic font description (family, size[, style]). An empty family is the
// empty description: the canvas default ("Segoe UI" 8). The size is in
// points and is truncated toward zero where it is used; "bold" anywhere in
// the lower-case style makes the font bold.
struct YaziTipi {
  std::string aile{};
  double boyut = 8.0;
  std::string stil{};
  friend bool operator==(const YaziTipi&, const YaziTipi&) = default;
};

// A picture a recorded command owns: rows top to bottom, three bytes
// (red, green, blue) per pixel, no padding.
struct RgbResmi {
  int en = 0;
  int boy = 0;
  std::vector<std::uint8_t> rgb;
};

// A picture handed to a canvas, not owned: `kanal` bytes per pixel (1 grey,
// 3 RGB, 4 RGBA), rows packed top to bottom.
struct ResimGorunumu {
  int en = 0;
  int boy = 0;
  int kanal = 3;
  std::span<const std::uint8_t> veri;
};

// The picture as an owned RGB copy: grey becomes equal red, green and blue,
// alpha is dropped without blending. Null when the view is no picture (a
// size of 0 or less, another channel count, too few bytes, or more than
// 2^28 pixels).
std::shared_ptr<const RgbResmi> rgb_kopyasi(const ResimGorunumu& r);

// A canvas call's option that cannot be used as given (a width that is no
// number, a picture command without its picture). The message is shown on
// the canvas after "Çizim hatası: ".
class TuvalHatasi : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One option value: a text, a number, a number list (dash patterns), a text
// list (tags), a font or a picture.
class TuvalDegeri {
 public:
  using Icerik = std::variant<std::string, double, std::vector<double>, std::vector<std::string>, YaziTipi,
                              std::shared_ptr<const RgbResmi>>;

  TuvalDegeri(const char* s) : v_(std::string(s)) {}
  TuvalDegeri(std::string s) : v_(std::move(s)) {}
  TuvalDegeri(std::string_view s) : v_(std::string(s)) {}
  TuvalDegeri(double d) : v_(d) {}
  TuvalDegeri(int d) : v_(static_cast<double>(d)) {}
  TuvalDegeri(long d) : v_(static_cast<double>(d)) {}
  TuvalDegeri(long long d) : v_(static_cast<double>(d)) {}
  TuvalDegeri(std::initializer_list<double> l) : v_(std::vector<double>(l)) {}
  TuvalDegeri(std::vector<double> l) : v_(std::move(l)) {}
  TuvalDegeri(std::vector<std::string> l) : v_(std::move(l)) {}
  TuvalDegeri(YaziTipi f) : v_(std::move(f)) {}
  TuvalDegeri(std::shared_ptr<const RgbResmi> r) : v_(std::move(r)) {}

  const Icerik& icerik() const { return v_; }
  const std::string* metin() const { return std::get_if<std::string>(&v_); }
  const double* sayi() const { return std::get_if<double>(&v_); }
  const std::vector<double>* sayilar() const { return std::get_if<std::vector<double>>(&v_); }
  const std::vector<std::string>* metinler() const { return std::get_if<std::vector<std::string>>(&v_); }
  const YaziTipi* yazi_tipi() const { return std::get_if<YaziTipi>(&v_); }
  const RgbResmi* resim() const;

  // The value's plain text: a text unchanged, a number as the program prints
  // it ("5", "2.5"), lists joined with blanks, a font as "family size style".
  std::string metin_bicimi() const;

  // A number, or a text that spells one ("2", " 1.5"). Throws TuvalHatasi
  // naming `ad` otherwise.
  double sayi_olarak(std::string_view ad) const;

  friend bool operator==(const TuvalDegeri& a, const TuvalDegeri& b);

 private:
  Icerik v_;
};

// The named options of one call, in the order given. Setting a name that is
// already there replaces its value in place.
class Secenekler {
 public:
  using Cift = std::pair<std::string, TuvalDegeri>;

  Secenekler() = default;
  Secenekler(std::initializer_list<Cift> l);

  const TuvalDegeri* bul(std::string_view ad) const;
  bool var_mi(std::string_view ad) const { return bul(ad) != nullptr; }
  void ayarla(std::string ad, TuvalDegeri d);

  // Text form of an option (`varsayilan` when absent).
  std::string metin(std::string_view ad, std::string_view varsayilan = "") const;
  // Number of an option (`varsayilan` when absent); TuvalHatasi when the value
  // is not a number.
  double sayi(std::string_view ad, double varsayilan) const;

  std::size_t size() const { return l_.size(); }
  bool empty() const { return l_.empty(); }
  auto begin() const { return l_.begin(); }
  auto end() const { return l_.end(); }

  friend bool operator==(const Secenekler&, const Secenekler&) = default;

 private:
  std::vector<Cift> l_;
};

}  // namespace redav
