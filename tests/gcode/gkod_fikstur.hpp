// Shared helpers of the program-assembly and cycle tests: posts, hand-made
// profiles, operations with hand-built paths and stocks.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/hata.hpp"
#include "gcode/post/kontroller.hpp"
#include "gcode/program/durum.hpp"
#include "gcode/program/program.hpp"
#include "geometry/profil/profil.hpp"
#include "model/islem/islem.hpp"
#include "model/proje.hpp"
#include "model/stok/stok.hpp"
#include "model/yol.hpp"

namespace redav::test {

using Satirlar = std::vector<std::string>;

// A program writer of a built-in dialect with the default machine; line
// numbers off unless asked for.
inline ProgramYazici yazici(const char* ad, bool satir_no = false) {
  return ProgramYazici(Post(yerlesik_sinif(ad), Tezgah{}, satir_no));
}

inline Parca2 cizgi(Nokta2 a, Nokta2 b) {
  const char* tur = a.r == b.r ? "SILINDIR" : a.z == b.z ? "DUZLEM" : "KONI";
  Parca2 p("dogru", a, b, nullptr, tur);
  p.taraf = "DIS";
  return p;
}

// Stepped shaft, outer elements: 0 face z 0 (r 0..10), 1 cylinder r 10
// (z 0..-25), 2 shoulder z -25 (r 10..15), 3 cylinder r 15 (z -25..-60).
inline Profil kademeli_mil() {
  Profil pr;
  pr.parcalar = {cizgi({0, 0}, {0, 10}), cizgi({-25, 10}, {0, 10}), cizgi({-25, 10}, {-25, 15}),
                 cizgi({-60, 15}, {-25, 15})};
  pr.dis = {0, 1, 2, 3};
  pr.z_min = -60;
  pr.z_max = 0;
  pr.r_max = 15;
  return pr;
}

inline Hareket hiz(double u, double r) { return Hareket(0, u, r, u, r); }
inline Hareket ilerle(double u, double r, double f) { return Hareket(1, u, r, u, r, f); }

inline std::shared_ptr<const Yol> yol(std::vector<Hareket> h, Json devir = Json::object(), double sure = 0.0) {
  auto y = std::make_shared<Yol>();
  y->hareketler = std::move(h);
  y->devir = std::move(devir);
  y->sure = sure;
  return y;
}

// A solid bar stock from u_sol to u_sag at radius ro.
inline std::shared_ptr<const Stok> cubuk_stok(double u_sol, double u_sag, double ro, double du = 0.5) {
  Stok s = Stok::bos(u_sol, u_sag, du);
  for (Indeks i = 0; i < s.sutun_sayisi(); ++i) {
    if (s.u(i) <= u_sag && s.u(i) >= u_sol) s.ro[static_cast<std::size_t>(i)] = ro;
  }
  return std::make_shared<const Stok>(std::move(s));
}

inline Islem islem(Json kayit) { return Islem::sozlukten(kayit); }

inline Satirlar son_satirlar(const Post& p, std::size_t bas) {
  return Satirlar(p.satirlar.begin() + static_cast<std::ptrdiff_t>(bas), p.satirlar.end());
}

// A project of one setup (number 1) for the part D:\isler\MIL.step on the
// default machine, without tools or operations.
inline Proje proje_ornek() {
  Proje p;
  p.step_yolu = "D:\\isler\\MIL.step";
  Baglama b;
  b.no = 1;
  p.baglamalar = {b};
  return p;
}

inline void takim_ekle(Proje& p, const Takim& t) { p.takimlar.push_back(t.sozluk()); }

// Options with the built-in posts only (the user posts file is not read).
inline ProgramSecenekleri secenek(const char* kontrol = "Fanuc", bool satir_no = false) {
  static const Kontroller yerlesik = yerlesik_kontroller();
  ProgramSecenekleri s;
  s.kontrol = kontrol;
  s.satir_no = satir_no;
  s.kontroller = &yerlesik;
  return s;
}

// The lines of a program text (without the empty piece after the last "\n").
inline Satirlar satirlar(const std::string& metin) {
  Satirlar v;
  std::size_t bas = 0;
  while (bas < metin.size()) {
    std::size_t son = metin.find('\n', bas);
    if (son == std::string::npos) son = metin.size();
    v.push_back(metin.substr(bas, son - bas));
    bas = son + 1;
  }
  return v;
}

// Index of the first line equal to `satir` at or after `bas`, or the line count.
inline std::size_t bul(const Satirlar& v, const std::string& satir, std::size_t bas = 0) {
  for (std::size_t i = bas; i < v.size(); ++i) {
    if (v[i] == satir) return i;
  }
  return v.size();
}

}  // namespace redav::test
