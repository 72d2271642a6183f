// Picking profile elements on the geometry view, the automatic range, the
// chain's order along the profile and the text of one element.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

#include "core/dil.hpp"
#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "model/islem/derinlik.hpp"
#include "render/kati/tuval_cizim.hpp"
#include "ui/islem_penceresi/geometri_secimi/geometri_secimi.hpp"
#include "ui/islem_penceresi/geometri_secimi/ic.hpp"
#include "ui/islem_penceresi/pencere.hpp"

namespace redav {

namespace {

// The index a tag "p<digits>" names.
std::optional<std::size_t> etiket_indeksi(std::string_view t) {
  if (t.size() < 2 || t[0] != 'p') return std::nullopt;
  std::size_t n = 0;
  const char* bas = t.data() + 1;
  const char* son = t.data() + t.size();
  auto [p, ec] = std::from_chars(bas, son, n);
  if (ec != std::errc() || p != son) return std::nullopt;
  return n;
}

// Fixed decimals; a value that rounds to zero shows without a sign.
std::string sabit_yazi(double v, int ondalik) {
  std::string s = sabit(v, ondalik);
  if (!s.empty() && s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

std::string tur_adi(const std::string& tur) {
  if (tur == "SILINDIR") return "Silindir";
  if (tur == "DUZLEM") return "Düzlem";
  if (tur == "KONI") return "Koni";
  if (tur == "TORUS") return "Yay";
  // Any other kind: its code with only the first letter upper case.
  std::string s = tur;
  for (std::size_t i = 1; i < s.size(); ++i)
    if (s[i] >= 'A' && s[i] <= 'Z') s[i] = static_cast<char>(s[i] - 'A' + 'a');
  return s;
}

}  // namespace

std::optional<std::size_t> GeometriSecimi::_bul(double x, double y, double tol) const {
  const std::size_t n = parca_sayisi();
  if (_kati_mi()) {
    std::optional<int> e;
    if (cizim.kati_sec) {
      e = cizim.kati_sec(x, y);
    } else if (sayfa.gc) {
      e = kati::nokta_sec(*sayfa.gc, x, y);
    }
    if (e && *e >= 0 && static_cast<std::size_t>(*e) < n) return static_cast<std::size_t>(*e);
    return std::nullopt;
  }
  if (!sayfa.gc || !sayfa.gc->winfo_exists()) return std::nullopt;
  std::optional<std::size_t> sonuc;
  // The last matching tag wins: the topmost element under the pointer.
  for (int id : sayfa.gc->find_overlapping(x - tol, y - tol, x + tol, y + tol))
    for (const std::string& t : sayfa.gc->gettags(id))
      if (auto i = etiket_indeksi(t)) sonuc = i;
  if (sonuc && *sonuc >= n) return std::nullopt;
  return sonuc;
}

void GeometriSecimi::_geo_tik(const TuvalOlayi& e) {
  if (analiz_yok()) return;
  const std::optional<std::size_t> hit = _bul(e.x, e.y);
  if (!hit) return;
  const std::size_t i = *hit;
  const std::size_t n = parca_sayisi();
  const Json& g0 = geo();
  Json sec = Json::array();
  if (auto it = g0.find("parcalar"); it != g0.end() && it->is_array()) sec = *it;
  auto bu_mu = [&](const Json& v) { return islem::parca_indeksi(v, n) == i; };

  if (kayit::metin_eksikse(g0, "mod", "otomatik") == "elle") {
    auto it = std::find_if(sec.begin(), sec.end(), bu_mu);
    if (it != sec.end()) {
      sec.erase(it);
      _sira.reset();
    } else {
      sec.push_back(i);
      const auto [a, b] = _uc_noktalari(i);
      if (!_kati_mi() && sec.size() == 1 && cizim.donusum) {
        // The first element: the chain begins at the end nearer the click
        // and the advance goes on from the other end.
        const GeoDonusum d = cizim.donusum();
        const Nokta2 q{(e.x - d.x0) / d.s, (d.y0 - e.y) / d.s};
        _sira = std::vector<std::size_t>{i};
        _uclar = {uzaklik(a, q) <= uzaklik(b, q) ? b : a};
      } else if (_sira && !_uclar.empty()) {
        // The rest of the chain is the advance order: the click continues it.
        std::set<std::size_t> onceki;
        bool gecerli = true;
        for (std::size_t k = 0; k + 1 < sec.size(); ++k) {
          auto j = islem::parca_indeksi(sec[k], n);
          if (!j) gecerli = false;
          else onceki.insert(*j);
        }
        if (gecerli && onceki == std::set<std::size_t>(_sira->begin(), _sira->end())) {
          const Nokta2 u = _uclar.back();
          _sira->push_back(i);
          _uclar.push_back(uzaklik(a, u) <= uzaklik(b, u) ? b : a);
        }
      }
    }
  } else if (!_bas_sec) {
    _bas_sec = i;
    sec = Json::array({i});
  } else {
    sec = Json::array();
    for (std::size_t k : _aradakiler(*_bas_sec, i)) sec.push_back(k);
    _bas_sec.reset();
  }
  geo()["parcalar"] = std::move(sec);
  _elle_oldu();
  _geo_ciz();
}

std::vector<std::size_t> GeometriSecimi::_aradakiler(std::size_t i, std::size_t j) const {
  std::vector<std::size_t> l;
  const std::size_t n = parca_sayisi();
  if (i >= n || j >= n) return l;
  const Parca2& a = parca(i);
  const Parca2& b = parca(j);
  const std::string_view taraf = _taraf(a);
  const double z0 = std::min({a.a().z, a.b().z, b.a().z, b.b().z});
  const double z1 = std::max({a.a().z, a.b().z, b.a().z, b.b().z});
  for (std::size_t k = 0; k < n; ++k) {
    const Parca2& p = parca(k);
    if (_taraf(p) != taraf) continue;
    const double alt = std::min(p.a().z, p.b().z), ust = std::max(p.a().z, p.b().z);
    if (alt >= z0 - 1e-6 && ust <= z1 + 1e-6) l.push_back(k);
  }
  return l;
}

std::vector<std::size_t> GeometriSecimi::_sirali_secim() const {
  std::vector<std::size_t> l;
  const std::size_t n = parca_sayisi();
  const Json& g = geo();
  if (auto it = g.find("parcalar"); it != g.end() && it->is_array())
    for (const Json& v : *it)
      if (auto i = islem::parca_indeksi(v, n)) l.push_back(*i);
  if (l.empty()) return l;
  const Baglama* b = w_._b();
  const bool ters_b = b && b->ters;
  const double z_min = w_.pr->z_min;
  auto u = [&](double z) { return ters_b ? -(z - z_min) : z; };
  auto anahtar = [&](std::size_t i) {
    const Parca2& p = parca(i);
    return std::pair(-std::max(u(p.a().z), u(p.b().z)), -std::max(p.a().r, p.b().r));
  };
  std::stable_sort(l.begin(), l.end(), [&](std::size_t x, std::size_t y) { return anahtar(x) < anahtar(y); });
  if (kayit::bayrak_eksikse(g, "ters", false)) std::reverse(l.begin(), l.end());
  return l;
}

std::string GeometriSecimi::_oge_bilgi(std::size_t i) const {
  if (i >= parca_sayisi()) return {};
  const Parca2& p = parca(i);
  const Nokta2 a = p.a(), b = p.b();
  std::string yan;
  if (p.yan) yan = "yan girinti";
  else yan = p.taraf == "DIS" ? "dış" : "iç";
  std::string s = dil::c(tur_adi(p.tur())) + " (" + dil::c(yan) + ")  ";
  if (p.tur() == "SILINDIR") {
    s += "Ø" + sabit_yazi(2 * a.r, 3) + "  Z " + sabit_yazi(std::max(a.z, b.z), 2) + " … " +
         sabit_yazi(std::min(a.z, b.z), 2);
  } else if (p.tur() == "DUZLEM") {
    s += "Z " + sabit_yazi(a.z, 3) + "  Ø" + sabit_yazi(2 * std::min(a.r, b.r), 2) + " … Ø" +
         sabit_yazi(2 * std::max(a.r, b.r), 2);
  } else {
    s += "Ø" + sabit_yazi(2 * a.r, 2) + " Z" + sabit_yazi(a.z, 2) + " → Ø" + sabit_yazi(2 * b.r, 2) + " Z" +
         sabit_yazi(b.z, 2);
  }
  return s;
}

std::pair<Nokta2, Nokta2> GeometriSecimi::_uc_noktalari(std::size_t i) const {
  const Parca2& p = parca(i);
  return {p.a(), p.b()};
}

}  // namespace redav
