// In-memory labels, lists and trees for headless tests of window logic.
// They behave as the interfaces promise; `secim_cagrisi` counts how often
// the selection callback ran.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/form/agac.hpp"
#include "ui/form/etiket.hpp"
#include "ui/form/liste.hpp"
#include "ui/form/olu.hpp"

namespace redav::test {

class SahteEtiket : public Etiket, public Olu {
 public:
  std::string text;
  std::string renk;

  void config(const EtiketAyari& a) override {
    if (olu) return;
    if (a.text) text = *a.text;
    if (a.foreground && !a.foreground->empty()) renk = *a.foreground;
  }
  std::string cget(std::string_view ad) const override { return !olu && ad == "text" ? text : std::string(); }
  bool winfo_exists() const override { return !olu; }
};

class SahteListe : public Liste, public Olu {
 public:
  std::vector<std::string> satirlar;
  std::set<int> secili;
  int gorunen = -1;

  std::vector<int> curselection() const override {
    return olu ? std::vector<int>{} : std::vector<int>(secili.begin(), secili.end());
  }
  void sil() override {
    if (olu) return;
    satirlar.clear();
    secili.clear();
  }
  void insert(const std::string& m) override {
    if (!olu) satirlar.push_back(m);
  }
  void selection_set(int i) override {
    if (olu || i < 0 || i >= static_cast<int>(satirlar.size())) return;
    secili = {i};
  }
  void selection_clear() override {
    if (!olu) secili.clear();
  }
  void see(int i) override {
    if (!olu && i >= 0 && i < static_cast<int>(satirlar.size())) gorunen = i;
  }
  bool winfo_exists() const override { return !olu; }
  // The user selects rows.
  void kullanici_secer(std::set<int> s) { secili = std::move(s); }
};

class SahteAgac : public Agac, public Olu {
 public:
  using Agac::ekle;
  using Agac::exists;
  using Agac::selection_set;

  std::function<void()> _secim;
  int secim_cagrisi = 0;
  std::vector<std::string> anahtarlar;
  std::map<std::string, std::vector<std::string>> satirlar;
  std::set<std::string> secili;

  void ekle(const std::string& iid, const std::vector<std::string>& d) override {
    if (!satirlar.count(iid)) anahtarlar.push_back(iid);
    satirlar[iid] = d;
    secili.erase(iid);
  }
  std::vector<std::string> selection() const override {
    std::vector<std::string> l;
    if (olu) return l;
    for (const auto& k : anahtarlar) {
      if (secili.count(k)) l.push_back(k);
    }
    return l;
  }
  void selection_set(const std::vector<std::string>& iids) override {
    if (olu) return;
    secili.clear();
    for (const auto& k : iids) {
      if (satirlar.count(k)) secili.insert(k);
    }
    if (_secim) {
      ++secim_cagrisi;
      _secim();
    }
  }
  std::vector<std::string> get_children() const override { return anahtarlar; }
  bool exists(const std::optional<std::string>& iid) const override { return iid && satirlar.count(*iid) > 0; }
  bool winfo_exists() const override { return !olu; }
};

}  // namespace redav::test
