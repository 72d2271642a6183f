// Builders of the external templates: turning, grooving and threading.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/parametrik/geometri.hpp"
#include "model/parametrik/kurucular.hpp"

namespace redav::parametrik {

namespace {

// The main letters of the external templates, read in this order without a
// default (braced initialisation keeps the order).
struct DisHarfler {
  double A, B, C, D, E, F;
};

DisHarfler dis_harfler(const OlcuSozlugu& d) {
  return DisHarfler{d.al("A"), d.al("B"), d.al("C"), d.al("D"), d.al("E"), d.al("F")};
}

// ---- turning ---------------------------------------------------------------

struct DisTornalama {
  Burun b;
  DisHarfler h;
  double xL, xR, Fp;
};

DisTornalama dis_tornalama_olculeri(const OlcuSozlugu& d) {
  const Burun b = _uc_burun(d);
  const DisHarfler h = dis_harfler(d);
  const double xL = std::max(h.B, b.P1.z + 0.2);
  return {b, h, xL, xL + h.A, std::max(h.F, h.A)};
}

// ---- threading -------------------------------------------------------------

struct DisDis {
  double w, D1;
  DisHarfler h;
  double xL, xR, Fp, Cp;
};

DisDis dis_dis_olculeri(const OlcuSozlugu& d) {
  const double a = d.deger("a°", 60.0);
  const double D1 = d.deger("D1", 5.0);
  const DisHarfler h = dis_harfler(d);
  const double w = D1 * std::tan(a / 2.0 * std::numbers::pi / 180.0);
  const double xL = -h.B;
  const double xR = xL + h.A;
  return {w, D1, h, xL, xR, std::max(h.F, h.A), std::max(h.C, D1 + 0.5)};
}

}  // namespace

ParametrikProfil _dis_tornalama(const OlcuSozlugu& d) {
  const auto [b, h, xL, xR, Fp] = dis_tornalama_olculeri(d);
  const auto& [T, P1, P2] = b;
  const double Cp = std::max({h.C, P1.r + 0.5, P2.r + 0.5});
  const Poligon2 govde{T, P2, {xR, Cp}, {xR, h.D}, {xR - Fp, h.D}, {xR - Fp, h.D - h.E}, {xL, h.D - h.E},
                       {xL, Cp}, P1};
  const Poligon2 uc{T, P2, _topla(P2, {0.65 * P1.z, 0.65 * P1.r}), P1};
  const double R = d.deger("Ra", 0.8);
  KoseYuvarlama burun = kose_yuvarla(govde, 0, R);
  return {std::move(burun.poligon), _yuvarla(uc, 0, R), burun.merkez};
}

std::vector<OlcuCizgisi> _dis_tornalama_olcu(const OlcuSozlugu& d) {
  const auto [b, h, xL, xR, Fp] = dis_tornalama_olculeri(d);
  const auto& [T, P1, P2] = b;
  const double a = d.deger("a°", 80.0);
  const double bb = d.deger("b°", 5.0);
  return {
      DogrusalOlcu{"A", {xL, h.D - h.E}, {xR, h.D - h.E}, {0, -1}},
      DogrusalOlcu{"B", {0, 0}, {xL, 0}, {0, -1}},
      DogrusalOlcu{"C", {xR, 0}, {xR, std::max(h.C, P1.r + 0.5)}, {1, 0}},
      DogrusalOlcu{"D", {0, 0}, {0, h.D}, {-1, 0}},
      DogrusalOlcu{"E", {xR, h.D - h.E}, {xR, h.D}, {1, 0}},
      DogrusalOlcu{"F", {xR - Fp, h.D}, {xR, h.D}, {0, 1}},
      DogrusalOlcu{"D1", T, P1, {-1, 0}},
      DogrusalOlcu{"D2", T, P2, {0, -1}},
      AciOlcu{"a°", T, bb, a + bb},
      AciOlcu{"b°", T, 0.0, bb},
      YaricapOlcu{"Ra", T, d.deger("Ra", 0.8)},
  };
}

ParametrikProfil _dis_kanal(const OlcuSozlugu& d) {
  const DisHarfler h = dis_harfler(d);
  const double Bp = std::max(h.B, h.A);
  const double Fp = std::max(h.F, Bp);
  const double yuk = std::min(h.C, 5.0);
  const Poligon2 govde{{0, 0}, {h.A, 0}, {h.A, h.C}, {h.A, h.D}, {h.A - Fp, h.D}, {h.A - Fp, h.D - h.E},
                       {h.A - Bp, h.D - h.E}, {h.A - Bp, h.C}, {0, h.C}};
  const Poligon2 uc{{0, 0}, {h.A, 0}, {h.A, yuk}, {0, yuk}};
  const double R = d.deger("Ra", 0.2);
  return {kesme_koseleri(govde, R), kesme_koseleri(uc, R), std::nullopt};
}

std::vector<OlcuCizgisi> _dis_kanal_olcu(const OlcuSozlugu& d) {
  const DisHarfler h = dis_harfler(d);
  const double Bp = std::max(h.B, h.A);
  const double Fp = std::max(h.F, Bp);
  return {
      DogrusalOlcu{"A", {0, 0}, {h.A, 0}, {0, -1}},
      DogrusalOlcu{"B", {h.A - Bp, h.D - h.E}, {h.A, h.D - h.E}, {0, -1}},
      DogrusalOlcu{"C", {h.A, 0}, {h.A, h.C}, {1, 0}},
      DogrusalOlcu{"D", {h.A - Fp, 0}, {h.A - Fp, h.D}, {-1, 0}},
      DogrusalOlcu{"E", {h.A, h.D - h.E}, {h.A, h.D}, {1, 0}},
      DogrusalOlcu{"F", {h.A - Fp, h.D}, {h.A, h.D}, {0, 1}},
      YaricapOlcu{"Ra", {0, 0}, d.deger("Ra", 0.2)},
  };
}

ParametrikProfil _dis_dis(const OlcuSozlugu& d) {
  const auto [w, D1, h, xL, xR, Fp, Cp] = dis_dis_olculeri(d);
  const Poligon2 govde{{0, 0}, {w, D1}, {xR, Cp}, {xR, h.D}, {xR - Fp, h.D},
                       {xR - Fp, h.D - h.E}, {xL, h.D - h.E}, {xL, Cp}, {-w, D1}};
  const Poligon2 uc{{0, 0}, {w, D1}, {-w, D1}};
  const double R = d.deger("Ra", 0.1);
  return {_yuvarla(govde, 0, R), _yuvarla(uc, 0, R), std::nullopt};
}

std::vector<OlcuCizgisi> _dis_dis_olcu(const OlcuSozlugu& d) {
  const auto [w, D1, h, xL, xR, Fp, Cp] = dis_dis_olculeri(d);
  const double a = d.deger("a°", 60.0);
  return {
      DogrusalOlcu{"A", {xL, h.D - h.E}, {xR, h.D - h.E}, {0, -1}},
      DogrusalOlcu{"B", {xL, 0}, {0, 0}, {0, -1}},
      DogrusalOlcu{"C", {xR, 0}, {xR, Cp}, {1, 0}},
      DogrusalOlcu{"D", {xL, 0}, {xL, h.D}, {-1, 0}},
      DogrusalOlcu{"E", {xR, h.D - h.E}, {xR, h.D}, {1, 0}},
      DogrusalOlcu{"F", {xR - Fp, h.D}, {xR, h.D}, {0, 1}},
      DogrusalOlcu{"D1", {w, 0}, {w, D1}, {1, 0}},
      AciOlcu{"a°", {0, 0}, 90.0 - a / 2.0, 90.0 + a / 2.0},
      YaricapOlcu{"Ra", {0, 0}, d.deger("Ra", 0.1)},
  };
}

}  // namespace redav::parametrik
