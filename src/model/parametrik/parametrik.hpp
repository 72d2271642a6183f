// Parametric tools: turning tools described by lettered dimensions (A ... F,
// D1, D2, a°, b°, Ra, Kalınlık) on one of nine templates instead of an ISO
// code. The letters are the tool's master data; its outlines, dimension
// lines and general fields follow from them.
//
//   tipler.hpp     letter record, letter definition, dimension line, outline,
//                  template record
//   geometri.hpp   nose and corner rounding shared by the builders
//   kurucular.hpp  outline and dimension builders of the templates
//
// Everything here is pure and stateless; the tables are built once.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/parametrik/tipler.hpp"

namespace redav {
struct Takim;
}

namespace redav::parametrik {

// The nine templates in table order: dis_kaba, dis_kontur, dis_kanal,
// dis_dis, ic_kaba, ic_kontur, ic_yuz_ters, ic_kanal, ic_dis.
const std::vector<ParametrikSablon>& SABLONLAR();

// Template keys in the order the new-tool views offer them.
inline constexpr std::array<std::string_view, 9> SIRA{
    "dis_kaba", "dis_dis", "dis_kanal", "dis_kontur", "ic_yuz_ters", "ic_dis", "ic_kanal", "ic_kontur", "ic_kaba"};

// True when `anahtar` names a template.
bool sablon_var(std::string_view anahtar);
// The template; nullptr for an unknown key.
const ParametrikSablon* sablon_bul(std::string_view anahtar);
// The template. Throws KullaniciHatasi("Parametrik şablon bulunamadı: <key>")
// for an unknown key (the empty key of an ISO tool included).
const ParametrikSablon& sablon(std::string_view anahtar);

// Letter lists of external turning and of the internal turning bar (the
// base lists of the turning variants).
const std::vector<HarfTanimi>& DIS_H();
const std::vector<HarfTanimi>& IC_H();

// Override name -> new default. A letter is overridden by its name with every
// "°" written as "_" ("a_" for "a°"); other names have no effect.
using Degisiklikler = std::vector<std::pair<std::string, double>>;
// A new list: same letters, labels and order, defaults overridden.
std::vector<HarfTanimi> _degistir(const std::vector<HarfTanimi>& liste, const Degisiklikler& kw);

// Every letter of the template at its default. Throws for an unknown key.
OlcuSozlugu varsayilan_olcu(std::string_view sablon_anahtari);

// The tool's effective letters: the template's defaults, then each stored
// entry of Takim::olcu in its order whose value reads as a finite number (a
// number, or text with a decimal point and surrounding blanks allowed),
// unknown letters included. Other values (booleans, records, "12,5", "inf",
// "1e999") are skipped and the default stands. A stored record that is not
// a keyed record counts as empty. Throws for an unknown template.
OlcuSozlugu olcu(const Takim& t);

// A copy of `d` with "D" shortened for icons and catalog views: internal
// tools min(D, 4 max(A, B) + C) with A, B 10 and C 0 when absent; external
// tools min(D, max(C + E + 12, 2.2 A)) with C 10, E 5 and A 20 when absent.
// Throws when "D" is absent or the template is unknown.
OlcuSozlugu _kisa(const Takim& t, const OlcuSozlugu& d);

// Outline pair and dimension lines of the tool in the tool plane, built from
// olcu(t) (shortened by _kisa when `kisa`). Throw for an unknown template.
ParametrikProfil profil(const Takim& t, bool kisa = false);
std::vector<OlcuCizgisi> olcu_cizgileri(const Takim& t, bool kisa = false);

// A new parametric tool of the template: number and offset `no`, kind and
// name from the template (name + " (parametrik)"), hand `el` when not empty,
// else the template's, else "sag"; category "kendi"; every letter at its
// default in Takim::olcu; general fields by `uygula`; cutting data of its
// kind. Throws for an unknown template before making anything.
Takim yeni(std::string_view sablon_anahtari, std::int64_t no, std::string_view el = "");

// Derives the general fields (kind, nose radius, angles, groove width and
// depth, shank or bar sizes, smallest bore) from olcu(t), overwriting them.
// Fields the template does not name keep their values. Running it twice
// changes nothing. Throws for an unknown template before changing anything.
void uygula(Takim& t);

}  // namespace redav::parametrik
