// The canvas interface drawing code is written against, once for every
// canvas: the classic Tk canvas, the recording canvas and the Qt canvas.
//
// Drawing calls take coordinates in canvas pixels (origin top left, y
// downward) and named options by the classic canvas names:
//   fill      colour text: line colour of a line, fill of a closed shape,
//             colour of a text ("#RRGGBB", "#RRGGBBAA" with alpha, or a
//             colour name); an empty text means none
//   outline   outline colour of a polygon, rectangle, oval or arc
//   width     line width in pixels
//   dash      dash pattern, pixel lengths drawn and skipped in turn
//   capstyle  "round" rounds line ends and joins
//   joinstyle "round", "bevel" or "miter": the join of line segments
//   stipple   any non-empty text: the fill is drawn semi-transparent
//   tarama    "/" or "\\": the fill is diagonal hatch lines of its colour
//   arrow     "first", "last" or "both": arrow heads on a line
//   text, font (YaziTipi), anchor ("nw" ... "se", "center")
//   start, extent  arc angles in degrees, 0 at three o'clock, counter-clockwise
//   tags      a text (one tag) or a text list
// Options no canvas draws stay recorded with the command.
#pragma once

#include <any>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "render/tuval/deger.hpp"

namespace redav {

// One recorded drawing call. `tur` is one of "cizgi" (line), "cokgen"
// (polygon), "dikdortgen" (rectangle), "oval", "yay" (arc), "yazi" (text),
// "resim" (picture, option `img`), or a state command: "kirp" (clip to the
// box k), "kaydet" (save the clip), "geri_yukle" (restore it).
struct TuvalKomutu {
  std::string tur;
  std::vector<double> k;
  Secenekler kw;
  friend bool operator==(const TuvalKomutu&, const TuvalKomutu&) = default;
};

// A box x0 <= x1, y0 <= y1.
using Kutu = std::array<double, 4>;

// Width and height in pixels of a text (all its lines).
struct YaziOlcusu {
  double en = 0.0;
  double boy = 0.0;
};

// The pointer position handed to canvas callbacks, in widget pixels.
struct TuvalOlayi {
  double x = 0.0;
  double y = 0.0;
};

// The callbacks a canvas widget calls; an empty one is not called. Buttons
// use the classic numbers: 1 left, 2 middle, 3 right (or any other).
struct TuvalCagrilari {
  std::function<void()> boyut_degisti;                       // after a resize
  std::function<void(const TuvalOlayi&)> tik;                // left press
  std::function<void()> cift;                                // left double click
  std::function<void(const TuvalOlayi&)> hareket;            // move, no button held
  std::function<void()> ayrildi;                             // pointer left the widget
  std::function<void(const TuvalOlayi&, int)> tekerlek;      // wheel, vertical delta in 1/8 degree
  std::function<void(const TuvalOlayi&)> bas;                // press of another button
  std::function<void(const TuvalOlayi&, int)> surukle;       // move with button 2 or 3 held
  std::function<void(const TuvalOlayi&)> sol_surukle;        // move with the left button held
};

class TuvalArayuzu {
 public:
  virtual ~TuvalArayuzu() = default;

  // Canvas size in pixels.
  virtual int winfo_width() const = 0;
  virtual int winfo_height() const = 0;
  // False once the canvas (or the page holding it) is gone.
  virtual bool winfo_exists() const { return true; }

  // Removes what was drawn ("delete" on the classic canvas). The recording
  // and Qt canvases remove everything whatever the tag; the Tk canvas removes
  // the items of that tag ("all": everything).
  virtual void sil(std::string_view etiket = "all") = 0;

  // Drawing calls; each returns the new item's id (the recording and Qt
  // canvases: its 1-based position in the list).
  virtual int create_line(Koordinatlar k, Secenekler kw = {}) = 0;
  virtual int create_polygon(Koordinatlar k, Secenekler kw = {}) = 0;
  virtual int create_rectangle(Koordinatlar k, Secenekler kw = {}) = 0;
  virtual int create_oval(Koordinatlar k, Secenekler kw = {}) = 0;
  // Two corners of the whole ellipse's box; `start` and `extent` in the options.
  virtual int create_arc(Koordinatlar k, Secenekler kw = {}) = 0;
  virtual int create_text(double x, double y, Secenekler kw = {}) = 0;

  // A picture with its top-left corner at (x, y), drawn at its own size. A
  // view that is no picture adds nothing.
  virtual void resim_ekle(const ResimGorunumu& r, double x = 0, double y = 0) = 0;
  // The solid renderer's finished picture, placed at (0, 0) (tag "kati" on
  // the Tk canvas). Like resim_ekle, but the Qt canvas requests no repaint.
  virtual void kati_img(const ResimGorunumu& r) = 0;

  // Clip: later items draw only inside the box, until the clip saved by the
  // matching kaydet() is restored. Queries ignore the clip.
  virtual void kaydet() = 0;
  virtual void geri_yukle() = 0;
  virtual void kirp(double x0, double y0, double x1, double y1) = 0;

  // Size of a text (line feeds start new lines) in the canvas's font of `f`.
  virtual YaziOlcusu yazi_olc(std::string_view metin, const YaziTipi& f) const = 0;

  // Background colour; an empty or unreadable colour changes nothing.
  virtual void configure(std::string_view bg) = 0;

  // Box of an item; nothing for an unknown id or an item without coordinates.
  virtual std::optional<Kutu> bbox(int id) const = 0;
  // Ids of the items hit near the centre of the box, in drawing order.
  virtual std::vector<int> find_overlapping(double x0, double y0, double x1, double y1) const = 0;
  virtual std::vector<std::string> gettags(int id) const = 0;
  // Moves item i below item j.
  virtual void tag_lower(int i, int j) = 0;

  // True for canvases that stand in for the classic one (recording, Qt).
  virtual bool sahte() const { return false; }
  // The pointer callbacks of a canvas widget; null for canvases without events.
  virtual TuvalCagrilari* cagrilar() { return nullptr; }

  // The solid renderer's pick list of its last drawing on this canvas; the
  // renderer owns the type. The canvas never reads, changes or clears it.
  std::any kati_secim;
};

}  // namespace redav
