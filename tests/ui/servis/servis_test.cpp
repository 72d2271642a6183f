#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "support/ui/el_postaci.hpp"
#include "support/ui/elle_zaman.hpp"
#include "support/ui/sahte_kutular.hpp"
#include "ui/servis/hata.hpp"
#include "ui/servis/mesaj.hpp"

namespace redav {
namespace {

TEST(MesajKapsam, ScopeReplacesTheBoxesAndRestoresOnEveryExit) {
  test::SahteMesajKutulari klasik, qt;
  MesajReferansi messagebox(klasik);
  {
    MesajKapsami k(messagebox, qt);
    messagebox->showinfo("Yan girinti", "Bulunamadı.");
  }
  messagebox->showinfo("b", "m");
  EXPECT_EQ(qt.cagrilar.size(), 1u);
  EXPECT_EQ(klasik.cagrilar.size(), 1u);

  EXPECT_THROW(
      {
        MesajKapsami k(messagebox, qt);
        throw std::runtime_error("öneri başarısız");
      },
      std::runtime_error);
  EXPECT_EQ(messagebox.simdiki(), &klasik);
}

TEST(MesajKapsam, NestedScopesKeepTheInnerBoxesUntilTheOuterEnds) {
  test::SahteMesajKutulari klasik, qt;
  MesajReferansi messagebox(klasik);
  {
    MesajKapsami dis(messagebox, qt);
    {
      MesajKapsami ic(messagebox, qt);
      EXPECT_EQ(messagebox.simdiki(), &qt);
    }
    EXPECT_EQ(messagebox.simdiki(), &qt);
  }
  EXPECT_EQ(messagebox.simdiki(), &klasik);
}

TEST(MesajKapsam, ScriptedBoxesRecordCallsAndAnswerNoWhenOutOfAnswers) {
  test::SahteMesajKutulari m;
  m.cevaplar = {true};
  EXPECT_TRUE(m.askyesno("Soru", "Emin misiniz?"));
  EXPECT_FALSE(m.askyesno("Soru", "Yine?"));
  m.showerror("Hata", "x");
  ASSERT_EQ(m.cagrilar.size(), 3u);
  EXPECT_EQ(m.cagrilar[2], (test::MesajCagrisi{"showerror", "Hata", "x"}));
}

TEST(Zamanlayici, ManualSchedulerRunsDueCallbacksInTimeOrder) {
  test::ElleSaat saat;
  test::ElleZamanlayici z(saat);
  std::string iz;
  auto bas = saat.simdi();
  z.after(30, [&] { iz += "b"; });
  z.after(10, [&] { iz += "a"; });
  z.after(10, [&] { iz += "A"; });
  auto iptal = z.after(20, [&] { iz += "x"; });
  iptal.iptal();
  iptal.iptal();
  EXPECT_EQ(z.ilerlet(9), 0);
  EXPECT_EQ(z.ilerlet(25), 3);
  EXPECT_EQ(iz, "aAb");
  EXPECT_EQ(saat.simdi() - bas, std::chrono::milliseconds(34));
}

TEST(Zamanlayici, RepeatingCallbackRunsUntilItCancelsItself) {
  test::ElleSaat saat;
  test::ElleZamanlayici z(saat);
  int n = 0;
  ZamanlayiciJetonu j;
  j = z.her(10, [&] {
    if (++n == 3) j.iptal();
  });
  z.ilerlet(100);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(z.bekleyen(), 0u);
  ZamanlayiciJetonu sonra;
  {
    test::ElleZamanlayici gecici(saat);
    sonra = gecici.after(5, [] {});
  }
  EXPECT_NO_THROW(sonra.iptal());
}

TEST(MotorPostaci, ResultIsHandedBackAfterTheEngineRanAndBusyRefuses) {
  test::ElPostaci p;
  std::string iz;
  EXPECT_TRUE(p.sonra([&] { iz += "motor;"; return 42; }, [&](int x) { iz += "geri " + std::to_string(x) + ";"; }));
  EXPECT_TRUE(p.gonder([&] { iz += "bos;"; }));
  EXPECT_TRUE(p.sonra([&] { iz += "void;"; }, [&] { iz += "geri void;"; }));
  EXPECT_EQ(iz, "");
  EXPECT_EQ(p.calistir(), 3);
  EXPECT_EQ(iz, "motor;bos;void;geri 42;geri void;");
  p.mesgul = true;
  EXPECT_FALSE(p.gonder([] {}));
  EXPECT_EQ(p.bekleyen(), 0u);
  EXPECT_EQ(p.reddedilen, 1);
}

TEST(HataSiniri, AnEscapingExceptionReachesTheHandlerWithItsTypeAndMessage) {
  std::vector<BeklenmeyenHata> gelen;
  auto eski = hata_isleyici_kur([&](const BeklenmeyenHata& h) { gelen.push_back(h); });
  EXPECT_FALSE(sinirda("Tuval tik", [] { throw std::out_of_range("sıra dışı"); }));
  EXPECT_FALSE(sinirda("Tuval tik", [] { throw 7; }));
  EXPECT_TRUE(sinirda("Tuval tik", [] {}));
  hata_isleyici_kur([](const BeklenmeyenHata&) { throw std::runtime_error("işleyici de bozuk"); });
  EXPECT_FALSE(sinirda("iç içe", [] { throw std::runtime_error("x"); }));
  hata_isleyici_kur(eski);
  ASSERT_EQ(gelen.size(), 2u);
  EXPECT_EQ(gelen[0].tur, "std::out_of_range");
  EXPECT_EQ(gelen[0].metin(), "Tuval tik\nstd::out_of_range: sıra dışı");
  EXPECT_EQ(gelen[1].tur, "int");
  EXPECT_EQ(gelen[1].mesaj, "");
}

}  // namespace
}  // namespace redav
