// The STEP model: the faces of one solid body with their boundary edges
// sampled into points, the solid bodies of the file, units and warnings.
//
// Frames and units: every length is in millimetres and every angle in
// radians; points, directions and frames of faces and edges are in the frame
// of the chosen body's assembly root (the body transform T_ applied).
//
// A model is built once by one thread and then handed over read-only
// (std::shared_ptr<const Model>). Its internal caches are guarded, so the
// const readers may still be called from any thread afterwards.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/json.hpp"
#include "geometry/step/varlik_tablosu.hpp"
#include "geometry/step/yer.hpp"

namespace redav::step_oku {

// A file that would need far more samples or B-spline work than its size
// can justify (many edges sharing one curve, huge shared control lists):
// reading ends with this error instead of exhausting memory or time.
class SinirHatasi : public StepHatasi {
 public:
  using StepHatasi::StepHatasi;
};

// Exact curve of a circle ("DAIRE": r1 == r2 == radius) or an ellipse
// ("ELIPS": r1 along the frame's x, r2 along its y), in millimetres.
struct KenarEgrisi {
  Yer yer;
  double r1 = 0.0;
  double r2 = 0.0;
};

// One sampled boundary edge.
struct Kenar {
  // EDGE_CURVE id; for the pseudo-edges of vertex and polygon loops, the loop's id.
  VarlikNo no = 0;
  // Samples from the start vertex to the end vertex (mm, body frame). The
  // oriented edge's own flag is never applied.
  std::vector<Vektor3> noktalar;
  // "DOGRU" (line, polyline, polygon loop), "DAIRE", "ELIPS", "SPLINE",
  // "NOKTA" (vertex loop) or "DIGER" (any other curve: the chord).
  std::string tur;
  std::optional<KenarEgrisi> egri;  // set for "DAIRE" and "ELIPS" only
};
using KenarPtr = std::shared_ptr<const Kenar>;

// A boundary loop: outer flag and its edges in loop order. An edge shared by
// several loops or faces is the same Kenar object everywhere.
struct Dongu {
  bool dis = false;
  std::vector<KenarPtr> kenarlar;
};

// One face of the chosen body.
struct Yuzey {
  VarlikNo no = 0;  // ADVANCED_FACE or FACE_SURFACE id
  // "DUZLEM", "SILINDIR", "KONI", "TORUS", "KURE", "DONEL" or "DIGER".
  std::string tur;
  std::optional<Yer> yer;  // surface placement; none for "DIGER"
  // Sizes in mm and radians: "r" (SILINDIR, KURE), "r" and "yari_aci" (KONI),
  // "R" and "r" (TORUS), nothing (DUZLEM, DONEL); for "DIGER" the text "ad",
  // the surface entity's kind ("*KARMA" for a complex entity).
  Json parametre = Json::object();
  // False exactly when the face's same-sense flag is .F.: the surface's own
  // normal then points into the material.
  bool ayni_yon = true;
  std::vector<Dongu> donguler;  // in the order of the face's bounds
  std::string ad;               // the face's name, "" when unset or empty

  // Every sample point of every edge of every loop, in order (points shared
  // by consecutive edges appear once per edge).
  std::vector<Vektor3> noktalar() const;
};

// A surface read from its entity: kind, placement and sizes (see Yuzey).
struct YuzeyTanimi {
  std::string tur;
  std::optional<Yer> yer;
  Json parametre = Json::object();
};

// The face ids of a solid: sorted, unique, shared by every placement of it.
class YuzeyKumesi {
 public:
  YuzeyKumesi();
  explicit YuzeyKumesi(std::vector<VarlikNo> idler);  // sorted and made unique here
  std::size_t size() const { return idler_->size(); }
  bool empty() const { return idler_->empty(); }
  bool icerir(VarlikNo no) const;
  std::span<const VarlikNo> idler() const { return *idler_; }
  auto begin() const { return idler_->begin(); }
  auto end() const { return idler_->end(); }

 private:
  std::shared_ptr<const std::vector<VarlikNo>> idler_;
};

// One placement of one solid body of the file.
struct GovdeKaydi {
  std::string ad;          // solid name (+ " (n)" when it is placed more than once)
  YuzeyKumesi yuzeyler;    // all faces of its shells
  Donusum T;               // body coordinates -> assembly root
  VarlikNo no = 0;         // solid entity id
  // Volume (mm³) of the axis-aligned box around the raw corner points of the
  // 400 lowest face ids, each side at least 0.001; the face count when no
  // corner point could be read.
  double hacim = 0.0;
};

// Points of a sampled curve with their kind and exact curve.
struct EgriOrnekleri {
  std::vector<Vektor3> noktalar;
  std::string tur;
  std::optional<KenarEgrisi> egri;
};

class Model {
 public:
  // Reads a file (at most kEnBuyukDosya bytes): UTF-8, or Latin-1 when the
  // bytes are not valid UTF-8. `govde` chooses a body of an assembly by its
  // index in govdeler. Throws KullaniciHatasi (StepHatasi) with a Turkish text.
  static std::shared_ptr<const Model> oku(const std::filesystem::path& yol,
                                          std::optional<long long> govde = std::nullopt);
  // From STEP text already in memory (kaynak "", no body index).
  static std::shared_ptr<const Model> metinden(std::string metin);

  // Reads units, then the bodies, chooses one, then reads its faces. Throws
  // when the units cannot be read, when a face's bounds or loops cannot be
  // read, and "STEP dosyasında katı model yüzeyi bulunamadı (sadece tel kafes
  // / nokta olabilir)." when no face results. Partial problems (an
  // unreadable face, edge or assembly structure) become warnings.
  explicit Model(Dosya dosya, std::string kaynak = "", std::optional<long long> govde = std::nullopt);

  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;

