// The checks of a computed path: machine travel, excess cuts of finishing,
// drilling warnings and the insert angles of a chain.
#include <gtest/gtest.h>

#include <cmath>

#include "compute/asiri_talas.hpp"
#include "compute/kurs.hpp"
#include "compute/matkap_uyari.hpp"
#include "hesap_yardim.hpp"
#include "toolpath/finis/uc_acisi.hpp"

namespace redav::islem {
namespace {

using test::arac;
using test::kayit;

std::vector<Hareket> noktalar(const std::vector<std::pair<double, double>>& ur, double y = 0.0) {
  std::vector<Hareket> h;
  for (auto [u, r] : ur) h.push_back(Hareket(1, u, r, u, r, 0.2, "dis", std::nullopt, y));
  return h;
}

struct KursOrnegi {
  const char* ad;
  std::string tur;
  std::vector<std::pair<double, double>> ur;
  double y;
  std::optional<Baglama> b;
  double x_kurs, z_kurs;
  std::vector<std::string> beklenen;
};

TEST(KursKontrol, TravelLines) {
  Baglama duz;
  duz.cene_yuzu_z = -40.0;
  Baglama ters;
  ters.ters = true;
  ters.cene_yuzu_z = 30.0;
  auto pr = test::parca({{-80, 0}, {-80, 20}, {0, 20}, {0, 0}});
  const std::vector<KursOrnegi> ornekler = {
      {"empty path", "dis_kaba", {}, 0, duz, 220, 450, {}},
      {"diameter within 0.001", "dis_kaba", {{0, 110.0004}}, 0, duz, 220, 10000, {}},
      {"diameter over",
       "dis_kaba",
       {{0, 115}},
       0,
       duz,
       220,
       10000,
       {"X kursu aşılıyor: Ø230.0 > tezgâh X kursu Ø220."}},
      {"X travel 0 is off", "dis_kaba", {{0, 115}}, 0, duz, 0, 10000, {}},
      {"cartesian face milling measures in the face plane",
       "alin_kontur",
       {{0, 100}},
       60,
       duz,
       220,
       10000,
       {"X kursu aşılıyor: Ø233.2 > tezgâh X kursu Ø220."}},
      {"radial live tool ignores y", "radyal_delme", {{0, 100}}, 60, duz, 220, 10000, {}},
      {"Z from the chuck face",
       "dis_kaba",
       {{-5, 10}, {480, 10}},
       0,
       duz,
       220,
       450,
       {"Z kursu aşılıyor: 520.0 mm > tezgâh Z kursu 450 mm."}},
      {"Z past the chuck face",
       "dis_kaba",
       {{-5, 10}, {480, 10}, {-60, 10}},
       0,
       duz,
       220,
       450,
       {"Z kursu aşılıyor: 540.0 mm > tezgâh Z kursu 450 mm."}},
      {"without a setup the face is at 0",
       "dis_kaba",
       {{10, 10}, {100, 10}},
       0,
       std::nullopt,
       220,
       99.5,
       {"Z kursu aşılıyor: 100.0 mm > tezgâh Z kursu 99.5 mm."}},
      {"turned round: face at z_min - cene_yuzu_z",
       "dis_kaba",
       {{0, 10}, {240, 10}},
       0,
       ters,
       220,
       349.5,
       {"Z kursu aşılıyor: 350.0 mm > tezgâh Z kursu 349.5 mm."}},
      {"Z travel 0 is off; both lines in order",
       "dis_kaba",
       {{0, 200}, {900, 10}},
       0,
       duz,
       220,
       0,
       {"X kursu aşılıyor: Ø400.0 > tezgâh X kursu Ø220."}},
      {"both lines",
       "dis_kaba",
       {{0, 200}, {900, 10}},
       0,
       duz,
       220,
       450,
       {"X kursu aşılıyor: Ø400.0 > tezgâh X kursu Ø220.", "Z kursu aşılıyor: 940.0 mm > tezgâh Z kursu 450 mm."}},
  };
  for (const KursOrnegi& o : ornekler) {
    Proje p;
    Tezgah tz = p.tz();
    tz.x_kurs = o.x_kurs;
    tz.z_kurs = o.z_kurs;
    p.tezgah = tz.sozluk();
    const Islem isl = kayit(o.tur, 1, 1);
    EXPECT_EQ(kurs_kontrol(p, isl, noktalar(o.ur, o.y), o.b ? &*o.b : nullptr, pr.get()), o.beklenen) << o.ad;
  }
}

// A bar r 10 over u -20..20, columns of 0.1.
Stok cubuk(double R = 10.0) {
  return Stok(-20.0 + 0.05, 0.1, std::vector<double>(400, R), std::vector<double>(400, 0.0));
}

TEST(AsiriTalas, RegionsOverTheLimitAndTheirLength) {
  const Takim t = arac("dis_kalem", 1, [](Takim& x) { x.uc_r = 0.0; });  // nose 0.05
  // A cut to r 7 (3 mm) between two descents and to r 9.5 elsewhere; the
  // nose (0.05) reaches the column next to each descent.
  auto yol = [](double derin_a, double derin_b) {
    return std::vector<Hareket>{Hareket(0, 20, 9.55, 20, 9.55),
                                Hareket(1, derin_b, 9.55, derin_b, 9.55, 0.1, "dis"),
                                Hareket(1, derin_b, 7.05, derin_b, 7.05, 0.1, "dis"),
                                Hareket(1, derin_a, 7.05, derin_a, 7.05, 0.1, "dis"),
                                Hareket(1, derin_a, 9.55, derin_a, 9.55, 0.1, "dis"),
                                Hareket(1, -20, 9.55, -20, 9.55, 0.1, "dis")};
  };
  const Stok s = cubuk();
  const auto b = asiri_talas(s, yol(-10.02, -2.02), &t, false, 1.0);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_NEAR(b[0].u_a, -10.05, 1e-9);
  EXPECT_NEAR(b[0].u_b, -2.05, 1e-9);
  EXPECT_NEAR(b[0].kalinlik, 3.0, 1e-9);
  EXPECT_EQ(s.ro, cubuk().ro);  // the stock is left as it was

  // A stretch shorter than 1 mm (a shoulder) is not reported; one of exactly
  // 1 mm (10 columns) is.
  EXPECT_TRUE(asiri_talas(s, yol(-10.02, -9.22), &t, false, 1.0).empty());
  EXPECT_EQ(asiri_talas(s, yol(-10.02, -9.12), &t, false, 1.0).size(), 1u);
  // A thickness exactly at the limit does not count.
  EXPECT_TRUE(asiri_talas(s, yol(-10.02, -2.02), &t, false, 3.0).empty());
  EXPECT_TRUE(asiri_talas(s, {}, &t, false, 1.0).empty());
  EXPECT_TRUE(asiri_talas(s, yol(-10.02, -2.02), nullptr, false, 1.0).empty());
}

TEST(AsiriTalas, CutThroughColumnsCountTheirWallAndEmptyColumnsSplitRegions) {
  const Takim t = arac("dis_kalem", 1, [](Takim& x) { x.uc_r = 0.0; });
  Stok s = cubuk();
  s.ro[s.indeks(0.0)] = s.ri[s.indeks(0.0)];  // one empty column in the middle
  const std::vector<Hareket> h = {Hareket(0, 20, 0.0, 20, 0.0), Hareket(1, -20, 0.0, -20, 0.0, 0.1, "dis")};
  const auto b = asiri_talas(s, h, &t, false, 1.0);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_NEAR(b[0].kalinlik, 10.0, 1e-9);
  EXPECT_NEAR(b[1].u_b, s.u(s.sutun_sayisi() - 1), 1e-9);  // closed at the last column
}

TEST(AsiriTalas, InnerWorkCountsBoreGrowthOnly) {
  const Takim t = arac("ic_kalem", 1, [](Takim& x) { x.uc_r = 0.0; });
  Stok s = Stok(-20.0 + 0.05, 0.1, std::vector<double>(400, 10.0), std::vector<double>(400, 2.0));
  const std::vector<Hareket> ic = {Hareket(0, 20, 4.95, 20, 4.95, 0, "ic"),
                                   Hareket(1, -20, 4.95, -20, 4.95, 0.1, "ic")};
  EXPECT_EQ(asiri_talas(s, ic, &t, true, 1.0).size(), 1u);
  // Outside material removed by an inner measurement does not count.
  const std::vector<Hareket> dis = {Hareket(0, 20, 6.05, 20, 6.05), Hareket(1, -20, 6.05, -20, 6.05, 0.1, "dis")};
  EXPECT_TRUE(asiri_talas(s, dis, &t, true, 1.0).empty());
}

TEST(FinisTalasKontrol, LimitFromTheAllowancesAndTheText) {
  const Takim t = arac("dis_kalem", 1, [](Takim& x) { x.uc_r = 0.0; });
  const Stok s = cubuk();
  // Cut 2.3 deep over the columns centred at u -42.5 .. -30.1.
  Stok uzun = Stok(-60.0, 0.1, std::vector<double>(800, 10.0), std::vector<double>(800, 0.0));
  const std::vector<Hareket> h = {
      Hareket(0, -30.13, 9.0, -30.13, 9.0), Hareket(1, -30.13, 7.75, -30.13, 7.75, 0.1, "dis"),
      Hareket(1, -42.47, 7.75, -42.47, 7.75, 0.1, "dis"), Hareket(1, -42.47, 9.0, -42.47, 9.0, 0.1, "dis")};
  const auto uy = _finis_talas_kontrol(uzun, h, &t, {{"pay_x", 0.5}, {"pay_z", 0.1}}, false);
  ASSERT_EQ(uy.size(), 1u);
  EXPECT_EQ(uy[0],
            "Finişte aşırı talaş: Z -42.50 … -30.10 arasında 2.30 mm (sınır 1.0 mm) — kaba bu bölgeyi "
            "almamış. Önce kaba / kanal işlemi ekleyin ya da cep / kanal atlama ayarını kabayla aynı yapın.");
  // pay_x 1.0 / pay_z 0.5: limit 1.5; yari_pay 0.8: limit 1.6; both still under 2.3.
  EXPECT_NE(_finis_talas_kontrol(uzun, h, &t, {{"pay_x", 1.0}, {"pay_z", 0.5}}, false, "Kaba + finişte")[0].find(
                "Kaba + finişte aşırı talaş: Z -42.50 … -30.10 arasında 2.30 mm (sınır 1.5 mm)"),
            std::string::npos);
  EXPECT_NE(_finis_talas_kontrol(uzun, h, &t, {{"yari_pay", 0.8}}, false)[0].find("(sınır 1.6 mm)"), std::string::npos);
  EXPECT_TRUE(_finis_talas_kontrol(uzun, h, &t, {{"pay_x", 2.0}}, false).empty());  // limit 3.0
  EXPECT_TRUE(_finis_talas_kontrol(s, {}, &t, Json::object(), false).empty());
}

// ---- drilling warnings

Takim matkap(const std::string& tip, double cap, bool ic_sog = false) {
  return arac("matkap", 1, [&](Takim& x) {
    x.matkap_tipi = tip;
    x.cap = cap;
    x.ic_sogutma = ic_sog;
  });
}

TEST(MatkapUyarilari, WorkedExamples) {
  Proje p;
  p.islemler.push_back(kayit("punta", 1, 2));
  p.islemler.push_back(kayit("delme", 1, 1));
  const Islem& isl = p.islemler[1];
  const Takim hss = matkap("hss", 10), udrill = matkap("udrill", 25);
  EXPECT_EQ(matkap_uyarilari(p, isl, &hss, {{"derinlik", 250}}),
            (std::vector<std::string>{"Delik derinliği 25.0×D — HSS matkap için en çok 20×D önerilir."}));
  EXPECT_EQ(matkap_uyarilari(p, isl, &udrill, {{"derinlik", 50}, {"x_ofset", 2}}),
            (std::vector<std::string>{
                "U-drill takım içinden (yüksek basınçlı) soğutmasız çalışmaz — tezgâhta iç soğutma tanımlı değil "
                "(Makine ayarları → Genel).",
                "U-drill X ofseti 2 mm büyük (Ø25 için en çok ≈1.5 mm) — merkez uç eksenden kayar, matkap titrer."}));
}

TEST(MatkapUyarilari, CentreHoleRule) {
  const Takim hss = matkap("hss", 10);
  const std::string punta_yok =
      "HSS matkap: önce punta deliği açın (bu bağlamada punta işlemi yok) — HSS matkap alında kayar.";
  struct Ornek {
    const char* ad;
    std::vector<Islem> once;
    bool uyari;
  };
  Islem kapali = kayit("punta", 1, 2);
  kapali.kayit["kapali"] = true;
  const std::vector<Ornek> ornekler = {
      {"none before", {}, true},
      {"disabled centre drilling", {kapali}, true},
      {"centre drilling in another setup", {kayit("punta", 2, 2)}, true},
      {"earlier drilling", {kayit("delme", 1, 3)}, false},
      {"earlier inner roughing", {kayit("ic_kaba", 1, 4)}, false},
  };
  for (const Ornek& o : ornekler) {
    Proje p;
    p.islemler = o.once;
    p.islemler.push_back(kayit("delme", 1, 1));
    EXPECT_EQ(matkap_uyarilari(p, p.islemler.back(), &hss, {{"derinlik", 20}}) == std::vector<std::string>{punta_yok},
              o.uyari)
        << o.ad;
  }
  // Centre drilling after the drilling operation does not count; a copy not
  // in the list sees every operation of its setup as earlier.
  Proje p;
  p.islemler = {kayit("delme", 1, 1), kayit("punta", 1, 2)};
  EXPECT_EQ(matkap_uyarilari(p, p.islemler[0], &hss, {{"derinlik", 20}}).size(), 1u);
  const Islem kopya = p.islemler[0];
  EXPECT_TRUE(matkap_uyarilari(p, kopya, &hss, {{"derinlik", 20}}).empty());
}

TEST(MatkapUyarilari, CoolantDepthAndOffsetRules) {
  Proje p;
  p.islemler = {kayit("punta", 1, 2), kayit("delme", 1, 1)};
  const Islem& isl = p.islemler[1];
  auto uy = [&](const Takim& t, const Json& tek) { return matkap_uyarilari(p, isl, &t, tek); };
  // Not a plain drill, or not a drilling operation: nothing.
  EXPECT_TRUE(uy(arac("kademeli_matkap", 1), {{"derinlik", 500}}).empty());
  const Takim hss = matkap("hss", 10);
  EXPECT_TRUE(matkap_uyarilari(p, p.islemler[0], &hss, {{"derinlik", 500}}).empty());
  EXPECT_TRUE(matkap_uyarilari(p, isl, nullptr, {{"derinlik", 500}}).empty());
  // The tool's own coolant flag names the type.
  EXPECT_EQ(uy(matkap("hss", 10, true), {{"derinlik", 20}}),
            (std::vector<std::string>{"HSS matkap iç soğutmalıdır — tezgâhta takım içinden soğutma tanımlı değil; "
                                      "talaş tahliyesi ve takım ömrü düşer."}));
  // Depth exactly at the limit, and 0: nothing.
  EXPECT_TRUE(uy(matkap("hss", 10), {{"derinlik", 200}}).empty());
  EXPECT_TRUE(uy(matkap("hss", 10), {{"derinlik", 0}}).empty());
  // Offsets.
  EXPECT_EQ(uy(matkap("hss", 10), {{"derinlik", 20}, {"x_ofset", -1}}),
            (std::vector<std::string>{"X ofset (çap büyütme) yalnız U-drill ile yapılır — yok sayıldı."}));
  Proje sogutmali = p;
  Tezgah tz = sogutmali.tz();
  tz.ic_sogutma = true;
  sogutmali.tezgah = tz.sozluk();
  const Islem& isl2 = sogutmali.islemler[1];
  const Takim u = matkap("udrill", 25);
  EXPECT_TRUE(matkap_uyarilari(sogutmali, isl2, &u, {{"derinlik", 50}, {"x_ofset", 1.5}}).empty());
  EXPECT_TRUE(matkap_uyarilari(sogutmali, isl2, &u, {{"derinlik", 50}, {"x_ofset", 0}}).empty());
  EXPECT_EQ(matkap_uyarilari(sogutmali, isl2, &u, {{"derinlik", 150}, {"x_ofset", -0.5}}),
            (std::vector<std::string>{"Delik derinliği 6.0×D — U-drill için en çok 5×D önerilir.",
                                      "U-drill X ofseti negatif olamaz (delik yalnız büyütülür)."}));
}

// ---- insert angles of a chain

TEST(UcAcisiKontrol, DescentAndRiseTexts) {
  const Takim v55 = arac("dis_kalem", 1, [](Takim& x) {
    x.uc_aci = 55.0;
    x.uc_kodu = "DNMG 110404";
  });
  EXPECT_EQ(uc_acisi_kontrol({{10, 20}, {5, 15}, {0, 15}}, &v55, false),
            (std::vector<std::string>{"Uç açısı yetersiz: profilde 45° iniş var; DNMG 110404 (κr 95°, ε 55°) en çok "
                                      "28° inebilir — arka kenar parçaya sürter. Daha ince uç (ör. V 35°, κr 93°) "
                                      "seçin."}));
  const Takim kr75 = arac("dis_kalem", 2, [](Takim& x) {
    x.yaklasma = 75.0;
    x.ad = "";
  });
  EXPECT_EQ(uc_acisi_kontrol({{10, 15}, {5, 15}, {5, 20}, {0, 20}}, &kr75, false),
            (std::vector<std::string>{"Yaklaşma açısı κr 75° — profildeki 90° omuz bu tutucuyla tam işlenemez."}));

  const Takim varsayilan = arac("dis_kalem", 3, [](Takim& x) {
    x.ad = "";
    x.uc_kodu = "";
  });
  auto inis = [](double derece) {
    const double a = derece * std::acos(-1.0) / 180.0;
    return Zincir{{10, 20}, {0, 20 - 10 * std::tan(a)}};
  };
  EXPECT_TRUE(uc_acisi_kontrol(inis(3.4), &varsayilan, false).empty());
  const auto uy = uc_acisi_kontrol(inis(3.6), &varsayilan, false);
  ASSERT_EQ(uy.size(), 1u);
  EXPECT_NE(uy[0].find("iniş var;  (κr 95°, ε 80°) en çok 3°"), std::string::npos);

  const Takim kr90 = arac("dis_kalem", 4, [](Takim& x) { x.yaklasma = 90.0; });
  EXPECT_TRUE(uc_acisi_kontrol({{10, 15}, {5, 15}, {5, 20}, {0, 20}}, &kr90, false).empty());
}

TEST(UcAcisiKontrol, ToolsAndChainsThatAreNotChecked) {
  const Zincir z = {{10, 20}, {5, 15}, {0, 15}};
  const Takim yuvarlak = arac("dis_kalem", 1, [](Takim& x) { x.uc_sekil = "R"; });
  EXPECT_TRUE(uc_acisi_kontrol(z, &yuvarlak, false).empty());
  for (const char* tur : {"dis_kanal", "dis_dis", "matkap"}) {
    const Takim t = arac(tur, 1);
    EXPECT_TRUE(uc_acisi_kontrol(z, &t, false).empty()) << tur;
  }
  const Takim t = arac("dis_kalem", 1);
  EXPECT_TRUE(uc_acisi_kontrol({{1, 1}}, &t, false).empty());
  EXPECT_TRUE(uc_acisi_kontrol({}, &t, false).empty());
  EXPECT_TRUE(uc_acisi_kontrol(z, nullptr, false).empty());
  // A segment running back toward +u is ignored whatever its slope.
  EXPECT_TRUE(uc_acisi_kontrol({{0, 20}, {10, 10}}, &t, false).empty());
  // Inside, a step to a larger radius is a descent.
  EXPECT_EQ(uc_acisi_kontrol({{10, 10}, {5, 15}, {0, 15}}, &t, true).size(), 1u);
  EXPECT_TRUE(uc_acisi_kontrol({{10, 15}, {5, 10}, {0, 10}}, &t, true).empty());
}

}  // namespace
}  // namespace redav::islem
