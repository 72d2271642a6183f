#include <stdexcept>

#include <gtest/gtest.h>

#include "core/hata.hpp"
#include "render/delik_cizim/delik_cizim.hpp"

namespace redav::delik_cizim {
namespace {

using V = std::vector<double>;

struct Fikstur {
  Proje p;
  islem::IslemProfili pr;
  Islem isl;

  explicit Fikstur(double cap = 10.0, double uc_acisi = 118.0, std::string tur = "matkap", std::string tip = "hss") {
    Takim t;
    t.no = 5;
    t.tur = std::move(tur);
    t.cap = cap;
    t.uc_acisi = uc_acisi;
    t.matkap_tipi = std::move(tip);
    p.takimlar.push_back(t.sozluk());
    Baglama b1, b2;
    b1.no = 1;
    b2.no = 2;
    b2.ters = true;
    p.baglamalar = {b1, b2};
    isl.kayit = {{"id", 1}, {"tur", "delme"}, {"baglama", 2}, {"takim_no", 5},
                 {"teknoloji", {{"derinlik", 20.0}}}};
  }
  Json& tek() { return isl.kayit["teknoloji"]; }
  std::optional<DelikCizimVerisi> bilgi(const OnGorunus& on = {}) const { return delik_cizim::bilgi(p, pr, isl, on); }
};

TEST(DelikCizimVeri, TipLengthFollowsThePointAngle) {
  struct Durum {
    double aci, t_uc;
  };
  for (Durum d : {Durum{118, 3.0043}, Durum{140, 1.8199}, Durum{0, 3.0043}, Durum{179, 0}, Durum{180, 0}}) {
    Fikstur f(10.0, d.aci);
    auto v = f.bilgi();
    ASSERT_TRUE(v) << d.aci;
    EXPECT_NEAR(v->t_uc, d.t_uc, 5e-5) << d.aci;
    EXPECT_DOUBLE_EQ(v->R, 5.0);
  }
}

TEST(DelikCizimVeri, TipExcludedOrIncludedPlacesTheTipAndTheShoulder) {
  struct Durum {
    const char* ad;
    Json uc_haric;  // null: absent
    bool haric;
  };
  for (const Durum& d : {Durum{"absent", nullptr, true}, Durum{"true", true, true}, Durum{"false", false, false},
                         Durum{"zero", 0, false}}) {
    Fikstur f;
    if (!d.uc_haric.is_null()) f.tek()["uc_haric"] = d.uc_haric;
    auto v = f.bilgi();
    ASSERT_TRUE(v) << d.ad;
    EXPECT_EQ(v->uc_haric, d.haric) << d.ad;
    EXPECT_DOUBLE_EQ(v->derin, 20.0);
    EXPECT_DOUBLE_EQ(v->u_tam, v->u_uc + v->t_uc) << d.ad;
    if (d.haric) {
      EXPECT_DOUBLE_EQ(v->u_tam, -20.0) << d.ad;
    } else {
      EXPECT_DOUBLE_EQ(v->u_uc, -20.0) << d.ad;
    }
  }
  // A flat-bottomed tool: tip and shoulder coincide either way.
  Fikstur f(10.0, 180.0);
  f.tek()["uc_haric"] = true;
  auto v = f.bilgi();
  EXPECT_DOUBLE_EQ(v->u_uc, -20.0);
  EXPECT_DOUBLE_EQ(v->u_tam, -20.0);
}

TEST(DelikCizimVeri, OnlyAUDrillHasARadialOffsetAndNeverANegativeOne) {
  struct Durum {
    const char* ad;
    std::string tur, tip;
    Json x;
    double off;
  };
  const Durum durumlar[] = {
      {"U-drill", "matkap", "udrill", 1.5, 1.5},
      {"U-drill, negative", "matkap", "udrill", -2.0, 0.0},
      {"U-drill, absent", "matkap", "udrill", nullptr, 0.0},
      {"carbide drill", "matkap", "karbur", 1.5, 0.0},
      {"live drill", "doner_matkap", "udrill", 1.5, 0.0},
  };
  for (const auto& d : durumlar) {
    Fikstur f(20.0, 180.0, d.tur, d.tip);
    if (!d.x.is_null()) f.tek()["x_ofset"] = d.x;
    auto v = f.bilgi();
    ASSERT_TRUE(v) << d.ad;
    EXPECT_DOUBLE_EQ(v->off, d.off) << d.ad;
  }
}

TEST(DelikCizimVeri, PecksStopShortOfTheTip) {
  struct Durum {
    const char* ad;
    Json gaga;
    bool haric;
    V beklenen;
  };
  const Durum durumlar[] = {
      {"tip excluded", 10.0, true, {-10, -20}},
      {"tip included", 10.0, false, {-10}},
      {"step equal to the depth, excluded", 20.0, true, {-20}},
      {"step equal to the depth, included", 20.0, false, {}},
      {"no pecking", 0.0, true, {}},
      {"absent", nullptr, true, {}},
      {"negative", -5.0, true, {}},
      {"numeric text", "10", true, {-10, -20}},
  };
  for (const auto& d : durumlar) {
    Fikstur f;
    f.tek()["uc_haric"] = d.haric;
    if (!d.gaga.is_null()) f.tek()["gaga"] = d.gaga;
    auto v = f.bilgi();
    ASSERT_TRUE(v) << d.ad;
    EXPECT_EQ(v->gagalar, d.beklenen) << d.ad;
  }
}

TEST(DelikCizimVeri, MoreThanAThousandPecksRecordNone) {
  // Step 1/64 is exact in binary, so the positions are exact too.
  const double g = 1.0 / 64;
  struct Durum {
    double derin;
    std::size_t sayi;
  };
  for (Durum d : {Durum{1000 * g, 999}, Durum{1001 * g, 1000}, Durum{1002 * g, 0}, Durum{1e12, 0}}) {
    Fikstur f;
    f.tek()["uc_haric"] = false;
    f.tek()["derinlik"] = d.derin;
    f.tek()["gaga"] = g;
    auto v = f.bilgi();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->gagalar.size(), d.sayi) << d.derin;
  }
}

TEST(DelikCizimVeri, SilhouetteComesFromTheFrontViewOrTheFivePointOutline) {
  const Poligon2 yedek = {{0, 0}, {3.0043, 5}, {30, 5}, {30, -5}, {3.0043, -5}};
  auto yakin = [](const Poligon2& a, const Poligon2& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (std::abs(a[i].z - b[i].z) > 1e-4 || std::abs(a[i].r - b[i].r) > 1e-9) return false;
    return true;
  };
  Fikstur f;
  EXPECT_TRUE(yakin(f.bilgi()->poli, yedek));
  // The first polygon of the front view, for the tool of the operation.
  const Poligon2 on = {{0, 0}, {3, 5}, {80, 5}, {80, -5}, {3, -5}};
  auto v = f.bilgi([&](const Takim& t) {
    EXPECT_EQ(t.no, 5);
    return std::vector<Poligon2>{on, {{1, 1}, {2, 2}, {3, 3}}};
  });
  EXPECT_EQ(v->poli, on);
  // A failing front view or one without polygons falls back; an empty first
  // polygon stays empty.
  EXPECT_TRUE(yakin(f.bilgi([](const Takim&) -> std::vector<Poligon2> { throw std::runtime_error("yok"); })->poli,
                    yedek));
  EXPECT_TRUE(yakin(f.bilgi([](const Takim&) { return std::vector<Poligon2>{}; })->poli, yedek));
  EXPECT_TRUE(f.bilgi([](const Takim&) { return std::vector<Poligon2>{{}}; })->poli.empty());
  // The outline's length: the depth when it is longer than three diameters.
  f.tek()["derinlik"] = 45.0;
  EXPECT_DOUBLE_EQ(f.bilgi()->poli[2].z, 45.0);
}

TEST(DelikCizimVeri, OperationsWithoutADrawingGiveNothing) {
  struct Durum {
    const char* ad;
    std::function<void(Fikstur&)> degistir;
  };
  const Durum durumlar[] = {
      {"turning type", [](Fikstur& f) { f.isl.kayit["tur"] = "dis_kaba"; }},
      {"no tool number", [](Fikstur& f) { f.isl.kayit["takim_no"] = 0; }},
      {"no such tool", [](Fikstur& f) { f.isl.kayit["takim_no"] = 9; }},
      {"tool without diameter", [](Fikstur& f) { f.p.takimlar[0]["cap"] = 0.0; }},
      {"depth that is no number", [](Fikstur& f) { f.tek()["derinlik"] = "derin"; }},
      {"picked point that is no number",
       [](Fikstur& f) {
         f.tek()["derinlik_modu"] = "nokta";
         f.tek()["dip_z"] = "x";
       }},
  };
  for (const auto& d : durumlar) {
    Fikstur f;
    d.degistir(f);
    EXPECT_FALSE(f.bilgi()) << d.ad;
  }
}

TEST(DelikCizimVeri, ReamingSetupModeAndPickedPointAreCarried) {
  Fikstur f;
  f.isl.kayit["tur"] = "raybalama";
  auto v = f.bilgi();
  ASSERT_TRUE(v);
  ASSERT_TRUE(v->b);
  EXPECT_EQ(v->b->no, 2);
  EXPECT_TRUE(v->b->ters);
  EXPECT_EQ(v->mod, "deger");
  EXPECT_FALSE(v->dip_z);
  EXPECT_EQ(v->t.no, 5);

  // Picked bottom in a turned-round setup: the depth counts from the part's
  // left end, here z_min = -50.
  f.pr.z_min = -50;
  f.tek()["derinlik_modu"] = "nokta";
  f.tek()["dip_z"] = -35.0;
  v = f.bilgi();
  EXPECT_EQ(v->mod, "nokta");
  EXPECT_EQ(v->dip_z, -35.0);
  EXPECT_DOUBLE_EQ(v->derin, 15.0);

  // No setup with the operation's number: still drawn, without a setup.
  f.isl.kayit["baglama"] = 7;
  v = f.bilgi();
  ASSERT_TRUE(v);
  EXPECT_FALSE(v->b);
  EXPECT_DOUBLE_EQ(v->derin, 35.0);
}

TEST(DelikCizimVeri, TechnologyValueThatIsNoNumberIsAnError) {
  for (const char* anahtar : {"gaga", "x_ofset"}) {
    Fikstur f(10.0, 180.0, "matkap", "udrill");
    f.tek()[anahtar] = "çok";
    EXPECT_THROW(f.bilgi(), KullaniciHatasi) << anahtar;
  }
}

}  // namespace
}  // namespace redav::delik_cizim
