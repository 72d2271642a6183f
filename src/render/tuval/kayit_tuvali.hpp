// The recording canvas: every drawing call becomes one TuvalKomutu in
// `komutlar`, which a toolkit replays (the Qt replay `oynat`). Item ids are
// 1-based positions in the list; the queries (bbox, find_overlapping,
// gettags, tag_lower) answer from the list without any scene.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "render/tuval/tuval.hpp"

namespace redav {

// Fractions of a text's box left of and above its anchor point; an unknown
// name counts as "center".
std::pair<double, double> ankraj(std::string_view ad);

// Distance from point P to the segment AB.
double _nokta_dogru(double px, double py, double ax, double ay, double bx, double by);

// Measures a text in a font: width of the widest line, height of all lines.
using YaziOlcer = std::function<YaziOlcusu(std::string_view metin, const YaziTipi& f)>;

// A measurer without a font engine: 0.6 em per code point, 1.25 em per line,
// 1 point = 4/3 pixel. For canvases no toolkit measures for.
YaziOlcusu yaklasik_yazi_olcusu(std::string_view metin, const YaziTipi& f);

// Draws recorded commands on another canvas, in order (the classic canvas
// shows what a recording canvas holds). Unknown kinds are skipped.
void aktar(const std::vector<TuvalKomutu>& komutlar, TuvalArayuzu& hedef);

class KayitTuvali : public TuvalArayuzu {
 public:
  explicit KayitTuvali(int w = 400, int h = 300) : W(w), H(h) {}

  int W;
  int H;
  std::vector<TuvalKomutu> komutlar;
  std::string zemin = "#FFFFFF";

  int winfo_width() const override { return W; }
  int winfo_height() const override { return H; }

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
  // Replaces the measurer (a toolkit's font metrics); empty: the approximate one.
  void olcer_ayarla(YaziOlcer o) { olcer_ = std::move(o); }

  void configure(std::string_view bg) override;

  std::optional<Kutu> bbox(int id) const override;
  std::vector<int> find_overlapping(double x0, double y0, double x1, double y1) const override;
  std::vector<std::string> gettags(int id) const override;
  void tag_lower(int i, int j) override;

  bool sahte() const override { return true; }

 protected:
  // Appends one command and returns its id.
  int _ekle(std::string tur, std::vector<double> k, Secenekler kw);
  // Called after the list changed (a widget requests its repaint here).
  virtual void degisti() {}
  // A colour the owner can show; the recording canvas takes any non-empty text.
  virtual bool renk_gecerli(std::string_view renk) const;

 private:
  YaziOlcer olcer_;
};

}  // namespace redav
