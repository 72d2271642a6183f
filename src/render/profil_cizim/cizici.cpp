#include "render/profil_cizim/cizici.hpp"

#include <algorithm>
#include <cmath>

#include "core/hata.hpp"
#include "geometry/kurulum/ham_poligonu.hpp"
#include "render/profil_cizim/sahne.hpp"

namespace redav::profil_cizim {

namespace {

// Margins in pixels; the top one leaves room for the setup band's label.
constexpr double kSol = 40.0;
constexpr double kSag = 80.0;
constexpr double kAlt = 40.0;
constexpr double kUstBaglama = 58.0;
constexpr double kUst = 44.0;
// A fit needs a positive horizontal room W - kSol - kSag.
constexpr int kEnDarGenislik = 120;

// The stock as the second setup finds it: from the left stock end to where
// the first setup stopped machining; none when that lies left of the end.
std::vector<Poligon2> ikinci_baglama_hami(const Ham& h, const Baglama& ilk) {
  double z1 = std::min(ilk.isleme_z0, h.z_sag());
  if (!(z1 > h.z_sol())) return {};
  double R = h.zarf_cap() / 2.0;
  double r0 = h.tur == "boru" ? h.ic_cap / 2.0 : 0.0;
  return {{{h.z_sol(), r0}, {h.z_sol(), R}, {z1, R}, {z1, r0}}};
}

Sahne sahne_kur(const Profil& pr, const Proje* proje, int gorunum, const Tezgah* tz) {
  Sahne sc;
  sc.pr = &pr;
  if (proje && gorunum > 0 && static_cast<std::size_t>(gorunum) <= proje->baglamalar.size())
    sc.b = &proje->baglamalar[static_cast<std::size_t>(gorunum - 1)];
  sc.ters = sc.b && sc.b->ters;
  sc.h = proje ? &proje->ham : nullptr;

  if (sc.h && sc.h->cap > 0 && sc.h->boy > 0) {
    if (gorunum == 2 && proje->baglamalar.size() >= 2) {
      sc.ham_poli = ikinci_baglama_hami(*sc.h, proje->baglamalar.front());
    } else {
      Poligon2 p = ham_poligonu(*proje, pr);
      if (!p.empty()) sc.ham_poli.push_back(std::move(p));
    }
  }
  for (Poligon2& p : sc.ham_poli)
    for (Nokta2& q : p) q.z = sc.u(q.z);
  for (const Poligon2& dongu : pr.donguler) {
    Poligon2& p = sc.parca_poli.emplace_back();
    p.reserve(dongu.size());
    for (const Nokta2& q : dongu) p.push_back({sc.u(q.z), q.r});
  }

  if (sc.b && tz) {
    Ayna a;
    a.uj = sc.u(sc.b->cene_yuzu_z);
    a.u_ic = a.uj - sc.b->kavrama_boy;
    a.r_t = sc.b->kavrama_cap / 2.0;
    a.jh = std::min(tz->cene_yukseklik, std::max(10.0, 0.6 * a.r_t));
    a.r_govde_alt = std::min(tz->mil_deligi / 2.0, a.r_t);
    sc.ayna = a;
  }

  bool nokta_var = false;
  auto ekle = [&](double u, double r) {
    if (!nokta_var) {
      sc.u_min = sc.u_max = u;
      sc.r_max = r;
      nokta_var = true;
      return;
    }
    sc.u_min = std::min(sc.u_min, u);
    sc.u_max = std::max(sc.u_max, u);
    sc.r_max = std::max(sc.r_max, r);
  };
  for (const auto* liste : {&sc.parca_poli, &sc.ham_poli})
    for (const Poligon2& p : *liste)
      for (const Nokta2& q : p) ekle(q.z, q.r);
  if (sc.ayna) {
    // The chuck body's top (6 mm above the jaws) is left out of the fit.
    ekle(sc.ayna->u_ic, sc.ayna->r_t + sc.ayna->jh);
    ekle(sc.ayna->u_ic - 22.0, sc.ayna->r_t + sc.ayna->jh);
  }
  if (!nokta_var) throw KullaniciHatasi("Çizilecek profil noktası yok.");
  sc.u_max_ham = sc.u_max;
  if (sc.b && sc.b->punta) sc.u_max += 18.0;  // room for the tailstock symbol
  return sc;
}

}  // namespace

void Cizici::ciz(const Profil* pr, const Proje* proje, int gorunum, const Parca2* secili) {
  c.sil("all");
  donusum.reset();
  if (!pr) return;

  std::optional<Tezgah> tz;
  if (proje) tz = proje->tz();
  const Sahne sc = sahne_kur(*pr, proje, gorunum, tz ? &*tz : nullptr);

  const int W = std::max(c.winfo_width(), 100);
  const int H = std::max(c.winfo_height(), 100);
  // No room for a positive scale: a zero scale would break `imlec` and a
  // negative one mirror the picture.
  if (W <= kEnDarGenislik) return;
  const double ust = sc.b ? kUstBaglama : kUst;
  const double en = W - kSag - kSol;
  const double boy = H - ust - kAlt;
  const double aralik = sc.u_max - sc.u_min;
  Ekran e;
  e.d.s = std::min(en / std::max(aralik, 1e-06), boy / std::max(2.0 * sc.r_max, 1e-06));
  e.d.x0 = kSol + (en - aralik * e.d.s) / 2.0 - sc.u_min * e.d.s;
  e.d.ym = ust + boy / 2.0;
  e.d.ters = sc.ters;
  e.d.b = sc.b;
  donusum = e.d;

  katmanlari_ciz(c, sc, e, secili);
}

std::optional<std::pair<double, double>> Cizici::imlec(double ex, double ey) const {
  if (!donusum) return std::nullopt;
  const Donusum& d = *donusum;
  double u = (ex - d.x0) / d.s;
  double r = std::abs(d.ym - ey) / d.s;
  return std::pair{u, 2.0 * r};
}

}  // namespace redav::profil_cizim
