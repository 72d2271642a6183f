// Faces and their surface definitions.
#include <new>

#include "geometry/step/model.hpp"
#include "geometry/step/okuma.hpp"

namespace redav::step_oku {

namespace {

double uzunluk_deger(const Arg& a, std::size_t i, double carpan) {
  double v = a.sayi(i) * carpan;
  if (!std::isfinite(v)) a.hata("sonlu olmayan değer");
  return v;
}

}  // namespace

std::vector<Vektor3> Yuzey::noktalar() const {
  std::vector<Vektor3> s;
  for (const Dongu& d : donguler)
    for (const KenarPtr& k : d.kenarlar) s.insert(s.end(), k->noktalar.begin(), k->noktalar.end());
  return s;
}

YuzeyTanimi Model::_yuzey_tanimi(VarlikNo no) const {
  const Varlik& v = d[no];
  Arg a = argumanlar(v);
  std::string_view ad = v.ad();
  const double L = uzunluk;
  YuzeyTanimi t;
  if (ad == "PLANE") {
    t.tur = "DUZLEM";
    t.yer = yer(a.no_al(1));
  } else if (ad == "CYLINDRICAL_SURFACE") {
    t.tur = "SILINDIR";
    t.yer = yer(a.no_al(1));
    t.parametre["r"] = uzunluk_deger(a, 2, L);
  } else if (ad == "CONICAL_SURFACE") {
    t.tur = "KONI";
    t.yer = yer(a.no_al(1));
    t.parametre["r"] = uzunluk_deger(a, 2, L);
    t.parametre["yari_aci"] = uzunluk_deger(a, 3, aci);
  } else if (ad == "TOROIDAL_SURFACE" || ad == "DEGENERATE_TOROIDAL_SURFACE") {
    t.tur = "TORUS";
    t.yer = yer(a.no_al(1));
    t.parametre["R"] = uzunluk_deger(a, 2, L);
    t.parametre["r"] = uzunluk_deger(a, 3, L);
  } else if (ad == "SPHERICAL_SURFACE") {
    t.tur = "KURE";
    t.yer = yer(a.no_al(1));
    t.parametre["r"] = uzunluk_deger(a, 2, L);
  } else if (ad == "SURFACE_OF_REVOLUTION") {
    // Only the axis is kept; an axis placement without a direction takes
    // the local (0, 0, 1), turned like every direction.
    Arg ax = argumanlar(d[a.no_al(2)]);
    Vektor3 o = nokta(ax.no_al(1));
    Vektor3 z = ax.var(2) ? yon(ax.no_al(2)) : birim(_dondur({0.0, 0.0, 1.0}));
    t.tur = "DONEL";
    t.yer = Yer(o, z);
  } else {
    t.tur = "DIGER";
    t.parametre["ad"] = d.tur(no);
  }
  return t;
}

void Model::_yuzeyleri_oku(const YuzeyKumesi* izinli) {
  {
    // Room for the points and edges the faces will pull, so the caches do not rehash.
    std::size_t tahmin = izinli ? izinli->size() * 8 : d.boyut() / 8;
    std::lock_guard<std::mutex> k(kilit_);
    _nokta.reserve(tahmin);
    _kenar.reserve(tahmin / 2);
  }
  for (VarlikNo no : d.turune_gore({"ADVANCED_FACE", "FACE_SURFACE"})) {
    if (izinli && !izinli->icerir(no)) continue;
    const Varlik& v = d[no];
    Arg a = argumanlar(v);
    YuzeyTanimi tanim;
    try {
      tanim = _yuzey_tanimi(a.no_al(2));
    } catch (const std::bad_alloc&) {
      throw;
    } catch (const std::exception& e) {
      uyarilar.push_back("Yüzey #" + std::to_string(no) + " okunamadı: " + e.what());
      continue;
    }
    Yuzey y;
    y.no = no;
    for (const StepDegeri& s : a.liste(1)) {
      const Varlik& sinir = d[a.no_al(s)];
      Arg sa = argumanlar(sinir);
      Dongu dongu;
      dongu.dis = sinir.ad() == "FACE_OUTER_BOUND";
      const Varlik& dv = d[sa.no_al(1)];
      Arg da = argumanlar(dv);
      if (dv.ad() == "EDGE_LOOP") {
        for (const StepDegeri& ke : da.liste(1)) {
          const Varlik& yk = d[da.no_al(ke)];
          Arg ya = argumanlar(yk);
          try {
            dongu.kenarlar.push_back(kenar(ya.no_al(3)));
          } catch (const std::bad_alloc&) {
            throw;
          } catch (const SinirHatasi&) {
            throw;
          } catch (const std::exception& e) {
            // Without an edge element the warning names the oriented edge.
            std::string kimlik = ya.size() > 3 ? no_metni(ya.a[3]) : std::to_string(yk.no());
            uyarilar.push_back("Kenar #" + kimlik + " okunamadı: " + e.what());
          }
        }
      } else if (dv.ad() == "VERTEX_LOOP") {
        auto k = std::make_shared<Kenar>();
        k->no = dv.no();
        k->noktalar = {nokta(da.no_al(1))};
        k->tur = "NOKTA";
        dongu.kenarlar.push_back(std::move(k));
      } else if (dv.ad() == "POLY_LOOP") {
        auto k = std::make_shared<Kenar>();
        k->no = dv.no();
        for (const StepDegeri& p : da.liste(1)) k->noktalar.push_back(nokta(da.no_al(p)));
        if (k->noktalar.empty()) da.hata("nokta yok");
        k->noktalar.push_back(k->noktalar.front());
        k->tur = "DOGRU";
        dongu.kenarlar.push_back(std::move(k));
      }
      y.donguler.push_back(std::move(dongu));
    }
    bool dis_var = false;
    for (const Dongu& dg : y.donguler) dis_var |= dg.dis;
    if (!y.donguler.empty() && !dis_var) y.donguler.front().dis = true;
    y.tur = std::move(tanim.tur);
    y.yer = tanim.yer;
    y.parametre = std::move(tanim.parametre);
    y.ayni_yon = !a[3].enum_mu("F");
    if (a.size() > 0 && a.a[0].tur() == DegerTuru::Metin) y.ad = std::string(a.a[0].metin());
    yuzeyler.push_back(std::move(y));
  }
  if (yuzeyler.empty())
    throw StepHatasi("STEP dosyasında katı model yüzeyi bulunamadı (sadece tel kafes / nokta olabilir).");
}

}  // namespace redav::step_oku
