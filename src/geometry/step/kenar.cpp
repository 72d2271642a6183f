// Edge sampling: lines, circles, ellipses, polylines and B-spline curves.
#include <algorithm>
#include <array>
#include <numbers>

#include "core/sayi.hpp"
#include "geometry/step/model.hpp"
#include "geometry/step/okuma.hpp"

namespace redav::step_oku {

namespace {

constexpr double IKI_PI = 2.0 * std::numbers::pi;

bool bspline_turu(std::string_view ad) {
  return ad == "B_SPLINE_CURVE_WITH_KNOTS" || ad == "*KARMA" || ad == "QUASI_UNIFORM_CURVE" ||
         ad == "BEZIER_CURVE" || ad == "UNIFORM_CURVE" || ad == "B_SPLINE_CURVE";
}

}  // namespace

KenarPtr Model::kenar(VarlikNo no) const {
  {
    std::lock_guard<std::mutex> k(kilit_);
    auto it = _kenar.find(no);
    if (it != _kenar.end()) return it->second;
  }
  Arg a = argumanlar(d[no]);
  Vektor3 p0 = nokta(a.no_al(1));
  Vektor3 p1 = nokta(a.no_al(2));
  bool ayni = !(a.size() > 4 && a.a[4].enum_mu("F"));
  EgriOrnekleri e = _egri_noktalari(a.no_al(3), p0, p1, ayni);
  if (ornek_sayaci_.fetch_add(e.noktalar.size()) + e.noktalar.size() > ornek_siniri_)
    throw SinirHatasi("STEP dosyası boyutuna göre çok fazla kenar noktası gerektiriyor; okunmadı.");
  for (const Vektor3& p : e.noktalar)
    if (!sonlu_mu(p)) a.hata("sonlu olmayan koordinat");
  auto yeni = std::make_shared<Kenar>();
  yeni->no = no;
  yeni->noktalar = std::move(e.noktalar);
  yeni->tur = std::move(e.tur);
  yeni->egri = e.egri;
  std::lock_guard<std::mutex> k(kilit_);
  auto [it, eklendi] = _kenar.emplace(no, std::move(yeni));
  if (eklendi) kenar_sirasi_.push_back(it->second);
  return it->second;
}

EgriOrnekleri Model::_egri_noktalari(VarlikNo egri_no, Vektor3 p0, Vektor3 p1, bool ayni) const {
  VarlikNo no = egri_no;
  for (int adim = 0; adim < kEnUzunZincir; ++adim) {
    const Varlik& v = d[no];
    std::string_view ad = v.ad();
    if (ad == "SURFACE_CURVE" || ad == "SEAM_CURVE" || ad == "INTERSECTION_CURVE" ||
        ad == "BOUNDED_SURFACE_CURVE" || ad == "TRIMMED_CURVE") {
      no = argumanlar(v).no_al(1);  // the 3D or basis curve; trims are fixed by the vertices
      continue;
    }
    if (ad == "LINE") return {{p0, p1}, "DOGRU", std::nullopt};
    if (ad == "CIRCLE" || ad == "ELLIPSE") {
      Arg a = argumanlar(v);
      Yer y = yer(a.no_al(1));
      double r1 = a.sayi(2) * uzunluk;
      double r2 = ad == "CIRCLE" ? r1 : a.sayi(3) * uzunluk;
      if (!std::isfinite(r1) || !std::isfinite(r2)) a.hata("sonlu olmayan değer");
      return {_yay(y, r1, r2, p0, p1, ayni), ad == "CIRCLE" ? "DAIRE" : "ELIPS", KenarEgrisi{y, r1, r2}};
    }
    if (bspline_turu(ad)) {
      std::optional<std::vector<Vektor3>> pts = _bspline(no);
      if (pts && !pts->empty()) {
        std::vector<Vektor3>& p = *pts;
        double A = boy(cikar(p.front(), p0)) + boy(cikar(p.back(), p1));
        double B = boy(cikar(p.front(), p1)) + boy(cikar(p.back(), p0));
        if (A > B) std::reverse(p.begin(), p.end());
        // The computed ends give way to the exact vertices; a single sample
        // leaves the chord.
        std::vector<Vektor3> s;
        s.reserve(p.size() + 1);
        s.push_back(p0);
        if (p.size() > 2) s.insert(s.end(), p.begin() + 1, p.end() - 1);
        s.push_back(p1);
        return {std::move(s), "SPLINE", std::nullopt};
      }
      return {{p0, p1}, "DIGER", std::nullopt};
    }
    if (ad == "POLYLINE") {
      Arg a = argumanlar(v);
      std::vector<Vektor3> p;
      for (const StepDegeri& n : a.liste(1)) p.push_back(nokta(a.no_al(n)));
      if (p.empty()) a.hata("nokta yok");
      if (!(boy(cikar(p.front(), p0)) <= boy(cikar(p.back(), p0)))) std::reverse(p.begin(), p.end());
      return {std::move(p), "DOGRU", std::nullopt};
    }
    return {{p0, p1}, "DIGER", std::nullopt};
  }
  throw StepHatasi("#" + std::to_string(egri_no) + ": başvuru zinciri çok uzun ya da döngülü");
}

std::vector<Vektor3> Model::_yay(const Yer& yer, double r1, double r2, Vektor3 p0, Vektor3 p1, bool ayni, int n_min) {
  if (r1 == 0.0 || r2 == 0.0) throw StepHatasi("sıfıra bölme (yarıçap 0)");
  auto aci = [&](Vektor3 p) {
    Vektor3 f = cikar(p, yer.o);
    return std::atan2(nokta_c(f, yer.y) / r2, nokta_c(f, yer.x) / r1);
  };
  double a0 = aci(p0), a1 = aci(p1);
  double tarama = ayni ? mod_taban(a1 - a0, IKI_PI) : -mod_taban(a0 - a1, IKI_PI);
  if (std::fabs(tarama) < 1e-9 && boy(cikar(p1, p0)) < 1e-6) tarama = ayni ? IKI_PI : -IKI_PI;
  if (!std::isfinite(tarama)) throw StepHatasi("sonlu olmayan açı");
  long long n = std::max<long long>(n_min, tam_kes(std::fabs(tarama) / IKI_PI * 72.0));
  std::vector<Vektor3> s;
  s.reserve(static_cast<std::size_t>(n) + 1);
  for (long long i = 0; i <= n; ++i) {
    double t = a0 + tarama * static_cast<double>(i) / static_cast<double>(n);
    s.push_back(ekle(ekle(yer.o, carp(yer.x, r1 * std::cos(t))), carp(yer.y, r2 * std::sin(t))));
  }
  return s;
}

std::optional<std::vector<Vektor3>> Model::_bspline(VarlikNo no) const {
  const Varlik& v = d[no];
  Arg a = argumanlar(v);
  long long p = 0;
  std::span<const StepDegeri> kontrol, katlar, dugumler, agirliklar;
  Arg agirlik_arg;
  bool dugumlu = false;
  if (v.karma()) {
    Arg b;
    if (!parca_bul(v, "B_SPLINE_CURVE", b) || b.size() == 0) return std::nullopt;
    p = b.tam(b[0]);
    kontrol = b.liste(1);
    if (parca_bul(v, "RATIONAL_B_SPLINE_CURVE", agirlik_arg)) agirliklar = agirlik_arg.liste(0);
    Arg k;
    if (parca_bul(v, "B_SPLINE_CURVE_WITH_KNOTS", k) && k.size() > 0) {
      katlar = k.liste(0);
      dugumler = k.liste(1);
      dugumlu = true;
    }
    a = b;
  } else if (v.ad() == "B_SPLINE_CURVE_WITH_KNOTS") {
    p = a.tam(a[1]);
    kontrol = a.liste(2);
    katlar = a.liste(6);
    dugumler = a.liste(7);
    dugumlu = true;
  } else {
    p = a.tam(a[1]);
    kontrol = a.liste(2);
  }
  // Bounds against hostile files: a curve outside them becomes its chord.
  const std::size_t m = kontrol.size();
  if (m == 0 || m > kEnCokKontrol) return std::nullopt;
  std::vector<Vektor3> P;
  P.reserve(m);
  for (const StepDegeri& c : kontrol) P.push_back(nokta(a.no_al(c)));
  if (p < 1 || p > kEnBuyukDerece || static_cast<std::size_t>(p) >= m) return std::nullopt;
  const std::size_t gerekli = m + static_cast<std::size_t>(p) + 1;

  std::vector<double> U;
  if (dugumlu) {
    // The multiplicities must add up before anything is expanded.
    const std::size_t cift = std::min(katlar.size(), dugumler.size());
    std::size_t toplam = 0;
    for (std::size_t i = 0; i < cift && toplam <= gerekli; ++i) {
      long long k = a.tam(katlar[i]);
      if (k > 0) toplam += static_cast<std::size_t>(std::min<long long>(k, static_cast<long long>(gerekli) + 1));
    }
    if (toplam != gerekli) return P;  // a knot vector of the wrong length: the control polygon
    U.reserve(gerekli);
    for (std::size_t i = 0; i < cift; ++i) {
      long long k = a.tam(katlar[i]);
      double u = a.sayi(dugumler[i]);
      for (long long j = 0; j < k; ++j) U.push_back(u);
    }
  } else {
    const std::size_t ic = m - static_cast<std::size_t>(p);
    U.assign(static_cast<std::size_t>(p) + 1, 0.0);
    for (std::size_t i = 1; i < ic; ++i) U.push_back(static_cast<double>(i) / static_cast<double>(ic));
    U.insert(U.end(), static_cast<std::size_t>(p) + 1, 1.0);
  }
  for (std::size_t i = 1; i < U.size(); ++i)
    if (!(U[i - 1] <= U[i])) return std::nullopt;  // decreasing knots: the chord

  std::vector<double> W;
  if (!agirliklar.empty()) {
    if (agirliklar.size() < m) agirlik_arg.hata("ağırlık eksik");
    for (std::size_t i = 0; i < m; ++i) W.push_back(agirlik_arg.sayi(agirliklar[i]));
  } else {
    W.assign(m, 1.0);
  }

  const double u0 = U[static_cast<std::size_t>(p)], u1 = U[m];
  const std::size_t N = std::max<std::size_t>(16, 4 * m);
  const std::uint64_t is = (N + 1) * static_cast<std::uint64_t>(p * (p + 1) / 2);
  if (is_sayaci_.fetch_add(is) + is > is_siniri_)
    throw SinirHatasi("STEP dosyasındaki B-spline eğrileri boyutuna göre çok fazla hesap gerektiriyor; okunmadı.");
  std::vector<Vektor3> s;
  s.reserve(N + 1);
  for (std::size_t i = 0; i <= N; ++i) {
    double u = u0 + ((u1 - u0) * static_cast<double>(i)) / static_cast<double>(N);
    Vektor3 q = _de_boor(static_cast<int>(p), U, P, W, u);
    if (!sonlu_mu(q)) return std::nullopt;
    s.push_back(q);
  }
  return s;
}

Vektor3 _de_boor(int p, std::span<const double> U, std::span<const Vektor3> P, std::span<const double> W, double u) {
  const std::size_t n = P.size() - 1;
  const std::size_t pp = static_cast<std::size_t>(p);
  // The span [U[k], U[k+1]) that holds u, k in [p, n]; with non-decreasing
  // knots this is the first such span from p on.
  std::size_t k;
  if (u >= U[n + 1]) {
    k = n;
  } else {
    k = static_cast<std::size_t>(std::upper_bound(U.begin(), U.end(), u) - U.begin());
    k = k == 0 ? 0 : k - 1;
    k = std::clamp(k, pp, n);
  }
  std::array<std::array<double, 4>, Model::kEnBuyukDerece + 1> dd;
  for (std::size_t j = 0; j <= pp; ++j) {
    const Vektor3& c = P[k - pp + j];
    double w = W[k - pp + j];
    dd[j] = {c.x * w, c.y * w, c.z * w, w};
  }
  for (std::size_t r = 1; r <= pp; ++r) {
    for (std::size_t j = pp; j >= r; --j) {
      std::size_t i = j + k - pp;
      double payda = U[i + pp + 1 - r] - U[i];
      double alfa = std::fabs(payda) <= 1e-15 ? 0.0 : (u - U[i]) / payda;
      for (int c = 0; c < 4; ++c) dd[j][c] = (1.0 - alfa) * dd[j - 1][c] + alfa * dd[j][c];
    }
  }
  const auto& s = dd[pp];
  if (std::fabs(s[3]) > 1e-15) return {s[0] / s[3], s[1] / s[3], s[2] / s[3]};
  return {s[0], s[1], s[2]};
}

}  // namespace redav::step_oku
