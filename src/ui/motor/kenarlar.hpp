// The 3D data the views draw besides the solid: the model's edges and the
// outlines of the planar off-axis milling faces, converted once per load or
// analysis into the 3D view frame of the rotation axis: for a model point p,
// a = (p - o)·z, b = (p - o)·x, c = (p - o)·y with x = dik_vektor(z) and
// y = z × x (right-handed). Without an analysis the frame is the model's
// own: o = 0, z = (0, 0, 1), so (px, py, pz) becomes (pz, py, -px).
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "geometry/gorunum/palet.hpp"
#include "geometry/step/deger.hpp"
#include "geometry/step/vektor.hpp"

namespace redav {

namespace step_oku {
class Model;
struct Yuzey;
}
struct Profil;

// A point (a, b, c) of the 3D view frame, mm.
using Nokta3B = std::array<double, 3>;


// The frame an edge preparation used: origin, axis direction, direction of
// b and direction of c (model coordinates).
struct EksenCercevesi {
  step_oku::Vektor3 o;
  step_oku::Vektor3 z;
  step_oku::Vektor3 x;
  step_oku::Vektor3 y;
};

// One model edge in the view frame: its sampled points in their stored
// order (at least two), whether it borders an off-axis milling face, and the
// numbers of every face whose loops hold it (sorted, each once). The spans
// point into the buffers of the list that holds the edge.
struct KenarCizgisi {
  std::span<const Nokta3B> noktalar;
  bool freze = false;
  std::span<const step_oku::VarlikNo> yuzeyler;
};

// The edges of one preparation. Points and face numbers lie in two flat
// buffers (the points, edge after edge, serve as one vertex array); the
// list is immutable once built and cannot be copied, only moved.
class KenarListesi {
 public:
  KenarListesi() = default;
  KenarListesi(const KenarListesi&) = delete;
  KenarListesi& operator=(const KenarListesi&) = delete;
  KenarListesi(KenarListesi&&) = default;
  KenarListesi& operator=(KenarListesi&&) = default;

  std::size_t size() const { return kenarlar_.size(); }
  bool empty() const { return kenarlar_.empty(); }
  const KenarCizgisi& operator[](std::size_t i) const { return kenarlar_[i]; }
  auto begin() const { return kenarlar_.begin(); }
  auto end() const { return kenarlar_.end(); }
  // Every point of every edge, edge after edge.
  const std::vector<Nokta3B>& tum_noktalar() const { return noktalar_; }

 private:
  friend struct KenarYapici;
  std::vector<Nokta3B> noktalar_;
  std::vector<step_oku::VarlikNo> yuzeyler_;
  std::vector<KenarCizgisi> kenarlar_;
};

// One planar milling face's outer loop as a flat polygon (at least three
// points) with its colour.
struct FrezePoligonu {
  std::vector<Nokta3B> noktalar;
  kati::Rgb renk = kati::FREZE;
};

// The frame of an analysis' axis, or of the model itself without one.
EksenCercevesi eksen_cercevesi(const Profil* pr);

// (p - o)·z, (p - o)·x, (p - o)·y.
inline Nokta3B cerceveye(const EksenCercevesi& c, const step_oku::Vektor3& p) {
  step_oku::Vektor3 v = step_oku::cikar(p, c.o);
  return {step_oku::nokta_c(v, c.z), step_oku::nokta_c(v, c.x), step_oku::nokta_c(v, c.y)};
}

struct KenarHazirligi {
  std::shared_ptr<const KenarListesi> kenarlar;
  // The frame used; nothing when no model was given.
  std::optional<EksenCercevesi> cerceve;
};

// Every drawable edge of the model once, in the order faces, loops, edges
// first meet it (an edge shared by faces is the same object in each); an
// edge of fewer than two points is left out. Flags and face numbers cover
// every face of the edge. No model: an empty list and no frame.
KenarHazirligi kenarlari_hazirla(const step_oku::Model* model, const Profil* pr);
// The same over a list of faces (the model's).
KenarHazirligi kenarlari_hazirla(const std::vector<step_oku::Yuzey>& yuzeyler, const Profil* pr);

// The outer loops of the planar faces of `pr.freze`, face by face, loop by
// loop, in the frame. The loop is followed: an edge whose end, not its
// start, meets the point reached so far is walked backwards (and the first
// edge turned when only its start meets the second); points where edges
// join stay listed twice. Loops of fewer than three points are dropped.
std::vector<FrezePoligonu> freze_poligonlari(const Profil& pr, const EksenCercevesi& c);

}  // namespace redav
