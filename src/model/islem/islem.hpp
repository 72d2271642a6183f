// The operation record: one machining step of the project, or a machine
// command.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.hpp"
#include "model/takim/takim.hpp"
#include "model/yol.hpp"

namespace redav {

struct Stok;
// One collision found on an operation (defined by the collision check).
struct CarpismaOlayi;

// `kayit` is the keyed record as it is saved: id, tur, ad, baglama, kapali,
// takim_no, geometri, teknoloji, baglanti, diger, hesaplandi and any key a
// later version added, in the record's own key order. Readers below apply
// each key's default; nothing here writes a default back into `kayit`.
//
// The members beginning with "_" are run-time results of the compute
// pipeline: never saved, never copied into a new operation.
struct Islem {
  Json kayit = Json::object();

  std::shared_ptr<const Yol> _yol;
  std::shared_ptr<const Stok> _stok_once;   // remaining material before, setup frame
  std::shared_ptr<const Stok> _stok_sonra;  // and after the operation
  std::shared_ptr<const Stok> _hedef_b;     // the finished part as stock, setup frame
  std::string _anahtar;                     // result cache key (SHA-1 hex)
  std::vector<std::string> _uyari;
  bool _takimsiz = false;                   // not computed: no tool
  std::shared_ptr<const std::vector<CarpismaOlayi>> _carpisma;  // null: none found yet
  std::string _carp_anahtar;
  bool _carp_bekliyor = false;
  // A new live-tool operation: the tools that saving it appends to the
  // project (see yeni_islem_ekle). Empty for every other record.
  std::vector<Takim> _eklenecek_takimlar;

  Islem() = default;
  // The record `kayit` without its "_" keys. Throws KullaniciHatasi when it
  // is not a JSON object.
  static Islem sozlukten(const Json& kayit);
  // The record for the project file: `kayit` without keys beginning with "_".
  Json sozluk() const;
  // A working copy for an operation window: the saved keys deep-copied, no
  // run-time results.
  Islem kalici_kopya() const;

  // Keys with their defaults: a missing key, null or a value of the wrong
  // type reads as the default (integers also from finite reals, truncated).
  std::int64_t id() const;        // 0
  std::string tur() const;        // ""
  std::string ad() const;         // ""
  std::int64_t baglama() const;   // 1
  bool kapali() const;            // false (numbers: nonzero is true)
  std::int64_t takim_no() const;  // 0 = no tool
  bool hesaplandi() const;        // false

  // Inner mappings; an empty object when missing or not an object.
  const Json& geometri() const;
  const Json& teknoloji() const;
  const Json& baglanti() const;
  const Json& diger() const;

  // The inner mapping `anahtar` for writing; created empty when missing or
  // not an object.
  Json& ic_kayit(std::string_view anahtar);
};

}  // namespace redav
