// The revolved surface mesh of a turned part: the half profile turned about
// the rotation axis, stored as rings (circles at every distinct profile
// point) and bands (one profile chord turned once around), with the number
// of angular segments chosen from a face budget. Immutable once built;
// shared between threads as std::shared_ptr<const Ag>.
#pragma once

#include <array>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "core/nokta.hpp"
#include "geometry/gorunum/gorunum.hpp"
#include "geometry/gorunum/palet.hpp"

namespace redav {
struct Profil;
}

namespace redav::kati {

// A face label: the index of the profile element it comes from, or a colour
// that the drawing uses as the face colour.
using Etiket = std::variant<int, Rgb>;

// A straight piece of profile from a to b (z, r), with its unit normal in
// the (z, r) plane pointing out of the material, and its label.
struct Kiris {
  Nokta2 a;
  Nokta2 b;
  double nz = 0.0;
  double nr = 0.0;
  Etiket etiket = 0;
};

// The chord between ring ha (at the chord's start) and ring hb. In angular
// segment i it stands for the quad between grid lines i and i + 1, with the
// normal (nz, nr cos mu_i, nr sin mu_i).
struct Bant {
  int ha = 0;
  int hb = 0;
  double nz = 0.0;
  double nr = 0.0;
  Etiket etiket = 0;
};

struct CosSin {
  double c = 1.0;
  double s = 0.0;
};

// One quad of the mesh in the part frame: corners P(ha, i), P(ha, i+1),
// P(hb, i+1), P(hb, i), the band's normal turned to the segment's middle
// angle, the band's label.
struct Dortgen {
  std::array<Vek3, 4> koseler;
  Vek3 normal;
  Etiket etiket;
};

class Ag {
 public:
  // The empty mesh: olcu 1, n 0, every list empty.
  Ag() = default;

  // The mesh of an analysed profile (null: the empty mesh). Arcs are sampled
  // at about one chord per 15 degrees (2..12 chords), each chord's normal is
  // turned away from the material (probed 0.001 x olcu beside the chord's
  // middle, moved onto the arc for arc chords), and line ends become corner
  // rings.
  // Elements with non-finite coordinates are left out. `n`, when given, fixes
  // the angular segment count and must be positive (std::invalid_argument).
  explicit Ag(const Profil* pr, int butce = 12000, std::optional<int> n = std::nullopt);

  // A mesh from chords the caller prepared: normals and labels go in
  // unchanged. Chords or corners with non-finite coordinates are left out.
  static Ag profilden(const std::vector<Kiris>& parcalar, double olcu, int butce = 8000,
                      std::optional<int> n = std::nullopt, const std::vector<Nokta2>& koseler = {});

  // Length scale (mm): the larger of the part length, its largest diameter
  // and 1 for a profile mesh; the caller's value for a chord mesh.
  double olcu() const { return olcu_; }
  // Angular segments; 0 exactly when the mesh has no band. A count taken
  // from the budget is a multiple of 4 from 8 to 64.
  int n() const { return n_; }
  // (cos, sin) of the grid angles 2 pi j / n, j = 0..n (the last computed
  // from 2 pi, not copied).
  const std::vector<CosSin>& cs() const { return cs_; }
  // (cos, sin) of the middle angle of each segment, n entries.
  const std::vector<CosSin>& orta() const { return orta_; }
  // Rings (z, r), r >= 0, one per distinct point (6-decimal key).
  const std::vector<Nokta2>& halkalar() const { return halkalar_; }
  const std::vector<Bant>& bantlar() const { return bantlar_; }
  // The rings at profile corners, drawn as edge circles; each once.
  const std::vector<int>& kenar_halkalari() const { return kenar_halkalari_; }

  // Uyumluluk: dörtgen listesi (yavaş; sadece test / seçim için).
  // Every band's n quads, band by band; built afresh on each call.
  std::vector<Dortgen> dortgenler() const;
  // The corner circles as segments (P(h, i), P(h, i+1)), ring by ring.
  std::vector<std::pair<Vek3, Vek3>> kenarlar() const;

 private:
  void _kur(const std::vector<Kiris>& parcalar, const std::vector<Nokta2>& koseler, double olcu, int butce,
            std::optional<int> n);

  double olcu_ = 1.0;
  int n_ = 0;
  std::vector<CosSin> cs_;
  std::vector<CosSin> orta_;
  std::vector<Nokta2> halkalar_;
  std::vector<Bant> bantlar_;
  std::vector<int> kenar_halkalari_;
};

// Angular segments for a budget: floor 8 for budgets up to 8000, else 16;
// at most 64; trunc(butce / max(kiris, 1)) lowered to a multiple of 4.
int segment_sayisi(int butce, std::size_t kiris);

// Chords of one arc element for its sweep: about one per 15 degrees of the
// length the element reports, 2..12.
int yay_kiris_sayisi(double uzunluk, double yaricap);

}  // namespace redav::kati
