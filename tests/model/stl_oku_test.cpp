#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/hata.hpp"
#include "model/stl_oku.hpp"
#include "support/gecici_klasor.hpp"

namespace redav {
namespace {
namespace fs = std::filesystem;
using test::dosyaya_yaz;
using test::GeciciKlasor;

void u32_ekle(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void float_ekle(std::string& s, float v) { u32_ekle(s, std::bit_cast<std::uint32_t>(v)); }

// A binary STL: `ucgenler` of 9 coordinates each, `adet` written in the header.
std::string ikili(const std::vector<std::array<float, 9>>& ucgenler, std::uint32_t adet,
                  const std::string& baslik = "ikili stl") {
  std::string s = baslik;
  s.resize(80, ' ');
  u32_ekle(s, adet);
  for (const auto& u : ucgenler) {
    for (int i = 0; i < 3; ++i) float_ekle(s, 0.0f);
    for (float v : u) float_ekle(s, v);
    s += std::string(2, '\0');
  }
  return s;
}

std::string ikili(const std::vector<std::array<float, 9>>& ucgenler) {
  return ikili(ucgenler, static_cast<std::uint32_t>(ucgenler.size()));
}

const std::array<float, 9> kU1 = {0, 0, 0, 10, 0, 0, 0, 10, 0};
const std::array<float, 9> kU2 = {0, 0, 5, 10, 0, 5, 0, 10, -2.5f};

std::string hata_metni(std::string_view veri) {
  try {
    stl_coz(veri);
  } catch (const KullaniciHatasi& e) {
    return e.what();
  }
  return "";
}

TEST(StlOku, BinaryFileGivesTrianglesInFileCoordinates) {
  auto u = stl_coz(ikili({kU1, kU2}));
  ASSERT_EQ(u.size(), 2u);
  EXPECT_EQ(u[0].kose[1], (std::array<float, 3>{10, 0, 0}));
  EXPECT_EQ(u[1].kose[2], (std::array<float, 3>{0, 10, -2.5f}));
}

TEST(StlOku, BinaryFileWhoseHeaderSaysSolidIsStillBinary) {
  auto u = stl_coz(ikili({kU1}, 1, "solid parca"));
  ASSERT_EQ(u.size(), 1u);
  EXPECT_EQ(u[0].kose[2][1], 10.0f);
}

TEST(StlOku, AsciiFileWithSeveralSolidsAndAnyKeywordCase) {
  const std::string metin =
      "solid ham parça\n"
      "  facet normal 0 0 1\n    outer loop\n"
      "      vertex 0 0 0\n      vertex 1.5 0 0\n      vertex 0 2e1 -3.25\n"
      "    endloop\n  endfacet\n"
      "endsolid ham parça\n"
      "SOLID ikinci\r\n FACET NORMAL nan nan nan\r\n OUTER LOOP\r\n"
      " VERTEX 1 1 1\r\n VERTEX 2 2 2\r\n VERTEX 3 3 +3\r\n ENDLOOP\r\n ENDFACET\r\nENDSOLID\r\n";
  auto u = stl_coz(metin);
  ASSERT_EQ(u.size(), 2u);
  EXPECT_EQ(u[0].kose[1][0], 1.5f);
  EXPECT_EQ(u[0].kose[2][1], 20.0f);
  EXPECT_EQ(u[0].kose[2][2], -3.25f);
  EXPECT_EQ(u[1].kose[2], (std::array<float, 3>{3, 3, 3}));
}

TEST(StlOku, BrokenFilesAreRefusedWithAClearMessage) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  std::string kesik = ikili({kU1, kU2});
  kesik.resize(kesik.size() - 7);
  std::string fazla = ikili({kU1, kU2});
  fazla += std::string(30, '\0');
  const std::string ascii_bas = "solid a\nfacet normal 0 0 1\nouter loop\n";
  struct Durum {
    const char* ad;
    std::string veri;
    const char* parca;
  };
  const Durum durumlar[] = {
      {"empty", "", "çok kısa"},
      {"short garbage", "merhaba", "çok kısa"},
      {"truncated binary", kesik, "dosya kesik: 2 üçgen bildiriliyor, dosyada 1 üçgenlik"},
      {"count too small", ikili({kU1, kU2}, 1), "dosya boyuyla uyuşmuyor"},
      {"trailing bytes", fazla, "dosya boyuyla uyuşmuyor"},
      {"huge count", ikili({kU1}, 0xFFFFFFFFu), "üçgen sayısı çok büyük"},
      {"count just above the limit", ikili({kU1}, kStlEnCokUcgen + 1), "üçgen sayısı çok büyük"},
      {"no triangles", ikili({}, 0), "üçgen yok"},
      {"NaN coordinate", ikili({{0, 0, 0, nan, 0, 0, 0, 1, 0}}), "geçersiz koordinat"},
      {"infinite coordinate", ikili({{0, 0, 0, 1, 0, 0, 0, -inf, 0}}), "geçersiz koordinat"},
      {"absurd coordinate", ikili({{0, 0, 0, 1, 0, 0, 0, 3e7f, 0}}), "geçersiz koordinat"},
      {"ascii NaN", ascii_bas + "vertex 0 0 0\nvertex nan 0 0\nvertex 0 1 0\nendloop\nendfacet\nendsolid\n",
       "satır 5: geçersiz koordinat \"nan\""},
      {"ascii inf", ascii_bas + "vertex 0 0 0\nvertex 1 0 0\nvertex 0 inf 0\nendloop\nendfacet\nendsolid\n",
       "geçersiz koordinat"},
      {"ascii overflow", ascii_bas + "vertex 0 0 0\nvertex 1 0 0\nvertex 0 1e999 0\nendloop\nendfacet\nendsolid\n",
       "geçersiz koordinat"},
      {"ascii comma", ascii_bas + "vertex 0 0 0\nvertex 1,5 0 0\nvertex 0 1 0\nendloop\nendfacet\nendsolid\n",
       "geçersiz koordinat"},
      {"ascii two corners", ascii_bas + "vertex 0 0 0\nvertex 1 0 0\nendloop\nendfacet\nendsolid\n", "3 köşe"},
      {"ascii four corners",
       ascii_bas + "vertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nvertex 1 1 0\nendloop\nendfacet\nendsolid\n", "3 köşe"},
      {"ascii cut in a facet", ascii_bas + "vertex 0 0 0\nvertex 1 0", "kesik dosya"},
      {"ascii without endsolid", ascii_bas + "vertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nendloop\nendfacet\n",
       "endsolid"},
      {"ascii stray word", "solid a\nfacet normal 0 0 1\nouter lop\n", "\"loop\" bekleniyordu"},
      {"ascii empty solid", "solid bos\nendsolid bos\n", "üçgen yok"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    std::string m = hata_metni(d.veri);
    EXPECT_EQ(m.rfind("STL dosyası okunamadı: ", 0), 0u) << m;
    EXPECT_NE(m.find(d.parca), std::string::npos) << m;
  }
}

TEST(StlOku, TriangleCountAboveTheLimitIsRefusedInBothFormats) {
  const std::string yuz = "facet normal 0 0 1 outer loop vertex 0 0 0 vertex 1 0 0 vertex 0 1 0 endloop endfacet\n";
  std::string uc = "solid a\n" + yuz + yuz + yuz + "endsolid\n";
  EXPECT_EQ(stl_coz(uc, 3).size(), 3u);
  try {
    stl_coz(uc, 2);
    ADD_FAILURE();
  } catch (const KullaniciHatasi& e) {
    EXPECT_NE(std::string(e.what()).find("üçgen sayısı çok büyük (en çok 2)"), std::string::npos) << e.what();
  }
  EXPECT_EQ(stl_coz(ikili({kU1, kU2}), 2).size(), 2u);
  EXPECT_THROW(stl_coz(ikili({kU1, kU2}), 1), KullaniciHatasi);
}

TEST(StlOku, FilesAreReadWithLimits) {
  GeciciKlasor k;
  dosyaya_yaz(k / "a.stl", ikili({kU1}));
  EXPECT_EQ(stl_oku(k / "a.stl").size(), 1u);
  EXPECT_THROW(stl_oku(k / "yok.stl"), KullaniciHatasi);
  fs::create_directory(k / "klasor.stl");
  EXPECT_THROW(stl_oku(k / "klasor.stl"), KullaniciHatasi);
  // A sparse file above the size limit is refused before it is read.
  dosyaya_yaz(k / "buyuk.stl", "");
  fs::resize_file(k / "buyuk.stl", kStlEnBuyukDosya + 1);
  try {
    stl_oku(k / "buyuk.stl");
    ADD_FAILURE();
  } catch (const KullaniciHatasi& e) {
    EXPECT_NE(std::string(e.what()).find("çok büyük"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace redav
