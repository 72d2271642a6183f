#include "core/dosya.hpp"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace redav {
namespace fs = std::filesystem;

DosyaOkuma dosya_oku(const fs::path& yol, std::size_t sinir) {
  DosyaOkuma s;
  std::error_code ec;
  auto durum = fs::status(yol, ec);
  if (ec || !fs::exists(durum)) {
    s.hata = "Dosya bulunamadı: " + yol.string();
    return s;
  }
  s.var = true;
  if (fs::is_directory(durum)) {
    s.hata = "Dosya değil, klasör: " + yol.string();
    return s;
  }
  std::ifstream f(yol, std::ios::binary);
  if (!f) {
    s.hata = "Dosya okunamadı: " + yol.string();
    return s;
  }
  std::string veri;
  char tampon[1 << 16];
  while (f) {
    f.read(tampon, sizeof tampon);
    std::streamsize n = f.gcount();
    if (n <= 0) break;
    if (veri.size() + static_cast<std::size_t>(n) > sinir) {
      s.hata = "Dosya çok büyük: " + yol.string();
      return s;
    }
    veri.append(tampon, static_cast<std::size_t>(n));
  }
  if (f.bad()) {
    s.hata = "Dosya okunamadı: " + yol.string();
    return s;
  }
  s.icerik = std::move(veri);
  return s;
}

namespace {

std::atomic<unsigned> g_sayac{0};

bool hepsini_yaz(int fd, std::string_view veri) {
  const char* p = veri.data();
  std::size_t kalan = veri.size();
  while (kalan > 0) {
    ssize_t n = ::write(fd, p, kalan);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    kalan -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool dosya_yaz_atomik(const fs::path& yol, std::string_view veri, std::string* hata) {
  auto hata_ver = [&](const std::string& m) {
    if (hata) *hata = m;
    return false;
  };
  fs::path klasor = yol.parent_path();
  if (klasor.empty()) klasor = ".";
  std::string ad = "." + yol.filename().string() + ".tmp" + std::to_string(::getpid()) + "_" +
                   std::to_string(g_sayac.fetch_add(1));
  fs::path gecici = klasor / ad;
  int fd = ::open(gecici.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return hata_ver("Dosya yazılamadı: " + yol.string() + " (" + std::strerror(errno) + ")");
  bool ok = hepsini_yaz(fd, veri);
  int yazma_hatasi = ok ? 0 : errno;
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    yazma_hatasi = errno;
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    yazma_hatasi = errno;
  }
  if (!ok) {
    ::unlink(gecici.c_str());
    return hata_ver("Dosya yazılamadı: " + yol.string() + " (" + std::strerror(yazma_hatasi) + ")");
  }
  // Keep the permissions of a file that is replaced.
  std::error_code ec;
  auto eski = fs::status(yol, ec);
  if (!ec && fs::exists(eski)) fs::permissions(gecici, eski.permissions(), ec);
  if (::rename(gecici.c_str(), yol.c_str()) != 0) {
    int e = errno;
    ::unlink(gecici.c_str());
    return hata_ver("Dosya yazılamadı: " + yol.string() + " (" + std::strerror(e) + ")");
  }
  return true;
}

std::optional<fs::path> bozuk_dosyayi_yedekle(const fs::path& yol) {
  auto kaynak = dosya_oku(yol);
  if (!kaynak.icerik) return std::nullopt;
  for (int i = 0; i < 100; ++i) {
    fs::path hedef = yol;
    hedef += (i == 0) ? ".bozuk" : ".bozuk." + std::to_string(i);
    std::error_code ec;
    if (fs::exists(hedef, ec)) {
      auto mevcut = dosya_oku(hedef);
      if (mevcut.icerik && *mevcut.icerik == *kaynak.icerik) return hedef;
      continue;
    }
    if (dosya_yaz_atomik(hedef, *kaynak.icerik)) return hedef;
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace redav
