// The solid bodies of an assembly: shells, solids, shape representations,
// their relationships and mapped items, and the size estimate of each body.
#include <algorithm>
#include <limits>
#include <map>
#include <new>
#include <unordered_map>

#include "geometry/step/model.hpp"
#include "geometry/step/okuma.hpp"

namespace redav::step_oku {

namespace {

constexpr int kEnDerinYol = 12;       // links followed from a body to the root: 13
constexpr std::size_t kEnCokYol = 200; // a path list is returned once it holds more
constexpr std::size_t kOlculenYuzey = 400;

struct Cati {
  // Merge forest over representation ids (path halving).
  std::unordered_map<VarlikNo, VarlikNo> ata;
  VarlikNo ebeveyn(VarlikNo x) const {
    auto it = ata.find(x);
    return it == ata.end() ? x : it->second;
  }
  VarlikNo bul(VarlikNo x) {
    while (ebeveyn(x) != x) {
      VarlikNo p = ebeveyn(ebeveyn(x));
      ata[x] = p;
      x = p;
    }
    return x;
  }
  void birlestir(VarlikNo a, VarlikNo b) {
    VarlikNo ra = bul(a), rb = bul(b);
    if (ra != rb) ata[ra] = rb;
  }
};

// Parent links in the order children got their first link.
struct Baglar {
  std::vector<VarlikNo> sira;
  std::unordered_map<VarlikNo, std::vector<std::pair<VarlikNo, Donusum>>> liste;
  void ekle(VarlikNo cocuk, VarlikNo ust, const Donusum& T) {
    auto [it, yeni] = liste.try_emplace(cocuk);
    if (yeni) sira.push_back(cocuk);
    it->second.emplace_back(ust, T);
  }
};

}  // namespace

std::vector<Vektor3> Model::_yuz_tepeleri(VarlikNo yuz_no) const {
  std::vector<Vektor3> s;
  Arg a = argumanlar(d[yuz_no]);
  for (const StepDegeri& b : a.liste(1)) {
    Arg sa = argumanlar(d[a.no_al(b)]);
    const Varlik& dv = d[sa.no_al(1)];
    if (dv.ad() != "EDGE_LOOP") continue;
    Arg da = argumanlar(dv);
    for (const StepDegeri& ke : da.liste(1)) {
      Arg ya = argumanlar(d[da.no_al(ke)]);
      Arg ka = argumanlar(d[ya.no_al(3)]);
      s.push_back(_ham_nokta(ka.no_al(1)));
      try {
        const Varlik* e = &d[ka.no_al(3)];
        if (e->ad() == "SURFACE_CURVE" || e->ad() == "SEAM_CURVE" || e->ad() == "TRIMMED_CURVE")
          e = &d[argumanlar(*e).no_al(1)];
        if (e->ad() == "CIRCLE") {
          Arg ca = argumanlar(*e);
          Vektor3 m = _ham_nokta(argumanlar(d[ca.no_al(1)]).no_al(1));
          double r = ca.sayi(2) * uzunluk;
          if (!std::isfinite(r)) ca.hata("sonlu olmayan değer");
          for (int i = 0; i < 3; ++i) {
            for (double isaret : {-1.0, 1.0}) {
              double c[3] = {m.x, m.y, m.z};
              c[i] = c[i] + isaret * r;
              s.push_back({c[0], c[1], c[2]});
            }
          }
        }
      } catch (const std::bad_alloc&) {
        throw;
      } catch (const std::exception&) {
        // The circle part is optional: its start vertex stays.
      }
    }
  }
  return s;
}

std::vector<GovdeKaydi> Model::_govdeleri_bul(std::vector<std::string>& notlar) const {
  // 1. Shells and their faces.
  std::unordered_map<VarlikNo, std::vector<VarlikNo>> kabuk_yuz;
  for (VarlikNo k : d.turune_gore({"CLOSED_SHELL", "OPEN_SHELL"})) {
    Arg a = argumanlar(d[k]);
    std::vector<VarlikNo> yuzler;
    for (const StepDegeri& y : a.liste(1)) yuzler.push_back(a.no_al(y));
    kabuk_yuz[k] = std::move(yuzler);
  }

  // 2. Solids; one without faces is dropped.
  struct Kati {
    VarlikNo no;
    std::string ad;
    YuzeyKumesi yuzler;
  };
  std::vector<Kati> govde;
  for (VarlikNo g : d.turune_gore({"MANIFOLD_SOLID_BREP", "BREP_WITH_VOIDS", "FACETED_BREP"})) {
    const Varlik& v = d[g];
    Arg a = argumanlar(v);
    std::vector<VarlikNo> kabuklar{a.no_al(1)};
    if (v.ad() == "BREP_WITH_VOIDS" && a.size() > 2)
      for (const StepDegeri& b : a.liste(2)) kabuklar.push_back(a.no_al(b));
    std::vector<VarlikNo> yuzler;
    for (VarlikNo k : kabuklar) {
      auto it = kabuk_yuz.find(k);
      if (it != kabuk_yuz.end()) yuzler.insert(yuzler.end(), it->second.begin(), it->second.end());
    }
    if (yuzler.empty()) continue;
    std::string ad;
    const StepDegeri& ad_d = a[0];
    if (ad_d.metin_gibi()) {
      ad = std::string(ad_d.metin());
    } else if (!ad_d.yok()) {
      a.hata("ad metin değil: " + deger_metni(ad_d));
    }
    std::size_t bas = ad.find_first_not_of('\'');
    ad = bas == std::string::npos ? std::string() : ad.substr(bas, ad.find_last_not_of('\'') - bas + 1);
    if (ad.empty()) ad = "Gövde #" + std::to_string(g);
    govde.push_back({g, std::move(ad), YuzeyKumesi(std::move(yuzler))});
  }
  if (govde.empty()) return {};

  // 4. Representations and the items they list.
  std::unordered_map<VarlikNo, std::vector<VarlikNo>> ogenin_temsili;
  for (VarlikNo t : d.turune_gore({"ADVANCED_BREP_SHAPE_REPRESENTATION", "SHAPE_REPRESENTATION",
                                   "MANIFOLD_SURFACE_SHAPE_REPRESENTATION", "FACETED_BREP_SHAPE_REPRESENTATION"})) {
    Arg a = argumanlar(d[t]);
    for (const StepDegeri& o : a.liste(1))
      if (o.tur() == DegerTuru::Ref || o.tur() == DegerTuru::Tamsayi) ogenin_temsili[o.tamsayi()].push_back(t);
  }

  // 5. Relationships: a plain one merges two representations into one
  // coordinate space; one with an item-defined transformation places the
  // first in the second.
  Cati cati;
  Baglar ust;
  for (VarlikNo r : d.turune_gore({"SHAPE_REPRESENTATION_RELATIONSHIP", "REPRESENTATION_RELATIONSHIP", "*KARMA"})) {
    const Varlik& v = d[r];
    if (v.bos()) continue;  // an empty record is no relationship
    if (!v.karma()) {
      Arg a = argumanlar(v);
      cati.birlestir(a.no_al(2), a.no_al(3));
      continue;
    }
    Arg rr;
    if (!parca_bul(v, "REPRESENTATION_RELATIONSHIP", rr) || rr.size() == 0) continue;
    VarlikNo r1 = rr.no_al(2), r2 = rr.no_al(3);
    Arg rt;
    if (parca_bul(v, "REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION", rt) && rt.size() > 0) {
      const Varlik& op = d[rt.no_al(0)];
      if (op.ad() == "ITEM_DEFINED_TRANSFORMATION") {
        Arg oa = argumanlar(op);
        Donusum A1 = _yerlesim(oa.no_al(2)), A2 = _yerlesim(oa.no_al(3));
        ust.ekle(r1, r2, _bilesik(A2, _ters(A1)));
        continue;
      }
    }
    cati.birlestir(r1, r2);
  }

  // 6. Mapped items place the mapped representation in each holder.
  for (VarlikNo m : d.turune_gore({"MAPPED_ITEM"})) {
    Arg ma = argumanlar(d[m]);
    const Varlik& kaynak_v = d[ma.no_al(1)];
    if (kaynak_v.ad() != "REPRESENTATION_MAP") continue;
    Arg ka = argumanlar(kaynak_v);
    VarlikNo koken = ka.no_al(0), cocuk = ka.no_al(1), hedef = ma.no_al(2);
    auto sahipler = ogenin_temsili.find(m);
    if (sahipler == ogenin_temsili.end()) continue;
    Donusum T = _bilesik(_yerlesim(hedef), _ters(_yerlesim(koken)));
    for (VarlikNo t : sahipler->second) ust.ekle(cocuk, t, T);
  }

  // 7. Links between merged groups.
  Baglar ust_k;
  for (VarlikNo c : ust.sira)
    for (const auto& [u, T] : ust.liste[c]) ust_k.ekle(cati.bul(c), cati.bul(u), T);

  // 8. Ways up to the root, memoised on (group, depth): cycles and shared
  // sub-assemblies cost each step once.
  std::map<std::pair<VarlikNo, int>, std::vector<Donusum>> bellek;
  auto yollar = [&](auto&& kendi, VarlikNo k, int derin) -> const std::vector<Donusum>& {
    auto anahtar = std::make_pair(k, derin);
    auto it = bellek.find(anahtar);
    if (it != bellek.end()) return it->second;
    std::vector<Donusum> s;
    auto bag = ust_k.liste.find(k);
    if (derin > kEnDerinYol || bag == ust_k.liste.end()) {
      s.push_back(Donusum::birim());
    } else {
      for (const auto& [u, T] : bag->second) {
        const std::vector<Donusum>& yukari = kendi(kendi, u, derin + 1);
        bool dolu = false;
        for (const Donusum& Tu : yukari) {
          s.push_back(_bilesik(Tu, T));
          if (s.size() > kEnCokYol) {
            dolu = true;
            break;
          }
        }
        if (dolu) break;
      }
    }
    return bellek.emplace(anahtar, std::move(s)).first->second;
  };

  // 9. One record per placement of each solid.
  std::vector<GovdeKaydi> kayitlar;
  std::unordered_map<VarlikNo, double> hacimler;
  bool kesildi = false;
  for (const Kati& g : govde) {
    auto sahip = ogenin_temsili.find(g.no);
    std::vector<Donusum> tek{Donusum::birim()};
    const std::vector<Donusum>& yerler =
        sahip == ogenin_temsili.end() ? tek : yollar(yollar, cati.bul(sahip->second.front()), 0);
    for (std::size_t j = 0; j < yerler.size(); ++j) {
      if (kayitlar.size() >= kEnCokGovde) {
        kesildi = true;
        break;
      }
      GovdeKaydi k;
      k.ad = yerler.size() > 1 ? g.ad + " (" + std::to_string(j + 1) + ")" : g.ad;
      k.yuzeyler = g.yuzler;
      k.T = yerler[j];
      k.no = g.no;
      kayitlar.push_back(std::move(k));
    }
    if (kesildi) break;
  }
  if (kesildi)
    notlar.push_back("Montajda çok fazla gövde yerleşimi var; ilk " + std::to_string(kEnCokGovde) +
                     " tanesi listelendi.");

  // 10. Size: the raw corner points of the 400 lowest face ids; the same for
  // every placement of one solid.
  for (GovdeKaydi& k : kayitlar) {
    auto it = hacimler.find(k.no);
    if (it != hacimler.end()) {
      k.hacim = it->second;
      continue;
    }
    double en_kucuk[3], en_buyuk[3];
    for (int i = 0; i < 3; ++i) {
      en_kucuk[i] = std::numeric_limits<double>::infinity();
      en_buyuk[i] = -std::numeric_limits<double>::infinity();
    }
    bool nokta_var = false;
    std::size_t sayac = 0;
    for (VarlikNo y : k.yuzeyler) {
      if (sayac++ == kOlculenYuzey) break;
      std::vector<Vektor3> tepeler;
      try {
        tepeler = _yuz_tepeleri(y);
      } catch (const std::bad_alloc&) {
        throw;
      } catch (const std::exception&) {
        continue;
      }
      for (const Vektor3& p : tepeler) {
        nokta_var = true;
        for (int i = 0; i < 3; ++i) {
          en_kucuk[i] = std::min(en_kucuk[i], p[i]);
          en_buyuk[i] = std::max(en_buyuk[i], p[i]);
        }
      }
    }
    double h = static_cast<double>(k.yuzeyler.size());
    if (nokta_var) {
      h = std::max(en_buyuk[0] - en_kucuk[0], 0.001) * std::max(en_buyuk[1] - en_kucuk[1], 0.001) *
          std::max(en_buyuk[2] - en_kucuk[2], 0.001);
    }
    k.hacim = h;
    hacimler.emplace(k.no, h);
  }
  return kayitlar;
}

}  // namespace redav::step_oku
