#include "toolpath/carpisma/surucu.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/dil.hpp"
#include "core/json.hpp"
#include "core/sayi.hpp"
#include "toolpath/carpisma/cakisma.hpp"

namespace redav::carpisma {

namespace {

// The kinds the driver finds itself, in the order of `TUR_ADI`.
enum Tur : std::uint8_t { HIZLI, UC, TUTUCU, PARCA, AYNA, PUNTA, TUR_SAYISI };
constexpr std::array<std::string_view, TUR_SAYISI> TUR_ADI{"hizli", "uc", "tutucu", "parca", "ayna", "punta"};

constexpr double tol_degeri(std::string_view tur) {
  for (const auto& [k, v] : TOL)
    if (k == tur) return v;
  return 0.0;
}
constexpr std::array<double, TUR_SAYISI> TUR_TOL{tol_degeri("hizli"), tol_degeri("uc"),    tol_degeri("tutucu"),
                                                 tol_degeri("parca"), tol_degeri("ayna"), tol_degeri("punta")};

constexpr std::array<Sinif, 2> IKI_SINIF{Sinif::uc, Sinif::tutucu};

struct Olay {
  std::int64_t k = 0;
  double t = 0.0;
  Tur tur = HIZLI;
  double derin = 0.0;
  double u = 0.0;
  double r = 0.0;
};

bool kalem_mi(const Takim& t) { return t.tur == "dis_kalem" || t.tur == "ic_kalem"; }

// One run of the driver; `dur` set for a moment run.
class Kontrol {
 public:
  Kontrol(Stok& s, const Stok* h, const std::vector<Hareket>& hareketler, const Takim& t, const Gorunus& gorunus,
          const Baglama* b, const Proje* proje, const redav::Profil* pr, std::string_view isl_tur,
          std::optional<Dur> dur)
      : s_(s), h_(h), hh_(hareketler), t_(t), P_(t, gorunus), dur_(dur), golge_(s.kopya()) {
    const double uc_r = std::isfinite(t.uc_r) ? t.uc_r : 0.4;
    rn_ = std::max(uc_r, 0.05);
    if (proje && pr) eng_ = engeller(*proje, *pr, b, s);
    dis_ = isl_tur == "dis_dis" || isl_tur == "ic_dis" ||
           std::any_of(hh_.begin(), hh_.end(), [](const Hareket& m) { return m.tur == "dis_dis" || m.tur == "ic_dis"; });
    kor_ = dis_ || std::any_of(hh_.begin(), hh_.end(), [](const Hareket& m) { return m.tur == "yan"; });
    ic_ = t.tur == "ic_kalem" || t.tur == "ic_kanal" || t.tur == "ic_dis";
    if (h_) parca_sinir_ = _sinir(*h_);
  }

  // Runs the moves; true when the moment was reached (state in `durum`).
  bool calistir() {
    for (std::size_t k = 1; k < hh_.size(); ++k) {
      if (hareket(static_cast<std::int64_t>(k), hh_[k - 1], hh_[k])) return true;
    }
    return false;
  }

  const Engeller& eng() const { return eng_; }

  std::vector<islem::TalasOlayi> hizli;
  std::vector<Olay> olaylar;
  std::optional<AnDurumu> durum;

 private:
  bool atlanir(const std::string& tur) const {
    if (tur.starts_with("freze")) return true;
    if (tur == "kilavuz") return true;
    if (tur == "matkap" && t_.tur != "matkap") return true;
    return P_.bos;
  }

  void hizli_kaydi(std::int64_t k, const Hareket& m, double derin) {
    if (m.g == 0 && derin > 0.02) hizli.push_back({static_cast<std::size_t>(k), "hizli_carpma", derin});
  }

  void olay(std::int64_t k, double tt, Tur tur, const Cakisma& c) {
    if (!(c.en > TUR_TOL[tur])) return;
    const Nokta2 yer = c.yer.value_or(Nokta2{});
    if (son_tur_[tur]) {
      Olay& o = olaylar[*son_tur_[tur]];
      if (c.en > o.derin) {
        o.derin = c.en;
        o.t = tt;
        o.u = yer.z;
        o.r = yer.r;
      }
      return;
    }
    son_tur_[tur] = olaylar.size();
    olaylar.push_back({k, tt, tur, c.en, yer.z, yer.r});
  }

  bool an_mi(std::int64_t k, double tt) const { return dur_ && k == dur_->k && tt >= dur_->tt - 1e-9; }

  void bitir(Stok g, std::optional<std::optional<Stok>> g_on, double U, double R, const Hareket& p) {
    durum.emplace(AnDurumu{std::move(s_), std::move(g), std::move(g_on), std::move(P_), U, R, p, eng_,
                           Takim{}, std::nullopt, 0, nullptr, {}});
  }

