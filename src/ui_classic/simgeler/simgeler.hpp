// The node icons of the classic CAM-manager tree as 16 x 16 Tk photo images.
// Each (root window, name) is painted once and kept for the life of the
// process, so a tree rebuild gets the very same image again.
#pragma once

#include <cstddef>
#include <string>

#include "ui/simge/klasik.hpp"
#include "ui_classic/tk/tcl.hpp"

namespace redav::simgeler {

// The photo image of icon `ad` for the root window `kok` (its path name) on
// the Tk of `y`, made and painted on the first request of the key (kok, ad).
// A name outside the twelve gives a blank, fully transparent image, cached
// like the others. A Tk failure passes to the caller as TclHatasi and
// stores nothing, so a later request tries again. Throws std::logic_error
// on a thread other than the one that made the first icon.
std::string simge(tk::TclYorumlayici& y, const std::string& kok, const std::string& ad);

// A new 16 x 16 photo image with no pixel set (fully transparent).
std::string _yeni(tk::TclYorumlayici& y, const std::string& kok);

// The painting target of a photo image: each fill is one `put` of a
// single colour over a region (right and bottom edges left out).
class TkFoto : public simge::PikselHedefi {
 public:
  TkFoto(tk::TclYorumlayici& y, std::string ad) : y_(y), ad_(std::move(ad)) {}
  void doldur(int x0, int y0, int x1, int y1, std::string_view renk) override;

 private:
  tk::TclYorumlayici& y_;
  std::string ad_;
};

// Icons cached so far (for tests).
std::size_t onbellek_boyutu();

}  // namespace redav::simgeler
