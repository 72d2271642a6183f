// Builders of the internal templates: turning bar, grooving and threading.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/parametrik/geometri.hpp"
#include "model/parametrik/kurucular.hpp"

namespace redav::parametrik {

namespace {

// ---- turning bar -----------------------------------------------------------

struct IcTornalama {
  Burun b;
  double A, B, C, D;
  double Bp, Cp;  // bar's lower side and head length, kept clear of the insert
};

IcTornalama ic_tornalama_olculeri(const OlcuSozlugu& d) {
  const Burun b = _uc_burun(d, 80.0, 5.0);
  IcTornalama o{b, d.al("A"), d.al("B"), d.al("C"), d.al("D"), 0.0, 0.0};
  o.Bp = std::max(o.B, b.P2.r + 0.3);
  o.Cp = std::max(o.C, b.P2.z + 0.5);
  return o;
}

// ---- grooving --------------------------------------------------------------

struct IcKanal {
  double A, B, C, D;
};

IcKanal ic_kanal_harfleri(const OlcuSozlugu& d) { return IcKanal{d.al("A"), d.al("B"), d.al("C"), d.al("D")}; }

// ---- threading -------------------------------------------------------------

struct IcDis {
  double w, D1;
  double A, B, D;
};

IcDis ic_dis_olculeri(const OlcuSozlugu& d) {
  const double a = d.deger("a°", 60.0);
  const double D1 = d.deger("D1", 4.0);
  IcDis o{0.0, D1, 0.0, 0.0, 0.0};
  o.A = d.al("A");
  o.B = d.al("B");
  o.D = d.al("D");
  o.w = D1 * std::tan(a / 2.0 * std::numbers::pi / 180.0);
  return o;
}

}  // namespace

ParametrikProfil _ic_tornalama(const OlcuSozlugu& d) {
  const IcTornalama o = ic_tornalama_olculeri(d);
  const auto& [T, P1, P2] = o.b;
  const double ust = std::max(o.Bp + o.A, P1.r + 0.3);
  const Poligon2 govde{T, P2, {o.Cp, o.Bp}, {o.D, o.Bp}, {o.D, ust}, {std::min(P1.z, 0.0), ust}, P1};
  const Poligon2 uc{T, P2, _topla(P2, {0.65 * P1.z, 0.65 * P1.r}), P1};
  const double R = d.deger("Ra", 0.4);
  KoseYuvarlama burun = kose_yuvarla(govde, 0, R);
  return {std::move(burun.poligon), _yuvarla(uc, 0, R), burun.merkez};
}

std::vector<OlcuCizgisi> _ic_tornalama_olcu(const OlcuSozlugu& d) {
  const IcTornalama o = ic_tornalama_olculeri(d);
  const auto& [T, P1, P2] = o.b;
  const double a = d.deger("a°", 80.0);
  const double b = d.deger("b°", 5.0);
  return {
      DogrusalOlcu{"A", {o.D, o.Bp}, {o.D, o.Bp + o.A}, {1, 0}},
      DogrusalOlcu{"B", {o.Cp, 0}, {o.Cp, o.Bp}, {1, 0}},
      DogrusalOlcu{"C", {0, 0}, {o.Cp, 0}, {0, -1}},
      DogrusalOlcu{"D", {0, o.Bp + o.A}, {o.D, o.Bp + o.A}, {0, 1}},
      DogrusalOlcu{"D1", T, P1, {-1, 0}},
      DogrusalOlcu{"D2", T, P2, {0, -1}},
      AciOlcu{"a°", T, b, a + b},
      AciOlcu{"b°", T, 0.0, b},
      YaricapOlcu{"Ra", T, d.deger("Ra", 0.4)},
  };
}

ParametrikProfil _ic_kanal(const OlcuSozlugu& d) {
  const auto [A, B, C, D] = ic_kanal_harfleri(d);
  const double yuk = std::min(C, 4.0);
  const Poligon2 govde{{0, 0}, {A, 0}, {A, C}, {D, C}, {D, C + B}, {0, C + B}};
  const Poligon2 uc{{0, 0}, {A, 0}, {A, yuk}, {0, yuk}};
  const double R = d.deger("Ra", 0.2);
  return {kesme_koseleri(govde, R), kesme_koseleri(uc, R), std::nullopt};
}

std::vector<OlcuCizgisi> _ic_kanal_olcu(const OlcuSozlugu& d) {
  const auto [A, B, C, D] = ic_kanal_harfleri(d);
  return {
      DogrusalOlcu{"A", {0, 0}, {A, 0}, {0, -1}},
      DogrusalOlcu{"B", {D, C}, {D, C + B}, {1, 0}},
      DogrusalOlcu{"C", {0, 0}, {0, C}, {-1, 0}},
      DogrusalOlcu{"D", {0, C + B}, {D, C + B}, {0, 1}},
      YaricapOlcu{"Ra", {0, 0}, d.deger("Ra", 0.2)},
  };
}

ParametrikProfil _ic_dis(const OlcuSozlugu& d) {
  const auto [w, D1, A, B, D] = ic_dis_olculeri(d);
  const Poligon2 govde{{0, 0}, {w, D1}, {w + 1, D1}, {w + 1, B}, {D, B}, {D, B + A}, {-w, B + A}, {-w, D1}};
  const Poligon2 uc{{0, 0}, {w, D1}, {-w, D1}};
  const double R = d.deger("Ra", 0.1);
  return {_yuvarla(govde, 0, R), _yuvarla(uc, 0, R), std::nullopt};
}

std::vector<OlcuCizgisi> _ic_dis_olcu(const OlcuSozlugu& d) {
  const auto [w, D1, A, B, D] = ic_dis_olculeri(d);
  const double a = d.deger("a°", 60.0);
  return {
      DogrusalOlcu{"A", {D, B}, {D, B + A}, {1, 0}},
      DogrusalOlcu{"B", {w + 1, 0}, {w + 1, B}, {1, 0}},
      DogrusalOlcu{"D", {-w, B + A}, {D, B + A}, {0, 1}},
      DogrusalOlcu{"D1", {-w, 0}, {-w, D1}, {-1, 0}},
      AciOlcu{"a°", {0, 0}, 90.0 - a / 2.0, 90.0 + a / 2.0},
      YaricapOlcu{"Ra", {0, 0}, d.deger("Ra", 0.1)},
  };
}

}  // namespace redav::parametrik
