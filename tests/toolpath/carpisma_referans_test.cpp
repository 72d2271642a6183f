// The driver against slow references on seeded random paths and stocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "carpisma_yardim.hpp"
#include "toolpath/carpisma/surucu.hpp"

namespace redav::carpisma {
namespace {

using namespace test;

struct Rastgele {
  std::mt19937 g;
  explicit Rastgele(unsigned tohum) : g(tohum) {}
  double operator()(double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); }
  int tam(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); }
};

// Columns of 0.1 from -40 to 40 in runs of 2 .. 8 mm, each run 0 .. `en`
// high (a quarter of them empty), with a bore now and then.
Stok rastgele_stok(Rastgele& r, double en) {
  Stok s = Stok::bos(-40, 40, 0.1);
  Indeks i = 0;
  while (i < s.sutun_sayisi()) {
    const Indeks n = static_cast<Indeks>(r(2.0, 8.0) / 0.1);
    const bool bos = r(0, 1) < 0.25;
    const double ro = bos ? 0.0 : r(5.0, en);
    const double ri = !bos && r(0, 1) < 0.3 ? r(0.0, 4.0) : 0.0;
    for (Indeks j = i; j < std::min(i + n, s.sutun_sayisi()); ++j) {
      s.ro[static_cast<std::size_t>(j)] = ro;
      s.ri[static_cast<std::size_t>(j)] = ri;
    }
    i += n;
  }
  return s;
}

std::vector<Hareket> rastgele_yol(Rastgele& r, int adet, bool hep_hizli) {
  std::vector<Hareket> h{hm(0, r(-30, 30), r(5, 35))};
  for (int k = 0; k < adet; ++k) {
    const Hareket& o = h.back();
    const int g = hep_hizli || r(0, 1) < 0.3 ? 0 : 1;
    h.push_back(hm(g, std::clamp(o.u + r(-6, 6), -35.0, 35.0), std::clamp(o.r + r(-6, 6), 1.0, 38.0)));
  }
  return h;
}

// The stretches of the line u = x inside the closed polygon `p`.
std::vector<Aralik> kesisim(const Poligon2& p, double x) {
  std::vector<double> ys;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Nokta2 a = p[i];
    const Nokta2 b = p[(i + 1) % p.size()];
    if ((a.z <= x) != (b.z <= x)) ys.push_back(a.r + (b.r - a.r) * (x - a.z) / (b.z - a.z));
  }
  std::sort(ys.begin(), ys.end());
  std::vector<Aralik> l;
  for (std::size_t i = 0; i + 1 < ys.size(); i += 2) l.push_back({ys[i], ys[i + 1]});
  return l;
}

// A solid band of radii a..b over u_a .. u_b.
struct Engel {
  double u_a, u_b, a, b;
};

// The largest radial overlap of the placed polygons with the obstacles, read
// on lines every 0.05 mm across each polygon.
double ortusme(const std::vector<Poligon2>& polis, const std::vector<Engel>& engeller) {
  double en = -1e9;
  for (const Poligon2& p : polis) {
    double u0 = 1e9, u1 = -1e9;
    for (const Nokta2& q : p) {
      u0 = std::min(u0, q.z);
      u1 = std::max(u1, q.z);
    }
    const int n = static_cast<int>(std::ceil((u1 - u0) / 0.05));
    for (int j = 0; j <= n; ++j) {
      const double x = u0 + (u1 - u0) * j / n;
      const std::vector<Aralik> ar = kesisim(p, x);
      for (const Engel& e : engeller) {
        if (x < e.u_a || x > e.u_b || e.b <= e.a) continue;
        for (const Aralik& a : ar) {
          const Aralik f = katla(a.lo, a.hi);
          en = std::max(en, std::min(f.hi, e.b) - std::max(f.lo, e.a));
        }
      }
    }
  }
  return en;
}

