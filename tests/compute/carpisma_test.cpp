// The deferred collision check: pending operations, stale results, stop
// tests, generations and the collision key.
#include "compute/carpisma.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "compute/hesapla.hpp"
#include "hesap_yardim.hpp"

namespace redav::islem {
namespace {

using test::arac;
using test::kayit;

const Poligon2 KADEMELI = {{-60, 0}, {-60, 20}, {-30, 20}, {-30, 15}, {0, 15}, {0, 0}};

Islem alin(const std::string& ad, double pay) {
  return kayit("alin", 1, 1, {{"vc", 200}, {"f", 0.2}, {"ap", 1.0}, {"mod", "kaba"}, {"pay_z", pay}}, {}, ad);
}

// Finds one event per operation; runs an action during each check.
class SahteDenetci : public CarpismaDenetcisi {
 public:
  std::function<void(std::string_view)> sirasinda;
  mutable int cagri = 0;

  KontrolSonucu uygula_kontrol(Stok& s, const Stok* h, const std::vector<Hareket>& hareketler, const Takim& t,
                               const Baglama* b, const Proje& proje, const Profil& pr,
                               std::string_view isl_tur) const override {
    ++cagri;
    KontrolSonucu r = CarpismaDenetcisi::uygula_kontrol(s, h, hareketler, t, b, proje, pr, isl_tur);
    r.carpismalar.push_back({{{"k", 1}, {"t", 0.5}, {"tur", "tutucu"}, {"mesaj", "tutucu parçaya değiyor"}}});
    if (sirasinda) sirasinda(isl_tur);
    return r;
  }
};

struct Kurulum {
  std::shared_ptr<const HesapProfili> hp = test::hesap_profili(test::parca(KADEMELI));
  Proje proje = test::proje_kur(44, 62, {arac("dis_kalem", 1), arac("dis_kalem", 2)});

