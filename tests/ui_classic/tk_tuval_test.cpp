#include "ui_classic/tk/tk_tuval.hpp"

#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "render/tuval/kayit_tuvali.hpp"
#include "support/gecici_klasor.hpp"
#include "tk_ekran.hpp"
#include "tk_ortam.hpp"
#include "ui/servis/hata.hpp"
#include "ui_classic/tk/tk_degisken.hpp"
#include "ui_classic/tk/tk_servis.hpp"

namespace redav::tk {
namespace {

struct Pencere {
  TclYorumlayici* y;
  std::string ad;
  Pencere(TclYorumlayici* y_, const char* a) : y(y_), ad(a) {
    y->cagir({"toplevel", ad});
    y->cagir({"wm", "geometry", ad, "+20+20"});
  }
  ~Pencere() { y->cagir({"destroy", ad}); }
};

void bekle(TclYorumlayici* y, int ms) {
  auto son = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < son) {
    y->guncelle();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void kaydi_ciz(TuvalArayuzu& c) {
  c.create_rectangle({10, 10, 510, 290}, {{"fill", "#F8FAFC"}, {"outline", "#CBD5E1"}});
  c.create_polygon({{60, 220}, {60, 120}, {200, 120}, {200, 160}, {320, 160}, {320, 220}},
                   {{"fill", "#BFDBFE"}, {"outline", "#1E3A8A"}, {"width", 2}, {"tags", "p1"}});
  c.create_polygon({{330, 220}, {330, 140}, {480, 140}, {480, 220}},
                   {{"fill", "#FED7AA"}, {"stipple", "gray50"}, {"outline", "#9A3412"}});
  c.create_rectangle({360, 60, 470, 120}, {{"fill", "#64748B"}, {"tarama", "/"}, {"outline", "#334155"}});
  c.create_line({40, 220, 500, 220}, {{"fill", "#DC2626"}, {"dash", {8, 4}}});
  c.create_line({60, 100, 200, 100}, {{"arrow", "both"}, {"fill", "#0F172A"}});
  c.create_text(130, 92, {{"text", "Ø40"}, {"anchor", "s"}, {"font", YaziTipi{"DejaVu Sans", 10, "bold"}}});
  c.create_oval({220, 40, 300, 100}, {{"outline", "#15803D"}, {"width", 3}});
  c.create_arc({220, 40, 300, 100}, {{"start", 30}, {"extent", 120}, {"outline", "#B45309"}, {"width", 5}});
  c.kaydet();
  c.kirp(30, 240, 120, 280);
  c.create_polygon({{10, 230}, {200, 230}, {200, 330}, {10, 330}}, {{"fill", "#A855F7"}});
  c.geri_yukle();
  std::vector<std::uint8_t> px(60 * 30 * 3);
  for (int i = 0; i < 60 * 30; ++i) {
    px[3 * i] = static_cast<std::uint8_t>(4 * (i % 60));
    px[3 * i + 1] = 120;
    px[3 * i + 2] = static_cast<std::uint8_t>(8 * (i / 60));
  }
  c.resim_ekle(ResimGorunumu{60, 30, 3, px}, 440, 245);
  c.create_text(260, 280, {{"text", "Yarım profil\nikinci satır"}, {"fill", "#1F6FEB"}});
}

TEST(TkBaglama, ARecordedListIsDrawnOnTheTkCanvas) {
  REDAV_TK_GEREK(y);
  Pencere p(y, ".tk_tuval");
  TkTuval t(*y, ".tk_tuval.c", 520, 300);
  y->cagir({"pack", t.yol()});
  KayitTuvali k(520, 300);
  kaydi_ciz(k);
  aktar(k.komutlar, t);
  y->guncelle();
  auto ogeler = y->liste_ogeleri(y->cagir_nesne({t.yol(), "find", "all"}));
  EXPECT_EQ(ogeler.size(), k.komutlar.size() - 3);  // the state commands make no item
  EXPECT_EQ(t.winfo_width(), 520);
  EXPECT_EQ(t.winfo_height(), 300);
  auto p1 = y->liste_ogeleri(y->cagir_nesne({t.yol(), "find", "withtag", "p1"}));
  ASSERT_EQ(p1.size(), 1u);
  EXPECT_EQ(t.gettags(std::stoi(p1[0])), (std::vector<std::string>{"p1"}));
  auto hit = t.find_overlapping(100, 180, 102, 182);
  EXPECT_NE(std::find(hit.begin(), hit.end(), std::stoi(p1[0])), hit.end());
  EXPECT_FALSE(test::tk_ekran_goruntusu(*y, p.ad, "tk_tuval").empty());
}

TEST(TkBaglama, ClippedItemsAreCutToTheBox) {
  REDAV_TK_GEREK(y);
  Pencere p(y, ".tk_kirp");
  TkTuval t(*y, ".tk_kirp.c", 100, 100);
  t.kaydet();
  t.kirp(10, 10, 50, 50);
  int r = t.create_rectangle({0, 0, 100, 100}, {{"outline", ""}, {"fill", "#000000"}});
  int disari = t.create_oval({60, 60, 90, 90});
  int cizgi = t.create_line({0, 30, 100, 30});
  t.geri_yukle();
  int serbest = t.create_line({0, 80, 100, 80});
  EXPECT_EQ(y->cagir({t.yol(), "coords", r}), "10.0 10.0 50.0 50.0");
  EXPECT_EQ(disari, 0);
  EXPECT_EQ(y->cagir({t.yol(), "coords", cizgi}), "10.0 30.0 50.0 30.0");
  EXPECT_EQ(y->cagir({t.yol(), "coords", serbest}), "0.0 80.0 100.0 80.0");
}

TEST(TkBaglama, CanvasTextAndVariablesHoldingScriptSyntaxStayData) {
  REDAV_TK_GEREK(y);
  test::GeciciKlasor k;
  std::string dosya = (k / "X").string();
  std::string kotu = "[exec touch " + dosya + "]";
  Pencere p(y, ".tk_veri");
  TkTuval t(*y, ".tk_veri.c", 300, 60);
  y->cagir({"pack", t.yol()});
  int id = t.create_text(10, 10, {{"text", kotu}, {"anchor", "nw"}, {"tags", kotu}});
  EXPECT_EQ(y->cagir({t.yol(), "itemcget", id, "-text"}), kotu);
  auto v = yeni_var(Deger{kotu});
  TkDegiskeni d(*y, v);
  y->cagir({"entry", ".tk_veri.e", "-textvariable", d.ad()});
  y->cagir({"pack", ".tk_veri.e"});
  y->guncelle();
  EXPECT_EQ(y->cagir({".tk_veri.e", "get"}), kotu);
  EXPECT_FALSE(std::filesystem::exists(dosya));
}

TEST(TkBaglama, VariableStoresUserChangesAndSetWritesWithoutStoringBack) {
  REDAV_TK_GEREK(y);
  auto v = yeni_var(Deger{std::string("1.5")});
  TkDegiskeni d(*y, v);
  EXPECT_EQ(y->degisken_oku(d.ad()), "1.5");
  y->cagir({"set", d.ad(), "2,"});
  EXPECT_EQ(std::get<std::string>(v->get()), "2,");
  v->set(Deger{std::int64_t{7}});
  EXPECT_EQ(y->degisken_oku(d.ad()), "7");
  EXPECT_EQ(std::get<std::int64_t>(v->get()), 7);

  auto onay = yeni_var(Deger{std::string("0")});
  {
    TkDegiskeni o(*y, onay, TkDegiskeni::Tur::Onay);
    EXPECT_EQ(y->degisken_oku(o.ad()), "1");  // a non-empty text is true
    y->cagir({"set", o.ad(), "0"});
    EXPECT_FALSE(std::get<bool>(onay->get()));
  }
  EXPECT_NO_THROW(onay->set(Deger{true}));
  EXPECT_FALSE(onay->bagli());
}

TEST(TkBaglama, PointerEventsReachTheCallbacksAndAThrowingOneReachesTheHandler) {
  REDAV_TK_GEREK(y);
  Pencere p(y, ".tk_olay");
  TkTuval t(*y, ".tk_olay.c", 200, 100);
  y->cagir({"pack", t.yol()});
  bekle(y, 100);
  std::vector<std::string> olay, hata;
  y->hata_isleyici_kur([&](const BeklenmeyenHata& h) { hata.push_back(h.mesaj); });
  t.cagri.tik = [&](const TuvalOlayi& o) { olay.push_back("tik " + std::to_string(int(o.x)) + "," + std::to_string(int(o.y))); };
  t.cagri.bas = [&](const TuvalOlayi&) { throw std::runtime_error("sağ tık bozuk"); };
  t.cagri.surukle = [&](const TuvalOlayi&, int b) { olay.push_back("surukle " + std::to_string(b)); };
  t.cagri.hareket = [&](const TuvalOlayi&) { olay.push_back("hareket"); };
  auto uret = [&](std::initializer_list<TclNesne> l) {
    std::vector<TclNesne> c{"event", "generate", t.yol()};
    c.insert(c.end(), l);
    y->cagir(c);
  };
  uret({"<ButtonPress-1>", "-x", 5, "-y", 6});
  uret({"<ButtonRelease-1>", "-x", 5, "-y", 6});
  uret({"<ButtonPress-3>", "-x", 7, "-y", 8});
  EXPECT_EQ(t.tus(), 3);
  uret({"<Motion>", "-x", 9, "-y", 9});
  uret({"<ButtonRelease-3>", "-x", 9, "-y", 9});
  uret({"<Motion>", "-x", 10, "-y", 10});
  y->hata_isleyici_kur(nullptr);
  EXPECT_EQ(olay, (std::vector<std::string>{"tik 5,6", "surukle 3", "hareket"}));
  EXPECT_EQ(hata, (std::vector<std::string>{"sağ tık bozuk"}));
  EXPECT_EQ(y->cagir({"expr", "2*3"}), "6");
}

TEST(TkBaglama, TextMeasureAndBackgroundFollowTk) {
  REDAV_TK_GEREK(y);
  TkTuval t(*y, ".tk_olcu", 100, 50);
  auto bir = t.yazi_olc("Ab", YaziTipi{"DejaVu Sans", 10, ""});
  auto iki = t.yazi_olc("Ab\nAbAb", YaziTipi{"DejaVu Sans", 10, ""});
  EXPECT_GT(bir.en, 0);
  EXPECT_GT(iki.en, bir.en);
  EXPECT_DOUBLE_EQ(iki.boy, 2 * bir.boy);
  t.configure("yok böyle renk");
  t.configure("");
  EXPECT_EQ(y->cagir({t.yol(), "cget", "-background"}), "#FFFFFF");
  t.configure("#E2E8F080");
  EXPECT_EQ(y->cagir({t.yol(), "cget", "-background"}), "#e2e8f0");
}

TEST(TkBaglama, PicturesBecomePhotosThatGoWithTheirItems) {
  REDAV_TK_GEREK(y);
  TkTuval t(*y, ".tk_foto", 100, 50);
  const std::uint8_t gri[] = {0, 50, 100, 150};
  t.kati_img(ResimGorunumu{2, 2, 1, gri});
  t.resim_ekle(ResimGorunumu{2, 2, 1, gri}, 5, 5);
  t.resim_ekle(ResimGorunumu{0, 2, 1, gri});
  auto fotolar = [&] { return y->liste_ogeleri(y->cagir_nesne({"image", "names"})).size(); };
  std::size_t once = fotolar();
  EXPECT_EQ(y->liste_ogeleri(y->cagir_nesne({t.yol(), "find", "withtag", "kati"})).size(), 1u);
  t.sil("kati");
  EXPECT_EQ(fotolar(), once - 1);
  t.sil();
  EXPECT_EQ(fotolar(), once - 2);
}

TEST(TkBaglama, TimersRunOnTheInterpretersLoopAndCancel) {
  REDAV_TK_GEREK(y);
  TkZamanlayici z(*y);
  int bir = 0, iptal = 0, tekrar = 0;
  z.after(1, [&] { ++bir; });
  auto j = z.after(1, [&] { ++iptal; });
  j.iptal();
  ZamanlayiciJetonu t;
  t = z.her(1, [&] {
    if (++tekrar == 3) t.iptal();
  });
  z.after(2, [] { throw std::runtime_error("zamanlayıcı"); });
  std::vector<std::string> hata;
  y->hata_isleyici_kur([&](const BeklenmeyenHata& h) { hata.push_back(h.mesaj); });
  bekle(y, 60);
  y->hata_isleyici_kur(nullptr);
  EXPECT_EQ(bir, 1);
  EXPECT_EQ(iptal, 0);
  EXPECT_EQ(tekrar, 3);
  EXPECT_EQ(hata, (std::vector<std::string>{"zamanlayıcı"}));
}

TEST(TkBaglama, MessageBoxAnswersYesOnlyForYes) {
  REDAV_TK_GEREK(y);
  TkZamanlayici z(*y);
  TkMesajKutulari m(*y);
  for (const char* dugme : {"yes", "no"}) {
    z.after(150, [&, dugme] {
      y->cagir({std::string(".__tk__messagebox.") + dugme, "invoke"});
    });
    EXPECT_EQ(m.askyesno("Soru", "[exec touch /tmp/olmamali]"), std::string(dugme) == "yes");
  }
  EXPECT_FALSE(std::filesystem::exists("/tmp/olmamali"));
}

TEST(TkBaglama, FileTypesAreListObjects) {
  REDAV_TK_GEREK(y);
  auto l = tk_dosya_turleri({{"STEP dosyaları", {"*.step", "*.stp"}}, {"Tüm dosyalar", {"*"}}});
  EXPECT_EQ(y->liste_ogeleri(l).size(), 2u);
  EXPECT_EQ(l.metin(), "{{STEP dosyaları} {.step .stp}} {{Tüm dosyalar} *}");
}

}  // namespace
}  // namespace redav::tk
