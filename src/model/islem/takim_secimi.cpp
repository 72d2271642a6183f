#include "model/islem/takim_secimi.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/dil.hpp"
#include "model/alan_oku.hpp"
#include "model/islem/tablolar.hpp"
#include "model/takim/hazir.hpp"
#include "model/takim/kutuphane.hpp"
#include "model/takim/tablolar.hpp"

namespace redav::islem {

namespace {

bool tur_uygun(const Takim& t, std::string_view tur) {
  auto turler = takim::islem_takim(tur);
  return std::find(turler.begin(), turler.end(), t.tur) != turler.end();
}

double uc_acisi(const Takim& t) { return t.uc_acisi == 0.0 ? 118.0 : t.uc_acisi; }

std::vector<std::int64_t> kullanilan_nolar(const Proje& proje) {
  std::vector<std::int64_t> l;
  l.reserve(proje.takimlar.size());
  for (const Json& e : proje.takimlar) l.push_back(alan::tam(e, "no", 1));
  return l;
}

// A number that clashes moves one above the largest in use; at the top of
// the range the smallest free number serves instead.
void numara_ver(Takim& t, std::vector<std::int64_t>& kullanilan) {
  if (std::find(kullanilan.begin(), kullanilan.end(), t.no) != kullanilan.end()) {
    std::int64_t m = *std::max_element(kullanilan.begin(), kullanilan.end());
    std::int64_t yeni = m + (m < std::numeric_limits<std::int64_t>::max() ? 1 : 0);
    if (yeni == m) {
      std::sort(kullanilan.begin(), kullanilan.end());
      yeni = 1;
      for (std::int64_t n : kullanilan)
        if (n == yeni) ++yeni;
    }
    t.no = yeni;
    t.ofset = yeni;
  }
  kullanilan.push_back(t.no);
}

}  // namespace

std::vector<Takim> uygun_takimlar(const Proje& proje, std::string_view tur, const std::vector<Takim>& ek) {
  std::vector<Takim> hepsi = proje.takim_listesi();
  hepsi.insert(hepsi.end(), ek.begin(), ek.end());
  if (komut_turu_mu(tur)) return hepsi;
  const bool yan_da = tur == "dis_kaba" || tur == "dis_finis";
  std::vector<Takim> r;
  for (Takim& t : hepsi)
    if (tur_uygun(t, tur) || (yan_da && t.yan_mi())) r.push_back(std::move(t));
  return r;
}

std::string istenen_yonelim(std::string_view tur) {
  if (eksenel_is_mi(tur)) return "eksenel";
  if (tur == "radyal_delme" || tur == "kilavuz_radyal" || tur == "duz_yuzey" || tur == "egik_delme" ||
      tur == "sarili_freze")
    return "radyal";
  return "";
}

bool canliya_uygun(const Takim& t, std::string_view tur) {
  if (!tur_uygun(t, tur)) return false;
  std::string yon = istenen_yonelim(tur);
  if (!yon.empty() && t.yonelim != yon) return false;
  if ((tur == "pah_freze" || tur == "yazi_kazima") && t.tur == "doner_matkap" && uc_acisi(t) > 100.0) return false;
  return true;
}

std::vector<Takim> canli_takim_onerisi(const Proje& proje, std::string_view tur, const std::vector<Takim>* kutuphane) {
  for (const Takim& t : proje.takim_listesi())
    if (canliya_uygun(t, tur)) return {};

  auto uygunlar = [&](const std::vector<Takim>& kaynak) {
    std::vector<Takim> r;
    for (const Takim& t : kaynak)
      if (canliya_uygun(t, tur)) r.push_back(t);
    return r;
  };
  std::vector<Takim> kaynak = uygunlar(kutuphane ? *kutuphane : takim::kutuphane_oku());
  if (kaynak.empty()) kaynak = uygunlar(takim::canli_varsayilanlar());

  std::vector<std::int64_t> kullanilan = kullanilan_nolar(proje);
  std::vector<Takim> r;
  for (const Takim& t : kaynak) {
    Takim kopya = Takim::sozlukten(t.sozluk());
    numara_ver(kopya, kullanilan);
    r.push_back(std::move(kopya));
  }
  return r;
}

std::vector<Takim> canli_takim_ekle(Proje& proje, std::string_view tur, const std::vector<Takim>* kutuphane) {
  std::vector<Takim> r = canli_takim_onerisi(proje, tur, kutuphane);
  for (const Takim& t : r) proje.takimlar.push_back(t.sozluk());
  return r;
}

std::vector<Takim> eklenecek_takimlari_ekle(Proje& proje, Islem& isl) {
  std::vector<Takim> eklenen = std::move(isl._eklenecek_takimlar);
  isl._eklenecek_takimlar.clear();
  std::vector<std::int64_t> kullanilan = kullanilan_nolar(proje);
  bool takim_izlendi = false;
  for (Takim& t : eklenen) {
    const std::int64_t eski = t.no;
    numara_ver(t, kullanilan);
    if (t.no != eski && !takim_izlendi && isl.takim_no() == eski) {
      isl.kayit["takim_no"] = t.no;
      takim_izlendi = true;
    }
    proje.takimlar.push_back(t.sozluk());
  }
  return eklenen;
}

std::string takim_yok_nedeni(std::string_view tur) {
  auto turler = takim::islem_takim(tur);
  if (turler.empty()) return dil::c("Bu işlem türü için takım tanımlı değil.");
  std::string adlar;
  for (std::string_view k : turler) {
    if (!adlar.empty()) adlar += ", ";
    const std::string_view* ad = takim::tur_adi_bul(k);
    adlar += ad ? dil::c(*ad) : std::string(k);
  }
  std::string neden = freze_turu_mu(tur)
                          ? dil::c("Projede, takım kütüphanesinde ve hazır canlı takımlarda bu işleme uygun takım yok")
                          : dil::c("Projede bu işleme uygun takım yok");
  return neden + " (" + dil::c("uygun takım türleri") + ": " + adlar + ").";
}

}  // namespace redav::islem