  static constexpr std::uintmax_t kEnBuyukDosya = 1024ull * 1024ull * 1024ull;

  Dosya d;                      // the entity table, kept for lookups
  std::string kaynak;           // file path, "" for text
  double uzunluk = 1.0;         // millimetres per length unit of the file
  double aci = 1.0;             // radians per plane-angle unit of the file
  std::string birim_adi = "mm"; // display name of the length unit
  std::vector<std::string> uyarilar;  // warnings in the order they arose
  std::optional<Donusum> T_;    // the chosen body's transform; none without bodies
  std::vector<Yuzey> yuzeyler;  // faces of the chosen body, in reading order
  std::vector<GovdeKaydi> govdeler;  // every placement of every solid
  int govde_no = -1;            // index into govdeler; -1 when it is empty

  // "1. Mil  [12 yüzey]", one per body record.
  std::vector<std::string> govde_adlari() const;
  // Every sampled EDGE_CURVE once, in the order first sampled.
  std::vector<KenarPtr> kenarlar() const;

  // ---- Readers in the model frame (mm, body transform applied). Each throws
  // StepHatasi for a malformed or missing entity.
  Vektor3 nokta(VarlikNo no) const;  // CARTESIAN_POINT or VERTEX_POINT; cached
  Vektor3 yon(VarlikNo no) const;    // DIRECTION or VECTOR, unit length
  Yer yer(VarlikNo no) const;        // axis placement; a missing axis is the turned (0, 0, 1)
  KenarPtr kenar(VarlikNo no) const; // EDGE_CURVE, sampled once and cached

  // ---- Raw readers in the file's own frame (mm, no body transform, no cache).
  Vektor3 _ham_nokta(VarlikNo no) const;
  Vektor3 _ham_yon(VarlikNo no) const;
  Donusum _yerlesim(VarlikNo no) const;  // placement -> its transform

  Vektor3 _donustur(Vektor3 p) const;  // by T_, or unchanged without it
  Vektor3 _dondur(Vektor3 v) const;    // rotation of T_ only, not normalised
  static Donusum _bilesik(const Donusum& A, const Donusum& B) { return bilesik(A, B); }
  static Donusum _ters(const Donusum& A) { return ters(A); }

  // Samples curve `egri_no` from p0 to p1 (ayni: the edge runs along the
  // curve's own direction; used by circles and ellipses only).
  EgriOrnekleri _egri_noktalari(VarlikNo egri_no, Vektor3 p0, Vektor3 p1, bool ayni) const;
  // Arc of the ellipse (circle when r1 == r2) of `yer` from p0 to p1:
  // n + 1 points, n = max(n_min, ⌊|sweep| / 2π × 72⌋). A zero radius throws.
  static std::vector<Vektor3> _yay(const Yer& yer, double r1, double r2, Vektor3 p0, Vektor3 p1, bool ayni,
                                   int n_min = 12);
  // Samples of a B-spline curve entity, or nothing when it cannot be used
  // (the edge is then its chord).
  std::optional<std::vector<Vektor3>> _bspline(VarlikNo no) const;
  YuzeyTanimi _yuzey_tanimi(VarlikNo no) const;
  // Raw corner points of a face for the body size: edge start vertices and
  // centre ± radius on each axis for circles.
  std::vector<Vektor3> _yuz_tepeleri(VarlikNo yuz_no) const;

  // Limits against hostile files.
  static constexpr int kEnUzunZincir = 64;            // VERTEX_POINT/VECTOR/curve references followed
  static constexpr int kEnBuyukDerece = 25;           // B-spline degree
  static constexpr std::size_t kEnCokKontrol = 10000; // B-spline control points
  static constexpr std::size_t kEnCokGovde = 10000;   // body records of one file
  // Edge sample points of one model: a base plus half a point per byte of
  // text (real files need well under a fifth); B-spline blending steps: a
  // base plus 16 per byte.
  static constexpr std::uint64_t kTabanOrnek = 4'000'000;
  static constexpr std::uint64_t kTabanIs = 100'000'000;

 private:
  void _birimleri_oku();
  std::vector<GovdeKaydi> _govdeleri_bul(std::vector<std::string>& notlar) const;
  void _yuzeyleri_oku(const YuzeyKumesi* izinli);
  std::optional<double> donusum_carpani(const StepDegeri& olcu) const;
  Vektor3 nokta_oku(VarlikNo no, bool ham) const;
  Vektor3 yon_oku(VarlikNo no, bool ham) const;

  std::uint64_t ornek_siniri_ = 0, is_siniri_ = 0;
  mutable std::atomic<std::uint64_t> ornek_sayaci_{0}, is_sayaci_{0};

  mutable std::mutex kilit_;  // guards the two caches below
  mutable std::unordered_map<VarlikNo, Vektor3> _nokta;
  mutable std::unordered_map<VarlikNo, KenarPtr> _kenar;
  mutable std::vector<KenarPtr> kenar_sirasi_;
};

// One point of a B-spline by de Boor's algorithm on homogeneous points:
// degree p, knots U (non-decreasing, size P.size() + p + 1), control points
// P, weights W (at least P.size()), parameter u.
Vektor3 _de_boor(int p, std::span<const double> U, std::span<const Vektor3> P, std::span<const double> W,
                 double u);

}  // namespace redav::step_oku
