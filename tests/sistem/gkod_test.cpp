// The programs of every test part for the seven built-in controllers, with
// and without canned cycles, read back by a small reader of their own and
// checked for physical sense: clean text, a proper end, the spindle started
// and a feed set before each tool cuts, cycle labels that resolve, no rapid
// through the finished part, and open moves that reproduce the computed
// moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "compute/hesap_profili.hpp"
#include "gcode/post/kontroller.hpp"
#include "gcode/program/program.hpp"
#include "gkod_okuyucu.hpp"
#include "sistem_parcalar.hpp"

namespace redav::sistem {
namespace {

const std::vector<std::string> kKontroller = {"Fanuc", "GSK", "Syntec", "Haas", "Mazak", "Okuma", "Siemens"};

bool fanuc_ailesi(const std::string& k) { return k == "Fanuc" || k == "GSK" || k == "Syntec" || k == "Mazak"; }

struct Program {
  std::string parca;
  std::string kontrol;
  bool cevrim;
  ProgramCiktisi cikti;
  std::vector<OkunanSatir> satirlar;
  std::string iz() const {
    return parca + " / " + kontrol + (cevrim ? " / cycles" : " / open moves") + " / setup " +
           std::to_string(cikti.baglama.no) + (cikti.islem ? " / operation " + cikti.islem->tur() : "");
  }
};

// Every program of every part, controller and cycle choice, written once.
const std::vector<Program>& programlar() {
  static const std::vector<Program> v = [] {
    static const Kontroller yerlesik = yerlesik_kontroller();
    std::vector<Program> l;
    for (const ParcaTanimi& d : parcalar()) {
      const Islenmis& m = islenmis(d.ad);
      for (const std::string& k : kKontroller) {
        for (bool cevrim : {false, true}) {
          ProgramSecenekleri s;
          s.kontrol = k;
          s.kontroller = &yerlesik;
          s.cevrim = cevrim;
          for (ProgramCiktisi& c : tum_programlar(m.proje, m.hp->pr(), s)) {
            std::vector<OkunanSatir> okunan = programi_oku(c.metin, k == "Siemens");
            l.push_back({d.ad, k, cevrim, std::move(c), std::move(okunan)});
          }
          // And one stand-alone program per operation.
          std::set<std::int64_t> idler;
          for (const Islem& i : m.proje.islemler) idler.insert(i.id());
          for (ProgramCiktisi& c : islem_programlari(m.proje, m.hp->pr(), idler, s)) {
            std::vector<OkunanSatir> okunan = programi_oku(c.metin, k == "Siemens");
            l.push_back({d.ad, k, cevrim, std::move(c), std::move(okunan)});
          }
        }
      }
    }
    return l;
  }();
  return v;
}

const Islenmis& isi(const Program& p) { return islenmis(p.parca); }

// The operations of the program's setup that have moves, in program order.
std::vector<const Islem*> islemleri(const Program& p) {
  std::vector<const Islem*> v;
  for (const Islem& i : isi(p).proje.islemler) {
    if (p.cikti.islem && i.id() != p.cikti.islem->id()) continue;
    if (i.baglama() == p.cikti.baglama.no && !i.kapali() && i._yol && !i._yol->hareketler.empty()) v.push_back(&i);
  }
  return v;
}

bool bitis_kodu(const OkunanSatir& s, const std::string& kontrol) {
  if (kontrol == "Okuma") return s.m_var(2);
  return s.m_var(30) || s.m_var(99);
}

bool mil_baslar(const OkunanSatir& s) {
  for (int m : {3, 4, 203, 204, 143, 144})
    if (s.m_var(m)) return true;
  for (const std::string& t : s.diger)
    if (t == "M3=3" || t == "M3=4") return true;
  return false;
}

bool mil_durur(const OkunanSatir& s) {
  for (int m : {5, 205, 145})
    if (s.m_var(m)) return true;
  return std::find(s.diger.begin(), s.diger.end(), "M3=5") != s.diger.end();
}

// Canned cycles, dwells and settings whose X and Z words are no position of
// the tool. Siemens writes its cycles by name; its G70 and G71 are units.
bool cevrim_satiri(const OkunanSatir& s, bool siemens) {
  for (const char* g : {"70", "71", "72", "73", "74", "75", "76", "92", "83", "4", "50", "28"})
    if (s.g_var(g) && !(siemens && g[0] == '7')) return true;
  for (const std::string& t : s.diger)
    if (t.starts_with("CYCLE")) return true;
  return false;
}

// The index of the line with the program's end code (the last one), or the
// line count when there is none.
std::size_t son_satir(const Program& p) {
  std::size_t son = p.satirlar.size();
  for (std::size_t i = 0; i < p.satirlar.size(); ++i)
    if (bitis_kodu(p.satirlar[i], p.kontrol)) son = i;
  return son;
}

TEST(Program, EveryPartHasAProgramPerSetupAndPerOperationForEveryController) {
  for (const ParcaTanimi& d : parcalar()) {
    for (const std::string& k : kKontroller) {
      for (bool c : {false, true}) {
        const auto n = std::count_if(programlar().begin(), programlar().end(), [&](const Program& p) {
          return p.parca == d.ad && p.kontrol == k && p.cevrim == c && !p.cikti.islem;
        });
        EXPECT_EQ(static_cast<std::size_t>(n), islenmis(d.ad).proje.baglamalar.size()) << d.ad << " " << k;
        const auto n_islem = std::count_if(programlar().begin(), programlar().end(), [&](const Program& p) {
          return p.parca == d.ad && p.kontrol == k && p.cevrim == c && p.cikti.islem;
        });
        EXPECT_EQ(static_cast<std::size_t>(n_islem), islenmis(d.ad).proje.islemler.size()) << d.ad << " " << k;
      }
    }
  }
}

TEST(Program, TextIsCleanAscii) {
  for (const Program& p : programlar()) {
    SCOPED_TRACE(p.iz());
    for (const OkunanSatir& s : p.satirlar) {
      for (char c : s.ham) ASSERT_TRUE(static_cast<unsigned char>(c) < 128 && c != '\t') << s.ham;
      EXPECT_LE(s.ham.size(), 120u) << s.ham;
      EXPECT_TRUE(s.bozuk.empty()) << s.ham;
      std::string kucuk;
      for (char c : s.ham) kucuk += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      EXPECT_EQ(kucuk.find("nan"), std::string::npos) << s.ham;
      EXPECT_EQ(kucuk.find("inf"), std::string::npos) << s.ham;
      for (const Kelime& k : s.kelimeler) EXPECT_TRUE(std::isfinite(k.deger)) << s.ham;
    }
  }
}

TEST(Program, ProgramEndsWithItsEndCode) {
  for (const Program& p : programlar()) {
    SCOPED_TRACE(p.iz());
    const auto& v = p.satirlar;
    const std::size_t son = son_satir(p);
    ASSERT_LT(son, v.size()) << "no end code";
    // The labelled contours the cycles call.
    std::map<long, long> konturlar;
    for (std::size_t i = 0; i < son; ++i) {
      const Kelime* P = v[i].kelime('P');
      const Kelime* Q = v[i].kelime('Q');
      if (P && Q && p.kontrol != "Siemens" && (v[i].g_var("70") || v[i].g_var("71") || v[i].g_var("72")))
        konturlar[static_cast<long>(P->deger)] = static_cast<long>(Q->deger);
    }
    // After the end: the closing "%", or contours called by a cycle (by
    // label on Siemens, by block numbers elsewhere).
    std::optional<long> kontur_sonu;
    for (std::size_t i = son + 1; i < v.size(); ++i) {
      const OkunanSatir& s = v[i];
      if (s.ham == "%") continue;
      if (p.kontrol == "Siemens") {
        EXPECT_TRUE(!s.etiket.empty() || s.g_var("1")) << s.ham;
        continue;
      }
      if (!kontur_sonu && s.n && konturlar.count(*s.n)) kontur_sonu = konturlar[*s.n];
      EXPECT_TRUE(kontur_sonu) << "after the end: " << s.ham;
      if (kontur_sonu && s.n && *s.n == *kontur_sonu) kontur_sonu.reset();
    }
    // The spindle stops before the end.
    bool durdu = false;
    for (std::size_t i = 0; i < son; ++i) durdu = durdu || mil_durur(v[i]);
    EXPECT_TRUE(durdu);
  }
}

TEST(Program, RepeatingSetupProgramsEndWithTheRepeatCode) {
  static const Kontroller yerlesik = yerlesik_kontroller();
  for (const char* ad : {"disli_mil", "iki_yuzlu"}) {
    Proje proje = islenmis(ad).proje;
    proje.dongu_m99 = true;
    for (const std::string& k : kKontroller) {
      ProgramSecenekleri s;
      s.kontrol = k;
      s.kontroller = &yerlesik;
      for (const ProgramCiktisi& c : tum_programlar(proje, islenmis(ad).hp->pr(), s)) {
        SCOPED_TRACE(std::string(ad) + " / " + k);
        const int kod = k == "Okuma" ? 2 : k == "Siemens" ? 17 : 99;
        std::optional<int> son;
        for (const OkunanSatir& o : programi_oku(c.metin, k == "Siemens"))
          for (int m : {2, 17, 30, 99})
            if (o.m_var(m)) son = m;
        EXPECT_EQ(son, kod);
      }
    }
  }
}

TEST(Program, EveryToolStartsTheSpindleAndSetsAFeedBeforeItCuts) {
  for (const Program& p : programlar()) {
    SCOPED_TRACE(p.iz());
    bool takim = false, mil = false, f = false;
    int hareket = 0;
    int takim_sayisi = 0;
    const std::size_t son = son_satir(p);
    for (const OkunanSatir& s : p.satirlar) {
      if (s.sira > son) break;  // contours after the end
      if (s.kelime('T')) {
        takim = true;
        mil = false;
        f = false;
        ++takim_sayisi;
      }
      if (mil_baslar(s)) mil = true;
      if (mil_durur(s)) mil = false;
      for (int g : {0, 1, 2, 3, 32, 33})
        if (s.g_var(std::to_string(g))) hareket = g;
      const Kelime* fk = s.kelime('F');
      const bool dwell = s.g_var("4");
      if (fk && !dwell) {
        EXPECT_GT(fk->deger, 0.0) << s.ham;
        f = true;
      }
      const bool eksen = s.kelime('X') || s.kelime('Z');
      const bool kesme = (eksen && hareket != 0 && !dwell && !s.g_var("50") && !s.g_var("28")) ||
                         (cevrim_satiri(s, p.kontrol == "Siemens") && !dwell && !s.g_var("50") && !s.g_var("28"));
      if (!kesme) continue;
      EXPECT_TRUE(takim) << "cut before any tool: " << s.ham;
      EXPECT_TRUE(mil) << "cut without the spindle: " << s.ham;
      if (hareket == 1 || hareket == 2 || hareket == 3) EXPECT_TRUE(f) << "cut without a feed: " << s.ham;
      if (hareket == 32 || hareket == 33)
        EXPECT_TRUE(s.kelime('F') || s.kelime('K')) << "thread without a lead: " << s.ham;
    }
    // An operation without moves gets a program with its comment only.
    if (!islemleri(p).empty()) EXPECT_GE(takim_sayisi, 1);
  }
}

TEST(Program, CyclesAreWrittenAndTheirLabelsResolve) {
  for (const Program& p : programlar()) {
    SCOPED_TRACE(p.iz());
    std::set<long> n_ler;
    std::set<std::string> etiketler;
    for (const OkunanSatir& s : p.satirlar) {
      if (s.n) n_ler.insert(*s.n);
      if (!s.etiket.empty()) etiketler.insert(s.etiket);
    }
    std::map<std::string, int> say;
    bool g71_ret = false;
    for (const OkunanSatir& s : p.satirlar) {
      if (s.ham.find("TIP I ICIN UYGUN DEGIL") != std::string::npos) g71_ret = true;
      for (const char* g : {"70", "71", "72", "73"}) {
        if (!s.g_var(g) || p.kontrol == "Siemens") continue;
        ++say[g];
        const Kelime* P = s.kelime('P');
        const Kelime* Q = s.kelime('Q');
        if (!P || !Q) continue;  // the first G71 block of the Fanuc pair
        EXPECT_TRUE(n_ler.count(static_cast<long>(P->deger))) << s.ham;
        EXPECT_TRUE(n_ler.count(static_cast<long>(Q->deger))) << s.ham;
        EXPECT_LT(P->deger, Q->deger + 0.5) << s.ham;
      }
      for (const char* g : {"74", "75", "76", "92"})
        if (s.g_var(g)) ++say[g];
      for (const std::string& t : s.diger) {
        if (!t.starts_with("CYCLE95(")) continue;
        ++say["CYCLE95"];
        const auto a = t.find('"'), b = t.find('"', a + 1);
        ASSERT_NE(b, std::string::npos) << t;
        const std::string aralik = t.substr(a + 1, b - a - 1);
        const auto c = aralik.find(':');
        EXPECT_TRUE(etiketler.count(aralik.substr(0, c))) << t;
        EXPECT_TRUE(etiketler.count(aralik.substr(c + 1))) << t;
      }
    }
    if (!p.cevrim) {
      for (const char* g : {"70", "71", "72", "73", "74", "75", "76", "92", "CYCLE95"})
        EXPECT_EQ(say[g], 0) << "open moves only, yet " << g;
      continue;
    }
    // Which operations have their cycle in this dialect.
    const bool fanuc = fanuc_ailesi(p.kontrol), haas = p.kontrol == "Haas", siemens = p.kontrol == "Siemens";
    for (const Islem* i : islemleri(p)) {
      const std::string t = i->tur();
      SCOPED_TRACE(t);
      if ((t == "dis_kaba" || t == "ic_kaba") && !g71_ret) {
        if (fanuc || haas) EXPECT_GE(say["71"], 1);
        if (siemens) EXPECT_GE(say["CYCLE95"], 1);
      }
      if (t == "dis_dis" || t == "ic_dis") {
        if (fanuc) EXPECT_GE(say["76"], 2);
        if (haas) EXPECT_GE(say["92"], 1);
      }
      // G74 cannot retract out of the hole between pecks: pecked holes
      // stay open moves.
      const auto ilerlemeler = std::count_if(i->_yol->hareketler.begin(), i->_yol->hareketler.end(),
                                             [](const Hareket& h) { return h.g == 1; });
      if (t == "delme" && (fanuc || haas) && ilerlemeler == 1) EXPECT_GE(say["74"], 1);
    }
    if (p.kontrol == "Okuma")
      for (const char* g : {"70", "71", "74", "75", "76", "CYCLE95"}) EXPECT_EQ(say[g], 0) << g;
  }
}

// The finished part of the program's setup, in the setup frame.
const Stok* hedef(const Program& p) {
  for (const Islem* i : islemleri(p))
    if (i->_hedef_b) return i->_hedef_b.get();
  return nullptr;
}

// Whether the straight line from a to b (X diameter, Z) passes through the
// finished part deeper than `tol`; `nerede` gets the first such point.
bool parcadan_gecer(const Stok& h, double kay, double xa, double za, double xb, double zb, double tol,
                    std::string& nerede) {
  const double ua = za + kay, ub = zb + kay, ra = std::fabs(xa) / 2.0, rb = std::fabs(xb) / 2.0;
  const double uz = std::hypot(ub - ua, rb - ra);
  const int n = std::max(1, static_cast<int>(std::ceil(uz / std::max(h.du, 0.1))));
  for (int k = 0; k <= n; ++k) {
    const double t = static_cast<double>(k) / n;
    const double u = ua + (ub - ua) * t, r = ra + (rb - ra) * t;
    // Inside by a column along the axis too: a point on a face of the part
    // is not in it.
    bool icinde = true;
    for (double du : {-h.du, 0.0, h.du}) {
      const std::int64_t i = h.indeks(u + du);
      if (i < 0 || i >= h.sutun_sayisi() || !h.dolu(i)) {
        icinde = false;
        break;
      }
      const auto j = static_cast<std::size_t>(i);
      icinde = icinde && r > h.ri[j] + tol && r < h.ro[j] - tol;
    }
    if (icinde) {
      nerede = "u " + std::to_string(u) + " r " + std::to_string(r);
      return true;
    }
  }
  return false;
}

double kaydirma(const Program& p) {
  const Baglama& b = p.cikti.baglama;
  if (b.sifir != "ham_alin") return 0.0;
  return b.ters ? isi(p).proje.ham.sol_pay : isi(p).proje.ham.sag_pay;
}

TEST(Program, NoRapidPassesThroughTheFinishedPart) {
  for (const Program& p : programlar()) {
    SCOPED_TRACE(p.iz());
    const Stok* h = hedef(p);
    if (islemleri(p).empty()) continue;
    ASSERT_TRUE(h);
    const double kay = kaydirma(p);
    std::optional<double> x, z;
    int hareket = 0;
    std::optional<long> atla_son;  // contour blocks of a roughing cycle are no moves
    // The finished part is a plain cylinder where a thread is cut: a
    // threading tool goes as deep as the thread into it.
    double tol = 0.01;
    const std::size_t son = son_satir(p);
    for (const OkunanSatir& s : p.satirlar) {
      if (s.sira > son) break;
      if (const Kelime* T = s.kelime('T')) {
        tol = 0.01;
        for (const Takim& t : isi(p).proje.takim_listesi())
          if (std::fabs(static_cast<double>(t.no) - T->deger) < 0.5 ||
              std::fabs(static_cast<double>(t.no * 100 + t.ofset) - T->deger) < 0.5 ||
              std::fabs(static_cast<double>(t.ofset * 10000 + t.no * 100 + t.ofset) - T->deger) < 0.5)
            if (t.tur == "dis_dis" || t.tur == "ic_dis") tol = 1.0;
      }
      if (atla_son) {
        if (s.n && *s.n == *atla_son) atla_son.reset();
        continue;
      }
      for (int g : {0, 1, 2, 3, 32, 33})
        if (s.g_var(std::to_string(g))) hareket = g;
      if (p.kontrol != "Siemens" && (s.g_var("71") || s.g_var("72") || s.g_var("73"))) {
        if (const Kelime* q = s.kelime('Q'); q && s.kelime('P')) atla_son = static_cast<long>(q->deger);
        continue;
      }
      if (cevrim_satiri(s, p.kontrol == "Siemens")) {
        // Siemens cycles end wherever their contour does.
        for (const std::string& t : s.diger)
          if (t.starts_with("CYCLE")) x.reset(), z.reset();
        continue;
      }
      const Kelime* X = s.kelime('X');
      const Kelime* Z = s.kelime('Z');
      if (!X && !Z) continue;
      const double xb = X ? X->deger : x.value_or(NAN), zb = Z ? Z->deger : z.value_or(NAN);
      std::string nerede;
      if (hareket == 0 && x && z && std::isfinite(xb) && std::isfinite(zb))
        EXPECT_FALSE(parcadan_gecer(*h, kay, *x, *z, xb, zb, tol, nerede)) << s.ham << " at " << nerede;
      if (X) x = xb;
      if (Z) z = zb;
    }
  }
}

struct Nokta {
  int g;
  double x, z;
};

TEST(Program, OpenMovesReproduceTheComputedMoves) {
  for (const Program& p : programlar()) {
    if (p.cevrim) continue;
    SCOPED_TRACE(p.iz());
    const Tezgah tz = isi(p).proje.tz();
    const double kay = kaydirma(p);
    std::vector<Nokta> beklenen;
    for (const Islem* i : islemleri(p))
      for (const Hareket& h : i->_yol->hareketler) {
        if (h.g == 4) continue;
        beklenen.push_back({h.g == 0 ? 0 : h.g == 32 ? 32 : 1, 2.0 * h.r, h.u - kay});
      }
    std::vector<Nokta> okunan;
    std::optional<double> x, z;
    int hareket = 0;
    const std::size_t son = son_satir(p);
    for (const OkunanSatir& s : p.satirlar) {
      if (s.sira > son) break;
      if (cevrim_satiri(s, p.kontrol == "Siemens")) continue;
      for (int g : {0, 1, 2, 3, 32, 33})
        if (s.g_var(std::to_string(g))) hareket = g;
      const Kelime* X = s.kelime('X');
      const Kelime* Z = s.kelime('Z');
      if (!X && !Z) continue;
      if (X) x = X->deger;
      if (Z) z = Z->deger;
      if (!x || !z) continue;
      // The tool-change point is the program's, not a path's.
      if (hareket == 0 && std::fabs(*x - tz.takim_degistirme_x) < 1e-6 && std::fabs(*z - tz.takim_degistirme_z) < 1e-6)
        continue;
      okunan.push_back({hareket == 33 ? 32 : hareket, *x, *z});
    }
    ASSERT_EQ(okunan.size(), beklenen.size());
    for (std::size_t i = 0; i < okunan.size(); ++i) {
      EXPECT_EQ(okunan[i].g, beklenen[i].g) << "block " << i;
      EXPECT_NEAR(okunan[i].x, beklenen[i].x, 0.001) << "block " << i;
      EXPECT_NEAR(okunan[i].z, beklenen[i].z, 0.001) << "block " << i;
    }
  }
}

}  // namespace
}  // namespace redav::sistem