  bool hareket(std::int64_t k, const Hareket& onceki, const Hareket& m) {
    son_tur_.fill(std::nullopt);
    if (atlanir(m.tur)) {
      const double derin = m.freze_mi() ? 0.0 : islem::_kes(s_, onceki, m, t_, rn_, 0.2);
      hizli_kaydi(k, m, derin);
      if (dur_ && k >= dur_->k) {
        const Nokta2 q = _ref(t_, m);
        Stok g = s_.kopya();
        bitir(std::move(g), std::nullopt, q.z, q.r, m);
        return true;
      }
      return false;
    }

    const Nokta2 a = _ref(t_, onceki);
    const Nokta2 bb = _ref(t_, m);
    const double L = std::hypot(bb.z - a.z, bb.r - a.r);
    const bool g0 = m.g == 0;
    const double adet = std::ceil(L / (g0 ? ADIM_G0 : ADIM));
    const int n = !(adet >= 1.0) ? 1 : static_cast<int>(std::min(adet, ADIM_SINIRI));
    const bool yan = m.tur == "yan";
    double derin = 0.0;
    const Hareket* bas = &onceki;
    const double vu = L > 1e-9 ? (bb.z - a.z) / L : 0.0;
    const double vr = L > 1e-9 ? (bb.r - a.r) / L : 0.0;
    const double c = rn_ + 0.15;
    const std::optional<Sinir> golge_sinir = _sinir(golge_);
    double R = 0.0;
    // Keeps the points more than c behind the reference point along the
    // direction of travel.
    auto arka = [&](double x, double lo, double hi) -> Aralik {
      if (std::fabs(vr) < 1e-9) return x * vu < -c ? Aralik{lo, hi} : Aralik{lo, lo};
      const double r_s = (-c - x * vu) / vr;
      if (vr > 0.0) return {lo, std::min(hi, R + r_s)};
      return {std::max(lo, R + r_s), hi};
    };
    const bool arka_var = L > 1e-9 && kalem_mi(t_) && !P_.ters_bara;

    for (int j = 1; j <= n; ++j) {
      const double tt = static_cast<double>(j) / n;
      Hareket p = _ara(onceki, m, tt);
      if (!yan) {
        if (dur_) derin = std::max(derin, islem::_kes(s_, *bas, p, t_, rn_, 0.2));
        islem::_kes(golge_, *bas, p, t_, rn_, 0.2);
      }
      const Nokta2 q = _ref(t_, p);
      const double U = q.z;
      R = q.r;
      const bool an = an_mi(k, tt);
      std::optional<std::optional<Stok>> g_on;
      if (an) g_on.emplace();

      if (!kor_) {
        if (g0) {
          for (const Sinif sn : IKI_SINIF) {
            if (sn == Sinif::uc && P_.ters_bara) continue;
            olay(k, tt, HIZLI, _stok_cakisma(golge_, U, R, P_.siniflar[sn], {}, golge_sinir));
          }
        } else {
          if (arka_var) olay(k, tt, UC, _stok_cakisma(golge_, U, R, P_.siniflar.uc, arka, golge_sinir));
          if (an) g_on->emplace(golge_.kopya());
          _iz_kaldir(golge_, U, R, P_.siniflar.uc, ic_);
          olay(k, tt, TUTUCU, _stok_cakisma(golge_, U, R, P_.siniflar.tutucu, {}, golge_sinir));
        }
      }
      if (!kor_ && !dis_ && h_) {
        for (const Sinif sn : IKI_SINIF) olay(k, tt, PARCA, _parca_cakisma(*h_, U, R, P_.siniflar[sn], parca_sinir_));
      }
      if (!eng_.ayna.empty())
        for (const Sinif sn : IKI_SINIF) olay(k, tt, AYNA, _kutular_cakisma(eng_.ayna, U, R, P_.siniflar[sn]));
      if (!eng_.punta.empty())
        for (const Sinif sn : IKI_SINIF) olay(k, tt, PUNTA, _kutular_cakisma(eng_.punta, U, R, P_.siniflar[sn]));

      if (an) {
        Stok g = std::move(golge_);
        bitir(std::move(g), std::move(g_on), U, R, p);
        return true;
      }
      bas_kopya_ = std::move(p);  // the next step's start; `bas` is not read again before this
      bas = &*bas_kopya_;
    }

    if (!dur_) {
      if (!yan) derin = islem::_kes(s_, onceki, m, t_, rn_, 0.2);
      hizli_kaydi(k, m, derin);
    }
    return false;
  }

