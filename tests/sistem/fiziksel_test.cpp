// Physical sense of every computed operation of every test part: no move
// gouges the finished part, no rapid removes material, feeds are set, the
// numbers are finite and inside the machine's travel, the final stock is the
// finished part where the tools reach, and a second compute-all reuses
// every result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "beklenen.hpp"
#include "toolpath/talas.hpp"
#include "sistem_parcalar.hpp"

namespace redav::sistem {
namespace {

// What a finished surface may stand proud of the part, and what a path may
// cut into it.
constexpr double kTolerans = 0.02;
// Inner corners a nose or an insert corner cannot enter are left alone this far.
constexpr double kKoseBolgesi = 0.5;

// The gouged columns of the operation's path on the stock it met.
std::vector<DalmaNoktasi> dalmalar(const Proje& p, const Islem& isl) {
  const std::optional<Takim> t = p.takim(isl.takim_no());
  if (!t || !isl._yol) return {};
  Stok s = isl._stok_once->kopya();
  islem::uygula(s, isl._yol->hareketler, &*t, 0.05);
  return s.dalma(*isl._hedef_b, kTolerans);
}

// The centre stands in the middle of the free face (u 0 in the setup
// frame) within the radius of a centre hole.
constexpr double kPuntaR = 3.0;
bool puntaya_girer(const Hareket& h) { return h.g != 0 && h.u > -0.5 && h.r < kPuntaR; }

// Columns of the final stock standing proud of the finished part, or left
// beside it beyond the free face; columns marked in `atla` are not looked
// at, and those marked in `atla_ic` not in the bore.
std::vector<Indeks> fazla_sutunlar(const islem::HesapSonucu& r, double z_max, const std::vector<bool>& atla,
                                   const std::vector<bool>& atla_ic) {
  const Stok& s = r.stok;
  const Stok& h = r.hedef;
  std::vector<Indeks> v;
  for (Indeks i = 0; i < s.sutun_sayisi(); ++i) {
    const auto j = static_cast<std::size_t>(i);
    if (atla[j]) continue;
    const bool kotu = h.dolu(i) ? (s.ro[j] - h.ro[j] > kTolerans || (!atla_ic[j] && h.ri[j] - s.ri[j] > kTolerans))
                                : (s.dolu(i) && h.u(i) > z_max);
    if (kotu) v.push_back(i);
  }
  return v;
}

// The columns of part `parca` in the ranges of its expected rows of check
// `kontrol`.
std::vector<bool> beklenen_sutunlar(const std::string& parca, const std::string& kontrol, const Stok& h) {
  std::vector<bool> v(static_cast<std::size_t>(h.sutun_sayisi()), false);
  for (const Beklenen& b : beklenenler()) {
    if (parca != b.parca || kontrol != b.kontrol) continue;
    for (Indeks i = 0; i < h.sutun_sayisi(); ++i)
      if (h.u(i) >= b.z0 && h.u(i) <= b.z1) v[static_cast<std::size_t>(i)] = true;
  }
  return v;
}

class Fiziksel : public ::testing::TestWithParam<std::string> {
 protected:
  const Islenmis& m() const { return islenmis(GetParam()); }
  bool beklenen(const std::string& kontrol, const std::string& tur = "") const {
    return beklenen_hata(GetParam(), kontrol, tur);
  }
  const Baglama* baglama(const Islem& isl) const {
    for (const Baglama& b : m().proje.baglamalar)
      if (b.no == isl.baglama()) return &b;
    return nullptr;
  }
};

std::string adi(const Islem& isl) { return std::to_string(isl.baglama()) + ". bağlama " + isl.tur(); }

TEST_P(Fiziksel, EveryOperationHasAComputedPath) {
  ASSERT_FALSE(m().proje.islemler.empty());
  for (const Islem& isl : m().proje.islemler) {
    ASSERT_TRUE(isl._yol) << adi(isl);
    ASSERT_TRUE(isl._stok_once && isl._stok_sonra && isl._hedef_b) << adi(isl);
    if (!beklenen("yol", isl.tur())) EXPECT_FALSE(isl._yol->hareketler.empty()) << adi(isl);
  }
}

TEST_P(Fiziksel, NoMoveGougesTheFinishedPart) {
  for (const Islem& isl : m().proje.islemler) {
    if (beklenen("dalma", isl.tur())) continue;
    const auto dalma = dalmalar(m().proje, isl);
    EXPECT_TRUE(dalma.empty()) << adi(isl) << ": " << dalma.size() << " columns from u " << dalma.front().u
                               << ", " << dalma.front().derinlik << " mm deep";
  }
}

TEST_P(Fiziksel, NoRapidRemovesMaterial) {
  for (const Islem& isl : m().proje.islemler) {
    if (!isl._yol || beklenen("hizli", isl.tur())) continue;
    const std::optional<Takim> t = m().proje.takim(isl.takim_no());
    ASSERT_TRUE(t) << adi(isl);
    const auto& h = isl._yol->hareketler;
    // Each rapid alone on the stock as it stands when the rapid starts.
    Stok s = isl._stok_once->kopya();
    for (std::size_t k = 1; k < h.size(); ++k) {
      if (h[k].g == 0) {
        Stok dene = s.kopya();
        const double alinan = islem::_kes(dene, h[k - 1], h[k], *t, std::max(t->uc_r, 0.05), 0.05);
        EXPECT_LE(alinan, kTolerans) << adi(isl) << ": rapid " << k << " to u " << h[k].u << " r " << h[k].r;
      }
      islem::_kes(s, h[k - 1], h[k], *t, std::max(t->uc_r, 0.05), 0.05);
    }
  }
}

// What the rapid from the tool-change point to the path's first move
// (`donus` false) or from its last move back there removes.
double degisim_hizlisi(const Proje& p, const Baglama& b, const Islem& isl, bool donus) {
  const Tezgah tz = p.tz();
  const std::optional<Takim> t = p.takim(isl.takim_no());
  if (!t || !isl._yol || isl._yol->hareketler.empty()) return 0.0;
  const double kay = b.sifir == "ham_alin" ? (b.ters ? p.ham.sol_pay : p.ham.sag_pay) : 0.0;
  const double u = tz.takim_degistirme_z + kay, r = tz.takim_degistirme_x / 2.0;
  const Hareket& h = donus ? isl._yol->hareketler.back() : isl._yol->hareketler.front();
  Stok s = donus ? isl._stok_sonra->kopya() : isl._stok_once->kopya();
  const Hareket a = donus ? h : Hareket(0, u, r, u, r);
  const Hareket c = donus ? Hareket(0, u, r, u, r, 0.0, h.tur) : Hareket(0, h.u, h.r, h.cu, h.cr, 0.0, h.tur);
  return islem::_kes(s, a, c, *t, std::max(t->uc_r, 0.05), 0.05);
}

TEST_P(Fiziksel, TheToolReachesAndLeavesEveryPathFromTheToolChangePointFreely) {
  // The program brings each tool from the tool-change point to the path's
  // first move and takes it back from the last one, both as rapids.
  for (const Islem& isl : m().proje.islemler) {
    const Baglama* b = baglama(isl);
    ASSERT_TRUE(b);
    if (!beklenen("yaklasma", isl.tur()))
      EXPECT_LE(degisim_hizlisi(m().proje, *b, isl, false), kTolerans) << adi(isl) << ": approach";
    if (!beklenen("donus", isl.tur()))
      EXPECT_LE(degisim_hizlisi(m().proje, *b, isl, true), kTolerans) << adi(isl) << ": return";
  }
}

TEST_P(Fiziksel, EveryFeedMoveHasAFeedAndEveryNumberIsFinite) {
  for (const Islem& isl : m().proje.islemler) {
    if (!isl._yol) continue;
    for (const Hareket& h : isl._yol->hareketler) {
      EXPECT_TRUE(std::isfinite(h.u) && std::isfinite(h.r) && std::isfinite(h.cu) && std::isfinite(h.cr) &&
                  std::isfinite(h.f))
          << adi(isl);
      if (h.g == 1 || h.g == 2 || h.g == 3 || h.g == 32) {
        EXPECT_GT(h.f, 0.0) << adi(isl) << ": g " << h.g << " to u " << h.u << " r " << h.r;
      }
      EXPECT_TRUE(h.g == 0 || h.g == 1 || h.g == 2 || h.g == 3 || h.g == 4 || h.g == 32) << adi(isl) << " g " << h.g;
    }
  }
}

TEST_P(Fiziksel, MovesStayInsideTheMachineTravel) {
  const Tezgah tz = m().proje.tz();
  const Profil& pr = m().hp->pr();
  for (const Islem& isl : m().proje.islemler) {
    if (!isl._yol || isl._yol->hareketler.empty() || beklenen("kurs", isl.tur())) continue;
    const Baglama* b = baglama(isl);
    ASSERT_TRUE(b) << adi(isl);
    const auto& h = isl._yol->hareketler;
    // X is a diameter; Z counts from the jaw face to the farthest point.
    const double u_cene = b->ters ? pr.z_min - b->cene_yuzu_z : b->cene_yuzu_z;
    double x_en = 0.0, u_en = u_cene, u_az = u_cene;
    for (const Hareket& k : h) {
      x_en = std::max(x_en, 2.0 * std::fabs(k.r));
      u_en = std::max(u_en, k.u);
      u_az = std::min(u_az, k.u);
    }
    EXPECT_LE(x_en, tz.x_kurs + 0.001) << adi(isl);
    EXPECT_LE(u_en - u_az, tz.z_kurs + 0.001) << adi(isl);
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

TEST_P(Fiziksel, FinalStockIsTheFinishedPart) {
  if (beklenen("bitmis")) GTEST_SKIP() << "expected: see beklenen.cpp";
  const Stok& h = m().sonuc.hedef;
  ASSERT_EQ(m().sonuc.stok.sutun_sayisi(), h.sutun_sayisi());
  std::vector<bool> atla = kose_yakini(h);
  const std::vector<bool> beklenen_dis = beklenen_sutunlar(GetParam(), "bitmis", h);
  for (std::size_t j = 0; j < atla.size(); ++j) atla[j] = atla[j] || beklenen_dis[j];
  const std::vector<Indeks> fazla =
      fazla_sutunlar(m().sonuc, m().hp->pr().z_max, atla, beklenen_sutunlar(GetParam(), "bitmis_ic", h));
  EXPECT_TRUE(fazla.empty()) << fazla.size() << " columns left proud of the part, the first at z "
                             << h.u(fazla.front());
  EXPECT_TRUE(m().sonuc.stok.dalma(h, kTolerans).empty());
}

TEST_P(Fiziksel, NoCutEntersTheTailstockCentre) {
  for (const Islem& isl : m().proje.islemler) {
    const Baglama* b = baglama(isl);
    if (!isl._yol || !b || !b->punta || beklenen("punta", isl.tur())) continue;
    for (const Hareket& h : isl._yol->hareketler)
      EXPECT_FALSE(puntaya_girer(h)) << adi(isl) << ": u " << h.u << " r " << h.r;
  }
}

// An expected failure that no longer happens is a stale row of the table.
TEST_P(Fiziksel, ExpectedFailuresStillHappen) {
  for (const Beklenen& b : beklenenler()) {
    if (GetParam() != b.parca) continue;
    const std::string k = b.kontrol;
    SCOPED_TRACE(k + " " + b.tur + ": " + b.neden);
    bool oldu = false;
    if (k == "yol")
      for (const Islem& isl : m().proje.islemler) oldu = oldu || (isl.tur() == b.tur && isl._yol->hareketler.empty());
    if (k == "bitmis" || k == "bitmis_ic") {
      // Judged as the final-stock check judges: corners left alone, and a
      // whole-part row stands for the stock cut into as well.
      const Stok& h = m().sonuc.hedef;
      const bool hepsi = b.z0 == 0.0 && b.z1 == 0.0;
      std::vector<bool> atla = kose_yakini(h);
      for (Indeks i = 0; i < h.sutun_sayisi(); ++i)
        if (!hepsi && !(h.u(i) >= b.z0 && h.u(i) <= b.z1)) atla[static_cast<std::size_t>(i)] = true;
      const std::vector<bool> yok(atla.size(), false);
      oldu = !fazla_sutunlar(m().sonuc, m().hp->pr().z_max, atla, yok).empty();
      if (k == "bitmis" && hepsi) oldu = oldu || !m().sonuc.stok.dalma(h, kTolerans).empty();
    }
    for (const Islem& isl : m().proje.islemler) {
      if (isl.tur() != b.tur || !isl._yol) continue;
      if (k == "dalma") oldu = oldu || !dalmalar(m().proje, isl).empty();
      if (k == "yaklasma" || k == "donus")
        oldu = oldu || degisim_hizlisi(m().proje, *baglama(isl), isl, k == "donus") > kTolerans;
      if (k == "punta")
        oldu = oldu || std::any_of(isl._yol->hareketler.begin(), isl._yol->hareketler.end(), puntaya_girer);
    }
    EXPECT_TRUE(oldu);
  }
}

TEST_P(Fiziksel, OnlyTheExpectedWarnings) {
  for (const std::string& u : m().sonuc.uyarilar) {
    bool var = false;
    for (const BeklenenUyari& b : beklenen_uyarilar())
      if (GetParam() == b.parca && u.find(b.parca_metni) != std::string::npos) var = true;
    EXPECT_TRUE(var) << u;
  }
  // Every expected warning is still given.
  for (const BeklenenUyari& b : beklenen_uyarilar()) {
    if (GetParam() != b.parca) continue;
    const bool var = std::any_of(m().sonuc.uyarilar.begin(), m().sonuc.uyarilar.end(),
                                 [&](const std::string& u) { return u.find(b.parca_metni) != std::string::npos; });
    EXPECT_TRUE(var) << b.parca_metni;
  }
}

TEST_P(Fiziksel, SecondComputeAllReusesEveryResult) {
  Proje p = m().proje;
  std::vector<const Yol*> yollar;
  for (const Islem& i : p.islemler) yollar.push_back(i._yol.get());
  const islem::HesapSonucu r2 = islem::hesapla_hepsi(p, *m().hp);
  ASSERT_EQ(p.islemler.size(), yollar.size());
  for (std::size_t i = 0; i < yollar.size(); ++i) EXPECT_EQ(p.islemler[i]._yol.get(), yollar[i]) << adi(p.islemler[i]);
  EXPECT_EQ(r2.uyarilar, m().sonuc.uyarilar);
  EXPECT_EQ(r2.stok.ro, m().sonuc.stok.ro);
  EXPECT_EQ(r2.stok.ri, m().sonuc.stok.ri);
}

std::vector<std::string> parca_adlari() {
  std::vector<std::string> v;
  for (const ParcaTanimi& d : parcalar()) v.push_back(d.ad);
  return v;
}

INSTANTIATE_TEST_SUITE_P(Parcalar, Fiziksel, ::testing::ValuesIn(parca_adlari()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
}  // namespace redav::sistem
