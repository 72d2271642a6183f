#include "compute/islem_yolu.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "compute/devir.hpp"
#include "compute/dogrulama.hpp"
#include "compute/komut.hpp"
#include "compute/torna.hpp"
#include "compute/yan.hpp"
#include "core/dil.hpp"
#include "core/hata.hpp"
#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "model/islem/devir.hpp"
#include "model/islem/tablolar.hpp"
#include "model/islem/yasam.hpp"
#include "model/takim/tablolar.hpp"
#include "toolpath/sure.hpp"
#include "toolpath/tornalama/teknoloji.hpp"

namespace redav::islem {

namespace {

// The road of an operation type.
enum class Yolu { komut, canli, torna };

Yolu yolu(std::string_view tur) {
  if (komut_turu_mu(tur)) return Yolu::komut;
  if (freze_turu_mu(tur)) return Yolu::canli;
  return Yolu::torna;
}

void canli_yol(const Proje& proje, const HesapProfili& hp, const Islem& isl, const Takim& t, const Baglama* b,
               const Stok& s, const HesapOrtami& o, Yol& y) {
  const Json& tek = isl.teknoloji();
  const std::int64_t D = proje.tz().doner_max_devir;
  std::int64_t mx = D;
  if (auto v = kayit::sayi_okunursa(tek, "max_devir"); v && *v != 0.0) mx = std::min(tam_kes(*v), D);

  std::int64_t n = 0;
  if (_elle_devir(tek)) {
    n = tam_kes(kayit::sayi_okunursa(tek, "devir").value_or(0.0));
    if (n > D) {
      y.uyarilar.push_back(dil::c("Girilen devir ") + std::to_string(n) +
                           dil::c(" dev/dk canlı takımın en yüksek devrini (") + std::to_string(D) +
                           dil::c(") aşıyor — ") + std::to_string(D) + dil::c(" ile sınırlandı."));
      n = D;
    }
  } else {
    const double cap = std::isfinite(t.cap) ? std::max(t.cap, 0.5) : 0.5;
    n = std::min(tam_kes(1000.0 * kayit::gerekli(tek, "vc") / (std::numbers::pi * cap)), mx);
  }

  if (o.canli) {
    CanliYolSonucu r = o.canli(proje, hp.pr(), isl, t, b, n, s);
    y.hareketler = std::move(r.hareketler);
    y.uyarilar.insert(y.uyarilar.end(), r.uyarilar.begin(), r.uyarilar.end());
    y.cevrim = std::move(r.cevrim);
  } else {
    y.uyarilar.push_back(dil::c("Bu işlem türünün yolu henüz hesaplanamıyor: ") + _dil_c(tur_adi(isl.tur())) + ".");
  }
  hareket_siniri(y);
  y.devir = Json::object();
  y.devir["sabit_kesme"] = false;
  y.devir["s"] = n;
  y.devir["max"] = mx;
  y.devir["canli"] = true;
  y.sure = sure_hesapla(y.hareketler, y.devir) + (y.hareketler.empty() ? 0.0 : 0.05);
  y.ozet = yol_ozeti(y.hareketler.size(), y.sure);
}

// The path left without moves, with its warnings.
void yolsuz(Yol& y) {
  y.hareketler.clear();
  y.cevrim.clear();
  y.devir = Json::object();
  y.sure = 0.0;
  y.ozet = yol_ozeti(0, 0.0);
}

const Baglama* baglama_bul(const Proje& proje, std::int64_t no) {
  for (const Baglama& b : proje.baglamalar)
    if (b.no == no) return &b;
  return nullptr;
}

}  // namespace

bool hareket_siniri(Yol& y, std::size_t sinir) {
  if (y.hareketler.size() <= sinir) return false;
  const std::size_t n = y.hareketler.size();
  y.hareketler.clear();
  y.hareketler.shrink_to_fit();
  y.uyarilar.push_back(dil::c("Yol çok uzun: ") + std::to_string(n) + dil::c(" hareket (en çok ") +
                       std::to_string(sinir) + dil::c(") — yol hesaplanmadı; paso / adım değerlerini büyütün."));
  return true;
}

Yol islem_yolu(const Proje& proje, const HesapProfili& hp, Islem& isl, const Stok& s, const Stok& hedef,
               const HesapOrtami& o) {
  const std::string tur = isl.tur();
  if (yolu(tur) == Yolu::komut) return komut_yolu(proje, isl);

  std::optional<Takim> t;
  if (kayit::var_mi(isl.kayit, "takim_no")) t = proje.takim(isl.takim_no());
  const Baglama* b = baglama_bul(proje, isl.baglama());

  Yol y;
  y.takim_no = t ? t->no : 0;
  if (!t) {
    y.uyarilar.push_back(dil::c("Takım seçilmedi."));
    return y;
  }
  const bool yan = t->yan_mi() && (tur == "dis_kaba" || tur == "dis_finis");
  if (!yan) {
    const auto turler = takim::islem_takim(tur);
    if (std::find(turler.begin(), turler.end(), t->tur) == turler.end()) {
      y.uyarilar.push_back(dil::c("Seçilen takım (") + t->tur_adi() + dil::c(") bu işleme uygun değil."));
    }
  }

  std::optional<std::string> hata = teknoloji_hatasi(isl.teknoloji());
  if (!hata) hata = takim_hatasi(*t);
  if (hata) {
    y.uyarilar.push_back(*hata);
    yolsuz(y);
    return y;
  }

  const YolGirdisi g{proje, hp, isl, s, hedef, *t, b, tur, guvenli_mesafeler(isl), o.durum};
  try {
    if (yolu(tur) == Yolu::canli) {
      canli_yol(proje, hp, isl, *t, b, s, o, y);
      return y;
    }
    if (yan) return _yan_yol(g, y);
    YolSonucu r = torna_yolu(g, y);
    y.hareketler = std::move(r.hareketler);
    y.uyarilar.insert(y.uyarilar.end(), r.uyarilar.begin(), r.uyarilar.end());
    hareket_siniri(y);
    return _devir_sure(proje, isl, *t, y, o.durum);
  } catch (const KullaniciHatasi& e) {
    y.uyarilar.push_back(e.what());
    yolsuz(y);
    return y;
  }
}

}  // namespace redav::islem
