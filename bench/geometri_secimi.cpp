// Geometry selection of the operation window on a synthetic profile of 200
// outer elements (a shaft of 40 grooves): the automatic range over the
// whole contour plus a contour run "Sona kadar" from the right face to the
// end, without drawing (goal under 10 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "geometry/profil/profil.hpp"
#include "ui/islem_penceresi/pencere.hpp"

namespace {

using namespace redav;

// A window port that does nothing: no widgets, no engine.
class BosEtiket : public Etiket {
 public:
  void config(const EtiketAyari&) override {}
  std::string cget(std::string_view) const override { return {}; }
  bool winfo_exists() const override { return true; }
};
class BosKutular : public MesajKutulari {
 public:
  void showinfo(const std::string&, const std::string&) override {}
  void showwarning(const std::string&, const std::string&) override {}
  void showerror(const std::string&, const std::string&) override {}
  bool askyesno(const std::string&, const std::string&) override { return false; }
};
class BosZamanlayici : public Zamanlayici {
 public:
  ZamanlayiciJetonu after(int, std::function<void()>) override { return {}; }
  ZamanlayiciJetonu her(int, std::function<void()>) override { return {}; }
};
class BosPostaci : public MotorPostaci {
 public:
  bool gonder(std::function<void()>) override { return false; }
  bool gonder_donus(std::function<std::function<void()>()>) override { return false; }
};
class BosSahip : public IslemSahibi {
 public:
  Proje p;
  void _islem_kaydedildi(const Islem*, Islem, bool, std::optional<std::int64_t>) override {}
  const Proje& proje() const override { return p; }
};
class BosForm : public IslemFormu {
 public:
  SayfaTablosu tablo;
  BosEtiket etiket;
  BosKutular kutular;
  BosZamanlayici zaman;
  BosPostaci postaci_;
  BosSahip sahip_;
  const SayfaTablosu& sayfa_kuruculari() const override { return tablo; }
  void icerik_temizle() override {}
  void sayfa_satiri_sec(int) override {}
  Etiket& durum() override { return etiket; }
  TuvalArayuzu* resim() override { return nullptr; }
  MesajKutulari& mesajlar() override { return kutular; }
  void sablon_menusu(const std::vector<std::string>&, std::function<void(std::size_t)>) override {}
  Zamanlayici& zamanlayici() override { return zaman; }
  void kapat() override {}
  bool odak_yazi_alir() const override { return false; }
  MotorPostaci& postaci() override { return postaci_; }
  IslemSahibi& sahip() override { return sahip_; }
  std::function<void(std::int64_t)> simulasyon_acici() override { return {}; }
  std::function<void(std::int64_t)> gkod_acici() override { return {}; }
  void geometri_gizle() override {}
};

// Right face, then 40 grooves of five elements each (199 outer elements),
// then the left face.
std::shared_ptr<const Profil> oluklu() {
  auto pr = std::make_shared<Profil>();
  auto ekle = [&](Nokta2 a, Nokta2 b, const char* tur) {
    Parca2 p("dogru", a, b, nullptr, tur);
    p.taraf = "DIS";
    pr->parcalar.push_back(p);
  };
  ekle({0, 0}, {0, 20}, "DUZLEM");
  double z = 0;
  for (int i = 0; i < 40 && pr->parcalar.size() < 199; ++i) {
    ekle({z, 20}, {z - 3, 20}, "SILINDIR");
    ekle({z - 3, 20}, {z - 3, 17}, "DUZLEM");
    ekle({z - 3, 17}, {z - 5, 17}, "SILINDIR");
    ekle({z - 5, 17}, {z - 5, 20}, "DUZLEM");
    if (pr->parcalar.size() < 199) ekle({z - 5, 20}, {z - 6, 20}, "SILINDIR");
    z -= 6;
  }
  const Nokta2 son = pr->parcalar.back().b();
  ekle(son, {son.z, 0}, "DUZLEM");
  pr->z_min = son.z;
  pr->z_max = 0;
  pr->r_max = 20;
  return pr;
}

void BM_OtomatikSecimVeSonaKadar(benchmark::State& st) {
  auto pr = oluklu();
  for (auto _ : st) {
    st.PauseTiming();
    BosForm port;
    Islem isl;
    isl.kayit = {{"id", 1}, {"tur", "dis_kaba"}, {"baglama", 1}, {"geometri", Json::object()}};
    IslemPenceresi w(port, {std::make_shared<const Proje>(), pr, isl, true});
    GeometriSecimi& g = w.geo;
    g._sayfa_geo();
    st.ResumeTiming();

    // The automatic range between the last and the first element, then a
    // run from the right face along the whole contour.
    benchmark::DoNotOptimize(g._aradakiler(pr->parcalar.size() - 1, 0));
    w.isl.ic_kayit("geometri")["parcalar"] = Json::array({0});
    g._kontur_sona();
    st.counters["chain"] = static_cast<double>(w.isl.geometri()["parcalar"].size());
  }
  st.counters["elements"] = static_cast<double>(pr->parcalar.size());
}
BENCHMARK(BM_OtomatikSecimVeSonaKadar)->Unit(benchmark::kMillisecond);

}  // namespace
