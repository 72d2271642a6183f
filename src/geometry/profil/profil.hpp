// The analysis result of one part for one rotation axis: the half profile in
// the Z-R plane (z along the axis, 0 at the right face and negative toward the
// chuck; r the radius; millimetres), its loops, sides, features, threads, the
// faces left for milling and the warnings. Built whole by `analiz` and then
// shared read-only as std::shared_ptr<const Profil>.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json.hpp"
#include "core/nokta.hpp"
#include "geometry/profil/eksen.hpp"
#include "geometry/profil/eksen_adaylari.hpp"
#include "geometry/profil/parca2.hpp"
#include "geometry/profil/tolerans.hpp"

namespace redav {

namespace step_oku {
class Model;
}
class BolgeIzgara;

// A recognised feature: keyed record with "tur" and "aciklama" always, and
// "taraf" ("Dış" / "İç"), "parca" (index into Profil::parcalar), "cap" or
// "freze_no" where they apply.
using ProfilOzelligi = Json;
// A modelled helical thread: keys "z0", "z1", "cap", "dip_cap", "hatve",
// "ic", "r_sil", in this order.
using DisKaydi = Json;

struct Profil {
  // The axis, its origin moved to the right face: zr() of a model point gives
  // its (z, r) in the part frame.
  std::optional<Eksen> eksen;
  // Profile elements after merging (thread cylinders included).
  std::vector<Parca2> parcalar;
  // Closed outlines of the half section, each closed implicitly.
  std::vector<Poligon2> donguler;
  // Indices into parcalar of the outer ("DIS") and inner ("IC") elements,
  // sorted by (smaller z, r of a), ties in parcalar order.
  std::vector<std::size_t> dis;
  std::vector<std::size_t> ic;
  std::vector<ProfilOzelligi> ozellikler;
  // Faces not revolved about the axis, in model order (borrowed from model).
  std::vector<const Yuzey*> freze;
  std::vector<std::string> uyarilar;
  double z_min = 0.0;
  double z_max = 0.0;
  double r_max = 0.0;
  // Spoked or windowed part: the section is the envelope of the elements.
  bool bosluklu = false;
  std::vector<DisKaydi> disler;
  // The live-tool milling features found among `freze` (records with "no"
  // and "ad"), numbered once per analysis.
  std::vector<Json> canli_ozellikler;
  // Point-in-material grid of `donguler`; whoever replaces donguler rebuilds
  // or clears it.
  std::shared_ptr<const BolgeIzgara> bolge;
  // Keeps the faces that elements and `freze` point at alive.
  std::shared_ptr<const step_oku::Model> model;

  double boy() const { return z_max - z_min; }
  double cap_max() const { return 2.0 * r_max; }

  // The element a feature record describes ("parca"), or null.
  const Parca2* ozellik_parcasi(const ProfilOzelligi& oz) const;
};

// Analyses a read model about `eksen` (none: the heaviest axis candidate),
// with the z direction reversed when `ters`. The result keeps the model alive.
// Throws KullaniciHatasi: "Dönel yüzey (silindir / koni) bulunamadı — bu bir
// torna parçası değil gibi görünüyor." (no candidate), "Bu eksen etrafında
// dönel yüzey yok." (no element), and for a model without boundary points or
// a non-finite axis.
std::shared_ptr<const Profil> analiz(std::shared_ptr<const step_oku::Model> model,
                                     std::optional<Eksen> eksen = std::nullopt, bool ters = false);

struct OkumaVeAnaliz {
  std::shared_ptr<const step_oku::Model> model;
  std::vector<EksenAdayi> adaylar;
  std::shared_ptr<const Profil> profil;
};
// Reads the file (body `govde` when given), lists the axis candidates and
// analyses about candidate `eksen_no` (automatic when out of range).
OkumaVeAnaliz oku_ve_analiz(const std::filesystem::path& yol, bool ters = false, int eksen_no = 0,
                            std::optional<long long> govde = std::nullopt);

}  // namespace redav
