// Painter's-algorithm drawing of a revolved mesh as a flat-shaded solid:
// the facets that face the viewer, optional flat-coloured milling polygons
// and optional edge circles, sorted far to near and painted into one RGB
// image, with the pick list of the drawn facets.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "geometry/gorunum/gorunum.hpp"
#include "geometry/gorunum/palet.hpp"
#include "render/kati/ag.hpp"
#include "render/resim/rgb_resim.hpp"

namespace redav::kati {

// A flat polygon in the mesh frame (a along the axis) with its own colour,
// drawn over the facet it lies on.
struct FrezePoligonu {
  std::vector<Vek3> noktalar;
  Rgb renk;
};

// One drawn facet: its mean depth, its screen quad x0, y0, ..., x3, y3 and
// its label (a profile element index).
struct SecimKaydi {
  double derinlik = 0.0;
  std::array<double, 8> xy{};
  int etiket = 0;
};

struct Boyut {
  int W = 0;
  int H = 0;
};

struct KatiSecenek {
  // Labels drawn in SECIM.
  std::unordered_set<int> secili;
  std::vector<FrezePoligonu> freze_poligonlari;
  // Draw the circles of the corner rings.
  bool kenar_ciz = true;
  // Base colours of labels; they win over the selection.
  std::unordered_map<int, Rgb> renkler;
  // Background of the picture.
  Rgb zemin = ZEMIN_RGB;
};

// A drawable item: depth (larger is nearer), kind (0 filled polygon, 1 line
// segment), its screen points in KatiOgeleri::noktalar, colour, label (-1
// for milling polygons and edges).
struct KatiOge {
  double d = 0.0;
  int tur = 0;
  std::uint32_t bas = 0;
  std::uint32_t adet = 0;
  Rgb renk;
  Etiket et = -1;
};

struct KatiOgeleri {
  std::vector<KatiOge> ogeler;
  std::vector<double> noktalar;
  std::span<const double> pts(const KatiOge& o) const { return {noktalar.data() + o.bas, o.adet}; }
};

struct KatiCizim {
  RgbResim resim;
  // [(derinlik, xy, etiket)]: the drawn facets with a label >= 0, far to near.
  std::vector<SecimKaydi> secim;
  // Drawn items: facets kept, milling polygons, edge segments.
  int adet = 0;
};

// The items of one drawing, sorted far to near (stable: at equal depth
// facets, then milling polygons, then edges). A view point (x, y, d) lands
// at (kay.x + x * olcek, kay.y - y * olcek). Facets seen edge-on or from
// behind (view normal depth <= 1e-6) are dropped.
KatiOgeleri kati_ogeleri(const Ag& ag, double yaw, double pitch, double olcek, EkranNoktasi kay,
                         const KatiSecenek& secenek = {});

// Paints the items into a boyut.W x boyut.H picture on secenek.zemin.
// Throws std::invalid_argument for a size outside the image limits.
KatiCizim ciz(const Ag& ag, double yaw, double pitch, double olcek, EkranNoktasi kay, Boyut boyut,
              const KatiSecenek& secenek = {});

// Shading factor of a facet whose unit normal in the view frame is
// (nx, ny, nd): ambient, diffuse toward ISIK, facing the viewer, highlight.
double parlaklik(double nx, double ny, double nd);

}  // namespace redav::kati
