#include "sistem_parcalar.hpp"

#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>

#include "geometry/kurulum/kurulum.hpp"
#include "geometry/step/model.hpp"
#include "model/islem/varsayilan.hpp"
#include "model/islem/yasam.hpp"
#include "model/takim/hazir.hpp"
#include "model/tezgah_kutuphane.hpp"

namespace redav::sistem {
namespace {

using test::P3;
using test::StepUretici;

// Ø50 × 40 at the chuck end with a 1 × 45° chamfer on its edge, a shoulder
// with an R2 fillet into Ø36, a 1 × 45° chamfer at the free end (z 0 .. 80).
void kademeli_mil_ciz(StepUretici& u) {
  u.cizgiler({{0, 0}, {0, 25}, {39, 25}, {40, 24}, {40, 20}});
  u.torus({42, 20}, 2, {40, 20}, {42, 18});
  u.cizgiler({{42, 18}, {79, 18}, {80, 17}, {80, 0}});
}

// Ø40 × 30, then Ø30 with a 3 mm groove to Ø24 and a thread zone Ø30 of
// 36 mm ending in a 1 × 45° chamfer (z 0 .. 90).
void disli_mil_ciz(StepUretici& u) {
  u.cizgiler({{0, 0}, {0, 20}, {30, 20}, {30, 15}, {50, 15}, {50, 12}, {53, 12}, {53, 15}, {89, 15}, {90, 14},
              {90, 0}});
}

// Ø48 × 50 bushing: Ø30 through bore, a 3 mm inner groove to Ø34, a
// 1.5 × 45° inner chamfer and a 1 × 45° outer chamfer at the free end.
void burc_ciz(StepUretici& u) {
  u.cizgiler({{0, 15}, {0, 24}, {49, 24}, {50, 23}, {50, 16.5}, {48.5, 15}, {30, 15}, {30, 17}, {27, 17}, {27, 15},
              {0, 15}});
}

// Flange Ø80 × 15 with chamfers, hub Ø40 × 45, a blind Ø10 hole 30 deep
// from the free face with a 118° drill point.
void flansli_ciz(StepUretici& u) {
  const double uc = 5.0 / std::tan(59.0 * 3.14159265358979323846 / 180.0);
  u.cizgiler({{0, 0}, {0, 39}, {1, 40}, {14, 40}, {15, 39}, {15, 20}, {59, 20}, {60, 19}, {60, 5}, {30, 5},
              {30 - uc, 0}});
}

// Ø20 over 110 mm and Ø16 over 40 mm: stick-out far beyond three diameters.
void ince_mil_ciz(StepUretici& u) {
  u.cizgiler({{0, 0}, {0, 10}, {110, 10}, {110, 8}, {149, 8}, {150, 7}, {150, 0}});
}

// Ø70 × 20 flange and Ø60 hub, Ø24 through bore, a Ø40 recess on the
// flange face and a Ø36 recess on the hub face: both faces need turning.
void iki_yuzlu_ciz(StepUretici& u) {
  u.cizgiler({{0, 20}, {0, 35}, {20, 35}, {20, 30}, {49, 30}, {50, 29}, {50, 18}, {38, 18}, {38, 12}, {12, 12},
              {12, 20}, {0, 20}});
}

StepUretici uretici(void (*ciz)(StepUretici&), P3 o = {}, P3 z = {0, 0, 1}, bool inc = false) {
  StepUretici u(o, z, inc);
  ciz(u);
  return u;
}

const std::vector<std::string> kDisTurler = {"alin", "dis_kaba", "dis_finis", "kesme"};

std::vector<ParcaTanimi> tablo() {
  return {
      {"kademeli_mil", [] { return uretici(kademeli_mil_ciz); }, kDisTurler, "", "iki"},
      {"disli_mil",
       [] { return uretici(disli_mil_ciz); },
       {"alin", "dis_kaba", "dis_finis", "dis_kanal", "dis_dis", "kesme"},
       "",
       "tek"},
      {"burc",
       [] { return uretici(burc_ciz); },
       {"alin", "dis_kaba", "dis_finis", "punta", "delme", "ic_kaba", "ic_finis", "ic_kanal", "ic_dis", "kesme"},
       "",
       "tek"},
      {"flansli",
       [] { return uretici(flansli_ciz); },
       {"alin", "dis_kaba", "dis_finis", "punta", "delme", "kesme"},
       "",
       "iki"},
      {"ince_mil", [] { return uretici(ince_mil_ciz); }, {"alin", "dis_kaba", "dis_finis", "kesme"}, "", "tek"},
      {"iki_yuzlu",
       [] { return uretici(iki_yuzlu_ciz); },
       {"alin", "dis_kaba", "dis_finis", "punta", "delme", "ic_kaba", "ic_finis"},
       "",
       "iki"},
      {"inc_mil", [] { return uretici(kademeli_mil_ciz, {}, {0, 0, 1}, true); }, kDisTurler, "", "iki"},
      {"egik_eksen",
       [] { return uretici(disli_mil_ciz, {10, -20, 30}, {1, 2, 3}); },
       {"alin", "dis_kaba", "dis_finis", "dis_kanal", "dis_dis", "kesme"},
       "",
       "tek"},
      {"karsi_ayna",
       [] { return uretici(disli_mil_ciz); },
       {"alin", "dis_kaba", "dis_finis", "dis_kanal", "dis_dis", "kesme"},
       "Karşı aynalı torna (Fanuc)",
       "karsi"},
  };
}

Islenmis isle(const ParcaTanimi& d) {
  auto hp = islem::HesapProfili::olustur(analiz(step_oku::Model::metinden(d.uret().metin())));
  std::vector<Json> takimlar;
  for (const Takim& t : takim::varsayilan_takimlar()) takimlar.push_back(t.sozluk());
  const Tezgah* tz = nullptr;
  for (const Tezgah& t : tezgah::VARSAYILAN)
    if (t.ad == d.tezgah) tz = &t;
  if (!d.tezgah.empty() && !tz) throw std::invalid_argument("no built-in machine " + d.tezgah);
  Proje p = ilk_proje(hp->pr(), "D:\\isler\\" + d.ad + ".step", 0, false, tz, nullptr, &takimlar);
  const bool cubuktan = p.mod == "tek" || p.mod == "karsi";
  for (const Baglama& b : std::vector<Baglama>(p.baglamalar)) {
    for (const std::string& tur : d.turler) {
      // Parting off belongs to the bar's own setup.
      if (tur == "kesme" && (!cubuktan || b.no != p.baglamalar.front().no)) continue;
      Islem isl = islem::varsayilan_islem(p, hp->islem_profili(), tur, b.no);
      // A type applies where its default finds a tool and, for the types
      // that machine chosen elements, something to machine.
      if (isl.takim_no() == 0) continue;
      if (tur != "alin" && tur != "kesme" && isl.geometri().value("parcalar", Json::array()).empty()) continue;
      islem::yeni_islem_ekle(p, std::move(isl), p.islemler.size());
    }
  }
  islem::HesapSonucu r = islem::hesapla_hepsi(p, *hp);
  return {hp, std::move(p), std::move(r)};
}

}  // namespace

const std::vector<ParcaTanimi>& parcalar() {
  static const std::vector<ParcaTanimi> t = tablo();
  return t;
}

const ParcaTanimi& parca(const std::string& ad) {
  for (const ParcaTanimi& d : parcalar())
    if (d.ad == ad) return d;
  throw std::invalid_argument("no test part " + ad);
}

const Islenmis& islenmis(const std::string& ad) {
  static std::mutex kilit;
  static std::map<std::string, std::unique_ptr<const Islenmis>> hazir;
  std::lock_guard<std::mutex> l(kilit);
  auto& yer = hazir[ad];
  if (!yer) yer = std::make_unique<const Islenmis>(isle(parca(ad)));
  return *yer;
}

}  // namespace redav::sistem
