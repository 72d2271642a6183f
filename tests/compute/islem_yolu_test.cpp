// One operation's computation: roads by type and tool, safe distances,
// live-tool spindle data, and the refusals of values that cannot be used.
#include "compute/islem_yolu.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "hesap_yardim.hpp"

namespace redav::islem {
namespace {

using test::arac;
using test::iceriyor;
using test::kayit;

const Poligon2 KADEMELI = {{-60, 0}, {-60, 20}, {-30, 20}, {-30, 15}, {0, 15}, {0, 0}};

test::Tezgahta tezgah(std::vector<Takim> takimlar) { return test::tezgaha_koy(KADEMELI, 44, 62, takimlar); }

double en_buyuk_r(const Yol& y) {
  double r = 0.0;
  for (const Hareket& h : y.hareketler) r = std::max(r, h.r);
  return r;
}

TEST(IslemYolu, WithoutAToolOnlyTheWarning) {
  const auto m = tezgah({arac("dis_kalem", 1)});
  for (Islem isl : {kayit("dis_kaba", 1, 9, {{"vc", 200}}), [] {
                      Islem i = kayit("dis_kaba", 1, 1, {{"vc", 200}});
                      i.kayit.erase("takim_no");
                      return i;
                    }()}) {
    const Yol y = m.yol(isl);
    EXPECT_EQ(y.uyarilar, (std::vector<std::string>{"Takım seçilmedi."}));
    EXPECT_TRUE(y.hareketler.empty());
    EXPECT_EQ(y.takim_no, 0);
    EXPECT_EQ(y.sure, 0.0);
    EXPECT_EQ(y.ozet, "");
    EXPECT_EQ(y.devir, Json::object());
  }
}

TEST(IslemYolu, MachineCommandNeedsNoTool) {
  const auto m = tezgah({});
  Islem isl = kayit("tezgah_komutu", 1, 0, {{"komut", "m01"}});
  const Yol y = m.yol(isl);
  EXPECT_TRUE(y.uyarilar.empty());
  EXPECT_EQ(y.ozet, "İsteğe bağlı durma (M01)");
}

TEST(IslemYolu, UnsuitableToolKindIsWarnedAndStillComputed) {
  const Takim kanal = arac("dis_kanal", 4, [](Takim& x) { x.genislik = 3.0; });
  const auto m = tezgah({kanal});
  Islem isl = test::alin_kaydi(1, 4, "Alın");
  const Yol y = m.yol(isl);
  ASSERT_FALSE(y.uyarilar.empty());
  EXPECT_EQ(y.uyarilar.front(), "Seçilen takım (" + kanal.tur_adi() + ") bu işleme uygun değil.");
  EXPECT_FALSE(y.hareketler.empty());
}

TEST(IslemYolu, SideMountedToolTakesTheSideRoadForOuterTurningOnly) {
  const Takim yan = arac("dis_kalem", 3, [](Takim& x) { x.bakis = "aynaya"; });
  ASSERT_TRUE(yan.yan_mi());
  const auto m = tezgah({yan});
  Islem dis = kayit("dis_finis", 1, 3, {{"vc", 200}, {"f", 0.1}}, {{"parcalar", m.oneri("dis_finis")}});
  const Yol y = m.yol(dis);
  EXPECT_FALSE(iceriyor(y.uyarilar, "bu işleme uygun değil"));
  EXPECT_EQ(y.uyarilar.back(),
            "Dönük takım (uç aynaya bakıyor): yan girinti simülasyondaki kalan malzemeye "
            "yansımaz (sütun modeli alttan kesik bölgeyi gösteremez).");
  EXPECT_TRUE(std::all_of(y.hareketler.begin(), y.hareketler.end(), [](const Hareket& h) { return h.tur == "yan"; }));
  EXPECT_FALSE(y.ozet.empty());

  EXPECT_FALSE(y.hareketler.empty());

  // Roughing with "kaba+finis" and no finishing feed: a finishing pass
  // follows, at half the feed; with "kaba" the roughing stands alone.
  const Takim disa = arac("dis_kalem", 4, [](Takim& x) { x.bakis = "disa"; });
  const auto m2 = tezgah({disa});
  Islem kaba = kayit("dis_kaba", 1, 4, {{"vc", 200}, {"f", 0.25}, {"ap", 1.0}, {"calisma", "kaba+finis"}},
                     {{"parcalar", m2.oneri("dis_kaba")}});
  const Yol yk = m2.yol(kaba);
  EXPECT_TRUE(yk.uyarilar.back().starts_with("Dönük takım (uç dışa bakıyor)"));
  EXPECT_TRUE(std::any_of(yk.hareketler.begin(), yk.hareketler.end(),
                          [](const Hareket& h) { return h.g == 1 && h.f == 0.125; }));
  Islem yalniz = kaba;
  yalniz.ic_kayit("teknoloji")["calisma"] = "kaba";
  const Yol yy = m2.yol(yalniz);
  EXPECT_FALSE(yy.hareketler.empty());
  EXPECT_LT(yy.hareketler.size(), yk.hareketler.size());

  Islem ic = kayit("ic_finis", 1, 3, {{"vc", 200}, {"f", 0.1}});
  EXPECT_TRUE(iceriyor(m.yol(ic).uyarilar, "bu işleme uygun değil"));
}

TEST(IslemYolu, WritersSeeTheOperationsOwnSafeDistances) {
  const auto m = tezgah({arac("dis_kalem", 1)});
  auto yol = [&](Json baglanti) {
    Islem isl = test::alin_kaydi(1, 1, "Alın");
    if (!baglanti.is_null()) isl.kayit["baglanti"] = baglanti;
    return m.yol(isl);
  };
  const double R0 = en_buyuk_r(yol(nullptr));  // the standing 2.0
  EXPECT_NEAR(en_buyuk_r(yol({{"guvenli", 5}})) - R0, 3.0, 1e-9);
  EXPECT_NEAR(en_buyuk_r(yol({{"guvenli", 80}, {"guvenli_z", 0.1}})) - R0, 48.0, 1e-9);
  EXPECT_NEAR(en_buyuk_r(yol({{"guvenli", 0.1}})) - R0, -1.8, 1e-9);
  // Nothing is left behind: the next operation sees its own values again.
  EXPECT_NEAR(en_buyuk_r(yol(nullptr)), R0, 1e-12);
}

struct CanliOrnegi {
  const char* ad;
  Json tek;
  double cap;
  Json devir;
  std::vector<std::string> uyarilar;
};

TEST(IslemYolu, LiveToolSpindleData) {
  const std::string yok = "Bu işlem türünün yolu henüz hesaplanamıyor: Radyal delme (C ekseni, canlı takım).";
  const std::vector<CanliOrnegi> ornekler = {
      {"speed from vc",
       {{"vc", 100}},
       10,
       {{"sabit_kesme", false}, {"s", 3183}, {"max", 6000}, {"canli", true}},
       {yok}},
      {"no diameter counts 0.5",
       {{"vc", 100}},
       0,
       {{"sabit_kesme", false}, {"s", 6000}, {"max", 6000}, {"canli", true}},
       {yok}},
      {"operation limit",
       {{"vc", 100}, {"max_devir", 2000}},
       10,
       {{"sabit_kesme", false}, {"s", 2000}, {"max", 2000}, {"canli", true}},
       {yok}},
      {"typed above the live-tool maximum",
       {{"vc", 100}, {"devir_mod", "sabit"}, {"devir", 8000}, {"max_devir", 3000}},
       10,
       {{"sabit_kesme", false}, {"s", 6000}, {"max", 3000}, {"canli", true}},
       {"Girilen devir 8000 dev/dk canlı takımın en yüksek devrini (6000) aşıyor — 6000 ile sınırlandı.", yok}},
  };
  for (const CanliOrnegi& o : ornekler) {
    const auto m = tezgah({arac("doner_matkap", 13, [&](Takim& x) { x.cap = o.cap; })});
    Islem isl = kayit("radyal_delme", 1, 13, o.tek);
    const Yol y = m.yol(isl);
    EXPECT_EQ(y.devir, o.devir) << o.ad;
    EXPECT_EQ(y.uyarilar, o.uyarilar) << o.ad;
    EXPECT_EQ(y.ozet, "0 hareket · 0.00 dk") << o.ad;
  }
}

TEST(IslemYolu, LiveToolPathsComeFromTheGeneratorGiven) {
  const auto m = tezgah({arac("doner_matkap", 13)});
  HesapOrtami o;
  std::int64_t gorulen = 0;
  o.canli = [&](const Proje&, const Profil&, const Islem&, const Takim&, const Baglama* b, std::int64_t n,
                const Stok&) {
    gorulen = n;
    EXPECT_NE(b, nullptr);
    CanliYolSonucu r;
    r.hareketler = {Hareket(0, 0, 30, 0, 30, 0, "freze_radyal"), Hareket(1, 0, 10, 0, 10, 100, "freze_radyal")};
    r.uyarilar = {"üretici"};
    r.cevrim = {Json{{"delik", 1}}};
    return r;
  };
  Islem isl = kayit("radyal_delme", 1, 13, {{"vc", 100}});
  const Yol y = islem_yolu(m.proje, *m.hp, isl, m.s, m.hedef, o);
  EXPECT_EQ(gorulen, 3183);
  EXPECT_EQ(y.hareketler.size(), 2u);
  EXPECT_EQ(y.uyarilar, (std::vector<std::string>{"üretici"}));
  EXPECT_EQ(y.cevrim.size(), 1u);
  EXPECT_NEAR(y.sure, 20.0 / 100.0 + 0.05, 1e-12);
  EXPECT_EQ(y.ozet, "2 hareket · 0.25 dk");
}

TEST(IslemYolu, UnusableTechnologyValuesGiveAWarningAndNoPath) {
  const auto m = tezgah({arac("dis_kalem", 1)});
  struct Ornek {
    Json tek;
    std::string uyari;
  };
  const std::vector<Ornek> ornekler = {
      {{{"vc", 200}, {"f", 0.2}, {"ap", "iki"}}, "Teknoloji değeri sayı değil: ap = iki — yol hesaplanmadı."},
      {{{"vc", 200}, {"f", 1e9}, {"ap", 1}},
       "Teknoloji değeri aralık dışında: f = 1e+09 (0 … 100000) — yol hesaplanmadı."},
      {{{"vc", -5}, {"f", 0.2}, {"ap", 1}}, "Teknoloji değeri aralık dışında: vc = -5 (0 … 10000) — yol hesaplanmadı."},
      {{{"vc", 200}, {"f", 0.2}, {"ap", Json::array()}}, "Teknoloji değeri sayı değil: ap = [] — yol hesaplanmadı."},
      // A value the writer needs but the record lacks: the writer's own message.
      {{{"vc", 200}, {"f", 0.2}}, "Teknoloji değeri eksik: ap"},
  };
  for (const Ornek& o : ornekler) {
    Islem isl = kayit("alin", 1, 1, o.tek);
    const Yol y = m.yol(isl);
    EXPECT_TRUE(y.hareketler.empty()) << o.tek.dump();
    EXPECT_EQ(y.uyarilar, (std::vector<std::string>{o.uyari})) << o.tek.dump();
    EXPECT_EQ(y.ozet, "0 hareket · 0.00 dk");
  }
  // Numeric text and empty values pass the check.
  Islem metin = kayit("alin", 1, 1, {{"vc", "200"}, {"f", "0,2"}, {"ap", 1}, {"pay_z", ""}});
  EXPECT_FALSE(m.yol(metin).hareketler.empty());
}

TEST(IslemYolu, AxialToolWithoutDiameterIsRefused) {
  const auto m = tezgah({arac("matkap", 5, [](Takim& x) { x.cap = 0.0; })});
  Islem isl = kayit("delme", 1, 5, {{"vc", 25}, {"f", 0.1}, {"derinlik", 20}});
  const Yol y = m.yol(isl);
  EXPECT_TRUE(y.hareketler.empty());
  EXPECT_EQ(
      y.uyarilar,
      (std::vector<std::string>{"Takım çapı geçersiz (T5, Ø0) — delik takımının çapını girin; yol hesaplanmadı."}));
}

TEST(IslemYolu, OverlongPathsAreRefused) {
  Yol y;
  y.hareketler.assign(11, Hareket(1, 0, 0, 0, 0));
  EXPECT_FALSE(hareket_siniri(y, 11));
  EXPECT_TRUE(hareket_siniri(y, 10));
  EXPECT_TRUE(y.hareketler.empty());
  EXPECT_EQ(y.uyarilar,
            (std::vector<std::string>{
                "Yol çok uzun: 11 hareket (en çok 10) — yol hesaplanmadı; paso / adım değerlerini büyütün."}));
}

}  // namespace
}  // namespace redav::islem
