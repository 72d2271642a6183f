// The analysis driver: axis, right-face origin, face conversion, threads,
// then merging, chaining and recognition.
#include <algorithm>
#include <cmath>
#include <set>

#include "core/hata.hpp"
#include "core/sayi.hpp"
#include "geometry/profil/asamalar.hpp"
#include "geometry/step/model.hpp"

namespace redav {
namespace {

using namespace step_oku;

bool sonlu(const Vektor3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

std::shared_ptr<const Profil> analiz(std::shared_ptr<const Model> model, std::optional<Eksen> eksen, bool ters) {
  if (!model) throw KullaniciHatasi("Model yok.");
  auto pr = std::make_shared<Profil>();
  pr->model = model;
  pr->uyarilar = model->uyarilar;

  if (!eksen) {
    const std::vector<EksenAdayi> adaylar = eksen_adaylari(*model);
    if (adaylar.empty()) {
      throw KullaniciHatasi("Dönel yüzey (silindir / koni) bulunamadı — bu bir torna parçası değil gibi görünüyor.");
    }
    eksen = adaylar[0].eksen;
    if (adaylar.size() > 1 && adaylar[1].agirlik > 0.5 * adaylar[0].agirlik) {
      pr->uyarilar.push_back("Birden fazla güçlü eksen adayı var — eksen listesinden kontrol edin.");
    }
  }
  if (!sonlu(eksen->o()) || !sonlu(eksen->z())) throw KullaniciHatasi("Eksen geçersiz (sonlu olmayan değer).");
  if (ters) eksen = Eksen(eksen->o(), carp(eksen->z(), -1.0));

  // Boundary points of every face, read once.
  std::vector<std::vector<Vektor3>> noktalar;
  noktalar.reserve(model->yuzeyler.size());
  double toplam = 0.0, zmin = 0.0, zmax = 0.0;
  std::size_t sayi = 0;
  for (const Yuzey& y : model->yuzeyler) {
    noktalar.push_back(y.noktalar());
    for (const Vektor3& p : noktalar.back()) {
      const double z = eksen->eksenel(p);
      if (!std::isfinite(z)) continue;
      toplam += z;
      zmin = sayi ? std::min(zmin, z) : z;
      zmax = sayi ? std::max(zmax, z) : z;
      ++sayi;
    }
  }
  if (sayi == 0) throw KullaniciHatasi("Modelin yüzeylerinde sınır noktası yok; profil çıkarılamadı.");
  const Eksen kayik(ekle(eksen->o(), carp(eksen->z(), zmax)), eksen->z());
  pr->eksen = kayik;
  const double z_ort = toplam / static_cast<double>(sayi) - zmax;
  const std::pair<double, double> uclar{zmin - zmax, 0.0};

  std::set<ParcaAnahtari> gorulen;
  for (std::size_t i = 0; i < model->yuzeyler.size(); ++i) {
    const Yuzey& y = model->yuzeyler[i];
    std::optional<Parca2> p;
    try {
      p = profil::yuzey_profili(y, kayik, noktalar[i], z_ort, uclar);
    } catch (const std::bad_alloc&) {
      throw;
    } catch (const std::exception& e) {
      pr->uyarilar.push_back("Yüzey #" + std::to_string(y.no) + ": " + e.what());
      pr->freze.push_back(&y);
      continue;
    }
    if (!p) {
      pr->freze.push_back(&y);
      continue;
    }
    if (!p->sonlu_mu() || !(p->uzunluk() >= 1e-9)) {
      pr->uyarilar.push_back("Yüzey #" + std::to_string(y.no) + ": bozuk profil öğesi atlandı (uzunluğu sıfır ya da sonlu değil).");
      continue;
    }
    if (gorulen.insert(p->anahtar()).second) pr->parcalar.push_back(std::move(*p));
  }
  noktalar.clear();
  noktalar.shrink_to_fit();

  profil::_helis_disler(*pr, kayik);
  if (pr->parcalar.empty()) throw KullaniciHatasi("Bu eksen etrafında dönel yüzey yok.");

  profil::profili_tamamla(*pr);
  profil::_freze_ozellikleri(*pr);
  return pr;
}

OkumaVeAnaliz oku_ve_analiz(const std::filesystem::path& yol, bool ters, int eksen_no, std::optional<long long> govde) {
  OkumaVeAnaliz s;
  s.model = Model::oku(yol, govde);
  s.adaylar = eksen_adaylari(*s.model);
  std::optional<Eksen> eksen;
  if (!s.adaylar.empty() && eksen_no >= 0 && static_cast<std::size_t>(eksen_no) < s.adaylar.size()) {
    eksen = s.adaylar[static_cast<std::size_t>(eksen_no)].eksen;
  }
  s.profil = analiz(s.model, eksen, ters);
  return s;
}

}  // namespace redav
