// End to end: the live-tool features of a STEP shaft reach the defaults of
// every live-tool operation type, in a setup that machines the right end and
// in a turned-round one that machines the left.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "compute/hesap_profili.hpp"
#include "geometry/freze/ozellikler.hpp"
#include "geometry/step/model.hpp"
#include "model/islem/tablolar.hpp"
#include "model/islem/varsayilan.hpp"
#include "support/freze_parcasi.hpp"
#include "support/gecici_klasor.hpp"

namespace redav::islem {
namespace {

Takim canli(const char* tur, std::int64_t no, const char* yon, double cap, double aci = 118.0, double hatve = 0.0) {
  Takim t;
  t.tur = tur;
  t.no = no;
  t.ofset = no;
  t.ad = std::string(tur) + " " + std::to_string(no);
  t.yonelim = yon;
  t.cap = cap;
  t.uc_acisi = aci;
  t.hatve = hatve;
  return t;
}

using No = std::vector<std::int64_t>;

struct Beklenen {
  No sag, ters;              // proposed numbers in setup 1 and 2
  std::int64_t takim_sag, takim_ters;  // chosen tool
};

TEST(FrezeSecim, EveryLiveToolTypeProposesFeaturesAndSizesItsTool) {
  test::GeciciKlasor klasor;
  test::EvKlasoru ev{klasor.yol()};
  const auto hp = HesapProfili::olustur(analiz(step_oku::Model::metinden(test::freze_parcasi().metin())));
  ASSERT_EQ(freze::ozellikler(hp->pr()).size(), test::freze_parcasi_adlari().size());

  Proje p;
  p.baglamalar.clear();
  Baglama b1;
  b1.no = 1;
  b1.isleme_z0 = -60;
  b1.isleme_z1 = 0;
  Baglama b2 = b1;
  b2.no = 2;
  b2.ters = true;
  b2.isleme_z0 = -120;
  b2.isleme_z1 = -60;
  p.baglamalar = {b1, b2};
  for (const Takim& t : {canli("doner_matkap", 21, "radyal", 8.0), canli("doner_matkap", 22, "radyal", 6.0),
                         canli("doner_matkap", 23, "eksenel", 5.0, 90.0),
                         canli("doner_kilavuz", 24, "radyal", 6.0, 118.0, 1.0),
                         canli("doner_kilavuz", 25, "radyal", 8.0, 118.0, 1.25),
                         canli("doner_kilavuz", 26, "eksenel", 5.0, 118.0, 0.8),
                         canli("parmak_freze", 27, "radyal", 10.0), canli("parmak_freze", 28, "eksenel", 4.0),
                         canli("parmak_freze", 29, "eksenel", 6.0), canli("parmak_freze", 30, "eksenel", 8.0)})
    p.takimlar.push_back(t.sozluk());

  // Features: 1 the radial hole (Ø6), 2–7 the hexagon, 8 the slot floor
  // (a keyway), 9–10 the wrench flats, 11 the D-flat, 12 the keyway, 13 the
  // right pocket, 14 the left pocket, 15 the counterbore.
  const std::map<std::string, Beklenen> beklenen = {
      {"radyal_delme", {{1}, {1}, 22, 22}},  // the drill of the hole's diameter
      {"kilavuz_radyal", {{1}, {1}, 25, 25}},  // tap drill 6.75 nearest to Ø6
      {"eksenel_delme", {{}, {}, 23, 23}},
      {"kilavuz_eksenel", {{}, {}, 26, 26}},
      {"egik_delme", {{}, {}, 21, 21}},
      {"duz_yuzey", {{2, 3, 4, 5, 6, 7, 9, 10}, {11}, 27, 27}},
      {"alin_kontur", {{2, 3, 4, 5, 6, 7}, {}, 28, 28}},
      {"alin_cep", {{13}, {14}, 29, 29}},      // the largest mill up to 0.6 × 10
      {"profil_freze", {{13}, {14}, 29, 29}},
      {"delik_freze", {{}, {}, 28, 28}},
      {"pah_freze", {{13}, {14}, 23, 23}},
      {"sarili_freze", {{}, {}, 27, 27}},
      {"yazi_kazima", {{}, {}, 23, 23}},
  };
  ASSERT_EQ(beklenen.size(), FREZE_TURLERI.size());
  for (std::string_view tur : FREZE_TURLERI) {
    const Beklenen& b = beklenen.at(std::string(tur));
    for (const std::int64_t bno : {1, 2}) {
      SCOPED_TRACE(std::string(tur) + " setup " + std::to_string(bno));
      const Islem isl = varsayilan_islem(p, hp->islem_profili(), tur, bno);
      EXPECT_EQ(isl.geometri(), (Json{{"freze", bno == 1 ? b.sag : b.ters}, {"parcalar", Json::array()}, {"mod", "freze"}}));
      EXPECT_EQ(isl.takim_no(), bno == 1 ? b.takim_sag : b.takim_ters);
      EXPECT_TRUE(isl._eklenecek_takimlar.empty());
    }
  }
}

}  // namespace
}  // namespace redav::islem
