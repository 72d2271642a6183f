// End to end: a part written as STEP text is read and analysed, given a
// project and the default operations, and computed; every path leaves the
// finished part whole and the final stock is the finished part wherever
// the tools can reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/step_uretici.hpp"
#include "compute/hesapla.hpp"
#include "toolpath/talas.hpp"
#include "geometry/step/model.hpp"
#include "hesap_yardim.hpp"
#include "model/islem/varsayilan.hpp"
#include "model/islem/yasam.hpp"
#include "model/takim/hazir.hpp"

namespace redav::islem {
namespace {

// The finishing tolerance: what a finished surface may stand proud of the
// part, and what a path may cut into it (the gouge check's own tolerance).
constexpr double kTolerans = 0.02;
// Inner corners a nose or insert corner cannot enter are left alone this far.
constexpr double kKoseBolgesi = 0.5;

struct Islenmis {
  std::shared_ptr<const HesapProfili> hp;
  Proje proje;
  HesapSonucu sonuc;
};

// Reads and analyses the STEP text, plans the project with the built-in
// tools and adds the default operation of every type to every setup.
Islenmis isle(const test::StepUretici& u, const std::vector<std::string>& turler,
              const std::function<void(Islem&)>& ayar = {}) {
  auto hp = HesapProfili::olustur(analiz(step_oku::Model::metinden(u.metin())));
  // The U-drill preset (point angle 180°) is refused by the drilling
  // writer, so the hole is drilled with the twist drills.
  std::vector<Json> takimlar;
  for (const Takim& t : takim::varsayilan_takimlar())
    if (t.matkap_tip() != "udrill") takimlar.push_back(t.sozluk());
  Proje p = ilk_proje(hp->pr(), "parca.step", 0, false, nullptr, nullptr, &takimlar);
  for (const Baglama& b : std::vector<Baglama>(p.baglamalar)) {
    for (const std::string& tur : turler) {
      Islem isl = varsayilan_islem(p, hp->islem_profili(), tur, b.no);
      if (ayar) ayar(isl);
      yeni_islem_ekle(p, std::move(isl), p.islemler.size());
    }
  }
  HesapSonucu r = hesapla_hepsi(p, *hp);
  return {hp, std::move(p), std::move(r)};
}

// Every path on the stock its operation met leaves no column of the finished
// part cut deeper than the tolerance.
void oyuk_yok(const Proje& p) {
  for (const Islem& isl : p.islemler) {
    ASSERT_TRUE(isl._yol) << isl.ad();
    EXPECT_FALSE(isl._yol->hareketler.empty()) << isl.ad();
    const std::optional<Takim> t = p.takim(isl.takim_no());
    ASSERT_TRUE(t) << isl.ad();
    Stok s = isl._stok_once->kopya();
    uygula(s, isl._yol->hareketler, &*t, 0.05);
    EXPECT_TRUE(s.dalma(*isl._hedef_b, kTolerans).empty()) << isl.ad();
  }
}

// Columns within kKoseBolgesi of a step of the finished part's radii.
std::vector<bool> kose_yakini(const Stok& h) {
  const Indeks n = h.sutun_sayisi();
  std::vector<bool> yakin(static_cast<std::size_t>(n), false);
  const Indeks k = static_cast<Indeks>(std::ceil(kKoseBolgesi / h.du));
  for (Indeks i = 1; i < n; ++i) {
    const auto a = static_cast<std::size_t>(i - 1), b = static_cast<std::size_t>(i);
    const bool basamak =
        h.dolu(i - 1) != h.dolu(i) || std::fabs(h.ro[a] - h.ro[b]) > 0.1 || std::fabs(h.ri[a] - h.ri[b]) > 0.1;
    if (!basamak) continue;
    for (Indeks j = std::max<Indeks>(0, i - k); j <= std::min(n - 1, i + k); ++j)
      yakin[static_cast<std::size_t>(j)] = true;
  }
  return yakin;
}

// The final stock is the finished part: no material beside it, and on it no
// more than the tolerance away from its corners.
void bitmis_parca(const HesapSonucu& r) {
  const Stok& s = r.stok;
  const Stok& h = r.hedef;
  const std::vector<bool> yakin = kose_yakini(h);
  for (Indeks i = 0; i < s.sutun_sayisi(); ++i) {
    const auto j = static_cast<std::size_t>(i);
    if (yakin[j]) continue;
    if (!h.dolu(i)) {
      EXPECT_FALSE(s.dolu(i)) << "material left beside the part at u " << s.u(i);
      continue;
    }
    EXPECT_LE(s.ro[j] - h.ro[j], kTolerans) << "outside at u " << s.u(i);
    EXPECT_LE(h.ri[j] - s.ri[j], kTolerans) << "in the bore at u " << s.u(i);
  }
  EXPECT_TRUE(s.dalma(h, kTolerans).empty());
}

void uyari_yok(const HesapSonucu& r) {
  for (const char* kotu : {"Parçaya dalma", "Hızlı harekette", "aşırı talaş", "kursu aşılıyor", "ayna çenesine",
                           "Takım seçilmedi", "takım seçilmedi", "Bilinmeyen işlem"})
    EXPECT_FALSE(test::iceriyor(r.uyarilar, kotu)) << kotu;
}

TEST(UctanUca, SteppedBarWithGrooveThreadChamferAndPartingOff) {
  // Ø40 over 40 mm, Ø30 over 60 mm with a 3 mm groove to Ø25 and a 1 × 45°
  // chamfer at the free end (model z 0 .. 100).
  test::StepUretici u;
  u.cizgiler(
      {{0, 0}, {0, 20}, {40, 20}, {40, 15}, {60, 15}, {60, 12.5}, {63, 12.5}, {63, 15}, {99, 15}, {100, 14}, {100, 0}});
  const Islenmis m = isle(u, {"alin", "dis_kaba", "dis_finis", "dis_kanal", "dis_dis", "kesme"}, [](Islem& i) {
    // One aligned plunge has no finishing pass: it goes to size directly.
    if (i.tur() == "dis_kanal") i.ic_kayit("teknoloji")["pay_x"] = 0.0;
  });
  ASSERT_EQ(m.proje.islemler.size(), 6u);
  oyuk_yok(m.proje);
  bitmis_parca(m.sonuc);
  uyari_yok(m.sonuc);
  // The thread passes run on the Ø30 cylinder and remove nothing.
  const Yol& dis = *m.proje.islemler[4]._yol;
  EXPECT_TRUE(
      std::all_of(dis.hareketler.begin(), dis.hareketler.end(), [](const Hareket& h) { return h.tur == "dis_dis"; }));
  EXPECT_EQ(m.proje.islemler[4]._stok_sonra->ro, m.proje.islemler[3]._stok_sonra->ro);
}

TEST(UctanUca, BushingDrilledBoredAndPartedOff) {
  // Ø40 outside, Ø20 through bore, 40 long, 1 × 45° chamfer outside at the
  // free end.
  test::StepUretici u;
  u.cizgiler({{0, 10}, {0, 20}, {39, 20}, {40, 19}, {40, 10}, {0, 10}});
  Islenmis m = isle(u, {"alin", "dis_kaba", "dis_finis", "punta", "delme", "ic_kaba", "ic_finis", "kesme"});
  ASSERT_EQ(m.proje.baglamalar.size(), 1u);
  oyuk_yok(m.proje);
  bitmis_parca(m.sonuc);
  uyari_yok(m.sonuc);

  // Nothing changed: the next pass reuses every result.
  std::vector<const Yol*> yollar;
  for (const Islem& i : m.proje.islemler) yollar.push_back(i._yol.get());
  const HesapSonucu r2 = hesapla_hepsi(m.proje, *m.hp);
  for (std::size_t i = 0; i < yollar.size(); ++i) EXPECT_EQ(m.proje.islemler[i]._yol.get(), yollar[i]);
  EXPECT_EQ(r2.uyarilar, m.sonuc.uyarilar);
  EXPECT_EQ(r2.stok.ro, m.sonuc.stok.ro);
}

}  // namespace
}  // namespace redav::islem
