// Reads PNG bytes back into an image (tests of the PNG writer).
#pragma once

#include <png.h>

#include <cstring>
#include <optional>
#include <string>

#include "render/resim/rgb_resim.hpp"

namespace redav::kati::test {

// The picture as 8-bit RGB, or nothing when the bytes are no PNG.
inline std::optional<RgbResim> png_oku(const std::string& bayt) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, bayt.data(), bayt.size())) return std::nullopt;
  img.format = PNG_FORMAT_RGB;
  std::string veri(PNG_IMAGE_SIZE(img), '\0');
  if (!png_image_finish_read(&img, nullptr, veri.data(), 0, nullptr)) {
    png_image_free(&img);
    return std::nullopt;
  }
  RgbResim r(static_cast<int>(img.width), static_cast<int>(img.height));
  for (int j = 0; j < r.H(); ++j)
    for (int i = 0; i < r.W(); ++i) {
      const std::size_t k = (static_cast<std::size_t>(j) * r.W() + i) * 3;
      r.piksel_koy(i, j, {static_cast<unsigned char>(veri[k]), static_cast<unsigned char>(veri[k + 1]),
                          static_cast<unsigned char>(veri[k + 2])});
    }
  return r;
}

}  // namespace redav::kati::test
