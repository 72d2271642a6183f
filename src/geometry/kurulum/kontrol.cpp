#include "geometry/kurulum/kontrol.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/sayi.hpp"
#include "geometry/kurulum/ham_poligonu.hpp"
#include "geometry/kurulum/kesit_olcu.hpp"
#include "geometry/kurulum/kurulum_ic.hpp"
#include "geometry/kurulum/sabitler.hpp"
#include "geometry/kurulum/stl_zarfi.hpp"

namespace redav {
namespace {

using namespace kurulum;

std::string f(double v) { return _f(v, 2); }
std::string on_ek(const Baglama& b) { return std::to_string(b.no) + ". bağlama: "; }
bool cubuktan(const std::string& mod) { return mod == "tek" || mod == "karsi"; }
double pozitif(double v) { return std::isfinite(v) && v > 0.0 ? v : 0.0; }

class Denetim {
 public:
  Denetim(const Proje& p, const Profil& pr)
      : p_(p), pr_(pr), h_(p.ham), tz_(p.tz()), ko_(pr), poli_(ham_poligonu(p, pr)),
        kapsam_(ham_kapsami(h_, poli_, pr)) {}

  std::vector<std::string> calis() {
    ham();
    for (const Baglama& b : p_.baglamalar) ayna(b);
    mil_deligi();
    x_kursu();
    canli();
    karsi_ayna();
    for (const Baglama& b : p_.baglamalar) kavrama(b);
    for (const Baglama& b : p_.baglamalar) cikma_(b);
    for (const Baglama& b : p_.baglamalar) punta(b);
    bolgeler();
    return std::move(m_);
  }

 private:
  void ham() {
    if (h_.tur == "stl" && stl_zarfi(h_.stl_yolu, pr_).empty()) {
      m_.push_back("Ham çapı Ø bilinmiyor: STL dosyasından parça ekseni etrafında zarf çıkmadı.");
      return;
    }
    if (!(h_.cap > 0.0)) m_.push_back("Ham çapı (Ø" + f(h_.cap) + ") sıfır; çapı girin ya da otomatik hesaplamayı açın.");
    if (!(h_.boy > 0.0)) m_.push_back("Ham boyu (" + f(h_.boy) + " mm) sıfır; boyu girin ya da otomatik hesaplamayı açın.");
    if (poli_.empty()) return;
    const std::size_t once = m_.size();

    const double D = ham_dis_capi(h_, poli_);
    if (D < pr_.cap_max() - 0.001)
      m_.push_back("Ham çapı (Ø" + f(D) + ") parçanın en büyük çapından (Ø" + f(pr_.cap_max()) + ") küçük.");
    if (cubuk_turu(h_.tur)) {
      const double kesme = cubuktan(p_.mod) ? pozitif(p_.kesme_genislik) : 0.0;
      const double gerekli = pr_.boy() + pozitif(h_.sag_pay) + pozitif(h_.sol_pay) + kesme;
      if (h_.boy < gerekli - 0.001)
        m_.push_back("Ham boyu (" + f(h_.boy) + " mm) parça boyu ve paylar için kısa; en az " + f(gerekli) +
                     " mm gerekir.");
    } else if (h_.tur == "stl") {
      const auto [a, b] = kapsam_;
      if (a > pr_.z_min + TASMA_TOL || b < pr_.z_max - TASMA_TOL)
        m_.push_back("Ham boyu (" + f(b - a) + " mm) parçayı boydan kapsamıyor: ham Z" + f(a) + " … Z" + f(b) +
                     ", parça Z" + f(pr_.z_min) + " … Z" + f(pr_.z_max) + ".");
    }
    if (m_.size() == once) tasma();
  }

  // Part points outside the stock section: the worst outside and the worst
  // inside (into a bore of the stock).
  void tasma() {
    const PoligonKesiti kesit(poli_);
    std::optional<std::pair<Nokta2, double>> dis, ic;  // part point, stock radius
    double dis_fark = TASMA_TOL, ic_fark = TASMA_TOL;
    for (const Poligon2& d : pr_.donguler)
      for (const Nokta2& q : d) {
        if (!std::isfinite(q.z) || !std::isfinite(q.r)) continue;
        const auto k = kesit.kesisim(q.z);
        if (!k) continue;
        if (q.r - k->second > dis_fark) {
          dis_fark = q.r - k->second;
          dis = {q, k->second};
        }
        if (k->first - q.r > ic_fark) {
          ic_fark = k->first - q.r;
          ic = {q, k->first};
        }
      }
    if (dis)
      m_.push_back("Ham çapı Ø" + f(2.0 * dis->second) + " Z" + f(dis->first.z) + " konumunda parçayı (Ø" +
                   f(2.0 * dis->first.r) + ") kapsamıyor.");
    if (ic)
      m_.push_back("Boru iç çapı (Ø" + f(2.0 * ic->second) + ") parçanın Z" + f(ic->first.z) +
                   " konumundaki iç çapından (Ø" + f(2.0 * ic->first.r) + ") büyük.");
  }

