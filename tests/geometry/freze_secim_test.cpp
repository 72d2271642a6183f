// Default feature selection of a new live-tool operation, on feature lists
// written out in the test.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/freze/secim.hpp"
#include "model/islem/tablolar.hpp"
#include "model/proje.hpp"

namespace redav::freze {
namespace {

using No = std::vector<std::int64_t>;

Json R(int no, double z, double cap) { return {{"no", no}, {"tur", "radyal"}, {"z", z}, {"c", 0.0}, {"cap", cap}}; }
Json G(int no, double z, double cap) { return {{"no", no}, {"tur", "egik"}, {"z", z}, {"c", 0.0}, {"cap", cap}}; }
Json E(int no, double cap, bool sag, bool sol) {
  return {{"no", no}, {"tur", "eksenel"}, {"c", 0.0}, {"cap", cap}, {"sag", sag}, {"sol", sol}};
}
Json C(int no, bool sag) { return {{"no", no}, {"tur", "cep"}, {"c", 0.0}, {"sag", sag}, {"sol", !sag}}; }
// A flat from z0 to z1; `acik_z0` / `acik_z1` its open ends; grup 0 for none.
Json D(int no, double z0, double z1, bool kama, bool acik_z0, bool acik_z1, int grup = 0) {
  Json f = {{"no", no},
            {"tur", "duz"},
            {"c", 0.0},
            {"z0", z0},
            {"z1", z1},
            {"acik", {{"y0", !kama}, {"y1", !kama}, {"z1", acik_z1}, {"z0", acik_z0}}},
            {"kama", kama}};
  if (grup) f["grup"] = grup, f["grup_n"] = 2;
  return f;
}

Baglama baglama(bool ters, double z0 = 0, double z1 = 0) {
  Baglama b;
  b.ters = ters;
  b.isleme_z0 = z0;
  b.isleme_z1 = z1;
  return b;
}

const Baglama SAG = baglama(false, -100, 0), TERS = baglama(true, -100, 0);

struct Durum {
  const char* ad;
  std::vector<Json> oz;
  const char* tur;
  std::optional<Baglama> b;
  No beklenen;
};

TEST(FrezeSecim, SelectionTable) {
  const std::vector<Json> hepsi = {R(1, -10, 8), E(2, 5, true, false), G(3, -20, 4), D(4, -10, 0, false, false, true),
                                   C(5, true)};
  const std::vector<Durum> durumlar = {
      {"wrapped milling selects nothing", hepsi, "sarili_freze", SAG, {}},
      {"engraving selects nothing", hepsi, "yazi_kazima", std::nullopt, {}},
      {"no feature of the kind", {C(1, true)}, "radyal_delme", SAG, {}},
      {"no feature of the kind, axial", {R(1, -10, 8)}, "eksenel_delme", SAG, {}},
      {"no feature of the kind, helix", {R(1, -10, 8)}, "delik_freze", SAG, {}},
      {"no feature of the kind, chamfer", {R(1, -10, 8)}, "pah_freze", SAG, {}},
      {"no feature of the kind, contour", {R(1, -10, 8)}, "alin_kontur", SAG, {}},
      {"no feature of the kind, pocket", {R(1, -10, 8)}, "alin_cep", SAG, {}},
      {"a type without kinds", hepsi, "kaba_dis", SAG, {}},

      {"axial: right face without a setup", {E(1, 5, false, true), E(2, 5, true, false), E(3, 5, true, true)},
       "eksenel_delme", std::nullopt, {2, 3}},
      {"axial: right face in setup 1", {E(1, 5, false, true), E(2, 5, true, false), E(3, 5, true, true)},
       "kilavuz_eksenel", SAG, {2, 3}},
      {"axial: left face turned round", {E(1, 5, false, true), E(2, 5, true, false), E(3, 5, true, true)},
       "eksenel_delme", TERS, {1, 3}},
      {"axial: one diameter", {E(1, 6, true, false), E(2, 5, true, false), E(3, 6.0009, true, false)},
       "eksenel_delme", SAG, {1, 3}},

      {"radial: the first one's diameter", {R(1, -10, 8), R(2, -20, 6), R(3, -30, 8.0005), R(4, -40, 8.002)},
       "radyal_delme", SAG, {1, 3}},
      {"radial: tapping alike", {R(1, -10, 6), R(2, -20, 8), R(3, -30, 6)}, "kilavuz_radyal", SAG, {1, 3}},
      {"radial: none in range, all stay", {R(1, -10, 8), R(2, -20, 6), R(3, -30, 8)}, "radyal_delme",
       baglama(false, -90, -50), {1, 3}},
      {"radial: only those in range", {R(1, -10, 8), R(2, -60, 6), R(3, -70, 6)}, "radyal_delme",
       baglama(false, -90, -50), {2, 3}},
      {"radial: range widened by 1e-6", {R(1, -50 + 5e-7, 8), R(2, -50 + 1e-5, 8)}, "radyal_delme",
       baglama(false, -90, -50), {1}},
      {"radial: range widened at its start", {R(1, -90 - 5e-7, 8), R(2, -90 - 1e-5, 8)}, "radyal_delme",
       baglama(false, -90, -50), {1}},
      {"radial: without a setup no range", {R(1, -10, 8), R(2, -60, 8)}, "radyal_delme", std::nullopt, {1, 2}},
      {"inclined: range and diameter", {G(1, -10, 4), G(2, -60, 5), G(3, -70, 5), G(4, -80, 4)}, "egik_delme",
       baglama(false, -90, -50), {2, 3}},

      {"helix milling: the largest hole", {E(1, 10, true, false), E(2, 12, true, false), E(3, 12, true, false)},
       "delik_freze", SAG, {2}},
      {"helix milling: on the machined face", {E(1, 10, true, false), E(2, 12, false, true)}, "delik_freze", SAG, {1}},
      {"helix milling: none on the face", {E(1, 10, false, true)}, "delik_freze", SAG, {}},
      {"chamfer: every axial hole, no pocket",
       {E(1, 10, true, false), C(2, true), E(3, 6, true, true), E(4, 8, false, true)}, "pah_freze", SAG, {1, 3}},
      {"chamfer: the first pocket on the face", {C(1, false), C(2, true), C(3, true), E(4, 6, false, true)},
       "pah_freze", SAG, {2}},
      {"chamfer: turned round", {C(1, false), C(2, true), C(3, false)}, "pah_freze", TERS, {1}},
      {"chamfer: nothing on the face", {C(1, false)}, "pah_freze", SAG, {}},

      {"pocket: one", {C(1, true), C(2, true)}, "alin_cep", SAG, {1}},
      {"pocket: on the machined face", {C(1, true), C(2, false), C(3, false)}, "profil_freze", TERS, {2}},
      {"pocket: none on the face", {C(1, true)}, "alin_cep", TERS, {}},

      {"flat: the first in range is a keyway",
       {D(1, -90, -80, false, false, false), D(2, -40, -30, true, false, false), D(3, -30, -20, false, false, false),
        D(4, -20, -10, true, false, false)},
       "duz_yuzey", baglama(false, -50, 0), {2, 4}},
      {"flat: the first in range is plain",
       {D(1, -90, -80, true, false, false), D(2, -40, -30, false, false, false), D(3, -30, -20, true, false, false),
        D(4, -20, -10, false, false, false)},
       "duz_yuzey", baglama(false, -50, 0), {2, 4}},
      {"flat: by the middle of its z span", {D(1, -60, -40, false, false, false), D(2, -70, -52, false, false, false)},
       "duz_yuzey", baglama(false, -50, 0), {1}},

      {"contour: a hexagon at the right end",
       {D(1, -15, 0, false, false, true, 3), D(2, -15, 0, false, false, true, 3), D(3, -15, 0, false, false, true, 3),
        D(4, -15, 0, false, false, true, 3), D(5, -15, 0, false, false, true, 3), D(6, -15, 0, false, false, true, 3)},
       "alin_kontur", SAG, {1, 2, 3, 4, 5, 6}},
      {"contour: a single flat open to the right", {D(1, -30, -20, false, false, false), D(2, -15, 0, false, false, true)},
       "alin_kontur", SAG, {2}},
      {"contour: keyways and closed flats", {D(1, -15, 0, true, false, true), D(2, -30, -20, false, false, false)},
       "alin_kontur", SAG, {}},
      {"contour: only the first qualifying group",
       {D(1, -15, 0, false, false, true, 2), D(2, -60, -50, false, false, true, 1), D(3, -15, 0, false, false, true, 2),
        D(4, -60, -50, false, false, true, 1)},
       "alin_kontur", SAG, {1, 3}},
      {"contour: group members closed toward the face left out",
       {D(1, -15, 0, false, false, true, 2), D(2, -15, 0, false, false, false, 2), D(3, -15, 0, false, false, true, 2)},
       "alin_kontur", SAG, {1, 3}},
      {"contour: a closed first member does not lead",
       {D(1, -15, 0, false, false, false, 2), D(2, -60, -50, false, false, true, 1), D(3, -15, 0, false, false, true, 2),
        D(4, -60, -50, false, false, true, 1)},
       "alin_kontur", SAG, {2, 4}},
      {"contour: a flat without group alone", {D(1, -15, 0, false, false, true), D(2, -15, 0, false, false, true, 1)},
       "alin_kontur", SAG, {1}},
      {"contour: turned round reads the left end",
       {D(1, -15, 0, false, false, true), D(2, -80, -70, false, true, false)}, "alin_kontur", TERS, {2}},
      {"contour: no setup counts as not turned round",
       {D(1, -15, 0, false, false, true), D(2, -80, -70, false, true, false)}, "alin_kontur", std::nullopt, {1}},
  };
  for (const Durum& d : durumlar)
    EXPECT_EQ(varsayilan_secim(d.oz, d.tur, d.b ? &*d.b : nullptr), d.beklenen) << d.ad;
}

TEST(FrezeSecim, EveryLiveToolTypeAnswersWithFeatureNumbersOfItsKinds) {
  const std::vector<Json> oz = {R(1, -10, 8), E(2, 5, true, false), G(3, -20, 4), D(4, -10, 0, false, false, true),
                                C(5, true)};
  for (std::string_view tur : islem::FREZE_TURLERI) {
    const No n = varsayilan_secim(oz, tur, &SAG);
    const std::vector<std::string_view> turler = islem::oz_turleri(tur);
    EXPECT_EQ(n.empty(), turler.empty()) << tur;
    for (std::int64_t no : n)
      EXPECT_NE(std::find(turler.begin(), turler.end(), oz[static_cast<std::size_t>(no - 1)]["tur"].get<std::string>()),
                turler.end())
          << tur;
  }
}

}  // namespace
}  // namespace redav::freze
