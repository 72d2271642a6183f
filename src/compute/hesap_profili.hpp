// A part analysis as the compute pipeline holds it: the analysis result, an
// identity number no other one receives while the program runs, the
// operation defaults' view of it, and the cached finished-part target.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>

#include "geometry/profil/profil.hpp"
#include "model/islem/profil_arayuzu.hpp"
#include "model/stok/stok.hpp"

namespace redav::islem {

// The grid of a column model: column count, first centre rounded to 9
// decimals, width rounded to 12 decimals.
using IzgaraAnahtari = std::tuple<Indeks, double, double>;
IzgaraAnahtari izgara_anahtari(const Stok& s);

class HesapProfili {
 public:
  // Throws std::invalid_argument for a null analysis.
  static std::shared_ptr<const HesapProfili> olustur(std::shared_ptr<const Profil> pr);

  const Profil& pr() const { return *pr_; }
  const std::shared_ptr<const Profil>& profil() const { return pr_; }
  // A serial number given at creation; two objects never share one.
  std::uint64_t kimlik() const { return kimlik_; }
  const IslemProfili& islem_profili() const { return ip_; }

  // The finished part on the grid of `stok_p`, part frame: the caller's own
  // model. Built once per grid and copied afterwards; the one cache entry is
  // replaced whole when another grid is asked for. Safe from any thread.
  Stok _hedef(const Stok& stok_p) const;

 private:
  explicit HesapProfili(std::shared_ptr<const Profil> pr);

  std::shared_ptr<const Profil> pr_;
  std::uint64_t kimlik_;
  IslemProfili ip_;
  mutable std::mutex kilit_;
  mutable std::optional<std::pair<IzgaraAnahtari, std::shared_ptr<const Stok>>> onbellek_;
};

// The part-frame stock `stok_parca` in the frame of setup `b`: mirrored at
// pr.z_min for a turned-round setup (u = z_min - z), else a copy. Always a
// new model.
Stok baglama_stok(const Stok& stok_parca, const Baglama* b, const Profil& pr);

// Back to the part frame: the mirror for a turned-round setup, else the
// model itself (moved through).
Stok parca_stok(Stok stok_b, const Baglama* b, const Profil& pr);

}  // namespace redav::islem
