// The half profile of a system-test part, recorded and replayed with the Qt
// painter into PNG pictures for the developer to look at.
#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "render/delik_cizim/delik_cizim.hpp"
#include "render/profil_cizim/cizici.hpp"
#include "render/tuval/kayit_tuvali.hpp"
#include "sistem/sistem_parcalar.hpp"
#include "ui_qt/uyum/oynat.hpp"

namespace redav::qt {
namespace {

QString resim_kaydet(const KayitTuvali& c, const QString& ad) {
  QImage img(c.W, c.H, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  oynat(p, c.komutlar);
  p.end();
  QDir().mkpath(QStringLiteral(REDAV_EKRAN_KLASORU));
  QString yol = QStringLiteral(REDAV_EKRAN_KLASORU) + "/" + ad + ".png";
  img.save(yol);
  return yol;
}

TEST(CiziciEkran, SystemPartInThePartViewAndInSetupTwo) {
  const sistem::Islenmis& is = sistem::islenmis("flansli");
  ASSERT_GE(is.proje.baglamalar.size(), 2u);
  const Profil& pr = is.hp->pr();
  KayitTuvali c(900, 480);
  profil_cizim::Cizici z(c);

  z.ciz(&pr, &is.proje, 0, pr.parcalar.empty() ? nullptr : &pr.parcalar.front());
  ASSERT_TRUE(z.donusum);
  EXPECT_NO_THROW(resim_kaydet(c, "profil_parca"));

  for (int gorunum : {1, 2}) {
    z.ciz(&pr, &is.proje, gorunum);
    ASSERT_TRUE(z.donusum);
    ASSERT_NE(z.donusum->b, nullptr);
    // The drilling operations of the setup on screen, as the pane overlays them.
    int delik = 0;
    for (const Islem& isl : is.proje.islemler) {
      auto d = delik_cizim::bilgi(is.proje, is.hp->islem_profili(), isl);
      if (!d || !d->b || d->b->no != z.donusum->b->no) continue;
      const profil_cizim::Donusum t = *z.donusum;
      delik_cizim::ciz(
          c, [t](double u, double r) { return TuvalNoktasi{t.x0 + u * t.s, t.ym - r * t.s}; }, d);
      ++delik;
    }
    EXPECT_EQ(delik, 1) << gorunum;
    EXPECT_NO_THROW(resim_kaydet(c, QString("profil_baglama%1").arg(gorunum)));
  }
}

}  // namespace
}  // namespace redav::qt
