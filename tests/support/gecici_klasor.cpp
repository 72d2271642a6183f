#include "support/gecici_klasor.hpp"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

namespace redav::test {
namespace fs = std::filesystem;

GeciciKlasor::GeciciKlasor() {
  static std::atomic<int> sayac{0};
  fs::path taban = fs::temp_directory_path();
  for (int i = 0; i < 1000; ++i) {
    fs::path aday = taban / ("redav_test_" + std::to_string(::getpid()) + "_" + std::to_string(sayac++));
    if (fs::create_directory(aday)) {
      yol_ = aday;
      return;
    }
  }
  throw std::runtime_error("geçici klasör açılamadı");
}

GeciciKlasor::~GeciciKlasor() {
  std::error_code ec;
  fs::permissions(yol_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(yol_, ec);
}

void dosyaya_yaz(const fs::path& yol, const std::string& veri) {
  std::ofstream f(yol, std::ios::binary);
  f.write(veri.data(), static_cast<std::streamsize>(veri.size()));
  if (!f) throw std::runtime_error("test dosyası yazılamadı: " + yol.string());
}

std::string dosyadan_oku(const fs::path& yol) {
  std::ifstream f(yol, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

EvKlasoru::EvKlasoru(const fs::path& yol) {
  if (const char* v = std::getenv("HOME")) {
    eski_ = v;
    vardi_ = true;
  }
  ::setenv("HOME", yol.c_str(), 1);
}

EvKlasoru::~EvKlasoru() {
  if (vardi_) ::setenv("HOME", eski_.c_str(), 1);
  else ::unsetenv("HOME");
}

}  // namespace redav::test