// Each column as a band over its width, the material grown (m > 0) or
// shrunk (m < 0) by |m| along u and r: over the columns within |m| of it,
// the largest (grown) or smallest (shrunk) band, an empty column among them
// emptying a shrunk band.
std::vector<Engel> sutunlar(const Stok& s, double m) {
  std::vector<Engel> l;
  const auto w = static_cast<Indeks>(std::ceil(std::fabs(m) / s.du - 1e-9));
  for (Indeks i = 0; i < s.sutun_sayisi(); ++i) {
    double a = m > 0 ? 1e9 : -1e9, b = m > 0 ? -1e9 : 1e9;
    bool var = false, bos = false;
    for (Indeks j = std::max<Indeks>(0, i - w); j <= std::min(s.sutun_sayisi() - 1, i + w); ++j) {
      const auto jj = static_cast<std::size_t>(j);
      if (!s.dolu(j)) {
        bos = true;
        continue;
      }
      var = true;
      a = m > 0 ? std::min(a, s.ri[jj]) : std::max(a, s.ri[jj]);
      b = m > 0 ? std::max(b, s.ro[jj]) : std::min(b, s.ro[jj]);
    }
    if (!var || (m < 0 && bos)) continue;
    l.push_back({s.u(i) - s.du / 2, s.u(i) + s.du / 2, a - m, b + m});
  }
  return l;
}

std::vector<Engel> kutular(const std::vector<Kutu>& k, double m) {
  std::vector<Engel> l;
  for (const Kutu& x : k) l.push_back({x.u_a - m, x.u_b + m, x.r_a - m, x.r_b + m});
  return l;
}

std::vector<Poligon2> yerlestir(const TakimKesiti& k, Nokta2 q) {
  std::vector<Poligon2> l;
  for (const KesitParcasi& p : k) {
    Poligon2 y;
    for (const Nokta2& n : p.noktalar) y.push_back({q.z + n.z, q.r + n.r});
    l.push_back(std::move(y));
  }
  return l;
}

const Gorunus GORUNUS = uc(-0.5, -0.5, 0.5, 0.5) + govde(-1, 0.5, 3, 12);

std::set<std::pair<std::int64_t, std::string>> bulunanlar(const KontrolSonucu& r) {
  std::set<std::pair<std::int64_t, std::string>> l;
  for (const CarpismaOlayi& o : r.carpismalar) l.insert({json_tam(o.kayit, "k", 0), json_metin(o.kayit, "tur")});
  return l;
}

// The driver's steps of move m: their records.
std::vector<Hareket> adimlar(const Hareket& a, const Hareket& b, const Takim& t) {
  const Nokta2 p = _ref(t, a), q = _ref(t, b);
  const double L = std::hypot(q.z - p.z, q.r - p.r);
  const int n = std::max(1, static_cast<int>(std::ceil(L / (b.g == 0 ? ADIM_G0 : ADIM))));
  std::vector<Hareket> l;
  for (int j = 1; j <= n; ++j) l.push_back(_ara(a, b, static_cast<double>(j) / n));
  return l;
}

// What the reference says of one move and kind: a part of the section at
// least 0.5 mm inside the obstacle, or 0.5 mm clear of it.
struct Sayac {
  int derin = 0, bos = 0;
  void karsilastir(bool derin_mi, bool acik_mi, bool bulundu, const std::string& ne) {
    if (derin_mi) {
      ++derin;
      EXPECT_TRUE(bulundu) << ne << " deeper than 0.5 mm not found";
    }
    if (acik_mi) {
      ++bos;
      EXPECT_FALSE(bulundu) << ne << " found with 0.5 mm of clearance";
    }
  }
};

// Part, chuck and tailstock: the placed section polygons, read every 0.05
// mm, against the finished part's columns and the boxes at every step.
TEST(CarpismaKontrol, AgreesWithBruteForceOnPartAndFixtures) {
  Sayac sayac;
  for (unsigned tohum = 1; tohum <= 30; ++tohum) {
    SCOPED_TRACE("seed " + std::to_string(tohum));
    Rastgele r(tohum);
    Ayna a;
    a.b.punta = r(0, 1) < 0.5;
    a.b.kavrama_cap = r(10, 60);
    const Takim t = takim("dis_kalem", "sag", 0.4);
    const Stok h = rastgele_stok(r, 30);
    Stok s = Stok::bos(-40, 40, 0.1);  // no material but one column, the tailstock's free end
    s.ro[s.ro.size() - 30] = 1.0;
    const std::vector<Hareket> hh = rastgele_yol(r, 6, false);
    const Engeller eng = engeller(a.proje, a.pr, &a.b, s);
    Stok s_kopya = s;
    const auto bul = bulunanlar(uygula_kontrol(s_kopya, &h, hh, &t, GORUNUS, &a.b, &a.proje, &a.pr));
    const TakimKesiti k = kesit(t, GORUNUS);

    const std::vector<Engel> part_ic = sutunlar(h, -0.5), part_dis = sutunlar(h, 0.5);
    const std::tuple<const char*, std::vector<Engel>, std::vector<Engel>> turler[] = {
        {"parca", part_ic, part_dis},
        {"ayna", kutular(eng.ayna, -0.5), kutular(eng.ayna, 0.5)},
        {"punta", kutular(eng.punta, -0.5), kutular(eng.punta, 0.5)}};
    for (std::size_t m = 1; m < hh.size(); ++m) {
      for (const auto& [tur, ic, dis] : turler) {
        double derin = -1e9, acik = -1e9;
        for (const Hareket& p : adimlar(hh[m - 1], hh[m], t)) {
          const auto polis = yerlestir(k, _ref(t, p));
          derin = std::max(derin, ortusme(polis, ic));
          acik = std::max(acik, ortusme(polis, dis));
        }
        sayac.karsilastir(derin > 0.0, acik <= 0.0, bul.contains({static_cast<std::int64_t>(m), tur}),
                          std::string(tur) + " in move " + std::to_string(m));
      }
    }
  }
  // The comparison is worth something only when both sides occur often.
  EXPECT_GT(sayac.derin, 30);
  EXPECT_GT(sayac.bos, 30);
}

