// Chain identity of turning operations, the roughing operations that can
// feed a finishing operation, and copying a roughing chain into it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/json.hpp"
#include "model/islem/islem.hpp"
#include "model/proje.hpp"

namespace redav::islem {

// The 13 fields that tell whether two operations machine the same chain:
// setup, inner side, elements, gap mode, extensions, reversal, extra end
// points, extension direction, trims, level limits and cutting direction.
// Numbers are held as reals (2 and 2.0 are equal, as are a file's [u, r]
// lists and the same points built in memory); the hash agrees with ==.
struct ZincirKimligi {
  Json alanlar = Json::array();

  friend bool operator==(const ZincirKimligi& a, const ZincirKimligi& b) { return a.alanlar == b.alanlar; }
  std::size_t hash() const;
};

// The chain identity of an operation. Throws KullaniciHatasi when the record
// has no text `tur`, a length that is neither a number nor numeric text (or
// not finite), or `parcalar` / `son_ek` entries of the wrong shape.
ZincirKimligi geometri_anahtari(const Islem& isl);

// The roughing operations (`dis_kaba` for `dis_finis`, `ic_kaba` for
// `ic_finis`) of setup `baglama_no`, in project order, switched-off ones
// included; with `once_id` only those before the operation with that id.
// Empty for every other type. The pointers address the project's own
// records and hold until its operation list changes.
std::vector<const Islem*> kaba_islemleri(const Proje& proje, std::string_view tur, std::int64_t baglama_no,
                                         std::optional<std::int64_t> once_id = std::nullopt);

// Gives the finishing operation `isl` the chain of roughing operation
// `kaba`: the GEO_ALANLARI keys of its geometri (deep-copied, its key order)
// with `kaynak` {tur: "kaba", id}, replacing the whole geometri; its level
// keys and `yon` where it holds them; `cep_atla` (true when absent) and
// `cep_aci` ("duz" when absent). A missing teknoloji is created. Returns
// `isl`.
Islem& kabadan_geometri(Islem& isl, const Islem& kaba);

}  // namespace redav::islem

template <>
struct std::hash<redav::islem::ZincirKimligi> {
  std::size_t operator()(const redav::islem::ZincirKimligi& k) const noexcept { return k.hash(); }
};
