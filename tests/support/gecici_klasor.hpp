// A fresh temporary folder per test, removed afterwards.
#pragma once

#include <filesystem>
#include <string>

namespace redav::test {

class GeciciKlasor {
 public:
  GeciciKlasor();
  ~GeciciKlasor();
  GeciciKlasor(const GeciciKlasor&) = delete;
  GeciciKlasor& operator=(const GeciciKlasor&) = delete;

  const std::filesystem::path& yol() const { return yol_; }
  std::filesystem::path operator/(const std::string& ad) const { return yol_ / ad; }

 private:
  std::filesystem::path yol_;
};

// Writes bytes to a file (test fixtures).
void dosyaya_yaz(const std::filesystem::path& yol, const std::string& veri);
std::string dosyadan_oku(const std::filesystem::path& yol);

// Points HOME at a folder for the lifetime of the object.
class EvKlasoru {
 public:
  explicit EvKlasoru(const std::filesystem::path& yol);
  ~EvKlasoru();

 private:
  std::string eski_;
  bool vardi_ = false;
};

}  // namespace redav::test
