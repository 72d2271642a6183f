#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "geometry/freze/dis_r.hpp"
#include "toolpath/zincir/oneri.hpp"

namespace redav {
namespace {

constexpr double T = 0.001;

bool dis_tur(std::string_view tur) { return tur == "dis_kaba" || tur == "dis_finis"; }

// The setup frame: u = z_min - z in a turned-round setup, u = z otherwise;
// the same formula maps back.
struct Cerceve {
  bool ters;
  double z_min;
  double uz(double z) const { return ters ? z_min - z : z; }
  double zu(double u) const { return ters ? z_min - u : u; }
};

// Index of the element a groove feature names, if it is one of pr.parcalar.
std::optional<std::size_t> kanal_parcasi(const Profil& pr, const ProfilOzelligi& oz, std::string_view anahtar) {
  if (!oz.is_object()) return std::nullopt;
  auto tur = oz.find("tur");
  if (tur == oz.end() || !tur->is_string()) return std::nullopt;
  const auto& t = tur->get_ref<const std::string&>();
  if (anahtar.empty() ? (t != "Kanal (dış)" && t != "Kanal (iç)") : t != anahtar) return std::nullopt;
  // "parca" names the element by its index; a record built in code may hold
  // it as a signed number.
  auto p = oz.find("parca");
  if (p == oz.end() || !p->is_number_integer()) return std::nullopt;
  const auto i = p->get<std::int64_t>();
  if (i < 0 || static_cast<std::uint64_t>(i) >= pr.parcalar.size()) return std::nullopt;
  return static_cast<std::size_t>(i);
}

// Groove bottoms and the faces of the same side at their two ends.
std::vector<char> kanal_kumesi(const Profil& pr) {
  std::vector<char> kume(pr.parcalar.size(), 0);
  for (const auto& oz : pr.ozellikler) {
    auto di = kanal_parcasi(pr, oz, {});
    if (!di) continue;
    const Parca2& d = pr.parcalar[*di];
    const double za = std::min(d.a().z, d.b().z), zb = std::max(d.a().z, d.b().z);
    for (std::size_t j = 0; j < pr.parcalar.size(); ++j) {
      const Parca2& p = pr.parcalar[j];
      if (j == *di) {
        kume[j] = 1;
        continue;
      }
      const double alt = std::min(p.a().z, p.b().z);
      if (p.tur() == "DUZLEM" && (std::fabs(alt - za) < T || std::fabs(alt - zb) < T) && p.taraf == d.taraf) kume[j] = 1;
    }
  }
  return kume;
}

// The proposal; the internal form (`ic`) stops after the back shoulder.
GeometriAyrimi oneri(const Profil& pr, std::string_view tur, const Baglama* b, const std::vector<Baglama>* baglamalar,
                     bool ic) {
  const double z0 = b ? b->isleme_z0 : pr.z_min;
  const double z1 = b ? b->isleme_z1 : pr.z_max;
  auto bolgede = [&](const Parca2& p) {
    const double alt = std::min(p.a().z, p.b().z), ust = std::max(p.a().z, p.b().z);
    return alt >= z0 - T && ust <= z1 + T;
  };

  GeometriAyrimi sonuc;
  ParcaListesi& liste = sonuc.sonuc;
  const bool dis = dis_tur(tur);
  const bool icten = tur == "ic_kaba" || tur == "ic_finis";
  if (dis || icten) {
    const std::vector<char> kanal = kanal_kumesi(pr);
    for (std::size_t i = 0; i < pr.parcalar.size(); ++i) {
      const Parca2& p = pr.parcalar[i];
      if (dis && p.taraf == "DIS" && bolgede(p)) {
        const bool uc_yuzu = p.tur() == "DUZLEM" && (std::fabs(p.a().z - pr.z_max) < T || std::fabs(p.a().z - pr.z_min) < T);
        if (!uc_yuzu && !kanal[i]) liste.push_back(i);
      } else if (icten && p.taraf == "IC" && !p.yan && bolgede(p) && !kanal[i]) {
        liste.push_back(i);
      }
    }
  }

  if (dis && !liste.empty()) {
    const Cerceve e{b != nullptr && b->ters, pr.z_min};
    std::optional<double> kesik;
    for (std::size_t i : liste) {
      const Parca2& p = pr.parcalar[i];
      if (p.tur() != "DUZLEM") continue;
      const double uf = e.uz(p.a().z);
      if (freze::dis_r(pr, e.zu(uf - 0.05)) < freze::dis_r(pr, e.zu(uf + 0.05)) - 0.001)
        kesik = kesik ? std::max(*kesik, uf) : uf;
    }
    if (kesik) {
      ParcaListesi tut;
      for (std::size_t i : liste) {
        const Parca2& p = pr.parcalar[i];
        const double ua = e.uz(p.a().z), ub = e.uz(p.b().z);
        if (std::min(ua, ub) > *kesik - 1e-6 && std::max(ua, ub) > *kesik + 1e-6) {
          tut.push_back(i);
        } else {
          sonuc.birakilan.push_back(i);
        }
      }
      liste = std::move(tut);
    }
    if (ic) return sonuc;
    sonuc.birakilan.clear();
    if (baglamalar == nullptr) return sonuc;
    const double u_cene = b ? e.uz(b->cene_yuzu_z) : -1000000000.0;
    for (const Baglama& b2 : *baglamalar) {
      if (&b2 == b || b2.ters == e.ters) continue;
      for (std::size_t i : oneri(pr, tur, &b2, nullptr, true).birakilan) {
        if (std::find(liste.begin(), liste.end(), i) != liste.end()) continue;
        const Parca2& p = pr.parcalar[i];
        if (std::min(e.uz(p.a().z), e.uz(p.b().z)) > u_cene - 1e-6) liste.push_back(i);
      }
    }
    return sonuc;
  }
  if (ic) return sonuc;

  if (tur == "dis_kanal" || tur == "ic_kanal") {
    const std::string_view anahtar = tur == "dis_kanal" ? "Kanal (dış)" : "Kanal (iç)";
    for (const auto& oz : pr.ozellikler) {
      auto i = kanal_parcasi(pr, oz, anahtar);
      if (i && bolgede(pr.parcalar[*i])) liste.push_back(*i);
    }
  } else if (tur == "dis_dis" || tur == "ic_dis") {
    const std::string taraf = tur == "dis_dis" ? "DIS" : "IC";
    std::optional<std::pair<double, std::size_t>> en;
    for (std::size_t i = 0; i < pr.parcalar.size(); ++i) {
      const Parca2& p = pr.parcalar[i];
      if (p.tur() != "SILINDIR" || p.taraf != taraf || !bolgede(p)) continue;
      const std::pair<double, std::size_t> aday{std::fabs(p.a().z - p.b().z), i};
      if (!en || aday > *en) en = aday;
    }
    if (en) liste.push_back(en->second);
  } else if (tur == "delme" || tur == "punta" || tur == "kilavuz" || tur == "raybalama") {
    std::optional<std::size_t> en;
    for (std::size_t i = 0; i < pr.parcalar.size(); ++i) {
      const Parca2& p = pr.parcalar[i];
      if (p.taraf != "IC" || p.tur() != "SILINDIR") continue;
      if (!en || p.a().r < pr.parcalar[*en].a().r) en = i;
    }
    if (en) liste.push_back(*en);
  }
  return sonuc;
}

}  // namespace

ParcaListesi otomatik_geometri(const Profil& pr, std::string_view tur, const Baglama* b,
                               const std::vector<Baglama>* baglamalar) {
  return oneri(pr, tur, b, baglamalar, false).sonuc;
}

GeometriAyrimi otomatik_geometri_ic(const Profil& pr, std::string_view tur, const Baglama* b) {
  return oneri(pr, tur, b, nullptr, true);
}

ParcaListesi ters_geometri(const Profil& pr, const Baglama* b) {
  if (b == nullptr) return {};
  const GeometriAyrimi ay = otomatik_geometri_ic(pr, "dis_kaba", b);
  const Cerceve e{b->ters, pr.z_min};
  const double u_cene = e.uz(b->cene_yuzu_z);
  ParcaListesi sonuc;
  for (std::size_t i : ay.birakilan) {
    const Parca2& p = pr.parcalar[i];
    if (std::min(e.uz(p.a().z), e.uz(p.b().z)) > u_cene + 1e-6) sonuc.push_back(i);
  }
  return sonuc;
}

}  // namespace redav
