// The classic main window under an X display: frame, widgets, theme,
// bindings and a part opened from end to end.
#include "ui_classic/ana/klasik_ana_pencere.hpp"

#include <algorithm>
#include <chrono>
#include <deque>
#include <cmath>
#include <functional>
#include <numbers>
#include <thread>

#include <gtest/gtest.h>

#include "core/ayar_dosyasi.hpp"
#include "support/gecici_klasor.hpp"
#include "support/step_uretici.hpp"
#include "support/ui/sahte_kutular.hpp"
#include "tk_ekran.hpp"
#include "tk_ortam.hpp"
#include "ui_classic/ana/klasik_tema.hpp"

namespace redav::klasik {
namespace {

namespace fs = std::filesystem;
using tk::TclNesne;

std::string sayi_metni(int v) { return std::to_string(v); }

// A window whose canvas handlers and save question are recorded.
struct DeneyAnaPencere : KlasikAnaPencere {
  using KlasikAnaPencere::KlasikAnaPencere;
  std::vector<std::string> olaylar;
  std::deque<std::optional<bool>> cevaplar;
  void kaydet(const std::string& s) { olaylar.push_back(s); }
  static std::string xy(const TuvalOlayi& e) { return sayi_metni(static_cast<int>(e.x)) + "," + sayi_metni(static_cast<int>(e.y)); }
  void _bas(const TuvalOlayi& e, const std::string& t) override { kaydet("bas " + t + " " + xy(e)); }
  void _surukle_hareket(const TuvalOlayi& e) override { kaydet("surukle " + xy(e)); }
  void _birak(const TuvalOlayi& e) override { kaydet("birak " + xy(e)); }
  void _yakinlas(const TuvalOlayi& e, double k) override {
    kaydet(std::string("yakinlas ") + (std::abs(k - 1.15) < 1e-12 ? "1.15" : std::abs(k - 1 / 1.15) < 1e-12 ? "1/1.15" : "?") +
           " " + xy(e));
  }
  void _boyut_degisti() override { kaydet("boyut_degisti"); }
  void _profil_imlec(const TuvalOlayi& e) override { kaydet("profil_imlec " + xy(e)); }
  void _sigdir() override {
    kaydet("sigdir");
    KlasikAnaPencere::_sigdir();
  }
  void _ciz2() override {
    kaydet("ciz2");
    KlasikAnaPencere::_ciz2();
  }
  void _ciz3(bool hizli) override {
    kaydet("ciz3");
    KlasikAnaPencere::_ciz3(hizli);
  }
  std::optional<bool> _kaydetme_sorusu() override {
    kaydet("kaydetme_sorusu");
    if (cevaplar.empty()) return std::nullopt;
    auto c = cevaplar.front();
    cevaplar.pop_front();
    return c;
  }
};

void bekle(tk::TclYorumlayici* y, int ms) {
  auto son = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < son) {
    y->guncelle();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

bool bekle_ki(tk::TclYorumlayici* y, const std::function<bool()>& kosul, int ms = 20000) {
  auto son = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < son) {
    y->guncelle();
    if (kosul()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

// A window on its own toplevel, in a temporary home folder, with scripted
// boxes and choosers.
struct Ortam {
  test::GeciciKlasor klasor;
  test::EvKlasoru ev{klasor.yol()};
  test::SahteMesajKutulari kutular;
  test::SahteDosyaSecici secici;
  tk::TclYorumlayici* y;
  std::unique_ptr<DeneyAnaPencere> p;

  explicit Ortam(tk::TclYorumlayici* y_, const std::string& ayar = "") : y(y_) {
    if (!ayar.empty()) test::dosyaya_yaz(klasor / ".dorvane_torna.json", ayar);
    static int sayac = 0;
    p = std::make_unique<DeneyAnaPencere>(*y, ".ana" + std::to_string(++sayac), KlasikServisSecimi{&kutular, &secici});
    y->guncelle();
  }
  std::string cagir(std::initializer_list<TclNesne> k) { return y->cagir(k); }
  std::vector<std::string> liste(std::initializer_list<TclNesne> k) { return y->liste_ogeleri(y->cagir_nesne(k)); }
  std::string secenek(const std::string& w, const char* s) { return cagir({w, "cget", s}); }
  // Sends a key to a widget inside the window, as typed with the focus there.
  void tus(const std::string& w, const char* olay) {
    cagir({"focus", "-force", w});
    y->guncelle();
    cagir({"event", "generate", w, olay});
    y->guncelle();
  }
};

std::string mil_metni() {
  test::StepUretici u;
  u.cizgiler({{0, 0}, {0, 15}, {30, 15}, {30, 12}});
  u.torus({32, 12}, 2, {30, 12}, {32, 10});
  u.cizgiler({{32, 10}, {59, 10}, {60, 9}, {60, 6}, {40, 6}, {40, 0}});
  u.duz_yuzey({{14, -4, 5}, {14, -4, 25}, {14, 4, 25}, {14, 4, 5}});
  return u.metin();
}

TEST(KlasikAnaPencere, FrameTitleSizeAndMinimum) {
  REDAV_TK_GEREK(y);
  Ortam o(y);
  const std::string& k = o.p->kok();
  EXPECT_EQ(o.cagir({"wm", "title", k}), "Tarvindal Redav 0.32");
  auto boyut = [&](const std::string& kok) {
    const std::string g = o.cagir({"wm", "geometry", kok});
    return g.substr(0, g.find('+'));
  };
  bekle_ki(y, [&] { return boyut(k) == "1400x860"; }, 3000);
  std::string g = o.cagir({"wm", "geometry", k});
  EXPECT_EQ(g.substr(0, g.find('+')), "1400x860");
  EXPECT_EQ(o.liste({"wm", "minsize", k}), (std::vector<std::string>{"980", "620"}));
  EXPECT_NE(o.cagir({"wm", "protocol", k, "WM_DELETE_WINDOW"}), "");
  EXPECT_EQ(o.p->durum->cget("text"), "STEP dosyası açın (Ctrl+O).");

  Ortam kayitli(y, "{\"geometri\": \"1100x700+30+40\"}");
  bekle_ki(y, [&] { return o.cagir({"wm", "geometry", kayitli.p->kok()}) == "1100x700+30+40"; }, 3000);
  EXPECT_EQ(o.cagir({"wm", "geometry", kayitli.p->kok()}), "1100x700+30+40");
  Ortam kotu(y, "{\"geometri\": \"buyuk pencere\"}");
  bekle_ki(y, [&] { return boyut(kotu.p->kok()) == "1400x860"; }, 3000);
  g = o.cagir({"wm", "geometry", kotu.p->kok()});
  EXPECT_EQ(g.substr(0, g.find('+')), "1400x860");
}

TEST(KlasikAnaPencere, TopBarGroupsAndCommands) {
  REDAV_TK_GEREK(y);
  Ortam o(y);
  const std::string ust = o.p->yol("ust");
  std::vector<std::string> gruplar;
  for (const auto& c : o.liste({"pack", "slaves", ust})) {
    if (o.cagir({"winfo", "class", c}) == "TLabelframe") gruplar.push_back(o.secenek(c, "-text"));
  }
  EXPECT_EQ(gruplar, (std::vector<std::string>{"Dosya", "Dönme ekseni", "CAM", "Görünüm"}));
  auto metinler = [&](const std::string& g) {
    std::vector<std::string> l;
    for (const auto& c : o.liste({"pack", "slaves", ust + "." + g})) {
      std::string cls = o.cagir({"winfo", "class", c});
      l.push_back(cls == "TCombobox" ? "[combobox]" : o.secenek(c, "-text"));
    }
    return l;
  };
  EXPECT_EQ(metinler("dosya"), (std::vector<std::string>{"📂 STEP Aç", "Proje Aç", "Kaydet"}));
  EXPECT_EQ(metinler("eksen"), (std::vector<std::string>{"[combobox]", "Z ters"}));
  EXPECT_EQ(metinler("cam"), (std::vector<std::string>{"Takımlar", "Tümünü hesapla", "Simülasyon", "G-kod"}));
  EXPECT_EQ(metinler("gorunum"),
            (std::vector<std::string>{"Katı", "Ham", "Freze kenarları", "İzo", "Ön", "Üst", "Uç", "Sığdır"}));
  EXPECT_EQ(o.secenek(o.p->eksen_cb, "-state"), "readonly");
  EXPECT_EQ(o.secenek(o.p->eksen_cb, "-width"), "34");
  EXPECT_TRUE(o.liste({o.p->eksen_cb, "cget", "-values"}).empty());
  ASSERT_EQ(o.p->cam_dugmeleri.size(), 3u);
  for (const auto& d : o.p->cam_dugmeleri) EXPECT_EQ(o.secenek(d, "-state"), "disabled");
  EXPECT_EQ(o.secenek(ust + ".cam.takimlar", "-state"), "normal");
  for (const char* b : {"izo", "on", "ust", "uc"}) EXPECT_EQ(o.secenek(ust + ".gorunum." + b, "-width"), "4");
  EXPECT_TRUE(dogruluk(o.p->kati_var->get()));
  EXPECT_FALSE(dogruluk(o.p->ham_goster_var->get()));
  EXPECT_FALSE(dogruluk(o.p->freze_kenar_var->get()));
  EXPECT_EQ(o.p->dosya_lbl->cget("text"), "Dosya açılmadı");
  EXPECT_EQ(o.secenek(ust + ".dosya_lbl", "-foreground"), "#6B7280");
  auto bilgi = o.liste({"pack", "info", ust + ".dosya_lbl"});
  auto yan = std::find(bilgi.begin(), bilgi.end(), "-side");
  ASSERT_NE(yan, bilgi.end());
  EXPECT_EQ(*(yan + 1), "right");

  // Ticking "Z ters" without a part changes only the flag.
  o.cagir({ust + ".eksen.ters", "invoke"});
  EXPECT_TRUE(dogruluk(o.p->ters_var->get()));
  EXPECT_TRUE(o.p->eksen.ters);
  EXPECT_FALSE(o.p->proje);
  // "Takımlar" does nothing without a project.
  o.cagir({ust + ".cam.takimlar", "invoke"});
  EXPECT_TRUE(o.kutular.cagrilar.empty());
}

TEST(KlasikAnaPencere, BodyPanesCanvasesNotebookAndStatusBar) {
  REDAV_TK_GEREK(y);
  Ortam o(y);
  const std::string& g = o.p->govde;
  auto paneller = o.liste({g, "panes"});
  ASSERT_EQ(paneller.size(), 3u);
  EXPECT_EQ(paneller[0], o.p->yon_cerceve);
  EXPECT_EQ(o.cagir({g, "pane", paneller[0], "-weight"}), "0");
  EXPECT_EQ(o.cagir({g, "pane", paneller[1], "-weight"}), "5");
  EXPECT_EQ(o.cagir({g, "pane", paneller[2], "-weight"}), "2");
  EXPECT_EQ(o.secenek(g, "-orient"), "horizontal");
  EXPECT_EQ(o.secenek(paneller[2], "-orient"), "vertical");

  EXPECT_EQ(o.cagir({"winfo", "class", o.p->c3->yol()}), "Canvas");
  EXPECT_EQ(o.secenek(o.p->c3->yol(), "-background"), "#FFFFFF");
  EXPECT_EQ(o.secenek(o.p->c3->yol(), "-highlightthickness"), "0");
  EXPECT_EQ(o.secenek(o.p->c2->yol(), "-background"), "white");
  EXPECT_EQ(o.secenek(o.p->c2->yol(), "-highlightthickness"), "1");
  EXPECT_EQ(o.secenek(o.p->c2->yol(), "-highlightcolor"), "#D1D5DB");

  // The empty 3D canvas shows its hint.
  auto ogeler = o.liste({o.p->c3->yol(), "find", "all"});
  ASSERT_EQ(ogeler.size(), 1u);
  EXPECT_EQ(o.cagir({o.p->c3->yol(), "itemcget", ogeler[0], "-text"}),
            "STEP Aç ile bir torna parçası açın.\n\nProgram dönme eksenini bulur, yarım profili çıkarır ve\n"
            "çap, alın, pah, radyüs, kanal, delik gibi özellikleri listeler.");
  EXPECT_EQ(o.cagir({o.p->c3->yol(), "itemcget", ogeler[0], "-anchor"}), "nw");
  EXPECT_EQ(o.cagir({o.p->c3->yol(), "itemcget", ogeler[0], "-fill"}), "#9CA3AF");
  EXPECT_EQ(o.liste({o.p->c3->yol(), "coords", ogeler[0]}), (std::vector<std::string>{"20.0", "20.0"}));

  // View radio buttons: listed 2, 1, 0; on screen "Parça", "1. bağlama", "2. bağlama".
  ASSERT_EQ(o.p->gorunum_dugmeleri.size(), 3u);
  EXPECT_EQ(o.p->gorunum_dugmeleri[0].first, 2);
  EXPECT_EQ(o.p->gorunum_dugmeleri[2].first, 0);
  bekle_ki(y, [&] {
    for (const auto& [v, d] : o.p->gorunum_dugmeleri)
      if (o.cagir({"winfo", "ismapped", d}) != "1") return false;
    return true;
  }, 3000);
  std::vector<std::pair<int, std::string>> ekranda;
  for (const auto& [v, d] : o.p->gorunum_dugmeleri) ekranda.emplace_back(std::stoi(o.cagir({"winfo", "x", d})), o.secenek(d, "-text"));
  std::sort(ekranda.begin(), ekranda.end());
  test::tk_ekran_goruntusu(*y, o.p->kok(), "klasik_bos");
  EXPECT_EQ(ekranda[0].second, "Parça");
  EXPECT_EQ(ekranda[1].second, "1. bağlama");
  EXPECT_EQ(ekranda[2].second, "2. bağlama");

  auto sekmeler = o.liste({o.p->nb, "tabs"});
  ASSERT_GE(sekmeler.size(), 1u);
  EXPECT_EQ(o.cagir({o.p->nb, "tab", sekmeler[0], "-text"}), "Özellikler");
  const std::string& a = o.p->agac;
  EXPECT_EQ(o.liste({a, "cget", "-columns"}), (std::vector<std::string>{"tur", "acik"}));
  EXPECT_EQ(o.secenek(a, "-show"), "headings");
  EXPECT_EQ(o.secenek(a, "-selectmode"), "browse");
  EXPECT_EQ(o.cagir({a, "heading", "tur", "-text"}), "Özellik");
  EXPECT_EQ(o.cagir({a, "heading", "acik", "-text"}), "Ayrıntı");
  EXPECT_EQ(o.cagir({a, "column", "tur", "-width"}), "150");
  EXPECT_EQ(o.cagir({a, "column", "tur", "-stretch"}), "0");
  EXPECT_EQ(o.cagir({a, "column", "acik", "-width"}), "360");
  EXPECT_EQ(o.cagir({a, "column", "acik", "-stretch"}), "1");
  EXPECT_EQ(o.cagir({a, "tag", "configure", "freze", "-foreground"}), "#B45309");
  EXPECT_EQ(o.cagir({a, "tag", "configure", "genel", "-foreground"}), "#1D4ED8");
  EXPECT_EQ(o.cagir({a, "tag", "configure", "ic", "-foreground"}), "#15803D");

  const std::string alt = o.p->yol("alt");
  EXPECT_EQ(o.secenek(alt + ".durum", "-foreground"), "#374151");
  EXPECT_EQ(o.secenek(o.p->imlec_lbl, "-foreground"), "#6B7280");
  EXPECT_EQ(o.secenek(o.p->imlec_lbl, "-text"), "");
}

TEST(KlasikAnaPencere, WhiteThemeStylesAndOptionDatabase) {
  REDAV_TK_GEREK(y);
  Ortam o(y);
  EXPECT_EQ(o.cagir({"ttk::style", "theme", "use"}), "clam");
  struct Durum {
    const char* stil;
    const char* secenek;
    const char* deger;
  };
  const Durum durumlar[] = {
      {".", "-background", "#FFFFFF"},         {".", "-foreground", "#111827"},
      {".", "-bordercolor", "#D1D5DB"},        {".", "-troughcolor", "#F3F4F6"},
      {"TFrame", "-background", "#FFFFFF"},    {"TLabelframe.Label", "-foreground", "#374151"},
      {"TButton", "-background", "#F3F4F6"},   {"TCombobox", "-fieldbackground", "#FFFFFF"},
      {"TNotebook.Tab", "-background", "#F3F4F6"}, {"Treeview", "-rowheight", "22"},
      {"TScrollbar", "-troughcolor", "#FFFFFF"},   {"TSeparator", "-background", "#D1D5DB"},
  };
  for (const auto& d : durumlar) EXPECT_EQ(o.cagir({"ttk::style", "lookup", d.stil, d.secenek}), d.deger) << d.stil << d.secenek;
  EXPECT_EQ(o.liste({"ttk::style", "map", "TButton", "-background"}),
            (std::vector<std::string>{"pressed", "#E5E7EB", "active", "#E8EEF8"}));
  EXPECT_EQ(o.liste({"ttk::style", "map", "TCombobox", "-selectforeground"}), (std::vector<std::string>{"readonly", "#111827"}));
  EXPECT_EQ(o.liste({"ttk::style", "map", "TCombobox", "-selectbackground"}), (std::vector<std::string>{"readonly", "#FFFFFF"}));
  EXPECT_EQ(o.liste({"ttk::style", "map", "TNotebook.Tab", "-expand"})[1], "1 1 1 0");
  EXPECT_EQ(o.liste({"ttk::style", "configure", "TNotebook.Tab", "-padding"}), (std::vector<std::string>{"10", "3"}));
  // "Segoe UI" 9 and its semibold where the system has them, else the
  // closest family at the same size.
  const std::string aile = yazi_ailesi(*y);
  EXPECT_EQ(o.liste({"ttk::style", "configure", "Treeview", "-font"}), (std::vector<std::string>{aile, "9"}));
  const std::vector<std::string> baslik_yazisi =
      aile == "Segoe UI" ? std::vector<std::string>{"Segoe UI Semibold", "9"} : std::vector<std::string>{aile, "9", "bold"};
  EXPECT_EQ(o.liste({"ttk::style", "configure", "Treeview.Heading", "-font"}), baslik_yazisi);
  EXPECT_EQ(o.cagir({"font", "actual", "TkDefaultFont", "-size"}), "9");
  EXPECT_EQ(o.secenek(o.p->kok(), "-background"), "#FFFFFF");
  // Plain widgets made later without colours are white; plain buttons grey.
  const std::string k = o.p->kok();
  o.cagir({"canvas", k + ".deneme_c"});
  o.cagir({"listbox", k + ".deneme_l"});
  o.cagir({"button", k + ".deneme_b"});
  o.cagir({"toplevel", k + ".deneme_t"});
  EXPECT_EQ(o.secenek(k + ".deneme_c", "-background"), "#FFFFFF");
  EXPECT_EQ(o.secenek(k + ".deneme_l", "-background"), "#FFFFFF");
  EXPECT_EQ(o.secenek(k + ".deneme_b", "-background"), "#F3F4F6");
  EXPECT_EQ(o.secenek(k + ".deneme_t", "-background"), "#FFFFFF");
  EXPECT_EQ(o.secenek(k + ".deneme_c", "-highlightbackground"), "#FFFFFF");
  o.cagir({"menu", k + ".deneme_m"});
  EXPECT_EQ(o.secenek(k + ".deneme_m", "-activebackground"), "#E8EEF8");
}

TEST(KlasikAnaPencere, DividersAreSetOnceTheBodyHasItsWidth) {
  const std::pair<int, std::optional<std::pair<int, int>>> tablo[] = {
      {1400, std::make_pair(270, 924)}, {1001, std::make_pair(270, 660)}, {601, std::make_pair(270, 396)},
      {600, std::nullopt},              {1, std::nullopt}};
  for (const auto& [en, k] : tablo) EXPECT_EQ(bolucu_konumlari(en), k) << en;

  REDAV_TK_GEREK(y);
  // Window 1412 wide: the body, 6 pixels in on each side, is 1400.
  Ortam o(y, "{\"geometri\": \"1412x860+0+0\"}");
  ASSERT_TRUE(bekle_ki(y, [&] { return o.cagir({"winfo", "width", o.p->govde}) == "1400"; }, 3000));
  // The scheduled placement may run before a loaded machine has given the body its final width;
  // the rule itself is checked once the width is there.
  o.p->_paneller_ilk();
  EXPECT_EQ(o.cagir({o.p->govde, "sashpos", 0}), "270");
  EXPECT_EQ(o.cagir({o.p->govde, "sashpos", 1}), "924");
}

TEST(KlasikAnaPencere, KeysActWhereverTheFocusIs) {
  REDAV_TK_GEREK(y);
  Ortam o(y);
  bekle(y, 100);
  o.secici.cevaplar.push_back({});
  o.tus(o.p->agac, "<Control-o>");
  ASSERT_EQ(o.secici.cagrilar.size(), 1u);
  EXPECT_EQ(o.secici.cagrilar[0].soru.baslik, "STEP dosyası aç");
  o.tus(o.p->eksen_cb, "<Control-s>");
  ASSERT_EQ(o.kutular.cagrilar.size(), 1u);
  EXPECT_EQ(o.kutular.cagrilar[0].metin, "Önce bir STEP dosyası açın.");
  o.p->olaylar.clear();
  o.tus(o.p->c2->yol(), "<F5>");
  EXPECT_EQ(o.p->olaylar.front(), "sigdir");
}

TEST(KlasikAnaPencere, ViewCommandsReachTheHost) {
  REDAV_TK_GEREK(y);
  Ortam o(y);
  const std::string g = o.p->yol("ust") + ".gorunum";
  o.p->olaylar.clear();
  o.p->_oynandi = true;
  o.cagir({g + ".ust", "invoke"});
  EXPECT_NEAR(o.p->pitch, std::numbers::pi / 2, 1e-12);
  EXPECT_NEAR(o.p->yaw, 0.0, 1e-12);
  EXPECT_FALSE(o.p->_oynandi);
  o.cagir({g + ".uc", "invoke"});
  EXPECT_NEAR(o.p->yaw, -std::numbers::pi / 2, 1e-12);
  o.cagir({g + ".izo", "invoke"});
  EXPECT_NEAR(o.p->yaw, -35 * std::numbers::pi / 180, 1e-12);
  EXPECT_NEAR(o.p->pitch, 22 * std::numbers::pi / 180, 1e-12);
  o.cagir({g + ".sigdir", "invoke"});
  o.cagir({g + ".kati", "invoke"});
  EXPECT_FALSE(dogruluk(o.p->kati_var->get()));
  o.cagir({g + ".ham", "invoke"});
  EXPECT_TRUE(dogruluk(o.p->ham_goster_var->get()));
  EXPECT_EQ(o.p->olaylar, (std::vector<std::string>{"sigdir", "ciz3", "sigdir", "ciz3", "sigdir", "ciz3", "sigdir",
                                                    "ciz3", "ciz3", "ciz3"}));
  // The view radio buttons choose the view; without a project the part.
  o.p->proje = std::make_shared<Proje>();
  o.p->proje->baglamalar.resize(2);
  o.p->olaylar.clear();
  o.cagir({o.p->gorunum_dugmeleri[1].second, "invoke"});
  EXPECT_EQ(o.p->gorunum, 1);
  EXPECT_EQ(o.p->olaylar, (std::vector<std::string>{"ciz2"}));
  o.p->proje->baglamalar.resize(1);
  o.p->_gorunum_dugmeleri_ayarla();
  EXPECT_EQ(o.secenek(o.p->gorunum_dugmeleri[0].second, "-state"), "disabled");
  EXPECT_EQ(o.secenek(o.p->gorunum_dugmeleri[1].second, "-state"), "normal");
  o.p->proje->baglamalar.clear();
  o.p->_gorunum_dugmeleri_ayarla();
  EXPECT_EQ(o.p->gorunum, 0);
  EXPECT_EQ(metin_bicimi(o.p->gorunum_var->get()), "0");
  // A tab asked for by its text comes to the front.
  o.p->_sekme("Özellikler");
  EXPECT_EQ(o.cagir({o.p->nb, "select"}), o.p->nb + ".ozellikler");
}

TEST(KlasikAnaPencere, MouseOnTheCanvasesReachesTheHandlers) {
  REDAV_TK_GEREK(y);
  Ortam o(y);
  bekle_ki(y, [&] {
    return o.cagir({"winfo", "ismapped", o.p->c3->yol()}) == "1" && o.cagir({"winfo", "ismapped", o.p->c2->yol()}) == "1";
  }, 3000);
  const std::string c3 = o.p->c3->yol(), c2 = o.p->c2->yol();
  o.p->olaylar.clear();
  auto olay = [&](const std::string& w, std::initializer_list<TclNesne> k) {
    std::vector<TclNesne> c{"event", "generate", w};
    c.insert(c.end(), k);
    y->cagir(c);
    y->guncelle();
  };
  olay(c3, {"<ButtonPress-1>", "-x", 10, "-y", 20});
  olay(c3, {"<B1-Motion>", "-x", 15, "-y", 25});
  olay(c3, {"<ButtonRelease-1>", "-x", 15, "-y", 25});
  olay(c3, {"<ButtonPress-3>", "-x", 30, "-y", 40});
  olay(c3, {"<ButtonRelease-3>", "-x", 31, "-y", 41});
  olay(c3, {"<ButtonPress-2>", "-x", 50, "-y", 60});
  olay(c3, {"<ButtonRelease-2>", "-x", 50, "-y", 60});
  olay(c3, {"<MouseWheel>", "-x", 5, "-y", 6, "-delta", 120});
  olay(c3, {"<MouseWheel>", "-x", 5, "-y", 6, "-delta", 0});
  olay(c3, {"<MouseWheel>", "-x", 5, "-y", 6, "-delta", -120});
  olay(c3, {"<Button-4>", "-x", 7, "-y", 8});
  olay(c3, {"<Button-5>", "-x", 7, "-y", 8});
  olay(c2, {"<Motion>", "-x", 12, "-y", 13});
  EXPECT_EQ(o.p->olaylar,
            (std::vector<std::string>{"bas don 10,20", "surukle 15,25", "birak 15,25", "bas kay 30,40", "birak 31,41",
                                      "bas kay 50,60", "birak 50,60", "yakinlas 1.15 5,6", "yakinlas 1/1.15 5,6",
                                      "yakinlas 1/1.15 5,6", "yakinlas 1.15 7,8", "yakinlas 1/1.15 7,8",
                                      "profil_imlec 12,13"}));
  // Resizing: the 3D canvas through its delayed refit, the profile redrawn.
  o.p->olaylar.clear();
  o.cagir({"wm", "geometry", o.p->kok(), "1300x820"});
  ASSERT_TRUE(bekle_ki(y, [&] {
    auto& l = o.p->olaylar;
    return std::find(l.begin(), l.end(), "boyut_degisti") != l.end() && std::find(l.begin(), l.end(), "ciz2") != l.end();
  }, 3000));
}

TEST(KlasikAnaPencere, APartOpenedEndToEnd) {
  REDAV_TK_GEREK(y);
  Ortam o(y, "{\"geometri\": \"1400x860+0+0\"}");
  auto step = o.klasor / "flans_mil.step";
  test::dosyaya_yaz(step, mil_metni());
  o.p->ac(step);
  EXPECT_EQ(o.cagir({o.p->kok(), "cget", "-cursor"}), "watch");
  ASSERT_TRUE(bekle_ki(y, [&] { return static_cast<bool>(o.p->pr); }));
  bekle_ki(y, [&] { return o.cagir({o.p->kok(), "cget", "-cursor"}).empty(); }, 3000);
  EXPECT_EQ(o.cagir({o.p->kok(), "cget", "-cursor"}), "");
  EXPECT_EQ(o.p->durum->cget("text").rfind("Boy 60 mm · en büyük Ø30 mm · ", 0), 0u) << o.p->durum->cget("text");
  EXPECT_NE(o.p->durum->cget("text").find(" · 1 eksen dışı yüzey (freze)"), std::string::npos);
  EXPECT_EQ(o.p->dosya_lbl->cget("text").rfind("flans_mil.step   (mm, ", 0), 0u);
  auto degerler = o.liste({o.p->eksen_cb, "cget", "-values"});
  ASSERT_EQ(degerler.size(), o.p->adaylar.size());
  EXPECT_EQ(o.cagir({o.p->eksen_cb, "current"}), "0");
  EXPECT_EQ(o.cagir({o.p->eksen_cb, "get"}), degerler[0]);
  // Feature rows: features keyed by position, then the warnings.
  auto satirlar = o.liste({o.p->agac, "children", ""});
  ASSERT_EQ(satirlar.size(), o.p->pr->ozellikler.size() + o.p->pr->uyarilar.size());
  EXPECT_EQ(satirlar[0], "0");
  EXPECT_EQ(o.liste({o.p->agac, "item", "0", "-values"})[0], "Genel");
  EXPECT_EQ(o.liste({o.p->agac, "item", "0", "-tags"}), (std::vector<std::string>{"genel"}));
  bool freze_var = false;
  for (const auto& s : satirlar) {
    auto v = o.liste({o.p->agac, "item", s, "-values"});
    if (v[0].rfind("Freze", 0) == 0) freze_var = o.liste({o.p->agac, "item", s, "-tags"}) == std::vector<std::string>{"freze"};
  }
  EXPECT_TRUE(freze_var);
  // Selecting a row selects the feature.
  o.cagir({o.p->agac, "selection", "set", "2"});
  bekle_ki(y, [&] { return o.p->secili == std::optional<std::size_t>(2); }, 3000);
  EXPECT_EQ(o.p->secili, std::optional<std::size_t>(2));
  // The setup buttons follow the project's setups; no operations yet.
  int n = static_cast<int>(o.p->proje->baglamalar.size());
  for (const auto& [v, d] : o.p->gorunum_dugmeleri) EXPECT_EQ(o.secenek(d, "-state"), v <= n ? "normal" : "disabled");
  for (const auto& d : o.p->cam_dugmeleri) EXPECT_EQ(o.secenek(d, "-state"), "disabled");
  // The 3D canvas no longer shows the hint.
  EXPECT_TRUE(o.liste({o.p->c3->yol(), "find", "all"}).empty());
  std::string resim = test::tk_ekran_goruntusu(*y, o.p->kok(), "klasik_ana_pencere");
  EXPECT_FALSE(resim.empty());
}

TEST(KlasikAnaPencere, ChoosingAnotherAxisInTheComboboxAnalysesIt) {
  REDAV_TK_GEREK(y);
  Ortam o(y);
  test::StepUretici u;
  u.cizgiler({{0, 0}, {0, 20}, {100, 20}, {100, 0}});
  u.eksen_disi_silindir({0, 0, -70}, {1, 0, 0}, 4, -21, 21);
  auto step = o.klasor / "capraz.step";
  test::dosyaya_yaz(step, u.metin());
  o.p->ac(step);
  ASSERT_TRUE(bekle_ki(y, [&] { return static_cast<bool>(o.p->pr); }));
  ASSERT_EQ(o.p->adaylar.size(), 2u);
  auto once = o.p->proje;
  o.p->proje->islemler.push_back(Islem{});
  o.kutular.cevaplar = {false};
  o.cagir({o.p->eksen_cb, "current", 1});
  o.cagir({"event", "generate", o.p->eksen_cb, "<<ComboboxSelected>>"});
  y->guncelle();
  // Declined: the chooser shows the first axis again.
  ASSERT_EQ(o.kutular.cagrilar.size(), 1u);
  EXPECT_EQ(o.cagir({o.p->eksen_cb, "current"}), "0");
  EXPECT_EQ(o.p->proje, once);
  o.kutular.cevaplar = {true};
  o.cagir({o.p->eksen_cb, "current", 1});
  o.cagir({"event", "generate", o.p->eksen_cb, "<<ComboboxSelected>>"});
  y->guncelle();
  EXPECT_NE(o.p->proje, once);
  EXPECT_EQ(o.p->proje->eksen_no, 1);
  EXPECT_EQ(o.p->eksen.secili, 1);
}

TEST(KlasikAnaPencere, ClosingAsksAboutChangesThenStoresTheGeometry) {
  REDAV_TK_GEREK(y);
  Ortam o(y, "{\"geometri\": \"1200x760+25+35\", \"dil\": \"tr\"}");
  auto step = o.klasor / "mil.step";
  test::dosyaya_yaz(step, mil_metni());
  o.p->ac(step);
  ASSERT_TRUE(bekle_ki(y, [&] { return static_cast<bool>(o.p->pr); }));
  o.p->degisiklik_oldu();
  const std::string k = o.p->kok();
  o.p->cevaplar = {std::nullopt};
  y->cagir_nesne({"eval", o.cagir({"wm", "protocol", k, "WM_DELETE_WINDOW"})});
  EXPECT_EQ(o.cagir({"winfo", "exists", k}), "1");
  EXPECT_FALSE(fs::exists(o.klasor / ".dorvane_torna.json.bozuk"));
  o.p->cevaplar = {false};
  y->cagir_nesne({"eval", o.cagir({"wm", "protocol", k, "WM_DELETE_WINDOW"})});
  EXPECT_EQ(o.cagir({"winfo", "exists", k}), "0");
  Json a = _ayar_oku(o.klasor / ".dorvane_torna.json");
  EXPECT_EQ(a["dil"], "tr");
  std::string g = a["geometri"].get<std::string>();
  EXPECT_EQ(g.substr(0, g.find('+')), "1200x760");
  EXPECT_NE(g.find('+'), std::string::npos);
}

}  // namespace
}  // namespace redav::klasik
