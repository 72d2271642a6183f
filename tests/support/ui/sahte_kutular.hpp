// Scripted message boxes and choosers: each call is recorded, answers are
// taken from queues the test fills (an empty queue answers No / cancel).
#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ui/servis/mesaj.hpp"
#include "ui/servis/secici.hpp"

namespace redav::test {

struct MesajCagrisi {
  std::string tur;  // "showinfo", "showwarning", "showerror", "askyesno"
  std::string baslik;
  std::string metin;
  friend bool operator==(const MesajCagrisi&, const MesajCagrisi&) = default;
};

class SahteMesajKutulari : public MesajKutulari {
 public:
  std::vector<MesajCagrisi> cagrilar;
  std::deque<bool> cevaplar;

  void showinfo(const std::string& b, const std::string& m) override { cagrilar.push_back({"showinfo", b, m}); }
  void showwarning(const std::string& b, const std::string& m) override { cagrilar.push_back({"showwarning", b, m}); }
  void showerror(const std::string& b, const std::string& m) override { cagrilar.push_back({"showerror", b, m}); }
  bool askyesno(const std::string& b, const std::string& m) override {
    cagrilar.push_back({"askyesno", b, m});
    if (cevaplar.empty()) return false;
    bool c = cevaplar.front();
    cevaplar.pop_front();
    return c;
  }
};

struct SeciciCagrisi {
  std::string tur;  // "ac", "coklu_ac", "kaydet", "klasor"
  DosyaSorusu soru;
};

class SahteDosyaSecici : public DosyaSecici {
 public:
  std::vector<SeciciCagrisi> cagrilar;
  std::deque<std::vector<std::filesystem::path>> cevaplar;  // empty list: cancel

  std::optional<std::filesystem::path> ac(const DosyaSorusu& s) override { return tek("ac", s); }
  std::vector<std::filesystem::path> coklu_ac(const DosyaSorusu& s) override { return al("coklu_ac", s); }
  std::optional<std::filesystem::path> kaydet(const DosyaSorusu& s) override { return tek("kaydet", s); }
  std::optional<std::filesystem::path> klasor(const DosyaSorusu& s) override { return tek("klasor", s); }

 private:
  std::vector<std::filesystem::path> al(const char* tur, const DosyaSorusu& s) {
    cagrilar.push_back({tur, s});
    if (cevaplar.empty()) return {};
    auto c = cevaplar.front();
    cevaplar.pop_front();
    return c;
  }
  std::optional<std::filesystem::path> tek(const char* tur, const DosyaSorusu& s) {
    auto c = al(tur, s);
    if (c.empty()) return std::nullopt;
    return c.front();
  }
};

class SahteRenkSecici : public RenkSecici {
 public:
  std::vector<std::pair<std::string, std::string>> cagrilar;
  std::deque<std::optional<std::string>> cevaplar;

  std::optional<std::string> sec(const std::string& baslik, const std::string& baslangic) override {
    cagrilar.emplace_back(baslik, baslangic);
    if (cevaplar.empty()) return std::nullopt;
    auto c = cevaplar.front();
    cevaplar.pop_front();
    return c;
  }
};

}  // namespace redav::test
