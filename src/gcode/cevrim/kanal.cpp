// Grooving cycle: the rough plunges of an outer groove as G75, the rest as
// open moves.
#include <algorithm>
#include <cmath>
#include <map>

#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "gcode/cevrim/cevrim.hpp"

namespace redav {

bool _kanal_cevrimi(ProgramYazici& py, std::string_view kon, const Islem& isl, const Yol& y, double kay) {
  Post& p = py.p;
  const bool haas = kon == "Haas";
  if (!fanuc_ailesi(kon) && !haas) return false;
  std::vector<const Hareket*> kaba;
  for (const Hareket& h : y.hareketler) {
    if (h.kanal_kaba) kaba.push_back(&h);
  }
  if (kaba.empty()) return false;
  const Json& tek = gerekli_teknoloji(isl);

  // Plunge position (u to 4 decimals) -> deepest radius of its rough feeds.
  std::map<double, double> dibler;
  for (const Hareket* h : kaba) {
    if (h->g != 1) continue;
    const double k = yuvarla(h->u, 4);
    auto [it, yeni] = dibler.try_emplace(k, 1e9);
    it->second = std::min(it->second, h->r);
  }
  if (dibler.empty()) return false;
  double dip_min = 1e9, dip_max = -1e9;
  for (const auto& [u, r] : dibler) dip_min = std::min(dip_min, r), dip_max = std::max(dip_max, r);
  if (dip_max - dip_min > 0.01) return false;
  double r_ust = kaba.front()->r;
  for (const Hareket* h : kaba) r_ust = std::max(r_ust, h->r);
  const double u_ilk = dibler.rbegin()->first;  // largest Z first
  const double u_son = dibler.begin()->first;
  const double adim = dibler.size() > 1 ? std::fabs(std::next(dibler.rbegin())->first - u_ilk) : 0.0;
  double q = kayit::sayi_dolu(tek, "gaga", 0.0);
  if (q == 0.0) q = r_ust - dip_min;
  const double geri = kayit::sayi_dolu(tek, "gaga_geri", 0.5);
  const double f = kayit::sayi(tek, "f", 0.05);

  const YaziciKaydi once = yazici_kaydi(py);
  // The Haas cycle starts from where the tool stands: bring it to the start.
  if (haas) p.hizli(2.0 * r_ust, u_ilk - kay);
  if (!p.kanal_cevrimi(2.0 * r_ust, u_ilk - kay, 2.0 * dip_min, u_son - kay, haas ? 2.0 * q : q, adim, geri, f)) {
    geri_al(py, once);
    return false;
  }
  p.hizli(2.0 * r_ust, u_son - kay);
  std::vector<Hareket> kalan;
  for (const Hareket& h : y.hareketler) {
    if (!h.kanal_kaba) kalan.push_back(h);
  }
  _acik(py, kalan, kay);
  return true;
}

}  // namespace redav