  Stok& s_;
  const Stok* h_;
  const std::vector<Hareket>& hh_;
  const Takim& t_;
  Profil P_;
  std::optional<Dur> dur_;
  Stok golge_;
  double rn_ = 0.4;
  Engeller eng_;
  bool dis_ = false;
  bool kor_ = false;
  bool ic_ = false;
  std::optional<Sinir> parca_sinir_;
  std::array<std::optional<std::size_t>, TUR_SAYISI> son_tur_{};
  std::optional<Hareket> bas_kopya_;
};

}  // namespace

std::string_view ad(std::string_view tur) {
  for (const auto& [k, a] : ADLAR)
    if (k == tur) return a;
  return {};
}

std::optional<double> tol(std::string_view tur) {
  for (const auto& [k, v] : TOL)
    if (k == tur) return v;
  return std::nullopt;
}

Nokta2 _ref(const Takim& t, const Hareket& h) { return kalem_mi(t) ? Nokta2{h.cu, h.cr} : Nokta2{h.u, h.r}; }

Hareket _ara(const Hareket& a, const Hareket& b, double t) {
  auto ara = [t](double x, double y) { return x + (y - x) * t; };
  const std::optional<double> c = a.c && t < 1.0 ? a.c : b.c;
  return Hareket(b.g, ara(a.u, b.u), ara(a.r, b.r), ara(a.cu, b.cu), ara(a.cr, b.cr), b.f, b.tur, c, ara(a.y, b.y));
}

std::string mesaj(const CarpismaOlayi& o) {
  const Json& d = o.kayit;
  std::string m = dil::c(ad(json_metin(d, "tur")));
  const std::string komsu = json_metin(d, "ad");
  if (!komsu.empty()) m += " (" + komsu + ")";
  m += ": " + sabit(json_sayi(d, "derin", 0.0), 2) + dil::c(" mm — hareket ") + std::to_string(json_tam(d, "k", 0)) +
       ", Z" + sabit(json_sayi(d, "u", 0.0), 2) + " X" + sabit(2.0 * json_sayi(d, "r", 0.0), 2);
  return m;
}

KontrolSonucu uygula_kontrol(Stok& s, const Stok* h, const std::vector<Hareket>& hareketler, const Takim* t,
                             const Gorunus& gorunus, const Baglama* b, const Proje* proje, const redav::Profil* pr,
                             std::string_view isl_tur, const KomsuKontrolu& komsu) {
  KontrolSonucu sonuc;
  if (!t || hareketler.empty()) return sonuc;
  Kontrol kontrol(s, h, hareketler, *t, gorunus, b, proje, pr, isl_tur, std::nullopt);
  if (proje && komsu) {
    // The neighbour check sees the material before any removal.
    std::string neden;
    try {
      sonuc.carpismalar = komsu(*proje, s, kontrol.eng(), *t, hareketler);
    } catch (const std::exception& e) {
      neden = e.what();
      if (neden.empty()) neden = dil::c("bilinmeyen hata");
    } catch (...) {
      neden = dil::c("bilinmeyen hata");
    }
    if (!neden.empty()) {
      // A failed check must not read as "no neighbour collision".
      sonuc.carpismalar.clear();
      if (neden.ends_with('.')) neden.pop_back();
      sonuc.uyarilar.push_back(dil::c("Komşu takım kontrolü yapılamadı: ") + neden + ".");
    }
  }
  kontrol.calistir();
  sonuc.hizli = std::move(kontrol.hizli);
  sonuc.carpismalar.reserve(sonuc.carpismalar.size() + kontrol.olaylar.size());
  for (const Olay& o : kontrol.olaylar) {
    Json j = Json::object();
    j["k"] = o.k;
    j["t"] = o.t;
    j["tur"] = std::string(TUR_ADI[o.tur]);
    j["derin"] = o.derin;
    j["u"] = o.u;
    j["r"] = o.r;
    sonuc.carpismalar.push_back(CarpismaOlayi{std::move(j)});
  }
  for (CarpismaOlayi& o : sonuc.carpismalar) o.kayit["mesaj"] = mesaj(o);
  return sonuc;
}

std::optional<AnDurumu> uygula_kontrol(Stok s, const Stok* h, const std::vector<Hareket>& hareketler,
                                       const Takim* t, const Gorunus& gorunus, const Baglama* b,
                                       const Proje* proje, const redav::Profil* pr, std::string_view isl_tur,
                                       Dur dur) {
  if (!t || hareketler.empty()) return std::nullopt;
  Kontrol kontrol(s, h, hareketler, *t, gorunus, b, proje, pr, isl_tur, dur);
  if (!kontrol.calistir()) return std::nullopt;
  return std::move(kontrol.durum);
}

}  // namespace redav::carpisma
