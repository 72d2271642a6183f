#include "geometry/freze/ozellikler.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <tuple>

#include "geometry/freze/aciklama.hpp"
#include "geometry/freze/cep.hpp"
#include "geometry/freze/delikler.hpp"
#include "geometry/freze/duzlem.hpp"
#include "geometry/freze/silindir.hpp"

namespace redav::freze {
namespace {

int sira(const std::string& tur) {
  if (tur == "radyal") return 0;
  if (tur == "eksenel") return 1;
  if (tur == "egik") return 2;
  if (tur == "duz") return 3;
  return 4;
}

double zref(const Ozellik& f) {
  for (const char* k : {"z", "z_ust", "z1"})
    if (const auto it = f.find(k); it != f.end() && it->is_number()) return it->get<double>();
  return 0.0;
}

}  // namespace

std::vector<Ozellik> ozellikleri_tani(const Profil& pr) {
  if (pr.freze.empty()) return {};
  const std::optional<Cerceve> cer = _cerceve(pr);
  if (!cer) throw std::invalid_argument("parça ekseni yok");
  const std::vector<FrezeYuzu> yuzler = _ornekle(pr, *cer);

  // Pockets: planes square to the axis with walls around them.
  std::vector<Ozellik> cepler;
  std::set<step_oku::VarlikNo> duvar_no;
  for (const FrezeYuzu& y : yuzler) {
    if (!y.yz || y.yz->tur != "DUZLEM" || !y.yz->yer) continue;
    if (!(1.0 - std::fabs(_yon(*cer, y.yz->yer->z).z) < 0.001)) continue;
    if (std::optional<CepSonucu> c = _cep(*cer, *y.yz, yuzler)) {
      cepler.push_back(std::move(c->oz));
      duvar_no.insert(c->duvarlar.begin(), c->duvarlar.end());
    }
  }

  // Cylinders into groups; planes along the axis, every one of them a
  // possible slot wall, the ones no pocket claimed possible flats.
  SilindirGruplari silindirler;
  std::vector<BoyunaDuzlem> duzlemler;
  std::vector<DuzAdayi> duzler;
  for (const FrezeYuzu& y : yuzler) {
    if (!y.yz) continue;
    const bool duvar = duvar_no.count(y.yz->no) > 0;
    if (y.yz->tur == "SILINDIR") {
      if (!duvar) _silindir_topla(*cer, *y.yz, silindirler);
    } else if (y.yz->tur == "DUZLEM") {
      std::optional<BoyunaDuzlem> p = _boyuna_duzlem(*cer, y);
      if (!p) continue;
      duzlemler.push_back(std::move(*p));
      if (duvar) continue;
      if (std::optional<Ozellik> f = _duzlem(pr, duzlemler.back())) duzler.push_back({std::move(*f), duzlemler.size() - 1});
    }
  }

  std::vector<Ozellik> sonuc = _cep_duvari_ele(std::move(duzler), duzlemler);
  _gruplandir(sonuc);
  for (const SilindirGrubu& g : silindirler.gruplar) {
    std::optional<Ozellik> f;
    if (g.tur == "radyal") f = _radyal(pr, g);
    else if (g.tur == "eksenel") f = _eksenel(pr, g);
    else if (g.tur == "egik") f = _egik(pr, g);
    if (f) sonuc.push_back(std::move(*f));
  }
  for (Ozellik& c : cepler) sonuc.push_back(std::move(c));

  std::stable_sort(sonuc.begin(), sonuc.end(), [](const Ozellik& a, const Ozellik& b) {
    return std::make_tuple(sira(json_metin(a, "tur")), -zref(a), json_sayi(a, "c", 0.0)) <
           std::make_tuple(sira(json_metin(b, "tur")), -zref(b), json_sayi(b, "c", 0.0));
  });
  for (std::size_t i = 0; i < sonuc.size(); ++i) {
    sonuc[i]["no"] = static_cast<std::int64_t>(i + 1);
    sonuc[i]["ad"] = aciklama(sonuc[i]);
  }
  return sonuc;
}

}  // namespace redav::freze
