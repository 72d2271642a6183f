// Records of parametric tools: letter values, letter definitions, dimension
// lines, outlines and templates.
//
// Tool plane: points are Nokta2 with z = u (along the axis, to the right) and
// r upward, in mm. The imaginary tip is the origin; an external tool's body
// extends toward +u and +r, an internal tool's bar toward +u. Outlines are
// always the right-hand, unmirrored tool; whoever places or draws a tool
// mirrors r for internal tools and u for left-handed ones.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/json.hpp"
#include "core/nokta.hpp"

namespace redav::parametrik {

// Letter -> value (mm, or degrees for the letters ending in "°"), in
// insertion order. Small: a template has at most twelve letters.
class OlcuSozlugu {
 public:
  using Oge = std::pair<std::string, double>;

  OlcuSozlugu() = default;
  OlcuSozlugu(std::initializer_list<Oge> ogeler);

  // The value, or nothing when the letter is absent.
  std::optional<double> bul(std::string_view harf) const;
  // The value, or `varsayilan` when the letter is absent.
  double deger(std::string_view harf, double varsayilan) const;
  // The value of a letter the caller must have. Throws
  // KullaniciHatasi("Parametrik takım ölçüsü eksik: <harf>") when absent.
  double al(std::string_view harf) const;
  bool var_mi(std::string_view harf) const { return bul(harf).has_value(); }

  // Replaces the value in place, or appends the letter at the end.
  void ayarla(std::string_view harf, double deger);

  std::size_t size() const { return ogeler_.size(); }
  bool empty() const { return ogeler_.empty(); }
  auto begin() const { return ogeler_.begin(); }
  auto end() const { return ogeler_.end(); }

  // The keyed form stored in Takim::olcu: letter -> number, same order.
  Json json() const;

  friend bool operator==(const OlcuSozlugu&, const OlcuSozlugu&) = default;

 private:
  std::vector<Oge> ogeler_;
};

// One letter of a template: the letter, its Turkish label, its default.
struct HarfTanimi {
  std::string harf;
  std::string aciklama;
  double varsayilan = 0.0;

  friend bool operator==(const HarfTanimi&, const HarfTanimi&) = default;
};

// Dimension lines of the lettered picture. Points refer to the sharp,
// unrounded geometry.
//
// "lin": the distance p1-p2; `yon` is one of (1, 0), (-1, 0), (0, 1),
// (0, -1), the side toward which the dimension line is set off.
struct DogrusalOlcu {
  static constexpr std::string_view tur = "lin";
  std::string harf;
  Nokta2 p1;
  Nokta2 p2;
  Nokta2 yon;
};

// "aci": the arc around `tepe` from a0 to a1 (degrees, counterclockwise
// from +u).
struct AciOlcu {
  static constexpr std::string_view tur = "aci";
  std::string harf;
  Nokta2 tepe;
  double a0 = 0.0;
  double a1 = 0.0;
};

// "r": the radius letter's value at `nokta` (the letter value, not the
// radius the rounding actually used).
struct YaricapOlcu {
  static constexpr std::string_view tur = "r";
  std::string harf;
  Nokta2 nokta;
  double r = 0.0;
};

using OlcuCizgisi = std::variant<DogrusalOlcu, AciOlcu, YaricapOlcu>;

// "lin", "aci" or "r".
std::string_view olcu_turu(const OlcuCizgisi& o);
// The letter the line annotates.
const std::string& olcu_harfi(const OlcuCizgisi& o);

// The outline pair of a tool: body (holder, shank, blade or bar) and insert,
// each a polygon closed implicitly, counterclockwise. The insert lies on the
// body and is drawn after it.
struct ParametrikProfil {
  Poligon2 govde;
  Poligon2 uc;
  // Centre of the nose arc of the turning templates (the arc that replaced
  // the tip corner); nothing for the other templates and when the nose was
  // left sharp. The solid model puts its origin here.
  std::optional<Nokta2> burun_merkezi;
};

using ProfilKurucu = ParametrikProfil (*)(const OlcuSozlugu&);
using OlcuKurucu = std::vector<OlcuCizgisi> (*)(const OlcuSozlugu&);

// A template of SABLONLAR.
struct ParametrikSablon {
  std::string anahtar;              // key, e.g. "dis_kaba"
  std::string ad;                   // display name, e.g. "Dış_Kaba"
  std::string tur;                  // tool kind stored in Takim::tur
  bool ic = false;                  // internal tool
  std::string el;                   // default hand when not "sag"; else empty
  std::vector<HarfTanimi> harfler;  // in display order
  ProfilKurucu profil = nullptr;    // letters -> outline pair
  OlcuKurucu olcu = nullptr;        // letters -> dimension lines
};

}  // namespace redav::parametrik
