// The layers of the half-profile picture, in their fixed order: later ones
// cover earlier ones.
#include <algorithm>
#include <string>

#include "core/hata.hpp"
#include "core/sayi.hpp"
#include "model/proje_tablolar.hpp"
#include "render/profil_cizim/sahne.hpp"

namespace redav::profil_cizim {

namespace {

const YaziTipi kYazi{"Segoe UI", 8, ""};
const YaziTipi kYaziKalin{"Segoe UI", 8, "bold"};
const YaziTipi kOlcuYazi{"Segoe UI", 9, ""};

std::string renk(std::string_view r) { return std::string(r); }

// Screen coordinates of a polygon as one flat list.
std::vector<double> duz(const Ekran& e, const Poligon2& p, bool alt) {
  std::vector<double> k;
  k.reserve(2 * p.size());
  for (const Nokta2& q : p) {
    TuvalNoktasi n = e.E(q, alt);
    k.push_back(n.x);
    k.push_back(n.y);
  }
  return k;
}

std::vector<double> kose(TuvalNoktasi a, TuvalNoktasi b) { return {a.x, a.y, b.x, b.y}; }

void bolge(TuvalArayuzu& c, const Sahne& sc, const Ekran& e) {
  const Baglama& b = *sc.b;
  double ua = sc.u(b.isleme_z0), ub = sc.u(b.isleme_z1);
  if (ua > ub) std::swap(ua, ub);
  const double s = e.d.s, ym = e.d.ym;
  c.create_rectangle({e.x(ua), ym - s * sc.r_max - 8, e.x(ub), ym + s * sc.r_max + 8},
                     {{"fill", renk(BOLGE)}, {"outline", ""}});
  c.create_text(e.x((ua + ub) / 2), ym - s * sc.r_max - 22,
                {{"text", std::to_string(b.no) + ". bağlamada işlenecek bölge"},
                 {"fill", "#A16207"},
                 {"font", kYazi},
                 {"anchor", "s"}});
}

void ham(TuvalArayuzu& c, const Sahne& sc, const Ekran& e) {
  for (const Poligon2& p : sc.ham_poli) {
    for (bool alt : {false, true}) c.create_polygon(duz(e, p, alt), {{"fill", renk(HAM_DOLGU)}, {"outline", ""}});
    for (bool alt : {false, true})
      c.create_polygon(duz(e, p, alt), {{"fill", ""}, {"outline", renk(HAM_CIZGI)}, {"dash", {6, 3}}});
  }
}

void parca_dolgusu(TuvalArayuzu& c, const Sahne& sc, const Ekran& e) {
  for (const Poligon2& p : sc.parca_poli) {
    c.create_polygon(duz(e, p, true), {{"fill", renk(DOLGU_ALT)}, {"outline", ""}});
    c.create_polygon(duz(e, p, false), {{"fill", renk(DOLGU)}, {"outline", ""}});
  }
}

void eksen(TuvalArayuzu& c, const Sahne& sc, const Ekran& e) {
  c.create_line({e.x(sc.u_min - 5) - 10, e.d.ym, e.x(sc.u_max + 5) + 10, e.d.ym},
                {{"fill", renk(EKSEN)}, {"dash", {10, 4, 2, 4}}});
}

void elemanlar(TuvalArayuzu& c, const Sahne& sc, const Ekran& e, const Parca2* secili) {
  for (const Parca2& p : sc.pr->parcalar) {
    Poligon2 pts;
    pts.reserve(p.noktalar().size());
    for (const Nokta2& q : p.noktalar()) pts.push_back({sc.u(q.z), q.r});
    c.create_line(duz(e, pts, true), {{"fill", "#9CA3AF"}});
    if (&p == secili) {
      c.create_line(duz(e, pts, false), {{"fill", renk(SECIM)}, {"width", 4}});
    } else {
      c.create_line(duz(e, pts, false), {{"fill", renk(p.taraf == "DIS" ? DIS_RENK : IC_RENK)}, {"width", 2}});
    }
  }
}

void ayna(TuvalArayuzu& c, const Sahne& sc, const Ekran& e) {
  const Ayna& a = *sc.ayna;
  // Corners in this order, unsorted: the canvas takes any two opposite corners.
  for (bool alt : {false, true}) {
    c.create_rectangle(kose(e.E({a.u_ic - 22, a.r_t + a.jh + 6}, alt), e.E({a.u_ic, a.r_govde_alt}, alt)),
                       {{"fill", renk(AYNA)}, {"outline", "#64748B"}});
    c.create_rectangle(kose(e.E({a.u_ic, a.r_t}, alt), e.E({a.uj, a.r_t + a.jh}, alt)),
                       {{"fill", renk(CENE)}, {"outline", "#1E293B"}});
  }
  c.create_text(e.x(a.u_ic), e.d.ym - e.d.s * (a.r_t + a.jh) - 4,
                {{"text", sc.b->tur == "ayna" ? "ayna" : "karşı ayna"},
                 {"anchor", "sw"},
                 {"fill", "#334155"},
                 {"font", kYazi}});
}

void punta(TuvalArayuzu& c, const Sahne& sc, const Ekran& e) {
  bool var = false;
  double ur = 0.0;
  for (const auto* liste : {&sc.parca_poli, &sc.ham_poli})
    for (const Poligon2& p : *liste)
      for (const Nokta2& q : p) {
        ur = var ? std::max(ur, q.z) : q.z;
        var = true;
      }
  if (!var) throw KullaniciHatasi("Punta için parça ya da ham ucu yok.");
  const double xp = e.x(ur), ym = e.d.ym;
  c.create_polygon({xp, ym, xp + 16, ym - 9, xp + 16, ym + 9}, {{"fill", "#334155"}, {"outline", ""}});
  c.create_rectangle({xp + 16, ym - 6, xp + 34, ym + 6}, {{"fill", "#64748B"}, {"outline", ""}});
  c.create_text(xp + 18, ym + 10, {{"text", "punta"}, {"anchor", "nw"}, {"fill", "#334155"}, {"font", kYazi}});
}

void sifir(TuvalArayuzu& c, const Sahne& sc, const Ekran& e) {
  double z_sifir = 0.0;
  if (sc.b && sc.h) {
    const bool bitmis = sc.b->sifir == "bitmis_alin";
    if (!sc.ters)
      z_sifir = bitmis ? 0.0 : sc.h->sag_pay;
    else
      z_sifir = bitmis ? sc.pr->z_min : sc.pr->z_min - sc.h->sol_pay;
  }
  const double xs = e.x(sc.u(z_sifir)), ym = e.d.ym;
  c.create_line({xs, ym - 14, xs, ym + 14}, {{"fill", renk(EKSEN)}, {"width", 2}});
  c.create_text(xs + 3, ym + 4, {{"text", "Z0"}, {"anchor", "nw"}, {"fill", renk(EKSEN)}, {"font", kYaziKalin}});
}

void olculer(TuvalArayuzu& c, const Sahne& sc, const Ekran& e) {
  const Profil& pr = *sc.pr;
  const double s = e.d.s, ym = e.d.ym;
  double ua = sc.u(pr.z_min), ub = sc.u(pr.z_max);
  if (ua > ub) std::swap(ua, ub);
  const double y = ym + s * sc.r_max + 22;
  c.create_line({e.x(ua), y, e.x(ub), y}, {{"arrow", "both"}, {"fill", "#374151"}});
  c.create_text(e.x((ua + ub) / 2), y + 10, {{"text", _f(pr.boy(), 2)}, {"fill", "#111827"}, {"font", kOlcuYazi}});

  // Right of the scene, or of the part's right end; never of the tailstock room.
  const double xr = e.x(std::max(ub, sc.u_max_ham)) + 20;
  c.create_line({xr, ym - s * pr.r_max, xr, ym + s * pr.r_max}, {{"arrow", "both"}, {"fill", "#374151"}});
  c.create_text(xr + 4, ym,
                {{"text", "Ø" + _f(pr.cap_max(), 2)}, {"anchor", "w"}, {"fill", "#111827"}, {"font", kOlcuYazi}});
}

void ham_yazisi(TuvalArayuzu& c, const Ham& h) {
  const AnahtarAd* tur = tablo_bul(HAM_TURLERI, h.tur);
  std::string metin = "Ham: " + std::string(tur ? tur->ad : "") + " Ø" + _f(h.cap, 2) + " × " + _f(h.boy, 2);
  c.create_text(8, 8, {{"text", metin}, {"anchor", "nw"}, {"fill", renk(HAM_CIZGI)}, {"font", kYazi}});
}

}  // namespace

void katmanlari_ciz(TuvalArayuzu& c, const Sahne& sc, const Ekran& e, const Parca2* secili) {
  if (sc.b) bolge(c, sc, e);
  ham(c, sc, e);
  parca_dolgusu(c, sc, e);
  eksen(c, sc, e);
  elemanlar(c, sc, e, secili);
  if (sc.ayna) ayna(c, sc, e);
  if (sc.b && sc.b->punta) punta(c, sc, e);
  sifir(c, sc, e);
  olculer(c, sc, e);
  if (sc.h && sc.h->cap > 0) ham_yazisi(c, *sc.h);
}

}  // namespace redav::profil_cizim
