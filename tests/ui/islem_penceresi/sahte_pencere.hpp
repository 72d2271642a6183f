// An operation window on fakes: a port that records what the model asks of
// the window, a host that keeps a project and saves into it, and page
// builders that lay out the rows the way both interfaces do.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "compute/hesap_profili.hpp"
#include "compute/hesapla.hpp"
#include "model/islem/yasam.hpp"
#include "model/proje.hpp"
#include "render/tuval/kayit_tuvali.hpp"
#include "support/gecici_klasor.hpp"
#include "support/ui/el_postaci.hpp"
#include "support/ui/elle_zaman.hpp"
#include "support/ui/sahte_form.hpp"
#include "support/ui/sahte_kutular.hpp"
#include "ui/islem_penceresi/pencere.hpp"

namespace redav::test {

// The engine host: saves into its own project, places a new operation after
// the last one of its setup (or after `sonra`), and computes on request.
class SahteSahip : public IslemSahibi {
 public:
  Proje p;
  std::shared_ptr<const islem::HesapProfili> hp;  // null: "computing" only marks
  struct Cagri {
    std::optional<std::int64_t> orijinal_id;
    std::int64_t id;
    bool hesapla;
    std::optional<std::int64_t> sonra;
  };
  std::vector<Cagri> cagrilar;

  void _islem_kaydedildi(const Islem* orijinal, Islem isl, bool hesapla, std::optional<std::int64_t> sonra) override {
    cagrilar.push_back({orijinal ? std::optional(orijinal->id()) : std::nullopt, isl.id(), hesapla, sonra});
    auto& l = p.islemler;
    auto id_ile = [&](std::int64_t id) {
      return std::find_if(l.begin(), l.end(), [&](const Islem& i) { return i.id() == id; });
    };
    std::size_t konum;
    if (auto it = orijinal ? id_ile(orijinal->id()) : l.end(); it != l.end()) {
      konum = static_cast<std::size_t>(it - l.begin());
      *it = std::move(isl);
    } else {
      if (orijinal) isl._eklenecek_takimlar = orijinal->_eklenecek_takimlar;
      konum = 0;
      if (auto s = sonra ? id_ile(*sonra) : l.end(); s != l.end()) {
        konum = static_cast<std::size_t>(s - l.begin()) + 1;
      } else {
        for (std::size_t i = 0; i < l.size(); ++i)
          if (l[i].baglama() == isl.baglama()) konum = i + 1;
      }
      islem::yeni_islem_ekle(p, std::move(isl), konum);
    }
    for (std::size_t i = konum; i < l.size(); ++i) l[i].kayit["hesaplandi"] = false;
    if (hesapla) {
      if (hp) {
        islem::hesapla_hepsi(p, *hp, islem::CarpismaModu::yok);
      } else {
        for (Islem& i : l) i.kayit["hesaplandi"] = true;
      }
    }
  }
  const Proje& proje() const override { return p; }
};

class SahteIslemFormu : public IslemFormu {
 public:
  SayfaTablosu tablo;
  int temizlenen = 0;
  std::vector<int> secilen_satirlar;
  SahteEtiket durum_;
  KayitTuvali resim_{150, 124};
  bool resim_var = true;
  SahteMesajKutulari kutular;
  std::vector<std::string> menu;
  std::function<void(std::size_t)> menu_secildi;
  ElleSaat saat;
  ElleZamanlayici zaman{saat};
  int kapatilan = 0;
  int gizlenen = 0;
  bool odak_yazida = false;
  ElPostaci postaci_;
  SahteSahip sahip_;
  // ("sim" | "gkod", operation id), in the order they were opened.
  std::shared_ptr<std::vector<std::pair<std::string, std::int64_t>>> acilanlar =
      std::make_shared<std::vector<std::pair<std::string, std::int64_t>>>();

