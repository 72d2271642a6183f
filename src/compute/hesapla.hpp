// Compute-all: every operation of the project in turn on one living stock,
// unchanged results reused through a chain of keys.
#pragma once

#include <string>
#include <vector>

#include "compute/hesap_profili.hpp"
#include "compute/ortam.hpp"
#include "model/proje.hpp"
#include "model/stok/stok.hpp"
#include "model/yol.hpp"

namespace redav::islem {

// The tool-section collision check of a pass: during it ("hemen"), left
// pending for the worker ("sonra"), or none ("yok": an empty event list).
enum class CarpismaModu { hemen, sonra, yok };

struct HesapSonucu {
  Stok stok;                          // the final stock, part frame
  Stok hedef;                         // the finished part on its grid, part frame
  std::vector<std::string> uyarilar;  // "<operation name>: <warning>", in visiting order
};

// Parting off: the piece beyond the cut leaves the workpiece. Every column
// whose centre lies left of the leftmost programmed point of `h` (the
// insert's chuck-side corner), or on it within 1e-6 mm, is emptied: a
// column centred on the insert's edge is in the kerf, not on the part.
void kesileni_bosalt(Stok& s, const std::vector<Hareket>& h);

// A move of the path (drilling, tapping, axial and face live-tool moves
// left out) lies left of the jaw face + 0.5 mm and inside the jaw radius
// (gripping radius + jaw height), both strictly; the jaws are those of
// cene_olculeri, the same the collision check's chuck boxes use.
bool aynaya_yakin(const std::vector<Hareket>& h, const Baglama& b, const Profil& pr, const Tezgah& tz);

// The first key of a pass: the analysis identity, length, smallest z and
// element count, the raw stock, the machine record, the material and every
// setup.
std::string ilk_anahtar(const Proje& proje, const HesapProfili& hp);

// Computes the operations setup by setup (in the project's setup order) and,
// within a setup, in project order; an operation whose setup number names
// no setup is not visited. Each operation works on the stock the one visited
// before it left and is reused when its key (chained from that operation's
// key, its record without run-time keys and its tool's record) is the stored
// one and it is computed, without a tool or disabled. A computed path has
// its material removed, its checks added (collisions, rapids into material,
// machine travel, plunges into the part, chuck jaws) and its results stored
// in the operation's run-time members. With `o.durum`, the generation is
// raised at the start and the run-time members are read and written under
// its lock. `o.iptal` is tested before each operation (IptalHatasi);
// `o.ilerleme` hears of each. Errors of the services pass through; the
// operations visited before keep their new results.
HesapSonucu hesapla_hepsi(Proje& proje, const HesapProfili& hp, CarpismaModu mod = CarpismaModu::hemen,
                          const HesapOrtami& o = {});

}  // namespace redav::islem
