#include "ui_classic/simgeler/simgeler.hpp"

#include <map>
#include <stdexcept>
#include <thread>
#include <utility>

namespace redav::simgeler {

namespace {

struct Onbellek {
  std::map<std::pair<std::string, std::string>, std::string> simgeler;
  std::thread::id is_parcacigi;
};

// Owned for the life of the process; its images are never deleted.
Onbellek& onbellek() {
  static Onbellek o;
  std::thread::id simdi = std::this_thread::get_id();
  if (o.is_parcacigi == std::thread::id()) o.is_parcacigi = simdi;
  if (o.is_parcacigi != simdi) throw std::logic_error("simgeler: icons are made only on the Tk thread");
  return o;
}

}  // namespace

void TkFoto::doldur(int x0, int y0, int x1, int y1, std::string_view renk) {
  y_.cagir({ad_, "put", renk, "-to", x0, y0, x1, y1});
}

std::string _yeni(tk::TclYorumlayici& y, const std::string& /*kok*/) {
  // The image belongs to the interpreter of the root window, which is `y`.
  return y.cagir({"image", "create", "photo", "-width", simge::KLASIK_KENAR, "-height", simge::KLASIK_KENAR});
}

std::string simge(tk::TclYorumlayici& y, const std::string& kok, const std::string& ad) {
  Onbellek& o = onbellek();
  auto anahtar = std::make_pair(kok, ad);
  if (auto it = o.simgeler.find(anahtar); it != o.simgeler.end()) return it->second;
  std::string img = _yeni(y, kok);
  try {
    TkFoto foto(y, img);
    simge::klasik_boya(foto, ad);
  } catch (...) {
    try {
      y.cagir({"image", "delete", img});
    } catch (const tk::TclHatasi&) {
    }
    throw;
  }
  o.simgeler.emplace(std::move(anahtar), img);
  return img;
}

std::size_t onbellek_boyutu() { return onbellek().simgeler.size(); }

}  // namespace redav::simgeler
