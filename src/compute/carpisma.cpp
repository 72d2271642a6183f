#include "compute/carpisma.hpp"

#include <memory>
#include <mutex>

#include "compute/anahtar.hpp"
#include "model/taret.hpp"
#include "toolpath/carpisma/gorunus.hpp"
#include "toolpath/carpisma/ozet.hpp"

namespace redav::islem {

namespace {

std::int64_t taret_no(std::int64_t t) { return t > 0 ? t : 1; }

std::unique_lock<std::mutex> kilitle(MotorDurumu* durum) {
  return durum ? std::unique_lock<std::mutex>(durum->kilit) : std::unique_lock<std::mutex>();
}

bool beklemede(const Islem& i) { return i._carp_bekliyor && i._yol && i._stok_once; }

// The operation that still holds the path object `yol`.
Islem* yol_sahibi(Proje& proje, const Yol* yol) {
  for (Islem& i : proje.islemler)
    if (i._yol.get() == yol) return &i;
  return nullptr;
}

const Baglama* baglama_bul(const Proje& proje, std::int64_t no) {
  for (const Baglama& b : proje.baglamalar)
    if (b.no == no) return &b;
  return nullptr;
}

// What step 4 of a run reads of one operation.
struct Okunan {
  std::shared_ptr<const Yol> yol;
  std::shared_ptr<const Stok> once;
  std::shared_ptr<const Stok> hedef;
  std::string anahtar;
  std::string carp_anahtar;
  std::optional<Takim> t;
  std::optional<Baglama> b;
  std::string ad;
  std::string tur;
  std::optional<Proje> proje;  // a snapshot for a check running beside the engine thread
};

}  // namespace

KontrolSonucu CarpismaDenetcisi::uygula_kontrol(Stok& s, const Stok* /*h*/, const std::vector<Hareket>& hareketler,
                                                const Takim& t, const Baglama* /*b*/, const Proje& /*proje*/,
                                                const Profil& /*pr*/, std::string_view /*isl_tur*/) const {
  return {uygula(s, hareketler, &t), {}, {}};
}

std::vector<std::string> CarpismaDenetcisi::ozet(const std::vector<CarpismaOlayi>& carp, const Takim& /*t*/) const {
  std::vector<std::string> satirlar;
  for (const CarpismaOlayi& o : carp) satirlar.push_back("⛔ " + json_metin(o.kayit, "mesaj"));
  return satirlar;
}

GercekDenetci::GercekDenetci(carpisma::GorunusKaynagi gorunus, carpisma::KomsuKontrolu komsu)
    : gorunus_(gorunus ? std::move(gorunus) : carpisma::GorunusKaynagi(carpisma::takim_gorunusu)),
      komsu_(std::move(komsu)) {}

KontrolSonucu GercekDenetci::uygula_kontrol(Stok& s, const Stok* h, const std::vector<Hareket>& hareketler,
                                            const Takim& t, const Baglama* b, const Proje& proje, const Profil& pr,
                                            std::string_view isl_tur) const {
  return carpisma::uygula_kontrol(s, h, hareketler, &t, gorunus_(t), b, &proje, &pr, isl_tur, komsu_);
}

std::vector<std::string> GercekDenetci::ozet(const std::vector<CarpismaOlayi>& carp, const Takim& t) const {
  return carpisma::ozet(&carp, &t);
}

std::optional<carpisma::AnDurumu> GercekDenetci::an(const Proje& proje, const Profil& pr, const Islem& isl, double k,
                                                    double tt, MotorDurumu* durum) const {
  return carpisma::an(proje, pr, isl, k, tt, durum ? &durum->kilit : nullptr, gorunus_);
}

const CarpismaDenetcisi& denetci(const CarpismaDenetcisi* d) {
  static const GercekDenetci gercek;
  return d ? *d : gercek;
}

std::string taret_izi(const Proje& proje, std::int64_t no) {
  no = taret_no(no);
  // A content hash per tool record: the list is walked on every pass, and
  // hashing the records is far cheaper than writing them out sorted.
  std::string izler;
  for (const Json& d : proje.takimlar)
    if (taret_no(json_tam(d, "taret", 1)) == no) izler += std::to_string(std::hash<Json>{}(d)) + ",";
  const std::optional<TaretKaydi> taret = tezgah::taret(proje.tz(), no);
  const Json taret_kaydi = taret ? *taret : Json();
  return _anahtar(izler, {&taret_kaydi});
}

std::string carpisma_anahtari(const std::string& islem_anahtari, const std::string& iz) {
  return _anahtar(islem_anahtari + iz, {});
}

std::string carpisma_anahtari(const Proje& proje, const std::string& islem_anahtari, const Takim& t) {
  return carpisma_anahtari(islem_anahtari, taret_izi(proje, t.taret));
}

std::vector<Islem*> carpisma_bekleyenler(Proje& proje) {
  std::vector<Islem*> l;
  for (Islem& i : proje.islemler)
    if (beklemede(i)) l.push_back(&i);
  return l;
}

std::size_t carpisma_hepsi(Proje& proje, const HesapProfili& hp, const CarpismaCalismasi& c) {
  const CarpismaDenetcisi& d = denetci(c.denetci);
  std::vector<std::shared_ptr<const Yol>> bekleyen;
  {
    auto k = kilitle(c.durum);
    for (Islem* i : carpisma_bekleyenler(proje)) bekleyen.push_back(i->_yol);
  }
  const std::size_t n = bekleyen.size();
  std::size_t sayi = 0;
  auto nesil_gecti = [&] { return c.durum && c.nesil && c.durum->nesil.load() != *c.nesil; };

  for (std::size_t k = 0; k < n; ++k) {
    if (c.devam && !c.devam()) return sayi;
    Okunan o;
    {
      auto kilit = kilitle(c.durum);
      if (nesil_gecti()) return sayi;
      Islem* isl = yol_sahibi(proje, bekleyen[k].get());
      if (!isl) continue;  // recomputed meanwhile: its result would be stale
      o.yol = isl->_yol;
      o.once = isl->_stok_once;
      o.hedef = isl->_hedef_b;
      o.anahtar = isl->_anahtar;
      o.t = proje.takim(isl->takim_no());
      if (const Baglama* b = baglama_bul(proje, isl->baglama())) o.b = *b;
      o.ad = isl->ad();
      o.tur = isl->tur();
      if (o.t) o.carp_anahtar = carpisma_anahtari(proje, o.anahtar, *o.t);
      if (c.durum) o.proje = proje;
    }
    if (!o.yol || !o.once || !o.t) continue;
    if (c.ilerleme) c.ilerleme(k, n, o.ad);

    Stok kopya = o.once->kopya();
    KontrolSonucu sonuc = d.uygula_kontrol(kopya, o.hedef.get(), o.yol->hareketler, *o.t, o.b ? &*o.b : nullptr,
                                           o.proje ? *o.proje : proje, hp.pr(), o.tur);
    if (c.devam && !c.devam()) return sayi;
    std::vector<std::string> satirlar = d.ozet(sonuc.carpismalar, *o.t);
    satirlar.insert(satirlar.end(), sonuc.uyarilar.begin(), sonuc.uyarilar.end());

    auto kilit = kilitle(c.durum);
    if (nesil_gecti()) return sayi;
    Islem* isl = yol_sahibi(proje, o.yol.get());
    if (!isl || isl->_anahtar != o.anahtar) continue;
    isl->_carpisma = std::make_shared<const std::vector<CarpismaOlayi>>(std::move(sonuc.carpismalar));
    // A check that could not do all it should is run again next time.
    isl->_carp_anahtar = sonuc.uyarilar.empty() ? o.carp_anahtar : std::string();
    isl->_carp_bekliyor = false;
    if (!satirlar.empty()) {
      auto yeni = std::make_shared<Yol>(*o.yol);
      yeni->uyarilar.insert(yeni->uyarilar.end(), satirlar.begin(), satirlar.end());
      isl->_uyari = yeni->uyarilar;
      isl->_yol = std::move(yeni);
    }
    ++sayi;
  }
  return sayi;
}

}  // namespace redav::islem
