// Main road: a new outer roughing operation is opened on a small part,
// edited, saved with computing through the engine poster, and comes back
// computed.
#include <gtest/gtest.h>

#include "compute/hesap_yardim.hpp"
#include "model/islem/varsayilan.hpp"
#include "sahte_pencere.hpp"

namespace redav {
namespace {

TEST(IslemPenceresiAnaYol, NewOuterRoughingIsSavedComputedAndMarked) {
  const Poligon2 kademeli = {{-60, 0}, {-60, 20}, {-30, 20}, {-30, 15}, {0, 15}, {0, 0}};
  test::PencereDuzeni p;
  p.port.sahip_.hp = test::hesap_profili(test::parca(kademeli));
  p.proje() = test::proje_kur(44, 62, {test::arac("dis_kalem", 1)});
  p.proje().islemler.push_back(test::alin_kaydi(1, 1, "Alın"));
  p.proje().islemler[0].kayit["id"] = 1;
  p.proje().son_islem_id = 1;
  const auto& hp = *p.port.sahip_.hp;

  Islem yeni = islem::varsayilan_islem(p.proje(), hp.islem_profili(), "dis_kaba", 1);
  ASSERT_GT(yeni.id(), 1);
  // The chain as the geometry page leaves it: the proposed one.
  Json zincir = Json::array();
  for (std::size_t i : hp.islem_profili().otomatik_geometri("dis_kaba", &p.proje().baglamalar[0], p.proje().baglamalar))
    zincir.push_back(i);
  ASSERT_FALSE(zincir.empty());
  yeni.kayit["geometri"]["parcalar"] = zincir;
  IslemPenceresi& w = p.ac(yeni, true, hp.profil());
  EXPECT_EQ(w.aktif_sayfa, "Geometri");
  EXPECT_TRUE(w.yeni);

  p.sayfa("Bağlantı");
  p.yaz("guvenli", std::string("3,5"));
  p.sayfa("Diğer");
  p.yaz("aciklama", std::string("Ön kaba"));
  w.ad_var->_al(std::string("Dış kaba 1"));
  ASSERT_TRUE(w._kaydet(true));
  EXPECT_FALSE(w.acik());
  EXPECT_EQ(p.port.postaci_.calistir(), 1);

  const Islem* s = p.projede(yeni.id());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(p.proje().islemler.size(), 2u);
  EXPECT_EQ(p.proje().islemler[1].id(), yeni.id());
  EXPECT_EQ(s->ad(), "Dış kaba 1");
  EXPECT_EQ(s->baglanti()["guvenli"], 3.5);
  EXPECT_EQ(s->baglanti()["guvenli_z"], yeni.baglanti().value("guvenli_z", yeni.baglanti().value("guvenli", Json(2.0))));
  EXPECT_EQ(s->diger()["aciklama"], "Ön kaba");
  EXPECT_EQ(s->teknoloji(), yeni.teknoloji());
  EXPECT_TRUE(s->hesaplandi());
  ASSERT_TRUE(s->_yol);
  EXPECT_FALSE(s->_yol->hareketler.empty());
  EXPECT_TRUE(p.proje().islemler[0].hesaplandi());
  EXPECT_EQ(p.port.sahip_.cagrilar.size(), 1u);
}

}  // namespace
}  // namespace redav
