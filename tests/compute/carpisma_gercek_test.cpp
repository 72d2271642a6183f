// The tool-section check as compute-all and the deferred worker reach it.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "compute/carpisma.hpp"
#include "compute/hesapla.hpp"
#include "hesap_yardim.hpp"
#include "toolpath/carpisma/bolge.hpp"
#include "toolpath/carpisma/ozet.hpp"

namespace redav::islem {
namespace {

using test::arac;
using test::kayit;

const Poligon2 KADEMELI = {{-60, 0}, {-60, 20}, {-30, 20}, {-30, 15}, {0, 15}, {0, 0}};

// A hand-made view: a small insert round the nose and a holder reaching
// 2 mm towards the chuck, so facing drags the holder through the material.
carpisma::Gorunus gorunus(const Takim&) {
  const auto kutu = [](double u0, double r0, double u1, double r1) {
    return Poligon2{{u0, r0}, {u1, r0}, {u1, r1}, {u0, r1}};
  };
  return {{kutu(-2, 0.4, 6, 60), takim3b::GOVDE}, {kutu(-0.4, -0.4, 0.4, 0.4), takim3b::KARBUR}};
}

struct Kurulum {
  std::shared_ptr<const HesapProfili> hp = test::hesap_profili(test::parca(KADEMELI));
  Proje proje = test::proje_kur(44, 62, {arac("dis_kalem", 1), arac("dis_kalem", 2)});

  Kurulum() {
    proje.islemler = {kayit("alin", 1, 1, {{"vc", 200}, {"f", 0.2}, {"ap", 1.0}, {"mod", "kaba"}, {"pay_z", 2.0}}, {}, "A"),
                      kayit("dis_kaba", 1, 2, {{"vc", 200}, {"f", 0.2}, {"ap", 1.5}}, {}, "B")};
  }
  HesapSonucu hesapla(CarpismaModu mod, const CarpismaDenetcisi& d) {
    HesapOrtami o;
    o.carpisma = &d;
    return hesapla_hepsi(proje, *hp, mod, o);
  }
};

TEST(CarpismaGercek, ComputeAllUsesTheToolSectionCheckByDefault) {
  EXPECT_NE(dynamic_cast<const GercekDenetci*>(&denetci(nullptr)), nullptr);
  const CarpismaDenetcisi temel;
  EXPECT_EQ(&denetci(&temel), &temel);
}

TEST(CarpismaGercek, ImmediateAndDeferredChecksGiveTheSameEventsAndLines) {
  const GercekDenetci g(gorunus);
  Kurulum hemen, sonra;
  hemen.hesapla(CarpismaModu::hemen, g);
  sonra.hesapla(CarpismaModu::sonra, g);
  CarpismaCalismasi c;
  c.denetci = &g;
  EXPECT_EQ(carpisma_hepsi(sonra.proje, *sonra.hp, c), 2u);

  bool bulundu = false;
  for (std::size_t i = 0; i < hemen.proje.islemler.size(); ++i) {
    const Islem& a = hemen.proje.islemler[i];
    const Islem& b = sonra.proje.islemler[i];
    SCOPED_TRACE(a.ad());
    ASSERT_TRUE(a._carpisma && b._carpisma);
    EXPECT_EQ(*a._carpisma, *b._carpisma);
    EXPECT_EQ(a._uyari, b._uyari);
    EXPECT_EQ(a._yol->uyarilar, b._yol->uyarilar);
    bulundu = bulundu || !a._carpisma->empty();
    const std::optional<Takim> t = hemen.proje.takim(a.takim_no());
    for (const std::string& satir : carpisma::ozet(a._carpisma.get(), &*t))
      EXPECT_NE(std::find(a._uyari.begin(), a._uyari.end(), satir), a._uyari.end()) << satir;
  }
  EXPECT_TRUE(bulundu);  // the holder drags through the material
}

TEST(CarpismaGercek, CheckLeavesTheStockOfThePlainRemoval) {
  Kurulum gercek, temel;
  const HesapSonucu a = gercek.hesapla(CarpismaModu::hemen, GercekDenetci(gorunus));
  const HesapSonucu b = temel.hesapla(CarpismaModu::hemen, test::temel_denetci());
  EXPECT_EQ(a.stok.ro, b.stok.ro);
  EXPECT_EQ(a.stok.ri, b.stok.ri);
  for (std::size_t i = 0; i < gercek.proje.islemler.size(); ++i)
    EXPECT_EQ(gercek.proje.islemler[i]._stok_sonra->ro, temel.proje.islemler[i]._stok_sonra->ro);
}

TEST(CarpismaGercek, FailedNeighbourCheckIsReportedAndNotKeptAsAResult) {
  const GercekDenetci g(gorunus, [](const Proje&, const Stok&, const carpisma::Engeller&, const Takim&,
                                    const std::vector<Hareket>&) -> std::vector<CarpismaOlayi> {
    throw std::runtime_error("taret sahnesi yok");
  });
  const std::string satir = "Komşu takım kontrolü yapılamadı: taret sahnesi yok.";
  Kurulum hemen, sonra;
  const HesapSonucu r = hemen.hesapla(CarpismaModu::hemen, g);
  EXPECT_TRUE(test::iceriyor(r.uyarilar, "A: " + satir));
  sonra.hesapla(CarpismaModu::sonra, g);
  CarpismaCalismasi c;
  c.denetci = &g;
  carpisma_hepsi(sonra.proje, *sonra.hp, c);
  for (const Proje* p : {&hemen.proje, &sonra.proje}) {
    const Islem& a = p->islemler[0];
    EXPECT_NE(std::find(a._uyari.begin(), a._uyari.end(), satir), a._uyari.end());
    EXPECT_TRUE(a._carp_anahtar.empty());  // checked again next time
  }
  // The next deferred pass finds no stored result and waits for the worker.
  sonra.proje.islemler[0].kayit["hesaplandi"] = false;
  sonra.hesapla(CarpismaModu::sonra, g);
  EXPECT_TRUE(sonra.proje.islemler[0]._carp_bekliyor);
}

TEST(CarpismaGercek, MomentOfEveryFindingShowsAnOverlap) {
  const GercekDenetci g(gorunus);
  Kurulum k;
  k.hesapla(CarpismaModu::hemen, g);
  int sayi = 0;
  for (const Islem& isl : k.proje.islemler) {
    for (const CarpismaOlayi& o : *isl._carpisma) {
      const std::string tur = json_metin(o.kayit, "tur");
      SCOPED_TRACE(isl.ad() + " " + json_metin(o.kayit, "mesaj"));
      const auto d = g.an(k.proje, k.hp->pr(), isl, json_sayi(o.kayit, "k", 0), json_sayi(o.kayit, "t", 1));
      ASSERT_TRUE(d);
      EXPECT_FALSE(carpisma::cakisan_bolge(&*d, tur).empty());
      ++sayi;
    }
  }
  EXPECT_GT(sayi, 0);
}

}  // namespace
}  // namespace redav::islem
