// Compute-all: visiting order, the key chain (reuse and invalidation), the
// branches of an operation and the checks of the pass.
#include "compute/hesapla.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "compute/carpisma.hpp"
#include "core/hata.hpp"
#include "hesap_yardim.hpp"

namespace redav::islem {
namespace {

using test::arac;
using test::kayit;

const Poligon2 KADEMELI = {{-60, 0}, {-60, 20}, {-30, 20}, {-30, 15}, {0, 15}, {0, 0}};

struct Kurulum {
  std::shared_ptr<const HesapProfili> hp = test::hesap_profili(test::parca(KADEMELI));
  Proje proje = test::proje_kur(44, 62, {arac("dis_kalem", 1)});

  // Expectations here assume no collision finding: the checker that finds
  // nothing unless one is given.
  HesapSonucu hesapla(CarpismaModu mod = CarpismaModu::hemen, HesapOrtami o = {}) {
    if (!o.carpisma) o.carpisma = &test::temel_denetci();
    return hesapla_hepsi(proje, *hp, mod, o);
  }
  std::vector<const Yol*> yollar() const {
    std::vector<const Yol*> v;
    for (const Islem& i : proje.islemler) v.push_back(i._yol.get());
    return v;
  }
};

// Facing ops whose depth steps 0.5 mm apart, so each removes material.
Islem alin(const std::string& ad, std::int64_t baglama = 1, double pay = 0.0) {
  return kayit("alin", baglama, 1, {{"vc", 200}, {"f", 0.2}, {"ap", 1.0}, {"mod", "kaba"}, {"pay_z", pay}}, {}, ad);
}

Baglama ters_baglama() {
  Baglama b;
  b.no = 2;
  b.ters = true;
  b.kavrama_cap = 40;
  b.cene_yuzu_z = -40;
  b.isleme_z0 = -60;
  b.isleme_z1 = -30;
  return b;
}

TEST(HesaplaHepsi, WithoutSetupsNothingIsVisited) {
  Kurulum k;
  k.proje.baglamalar.clear();
  k.proje.islemler = {alin("A")};
  const HesapSonucu r = k.hesapla();
  EXPECT_TRUE(r.uyarilar.empty());
  EXPECT_EQ(r.stok.ro, stok_ham(k.proje, k.hp->pr()).ro);
  EXPECT_EQ(r.hedef.ro, k.hp->_hedef(r.stok).ro);
  EXPECT_TRUE(k.proje.islemler[0]._anahtar.empty());
  EXPECT_FALSE(k.proje.islemler[0]._yol);
}

TEST(HesaplaHepsi, VisitsSetupBySetupAndChainsTheStock) {
  Kurulum k;
  k.proje.baglamalar.push_back(ters_baglama());
  k.proje.islemler = {alin("A", 1, 1.5), alin("B", 2, 0.0), alin("C", 1, 1.0)};
  std::vector<std::string> sira;
  HesapOrtami o;
  o.ilerleme = [&](std::size_t i, std::size_t n, const std::string& ad) {
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(i, sira.size());
    sira.push_back(ad);
  };
  k.hesapla(CarpismaModu::hemen, o);
  EXPECT_EQ(sira, (std::vector<std::string>{"A", "C", "B"}));
  const Islem& B = k.proje.islemler[1];
  const Islem& C = k.proje.islemler[2];
  const Stok beklenen = baglama_stok(*C._stok_sonra, &k.proje.baglamalar[1], k.hp->pr());
  EXPECT_EQ(B._stok_once->ro, beklenen.ro);
  EXPECT_EQ(B._stok_once->u0, beklenen.u0);
  EXPECT_EQ(B._hedef_b->ro, baglama_stok(k.hp->_hedef(*C._stok_sonra), &k.proje.baglamalar[1], k.hp->pr()).ro);
}

TEST(HesaplaHepsi, OperationOfNoSetupIsSkippedAndTheChainRunsPastIt) {
  Kurulum k;
  Islem yetim = alin("X", 9);
  yetim._anahtar = "eski";
  k.proje.islemler = {alin("A"), yetim, alin("B", 1, -0.0)};
  k.hesapla();
  EXPECT_EQ(k.proje.islemler[1]._anahtar, "eski");
  EXPECT_FALSE(k.proje.islemler[1]._yol);

  Kurulum l;
  l.hp = k.hp;
  l.proje.islemler = {alin("A"), alin("B", 1, -0.0)};
  l.hesapla();
  EXPECT_EQ(l.proje.islemler[1]._anahtar, k.proje.islemler[2]._anahtar);
}

TEST(HesaplaHepsi, SecondPassReusesEverythingAndReplaysTheWarnings) {
  Kurulum k;
  k.proje.islemler = {alin("A", 1, 2.0), kayit("tezgah_komutu", 1, 0, {{"komut", "ozel"}}, {}, "K"), alin("B"),
                      alin("T", 1, 0.0)};
  k.proje.islemler[3].kayit["takim_no"] = 42;  // names no tool
  const HesapSonucu r1 = k.hesapla();
  EXPECT_EQ(r1.uyarilar, (std::vector<std::string>{"K: Özel satır boş.", "T: takım seçilmedi."}));
  const auto yollar = k.yollar();
  const auto anahtarlar = k.proje.islemler[2]._anahtar;
  const HesapSonucu r2 = k.hesapla();
  EXPECT_EQ(k.yollar(), yollar);
  EXPECT_EQ(k.proje.islemler[2]._anahtar, anahtarlar);
  EXPECT_EQ(r2.uyarilar, r1.uyarilar);
  EXPECT_EQ(r2.stok.ro, r1.stok.ro);
  EXPECT_EQ(r2.hedef.ro, r1.hedef.ro);
}

TEST(HesaplaHepsi, AChangeRecomputesThatOperationAndEveryOneAfterIt) {
  Kurulum k;
  for (int i = 0; i < 5; ++i) k.proje.islemler.push_back(alin("op" + std::to_string(i), 1, 2.0 - 0.5 * i));
  k.hesapla();
  const auto once = k.yollar();
  k.proje.islemler[2].kayit["ad"] = "yeni ad";
  k.hesapla();
  const auto sonra = k.yollar();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(once[i] == sonra[i], i < 2) << i;

  // Material, raw stock, machine or a setup: everything again.
  std::vector<std::function<void(Proje&)>> degisiklikler = {
      [](Proje& p) { p.malzeme = "Alüminyum"; }, [](Proje& p) { p.ham.sag_pay = 1.5; },
      [](Proje& p) { p.tezgah["max_devir"] = 3000; }, [](Proje& p) { p.baglamalar[0].kavrama_boy = 25; }};
  for (auto& d : degisiklikler) {
    const auto onceki = k.yollar();
    d(k.proje);
    k.hesapla();
    const auto yeni = k.yollar();
    for (int i = 0; i < 5; ++i) EXPECT_NE(onceki[i], yeni[i]) << i;
  }
  // Marked not computed: computed again under the same key.
  const auto onceki = k.yollar();
  const std::string anahtar = k.proje.islemler[4]._anahtar;
  k.proje.islemler[4].kayit["hesaplandi"] = false;
  k.hesapla();
  EXPECT_NE(k.yollar()[4], onceki[4]);
  EXPECT_EQ(k.proje.islemler[4]._anahtar, anahtar);
  EXPECT_EQ(k.yollar()[3], onceki[3]);
}

TEST(HesaplaHepsi, AChangedToolRecomputes) {
  Kurulum k;
  k.proje.islemler = {alin("A", 1, 1.0), alin("B")};
  k.hesapla();
  const auto once = k.yollar();
  k.proje.takimlar[0]["uc_r"] = 0.4;
  k.hesapla();
  EXPECT_NE(k.yollar()[0], once[0]);
  EXPECT_NE(k.yollar()[1], once[1]);
}

TEST(HesaplaHepsi, MachineCommandPassesTheStockAndNeverWaits) {
  Kurulum k;
  k.proje.islemler = {alin("A", 1, 1.0), kayit("tezgah_komutu", 1, 0, {{"komut", "bekle"}, {"sure", 3}}, {}, "K")};
  k.hesapla(CarpismaModu::sonra);
  const Islem& K = k.proje.islemler[1];
  EXPECT_EQ(K._stok_sonra, k.proje.islemler[0]._stok_sonra);
  EXPECT_TRUE(K.hesaplandi());
  ASSERT_TRUE(K._carpisma);
  EXPECT_TRUE(K._carpisma->empty());
  EXPECT_FALSE(K._carp_bekliyor);
  EXPECT_TRUE(K._stok_once && K._hedef_b);
  EXPECT_NEAR(K._yol->sure, 0.05, 1e-12);
}

TEST(HesaplaHepsi, OperationWithoutToolKeepsTheStockAndIsReusedWithItsLine) {
  Kurulum k;
  Islem t = alin("T");
  t.kayit["takim_no"] = 42;
  k.proje.islemler = {alin("A", 1, 1.0), t};
  const HesapSonucu r = k.hesapla();
  const Islem& T = k.proje.islemler[1];
  EXPECT_FALSE(T._yol);
  EXPECT_FALSE(T.hesaplandi());
  EXPECT_TRUE(T._takimsiz);
  EXPECT_EQ(T._uyari,
            (std::vector<std::string>{"Takım seçilmedi — işlemi açıp 'Takım seç…' ile tarete takım ekleyin."}));
  EXPECT_EQ(r.uyarilar, (std::vector<std::string>{"T: takım seçilmedi."}));
  EXPECT_EQ(T._stok_sonra, k.proje.islemler[0]._stok_sonra);
  EXPECT_EQ(k.hesapla().uyarilar, r.uyarilar);
}

TEST(HesaplaHepsi, DisabledOperationPassesTheStockSilently) {
  Kurulum k;
  Islem t = alin("T");
  t.kayit["takim_no"] = 42;
  k.proje.islemler = {alin("A", 1, 1.0), t};
  k.hesapla();
  k.proje.islemler[1].kayit["kapali"] = true;
  for (int gecis = 0; gecis < 2; ++gecis) {
    const HesapSonucu r = k.hesapla();
    const Islem& T = k.proje.islemler[1];
    EXPECT_TRUE(r.uyarilar.empty());
    EXPECT_FALSE(T._yol);
    EXPECT_FALSE(T._takimsiz);
    EXPECT_FALSE(T._stok_once);
    EXPECT_EQ(T._stok_sonra, k.proje.islemler[0]._stok_sonra);
  }
}

TEST(HesaplaHepsi, CollisionModes) {
  Kurulum k;
  k.proje.islemler = {alin("A", 1, 1.0)};
  // false: an empty event list, never pending.
  k.hesapla(CarpismaModu::yok);
  ASSERT_TRUE(k.proje.islemler[0]._carpisma);
  EXPECT_TRUE(k.proje.islemler[0]._carpisma->empty());
  EXPECT_FALSE(k.proje.islemler[0]._carp_bekliyor);
  // Deferred after a change: pending without events.
  k.proje.islemler[0].kayit["ad"] = "A2";
  k.hesapla(CarpismaModu::sonra);
  EXPECT_FALSE(k.proje.islemler[0]._carpisma);
  EXPECT_TRUE(k.proje.islemler[0]._carp_bekliyor);
  EXPECT_EQ(carpisma_bekleyenler(k.proje).size(), 1u);
  // Immediate: the pending check of the reused operation runs before the
  // pass returns.
  k.hesapla(CarpismaModu::hemen);
  EXPECT_FALSE(k.proje.islemler[0]._carp_bekliyor);
  ASSERT_TRUE(k.proje.islemler[0]._carpisma);
  // Recomputed in the deferred mode under the same key: the stored result
  // is taken, nothing pending.
  k.proje.islemler[0].kayit["hesaplandi"] = false;
  k.hesapla(CarpismaModu::sonra);
  EXPECT_FALSE(k.proje.islemler[0]._carp_bekliyor);
  EXPECT_TRUE(k.proje.islemler[0]._carpisma);
}

TEST(HesaplaHepsi, PartingEmptiesEverythingLeftOfTheCut) {
  Kurulum k;
  k.proje.takimlar.push_back(arac("kesme", 6, [](Takim& x) {
                               x.genislik = 3.0;
                               x.max_derinlik = 30.0;
                             }).sozluk());
  k.proje.islemler = {kayit("kesme", 1, 6, {{"vc", 100}, {"f", 0.05}, {"konum", "sol"}}, {}, "Kes")};
  const HesapSonucu r = k.hesapla();
  const Stok& s = r.stok;
  const double u_min = -60.0;
  for (Indeks i = 0; i < s.sutun_sayisi(); ++i) {
    if (s.u(i) < u_min - 1e-6) EXPECT_FALSE(s.dolu(i)) << s.u(i);
    if (s.u(i) > u_min + 3.1 && s.u(i) < 0.9) EXPECT_TRUE(s.dolu(i)) << s.u(i);
  }
}

TEST(HesaplaHepsi, PartingEmptiesTheColumnOnTheInsertsChuckSideEdge) {
  Stok s(-5.0, 0.5, std::vector<double>(21, 10.0), std::vector<double>(21, 0.0));
  kesileni_bosalt(s, {Hareket(0, -1.0, 12, -1.0, 12), Hareket(1, -1.0, 0, -1.0, 0), Hareket(0, 2.0, 12, 2.0, 12)});
  for (Indeks i = 0; i < s.sutun_sayisi(); ++i) EXPECT_EQ(s.dolu(i), s.u(i) > -1.0 + 1e-6) << s.u(i);
}

TEST(HesaplaHepsi, PlungesIntoThePartCountOnlyNewColumns) {
  Kurulum k;
  k.proje.islemler = {alin("A", 1, -1.0), alin("B", 1, -0.5), alin("C", 1, -1.5)};
  k.hesapla();
  auto dalma = [&](int i) {
    std::vector<std::string> v;
    for (const std::string& u : k.proje.islemler[i]._uyari)
      if (u.starts_with("Parçaya dalma: ")) v.push_back(u);
    return v;
  };
  ASSERT_EQ(dalma(0).size(), 1u);
  EXPECT_TRUE(dalma(0)[0].ends_with(" sütunda en çok 15.000 mm."));
  EXPECT_TRUE(dalma(1).empty());
  ASSERT_EQ(dalma(2).size(), 1u);
  const Stok& a = *k.proje.islemler[0]._stok_sonra;
  const Stok& c = *k.proje.islemler[2]._stok_sonra;
  const Stok hedef = k.hp->_hedef(a);
  const std::size_t yeni = c.dalma(hedef).size() - a.dalma(hedef).size();
  EXPECT_EQ(dalma(2)[0], "Parçaya dalma: " + std::to_string(yeni) + " sütunda en çok 15.000 mm.");
}

TEST(HesaplaHepsi, ChuckJawCheck) {
  auto pr = test::parca(KADEMELI);
  Baglama b;
  b.kavrama_cap = 40.0;
  b.cene_yuzu_z = -50.0;
  Tezgah tz;
  tz.cene_yukseklik = 35.0;  // jaw radius 55
  auto h = [](double u, double r, std::string tur = "dis") { return Hareket(1, u, r, u, r, 0.2, std::move(tur)); };
  EXPECT_FALSE(aynaya_yakin({h(-49.5, 30)}, b, *pr, tz));  // exactly at face + 0.5
  EXPECT_FALSE(aynaya_yakin({h(-55, 55)}, b, *pr, tz));    // exactly at the jaw radius
  EXPECT_TRUE(aynaya_yakin({h(-49.6, 54.9)}, b, *pr, tz));
  EXPECT_TRUE(aynaya_yakin({h(-49.6, -54.9)}, b, *pr, tz));
  for (const char* tur : {"matkap", "kilavuz", "freze_eksenel_delme", "freze_alin"})
    EXPECT_FALSE(aynaya_yakin({h(-60, 10, tur)}, b, *pr, tz)) << tur;
  Baglama t = b;
  t.ters = true;
  t.cene_yuzu_z = -20.0;  // face at u = -60 - (-20) = -40
  EXPECT_TRUE(aynaya_yakin({h(-39.6, 10)}, t, *pr, tz));
  EXPECT_FALSE(aynaya_yakin({h(-39.4, 10)}, t, *pr, tz));
}

TEST(HesaplaHepsi, ChuckJawWarningUsesTheJawsOfTheCollisionBoxes) {
  auto pr = test::parca(KADEMELI);
  Baglama b;
  b.kavrama_cap = 40.0;
  b.cene_yuzu_z = -50.0;
  auto h = [](double u, double r) { return Hareket(1, u, r, u, r, 0.2, "dis"); };
  Tezgah tz;
  tz.cene_yukseklik = 0.0;  // counts as 35: jaw radius 55
  EXPECT_TRUE(aynaya_yakin({h(-49.6, 54.9)}, b, *pr, tz));
  tz.cene_yukseklik = 6.0;  // at least 10: jaw radius 30
  EXPECT_TRUE(aynaya_yakin({h(-49.6, 29.9)}, b, *pr, tz));
  EXPECT_FALSE(aynaya_yakin({h(-49.6, 30.0)}, b, *pr, tz));
}

TEST(HesaplaHepsi, ChuckJawWarningIsGivenOnce) {
  Kurulum k;
  k.proje.baglamalar[0].cene_yuzu_z = 1.0;  // jaws past the face: every facing move is too close
  k.proje.islemler = {alin("A", 1, 1.0)};
  k.hesapla();
  const auto& uy = k.proje.islemler[0]._uyari;
  EXPECT_EQ(std::count(uy.begin(), uy.end(), "Takım ayna çenesine çok yaklaşıyor / çarpıyor!"), 1);
}

TEST(HesaplaHepsi, CancelBetweenOperationsKeepsTheResultsSoFar) {
  Kurulum k;
  k.proje.islemler = {alin("A", 1, 1.0), alin("B"), alin("C")};
  std::atomic<bool> iptal{false};
  HesapOrtami o;
  o.iptal = &iptal;
  o.ilerleme = [&](std::size_t i, std::size_t, const std::string&) {
    if (i == 1) iptal = true;
  };
  EXPECT_THROW(k.hesapla(CarpismaModu::hemen, o), IptalHatasi);
  EXPECT_TRUE(k.proje.islemler[0]._yol);
  EXPECT_TRUE(k.proje.islemler[1]._yol);  // the one being reported was already under way
  EXPECT_FALSE(k.proje.islemler[2]._yol);
}

TEST(HesaplaHepsi, RapidIntoMaterialAndTravelLinesEndTheWarnings) {
  Kurulum k;
  Tezgah tz = k.proje.tz();
  tz.x_kurs = 40.0;  // the stock alone is Ø44
  k.proje.tezgah = tz.sozluk();
  k.proje.islemler = {alin("A", 1, 1.0)};
  k.hesapla();
  const auto& uy = k.proje.islemler[0]._uyari;
  ASSERT_FALSE(uy.empty());
  EXPECT_TRUE(uy.back().starts_with("X kursu aşılıyor: Ø"));
}

}  // namespace
}  // namespace redav::islem
