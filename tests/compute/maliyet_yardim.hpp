// Fixtures of the cost and quote tests: the worked cost example and small
// hand-made projects with computed paths.
#pragma once

#include <cstdint>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <unordered_map>

#include "compute/maliyet/metin.hpp"
#include "core/dil.hpp"
#include "geometry/profil/profil.hpp"
#include "model/islem/islem.hpp"
#include "model/proje.hpp"
#include "model/takim/takim.hpp"

namespace redav::test {

// An operation record in setup `baglama` with tool `takim_no`, computed with
// a path of `sure` minutes unless `sure` is none.
inline Islem maliyet_islemi(std::int64_t baglama, std::int64_t takim_no, const std::string& ad,
                            std::optional<double> sure) {
  Islem i;
  i.kayit = {{"id", 0}, {"tur", "dis_kaba"}, {"ad", ad}, {"baglama", baglama}, {"kapali", false},
             {"takim_no", takim_no}};
  if (sure) {
    auto y = std::make_shared<Yol>();
    y->sure = *sure;
    i._yol = y;
  }
  return i;
}

inline Baglama baglama_no(std::int64_t no) {
  Baglama b;
  b.no = no;
  return b;
}

// A part whose one loop is a Ø2r cylinder of length `boy` (right face at 0).
inline Profil silindir_profili(double r, double boy) {
  Profil pr;
  pr.donguler = {{{0.0, 0.0}, {0.0, r}, {-boy, r}, {-boy, 0.0}}};
  pr.z_min = -boy;
  pr.z_max = 0.0;
  pr.r_max = r;
  return pr;
}

// Default settings, steel, a solid Ø50 x 100 bar, a part of 100 000 mm3,
// setups 1 and 2, three operations of 2.0, 1.5 and 0.5 min in setups 1, 2, 1.
struct MaliyetOrnegi {
  Proje proje;
  Profil pr = silindir_profili(10.0, 1000.0 / std::numbers::pi);

  MaliyetOrnegi() {
    proje.ham.tur = "cubuk";
    proje.ham.cap = 50.0;
    proje.ham.boy = 100.0;
    proje.baglamalar = {baglama_no(1), baglama_no(2)};
    proje.islemler = {maliyet_islemi(1, 1, "Alın tornalama", 2.0), maliyet_islemi(2, 1, "Kaba dış", 1.5),
                      maliyet_islemi(1, 1, "Finiş dış", 0.5)};
  }
};

// A fixed date for the quote pages and the history.
inline maliyet::Tarih sabit_tarih() { return {2026, 3, 7}; }

// English chosen with a small dictionary for the lifetime of the object.
class Ingilizce {
 public:
  explicit Ingilizce(std::unordered_map<std::string, std::string> sozluk) {
    dil::sozluk_ayarla(std::move(sozluk));
    dil::sec("en");
  }
  ~Ingilizce() {
    dil::sec("tr");
    dil::sozluk_ayarla({});
  }
  Ingilizce(const Ingilizce&) = delete;
  Ingilizce& operator=(const Ingilizce&) = delete;
};

}  // namespace redav::test
