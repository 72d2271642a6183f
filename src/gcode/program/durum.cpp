#include "gcode/program/durum.hpp"

#include <algorithm>

namespace redav {

bool fanuc_ailesi(std::string_view kon) {
  return std::find(FANUC_AILESI.begin(), FANUC_AILESI.end(), kon) != FANUC_AILESI.end();
}

YaziciKaydi yazici_kaydi(const ProgramYazici& py) {
  YaziciKaydi k;
  k.satir = py.p.satirlar.size();
  k.n = py.p._n;
  k.son = py.p._son;
  k.f_son = py.p._f_son;
  k.sonek = py._sonek.size();
  k.etiket = py._etiket;
  k.konturlar = py._konturlar;
  k.geo_kontur = py._geo_kontur;
  k.uyari = py.uyarilar.size();
  k.etiket_yeri = py._etiket_yerleri.size();
  return k;
}

void geri_al(ProgramYazici& py, const YaziciKaydi& k) {
  if (py.p.satirlar.size() > k.satir) py.p.satirlar.resize(k.satir);
  py.p._n = k.n;
  py.p._son = k.son;
  py.p._f_son = k.f_son;
  if (py._sonek.size() > k.sonek) py._sonek.resize(k.sonek);
  py._etiket = k.etiket;
  py._konturlar = k.konturlar;
  py._geo_kontur = k.geo_kontur;
  if (py.uyarilar.size() > k.uyari) py.uyarilar.resize(k.uyari);
  if (py._etiket_yerleri.size() > k.etiket_yeri) py._etiket_yerleri.resize(k.etiket_yeri);
}

void _ham_yaz(ProgramYazici& py, std::string metin) { py.p.satirlar.push_back(std::move(metin)); }

std::string _xz(const Post& p, double x, double z) { return "X" + p.s(x) + " Z" + p.s(z); }

}  // namespace redav
