// Labelled contour blocks and the compensation blocks around a cycle.
#include "core/sayi.hpp"
#include "gcode/cevrim/cevrim.hpp"

namespace redav {
namespace {

std::string n_metni(std::int64_t n) { return "N" + tam_metni(n); }

// Allocates ns = c + 10, nf = ns + 5 and leaves the counter at c + 20.
Etiketler etiket_al(ProgramYazici& py) {
  py._etiket += 10;
  Etiketler e{py._etiket, py._etiket + 5, {}};
  py._etiket += 10;
  return e;
}

void satir_ekle(ProgramYazici& py, bool sonek, std::string metin, bool etiketli) {
  if (sonek) {
    py._sonek.push_back(std::move(metin));
    if (etiketli) py._etiket_yerleri.push_back({true, py._sonek.size() - 1, true});
  } else {
    _ham_yaz(py, std::move(metin));
    if (etiketli) py._etiket_yerleri.push_back({false, py.p.satirlar.size() - 1, true});
  }
}

std::string f_kelimesi(const Post& p, std::optional<double> f) {
  if (!f || *f == 0.0) return "";
  return " F" + p.s(*f, 3);
}

}  // namespace

std::pair<std::int64_t, std::int64_t> sonraki_etiketler(const ProgramYazici& py) {
  return {py._etiket + 10, py._etiket + 15};
}

Etiketler _kontur_yaz(ProgramYazici& py, std::string_view kon, const CevrimKonturu& nok, double kay, bool sonek,
                      std::optional<double> f) {
  const Post& p = py.p;
  const auto& [u0, x0] = nok.front();
  const auto& [uL, xL] = nok.back();
  if (kon == "Siemens") {
    py._etiket += 1;
    Etiketler e{0, 0, "KONT" + tam_metni(py._etiket)};
    py._sonek.push_back(e.ad + "_A: G1 " + _xz(p, x0, u0 - kay));
    for (std::size_t i = 1; i + 1 < nok.size(); ++i) {
      py._sonek.push_back("G1 " + _xz(p, nok[i].second, nok[i].first - kay));
    }
    py._sonek.push_back(e.ad + "_E: G1 " + _xz(p, xL, uL - kay));
    return e;
  }
  Etiketler e = etiket_al(py);
  satir_ekle(py, sonek, n_metni(e.ns) + " G00 X" + p.s(x0), true);
  satir_ekle(py, sonek, "G01 Z" + p.s(u0 - kay) + f_kelimesi(p, f), false);
  for (std::size_t i = 1; i + 1 < nok.size(); ++i) {
    satir_ekle(py, sonek, "G01 " + _xz(p, nok[i].second, nok[i].first - kay), false);
  }
  satir_ekle(py, sonek, n_metni(e.nf) + " G01 " + _xz(p, xL, uL - kay), true);
  return e;
}

Etiketler _kontur_yaz_g72(ProgramYazici& py, const CevrimKonturu& nok, double kay, std::optional<double> f) {
  const Post& p = py.p;
  const auto& [u0, x0] = nok.front();
  const auto& [uL, xL] = nok.back();
  Etiketler e = etiket_al(py);
  satir_ekle(py, false, n_metni(e.ns) + " G00 Z" + p.s(u0 - kay), true);
  satir_ekle(py, false, "G01 X" + p.s(x0) + f_kelimesi(p, f), false);
  for (std::size_t i = 1; i + 1 < nok.size(); ++i) {
    satir_ekle(py, false, "G01 " + _xz(p, nok[i].second, nok[i].first - kay), false);
  }
  satir_ekle(py, false, n_metni(e.nf) + " G01 " + _xz(p, xL, uL - kay), true);
  return e;
}

void _telafi_ac(ProgramYazici& py, bool ic, double x, double z) {
  py.p.yaz(std::string(ic ? "G41" : "G42") + " G00 " + _xz(py.p, x, z));
}

void _telafi_kapa(ProgramYazici& py, double x, double z) { py.p.yaz("G40 G00 " + _xz(py.p, x, z)); }

}  // namespace redav