  // Computes in the deferred mode: every computed operation is pending.
  void ertele(int n) {
    for (int i = 0; i < n; ++i) proje.islemler.push_back(alin("op" + std::to_string(i), 2.0 - 0.5 * i));
    hesapla_hepsi(proje, *hp, CarpismaModu::sonra);
  }
};

TEST(CarpismaHepsi, NothingPendingCallsNothing) {
  Kurulum k;
  int cagri = 0;
  CarpismaCalismasi c;
  c.ilerleme = [&](std::size_t, std::size_t, const std::string&) { ++cagri; };
  c.devam = [&] { return ++cagri, true; };
  EXPECT_EQ(carpisma_hepsi(k.proje, *k.hp, c), 0u);
  EXPECT_EQ(cagri, 0);
}

TEST(CarpismaHepsi, StopTestFalseFromTheStart) {
  Kurulum k;
  k.ertele(2);
  int cagri = 0;
  CarpismaCalismasi c;
  c.devam = [&] { return ++cagri, false; };
  EXPECT_EQ(carpisma_hepsi(k.proje, *k.hp, c), 0u);
  EXPECT_EQ(cagri, 1);
  EXPECT_EQ(carpisma_bekleyenler(k.proje).size(), 2u);
}

TEST(CarpismaHepsi, StoresEventsAndSummaryLinesOfEachPendingOperation) {
  Kurulum k;
  k.ertele(2);
  const auto uyari_once = k.proje.islemler[0]._uyari;
  SahteDenetci d;
  CarpismaCalismasi c;
  c.denetci = &d;
  EXPECT_EQ(carpisma_hepsi(k.proje, *k.hp, c), 2u);
  const Islem& i = k.proje.islemler[0];
  EXPECT_FALSE(i._carp_bekliyor);
  ASSERT_TRUE(i._carpisma);
  EXPECT_EQ(i._carpisma->size(), 1u);
  EXPECT_EQ(i._carp_anahtar, carpisma_anahtari(k.proje, i._anahtar, *k.proje.takim(1)));
  auto beklenen = uyari_once;
  beklenen.push_back("⛔ tutucu parçaya değiyor");
  EXPECT_EQ(i._uyari, beklenen);
  EXPECT_EQ(i._yol->uyarilar, beklenen);
  // Nothing pending any more: a second run stores nothing.
  EXPECT_EQ(carpisma_hepsi(k.proje, *k.hp, c), 0u);
  // The next pass replays the lines, written by the same checker.
  HesapOrtami o;
  o.carpisma = &d;
  const HesapSonucu r = hesapla_hepsi(k.proje, *k.hp, CarpismaModu::sonra, o);
  EXPECT_TRUE(test::iceriyor(r.uyarilar, "op0: ⛔ tutucu parçaya değiyor"));
}

TEST(CarpismaHepsi, ACheckThatFindsNothingLeavesTheWarningsAlone) {
  Kurulum k;
  k.ertele(1);
  const auto yol = k.proje.islemler[0]._yol;
  const auto uyari = k.proje.islemler[0]._uyari;
  CarpismaCalismasi c;
  c.denetci = &test::temel_denetci();
  EXPECT_EQ(carpisma_hepsi(k.proje, *k.hp, c), 1u);
  const Islem& i = k.proje.islemler[0];
  ASSERT_TRUE(i._carpisma);
  EXPECT_TRUE(i._carpisma->empty());
  EXPECT_FALSE(i._carp_anahtar.empty());
  EXPECT_EQ(i._yol, yol);
  EXPECT_EQ(i._uyari, uyari);
}

TEST(CarpismaHepsi, OperationWithoutItsToolIsSkippedAndStaysPending) {
  Kurulum k;
  k.ertele(2);
  k.proje.islemler[0].kayit["takim_no"] = 42;
  std::vector<std::tuple<std::size_t, std::size_t, std::string>> ilerleme;
  CarpismaCalismasi c;
  c.ilerleme = [&](std::size_t i, std::size_t n, const std::string& ad) { ilerleme.emplace_back(i, n, ad); };
  EXPECT_EQ(carpisma_hepsi(k.proje, *k.hp, c), 1u);
  EXPECT_EQ(ilerleme, (std::vector<std::tuple<std::size_t, std::size_t, std::string>>{{1, 2, "op1"}}));
  EXPECT_TRUE(k.proje.islemler[0]._carp_bekliyor);
}

TEST(CarpismaHepsi, MissingSetupOrTargetStillChecked) {
  Kurulum k;
  k.ertele(2);
  k.proje.islemler[0].kayit["baglama"] = 7;
  k.proje.islemler[1]._hedef_b = nullptr;
  EXPECT_EQ(carpisma_hepsi(k.proje, *k.hp), 2u);
}

TEST(CarpismaHepsi, OperationRecomputedDuringItsCheckKeepsNothing) {
  for (int durum = 0; durum < 2; ++durum) {
    Kurulum k;
    k.ertele(2);
    SahteDenetci d;
    Proje* p = &k.proje;
    bool ilk = true;
    d.sirasinda = [&](std::string_view) {
      if (!ilk) return;
      ilk = false;
      if (durum == 0) {
        p->islemler[0]._anahtar = "yeni anahtar";  // same path under a new key
      } else {
        p->islemler[0]._yol = std::make_shared<const Yol>(*p->islemler[0]._yol);  // a new path object
      }
    };
    CarpismaCalismasi c;
    c.denetci = &d;
    EXPECT_EQ(carpisma_hepsi(k.proje, *k.hp, c), 1u) << durum;
    EXPECT_TRUE(k.proje.islemler[0]._carp_bekliyor) << durum;
    EXPECT_FALSE(k.proje.islemler[0]._carpisma) << durum;
    EXPECT_FALSE(k.proje.islemler[1]._carp_bekliyor) << durum;
  }
}

TEST(CarpismaHepsi, StopDuringTheThirdOfFive) {
  Kurulum k;
  k.ertele(5);
  SahteDenetci d;
  bool dur = false;
  d.sirasinda = [&](std::string_view) {
    if (d.cagri == 3) dur = true;
  };
  CarpismaCalismasi c;
  c.denetci = &d;
  c.devam = [&] { return !dur; };
  EXPECT_EQ(carpisma_hepsi(k.proje, *k.hp, c), 2u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(k.proje.islemler[i]._carp_bekliyor, i >= 2) << i;
}

TEST(CarpismaHepsi, AnOlderGenerationStoresNothing) {
  Kurulum k;
  k.ertele(2);
  MotorDurumu durum;
  SahteDenetci d;
  d.sirasinda = [&](std::string_view) { ++durum.nesil; };  // a compute-all started meanwhile
  CarpismaCalismasi c;
  c.denetci = &d;
  c.durum = &durum;
  c.nesil = durum.nesil.load();
  EXPECT_EQ(carpisma_hepsi(k.proje, *k.hp, c), 0u);
  EXPECT_EQ(carpisma_bekleyenler(k.proje).size(), 2u);
}

TEST(CarpismaHepsi, WorkerThreadBesideTheEngineThread) {
  Kurulum k;
  k.ertele(4);
  MotorDurumu durum;
  SahteDenetci d;
  CarpismaCalismasi c;
  c.denetci = &d;
  c.durum = &durum;
  c.nesil = durum.nesil.load();
  std::size_t sayi = 0;
  std::thread isci([&] { sayi = carpisma_hepsi(k.proje, *k.hp, c); });
  // The engine thread reads the results under the same lock meanwhile.
  for (int i = 0; i < 200; ++i) {
    std::lock_guard<std::mutex> kilit(durum.kilit);
    for (const Islem& isl : k.proje.islemler) (void)isl._uyari.size();
  }
  isci.join();
  EXPECT_EQ(sayi, 4u);
}

TEST(CarpismaHepsi, ComputeAllBesideARunningWorkerLeavesNoStaleResult) {
  Kurulum k;
  k.ertele(4);
  MotorDurumu durum;
  SahteDenetci d;
  d.sirasinda = [](std::string_view) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
  CarpismaCalismasi c;
  c.denetci = &d;
  c.durum = &durum;
  c.nesil = durum.nesil.load();
  std::thread isci([&] { carpisma_hepsi(k.proje, *k.hp, c); });
  {
    std::lock_guard<std::mutex> kilit(durum.kilit);  // the engine edits under the lock
    k.proje.islemler[0].kayit["ad"] = "yeni ad";
  }
  HesapOrtami o;
  o.durum = &durum;
  hesapla_hepsi(k.proje, *k.hp, CarpismaModu::sonra, o);
  isci.join();
  // Every key changed, so every operation waits for a worker of the new
  // generation; none holds events of its old path.
  for (const Islem& i : k.proje.islemler) {
    EXPECT_TRUE(i._carp_bekliyor) << i.ad();
    EXPECT_FALSE(i._carpisma) << i.ad();
  }
}

TEST(CarpismaAnahtari, ChangesWithAnyToolOnTheTurretOnly) {
  Kurulum k;
  const Takim t = *k.proje.takim(1);
  const std::string a = carpisma_anahtari(k.proje, "x", t);
  Proje p = k.proje;
  p.takimlar[1]["uc_r"] = 1.2;  // a neighbour on the same turret
  EXPECT_NE(carpisma_anahtari(p, "x", t), a);
  Proje q = k.proje;
  q.takimlar.push_back(arac("dis_kalem", 3, [](Takim& x) { x.taret = 2; }).sozluk());  // another turret
  EXPECT_EQ(carpisma_anahtari(q, "x", t), a);
  EXPECT_NE(carpisma_anahtari(k.proje, "y", t), a);
}

TEST(CarpismaAnahtari, ANeighbourChangeRenewsTheCollisionResultButNotTheChain) {
  Kurulum k;
  k.proje.islemler = {alin("A", 2.0), alin("B", 1.5)};
  SahteDenetci d;
  HesapOrtami o;
  o.carpisma = &d;
  hesapla_hepsi(k.proje, *k.hp, CarpismaModu::hemen, o);
  EXPECT_EQ(d.cagri, 2);
  // Tool 2 is not used but sits on the same turret.
  k.proje.takimlar[1]["uc_r"] = 1.2;
  hesapla_hepsi(k.proje, *k.hp, CarpismaModu::hemen, o);
  EXPECT_EQ(d.cagri, 4);
  EXPECT_EQ(k.proje.islemler[0]._carp_anahtar,
            carpisma_anahtari(k.proje, k.proje.islemler[0]._anahtar, *k.proje.takim(1)));
  // Deferred: the renewed operations wait for the worker.
  k.proje.takimlar[1]["uc_r"] = 0.4;
  hesapla_hepsi(k.proje, *k.hp, CarpismaModu::sonra, o);
  EXPECT_EQ(carpisma_bekleyenler(k.proje).size(), 2u);
  // Unchanged: nothing checked again.
  hesapla_hepsi(k.proje, *k.hp, CarpismaModu::hemen, o);
  const int cagri = d.cagri;
  hesapla_hepsi(k.proje, *k.hp, CarpismaModu::hemen, o);
  EXPECT_EQ(d.cagri, cagri);
}

}  // namespace
}  // namespace redav::islem
