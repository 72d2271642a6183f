// PNG encoding through libpng's simplified write interface.
#include <png.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "render/resim/rgb_resim.hpp"

namespace redav::kati {
namespace {

// One encoding attempt into out; n is the buffer size in, the bytes needed
// or written out. False with an empty message when only the buffer was short.
bool yaz(const RgbResim& resim, std::string& out, png_alloc_size_t& n, std::string& mesaj) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(resim.W());
  img.height = static_cast<png_uint_32>(resim.H());
  img.format = PNG_FORMAT_RGB;
  const png_alloc_size_t once = n;
  const bool ok = png_image_write_to_memory(&img, out.data(), &n, 0, resim.veri().data(), 0, nullptr) != 0;
  if (!ok && n <= once) mesaj = img.message[0] ? img.message : "libpng error";
  png_image_free(&img);
  return ok;
}

}  // namespace

std::string png_kodla(const RgbResim& resim) {
  // Deflate never grows data by much: the raw size plus a margin is enough
  // nearly always; otherwise libpng tells the size it needs.
  std::string out(resim.veri().size() + static_cast<std::size_t>(resim.H()) + 4096, '\0');
  std::string mesaj;
  for (int deneme = 0; deneme < 2 && mesaj.empty(); ++deneme) {
    png_alloc_size_t n = out.size();
    if (yaz(resim, out, n, mesaj)) {
      out.resize(n);
      return out;
    }
    if (mesaj.empty()) out.assign(n, '\0');
  }
  throw std::runtime_error("PNG encoding failed: " + (mesaj.empty() ? std::string("buffer") : mesaj));
}

}  // namespace redav::kati
