// Face milling in the XY plane or with polar interpolation, and cylinder-
// wrapped milling with cylindrical interpolation.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/dil.hpp"
#include "core/hata.hpp"
#include "core/kayit_oku.hpp"
#include "gcode/cevrim/cevrim.hpp"
#include "gcode/program/yazicilar.hpp"

namespace redav {

std::tuple<std::string, bool, double, double> _tel_on(const Hareket& h, bool acik) {
  std::string on;
  if (!h.telafi.empty()) {
    on = h.telafi;
    acik = true;
  } else if (h.telafi_kapa && acik) {
    on = "G40";
    acik = false;
  }
  if ((acik || on == "G41" || on == "G42") && h.nominal) return {on, acik, h.nominal->first, h.nominal->second};
  return {on, acik, h.r, h.y};
}

void _kartezyen_yaz(ProgramYazici& py, const Proje& proje, const Yol& y, double kay, double cs) {
  Post& p = py.p;
  const auto& har = y.hareketler;
  if (har.empty()) return;
  const double a = cs * std::numbers::pi / 180.0;
  const double ca = std::cos(a), sa = std::sin(a);
  bool acik = false;
  auto f_of = [](const Hareket& h) { return h.g != 0 ? std::optional<double>(h.f) : std::nullopt; };

  if (proje.tz().y_ekseni) {
    p.freze_hareket(0, std::nullopt, std::nullopt, std::nullopt, cs);
    p._fk_yaz("xy_duzlem");
    for (const Hareket& h : har) {
      auto [on, ac, x, yy] = _tel_on(h, acik);
      acik = ac;
      p.freze_hareket(h.g, 2.0 * x, yy, h.u - kay, std::nullopt, f_of(h), std::nullopt, on);
    }
    if (acik) p.yaz("G40");
    p.freze_hareket(0, std::nullopt, 0.0, std::nullopt, std::nullopt);
    p.yaz("G18");
    return;
  }

  p.freze_hareket(0, std::nullopt, std::nullopt, har.front().u - kay, 0.0);
  p.kutupsal_ac();
  const bool y_ekseni = p.kutupsal_eksen == "Y";
  for (const Hareket& h : har) {
    auto [on, ac, x, yy] = _tel_on(h, acik);
    acik = ac;
    const double x0 = x * ca - yy * sa;
    const double y0 = x * sa + yy * ca;
    p.freze_hareket(h.g, 2.0 * x0, y_ekseni ? std::optional<double>(y0) : std::nullopt, h.u - kay,
                    y_ekseni ? std::nullopt : std::optional<double>(y0), f_of(h), std::nullopt, on);
  }
  if (acik) p.yaz("G40");
  p.kutupsal_kapa();
}

void _sarili_yaz(ProgramYazici& py, const Islem& isl, const Yol& y, double kay, double cs) {
  Post& p = py.p;
  const auto& har = y.hareketler;
  if (har.empty()) return;
  const double cap = kayit::sayi_dolu(isl.teknoloji(), "cap", 0.0);
  double r_y = cap / 2.0;
  if (cap == 0.0) {
    r_y = 0.0;
    for (const Hareket& h : har) r_y = std::max(r_y, std::fabs(h.r));
  }
  constexpr double f_hizli = 2000.0;
  auto aci = [](const Hareket& h) {
    if (!h.c) throw KullaniciHatasi(dil::c("Silindir üzerindeki harekette C açısı yok."));
    return *h.c;
  };
  auto sarili = [&](const Hareket& h) {
    const double c = aci(h);
    return p.sarili_mm ? (c + cs) * std::numbers::pi * 2.0 * r_y / 360.0 : c + cs;
  };
  const Hareket& ilk = har.front();
  p.freze_hareket(0, 2.0 * ilk.r, std::nullopt, ilk.u - kay, aci(ilk) + cs);
  p.sarili_ac(r_y);
  for (const Hareket& h : har) {
    const double f = h.g == 0 ? f_hizli : h.f;
    const double w = sarili(h);
    if (p.sarili_mm)
      p.freze_hareket(1, 2.0 * h.r, w, h.u - kay, std::nullopt, f);
    else
      p.freze_hareket(1, 2.0 * h.r, std::nullopt, h.u - kay, w, f);
  }
  p.sarili_kapa();
}

}  // namespace redav