  const SayfaTablosu& sayfa_kuruculari() const override { return tablo; }
  void icerik_temizle() override { ++temizlenen; }
  void sayfa_satiri_sec(int satir) override { secilen_satirlar.push_back(satir); }
  Etiket& durum() override { return durum_; }
  TuvalArayuzu* resim() override { return resim_var ? &resim_ : nullptr; }
  MesajKutulari& mesajlar() override { return kutular; }
  void sablon_menusu(const std::vector<std::string>& adlar, std::function<void(std::size_t)> f) override {
    menu = adlar;
    menu_secildi = std::move(f);
  }
  Zamanlayici& zamanlayici() override { return zaman; }
  void kapat() override { ++kapatilan; }
  bool odak_yazi_alir() const override { return odak_yazida; }
  MotorPostaci& postaci() override { return postaci_; }
  IslemSahibi& sahip() override { return sahip_; }
  std::function<void(std::int64_t)> simulasyon_acici() override {
    return [l = acilanlar](std::int64_t id) { l->emplace_back("sim", id); };
  }
  std::function<void(std::int64_t)> gkod_acici() override {
    return [l = acilanlar](std::int64_t id) { l->emplace_back("gkod", id); };
  }
  void geometri_gizle() override { ++gizlenen; }
};

// A window over a snapshot of the host's project, with pages built as the
// interfaces build them: "Teknoloji" the rows of TEK_ALANLARI, "Bağlantı"
// and "Diğer" what the model lays out. The rows of the open page are in
// `satirlar`; `yaz` types into one as the user does.
struct PencereDuzeni {
  SahteIslemFormu port;
  std::unique_ptr<IslemPenceresi> w;
  std::map<std::string, FormAlani> satirlar;
  std::vector<std::string> kurulan;  // pages built, in order
  SayfaIcerigi son_icerik;

  // The project the host holds; call before ac().
  Proje& proje() { return port.sahip_.p; }
  void takim_ekle(std::int64_t no, const std::string& tur = "dis_kalem") {
    Takim t;
    t.no = no;
    t.ofset = no;
    t.tur = tur;
    proje().takimlar.push_back(t.sozluk());
  }

  IslemPenceresi& ac(Islem isl, bool yeni = false, std::shared_ptr<const Profil> pr = nullptr) {
    if (!port.tablo.count("Geometri"))
      port.tablo["Geometri"] = [this] {
        satirlar.clear();
        kurulan.push_back("Geometri");
      };
    port.tablo["Takım"] = [this] {
      satirlar.clear();
      kurulan.push_back("Takım");
    };
    port.tablo["Teknoloji"] = [this] {
      satirlar.clear();
      kurulan.push_back("Teknoloji");
      for (const AlanTanimi& a : tek_alanlari(w->isl.tur())) al(w->_alan(a.anahtar, a.etiket, a.tur, Hedef::teknoloji));
    };
    port.tablo["Bağlantı"] = [this] {
      kurulan.push_back("Bağlantı");
      goster(w->_sayfa_bag());
    };
    port.tablo["Diğer"] = [this] {
      kurulan.push_back("Diğer");
      goster(w->_sayfa_diger());
    };
    IslemPenceresiAnligi a{std::make_shared<const Proje>(port.sahip_.p), std::move(pr), std::move(isl), yeni};
    w = std::make_unique<IslemPenceresi>(port, std::move(a));
    w->ac();
    return *w;
  }
  void al(FormAlani f) {
    std::string k = f.anahtar;
    satirlar.insert_or_assign(k, std::move(f));
  }
  void goster(SayfaIcerigi s) {
    satirlar.clear();
    for (FormAlani& f : s.alanlar) al(f);
    son_icerik = std::move(s);
  }
  // The user types or picks a value in the row of `anahtar` on the open page.
  void yaz(const std::string& anahtar, Deger d) { satirlar.at(anahtar).var->_al(std::move(d)); }
  Deger goster_deger(const std::string& anahtar) const { return satirlar.at(anahtar).var->get(); }
  void sayfa(const std::string& ad) { w->_sayfa(ad); }
  const Islem* projede(std::int64_t id) const {
    for (const Islem& i : port.sahip_.p.islemler)
      if (i.id() == id) return &i;
    return nullptr;
  }
};

// An operation record with the keys a saved one has.
inline Islem islem_kaydi(const std::string& tur, std::int64_t id, Json teknoloji = Json::object(),
                         Json geometri = Json::object(), std::int64_t takim_no = 1) {
  Islem i;
  i.kayit = {{"id", id},          {"tur", tur},   {"ad", "İşlem " + std::to_string(id)},
             {"baglama", 1},      {"kapali", false}, {"takim_no", takim_no},
             {"geometri", std::move(geometri)}, {"teknoloji", std::move(teknoloji)}, {"hesaplandi", true}};
  return i;
}

}  // namespace redav::test
