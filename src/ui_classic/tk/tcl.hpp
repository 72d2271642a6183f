// The Tcl/Tk binding. One interpreter per thread, usable only on the thread
// that made it. Every call is Tcl_EvalObjv with one Tcl_Obj per word (lists
// as list objects): no script text is ever built from data. C++ callbacks
// are Tcl commands whose holder stays alive while they run; an exception
// they throw stops at the boundary and goes to the interpreter's error
// handler, and Tk runs on.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ui/servis/hata.hpp"

struct Tcl_Interp;
struct Tcl_Obj;

namespace redav::tk {

// A Tcl command failed; the message is Tcl's result text.
class TclHatasi : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One word of a command: a text, a number or a list. Holds a reference to
// its Tcl_Obj.
class TclNesne {
 public:
  TclNesne();
  TclNesne(const char* s);
  TclNesne(std::string_view s);
  TclNesne(const std::string& s);
  TclNesne(int i);
  TclNesne(long long i);
  TclNesne(double d);
  // A Tcl list of the words.
  static TclNesne liste(const std::vector<TclNesne>& l);
  static TclNesne liste(std::initializer_list<TclNesne> l);
  // Takes a reference to an existing object.
  static TclNesne sar(Tcl_Obj* o);

  TclNesne(const TclNesne& o);
  TclNesne& operator=(const TclNesne& o);
  TclNesne(TclNesne&& o) noexcept;
  TclNesne& operator=(TclNesne&& o) noexcept;
  ~TclNesne();

  Tcl_Obj* ham() const { return o_; }
  std::string metin() const;

 private:
  explicit TclNesne(Tcl_Obj* o, bool);
  Tcl_Obj* o_;
};

// A C++ Tcl command: receives the words after the command name as texts and
// returns the command's result.
using TclKomutu = std::function<std::string(const std::vector<std::string>& argumanlar)>;

class TclYorumlayici {
 public:
  // An interpreter with Tk on the calling thread, its main window withdrawn
  // and `send` removed. Throws TclHatasi when Tk cannot start (no display).
  TclYorumlayici();
  // An interpreter without Tk (no display needed).
  struct YalnizTcl {};
  explicit TclYorumlayici(YalnizTcl);
  ~TclYorumlayici();
  TclYorumlayici(const TclYorumlayici&) = delete;
  TclYorumlayici& operator=(const TclYorumlayici&) = delete;

  // Runs one command; its result as text. Throws TclHatasi on a Tcl error.
  std::string cagir(const std::vector<TclNesne>& kelimeler);
  std::string cagir(std::initializer_list<TclNesne> kelimeler) { return cagir(std::vector<TclNesne>(kelimeler)); }
  // As cagir, the result as an object (lists stay lists).
  TclNesne cagir_nesne(const std::vector<TclNesne>& kelimeler);
  // The elements of a Tcl list.
  std::vector<std::string> liste_ogeleri(const TclNesne& l);

  // Registers a command under a new unique name that begins with `on_ek`
  // and returns the name. Deleting it while it runs is safe.
  std::string komut_ekle(std::string_view on_ek, TclKomutu f);
  void komut_sil(const std::string& ad);

  // Global variables.
  void degisken_yaz(const std::string& ad, const TclNesne& deger);
  std::string degisken_oku(const std::string& ad);

  // Handles what events are pending (Tk's "update"), without waiting.
  void guncelle();

  // Receives the exceptions of C++ commands and timers run from Tcl;
  // the program's error handler when not set.
  void hata_isleyici_kur(std::function<void(const BeklenmeyenHata&)> h) { hata_ = std::move(h); }
  void hata_ilet(std::exception_ptr e, std::string_view baglam) noexcept;

  bool tk_var() const { return tk_; }
  // Throws std::logic_error on any thread but the one that made it.
  Tcl_Interp* ham() const;

 private:
  void kur(bool tk);
  Tcl_Interp* i_ = nullptr;
  std::thread::id sahip_;
  bool tk_ = false;
  unsigned sayac_ = 0;
  std::function<void(const BeklenmeyenHata&)> hata_;
};

}  // namespace redav::tk
