#include "compute/devir.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/dil.hpp"
#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "model/islem/devir.hpp"
#include "model/takim/kesme.hpp"
#include "toolpath/sure.hpp"
#include "toolpath/tornalama/teknoloji.hpp"

namespace redav::islem {

namespace {

bool birinde(const std::string& tur, std::initializer_list<std::string_view> l) {
  return std::find(l.begin(), l.end(), tur) != l.end();
}

std::string tam_metin(std::int64_t v) { return std::to_string(v); }

}  // namespace

std::string yol_ozeti(std::size_t hareket_sayisi, double sure) {
  return std::to_string(hareket_sayisi) + dil::c(" hareket · ") + sabit(sure, 2) + " dk";
}

void teknolojiye_yaz(Islem& isl, const std::string& anahtar, Json deger, MotorDurumu* durum) {
  std::unique_lock<std::mutex> k;
  if (durum) k = std::unique_lock<std::mutex>(durum->kilit);
  isl.ic_kayit("teknoloji")[anahtar] = std::move(deger);
}

Yol& _devir_sure(const Proje& proje, Islem& isl, const Takim& t, Yol& y, MotorDurumu* durum) {
  const std::string tur = isl.tur();
  const Tezgah tz = proje.tz();
  const std::int64_t M = tz.max_devir;
  const auto& h = y.hareketler;

  std::int64_t mx = M;
  if (auto v = kayit::sayi_okunursa(isl.teknoloji(), "max_devir"); v && *v != 0.0) mx = std::min(M, tam_kes(*v));

  const bool delik_takimi = t.eksenel_mi() || t.tur == "kilavuz";
  double D = 0.0;
  if (delik_takimi) {
    D = t.cap;
  } else if (h.empty()) {
    D = 20.0;
  } else {
    double r = 0.0;
    for (const Hareket& m : h) r = std::max(r, std::fabs(m.r));
    D = std::max(2.0 * r, 1.0);
  }
  const bool cap_var = D > 0.0 && std::isfinite(D);

  if (json_metin(isl.teknoloji(), "devir_mod") == "degisken" && g96_olur(tur)) {
    teknolojiye_yaz(isl, "sabit_kesme", true, durum);
  }
  const Json& tek = isl.teknoloji();

  Json d = Json::object();
  if (_elle_devir(tek)) {
    std::int64_t s_ = tam_kes(kayit::sayi_okunursa(tek, "devir").value_or(0.0));
    if (s_ > M) {
      y.uyarilar.push_back(dil::c("Girilen devir ") + tam_metin(s_) + dil::c(" dev/dk tezgâhın en yüksek devrini (") +
                           tam_metin(M) + dil::c(") aşıyor — ") + tam_metin(M) + dil::c(" ile sınırlandı."));
      s_ = M;
    }
    d["sabit_kesme"] = false;
    d["s"] = s_;
    d["max"] = mx;
    d["elle"] = true;
    if (birinde(t.tur, {"matkap", "punta", "rayba", "kademeli_matkap", "kilavuz"}) && cap_var) {
      const double vc_g = std::numbers::pi * D * static_cast<double>(s_) / 1000.0;
      double vc_o = 0.0;
      try {
        vc_o = json_sayi(takim::kesme_verisi(t, proje.malzeme, tz.ad), "vc_kaba", 0.0);
      } catch (const std::exception&) {
        vc_o = 0.0;
      }
      if (vc_o != 0.0 && vc_g > 1.6 * vc_o) {
        y.uyarilar.push_back(t.ad + ": " + tam_metin(s_) + dil::c(" dev/dk → Vc ") + sabit(vc_g, 0) +
                             dil::c(" m/dk, önerilen ≈ ") + sabit(vc_o, 0) + dil::c(" m/dk (≈ ") +
                             tam_metin(tam_kes(1000.0 * vc_o / (std::numbers::pi * D))) +
                             dil::c(" dev/dk) — takım ömrü düşer."));
      }
    }
  } else if (kayit::bayrak_eksikse(tek, "sabit_kesme", true) &&
             !birinde(tur, {"punta", "delme", "raybalama", "dis_dis", "ic_dis", "kilavuz"})) {
    d["sabit_kesme"] = true;
    d["vc"] = tek.contains("vc") ? tek["vc"] : Json();
    d["max"] = mx;
    d["min"] = tam_kes(kayit::sayi_okunursa(tek, "min_devir").value_or(0.0));
  } else {
    const double vc = kayit::gerekli(tek, "vc");
    d["sabit_kesme"] = false;
    if (cap_var) {
      d["s"] = std::min(mx, tam_kes(1000.0 * vc / (std::numbers::pi * D)));
    } else {
      y.uyarilar.push_back(dil::c("Takım çapı 0 — devir kesme hızından hesaplanamadı; takımın çapını girin."));
      d["s"] = mx;
    }
    d["max"] = mx;
  }
  if (json_metin(tek, "f_birim") == "dk" && !birinde(tur, {"dis_dis", "ic_dis", "kilavuz"})) d["f_dk"] = true;

  y.devir = std::move(d);
  y.sure = h.empty() ? 0.0 : sure_hesapla(h, y.devir) + 0.05;
  y.ozet = yol_ozeti(h.size(), y.sure);
  return y;
}

}  // namespace redav::islem
