// Gouge property: the grooving and parting paths, swept with the true insert
// over hand-made stock, never cut into the finished part.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "oluk_fikstur.hpp"
#include "toolpath/oluk/kanal.hpp"
#include "toolpath/oluk/kesme.hpp"

namespace redav {
namespace {

using test::ham_bar;
using test::kalem_sur;

// A groove between `sol` and `sag` of a surface at radius `yuzey` (the bar's
// outside, or a bore when `ic`), to radius `dip`, with 45° chamfers `c` on
// both wall tops and an optional floor step at the middle to `dip2`.
struct OlukProfili {
  std::vector<Poligon2> donguler;
  Zincir zin;
};

OlukProfili oluk_profili(bool ic, double sol, double sag, double yuzey, double dip, double c, double dip2) {
  const double y = ic ? 1.0 : -1.0;  // from the surface into the groove
  const double orta = std::round((sol + sag) / 2.0 * 20.0) / 20.0;  // off the column centres
  Zincir z;
  if (c > 0) z.push_back({sag + c, yuzey});
  z.push_back({sag, yuzey + y * c});
  z.push_back({sag, dip});
  if (dip2 != dip) {
    z.push_back({orta, dip});
    z.push_back({orta, dip2});
  }
  z.push_back({sol, dip2});
  z.push_back({sol, yuzey + y * c});
  if (c > 0) z.push_back({sol - c, yuzey});

  Poligon2 loop;
  if (!ic) {
    loop = {{0, 0}, {0, yuzey}};
    loop.insert(loop.end(), z.begin(), z.end());
    loop.insert(loop.end(), {{-50, yuzey}, {-50, 0}});
  } else {
    loop = {{0, yuzey}, {0, 30}, {-50, 30}, {-50, yuzey}};
    loop.insert(loop.end(), z.rbegin(), z.rend());
  }
  return {{loop}, z};
}

Takim kalem(double w, double rc) {
  Takim t;
  t.tur = "dis_kanal";
  t.genislik = w;
  t.uc_r = rc;
  t.max_derinlik = 50;
  return t;
}

struct Durum {
  std::string ad;
  bool ic;
  bool kesin;
  double w, rc;
  double sol, sag, dip, dip2, c, fazla;
  Json tek;
};

void dalma_yok(const Durum& d) {
  SCOPED_TRACE(d.ad);
  const double yuzey = d.ic ? 15.0 : 20.0;
  const OlukProfili p = oluk_profili(d.ic, d.sol, d.sag, yuzey, d.dip, d.c, d.dip2);
  Stok s = d.ic ? ham_bar(30, yuzey - d.fazla) : ham_bar(yuzey + d.fazla);
  const Stok hedef = Stok::hedef_donguden(p.donguler, s);
  std::optional<ZarfProfili> pr;
  if (d.kesin) pr = ZarfProfili{p.donguler, -50};
  YolSonucu y = kanal(s, hedef, p.zin, kalem(d.w, d.rc), d.tek, d.ic, nullptr, pr);
  ASSERT_FALSE(y.hareketler.empty()) << (y.uyarilar.empty() ? "" : y.uyarilar[0]);
  for (const Hareket& m : y.hareketler) ASSERT_TRUE(std::isfinite(m.u) && std::isfinite(m.r));
  // The column envelope knows no corner radius: sweep it with a square insert.
  kalem_sur(s, y.hareketler, d.w, d.kesin ? std::min(d.rc, d.w / 2) : 0.0, d.ic);
  // On a sloped wall the column envelope is a staircase of half-column
  // steps, which the straight moves between its samples follow only to
  // within half a column: that is the column model's own resolution.
  const double tol = (!d.kesin && d.c > 0) ? 0.02 + s.du / 2 : 0.02;
  const auto dalma = s.dalma(hedef, tol);
  EXPECT_TRUE(dalma.empty()) << dalma.size() << " gouged columns, first at u = " << dalma.front().u << " depth "
                             << dalma.front().derinlik;
  // And the groove was cut: its floor reached beside the middle.
  const double pay = 0.0;
  for (double u : {d.sol + d.w / 2, d.sag - d.w / 2}) {
    const Indeks i = s.indeks(u);
    const double kalan = d.ic ? hedef.ri[static_cast<std::size_t>(i)] - s.ri[static_cast<std::size_t>(i)]
                              : s.ro[static_cast<std::size_t>(i)] - hedef.ro[static_cast<std::size_t>(i)];
    EXPECT_LE(kalan, pay + 0.03) << "floor not reached at u = " << u;
  }
}

TEST(OlukDalma, HandMadeGrooves) {
  const Json temel = {{"f", 0.1}};
  const std::vector<Durum> cases = {
      {"outer rectangle, columns", false, false, 3, 0, -20, -10, 15, 15, 0, 1, temel},
      {"outer rectangle, exact, rounded corners", false, true, 3, 0.4, -20, -10, 15, 15, 0, 1, temel},
      {"outer chamfered walls, columns", false, false, 3, 0, -20, -10, 15, 15, 1, 1, temel},
      {"outer chamfered walls, exact", false, true, 3, 0.3, -20, -10, 15, 15, 1, 1, temel},
      {"outer stepped floor, exact", false, true, 3, 0.2, -22, -10, 15, 16, 0.5, 0.5, temel},
      {"outer insert-wide groove, exact", false, true, 3, 0.4, -13, -10, 15, 15, 0, 1, temel},
      {"outer insert-wide groove, columns", false, false, 3, 0, -13, -10, 15, 15, 0, 1, temel},
      {"inner recess, columns", true, false, 3, 0, -20, -10, 20, 20, 0, 0.5, temel},
      {"inner recess, exact", true, true, 3, 0.4, -20, -10, 20, 20, 0, 0.5, temel},
      {"inner chamfered recess, columns", true, false, 3, 0, -20, -10, 20, 20, 1, 0.5, temel},
      {"inner chamfered recess, exact", true, true, 2.5, 0.2, -20, -10, 20, 19, 0.8, 0.5, temel},
  };
  for (const auto& d : cases) dalma_yok(d);
}

TEST(OlukDalma, GeneratedGrooves) {
  std::mt19937 g(20240611);
  auto al = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
  for (int n = 0; n < 24; ++n) {
    Durum d;
    d.ic = n % 3 == 2;
    d.kesin = n % 2 == 1;
    d.w = std::vector<double>{2.0, 2.5, 3.0, 4.0}[static_cast<std::size_t>(n % 4)];
    d.rc = d.kesin ? al(0.0, 0.5) : 0.0;
    // Walls halfway between grid lines of 0.05, never on a column centre.
    const double gen = std::round((d.w + al(0.0, 12.0)) * 20.0) / 20.0;
    d.sag = -std::round(al(6.0, 12.0) * 20.0) / 20.0;
    d.sol = d.sag - gen;
    const double derin = al(1.0, 6.0);
    const double y = d.ic ? 1.0 : -1.0;
    const double yuzey = d.ic ? 15.0 : 20.0;
    d.dip = yuzey + y * derin;
    d.dip2 = (n % 5 == 0 && gen > 2 * d.w) ? d.dip - y * al(0.5, 0.9 * derin) : d.dip;
    d.c = n % 4 == 1 ? al(0.2, 1.0) : 0.0;
    d.fazla = al(0.2, 2.0);
    d.tek = {{"f", 0.1}};
    if (n % 2 == 0) d.tek["pay_z"] = al(0.0, 0.3);
    if (n % 3 == 0) d.tek["gaga"] = al(0.5, 3.0);
    if (n % 4 == 3) d.tek["yan_ilk"] = "ayna";
    if (n % 5 == 4) d.tek["bindirme"] = al(0.0, 1.0);
    if (n % 7 == 6) d.tek["adim"] = al(0.5, d.w);
    d.ad = "generated " + std::to_string(n);
    dalma_yok(d);
  }
}

TEST(OlukDalma, PartingCutsTheCornerAndNothingElse) {
  // Eight chords keep a 1 mm radius within 0.005 mm of its arc.
  for (auto [pah, radyus] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {2.0, 0.0}, {0.0, 1.0}}) {
    SCOPED_TRACE(std::to_string(pah) + " / " + std::to_string(radyus));
    const double k = std::max(pah, radyus);
    Poligon2 loop{{0, 0}, {0, 20}};
    if (radyus > 0) {
      for (int j = 0; j <= 32; ++j) {
        const double a = (M_PI / 2) * j / 32.0;
        loop.push_back({-50 + k - k * std::sin(a), 20 - k + k * std::cos(a)});
      }
    } else if (pah > 0) {
      loop.insert(loop.end(), {{-50 + k, 20}, {-50, 20 - k}});
    } else {
      loop.push_back({-50, 20});
    }
    loop.push_back({-50, 0});
    Stok s = ham_bar(20);
    const Stok hedef = Stok::hedef_donguden({loop}, s);
    Takim t;
    t.tur = "kesme";
    t.genislik = 3;
    t.max_derinlik = 25;
    YolSonucu y = kesme(s, hedef, t, Json{{"f", 0.1}, {"pah", pah}, {"radyus", radyus}, {"gaga", 4}}, -50);
    ASSERT_TRUE(y.uyarilar.empty());
    kalem_sur(s, y.hareketler, 3, 0, false);
    EXPECT_TRUE(s.dalma(hedef).empty());
    // The part is off and its corner is cut.
    EXPECT_FALSE(s.dolu(s.indeks(-51.5)));
    EXPECT_LT(s.kalan(hedef).en, 0.03);
  }
}

}  // namespace
}  // namespace redav
