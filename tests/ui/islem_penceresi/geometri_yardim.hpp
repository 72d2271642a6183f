// Fixtures of the geometry selection tests: hand-made profiles (elements
// with their sides set directly, no analysis), a geometry page built the
// way an interface builds it, and a drawing that tags each element on the
// recording canvas.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "render/tuval/kayit_tuvali.hpp"
#include "sahte_pencere.hpp"
#include "support/ui/sahte_form.hpp"

namespace redav::test {

struct Oge {
  Nokta2 a;
  Nokta2 b;
  std::string tur = "SILINDIR";
  std::string taraf = "DIS";
  bool yan = false;
  int yan_yon = 0;
};

// Straight elements with the given kinds and sides; extents from their ends.
inline std::shared_ptr<Profil> profil_yap(const std::vector<Oge>& ogeler) {
  auto pr = std::make_shared<Profil>();
  double z0 = 0, z1 = 0, r1 = 0;
  bool ilk = true;
  for (const Oge& o : ogeler) {
    Parca2 p("dogru", o.a, o.b, nullptr, o.tur);
    p.taraf = o.taraf;
    p.yan = o.yan;
    p.yan_yon = o.yan_yon;
    pr->parcalar.push_back(p);
    for (Nokta2 q : {o.a, o.b}) {
      z0 = ilk ? q.z : std::min(z0, q.z);
      z1 = ilk ? q.z : std::max(z1, q.z);
      r1 = ilk ? q.r : std::max(r1, q.r);
      ilk = false;
    }
  }
  pr->z_min = z0;
  pr->z_max = z1;
  pr->r_max = r1;
  return pr;
}

// A setup numbered 1 that machines z `z0` .. `z1`.
inline Baglama baglama(double z0 = -1000.0, double z1 = 1000.0, bool ters = false) {
  Baglama b;
  b.no = 1;
  b.isleme_z0 = z0;
  b.isleme_z1 = z1;
  b.ters = ters;
  return b;
}

// The widgets one build of the geometry page gives the model.
struct GeoWidgetlari {
  KayitTuvali gc{800, 400};
  SahteListe liste;
  SahteEtiket bilgi;
  SahteAgac agac;
  KayitTuvali fz_c{400, 170};
};

// Draws every element of `pr` as a line tagged "p<index>" under `d`, in
// index order.
inline void etiketli_ciz(TuvalArayuzu& c, const Profil& pr, GeoDonusum d) {
  c.sil();
  for (std::size_t i = 0; i < pr.parcalar.size(); ++i) {
    std::vector<double> k;
    for (Nokta2 p : pr.parcalar[i].noktalar()) {
      k.push_back(d.x0 + d.s * p.z);
      k.push_back(d.y0 - d.s * p.r);
    }
    c.create_line(k, {{"fill", "#111827"}, {"width", 2.0}, {"tags", "p" + std::to_string(i)}});
  }
}

// An operation window whose "Geometri" page is built as an interface
// builds it: the model's holders, fake widgets, the feature list wired to
// its selection handler. The drawing tags every element (transform `d`)
// and counts redraws.
struct GeoDuzeni : PencereDuzeni {
  std::vector<std::unique_ptr<GeoWidgetlari>> sayfalar;
  GeometriSayfaIcerigi icerik;
  GeoDonusum d{5.0, 600.0, 300.0};
  int cizimler = 0;
  int fz_cizimler = 0;

  GeoWidgetlari& wg() { return *sayfalar.back(); }
  // The canvas point where element i of the window's profile is drawn
  // half-way along its polyline.
  TuvalOlayi orta(std::size_t i) const {
    const Parca2& p = w->pr->parcalar[i];
    const Nokta2 m{(p.a().z + p.b().z) / 2, (p.a().r + p.b().r) / 2};
    return {d.x0 + d.s * m.z, d.y0 - d.s * m.r};
  }
  // The canvas point of the profile point q.
  TuvalOlayi nokta(Nokta2 q) const { return {d.x0 + d.s * q.z, d.y0 - d.s * q.r}; }
  Json zincir() const { return w->isl.geometri().value("parcalar", Json::array()); }
  std::string kaynak() const { return w->isl.geometri().value("kaynak", Json::object()).value("tur", ""); }
  GeometriSecimi& geo() { return w->geo; }

  // Opens `isl` on `pr` (null: no analysis) on its first page, drawn once.
  IslemPenceresi& ac_geo(Islem isl, std::shared_ptr<const Profil> pr, bool yeni = false) {
    port.tablo["Geometri"] = [this] {
      kurulan.push_back("Geometri");
      satirlar.clear();
      for (auto& s : sayfalar) {
        s->liste.olu = s->bilgi.olu = s->agac.olu = true;
      }
      auto& g = w->geo;
      g.cizim.geo = [this] {
        ++cizimler;
        if (w->pr) etiketli_ciz(*w->geo.sayfa.gc, *w->pr, d);
      };
      g.cizim.donusum = [this] { return d; };
      g.cizim.fz = [this] { ++fz_cizimler; };
      icerik = g._sayfa_geo();
      sayfalar.push_back(std::make_unique<GeoWidgetlari>());
      GeoWidgetlari& x = *sayfalar.back();
      if (icerik.tur == GeoSayfaTuru::zincir) {
        g.sayfa.gc = &x.gc;
        g.sayfa.geo_liste = &x.liste;
        g.sayfa.geo_bilgi = &x.bilgi;
      } else if (icerik.tur == GeoSayfaTuru::freze) {
        x.agac._secim = [this] { w->geo._fz_secim_degisti(); };
        g.sayfa.fz_agac = &x.agac;
        g.sayfa.fz_c = &x.fz_c;
        g._sayfa_geo_freze();
      }
    };
    IslemPenceresi& x = ac(std::move(isl), yeni, std::move(pr));
    // The canvas's first size event draws the page.
    x.geo._geo_ciz();
    return x;
  }
};

}  // namespace redav::test
