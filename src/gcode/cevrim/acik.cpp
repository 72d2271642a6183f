// Open moves: one block per computed move.
#include <cmath>

#include "core/json.hpp"
#include "core/kayit_oku.hpp"
#include "gcode/cevrim/cevrim.hpp"

namespace redav {

void _finis_devri(ProgramYazici& py, const Islem* isl, const Takim* t) {
  if (!isl) return;
  const double vf = kayit::sayi_dolu(isl->teknoloji(), "vc_finis", 0.0);
  if (!(vf > 0.0) || !isl->_yol) return;
  const Json& devir = isl->_yol->devir;
  if (!kayit::ayarli(devir, "sabit_kesme")) return;
  py.p.devir(true, vf, t ? std::string_view(t->yon) : std::string_view("M03"));
}

void _acik(ProgramYazici& py, const std::vector<Hareket>& hareketler, double kay, const Islem* isl, const Takim* t) {
  Post& p = py.p;
  bool finis_yazildi = false;
  // The last X of this operation only: a thread pass that opens an operation
  // must not lean on the diameter another operation left.
  std::optional<double> son_x;
  for (const Hareket& h : hareketler) {
    if (isl && !finis_yazildi && h.finis_hareketi) {
      finis_yazildi = true;
      _finis_devri(py, isl, t);
    }
    const double x = 2.0 * h.r;
    const double z = h.u - kay;
    switch (h.g) {
      case 4:
        p.bekle(h.f);
        continue;
      case 32: {
        std::optional<double> xk;
        if (!son_x || std::fabs(x - *son_x) > 1e-06) xk = x;
        p.dis_paso(z, h.f, xk);
        break;
      }
      case 0:
        p.hizli(x, z);
        break;
      default:
        p.kes(x, z, h.f);
        break;
    }
    son_x = x;
  }
}

}  // namespace redav