  void ayna(const Baglama& b) {
    if (tz_.ayna_cap > 0.0 && b.kavrama_cap > tz_.ayna_cap + 1e-9)
      m_.push_back(on_ek(b) + "tutulan çap Ø" + f(b.kavrama_cap) + " aynanın kapasitesini (Ø" + f(tz_.ayna_cap) +
                   ") aşıyor.");
    const double z0 = std::min(b.isleme_z0, b.isleme_z1), z1 = std::max(b.isleme_z0, b.isleme_z1);
    if (b.ters ? z1 > b.cene_yuzu_z + 0.001 : z0 < b.cene_yuzu_z - 0.001)
      m_.push_back(on_ek(b) + "işlenecek bölge çenelere giriyor (bölge Z" + f(z0) + " … Z" + f(z1) +
                   ", çene yüzü Z" + f(b.cene_yuzu_z) + ").");
  }

  void mil_deligi() {
    if (!cubuktan(p_.mod) || !cubuk_turu(h_.tur) || !(tz_.mil_deligi > 0.0)) return;
    if (h_.zarf_cap() > tz_.mil_deligi + 1e-9)
      m_.push_back("Çubuk Ø" + f(h_.zarf_cap()) + " mil deliğinden (Ø" + f(tz_.mil_deligi) +
                   ") geçmiyor; çubuktan beslenemez, kesilmiş ham ile çalışın.");
  }

  void x_kursu() {
    const double D = std::max(ham_dis_capi(h_, poli_), pr_.cap_max());
    if (tz_.x_kurs > 0.0 && D > tz_.x_kurs + 1e-9)
      m_.push_back("İşlenecek çap Ø" + f(D) + " tezgâhın X kursunu (Ø" + f(tz_.x_kurs) + ") aşıyor.");
  }

  void canli() {
    if (!pr_.freze.empty() && !tz_.c_ekseni)
      m_.push_back("Parçada " + std::to_string(pr_.freze.size()) +
                   " eksen dışı yüzey var (canlı takım işi) ama tezgâhta C ekseni yok.");
  }

  void karsi_ayna() {
    bool ister = p_.mod == "karsi";
    for (const Baglama& b : p_.baglamalar) ister = ister || b.tur == "karsi_ayna";
    if (ister && !tz_.karsi_ayna) m_.push_back("Karşı ayna ile bağlama seçili ama tezgâhta karşı ayna yok.");
  }

  void kavrama(const Baglama& b) {
    // Only the stock that lies under the jaws is held (without a stock
    // section the stock checks have spoken already).
    double etkin = b.kavrama_boy;
    if (!poli_.empty())
      etkin = std::min(etkin, b.ters ? kapsam_.second - b.cene_yuzu_z : b.cene_yuzu_z - kapsam_.first);
    etkin = std::max(0.0, etkin);
    if (etkin < KAVRAMA_EN_AZ - 1e-9)
      m_.push_back(on_ek(b) + "kavrama boyu " + f(etkin) + " mm çok kısa (en az " + f(KAVRAMA_EN_AZ) +
                   " mm önerilir).");
  }

  void cikma_(const Baglama& b) {
    const double d = cikma_capi(b, pr_, ko_);
    if (!(d > 0.0)) return;
    const double c = cikma(b, pr_), oran = c / d;
    const std::string olcu = " (ortalama Ø" + f(d) + ", oran " + _f(oran, 1) + ")";
    if (!b.punta && oran > PUNTA_ORANI) {
      const bool destek = b.tur == "ayna" && tz_.punta;
      m_.push_back(on_ek(b) + "aynadan çıkma " + f(c) + " mm çapa göre uzun" + olcu +
                   (destek ? "; punta ile destekleyin." : "."));
    } else if (b.punta && oran > LUNET_ORANI) {
      m_.push_back(on_ek(b) + "aynadan çıkma " + f(c) + " mm punta ile de çapa göre uzun" + olcu + "; lünet gerekir.");
    }
  }

  void punta(const Baglama& b) {
    if (!b.punta) return;
    if (!tz_.punta) m_.push_back(on_ek(b) + "punta seçili ama tezgâhta punta yok.");
    if (const auto d = punta_alin_deligi(b, pr_, ko_))
      m_.push_back(on_ek(b) + "punta tarafındaki alında Ø" + f(*d) + " delik var; normal punta ucu oturmaz.");
  }

  void bolgeler() {
    std::vector<std::pair<double, double>> b;
    for (const Baglama& x : p_.baglamalar)
      b.push_back({std::min(x.isleme_z0, x.isleme_z1), std::max(x.isleme_z0, x.isleme_z1)});
    std::sort(b.begin(), b.end());
    double z = pr_.z_min;
    for (const auto& [a, c] : b) {
      if (a > z + BOSLUK_TOL) break;
      z = std::max(z, c);
    }
    if (z >= pr_.z_max - BOSLUK_TOL) return;
    double son = pr_.z_max;
    for (const auto& [a, c] : b)
      if (a > z) son = std::min(son, a);
    m_.push_back("İşlenmeyen bölge var: Z" + f(z) + " … Z" + f(son) + " hiçbir bağlamanın işleme bölgesinde değil.");
  }

  const Proje& p_;
  const Profil& pr_;
  const Ham& h_;
  const Tezgah tz_;
  const KesitOlcu ko_;
  const Poligon2 poli_;
  const std::pair<double, double> kapsam_;
  std::vector<std::string> m_;
};

}  // namespace

std::vector<std::string> kontrol_et(const Proje& proje, const Profil& pr) {
  try {
    if (!olcu_gecerli(pr)) return {};
    return Denetim(proje, pr).calis();
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace redav
