// Message boxes as the window logic sees them. Every box is modal: the call
// returns when the user has closed it. Titles and texts are shown as given
// (callers translate them).
#pragma once

#include <string>

namespace redav {

class MesajKutulari {
 public:
  virtual ~MesajKutulari() = default;
  virtual void showinfo(const std::string& baslik, const std::string& metin) = 0;
  virtual void showwarning(const std::string& baslik, const std::string& metin) = 0;
  virtual void showerror(const std::string& baslik, const std::string& metin) = 0;
  // True exactly when the answer is Yes; closing the box otherwise is No.
  virtual bool askyesno(const std::string& baslik, const std::string& metin) = 0;
};

// A replaceable reference to the boxes a piece of window logic uses.
class MesajReferansi {
 public:
  explicit MesajReferansi(MesajKutulari& varsayilan) : simdiki_(&varsayilan) {}
  MesajKutulari& operator*() const { return *simdiki_; }
  MesajKutulari* operator->() const { return simdiki_; }
  MesajKutulari* simdiki() const { return simdiki_; }

 private:
  friend class MesajKapsami;
  MesajKutulari* simdiki_;
};

// For the length of a scope `ref` refers to `yeni`; leaving the scope in any
// way (also by an exception) puts back what the scope found. Scopes nest.
class MesajKapsami {
 public:
  MesajKapsami(MesajReferansi& ref, MesajKutulari& yeni) : ref_(ref), eski_(ref.simdiki_) { ref.simdiki_ = &yeni; }
  ~MesajKapsami() { ref_.simdiki_ = eski_; }
  MesajKapsami(const MesajKapsami&) = delete;
  MesajKapsami& operator=(const MesajKapsami&) = delete;

 private:
  MesajReferansi& ref_;
  MesajKutulari* eski_;
};

}  // namespace redav
