// Controller dialects as data: settings, a template table and a user post
// record, with one of the seven built-in behaviours. Built-in dialects are
// immutable and shared; user posts are made from them at run time
// (kontroller.hpp).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json.hpp"
#include "gcode/post/sablon_tablosu.hpp"

namespace redav {

// The operations a dialect writes in its own way (comments, tool-change
// fallback, direction codes, arcs, thread passes and the canned cycles).
// GSK, Syntec and Mazak behave as Fanuc.
enum class Davranis { Fanuc, Siemens, GSK, Syntec, Haas, Mazak, Okuma };

// Class-level settings of a dialect. A post object starts with a copy and
// may change its own.
struct PostAyarlari {
  std::string ad = "Fanuc";
  std::string temel_ad = "Fanuc";
  std::string aile = "fanuc";  // "fanuc", "siemens", "haas" or "okuma"
  std::string aciklama = "Fanuc 0i-TF / 0i-TD (ISO)";
  bool nokta_zorunlu = true;   // X20. rather than X20
  std::string yorum_ac = "(";
  std::string yorum_kapa = ")";
  bool satir_no = true;
  std::int64_t satir_adim = 10;
  std::string uzanti = ".nc";
  bool f_modal = true;
  std::string G0 = "G00";
  std::string G1 = "G01";
  std::string G2 = "G02";
  std::string G3 = "G03";
  std::string kutupsal_eksen = "C";
  bool m99 = false;
  bool sarili_mm = false;
};

// A dialect (a built-in one or a user post).
struct PostSinifi {
  Davranis davranis = Davranis::Fanuc;
  PostAyarlari ayar;
  // The dialect's own template table, shared with the dialects made from it.
  std::shared_ptr<const SablonTablosu> SABLON;
  // The user post record; an empty object for the built-in dialects.
  Json KULLANICI = Json::object();
};

using PostSinifiPtr = std::shared_ptr<const PostSinifi>;

// The built-in dialects in their listing order: Fanuc, Siemens, GSK, Syntec,
// Haas, Mazak, Okuma.
const std::vector<std::pair<std::string, PostSinifiPtr>>& YERLESIK();

// The built-in dialect of that name, or nothing.
PostSinifiPtr yerlesik_sinif(std::string_view ad);

// The base dialect (Fanuc).
PostSinifiPtr temel_sinif();

}  // namespace redav
