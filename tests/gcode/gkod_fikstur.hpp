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

}  // namespace redav::test
