// The solid renderer on a canvas: the drawing handed over as the canvas's
// picture with its pick list kept on the canvas, picking from that list, the
// stock wire as canvas lines, and an off-screen canvas that only keeps the
// picture.
#pragma once

#include <memory>
#include <optional>

#include "geometry/gorunum/gorunum.hpp"
#include "render/kati/ag.hpp"
#include "render/kati/ciz.hpp"
#include "render/kati/nokta_sec.hpp"
#include "render/tuval/kayit_tuvali.hpp"
#include "render/tuval/tuval.hpp"

namespace redav {
struct Profil;
struct Proje;
}  // namespace redav

namespace redav::kati {

// Draws the mesh (see the image form of ciz) into a picture of `boyut`, or of
// the canvas size (each side at least 2) when none is given, hands it to the
// canvas's picture slot at (0, 0) and stores the pick list in c.kati_secim
// (a std::vector<SecimKaydi>). Clears nothing. Returns the drawn item count.
int ciz(TuvalArayuzu& c, const Ag& ag, double yaw, double pitch, double olcek, EkranNoktasi kay,
        const KatiSecenek& secenek = {}, std::optional<Boyut> boyut = std::nullopt);

// Picking on the pick list of the last solid drawing on this canvas; nothing
// when the canvas holds none.
std::optional<int> nokta_sec(const TuvalArayuzu& c, double x, double y);

// The raw stock as an orange dashed wire ("fill" HAM, "dash" (5, 3), no width
// and no tags): the lines of ham_tel_cizgileri, one create_line each.
void ham_tel(TuvalArayuzu& c, const Proje* proje, const Profil* pr, double yaw, double pitch, double olcek,
             EkranNoktasi kay, int n = 48);

// An off-screen canvas of a fixed size: a solid drawing on it leaves its
// picture in kati_resmi (replaced by each drawing) and its pick list in
// kati_secim. Other calls are recorded as on the recording canvas.
class SahteTuval : public KayitTuvali {
 public:
  SahteTuval(int w, int h) : KayitTuvali(w, h) {}
  void kati_img(const ResimGorunumu& r) override { kati_resmi = rgb_kopyasi(r); }

  // Null until a solid drawing has run on this canvas.
  std::shared_ptr<const RgbResmi> kati_resmi;
};

}  // namespace redav::kati