// Rapids through material: the holder against the material left by the
// chips of the steps so far.
TEST(CarpismaKontrol, AgreesWithBruteForceOnRapidsThroughMaterial) {
  Sayac sayac;
  for (unsigned tohum = 1; tohum <= 30; ++tohum) {
    SCOPED_TRACE("seed " + std::to_string(tohum));
    Rastgele r(tohum + 100);
    const Takim t = takim("dis_kalem", "sag", 0.4);
    const Stok s0 = rastgele_stok(r, 30);
    const std::vector<Hareket> hh = rastgele_yol(r, 6, true);
    const Gorunus v = govde(-1, 0.5, 3, 12);
    Stok s = s0;
    const auto bul = bulunanlar(uygula_kontrol(s, nullptr, hh, &t, v));
    const TakimKesiti k = kesit(t, v);

    Stok g = s0;
    for (std::size_t m = 1; m < hh.size(); ++m) {
      double derin = -1e9, acik = -1e9;
      Hareket bas = hh[m - 1];
      for (const Hareket& p : adimlar(hh[m - 1], hh[m], t)) {
        islem::_kes(g, bas, p, t, 0.4, 0.2);
        bas = p;
        const auto polis = yerlestir(k, _ref(t, p));
        derin = std::max(derin, ortusme(polis, sutunlar(g, -0.5)));
        acik = std::max(acik, ortusme(polis, sutunlar(g, 0.5)));
      }
      sayac.karsilastir(derin > 0.0, acik <= 0.0, bul.contains({static_cast<std::int64_t>(m), "hizli"}),
                        "rapid " + std::to_string(m));
    }
  }
  EXPECT_GT(sayac.derin, 20);
  EXPECT_GT(sayac.bos, 20);
}

// Whatever the tool and the moves, the material left is that of the plain
// removal, and so are the rapids that cut.
TEST(CarpismaKontrol, LeavesTheSameMaterialAsThePlainRemoval) {
  const char* hareket_turleri[] = {"", "", "ic", "kanal_dis", "matkap", "freze_radyal", "kilavuz", "yan", "dis_dis"};
  const char* takim_turleri[] = {"dis_kalem", "ic_kalem", "dis_kanal", "matkap"};
  for (unsigned tohum = 1; tohum <= 40; ++tohum) {
    SCOPED_TRACE("seed " + std::to_string(tohum));
    Rastgele r(tohum + 200);
    Takim t = takim(takim_turleri[r.tam(0, 3)], r(0, 1) < 0.5 ? "sag" : "sol", r(0.05, 1.2));
    t.cap = r(4, 20);
    const Stok s0 = rastgele_stok(r, 30);
    std::vector<Hareket> hh = rastgele_yol(r, 10, false);
    for (std::size_t m = 1; m < hh.size(); ++m) hh[m].tur = hareket_turleri[r.tam(0, 8)];
    Stok a = s0, b = s0;
    const KontrolSonucu k = uygula_kontrol(a, nullptr, hh, &t, GORUNUS);
    EXPECT_EQ(k.hizli, islem::uygula(b, hh, &t));
    EXPECT_EQ(a.ro, b.ro);
    EXPECT_EQ(a.ri, b.ri);
  }
}

}  // namespace
}  // namespace redav::carpisma
