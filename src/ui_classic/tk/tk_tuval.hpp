// The canvas interface on a Tk canvas widget: drawing calls become canvas
// items at once, the queries are Tk's own, pictures become photo images.
// Tk cannot clip while drawing, so inside a clip lines and polygons are cut
// to the box, rectangles shrunk to it, and other items left out when they
// lie wholly outside. Pointer events reach the callbacks of `cagri`.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "render/tuval/tuval.hpp"
#include "ui_classic/tk/tcl.hpp"

namespace redav::tk {

class TkTuval : public TuvalArayuzu {
 public:
  // Makes the canvas widget `yol` (its parent must exist).
  TkTuval(TclYorumlayici& y, std::string yol, int en = 400, int boy = 300, const std::string& zemin = "#FFFFFF");
  ~TkTuval() override;
  TkTuval(const TkTuval&) = delete;
  TkTuval& operator=(const TkTuval&) = delete;

  const std::string& yol() const { return yol_; }

  int winfo_width() const override;
  int winfo_height() const override;
  bool winfo_exists() const override;
  void sil(std::string_view etiket = "all") override;
  int create_line(Koordinatlar k, Secenekler kw = {}) override;
  int create_polygon(Koordinatlar k, Secenekler kw = {}) override;
  int create_rectangle(Koordinatlar k, Secenekler kw = {}) override;
  int create_oval(Koordinatlar k, Secenekler kw = {}) override;
  int create_arc(Koordinatlar k, Secenekler kw = {}) override;
  int create_text(double x, double y, Secenekler kw = {}) override;
  void resim_ekle(const ResimGorunumu& r, double x = 0, double y = 0) override;
  void kati_img(const ResimGorunumu& r) override;
  void kaydet() override;
  void geri_yukle() override;
  void kirp(double x0, double y0, double x1, double y1) override;
  YaziOlcusu yazi_olc(std::string_view metin, const YaziTipi& f) const override;
  void configure(std::string_view bg) override;
  std::optional<Kutu> bbox(int id) const override;
  std::vector<int> find_overlapping(double x0, double y0, double x1, double y1) const override;
  std::vector<std::string> gettags(int id) const override;
  void tag_lower(int i, int j) override;
  TuvalCagrilari* cagrilar() override { return &cagri; }

  TuvalCagrilari cagri;
  int tus() const { return tus_; }

 private:
  int ogeyi_yap(const std::string& tk_turu, const std::vector<double>& k, const Secenekler& kw);
  int resim_yap(const ResimGorunumu& r, double x, double y, const char* etiket);
  std::string olay(const std::vector<std::string>& a);

  TclYorumlayici& y_;
  std::string yol_;
  std::string komut_;
  std::vector<std::optional<Kutu>> yigin_;
  std::optional<Kutu> kirp_;
  std::map<int, std::string> fotolar_;
  int tus_ = 0;
};

// Tk option words of a canvas item of Tk type `tk_turu` ("line", "polygon",
// "rectangle", "oval", "arc", "text") from the canvas options. A colour with
// alpha becomes its opaque colour with a stipple.
std::vector<TclNesne> tk_secenekleri(const std::string& tk_turu, const Secenekler& kw);

// The Tk font description (family, size, weight) of a font option.
TclNesne tk_yazi_tipi(const TuvalDegeri* f);

}  // namespace redav::tk
