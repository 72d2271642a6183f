#include "toolpath/oluk/kanal.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

#include "core/dil.hpp"
#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "toolpath/delik_dis/sinirlar.hpp"
#include "toolpath/oluk/dalis.hpp"
#include "toolpath/oluk/zarf.hpp"

namespace redav {
namespace {

// Finished-part columns deeper than the insert can reach (a thread, a V, a
// narrow relief), as regions of the setup frame with their largest excess.
std::vector<AtlananBolge> dar_bolgeler(const Stok& hedef, const ZarfFonksiyonu& Z, double u_a, double u_b, double w,
                                       bool ic, double adim_f) {
  std::vector<Nokta2> dip;
  for (double u = u_b - w; u > u_a - 1e-9; u -= adim_f) dip.push_back({u, Z(u)});
  if (dip.empty() || std::abs(dip.back().z - u_a) > 1e-6) dip.push_back({u_a, Z(u_a)});
  std::sort(dip.begin(), dip.end(), [](const Nokta2& a, const Nokta2& b) { return a.z < b.z; });

  std::vector<AtlananBolge> dar;
  for (Indeks i : hedef.aralik(u_a, u_b)) {
    if (!hedef.dolu(i)) continue;
    const double uu = hedef.u(i);
    // Samples whose insert covers uu: sample u - 1e-9 <= uu <= sample u + w + 1e-9.
    auto bas = std::lower_bound(dip.begin(), dip.end(), uu - w - 1e-8,
                                [](const Nokta2& p, double v) { return p.z < v; });
    bool var = false;
    double r_kalem = 0.0;
    for (auto it = bas; it != dip.end() && it->z <= uu + 1e-8; ++it) {
      if (!(it->z - 1e-9 <= uu && uu <= it->z + w + 1e-9)) continue;
      if (!var || (ic ? it->r > r_kalem : it->r < r_kalem)) r_kalem = it->r;
      var = true;
    }
    if (!var) continue;
    const auto k = static_cast<std::size_t>(i);
    const double fark = ic ? hedef.ri[k] - r_kalem : r_kalem - hedef.ro[k];
    if (fark > 0.05) {
      if (!dar.empty() && uu - dar.back().u_b <= 1.5 * hedef.du) {
        dar.back().u_b = uu;
        dar.back().derinlik = std::max(dar.back().derinlik, fark);
      } else {
        dar.push_back({uu, uu, fark});
      }
    }
  }
  std::erase_if(dar, [](const AtlananBolge& b) { return !(b.u_b - b.u_a > 0.2 || b.derinlik > 0.2); });
  return dar;
}

// Whether the stock still stands more than 0.02 mm proud of the finished
// part anywhere in the region.
bool kalan_var_mi(const Stok& s, const Stok& hedef, double u_a, double u_b, bool ic) {
  for (Indeks i : s.aralik(u_a, u_b)) {
    if (i >= hedef.sutun_sayisi() || !s.dolu(i) || !hedef.dolu(i)) continue;
    const auto k = static_cast<std::size_t>(i);
    if (ic ? s.ri[k] < hedef.ri[k] - 0.02 : s.ro[k] > hedef.ro[k] + 0.02) return true;
  }
  return false;
}

}  // namespace

YolSonucu kanal(const Stok& s, const Stok& hedef, const Zincir& zin, const Takim& t, const Json& tek, bool ic,
                std::vector<AtlananBolge>* atlanan, std::optional<ZarfProfili> pr, bool ters,
                const GuvenliMesafeler& gm) {
  YolSonucu sonuc;
  auto& h = sonuc.hareketler;
  auto& uy = sonuc.uyarilar;
  const double w = t.genislik;
  if (zin.empty()) {
    uy.push_back(dil::c("Kanal geometrisi seçilmedi."));
    return sonuc;
  }
  if (!(w > 0) || !std::isfinite(w)) {
    uy.push_back(dil::c("Kanal kalemi genişliği (") + fmt_g(w) + dil::c(") sıfırdan büyük olmalı."));
    return sonuc;
  }

  const auto oge = std::clamp<std::int64_t>(kayit::tam_dolu(tek, "_oge_sayisi", 0), -1, 1000000);
  KanalBolgesi kb = kanal_bolgesi(zin, hedef, w, ic, static_cast<int>(oge), json_metin(tek, "hizalama", "oto"));
  uy = std::move(kb.uyarilar);
  const double u_a = kb.u_a;
  const double u_b = kb.u_b;
  const bool tek_dalma = kb.tek_dalma;
  const double gen = u_b - u_a;
  if (gen + 1e-6 < w) {
    uy.push_back(dil::c("Kanal genişliği (") + sabit(gen, 2) + dil::c(") takım genişliğinden (") + fmt_g(w) +
                 dil::c(") dar."));
    return sonuc;
  }

  double r_sinir = zin.front().r;
  double u_zmin = zin.front().z;
  double u_zmax = zin.front().z;
  for (const Nokta2& p : zin) {
    r_sinir = ic ? std::max(r_sinir, p.r) : std::min(r_sinir, p.r);
    u_zmin = std::min(u_zmin, p.z);
    u_zmax = std::max(u_zmax, p.z);
  }

  std::unique_ptr<KesinZarf> kesin;
  ZarfFonksiyonu Z;
  if (pr) {
    kesin = std::make_unique<KesinZarf>(*pr, ters, w, t.uc_r, ic, r_sinir, std::pair{u_a, u_b});
    Z = [z = kesin.get()](double u) { return (*z)(u); };
  } else {
    Z = [&hedef, w, ic, r_sinir, u_a, u_b](double u) {
      return _kanal_zarf(hedef, u, w, ic, r_sinir, std::pair{u_a, u_b});
    };
  }

  const IndeksAraligi bolge = s.aralik(u_a, u_b);
  double r_ust = 0.0;
  if (ic) {
    bool var = false;
    double en = r_sinir;
    for (Indeks i : bolge) {
      if (!s.dolu(i)) continue;
      const double v = s.ri[static_cast<std::size_t>(i)];
      en = var ? std::min(en, v) : v;
      var = true;
    }
    r_ust = en - 0.5;
  } else {
    r_ust = s.r_max(bolge) + gm.guvenli;
  }
  const std::string tur = ic ? "kanal_ic" : "kanal_dis";
  const double adim = kayit::sayi(tek, "adim", 0.8 * w);
  if (!(adim > 0)) {
    uy.push_back(dil::c("Kanal dalış adımı (") + fmt_g(adim) + dil::c(") sıfırdan büyük olmalı."));
    return sonuc;
  }
  const bool finis = kayit::bayrak(tek, "finis", true);
  // The radial allowance waits for the finishing halves; one aligned plunge
  // has none, so with finishing asked for it goes to size itself.
  const double pay = finis && tek_dalma ? 0.0 : kayit::sayi(tek, "pay_x", 0.0) / 2.0;
  double pz = (finis && !tek_dalma) ? kayit::sayi_dolu(tek, "pay_z", 0.0) : 0.0;
  pz = std::min(pz, std::max(0.0, (gen - w) / 2.0));

  const double adim_f = pr ? 0.05 : std::max(hedef.du, std::min(0.1, w / 10.0));
  const double dalis_sayisi = (u_b - w - pz - (u_a + pz)) / adim + 2.0;
  const double ornek_sayisi = gen / adim_f + 2.0;
  if (!(dalis_sayisi <= kEnCokKanalDalis) || !(ornek_sayisi <= kEnCokKanalDalis)) {
    uy.push_back(dil::c("Kanal dalış sayısı çok fazla (") + fmt_g(std::max(dalis_sayisi, ornek_sayisi)) +
                 dil::c("): kanal bölgesi çok uzun ya da dalış adımı çok küçük."));
    return sonuc;
  }

  std::vector<double> konumlar;
  for (double u = u_b - w - pz; u > u_a + pz + 1e-6; u -= adim) konumlar.push_back(u);
  konumlar.push_back(u_a + pz);
  std::vector<double> zarf;
  zarf.reserve(konumlar.size());
  for (double u : konumlar) zarf.push_back(Z(u));

  const double r_en = ic ? *std::max_element(zarf.begin(), zarf.end()) : *std::min_element(zarf.begin(), zarf.end());
  const double derin = ic ? r_en - (r_ust + 0.5) : (r_ust - gm.guvenli) - r_en;
  if (derin > t.max_derinlik + 1e-6) {
    uy.push_back(dil::c("Kanal derinliği (") + sabit(derin, 1) + dil::c(") takım kapasitesinden (") +
                 fmt_g(t.max_derinlik) + dil::c(") fazla."));
  }
  const double u_dis = s.u_sinir().second + gm.guvenli_z;

  const double gaga = kayit::sayi_dolu(tek, "gaga", 0.0);
  const bool sadece_kalan = kayit::bayrak(tek, "sadece_kalan", false);
  std::vector<double> hedefler;
  hedefler.reserve(konumlar.size());
  double en_gaga = 0.0;
  const double yuzey = ic ? r_ust + 0.5 : r_ust - gm.guvenli;
  for (double z : zarf) {
    hedefler.push_back(ic ? z - pay : z + pay);
    if (gaga > 1e-6) en_gaga = std::max(en_gaga, gaga_sayisi(ic ? hedefler.back() - yuzey : yuzey - hedefler.back(), gaga));
  }
  if (en_gaga > kEnCokGaga) {
    uy.push_back(gaga_cok_fazla_uyarisi(en_gaga));
    return sonuc;
  }

  int atlanan_dalis = 0;
  for (std::size_t j = 0; j < konumlar.size(); ++j) {
    const double uk = konumlar[j];
    const double r_hedef = hedefler[j];
    if (sadece_kalan) {
      bool malzeme = false;
      for (Indeks i : s.aralik(uk + 2 * s.du, uk + w - 2 * s.du)) {
        const auto k = static_cast<std::size_t>(i);
        if (s.dolu(i) && (ic ? s.ri[k] < r_hedef - 0.02 : s.ro[k] > r_hedef + 0.02)) {
          malzeme = true;
          break;
        }
      }
      if (!malzeme) {
        ++atlanan_dalis;
        continue;
      }
    }
    const std::size_t bas = h.size();
    if (ic) h.emplace_back(0, u_dis, r_ust, u_dis, r_ust, 0.0, tur);
    h.emplace_back(0, uk, r_ust, uk, r_ust, 0.0, tur);
    _dal(h, uk, r_ust, r_hedef, tek, tur, ic, gm);
    h.emplace_back(0, uk, r_ust, uk, r_ust, 0.0, tur);
    if (ic) h.emplace_back(0, u_dis, r_ust, u_dis, r_ust, 0.0, tur);
    for (std::size_t k = bas; k < h.size(); ++k) h[k].kanal_kaba = true;
  }

  // Bottom check: profile narrower than the insert is left for a form tool.
  std::vector<AtlananBolge> dar = dar_bolgeler(hedef, Z, u_a, u_b, w, ic, adim_f);
  if (!dar.empty()) {
    double bas = dar.front().u_a, son = dar.front().u_b, en = dar.front().derinlik;
    for (const AtlananBolge& b : dar) {
      bas = std::min(bas, b.u_a);
      son = std::max(son, b.u_b);
      en = std::max(en, b.derinlik);
    }
    uy.push_back(dil::c("Kanal dibinde kalem genişliğinden (") + fmt_g(w) + dil::c(" mm) dar profil var (Z ") +
                 sabit(bas, 2) + " … " + sabit(son, 2) + dil::c(", en derin ") + sabit(en, 2) +
                 dil::c(" mm): diş / V bölgesi üstte bırakıldı — form / diş kalemiyle işleyin."));
    if (atlanan) atlanan->insert(atlanan->end(), dar.begin(), dar.end());
  }
  if (atlanan_dalis > 0) {
    uy.push_back(dil::c("Yalnız kalan malzeme: ") + std::to_string(atlanan_dalis) +
                 dil::c(" dalış atlandı (önceki işlemde boşaltılmış)."));
  }

  // Finishing halves, each from one wall toward the middle.
  const bool kalan_var = !sadece_kalan || kalan_var_mi(s, hedef, u_a, u_b, ic);
  if (finis && !tek_dalma && kalan_var) {
    const double f2 = kayit::sayi(tek, "f_finis", kayit::gerekli(tek, "f"));
    const double bind = std::max(0.0, kayit::sayi_bos(tek, "bindirme", 0.2, 0.0));
    double u_sag = u_b - w;
    double u_sol = u_a;
    const double u_orta = (u_sag + u_sol) / 2.0;
    if (u_zmax > u_b + 1e-6) u_sag = u_zmax;
    if (u_zmin < u_a - 1e-6) u_sol = u_zmin - w;
    std::pair<double, double> yarilar[2] = {{u_sag, u_orta - bind / 2.0}, {u_sol, u_orta + bind / 2.0}};
    if (json_metin(tek, "yan_ilk", "z0") == "ayna") std::swap(yarilar[0], yarilar[1]);
    auto git = [&](int g, double u, double r, double f) { h.emplace_back(g, u, r, u, r, f, tur); };
    for (const auto& [y_bas, y_son] : yarilar) {
      const double yon = y_son < y_bas ? -1.0 : 1.0;
      const std::vector<Nokta2> nok = _zarf_noktalari(Z, y_bas, y_son, adim_f);
      if (ic) git(0, u_dis, r_ust, 0.0);
      git(0, nok.front().z, r_ust, 0.0);
      git(1, nok.front().z, nok.front().r, f2);
      for (const Nokta2& p : _zarf_hareketleri(nok, ic, adim_f)) git(1, p.z, p.r, f2);
      const double u_e = h.back().u;
      const double r_e = h.back().r;
      git(1, u_e - yon * 0.3, ic ? r_e - 0.3 : r_e + 0.3, f2);
      git(0, u_e - yon * 0.3, r_ust, 0.0);
      if (ic) git(0, u_dis, r_ust, 0.0);
    }
  }

  // Tilt: every point sheared toward the chuck in proportion to its depth.
  const double egim = kayit::sayi_dolu(tek, "egim", 0.0);
  if (std::abs(egim) > 1e-6) {
    const double tg = std::tan(std::clamp(egim, -60.0, 60.0) * std::numbers::pi / 180.0);
    const double r_ref = ic ? r_ust + 0.5 : r_ust - gm.guvenli;
    for (Hareket& m : h) {
      const double dr = ic ? m.r - r_ref : r_ref - m.r;
      m.u -= dr * tg;
      m.cu -= dr * tg;
      m.kanal_kaba = false;
    }
    uy.push_back(dil::c("Eğik kanal: dalış ") + fmt_g(egim) +
                 dil::c("° — kanal kalemi bu açıda bağlanmış olmalı (açılı tutucu)."));
  }
  return sonuc;
}

}  // namespace redav
