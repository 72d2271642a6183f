#include "ui/servis/hata.hpp"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeinfo>

namespace redav {

namespace {

std::mutex kilit;
HataIsleyici& isleyici() {
  static HataIsleyici h;
  return h;
}

std::string coz(const char* ad) {
  int durum = 0;
  std::unique_ptr<char, void (*)(void*)> c(abi::__cxa_demangle(ad, nullptr, nullptr, &durum), std::free);
  return durum == 0 && c ? std::string(c.get()) : std::string(ad);
}

}  // namespace

std::string BeklenmeyenHata::metin() const {
  std::string s;
  if (!baglam.empty()) s = baglam + "\n";
  s += tur;
  if (!mesaj.empty()) s += ": " + mesaj;
  return s;
}

HataIsleyici hata_isleyici_kur(HataIsleyici h) {
  std::lock_guard<std::mutex> k(kilit);
  std::swap(isleyici(), h);
  return h;
}

BeklenmeyenHata hatayi_tanimla(std::exception_ptr e, std::string_view baglam) {
  BeklenmeyenHata h;
  h.baglam = std::string(baglam);
  h.istisna = e;
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& x) {
    h.tur = coz(typeid(x).name());
    h.mesaj = x.what();
  } catch (...) {
    const std::type_info* t = abi::__cxa_current_exception_type();
    h.tur = t ? coz(t->name()) : "bilinmeyen";
  }
  return h;
}

void beklenmeyen_hata(std::exception_ptr e, std::string_view baglam) noexcept {
  try {
    BeklenmeyenHata h = hatayi_tanimla(e, baglam);
    HataIsleyici f;
    {
      std::lock_guard<std::mutex> k(kilit);
      f = isleyici();
    }
    if (f) {
      f(h);
    } else {
      std::fprintf(stderr, "%s\n", h.metin().c_str());
    }
  } catch (...) {
    std::fputs("beklenmeyen hata işlenemedi\n", stderr);
  }
}

}  // namespace redav
