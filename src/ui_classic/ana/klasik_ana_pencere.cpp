#include "ui_classic/ana/klasik_ana_pencere.hpp"

#include <charconv>

#include "core/dil.hpp"
#include "core/hata.hpp"
#include "geometry/profil/profil.hpp"
#include "ui/motor/ozellik_listesi.hpp"
#include "ui_classic/ana/klasik_tema.hpp"

namespace redav::klasik {

using tk::TclHatasi;
using tk::TclNesne;

namespace {

int tam(const std::string& s) {
  int v = 0;
  const char* b = s.data();
  if (!s.empty() && s[0] == '+') ++b;
  std::from_chars(b, s.data() + s.size(), v);
  return v;
}

TuvalOlayi olay(const std::vector<std::string>& a, std::size_t i) {
  return {static_cast<double>(tam(a.at(i))), static_cast<double>(tam(a.at(i + 1)))};
}

}  // namespace

KlasikServisler::KlasikServisler(tk::TclYorumlayici& y, const std::string& kok, KlasikServisSecimi s)
    : tk_kutular(y, kok),
      tk_secici(y, kok),
      zamanlayici(y),
      kutular(s.kutular ? *s.kutular : static_cast<MesajKutulari&>(tk_kutular)),
      secici(s.secici ? *s.secici : static_cast<DosyaSecici&>(tk_secici)) {}

KlasikAnaPencere::KlasikAnaPencere(tk::TclYorumlayici& y, std::string kok, KlasikServisSecimi s)
    : KlasikServisler(y, kok, s),
      TornaPenceresi(MotorServisleri{kutular, secici, zamanlayici}),
      y_(y),
      kok_(std::move(kok)) {
  komut_ = y_.komut_ekle("ana", [this](const std::vector<std::string>& a) { return calistir(a); });
  if (kok_ != ".") y_.cagir({"toplevel", kok_});

  y_.cagir({"wm", "title", kok_, std::string(UYGULAMA) + " " + SURUM});
  Json g = ayar_degeri("geometri");
  bool yerlesti = false;
  if (g.is_string()) {
    try {
      y_.cagir({"wm", "geometry", kok_, g.get<std::string>()});
      yerlesti = true;
    } catch (const TclHatasi&) {
    }
  }
  if (!yerlesti) y_.cagir({"wm", "geometry", kok_, "1400x860"});
  y_.cagir({"wm", "minsize", kok_, 980, 620});
  y_.cagir({"wm", "protocol", kok_, "WM_DELETE_WINDOW", komut({"kapat"})});

  stil(y_, kok_);
  _arayuz();

  bagla(kok_, "<Control-o>", {"ac"});
  bagla(kok_, "<Control-s>", {"kaydet"});
  bagla(kok_, "<F5>", {"sigdir"});
  y_.cagir({"wm", "deiconify", kok_});
}

KlasikAnaPencere::~KlasikAnaPencere() {
  try {
    y_.komut_sil(komut_);
    if (kok_ == ".") {
      for (const auto& c : y_.liste_ogeleri(y_.cagir_nesne({"winfo", "children", "."}))) y_.cagir({"destroy", c});
    } else if (y_.cagir({"winfo", "exists", kok_}) == "1") {
      y_.cagir({"destroy", kok_});
    }
  } catch (...) {
    // The root may already be gone with the whole of Tk.
  }
}

std::string KlasikAnaPencere::yol(const std::string& ad) const { return kok_ == "." ? "." + ad : kok_ + "." + ad; }

TclNesne KlasikAnaPencere::komut(std::initializer_list<TclNesne> kelimeler) const {
  std::vector<TclNesne> l{komut_};
  l.insert(l.end(), kelimeler);
  return TclNesne::liste(l);
}

void KlasikAnaPencere::bagla(const std::string& hedef, const std::string& olay_adi,
                             std::initializer_list<TclNesne> kelimeler) {
  y_.cagir({"bind", hedef, olay_adi, komut(kelimeler)});
}

std::string KlasikAnaPencere::grup(const std::string& ust, const std::string& ad, const std::string& baslik) {
  std::string g = ust + "." + ad;
  y_.cagir({"ttk::labelframe", g, "-text", baslik, "-padding", TclNesne::liste({4, 0, 4, 2})});
  y_.cagir({"pack", g, "-side", "left", "-padx", TclNesne::liste({0, 6}), "-fill", "y"});
  return g;
}

std::string KlasikAnaPencere::dugme(const std::string& ust, const std::string& ad, const std::string& metin,
                                    const std::string& eylem) {
  std::string d = ust + "." + ad;
  // The natural width of the text, so that the top bar fits the window.
  y_.cagir({"ttk::button", d, "-text", metin, "-width", 0, "-command", komut({eylem})});
  return d;
}

void KlasikAnaPencere::_arayuz() {
  auto degisken = [&](VarP v, tk::TkDegiskeni::Tur tur) {
    degiskenler_.push_back(std::make_unique<tk::TkDegiskeni>(y_, v, tur));
    return degiskenler_.back()->ad();
  };
  auto paketle = [&](const std::string& w, std::initializer_list<TclNesne> secenekler) {
    std::vector<TclNesne> k{"pack", w};
    k.insert(k.end(), secenekler);
    y_.cagir(k);
  };

  // Top bar.
  const std::string ust = yol("ust");
  y_.cagir({"ttk::frame", ust, "-padding", TclNesne::liste({8, 6})});
  paketle(ust, {"-fill", "x"});

  std::string g = grup(ust, "dosya", dil::c("Dosya"));
  paketle(dugme(g, "ac", dil::c("📂 STEP Aç"), "ac"), {"-side", "left"});
  paketle(dugme(g, "proje_ac", dil::c("Proje Aç"), "proje_ac"), {"-side", "left", "-padx", 1});
  paketle(dugme(g, "kaydet", dil::c("Kaydet"), "kaydet"), {"-side", "left", "-padx", 1});

  g = grup(ust, "eksen", dil::c("Dönme ekseni"));
  eksen_var = yeni_var(std::string());
  eksen_cb = g + ".cb";
  y_.cagir({"ttk::combobox", eksen_cb, "-textvariable", degisken(eksen_var, tk::TkDegiskeni::Tur::Metin), "-state",
            "readonly", "-width", 34});
  paketle(eksen_cb, {"-side", "left", "-padx", TclNesne::liste({0, 4})});
  bagla(eksen_cb, "<<ComboboxSelected>>", {"eksen"});
  ters_var = yeni_var(false);
  y_.cagir({"ttk::checkbutton", g + ".ters", "-text", dil::c("Z ters"), "-variable",
            degisken(ters_var, tk::TkDegiskeni::Tur::Onay), "-command", komut({"ters"})});
  paketle(g + ".ters", {"-side", "left"});

  g = grup(ust, "cam", dil::c("CAM"));
  cam_dugmeleri.clear();
  paketle(dugme(g, "takimlar", dil::c("Takımlar"), "takimlar"), {"-side", "left", "-padx", 1});
  for (const auto& [ad, metin] : {std::pair<const char*, const char*>{"hesapla", "Tümünü hesapla"},
                                  {"simulasyon", "Simülasyon"},
                                  {"gkod", "G-kod"}}) {
    std::string d = dugme(g, ad, dil::c(metin), ad);
    y_.cagir({d, "configure", "-state", "disabled"});
    paketle(d, {"-side", "left", "-padx", 1});
    cam_dugmeleri.push_back(d);
  }

  g = grup(ust, "gorunum", dil::c("Görünüm"));
  kati_var = yeni_var(true);
  ham_goster_var = yeni_var(false);
  freze_kenar_var = yeni_var(false);
  struct Onay {
    const char* ad;
    const char* metin;
    VarP var;
    TclNesne padx;
  };
  for (const auto& o : {Onay{"kati", "Katı", kati_var, 0}, Onay{"ham", "Ham", ham_goster_var, TclNesne::liste({4, 0})},
                        Onay{"freze", "Freze kenarları", freze_kenar_var, TclNesne::liste({4, 6})}}) {
    std::string d = g + "." + o.ad;
    y_.cagir({"ttk::checkbutton", d, "-text", dil::c(o.metin), "-variable",
              degisken(o.var, tk::TkDegiskeni::Tur::Onay), "-command", komut({"ciz3"})});
    paketle(d, {"-side", "left", "-padx", o.padx});
  }
  struct Yon {
    const char* ad;
    const char* metin;
    int yaw, pitch;
  };
  for (const auto& v : {Yon{"izo", "İzo", -35, 22}, Yon{"on", "Ön", 0, 0}, Yon{"ust", "Üst", 0, 90},
                        Yon{"uc", "Uç", -90, 0}}) {
    std::string d = g + "." + v.ad;
    y_.cagir({"ttk::button", d, "-text", dil::c(v.metin), "-width", 4, "-command", komut({"gorunum", v.yaw, v.pitch})});
    paketle(d, {"-side", "left", "-padx", 1});
  }
  paketle(dugme(g, "sigdir", dil::c("Sığdır"), "sigdir"), {"-side", "left", "-padx", 1});

  const std::string dosya = ust + ".dosya_lbl";
  y_.cagir({"ttk::label", dosya, "-text", dil::c("Dosya açılmadı"), "-foreground", "#6B7280"});
  paketle(dosya, {"-side", "right"});
  dosya_lbl = std::make_shared<TkEtiket>(y_, dosya);

  // Body: CAM manager | 3D view | half profile over the notebook.
  govde = yol("govde");
  y_.cagir({"ttk::panedwindow", govde, "-orient", "horizontal"});
  paketle(govde, {"-fill", "both", "-expand", 1, "-padx", 6, "-pady", TclNesne::liste({0, 4})});
  yon_cerceve = govde + ".sol";
  const std::string orta = govde + ".orta", sag = govde + ".sag";
  y_.cagir({"ttk::frame", yon_cerceve, "-width", 270});
  y_.cagir({"ttk::frame", orta, "-width", 640});
  y_.cagir({"ttk::panedwindow", sag, "-orient", "vertical", "-width", 440});
  y_.cagir({govde, "add", yon_cerceve, "-weight", 0});
  y_.cagir({govde, "add", orta, "-weight", 5});
  y_.cagir({govde, "add", sag, "-weight", 2});
  std::weak_ptr<int> canli = canli_;
  zamanlayici.after(150, [this, canli] {
    if (!canli.expired()) _paneller_ilk();
  });

  y_.cagir({"ttk::label", orta + ".baslik", "-text",
            dil::c("Katı model  (sol tuş: döndür / tıkla: seç · sağ tuş: kaydır · tekerlek: yakınlaştır · F5)"),
            "-foreground", "#6B7280"});
  paketle(orta + ".baslik", {"-anchor", "w"});
  c3 = std::make_unique<tk::TkTuval>(y_, orta + ".c3", 640, 480, ZEMIN_3B);
  paketle(c3->yol(), {"-fill", "both", "-expand", 1});
  // The canvas keeps its own bindings; these sit on a tag of their own.
  c3_etiketi_ = "redav_c3" + komut_.substr(komut_.rfind('_'));
  std::vector<std::string> etiketler = y_.liste_ogeleri(y_.cagir_nesne({"bindtags", c3->yol()}));
  std::vector<TclNesne> yeni{etiketler.at(0), c3_etiketi_};
  for (std::size_t i = 1; i < etiketler.size(); ++i) yeni.emplace_back(etiketler[i]);
  y_.cagir({"bindtags", c3->yol(), TclNesne::liste(yeni)});
  bagla(c3_etiketi_, "<ButtonPress-1>", {"bas", "%x", "%y", "don"});
  bagla(c3_etiketi_, "<B1-Motion>", {"surukle", "%x", "%y"});
  bagla(c3_etiketi_, "<ButtonRelease-1>", {"birak", "%x", "%y"});
  bagla(c3_etiketi_, "<ButtonPress-3>", {"bas", "%x", "%y", "kay"});
  bagla(c3_etiketi_, "<B3-Motion>", {"surukle", "%x", "%y"});
  bagla(c3_etiketi_, "<ButtonRelease-3>", {"birak", "%x", "%y"});
  bagla(c3_etiketi_, "<ButtonPress-2>", {"bas", "%x", "%y", "kay"});
  bagla(c3_etiketi_, "<B2-Motion>", {"surukle", "%x", "%y"});
  bagla(c3_etiketi_, "<ButtonRelease-2>", {"birak", "%x", "%y"});
  bagla(c3_etiketi_, "<MouseWheel>", {"teker", "%x", "%y", "%D"});
  bagla(c3_etiketi_, "<Button-4>", {"yakin", "%x", "%y"});
  bagla(c3_etiketi_, "<Button-5>", {"uzak", "%x", "%y"});
  bagla(c3_etiketi_, "<Configure>", {"boyut3"});

  // Right column: the half profile.
  const std::string prf = sag + ".prf";
  y_.cagir({"ttk::frame", prf});
  y_.cagir({"ttk::frame", prf + ".ust"});
  paketle(prf + ".ust", {"-fill", "x"});
  gorunum_var = yeni_var(std::string("0"));
  const std::string gv = degisken(gorunum_var, tk::TkDegiskeni::Tur::Metin);
  gorunum_dugmeleri.clear();
  for (const auto& [deger, metin] : {std::pair<int, const char*>{2, "2. bağlama"}, {1, "1. bağlama"}, {0, "Parça"}}) {
    std::string d = prf + ".ust.g" + std::to_string(deger);
    y_.cagir({"ttk::radiobutton", d, "-text", dil::c(metin), "-value", deger, "-variable", gv, "-command",
              komut({"gorunum_sec"})});
    paketle(d, {"-side", "right", "-padx", 2});
    gorunum_dugmeleri.emplace_back(deger, d);
  }
  // Packed after the view buttons: when the column is narrow the caption
  // is cut, not the buttons.
  y_.cagir({"ttk::label", prf + ".ust.baslik", "-text",
            dil::c("Yarım profil (Z — X çap)  mavi: dış · yeşil: iç · turuncu: ham"), "-foreground", "#6B7280"});
  paketle(prf + ".ust.baslik", {"-side", "left"});
  c2 = std::make_unique<tk::TkTuval>(y_, prf + ".c2", 440, 300, "white");
  y_.cagir({c2->yol(), "configure", "-highlightthickness", 1, "-highlightcolor", "#D1D5DB"});
  paketle(c2->yol(), {"-fill", "both", "-expand", 1});
  cizici = std::make_unique<profil_cizim::Cizici>(*c2);
  std::string c2_etiketi = "redav_c2" + komut_.substr(komut_.rfind('_'));
  etiketler = y_.liste_ogeleri(y_.cagir_nesne({"bindtags", c2->yol()}));
  yeni = {etiketler.at(0), c2_etiketi};
  for (std::size_t i = 1; i < etiketler.size(); ++i) yeni.emplace_back(etiketler[i]);
  y_.cagir({"bindtags", c2->yol(), TclNesne::liste(yeni)});
  bagla(c2_etiketi, "<Configure>", {"boyut2"});
  bagla(c2_etiketi, "<Motion>", {"imlec", "%x", "%y"});
  y_.cagir({sag, "add", prf, "-weight", 3});

  // Right column: the notebook, its first tab the feature list.
  nb = sag + ".nb";
  y_.cagir({"ttk::notebook", nb});
  const std::string sekme = nb + ".ozellikler";
  y_.cagir({"ttk::frame", sekme, "-padding", 4});
  y_.cagir({nb, "add", sekme, "-text", dil::c("Özellikler")});
  y_.cagir({"ttk::frame", sekme + ".ic"});
  paketle(sekme + ".ic", {"-fill", "both", "-expand", 1});
  agac = sekme + ".ic.agac";
  const std::string kaydirma = sekme + ".ic.kaydir";
  y_.cagir({"ttk::treeview", agac, "-columns", TclNesne::liste({"tur", "acik"}), "-show", "headings", "-selectmode",
            "browse"});
  y_.cagir({agac, "heading", "tur", "-text", dil::c("Özellik")});
  y_.cagir({agac, "heading", "acik", "-text", dil::c("Ayrıntı")});
  y_.cagir({agac, "column", "tur", "-width", 150, "-stretch", 0});
  y_.cagir({agac, "column", "acik", "-width", 360, "-stretch", 1});
  y_.cagir({"ttk::scrollbar", kaydirma, "-orient", "vertical", "-command", TclNesne::liste({agac, "yview"})});
  y_.cagir({agac, "configure", "-yscrollcommand", TclNesne::liste({kaydirma, "set"})});
  paketle(agac, {"-side", "left", "-fill", "both", "-expand", 1});
  paketle(kaydirma, {"-side", "right", "-fill", "y"});
  y_.cagir({agac, "tag", "configure", "freze", "-foreground", "#B45309"});
  y_.cagir({agac, "tag", "configure", "genel", "-foreground", "#1D4ED8"});
  y_.cagir({agac, "tag", "configure", "ic", "-foreground", "#15803D"});
  bagla(agac, "<<TreeviewSelect>>", {"secim"});
  _kurulum_sekmeleri(nb);
  y_.cagir({sag, "add", nb, "-weight", 3});

  // Left column.
  _yonetici_kur(yon_cerceve);

  // Status bar.
  const std::string alt = yol("alt");
  y_.cagir({"ttk::frame", alt, "-padding", TclNesne::liste({8, 2})});
  paketle(alt, {"-fill", "x"});
  y_.cagir({"ttk::label", alt + ".durum", "-text", dil::c(BASLANGIC_DURUMU), "-foreground", "#374151"});
  paketle(alt + ".durum", {"-side", "left"});
  durum = std::make_shared<TkEtiket>(y_, alt + ".durum");
  imlec_lbl = alt + ".imlec";
  y_.cagir({"ttk::label", imlec_lbl, "-text", "", "-foreground", "#6B7280"});
  paketle(imlec_lbl, {"-side", "right"});

  _bos_ekran();
}

std::string KlasikAnaPencere::calistir(const std::vector<std::string>& a) {
  if (a.empty()) return {};
  const std::string& e = a[0];
  if (e == "ac") {
    ac();
  } else if (e == "proje_ac") {
    proje_ac();
  } else if (e == "kaydet") {
    proje_kaydet();
  } else if (e == "sigdir") {
    _sigdir();
  } else if (e == "kapat") {
    _kapat();
  } else if (e == "eksen") {
    eksen_secildi(tam(y_.cagir({eksen_cb, "current"})), std::nullopt);
  } else if (e == "ters") {
    eksen_secildi(std::nullopt, dogruluk(ters_var->get()));
  } else if (e == "ciz3") {
    _ciz3();
  } else if (e == "gorunum") {
    _gorunum(tam(a.at(1)), tam(a.at(2)));
  } else if (e == "gorunum_sec") {
    _gorunum_sec(tam(metin_bicimi(gorunum_var->get())));
  } else if (e == "secim") {
    _ozellik_secildi(y_.liste_ogeleri(y_.cagir_nesne({agac, "selection"})));
  } else if (e == "bas") {
    _bas(olay(a, 1), a.at(3));
  } else if (e == "surukle") {
    _surukle_hareket(olay(a, 1));
  } else if (e == "birak") {
    _birak(olay(a, 1));
  } else if (e == "teker") {
    _yakinlas(olay(a, 1), tam(a.at(3)) > 0 ? 1.15 : 1 / 1.15);
  } else if (e == "yakin") {
    _yakinlas(olay(a, 1), 1.15);
  } else if (e == "uzak") {
    _yakinlas(olay(a, 1), 1 / 1.15);
  } else if (e == "boyut3") {
    _boyut_degisti();
  } else if (e == "boyut2") {
    _ciz2();
  } else if (e == "imlec") {
    _profil_imlec(olay(a, 1));
  }
  // "takimlar", "hesapla", "simulasyon", "gkod": the CAM manager's commands.
  return {};
}

// ---- hooks -----------------------------------------------------------------

void KlasikAnaPencere::_bos_ekran() {
  c3->sil("all");
  c3->create_text(20, 20,
                  {{"text", dil::c("STEP Aç ile bir torna parçası açın.") + "\n\n" +
                                dil::c("Program dönme eksenini bulur, yarım profili çıkarır ve") + "\n" +
                                dil::c("çap, alın, pah, radyüs, kanal, delik gibi özellikleri listeler.")},
                   {"anchor", "nw"},
                   {"fill", "#9CA3AF"},
                   {"font", YaziTipi{yazi_ailesi(y_), 11, ""}}});
}

void KlasikAnaPencere::_ciz3(bool) {
  _ciz_bekliyor = false;
  if (!model) {
    _bos_ekran();
    return;
  }
  // The part's drawing on this canvas comes with the classic 3D view.
  c3->sil("all");
}

void KlasikAnaPencere::_ciz2() {
  const Parca2* secili_parca = nullptr;
  if (const Json* oz = secili_ozellik()) secili_parca = pr->ozellik_parcasi(*oz);
  try {
    cizici->ciz(pr.get(), proje.get(), gorunum, secili_parca);
  } catch (const KullaniciHatasi&) {
    // A scene the drawer cannot place: what it drew stays.
  }
}

void KlasikAnaPencere::_liste_doldur() {
  TclNesne cocuklar = y_.cagir_nesne({agac, "children", ""});
  y_.cagir({agac, "delete", cocuklar});
  for (const auto& s : ozellik_satirlari(pr.get())) {
    std::vector<TclNesne> k{agac, "insert", "", "end"};
    if (!s.iid.empty()) {
      k.emplace_back("-id");
      k.emplace_back(s.iid);
    }
    k.emplace_back("-values");
    k.push_back(TclNesne::liste({dil::c(s.tur), s.acik}));
    if (!s.etiket.empty()) {
      k.emplace_back("-tags");
      k.push_back(TclNesne::liste({s.etiket}));
    }
    y_.cagir(k);
  }
}

void KlasikAnaPencere::_cam_dugmeleri() {
  const char* d = cam_dugmeleri_etkin() ? "normal" : "disabled";
  for (const auto& b : cam_dugmeleri) y_.cagir({b, "configure", "-state", d});
}

void KlasikAnaPencere::_gorunum_sec(int n) {
  TornaPenceresi::_gorunum_sec(n);
  gorunum_var->set(std::to_string(gorunum));
}

void KlasikAnaPencere::_gorunum_dugmeleri_ayarla() {
  TornaPenceresi::_gorunum_dugmeleri_ayarla();
  int n = proje ? static_cast<int>(proje->baglamalar.size()) : 0;
  for (const auto& [deger, d] : gorunum_dugmeleri) y_.cagir({d, "configure", "-state", deger <= n ? "normal" : "disabled"});
  gorunum_var->set(std::to_string(gorunum));
}

void KlasikAnaPencere::_sekme(const std::string& ad) {
  for (const auto& t : y_.liste_ogeleri(y_.cagir_nesne({nb, "tabs"}))) {
    if (y_.cagir({nb, "tab", t, "-text"}) == ad) {
      y_.cagir({nb, "select", t});
      return;
    }
  }
}

void KlasikAnaPencere::_eksen_secici_goster() {
  std::vector<TclNesne> l(eksen.degerler.begin(), eksen.degerler.end());
  y_.cagir({eksen_cb, "configure", "-values", TclNesne::liste(l)});
  if (eksen.secili >= 0 && eksen.secili < static_cast<int>(eksen.degerler.size())) {
    y_.cagir({eksen_cb, "current", eksen.secili});
  } else {
    eksen_var->set(std::string());
  }
  ters_var->set(eksen.ters);
}

void KlasikAnaPencere::_imlec_mesgul(bool mesgul) { y_.cagir({kok_, "configure", "-cursor", mesgul ? "watch" : ""}); }

void KlasikAnaPencere::_guncelle() { y_.cagir({"update", "idletasks"}); }

std::optional<bool> KlasikAnaPencere::_kaydetme_sorusu() {
  std::string c = y_.cagir({"tk_messageBox", "-type", "yesnocancel", "-icon", "question", "-title", UYGULAMA,
                            "-message", dil::c("Değişiklikler kaydedilsin mi?"), "-parent", kok_});
  if (c == "yes") return true;
  if (c == "no") return false;
  return std::nullopt;
}

std::string KlasikAnaPencere::_pencere_geometrisi() { return y_.cagir({"wm", "geometry", kok_}); }

void KlasikAnaPencere::_kok_yok_et() { y_.cagir({"destroy", kok_}); }

void KlasikAnaPencere::_paneller_ilk() {
  try {
    auto k = bolucu_konumlari(tam(y_.cagir({"winfo", "width", govde})));
    if (!k) return;
    y_.cagir({govde, "sashpos", 0, k->first});
    y_.cagir({govde, "sashpos", 1, k->second});
  } catch (const TclHatasi&) {
  }
}

}  // namespace redav::klasik
