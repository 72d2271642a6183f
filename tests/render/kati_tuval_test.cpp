#include <gtest/gtest.h>

#include "kati_fikstur.hpp"
#include "model/proje.hpp"
#include "render/kati/tuval_cizim.hpp"

namespace redav::kati {
namespace {

// Counts the size queries of the canvas.
class SayanTuval : public KayitTuvali {
 public:
  using KayitTuvali::KayitTuvali;
  int winfo_width() const override {
    ++soru;
    return KayitTuvali::winfo_width();
  }
  int winfo_height() const override {
    ++soru;
    return KayitTuvali::winfo_height();
  }
  mutable int soru = 0;
};

const RgbResmi& resim_of(const TuvalKomutu& k) {
  const TuvalDegeri* d = k.kw.bul("img");
  EXPECT_TRUE(d && d->resim());
  return *d->resim();
}

TEST(KatiTuval, DrawingBecomesOnePictureAndAPickList) {
  const auto pr = test::cubuk();
  const Ag ag(pr.get());
  SayanTuval c(300, 200);
  c.create_line({0, 0, 5, 5});  // what was there stays
  const int adet = ciz(c, ag, -0.6, 0.38, 3, {150, 100});
  ASSERT_EQ(c.komutlar.size(), 2u);
  EXPECT_EQ(c.komutlar[0].tur, "cizgi");
  const TuvalKomutu& r = c.komutlar[1];
  EXPECT_EQ(r.tur, "resim");
  EXPECT_EQ(r.k, (std::vector<double>{0, 0}));
  EXPECT_EQ(resim_of(r).en, 300);
  EXPECT_EQ(resim_of(r).boy, 200);
  EXPECT_GT(c.soru, 0);
  const auto* secim = std::any_cast<std::vector<SecimKaydi>>(&c.kati_secim);
  ASSERT_TRUE(secim);
  EXPECT_FALSE(secim->empty());
  EXPECT_EQ(adet, static_cast<int>(secim->size() + ag.kenar_halkalari().size() * ag.n()));

  // Picking reads the list the drawing left; the middle of the bar is a face.
  const std::optional<int> e = nokta_sec(c, 150, 100);
  ASSERT_TRUE(e);
  EXPECT_EQ(e, nokta_sec(*secim, 150, 100));
  EXPECT_FALSE(nokta_sec(c, 1, 1));
}

TEST(KatiTuval, PictureSizeFromTheCanvasOrGiven) {
  // A canvas not laid out yet reports 1 x 1: the picture is 2 x 2.
  SayanTuval kucuk(1, 1);
  EXPECT_EQ(ciz(kucuk, Ag(), 0, 0, 1, {}), 0);
  EXPECT_EQ(resim_of(kucuk.komutlar.at(0)).en, 2);
  EXPECT_EQ(resim_of(kucuk.komutlar.at(0)).boy, 2);
  // A given size is used and the canvas is not asked.
  SayanTuval c(1, 1);
  ciz(c, Ag(), 0, 0, 1, {}, {}, Boyut{520, 380});
  EXPECT_EQ(c.soru, 0);
  EXPECT_EQ(resim_of(c.komutlar.at(0)).en, 520);
  // An empty mesh still leaves an (empty) pick list.
  const auto* secim = std::any_cast<std::vector<SecimKaydi>>(&c.kati_secim);
  ASSERT_TRUE(secim);
  EXPECT_TRUE(secim->empty());
}

TEST(KatiTuval, PickingWithoutADrawing) {
  KayitTuvali c;
  EXPECT_FALSE(nokta_sec(c, 10, 10));
  c.kati_secim = 42;  // something else in the slot
  EXPECT_FALSE(nokta_sec(c, 10, 10));
}

TEST(KatiTuval, OffScreenCanvasKeepsOnlyThePicture) {
  SahteTuval t(300, 200);
  EXPECT_EQ(t.winfo_width(), 300);
  EXPECT_EQ(t.winfo_height(), 200);
  EXPECT_TRUE(t.sahte());
  EXPECT_FALSE(t.kati_resmi);
  const auto pr = test::cubuk();
  ciz(t, Ag(pr.get()), -0.6, 0.38, 3, {150, 100});
  ASSERT_TRUE(t.kati_resmi);
  EXPECT_EQ(t.kati_resmi->en, 300);
  EXPECT_EQ(t.kati_resmi->boy, 200);
  EXPECT_TRUE(t.komutlar.empty());
  EXPECT_TRUE(nokta_sec(t, 150, 100));
  // The next drawing replaces the picture.
  ciz(t, Ag(), 0, 0, 1, {}, {}, Boyut{20, 10});
  EXPECT_EQ(t.kati_resmi->en, 20);
  EXPECT_FALSE(nokta_sec(t, 150, 100));
}

TEST(KatiTuval, StockWireCommands) {
  Proje p;
  p.ham.cap = 40;
  p.ham.boy = 60;
  p.ham.sag_pay = 1;
  KayitTuvali c;
  ham_tel(c, &p, nullptr, 0, 0, 2, {100, 50});
  ASSERT_EQ(c.komutlar.size(), 10u);
  const Secenekler beklenen{{"fill", "#EA580C"}, {"dash", std::vector<double>{5, 3}}};
  for (const TuvalKomutu& k : c.komutlar) {
    EXPECT_EQ(k.tur, "cizgi");
    EXPECT_EQ(k.kw, beklenen);  // no width, no tags
  }
  EXPECT_EQ(c.komutlar[0].k.size(), 98u);
  EXPECT_EQ(c.komutlar[2].k, (std::vector<double>{-18, 50, -18, 10, 102, 10, 102, 50}));
  // No stock: nothing drawn.
  KayitTuvali bos;
  p.ham.cap = 0;
  ham_tel(bos, &p, nullptr, 0, 0, 2, {100, 50});
  ham_tel(bos, nullptr, nullptr, 0, 0, 2, {100, 50});
  EXPECT_TRUE(bos.komutlar.empty());
}

}  // namespace
}  // namespace redav::kati
