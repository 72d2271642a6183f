// Main road of the geometry page: a part is analysed, a new outer roughing
// operation gets its chain from the proposal, or from clicks and a contour
// run, is saved and computed through the host, and the setup's program
// carries the chain as the roughing cycle's contour.
#include <gtest/gtest.h>

#include <charconv>
#include <sstream>

#include "compute/hesap_yardim.hpp"
#include "gcode/program/program.hpp"
#include "gcode/program/yazicilar.hpp"
#include "geometri_yardim.hpp"
#include "model/islem/varsayilan.hpp"
#include "toolpath/zincir/oneri.hpp"
#include "toolpath/zincir/zincir.hpp"

namespace redav {
namespace {

// The value of word `harf` in a block, when it has one.
std::optional<double> kelime(const std::string& satir, char harf) {
  std::istringstream s(satir);
  std::string k;
  while (s >> k) {
    if (k.size() < 2 || k[0] != harf) continue;
    double v = 0;
    auto [p, ec] = std::from_chars(k.data() + 1, k.data() + k.size(), v);
    if (ec == std::errc() && (p == k.data() + k.size() || *p == '.')) return v;
  }
  return std::nullopt;
}

// The labelled contour of the first G71 with P and Q: the first X and Z
// words after the P label and the position reached at the Q label.
struct Kontur {
  std::optional<double> x0, z0;
  double x1 = 0, z1 = 0;
  bool var = false;
};

Kontur g71_konturu(const std::string& program) {
  std::vector<std::string> satirlar;
  std::istringstream s(program);
  for (std::string l; std::getline(s, l);) satirlar.push_back(l);
  Kontur k;
  std::optional<double> p, q;
  for (const std::string& l : satirlar)
    if (l.find("G71") != std::string::npos && kelime(l, 'P') && kelime(l, 'Q')) {
      p = kelime(l, 'P');
      q = kelime(l, 'Q');
      break;
    }
  if (!p) return k;
  bool icinde = false;
  for (const std::string& l : satirlar) {
    const std::optional<double> n = kelime(l, 'N');
    if (n && *n == *p) icinde = true;
    if (!icinde) continue;
    if (auto x = kelime(l, 'X')) {
      if (!k.x0) k.x0 = x;
      k.x1 = *x;
    }
    if (auto z = kelime(l, 'Z')) {
      if (!k.z0) k.z0 = z;
      k.z1 = *z;
    }
    if (n && *n == *q) {
      k.var = true;
      break;
    }
  }
  return k;
}

TEST(GeometriSecimiAnaYol, ProposalAndContourRunReachTheRoughingCycle) {
  const Poligon2 kademeli = {{-60, 0}, {-60, 20}, {-30, 20}, {-30, 15}, {0, 15}, {0, 0}};
  auto hp = test::hesap_profili(test::parca(kademeli));
  const Profil& pr = hp->pr();
  auto bul = [&](Nokta2 a, Nokta2 b) {
    for (std::size_t i = 0; i < pr.parcalar.size(); ++i) {
      const Parca2& e = pr.parcalar[i];
      if ((uzaklik(e.a(), a) < 1e-6 && uzaklik(e.b(), b) < 1e-6) || (uzaklik(e.a(), b) < 1e-6 && uzaklik(e.b(), a) < 1e-6))
        return i;
    }
    ADD_FAILURE() << "no element";
    return std::size_t{0};
  };
  const std::size_t alin = bul({0, 0}, {0, 15});
  const std::size_t sil30 = bul({0, 15}, {-30, 15});
  const std::size_t omuz = bul({-30, 15}, {-30, 20});

  for (const bool elle : {false, true}) {
    SCOPED_TRACE(elle ? "clicks and run" : "proposal");
    test::GeoDuzeni p;
    p.port.sahip_.hp = hp;
    p.proje() = test::proje_kur(44, 62, {test::arac("dis_kalem", 1)});
    // The jaws hold everything left of z -45.
    p.proje().baglamalar[0].isleme_z0 = -45;
    const Baglama b = p.proje().baglamalar[0];
    Islem yeni = islem::varsayilan_islem(p.proje(), hp->islem_profili(), "dis_kaba", 1);
    IslemPenceresi& w = p.ac_geo(yeni, hp->profil(), true);
    GeometriSecimi& g = w.geo;
    g._temizle();
    ASSERT_TRUE(w.isl.geometri()["parcalar"].empty());

    std::vector<std::size_t> beklenen;
    if (!elle) {
      g._onerilen();
      const ParcaListesi oneri = otomatik_geometri(pr, "dis_kaba", &b, &p.proje().baglamalar);
      ASSERT_FALSE(oneri.empty());
      Json j = Json::array();
      for (std::size_t i : oneri) j.push_back(i);
      EXPECT_EQ(w.isl.geometri()["parcalar"], j);
      EXPECT_EQ(p.kaynak(), "otomatik");
      beklenen = g._sirali_secim();
      EXPECT_EQ(beklenen.front(), sil30);
    } else {
      g.sayfa.mod_var->set(std::string("elle"));
      g._mod_degisti();
      // The right face clicked near the axis: the chain goes on from its
      // outer end, up to the jaws.
      g._geo_tik(p.nokta({0, 1}));
      g._kontur_sona();
      EXPECT_EQ(p.port.durum_.text, "2 kontur eklendi — dallanmada durdu.");
      beklenen = {alin, sil30, omuz};
      EXPECT_EQ(g._sirali_secim(), beklenen);
      EXPECT_EQ(p.kaynak(), "elle");
    }

    ASSERT_TRUE(w._kaydet(true));
    EXPECT_EQ(p.port.postaci_.calistir(), 1);
    const Islem* s = p.projede(yeni.id());
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->hesaplandi());
    ASSERT_TRUE(s->_yol);
    EXPECT_FALSE(s->_yol->hareketler.empty());
    Json j = Json::array();
    for (std::size_t i : beklenen) j.push_back(i);
    if (elle) EXPECT_EQ(s->geometri()["parcalar"], j);
    EXPECT_EQ(s->geometri()["kaynak"]["tur"], elle ? "elle" : "otomatik");

    // The roughing cycle's contour runs from the chain's first point to its last.
    ProgramSecenekleri o;
    o.kontrol = "Fanuc";
    o.satir_no = false;
    o.cevrim = true;
    o.telafi = true;
    const ProgramMetni prog = baglama_programi(p.proje(), pr, b, o);
    const Kontur k = g71_konturu(prog.metin);
    ASSERT_TRUE(k.var) << prog.metin;
    const Zincir z = zincir(pr, s->geometri(), &b);
    ASSERT_GE(z.size(), 2u);
    const double kay = kaydirma(p.proje(), b);
    ASSERT_TRUE(k.x0 && k.z0);
    EXPECT_NEAR(*k.x0, 2 * z.front().r, 1e-3) << prog.metin;
    EXPECT_NEAR(*k.z0, z.front().z - kay, 1e-3) << prog.metin;
    EXPECT_NEAR(k.x1, 2 * z.back().r, 1e-3) << prog.metin;
    EXPECT_NEAR(k.z1, z.back().z - kay, 1e-3) << prog.metin;
  }
}

}  // namespace
}  // namespace redav
