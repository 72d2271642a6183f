#include "geometry/step/model.hpp"

#include <algorithm>
#include <fstream>
#include <numbers>
#include <system_error>

#include "core/sayi.hpp"
#include "core/utf8.hpp"
#include "geometry/step/okuma.hpp"

namespace redav::step_oku {

namespace {

// Millimetres per unit for an SI length prefix: no prefix is the metre;
// an unknown prefix counts as the millimetre.
double on_ek_carpani(const Varlik::Parca& si) {
  if (si.argumanlar.empty() || si.argumanlar[0].yok()) return 1000.0;
  const StepDegeri& o = si.argumanlar[0];
  if (!o.metin_gibi()) return 1.0;
  std::string_view t = o.metin();
  if (t.empty()) return 1000.0;
  if (t == "MILLI") return 1.0;
  if (t == "CENTI") return 10.0;
  if (t == "MICRO") return 0.001;
  if (t == "KILO") return 1000000.0;
  return 1.0;
}

std::string carpan_adi(double f) {
  if (f == 1.0) return "mm";
  if (f == 1000.0) return "m";
  if (f == 10.0) return "cm";
  if (f == 0.001) return "µm";
  return "?";
}

// The text of a unit name: a text or enumeration as written, "" when unset.
std::string ad_metni(const StepDegeri& d) {
  if (d.metin_gibi()) return std::string(d.metin());
  if (d.yok()) return "";
  return deger_metni(d);
}

std::string dosya_bayt_oku(const std::filesystem::path& yol) {
  std::error_code ec;
  auto boyut = std::filesystem::file_size(yol, ec);
  if (ec) throw StepHatasi("Dosya okunamadı: " + yol.string() + " (" + ec.message() + ")");
  if (boyut > Model::kEnBuyukDosya) throw StepHatasi("STEP dosyası çok büyük (en çok 1024 MB): " + yol.string());
  std::ifstream f(yol, std::ios::binary);
  if (!f) throw StepHatasi("Dosya okunamadı: " + yol.string());
  std::string veri(static_cast<std::size_t>(boyut), '\0');
  f.read(veri.data(), static_cast<std::streamsize>(veri.size()));
  veri.resize(static_cast<std::size_t>(f.gcount()));
  if (f.bad()) throw StepHatasi("Dosya okunamadı: " + yol.string());
  return veri;
}

}  // namespace

// ---------------------------------------------------------------- loading

std::shared_ptr<const Model> Model::oku(const std::filesystem::path& yol, std::optional<long long> govde) {
  Dosya dosya(step_metni_coz(dosya_bayt_oku(yol)));
  return std::make_shared<const Model>(std::move(dosya), yol.string(), govde);
}

std::shared_ptr<const Model> Model::metinden(std::string metin) {
  return std::make_shared<const Model>(Dosya(std::move(metin)));
}

Model::Model(Dosya dosya, std::string kaynak_, std::optional<long long> govde)
    : d(std::move(dosya)), kaynak(std::move(kaynak_)) {
  ornek_siniri_ = kTabanOrnek + d.metin_boyutu() / 2;
  is_siniri_ = kTabanIs + 16 * static_cast<std::uint64_t>(d.metin_boyutu());
  uyarilar = d.uyarilar();
  _birimleri_oku();
  yuzeyler.clear();

  std::vector<std::string> notlar;
  try {
    govdeler = _govdeleri_bul(notlar);
    uyarilar.insert(uyarilar.end(), notlar.begin(), notlar.end());
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    govdeler.clear();
    uyarilar.push_back(std::string("Montaj yapısı okunamadı (") + e.what() +
                       "); bütün yüzeyler tek parça sayıldı.");
  }

  govde_no = -1;
  const YuzeyKumesi* izinli = nullptr;
  const std::size_t n = govdeler.size();
  if (n > 1) {
    if (govde && *govde >= 0 && static_cast<unsigned long long>(*govde) < n) {
      govde_no = static_cast<int>(*govde);
    } else {
      std::size_t en = 0;
      for (std::size_t i = 1; i < n; ++i)
        if (govdeler[i].hacim > govdeler[en].hacim) en = i;
      govde_no = static_cast<int>(en);
    }
    const GovdeKaydi& g = govdeler[static_cast<std::size_t>(govde_no)];
    izinli = &g.yuzeyler;
    T_ = g.T;
    uyarilar.push_back("Montaj dosyası: " + std::to_string(n) + " gövde var — \"" + g.ad +
                       "\" açıldı (Dosya → Gövde seç ile değiştirilebilir).");
  } else if (n == 1) {
    govde_no = 0;
    izinli = &govdeler[0].yuzeyler;
    T_ = govdeler[0].T;
  }
  _yuzeyleri_oku(izinli);
}

// ---------------------------------------------------------------- units

void Model::_birimleri_oku() {
  for (VarlikNo id : d.turune_gore({"*KARMA"})) {
    const Varlik& v = d[id];
    if (!v.karma()) continue;
    const Varlik::Parca* uzun = v.parca("LENGTH_UNIT");
    const Varlik::Parca* si = v.parca("SI_UNIT");
    const Varlik::Parca* cevrim = v.parca("CONVERSION_BASED_UNIT");
    if (uzun && si) {
      uzunluk = on_ek_carpani(*si);
      birim_adi = carpan_adi(uzunluk);
    } else if (uzun && cevrim) {
      Arg a{id, cevrim->ad, cevrim->argumanlar};
      std::string yazilan = ad_metni(a[0]);
      std::string ad = buyuk_harf(yazilan);
      if (ad.find("INCH") != std::string::npos) {
        uzunluk = 25.4;
        birim_adi = "inç";
      } else if (ad.find("FOOT") != std::string::npos) {
        uzunluk = 304.8;
        birim_adi = "ft";
      } else {
        // An unknown name: the factor the file stores, never a silent millimetre.
        double f = a.size() > 1 ? donusum_carpani(a.a[1]).value_or(0.0) : 0.0;
        std::string gorunen = yazilan.empty() ? std::string("?") : yazilan;
        if (f > 0.0) {
          uzunluk = f;
          birim_adi = gorunen;
          uyarilar.push_back("Uzunluk birimi \"" + gorunen + "\" tanınmadı; dosyadaki çarpan kullanıldı (1 " +
                             gorunen + " = " + kisa(f) + " mm).");
        } else {
          uyarilar.push_back("Uzunluk birimi \"" + gorunen + "\" tanınmadı ve çarpanı okunamadı; uzunluklar " +
                             birim_adi + " sayıldı.");
        }
      }
    } else if (v.parca("PLANE_ANGLE_UNIT") && cevrim) {
      Arg a{id, cevrim->ad, cevrim->argumanlar};
      std::string ad = buyuk_harf(ad_metni(a[0]));
      if (ad.find("DEG") != std::string::npos) aci = std::numbers::pi / 180.0;
    }
  }
}

std::optional<double> Model::donusum_carpani(const StepDegeri& olcu) const {
  try {
    if (olcu.tur() != DegerTuru::Ref) return std::nullopt;
    const Varlik& m = d[olcu.ref()];
    std::span<const StepDegeri> a = m.argumanlar();
    if (m.karma()) {
      const Varlik::Parca* p = m.parca("MEASURE_WITH_UNIT");
      if (!p) return std::nullopt;
      a = p->argumanlar;
    }
    if (a.size() < 2) return std::nullopt;
    const StepDegeri* deger = &a[0];
    if (deger->tur() == DegerTuru::Tipli) deger = &deger->tipli_deger();
    double v;
    if (deger->tur() == DegerTuru::Gercek) {
      v = deger->gercek();
    } else if (deger->tur() == DegerTuru::Tamsayi) {
      v = static_cast<double>(deger->tamsayi());
    } else {
      return std::nullopt;
    }
    if (a[1].tur() != DegerTuru::Ref) return std::nullopt;
    const Varlik& birim = d[a[1].ref()];
    const Varlik::Parca* si = birim.parca("SI_UNIT");
    if (!birim.karma() || !si || !birim.parca("LENGTH_UNIT")) return std::nullopt;
    double f = v * on_ek_carpani(*si);
    if (!std::isfinite(f) || f <= 0.0) return std::nullopt;
    return f;
  } catch (const StepHatasi&) {
    return std::nullopt;
  }
}

// ---------------------------------------------------------------- lists

std::vector<std::string> Model::govde_adlari() const {
  std::vector<std::string> s;
  s.reserve(govdeler.size());
  for (std::size_t i = 0; i < govdeler.size(); ++i)
    s.push_back(std::to_string(i + 1) + ". " + govdeler[i].ad + "  [" + std::to_string(govdeler[i].yuzeyler.size()) +
                " yüzey]");
  return s;
}

std::vector<KenarPtr> Model::kenarlar() const {
  std::lock_guard<std::mutex> k(kilit_);
  return kenar_sirasi_;
}

// ---------------------------------------------------------------- points, directions, placements

Vektor3 Model::_donustur(Vektor3 p) const { return T_ ? T_->uygula(p) : p; }
Vektor3 Model::_dondur(Vektor3 v) const { return T_ ? T_->dondur(v) : v; }

namespace {

// The first three numbers of a coordinate list, missing ones 0.0.
Vektor3 uclu(const Arg& a, double carpan) {
  std::span<const StepDegeri> l = a.liste(1);
  if (l.empty()) a.hata("koordinat yok");
  double c[3] = {0.0, 0.0, 0.0};
  for (std::size_t i = 0; i < 3 && i < l.size(); ++i) c[i] = a.sayi(l[i]) * carpan;
  Vektor3 v{c[0], c[1], c[2]};
  if (!sonlu_mu(v)) a.hata("sonlu olmayan koordinat");
  return v;
}

[[noreturn]] void zincir_hatasi(VarlikNo no) {
  throw StepHatasi("#" + std::to_string(no) + ": başvuru zinciri çok uzun ya da döngülü");
}

}  // namespace

Vektor3 Model::nokta_oku(VarlikNo no, bool ham) const {
  VarlikNo zincir[kEnUzunZincir];
  int n = 0;
  VarlikNo simdiki = no;
  Vektor3 sonuc;
  while (true) {
    if (!ham) {
      std::lock_guard<std::mutex> k(kilit_);
      auto it = _nokta.find(simdiki);
      if (it != _nokta.end()) {
        sonuc = it->second;
        break;
      }
    }
    if (n == kEnUzunZincir) zincir_hatasi(no);
    zincir[n++] = simdiki;
    VarlikPtr v = d.ayristir(simdiki);
    Arg a = argumanlar(*v);
    if (v->ad() == "VERTEX_POINT") {
      simdiki = a.no_al(1);
      continue;
    }
    sonuc = uclu(a, uzunluk);
    if (!ham) {
      sonuc = _donustur(sonuc);
      if (!sonlu_mu(sonuc)) a.hata("sonlu olmayan koordinat");
    }
    break;
  }
  if (!ham) {
    std::lock_guard<std::mutex> k(kilit_);
    for (int i = 0; i < n; ++i) _nokta.emplace(zincir[i], sonuc);
  }
  return sonuc;
}

Vektor3 Model::yon_oku(VarlikNo no, bool ham) const {
  VarlikNo simdiki = no;
  for (int adim = 0; adim < kEnUzunZincir; ++adim) {
    VarlikPtr v = d.ayristir(simdiki);
    Arg a = argumanlar(*v);
    if (v->ad() == "VECTOR") {
      simdiki = a.no_al(1);
      continue;
    }
    Vektor3 y = uclu(a, 1.0);
    if (!ham) y = _dondur(y);
    return birim(y);
  }
  zincir_hatasi(no);
}

Vektor3 Model::nokta(VarlikNo no) const { return nokta_oku(no, false); }
Vektor3 Model::_ham_nokta(VarlikNo no) const { return nokta_oku(no, true); }
Vektor3 Model::yon(VarlikNo no) const { return yon_oku(no, false); }
Vektor3 Model::_ham_yon(VarlikNo no) const { return yon_oku(no, true); }

Yer Model::yer(VarlikNo no) const {
  Arg a = argumanlar(d[no]);
  Vektor3 o = nokta(a.no_al(1));
  // A placement without axis takes the local (0, 0, 1), turned like every
  // direction read from the file.
  Vektor3 z = a.var(2) ? yon(a.no_al(2)) : birim(_dondur({0.0, 0.0, 1.0}));
  std::optional<Vektor3> x;
  if (a.var(3)) x = yon(a.no_al(3));
  return Yer(o, z, x);
}

Donusum Model::_yerlesim(VarlikNo no) const {
  Arg a = argumanlar(d[no]);
  Vektor3 o = _ham_nokta(a.no_al(1));
  Vektor3 z = a.var(2) ? _ham_yon(a.no_al(2)) : Vektor3{0.0, 0.0, 1.0};
  std::optional<Vektor3> x;
  if (a.var(3)) x = _ham_yon(a.no_al(3));
  return Donusum::yerden(Yer(o, z, x));
}

// ---------------------------------------------------------------- face sets

YuzeyKumesi::YuzeyKumesi() : idler_(std::make_shared<const std::vector<VarlikNo>>()) {}

YuzeyKumesi::YuzeyKumesi(std::vector<VarlikNo> idler) {
  std::sort(idler.begin(), idler.end());
  idler.erase(std::unique(idler.begin(), idler.end()), idler.end());
  idler_ = std::make_shared<const std::vector<VarlikNo>>(std::move(idler));
}

bool YuzeyKumesi::icerir(VarlikNo no) const { return std::binary_search(idler_->begin(), idler_->end(), no); }

}  // namespace redav::step_oku
