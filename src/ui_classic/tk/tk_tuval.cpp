#include "ui_classic/tk/tk_tuval.hpp"

#include <tcl.h>
#include <tk.h>

#include <algorithm>
#include <cmath>

#include "core/dil.hpp"
#include "core/sayi_oku.hpp"
#include "render/tuval/kirp.hpp"
#include "render/tuval/renk.hpp"

namespace redav::tk {

namespace {

// Diagonal hatch bitmaps for the "tarama" fill, defined once per process.
const unsigned char TARAMA_SAG[] = {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11};
const unsigned char TARAMA_SOL[] = {0x11, 0x22, 0x44, 0x88, 0x11, 0x22, 0x44, 0x88};

void taramalari_tanimla(Tcl_Interp* i) {
  static bool tanimli = false;
  if (tanimli) return;
  Tk_DefineBitmap(i, "redav_tarama_sag", reinterpret_cast<const char*>(TARAMA_SAG), 8, 8);
  Tk_DefineBitmap(i, "redav_tarama_sol", reinterpret_cast<const char*>(TARAMA_SOL), 8, 8);
  tanimli = true;
}

const char* alfa_deseni(std::uint8_t a) {
  if (a >= 192) return nullptr;
  if (a >= 96) return "gray50";
  if (a >= 32) return "gray25";
  return "gray12";
}

TclNesne sayilar(const std::vector<double>& k) {
  std::vector<TclNesne> l;
  for (double d : k) l.emplace_back(d);
  return TclNesne::liste(l);
}

std::vector<double> koordinat(const std::vector<double>& k) {
  std::vector<double> c(k);
  if (c.size() % 2) c.pop_back();
  return c;
}

int tam(const std::string& s) {
  auto v = tamsayi_oku(s);
  return v ? static_cast<int>(*v) : 0;
}

}  // namespace

TclNesne tk_yazi_tipi(const TuvalDegeri* f) {
  const YaziTipi* y = f ? f->yazi_tipi() : nullptr;
  if (!y || y->aile.empty()) return TclNesne::liste({"Segoe UI", 8});
  double b = std::trunc(y->boyut);
  if (!std::isfinite(b) || b == 0) b = 8;
  int boy = static_cast<int>(std::clamp(b, -1000.0, 1000.0));
  if (y->stil.find("bold") != std::string::npos) return TclNesne::liste({y->aile, boy, "bold"});
  return TclNesne::liste({y->aile, boy});
}

std::vector<TclNesne> tk_secenekleri(const std::string& t, const Secenekler& kw) {
  std::vector<TclNesne> o;
  auto ekle = [&](const char* ad, TclNesne d) {
    o.emplace_back(ad);
    o.push_back(std::move(d));
  };
  bool dolgu_var = t == "polygon" || t == "rectangle" || t == "oval";
  std::string desen;
  auto renk = [&](const char* anahtar, const char* tk_ad, bool dolgu) {
    const TuvalDegeri* d = kw.bul(anahtar);
    if (!d) return;
    std::string s = d->metin_bicimi();
    if (auto r = renk_oku(s); r && r->a != 255) {
      if (dolgu && alfa_deseni(r->a)) desen = alfa_deseni(r->a);
      Renk opak = *r;
      opak.a = 255;
      s = opak.metin();
    }
    ekle(tk_ad, s);
  };
  if (t == "arc") {
    renk("outline", "-outline", false);
  } else {
    renk("fill", "-fill", dolgu_var || t == "line");
    if (t != "line" && t != "text") renk("outline", "-outline", false);
  }
  if (t == "text") {
    if (!kw.var_mi("fill")) ekle("-fill", "#111827");
    ekle("-text", kw.metin("text"));
    ekle("-font", tk_yazi_tipi(kw.bul("font")));
    ekle("-anchor", kw.metin("anchor", "center"));
  } else {
    if (kw.var_mi("width")) ekle("-width", kw.sayi("width", 1.0));
    if (const TuvalDegeri* d = kw.bul("dash")) {
      std::vector<TclNesne> l;
      if (auto s = d->sayilar()) {
        for (double x : *s) l.emplace_back(std::max(1, static_cast<int>(std::lround(x))));
      }
      if (!l.empty()) ekle("-dash", TclNesne::liste(l));
    }
  }
  if (t == "line") {
    std::string cap = kw.metin("capstyle");
    if (cap == "round") {
      ekle("-capstyle", "round");
      ekle("-joinstyle", "round");
    }
    std::string ok = kw.metin("arrow");
    if (ok == "first" || ok == "last" || ok == "both") ekle("-arrow", ok);
    if (auto a = kw.bul("arrowshape"); a && a->sayilar() && a->sayilar()->size() == 3) ekle("-arrowshape", sayilar(*a->sayilar()));
  }
  if (t == "line" || t == "polygon") {
    std::string j = kw.metin("joinstyle");
    if (j == "round" || j == "bevel" || j == "miter") ekle("-joinstyle", j);
  }
  if (dolgu_var) {
    if (!kw.metin("stipple").empty()) desen = "gray50";
    std::string tr = kw.metin("tarama");
    if (tr == "\\") desen = "redav_tarama_sol";
    else if (!tr.empty()) desen = "redav_tarama_sag";
    if (!desen.empty()) ekle("-stipple", desen);
  }
  if (t == "arc") {
    ekle("-start", kw.sayi("start", 0.0));
    ekle("-extent", kw.sayi("extent", 90.0));
    ekle("-style", "arc");
  }
  if (const TuvalDegeri* d = kw.bul("tags")) {
    std::vector<TclNesne> l;
    if (auto m = d->metinler()) {
      for (const auto& s : *m) l.emplace_back(s);
    } else {
      l.emplace_back(d->metin_bicimi());
    }
    ekle("-tags", TclNesne::liste(l));
  }
  return o;
}

TkTuval::TkTuval(TclYorumlayici& y, std::string yol, int en, int boy, const std::string& zemin)
    : y_(y), yol_(std::move(yol)) {
  taramalari_tanimla(y_.ham());
  y_.cagir({"canvas", yol_, "-width", en, "-height", boy, "-background", zemin, "-highlightthickness", 0});
  komut_ = y_.komut_ekle("tuval", [this](const std::vector<std::string>& a) { return olay(a); });
  auto bagla = [&](const char* olay, std::initializer_list<TclNesne> kelimeler) {
    std::vector<TclNesne> l{komut_};
    l.insert(l.end(), kelimeler);
    y_.cagir({"bind", yol_, olay, TclNesne::liste(l).metin()});
  };
  bagla("<ButtonPress>", {"bas", "%b", "%x", "%y"});
  bagla("<ButtonRelease>", {"birak"});
  bagla("<Motion>", {"hareket", "%x", "%y"});
  bagla("<Double-ButtonPress-1>", {"cift"});
  bagla("<Double-ButtonPress-2>", {"yok"});
  bagla("<Double-ButtonPress-3>", {"yok"});
  bagla("<Leave>", {"ayrildi"});
  bagla("<Configure>", {"boyut"});
  bagla("<Button-4>", {"tekerlek", "%x", "%y", "120"});
  bagla("<Button-5>", {"tekerlek", "%x", "%y", "-120"});
  bagla("<MouseWheel>", {"tekerlek", "%x", "%y", "%D"});
}

TkTuval::~TkTuval() {
  try {
    for (const auto& [id, foto] : fotolar_) y_.cagir({"image", "delete", foto});
    y_.komut_sil(komut_);
    if (winfo_exists()) y_.cagir({"destroy", yol_});
  } catch (...) {
  }
}

std::string TkTuval::olay(const std::vector<std::string>& a) {
  if (a.empty()) return {};
  const std::string& t = a[0];
  auto konum = [&](std::size_t i) {
    return TuvalOlayi{static_cast<double>(tam(a.at(i))), static_cast<double>(tam(a.at(i + 1)))};
  };
  if (t == "bas") {
    int b = tam(a.at(1));
    TuvalOlayi o = konum(2);
    if (b == 1) {
      tus_ = 1;
      if (cagri.tik) cagri.tik(o);
    } else {
      tus_ = b == 2 ? 2 : 3;
      if (cagri.bas) cagri.bas(o);
    }
  } else if (t == "birak") {
    tus_ = 0;
  } else if (t == "hareket") {
    TuvalOlayi o = konum(1);
    if ((tus_ == 2 || tus_ == 3) && cagri.surukle) {
      cagri.surukle(o, tus_);
    } else if (tus_ == 1 && cagri.sol_surukle) {
      cagri.sol_surukle(o);
    } else if (tus_ == 0 && cagri.hareket) {
      cagri.hareket(o);
    }
  } else if (t == "cift") {
    if (cagri.cift) cagri.cift();
  } else if (t == "ayrildi") {
    if (cagri.ayrildi) cagri.ayrildi();
  } else if (t == "boyut") {
    if (cagri.boyut_degisti) cagri.boyut_degisti();
  } else if (t == "tekerlek") {
    if (cagri.tekerlek) cagri.tekerlek(konum(1), tam(a.at(3)));
  }
  return {};
}

int TkTuval::winfo_width() const {
  int w = tam(y_.cagir({"winfo", "width", yol_}));
  return w > 1 ? w : tam(y_.cagir({yol_, "cget", "-width"}));
}

int TkTuval::winfo_height() const {
  int h = tam(y_.cagir({"winfo", "height", yol_}));
  return h > 1 ? h : tam(y_.cagir({yol_, "cget", "-height"}));
}

bool TkTuval::winfo_exists() const { return y_.cagir({"winfo", "exists", yol_}) == "1"; }

void TkTuval::sil(std::string_view etiket) {
  std::string e(etiket.empty() ? "all" : etiket);
  for (const std::string& s : y_.liste_ogeleri(y_.cagir_nesne({yol_, "find", "withtag", e}))) {
    auto it = fotolar_.find(tam(s));
    if (it == fotolar_.end()) continue;
    y_.cagir({"image", "delete", it->second});
    fotolar_.erase(it);
  }
  y_.cagir({yol_, "delete", e});
}

int TkTuval::ogeyi_yap(const std::string& tur, const std::vector<double>& k, const Secenekler& kw) {
  std::vector<TclNesne> c{yol_, "create", tur, sayilar(k)};
  for (auto& o : tk_secenekleri(tur, kw)) c.push_back(std::move(o));
  return tam(y_.cagir(c));
}

int TkTuval::create_line(Koordinatlar k, Secenekler kw) {
  std::vector<double> v = koordinat(k.degerler());
  if (v.size() < 4) return 0;
  if (!kirp_) return ogeyi_yap("line", v, kw);
  int ilk = 0;
  auto parcalar = cizgi_kirp(v, *kirp_);
  std::string ok = kw.metin("arrow");
  for (std::size_t i = 0; i < parcalar.size(); ++i) {
    const auto& p = parcalar[i];
    bool bas = p[0] == v[0] && p[1] == v[1];
    bool son = p[p.size() - 2] == v[v.size() - 2] && p.back() == v.back();
    Secenekler o = kw;
    bool ilk_ok = (ok == "first" || ok == "both") && bas;
    bool son_ok = (ok == "last" || ok == "both") && son;
    o.ayarla("arrow", ilk_ok && son_ok ? "both" : ilk_ok ? "first" : son_ok ? "last" : "none");
    int id = ogeyi_yap("line", p, o);
    if (!ilk) ilk = id;
  }
  return ilk;
}

int TkTuval::create_polygon(Koordinatlar k, Secenekler kw) {
  std::vector<double> v = koordinat(k.degerler());
  if (v.size() < 6) return 0;
  if (kirp_) v = cokgen_kirp(v, *kirp_);
  return v.size() < 6 ? 0 : ogeyi_yap("polygon", v, kw);
}

int TkTuval::create_rectangle(Koordinatlar k, Secenekler kw) {
  const auto& v = k.degerler();
  if (v.size() < 4) return 0;
  Kutu b = kutu_duzelt(v[0], v[1], v[2], v[3]);
  if (kirp_) {
    if (!kesisir(b, *kirp_)) return 0;
    b = {std::max(b[0], (*kirp_)[0]), std::max(b[1], (*kirp_)[1]), std::min(b[2], (*kirp_)[2]), std::min(b[3], (*kirp_)[3])};
  }
  return ogeyi_yap("rectangle", {b[0], b[1], b[2], b[3]}, kw);
}

int TkTuval::create_oval(Koordinatlar k, Secenekler kw) {
  const auto& v = k.degerler();
  if (v.size() < 4) return 0;
  if (kirp_ && !kesisir(kutu_duzelt(v[0], v[1], v[2], v[3]), *kirp_)) return 0;
  return ogeyi_yap("oval", {v[0], v[1], v[2], v[3]}, kw);
}

int TkTuval::create_arc(Koordinatlar k, Secenekler kw) {
  const auto& v = k.degerler();
  if (v.size() < 4) return 0;
  if (kirp_ && !kesisir(kutu_duzelt(v[0], v[1], v[2], v[3]), *kirp_)) return 0;
  return ogeyi_yap("arc", {v[0], v[1], v[2], v[3]}, kw);
}

int TkTuval::create_text(double x, double y, Secenekler kw) {
  if (kirp_ && !kesisir({x, y, x, y}, *kirp_)) return 0;
  // Drawn labels are recorded in Turkish and shown in the chosen language.
  if (const TuvalDegeri* t = kw.bul("text"); t && t->metin()) kw.ayarla("text", dil::c(*t->metin()));
  return ogeyi_yap("text", {x, y}, kw);
}

int TkTuval::resim_yap(const ResimGorunumu& r, double x, double y, const char* etiket) {
  auto kopya = rgb_kopyasi(r);
  if (!kopya) return 0;
  if (kirp_ && !kesisir({x, y, x + kopya->en, y + kopya->boy}, *kirp_)) return 0;
  std::string ad = y_.cagir({"image", "create", "photo"});
  Tk_PhotoHandle h = Tk_FindPhoto(y_.ham(), ad.c_str());
  Tk_PhotoImageBlock blok{};
  blok.pixelPtr = const_cast<unsigned char*>(kopya->rgb.data());
  blok.width = kopya->en;
  blok.height = kopya->boy;
  blok.pitch = 3 * kopya->en;
  blok.pixelSize = 3;
  blok.offset[0] = 0;
  blok.offset[1] = 1;
  blok.offset[2] = 2;
  blok.offset[3] = 3;  // past the pixel: opaque
  if (!h || Tk_PhotoPutBlock(y_.ham(), h, &blok, 0, 0, kopya->en, kopya->boy, TK_PHOTO_COMPOSITE_SET) != TCL_OK) {
    y_.cagir({"image", "delete", ad});
    return 0;
  }
  std::vector<TclNesne> c{yol_, "create", "image", x, y, "-image", ad, "-anchor", "nw"};
  if (etiket) {
    c.emplace_back("-tags");
    c.emplace_back(etiket);
  }
  int id = tam(y_.cagir(c));
  fotolar_[id] = ad;
  return id;
}

void TkTuval::resim_ekle(const ResimGorunumu& r, double x, double y) { resim_yap(r, x, y, nullptr); }
void TkTuval::kati_img(const ResimGorunumu& r) { resim_yap(r, 0, 0, "kati"); }

void TkTuval::kaydet() { yigin_.push_back(kirp_); }
void TkTuval::geri_yukle() {
  if (yigin_.empty()) return;
  kirp_ = yigin_.back();
  yigin_.pop_back();
}
void TkTuval::kirp(double x0, double y0, double x1, double y1) {
  Kutu b = kutu_duzelt(x0, y0, x1, y1);
  if (kirp_) {
    b = {std::max(b[0], (*kirp_)[0]), std::max(b[1], (*kirp_)[1]), std::min(b[2], (*kirp_)[2]), std::min(b[3], (*kirp_)[3])};
    if (b[0] > b[2] || b[1] > b[3]) b = {b[0], b[1], b[0], b[1]};
  }
  kirp_ = b;
}

YaziOlcusu TkTuval::yazi_olc(std::string_view metin, const YaziTipi& f) const {
  TuvalDegeri d(f);
  TclNesne font = tk_yazi_tipi(&d);
  double w = 0;
  std::size_t satir = 0, bas = 0;
  for (;;) {
    std::size_t p = metin.find('\n', bas);
    std::string_view s = metin.substr(bas, p == std::string_view::npos ? std::string_view::npos : p - bas);
    w = std::max(w, static_cast<double>(tam(y_.cagir({"font", "measure", font, "-displayof", yol_, std::string(s)}))));
    ++satir;
    if (p == std::string_view::npos) break;
    bas = p + 1;
  }
  double h = tam(y_.cagir({"font", "metrics", font, "-displayof", yol_, "-linespace"}));
  return {w, h * static_cast<double>(satir)};
}

void TkTuval::configure(std::string_view bg) {
  if (bg.empty()) return;
  std::string s(bg);
  if (auto r = renk_oku(s)) {
    Renk o = *r;
    o.a = 255;
    s = o.metin();
  }
  try {
    y_.cagir({"winfo", "rgb", yol_, s});
  } catch (const TclHatasi&) {
    return;
  }
  y_.cagir({yol_, "configure", "-background", s});
}

std::optional<Kutu> TkTuval::bbox(int id) const {
  auto l = y_.liste_ogeleri(y_.cagir_nesne({yol_, "bbox", id}));
  if (l.size() != 4) return std::nullopt;
  return Kutu{static_cast<double>(tam(l[0])), static_cast<double>(tam(l[1])), static_cast<double>(tam(l[2])),
              static_cast<double>(tam(l[3]))};
}

std::vector<int> TkTuval::find_overlapping(double x0, double y0, double x1, double y1) const {
  std::vector<int> ids;
  for (const auto& s : y_.liste_ogeleri(y_.cagir_nesne({yol_, "find", "overlapping", x0, y0, x1, y1}))) {
    ids.push_back(tam(s));
  }
  return ids;
}

std::vector<std::string> TkTuval::gettags(int id) const {
  return y_.liste_ogeleri(y_.cagir_nesne({yol_, "gettags", id}));
}

void TkTuval::tag_lower(int i, int j) { y_.cagir({yol_, "lower", i, j}); }

}  // namespace redav::tk
