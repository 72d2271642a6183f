#include "render/kati/tuval_cizim.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "render/kati/ham_tel.hpp"

namespace redav::kati {

int ciz(TuvalArayuzu& c, const Ag& ag, double yaw, double pitch, double olcek, EkranNoktasi kay,
        const KatiSecenek& secenek, std::optional<Boyut> boyut) {
  const Boyut b = boyut ? *boyut : Boyut{std::max(c.winfo_width(), 2), std::max(c.winfo_height(), 2)};
  KatiCizim k = ciz(ag, yaw, pitch, olcek, kay, b, secenek);
  c.kati_img(ResimGorunumu{k.resim.W(), k.resim.H(), 3, k.resim.veri()});
  c.kati_secim = std::move(k.secim);
  return k.adet;
}

std::optional<int> nokta_sec(const TuvalArayuzu& c, double x, double y) {
  const auto* secim = std::any_cast<std::vector<SecimKaydi>>(&c.kati_secim);
  if (!secim) return std::nullopt;
  return nokta_sec(*secim, x, y);
}

void ham_tel(TuvalArayuzu& c, const Proje* proje, const Profil* pr, double yaw, double pitch, double olcek,
             EkranNoktasi kay, int n) {
  for (std::vector<double>& l : ham_tel_cizgileri(proje, pr, yaw, pitch, olcek, kay, n))
    c.create_line(Koordinatlar(std::move(l)), Secenekler{{"fill", HAM}, {"dash", std::vector<double>{5, 3}}});
}

}  // namespace redav::kati
