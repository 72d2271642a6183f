#include "toolpath/zincir/zincir.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "core/hata.hpp"
#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"

namespace redav {
namespace {

// Selected element indices in stored order; entries that are not integers
// naming an element are dropped.
std::vector<std::size_t> secim(const Profil& pr, const Json& geo) {
  std::vector<std::size_t> idx;
  if (!geo.is_object()) return idx;
  auto it = geo.find("parcalar");
  if (it == geo.end() || !it->is_array()) return idx;
  for (const Json& v : *it) {
    if (!v.is_number_integer()) continue;
    const auto i = v.get<std::int64_t>();
    if (i < 0 || static_cast<std::uint64_t>(i) >= pr.parcalar.size()) continue;
    if (idx.size() >= EN_COK_SECIM) {
      throw KullaniciHatasi("Geometri seçimi çok büyük: en çok " + std::to_string(EN_COK_SECIM) + " öğe seçilebilir.");
    }
    idx.push_back(static_cast<std::size_t>(i));
  }
  return idx;
}

double uc_mesafe(Nokta2 p, const Zincir& q) { return std::min(uzaklik(p, q.front()), uzaklik(p, q.back())); }

}  // namespace

Zincir _ucnokta(const Parca2& p, bool ters, double z_min) {
  Zincir out;
  out.reserve(p.noktalar().size());
  for (Nokta2 q : p.noktalar()) out.push_back({ters ? -(q.z - z_min) : q.z, q.r});
  return out;
}

Zincir _kirp_boy(const Zincir& pts, double L) {
  const std::size_t n = pts.size();
  if (n < 2) return pts;
  double kalan = L;
  for (std::size_t k = 0; k + 1 < n; ++k) {
    const Nokta2 a = pts[k], c = pts[k + 1];
    const double d = uzaklik(a, c);
    if (d >= kalan - 1e-12) {
      const double t = d > 0 ? kalan / d : 0.0;
      Zincir yeni{{a.z + (c.z - a.z) * t, a.r + (c.r - a.r) * t}};
      yeni.insert(yeni.end(), pts.begin() + static_cast<std::ptrdiff_t>(k) + 1, pts.end());
      return yeni;
    }
    kalan -= d;
  }
  return {pts[n - 2], pts[n - 1]};
}

Zincir zincir(const Profil& pr, const Json& geo, const Baglama* b) {
  const std::vector<std::size_t> idx = secim(pr, geo);
  if (idx.empty()) return {};
  const bool ters = b != nullptr && b->ters;

  // Every element runs right to left; a face with equal end u runs downward.
  std::vector<Zincir> listeler;
  listeler.reserve(idx.size());
  for (std::size_t i : idx) {
    Zincir p = _ucnokta(pr.parcalar[i], ters, pr.z_min);
    const Nokta2 f = p.front(), l = p.back();
    if (f.z < l.z || (std::fabs(f.z - l.z) < 1e-9 && f.r < l.r)) std::reverse(p.begin(), p.end());
    listeler.push_back(std::move(p));
  }
  auto anahtar = [](const Zincir& p) {
    return std::make_tuple(-std::max(p.front().z, p.back().z), -std::max(p.front().r, p.back().r));
  };
  std::stable_sort(listeler.begin(), listeler.end(),
                   [&](const Zincir& x, const Zincir& y) { return anahtar(x) < anahtar(y); });

  // A leading face ends where it is nearest the next element.
  if (listeler.size() >= 2 && std::fabs(listeler[0].front().z - listeler[0].back().z) < 1e-9) {
    const double d_son = uc_mesafe(listeler[0].back(), listeler[1]);
    const double d_bas = uc_mesafe(listeler[0].front(), listeler[1]);
    if (d_bas < d_son - 1e-9) std::reverse(listeler[0].begin(), listeler[0].end());
  }

  // Greedy order: the chain grows only at its end.
  std::vector<Zincir> sirali;
  sirali.reserve(listeler.size());
  sirali.push_back(std::move(listeler[0]));
  std::vector<Zincir> kalan(std::make_move_iterator(listeler.begin() + 1), std::make_move_iterator(listeler.end()));
  std::vector<char> alindi(kalan.size(), 0);
  std::size_t alinan = 0, ilk_kalan = 0;
  while (alinan < kalan.size()) {
    const Nokta2 son = sirali.back().back();
    std::size_t aday = kalan.size();
    double aday_d = 0.0;
    for (std::size_t k = 0; k < kalan.size(); ++k) {
      if (alindi[k]) continue;
      const double d = uc_mesafe(son, kalan[k]);
      if (d >= 0.001) continue;
      if (aday == kalan.size() || d < aday_d - 1e-9) aday = k, aday_d = d;
    }
    if (aday == kalan.size()) {
      while (alindi[ilk_kalan]) ++ilk_kalan;
      aday = ilk_kalan;
    } else if (uzaklik(son, kalan[aday].back()) < uzaklik(son, kalan[aday].front()) - 1e-9) {
      std::reverse(kalan[aday].begin(), kalan[aday].end());
    }
    alindi[aday] = 1;
    ++alinan;
    sirali.push_back(std::move(kalan[aday]));
  }

  // Joining, with the gaps closed per "bosluk".
  const std::string bosluk = kayit::metin_eksikse(geo, "bosluk", "buyuk");
  Zincir sonuc;
  for (Zincir& q : sirali) {
    if (!sonuc.empty() && uzaklik(sonuc.back(), q.back()) < uzaklik(sonuc.back(), q.front()) - 1e-9) {
      std::reverse(q.begin(), q.end());
    }
    if (!sonuc.empty()) {
      const Nokta2 a = sonuc.back(), c = q.front();
      if (uzaklik(a, c) > 0.001) {
        if (bosluk == "kucuk") {
          sonuc.push_back(a.r < c.r ? Nokta2{c.z, a.r} : Nokta2{a.z, c.r});
        } else if (bosluk != "direkt") {
          sonuc.push_back(a.r > c.r ? Nokta2{c.z, a.r} : Nokta2{a.z, c.r});
        }
      }
    }
    std::size_t bas = 0;
    if (!sonuc.empty() && !(uzaklik(sonuc.back(), q.front()) > 1e-9)) bas = 1;
    sonuc.insert(sonuc.end(), q.begin() + static_cast<std::ptrdiff_t>(bas), q.end());
  }

  if (kayit::ayarli(geo, "ters")) std::reverse(sonuc.begin(), sonuc.end());

  const double kirp_bas = kayit::sayi_dolu(geo, "kirp_bas", 0.0);
  const double kirp_son = kayit::sayi_dolu(geo, "kirp_son", 0.0);
  if (kirp_bas > 0 && sonuc.size() >= 2) sonuc = _kirp_boy(sonuc, kirp_bas);
  if (kirp_son > 0 && sonuc.size() >= 2) {
    Zincir ters_z(sonuc.rbegin(), sonuc.rend());
    ters_z = _kirp_boy(ters_z, kirp_son);
    sonuc.assign(ters_z.rbegin(), ters_z.rend());
  }

  const std::string uyon = kayit::metin_eksikse(geo, "uzatma_yon", "teget");
  for (const bool bas : {true, false}) {
    const double L = kayit::sayi_dolu(geo, bas ? "uzatma_bas" : "uzatma_son", 0.0);
    if (!(L > 0) || sonuc.size() < 2) continue;
    const Nokta2 a = bas ? sonuc.front() : sonuc.back();
    const Nokta2 c = bas ? sonuc[1] : sonuc[sonuc.size() - 2];
    double d = uzaklik(a, c);
    if (d == 0) d = 1.0;
    Nokta2 yeni;
    if (uyon == "z") {
      const bool ileri = bas ? sonuc.front().z >= sonuc.back().z : sonuc.front().z < sonuc.back().z;
      yeni = {a.z + (ileri ? 1.0 : -1.0) * L, a.r};
    } else if (uyon == "x") {
      yeni = {a.z, a.r + L};
    } else {
      yeni = {a.z + (a.z - c.z) / d * L, a.r + (a.r - c.r) / d * L};
    }
    if (bas) {
      sonuc.insert(sonuc.begin(), yeni);
    } else {
      sonuc.push_back(yeni);
    }
  }

  if (geo.contains("son_ek") && !sonuc.empty()) {
    const Json& ek = geo["son_ek"];
    if (!ek.is_null()) {
      if (!ek.is_array()) throw KullaniciHatasi("Geçersiz sayı: " + ek.dump());
      for (const Json& e : ek) {
        if (!e.is_array() || e.size() < 2) throw KullaniciHatasi("Geçersiz sayı: " + e.dump());
        sonuc.push_back({kayit::sayi_degeri(e[0]), kayit::sayi_degeri(e[1])});
      }
    }
  }
  return sonuc;
}

}  // namespace redav
