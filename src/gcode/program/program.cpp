// The program frame and the entry points.
#include "gcode/program/program.hpp"

#include <algorithm>
#include <charconv>
#include <map>

#include "core/dil.hpp"
#include "core/sayi.hpp"
#include "gcode/program/durum.hpp"
#include "gcode/program/yazicilar.hpp"

namespace redav {
namespace {

bool bosluk(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view kirp(std::string_view s) {
  while (!s.empty() && bosluk(s.front())) s.remove_prefix(1);
  while (!s.empty() && bosluk(s.back())) s.remove_suffix(1);
  return s;
}

// The number of a leading word "N<digits>" of a line.
std::optional<std::int64_t> n_numarasi(std::string_view satir) {
  if (satir.size() < 2 || satir[0] != 'N') return std::nullopt;
  std::size_t son = 1;
  while (son < satir.size() && satir[son] >= '0' && satir[son] <= '9') ++son;
  if (son == 1 || (son < satir.size() && satir[son] != ' ')) return std::nullopt;
  std::int64_t n = 0;
  auto r = std::from_chars(satir.data() + 1, satir.data() + son, n);
  if (r.ec != std::errc()) return std::nullopt;
  return n;
}

std::vector<std::string> kelimeler(const std::string& satir) {
  std::vector<std::string> k;
  std::size_t bas = 0;
  while (bas <= satir.size()) {
    std::size_t son = satir.find(' ', bas);
    if (son == std::string::npos) son = satir.size();
    k.push_back(satir.substr(bas, son - bas));
    bas = son + 1;
  }
  return k;
}

std::string birlestir(const std::vector<std::string>& k) {
  std::string t;
  for (std::size_t i = 0; i < k.size(); ++i) {
    if (i) t += ' ';
    t += k[i];
  }
  return t;
}

// Contour labels must never equal a line number of the same program. When a
// long numbered program reaches them, every label moves up by whole
// thousands above the last line number, in the contour blocks and in the
// cycle calls alike.
void etiketleri_ayir(ProgramYazici& py) {
  if (py._etiket_yerleri.empty()) return;
  std::set<std::int64_t> etiketler;
  std::set<std::size_t> etiket_satirlari;
  for (const EtiketYeri& y : py._etiket_yerleri) {
    if (!y.etiket_satiri) continue;
    const std::string& s = y.sonek ? py._sonek[y.satir] : py.p.satirlar[y.satir];
    if (auto n = n_numarasi(s)) etiketler.insert(*n);
    if (!y.sonek) etiket_satirlari.insert(y.satir);
  }
  if (etiketler.empty()) return;
  std::int64_t en_buyuk = 0;
  bool cakisma = false;
  for (std::size_t i = 0; i < py.p.satirlar.size(); ++i) {
    if (etiket_satirlari.count(i)) continue;
    if (auto n = n_numarasi(py.p.satirlar[i])) {
      en_buyuk = std::max(en_buyuk, *n);
      if (etiketler.count(*n)) cakisma = true;
    }
  }
  if (!cakisma) return;
  const std::int64_t kayma = ((en_buyuk - *etiketler.begin()) / 1000 + 1) * 1000;
  auto tasi = [&](std::string& kelime, char harf) {
    if (kelime.size() < 2 || kelime[0] != harf) return;
    std::int64_t n = 0;
    auto r = std::from_chars(kelime.data() + 1, kelime.data() + kelime.size(), n);
    if (r.ec != std::errc() || r.ptr != kelime.data() + kelime.size() || !etiketler.count(n)) return;
    kelime = std::string(1, harf) + tam_metni(n + kayma);
  };
  for (const EtiketYeri& y : py._etiket_yerleri) {
    std::string& s = y.sonek ? py._sonek[y.satir] : py.p.satirlar[y.satir];
    std::vector<std::string> k = kelimeler(s);
    if (y.etiket_satiri) {
      tasi(k[0], 'N');
    } else {
      for (std::size_t i = 1; i < k.size(); ++i) {
        tasi(k[i], 'P');
        tasi(k[i], 'Q');
      }
    }
    s = birlestir(k);
  }
}

// The post's lines, with the suffix between the end block and a closing "%".
std::string metni_birlestir(const ProgramYazici& py) {
  std::string metin = py.p.metin();
  if (py._sonek.empty()) return metin;
  while (!metin.empty() && metin.back() == '\n') metin.pop_back();
  std::vector<std::string> satirlar;
  std::size_t bas = 0;
  while (true) {
    std::size_t son = metin.find('\n', bas);
    satirlar.push_back(metin.substr(bas, son == std::string::npos ? std::string::npos : son - bas));
    if (son == std::string::npos) break;
    bas = son + 1;
  }
  std::vector<std::string> yuzde;
  while (!satirlar.empty() && kirp(satirlar.back()) == "%") {
    yuzde.insert(yuzde.begin(), satirlar.back());
    satirlar.pop_back();
  }
  satirlar.insert(satirlar.end(), py._sonek.begin(), py._sonek.end());
  satirlar.insert(satirlar.end(), yuzde.begin(), yuzde.end());
  std::string t;
  for (const std::string& s : satirlar) {
    t += s;
    t += '\n';
  }
  return t;
}

}  // namespace

std::string parca_adi(std::string_view step_yolu) {
  if (step_yolu.empty()) return "PARCA";
  std::size_t ayrac = step_yolu.find_last_of("/\\");
  std::string_view ad = ayrac == std::string_view::npos ? step_yolu : step_yolu.substr(ayrac + 1);
  std::size_t nokta = ad.rfind('.');
  if (nokta != std::string_view::npos && ad.find_first_not_of('.') < nokta) ad = ad.substr(0, nokta);
  return std::string(ad);
}

std::string dosya_metni(std::string_view metin) {
  std::string t;
  t.reserve(metin.size() + metin.size() / 16);
  for (char c : metin) {
    if (c == '\n') t += '\r';
    t += c;
  }
  return t;
}

ProgramMetni baglama_programi(const Proje& proje, const Profil& pr, const Baglama& b, const ProgramSecenekleri& secenek,
                              const std::set<std::int64_t>* islem_idleri, std::int64_t program_no,
                              const std::string& baslik, const Baglama* devam) {
  const Tezgah tz = proje.tz();
  const std::string kontrol = secenek.kontrol.empty() ? proje.kontrol_unitesi() : secenek.kontrol;
  std::optional<Kontroller> okunan;
  if (!secenek.kontroller) okunan = kontroller();
  const Kontroller& kayit = secenek.kontroller ? *secenek.kontroller : *okunan;

  ProgramYazici py(post_al(kayit, kontrol, tz, secenek.satir_no));
  Post& p = py.p;
  if (secenek.f_modal) p.f_modal = *secenek.f_modal;
  const std::string kon = p.temel_ad;
  const bool kismi = islem_idleri != nullptr;
  p.m99 = proje.dongu_m99 && !kismi;
  const bool karsi_mod = proje.mod == "karsi";
  p.alt_mil = karsi_mod && b.tur == "karsi_ayna";

  std::string ad = baslik;
  if (ad.empty()) {
    ad = parca_adi(proje.step_yolu) + " " + tam_metni(b.no) + ". BAGLAMA";
    if (p.alt_mil) ad += " KARSI AYNA";
    if (devam) ad += " + KARSI AYNA";
  }
  p.program_basi(static_cast<double>(program_no != 0 ? program_no : PROGRAM_NO + b.no), ad,
                 static_cast<double>(tz.max_devir));
  py._kismi = kismi;

  ProgramToplami durum;
  _baglama_islemleri(py, kon, proje, pr, b, islem_idleri, secenek.cevrim, secenek.telafi, durum);

  // The part goes to the counter chuck without parting, or the program says
  // that no transfer was written. In a continued program this belongs before
  // the counter-spindle operations, which need the part in the counter chuck.
  const bool aktarma_gerekir = karsi_mod && !p.alt_mil && proje.baglamalar.size() > 1 && !kismi;
  auto aktar_veya_uyar = [&] {
    if (!aktarma_gerekir || durum.aktarildi) return;
    if (proje.aktarma_kesmesiz) {
      _kesmesiz_aktar(py, proje, b);
      durum.aktarildi = true;
      return;
    }
    p.aciklama_satiri("UYARI: KARSI AYNA MODU - KESME ISLEMI YOK, AKTARMA YAZILMADI");
    py.uyarilar.push_back(dil::c("Karşı ayna modu: kesme işlemi yok, aktarma yazılmadı."));
  };
  if (devam) {
    aktar_veya_uyar();
    p.guvenli_nokta();
    p.aciklama_satiri(tam_metni(devam->no) + ". BAGLAMA - KARSI AYNA (ARKA ISLEME)");
    p.alt_mil = true;
    py._son_takim_var = false;
    _baglama_islemleri(py, kon, proje, pr, *devam, islem_idleri, secenek.cevrim, secenek.telafi, durum);
  } else {
    aktar_veya_uyar();
  }
  p.program_sonu();
  etiketleri_ayir(py);
  return ProgramMetni{metni_birlestir(py), durum.toplam, p.uzanti, py.uyarilar};
}

std::vector<ProgramCiktisi> tum_programlar(const Proje& proje, const Profil& pr, const ProgramSecenekleri& secenek) {
  std::vector<ProgramCiktisi> sonuc;
  std::set<std::int64_t> atla;
  const bool tek = proje.tek_program && proje.mod == "karsi" && proje.baglamalar.size() > 1;
  for (std::size_t k = 0; k < proje.baglamalar.size(); ++k) {
    const Baglama& b = proje.baglamalar[k];
    if (atla.count(b.no)) continue;
    if (k > 0) {
      bool acik = std::any_of(proje.islemler.begin(), proje.islemler.end(),
                              [&](const Islem& i) { return i.baglama() == b.no && !i.kapali(); });
      if (!acik) continue;
    }
    const Baglama* devam = nullptr;
    if (tek && k == 0) {
      for (std::size_t j = 1; j < proje.baglamalar.size(); ++j) {
        if (proje.baglamalar[j].tur == "karsi_ayna") {
          devam = &proje.baglamalar[j];
          atla.insert(devam->no);
          break;
        }
      }
    }
    ProgramMetni m = baglama_programi(proje, pr, b, secenek, nullptr, 0, "", devam);
    sonuc.push_back(ProgramCiktisi{b, std::nullopt, std::move(m.metin), m.sure, std::move(m.uzanti), PROGRAM_NO + b.no,
                                   std::move(m.uyarilar)});
  }
  return sonuc;
}

std::int64_t islem_sirasi(const Proje& proje, const Islem& isl) {
  const auto id = isl.kayit.find("id");
  for (std::size_t i = 0; i < proje.islemler.size(); ++i) {
    const Islem& o = proje.islemler[i];
    if (&o == &isl) return static_cast<std::int64_t>(i) + 1;
    if (id == isl.kayit.end()) continue;
    auto oid = o.kayit.find("id");
    if (oid != o.kayit.end() && *oid == *id) return static_cast<std::int64_t>(i) + 1;
  }
  return 0;
}

std::vector<ProgramCiktisi> islem_programlari(const Proje& proje, const Profil& pr,
                                              const std::set<std::int64_t>& islem_idleri,
                                              const ProgramSecenekleri& secenek, std::int64_t ilk_no) {
  std::vector<ProgramCiktisi> sonuc;
  const std::string parca = parca_adi(proje.step_yolu);
  std::map<std::int64_t, const Baglama*> baglamalar;
  for (const Baglama& b : proje.baglamalar) baglamalar[b.no] = &b;
  for (const Islem& isl : proje.islemler) {
    if (!isl.kayit.contains("id") || !islem_idleri.count(isl.id()) || isl.kapali()) continue;
    auto bit = baglamalar.find(isl.baglama());
    if (bit == baglamalar.end()) continue;
    const Baglama& b = *bit->second;
    const std::int64_t sira = islem_sirasi(proje, isl);
    const std::int64_t no = ilk_no + sira - 1;
    const std::string baslik =
        parca + " " + tam_metni(sira) + ". ISLEM " + isl.ad() + " (" + tam_metni(b.no) + ". BAGLAMA)";
    const std::set<std::int64_t> tek{isl.id()};
    ProgramMetni m = baglama_programi(proje, pr, b, secenek, &tek, no, baslik);
    sonuc.push_back(ProgramCiktisi{b, isl, std::move(m.metin), m.sure, std::move(m.uzanti), no, std::move(m.uyarilar)});
  }
  return sonuc;
}

}  // namespace redav
