// Contour advance: growing the chain element by element from its open end,
// the step back, the run to the end and the reversal of the direction.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/dil.hpp"
#include "core/kayit_oku.hpp"
#include "model/islem/derinlik.hpp"
#include "ui/islem_penceresi/geometri_secimi/geometri_secimi.hpp"
#include "ui/islem_penceresi/geometri_secimi/ic.hpp"
#include "ui/islem_penceresi/pencere.hpp"

namespace redav {

namespace {

// The end of (a, b) away from the junction u; a tie gives b.
Nokta2 uzak_uc(Nokta2 a, Nokta2 b, Nokta2 u) { return uzaklik(a, u) <= uzaklik(b, u) ? b : a; }

// Of a start element (a, b) followed by (c, d): the end that meets the
// second element; a tie gives a.
Nokta2 bulusan_uc(Nokta2 a, Nokta2 b, Nokta2 c, Nokta2 d) {
  const double dB = std::min(uzaklik(b, c), uzaklik(b, d));
  const double dA = std::min(uzaklik(a, c), uzaklik(a, d));
  return dB < dA ? b : a;
}

constexpr int kEnCokAdim = 500;
constexpr double kBolgeToleransi = 0.001;

}  // namespace

std::pair<double, double> GeometriSecimi::_teget(std::size_t i, Nokta2 uc) const {
  const Poligon2& pts = parca(i).noktalar();
  if (pts.empty()) return {0.0, 0.0};
  Nokta2 son, komsu;
  if (uzaklik(pts.front(), uc) <= uzaklik(pts.back(), uc)) {
    son = pts.front();
    komsu = pts.size() > 1 ? pts[1] : pts.front();
  } else {
    son = pts.back();
    komsu = pts.size() > 1 ? pts[pts.size() - 2] : pts.back();
  }
  double L = uzaklik(son, komsu);
  if (L == 0.0) L = 1.0;
  return {(komsu.z - son.z) / L, (komsu.r - son.r) / L};
}

bool GeometriSecimi::_sira_gecerli() const {
  if (!_sira) return false;
  const std::size_t n = parca_sayisi();
  // 1: in the order; 2: in the order and in the chain.
  std::vector<char> im(n, 0);
  for (std::size_t i : *_sira) {
    if (i >= n) return false;
    im[i] = 1;
  }
  const Json& g = geo();
  if (auto it = g.find("parcalar"); it != g.end() && it->is_array()) {
    for (const Json& v : *it) {
      auto i = islem::parca_indeksi(v, n);
      if (!i || !im[*i]) return false;
      im[*i] = 2;
    }
  }
  for (std::size_t i : *_sira)
    if (im[i] != 2) return false;
  return true;
}

void GeometriSecimi::_sira_kur() {
  const std::vector<std::size_t> sec = _sirali_secim();
  if (sec.empty()) {
    _sira.reset();
    _uclar.clear();
    return;
  }
  std::vector<std::size_t> sira{sec[0]};
  const auto [a, b] = _uc_noktalari(sec[0]);
  Nokta2 uc;
  if (sec.size() == 1) {
    const Baglama* bg = w_._b();
    const bool ters = bg && bg->ters;
    // The free end toward the chuck: smaller z, or larger z when turned round.
    uc = (a.z < b.z) != ters ? a : b;
  } else {
    const auto [c, d] = _uc_noktalari(sec[1]);
    uc = bulusan_uc(a, b, c, d);
  }
  std::vector<Nokta2> uclar{uc};
  for (std::size_t k = 1; k < sec.size(); ++k) {
    const auto [p, q] = _uc_noktalari(sec[k]);
    uclar.push_back(uzak_uc(p, q, uclar.back()));
    sira.push_back(sec[k]);
  }
  _sira = std::move(sira);
  _uclar = std::move(uclar);
}

std::pair<std::optional<std::size_t>, std::vector<std::size_t>> GeometriSecimi::_sonraki_aday() const {
  if (!_sira || _sira->empty() || _uclar.empty()) return {std::nullopt, {}};
  const Nokta2 u = _uclar.back();
  const std::size_t son = _sira->back();
  const std::size_t n = parca_sayisi();
  std::vector<char> alinan(n, 0);
  for (std::size_t i : *_sira)
    if (i < n) alinan[i] = 1;

  std::vector<std::size_t> adaylar;
  for (double tol : {0.01, 0.5}) {
    for (std::size_t k = 0; k < n; ++k) {
      if (alinan[k]) continue;
      const Parca2& p = parca(k);
      if (std::min(uzaklik(p.a(), u), uzaklik(p.b(), u)) <= tol) adaylar.push_back(k);
    }
    if (!adaylar.empty()) break;
  }
  if (adaylar.empty()) return {std::nullopt, {}};

  // The start element's side is preferred when any candidate has it.
  const std::string_view ref = _taraf(parca(_sira->front()));
  std::vector<std::size_t> kalan;
  for (std::size_t k : adaylar)
    if (_taraf(parca(k)) == ref) kalan.push_back(k);
  if (kalan.empty()) kalan = adaylar;

  // Straightest continuation: the cosine of the turn from the arriving
  // direction into the candidate; the lowest index among equals.
  const auto [gz, gr] = _teget(son, u);
  std::optional<std::size_t> secilen;
  double en_iyi = 0.0;
  for (std::size_t k : kalan) {
    const auto [tz, tr] = _teget(k, u);
    const double puan = -gz * tz + -gr * tr;
    if (!secilen || puan > en_iyi) {
      secilen = k;
      en_iyi = puan;
    }
  }
  return {secilen, kalan};
}

bool GeometriSecimi::ileri(bool sessiz, bool ciz) {
  if (!_sira_gecerli()) _sira_kur();
  if (!_sira || _sira->empty()) {
    durum(dil::c("Önce başlangıç öğesini tıklayın."), RENK_UYARI);
    return false;
  }
  const auto [i, adaylar] = _sonraki_aday();
  if (!i) {
    if (!sessiz) durum(dil::c("Kontur sonu — bağlanan başka öğe yok."), RENK_UYARI);
    return false;
  }
  const Parca2& p = parca(*i);
  _uclar.push_back(uzak_uc(p.a(), p.b(), _uclar.back()));
  _sira->push_back(*i);

  Json& g = geo();
  if (kayit::metin_eksikse(g, "mod", "otomatik") != "elle") {
    g["mod"] = "elle";
    // A holder set from code runs no handler: a pending automatic start stays.
    if (sayfa.mod_var) sayfa.mod_var->set(std::string("elle"));
  }
  Json zincir = Json::array();
  for (std::size_t k : *_sira) zincir.push_back(k);
  g["parcalar"] = std::move(zincir);
  _elle_oldu();
  if (ciz) _geo_ciz();
  if (!sessiz) {
    std::string m = std::to_string(_sira->size()) + dil::c(". kontur eklendi: ") + _oge_bilgi(*i);
    if (adaylar.size() > 1) m += dil::c("  (dallanma: ") + std::to_string(adaylar.size()) + dil::c(" aday)");
    durum(m, RENK_TAMAM);
  }
  return adaylar.size() == 1;
}

bool GeometriSecimi::_kontur_ileri(bool sessiz) {
  if (analiz_yok()) return false;
  return ileri(sessiz, true);
}

void GeometriSecimi::_kontur_geri() {
  if (analiz_yok()) return;
  if (!_sira_gecerli()) _sira_kur();
  if (!_sira || _sira->empty()) return;
  _sira->pop_back();
  if (!_uclar.empty()) _uclar.pop_back();
  Json zincir = Json::array();
  for (std::size_t k : *_sira) zincir.push_back(k);
  geo()["parcalar"] = std::move(zincir);
  if (_sira->empty()) _sira.reset();
  _elle_oldu();
  _geo_ciz();
  durum(dil::c("Son kontur çıkarıldı."), RENK_TAMAM);
}

bool GeometriSecimi::_geri_donuyor(int en_cok) {
  if (!_sira || _sira->empty() || _uclar.empty()) return false;
  // The look-ahead extends the state as an advance would and always puts
  // it back, also when something throws.
  struct Geri {
    GeometriSecimi& g;
    std::optional<std::vector<std::size_t>> sira;
    std::vector<Nokta2> uclar;
    ~Geri() {
      g._sira = std::move(sira);
      g._uclar = std::move(uclar);
    }
  } geri{*this, _sira, _uclar};
  const std::string_view ref = _taraf(parca(_sira->front()));
  for (int adim = 0; adim < en_cok; ++adim) {
    const auto [i, adaylar] = _sonraki_aday();
    if (!i) return false;
    const Parca2& p = parca(*i);
    _uclar.push_back(uzak_uc(p.a(), p.b(), _uclar.back()));
    _sira->push_back(*i);
    if (_taraf(p) == ref) return true;
  }
  return false;
}

void GeometriSecimi::_kontur_sona() {
  if (analiz_yok()) return;
  int n = 0;
  while (n < kEnCokAdim) {
    if (!_sira_gecerli()) _sira_kur();
    std::optional<std::size_t> k;
    if (_sira && !_sira->empty()) k = _sonraki_aday().first;
    if (!k) break;
    const Parca2& p = parca(*k);
    if (const Baglama* b = w_._b()) {
      const double alt = std::min(p.a().z, p.b().z), ust = std::max(p.a().z, p.b().z);
      if (alt < b->isleme_z0 - kBolgeToleransi || ust > b->isleme_z1 + kBolgeToleransi) break;
    }
    if (_taraf(p) != _taraf(parca(_sira->front())) && !_geri_donuyor()) break;
    const std::size_t once = _sira->size();
    // One redraw at the end shows what the last step would have shown.
    const bool tek = ileri(true, false);
    if (!_sira || _sira->size() == once) break;
    ++n;
    if (!tek) break;
  }
  if (n > 0) _geo_ciz();
  const bool devam = _sira && !_sira->empty() && _sonraki_aday().first;
  durum(std::to_string(n) + dil::c(" kontur eklendi") + (devam ? dil::c(" — dallanmada durdu.") : std::string(".")),
        RENK_TAMAM);
}

void GeometriSecimi::_kontur_yon() {
  if (analiz_yok()) return;
  if (!_sira_gecerli()) _sira_kur();
  if (!_sira || _sira->empty()) return;
  std::vector<std::size_t> sira(_sira->rbegin(), _sira->rend());
  const auto [a, b] = _uc_noktalari(sira[0]);
  Nokta2 uc;
  if (sira.size() >= 2) {
    const auto [c, d] = _uc_noktalari(sira[1]);
    uc = bulusan_uc(a, b, c, d);
  } else {
    // One element: the open end moves to its other end.
    uc = !_uclar.empty() && uzaklik(_uclar.back(), b) < 1e-6 ? a : b;
  }
  std::vector<Nokta2> uclar{uc};
  for (std::size_t k = 1; k < sira.size(); ++k) {
    const auto [p, q] = _uc_noktalari(sira[k]);
    uclar.push_back(uzak_uc(p, q, uclar.back()));
  }
  _sira = std::move(sira);
  _uclar = std::move(uclar);
  _geo_ciz();
  durum(dil::c("İlerletme yönü çevrildi."), RENK_TAMAM);
}

}  // namespace redav
