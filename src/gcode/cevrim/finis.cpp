// Finishing: the G70 / CYCLE95 finishing cycle and compensated finishing
// without a cycle.
#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "gcode/cevrim/cevrim.hpp"
#include "gcode/cevrim/ortak.hpp"

namespace redav {

std::string ofset_tablosu_yorumu(const Post& p, const Takim& t) {
  return "T" + sifir_dolgulu(t.no, 2) + " OFSET TABLOSU: R" + p.s(t.uc_r) + " UC YONU " + tam_metni(t.uc_yonu());
}

std::string cycle95_finis(const Post& p, const std::string& ad, double f, bool ic) {
  return "CYCLE95(\"" + ad + "_A:" + ad + "_E\",,0,0,,,," + p.s(f, 3) + "," + (ic ? "7" : "5") + ",,,0.5)";
}

void g70_yaz(ProgramYazici& py, const Etiketler& e, std::optional<double> f) {
  std::string satir = "G70 P" + tam_metni(e.ns) + " Q" + tam_metni(e.nf);
  if (f) satir += " F" + py.p.s(*f, 3);
  py.p.yaz(satir);
  py.etiket_cagrisi_kaydet();
}

bool _finis_cevrimi(ProgramYazici& py, std::string_view kon, const Proje& proje, const Profil& pr, const Baglama& b,
                    const Islem& isl, const Takim* t, double kay, bool tel) {
  Post& p = py.p;
  const bool ic = gerekli_tur(isl) == "ic_finis";
  const double f = kayit::sayi(gerekli_teknoloji(isl), "f", 0.1);
  const auto [x_bas, u_bas] = _baslangic(isl, kay, ic);
  const bool haas = kon == "Haas";
  const bool siemens = kon == "Siemens";

  const islem::ZincirKimligi gkey = islem::geometri_anahtari(isl);
  std::optional<KabaKonturu> hazir;
  if (auto it = py._geo_kontur.find(gkey); it != py._geo_kontur.end()) hazir = it->second;
  if (hazir) {
    CevrimKonturu kendi = _kontur(proje, pr, b, isl, t, hazir->tel);
    if (_kontur_anahtari(kendi, hazir->tel) != hazir->anahtar) {
      p.aciklama_satiri("KABA KONTURU CEP / KANAL ATLADI - FINIS KENDI KONTURUYLA");
      hazir.reset();
    }
  }
  if (hazir && (siemens || haas || fanuc_ailesi(kon))) {
    const Etiketler& et = hazir->etiket;
    if (hazir->tel && t) p.aciklama_satiri(ofset_tablosu_yorumu(p, *t));
    if (hazir->tel)
      _telafi_ac(py, ic, x_bas, u_bas);
    else
      p.hizli(x_bas, u_bas);
    if (siemens) {
      p.yaz(cycle95_finis(p, et.ad, f, ic));
    } else {
      g70_yaz(py, et, haas ? std::optional<double>(f) : std::nullopt);
    }
    if (hazir->tel)
      _telafi_kapa(py, x_bas, u_bas);
    else
      p.hizli(x_bas, u_bas);
    return true;
  }

  CevrimKonturu nok = _kontur(proje, pr, b, isl, t, tel);
  if (nok.size() < 2) return false;
  const KonturAnahtari anahtar = _kontur_anahtari(nok, tel);

  if (fanuc_ailesi(kon) || haas) {
    Etiketler et;
    if (auto it = py._konturlar.find(anahtar); it != py._konturlar.end()) {
      et = it->second;
    } else {
      p.aciklama_satiri(py._kismi ? "TEK ISLEM - FINIS KONTURU PROGRAM SONUNDA (M30 SONRASI)"
                                  : "FINIS GEOMETRISI KABADAN FARKLI - KONTUR PROGRAM SONUNDA (M30 SONRASI)");
      et = _kontur_yaz(py, kon, nok, kay, true, f);
      py._konturlar[anahtar] = et;
    }
    if (tel)
      _telafi_ac(py, ic, x_bas, u_bas);
    else
      p.hizli(x_bas, u_bas);
    g70_yaz(py, et, haas ? std::optional<double>(f) : std::nullopt);
    if (tel)
      _telafi_kapa(py, x_bas, u_bas);
    else
      p.hizli(x_bas, u_bas);
    return true;
  }

  if (siemens) {
    Etiketler et;
    if (auto it = py._konturlar.find(anahtar); it != py._konturlar.end()) {
      et = it->second;
    } else {
      et = _kontur_yaz(py, kon, nok, kay);
      py._konturlar[anahtar] = et;
    }
    if (tel)
      _telafi_ac(py, ic, x_bas, u_bas);
    else
      p.hizli(x_bas, u_bas);
    p.yaz(cycle95_finis(p, et.ad, f, ic));
    if (tel) _telafi_kapa(py, x_bas, u_bas);
    return true;
  }
  return false;
}

bool _finis_telafili(ProgramYazici& py, std::string_view /*kon*/, const Proje& proje, const Profil& pr,
                     const Baglama& b, const Islem& isl, const Yol& y, const Takim* t, double kay) {
  Post& p = py.p;
  CevrimKonturu nok = _kontur(proje, pr, b, isl, t, true);
  if (nok.size() < 2) return false;
  const bool ic = gerekli_tur(isl) == "ic_finis";
  const double f = kayit::sayi(gerekli_teknoloji(isl), "f", 0.1);
  for (const Hareket& h : y.hareketler) {
    if (h.g != 0) break;
    p.hizli(2.0 * h.r, h.u - kay);
  }
  const auto& [u0, x0] = nok.front();
  p.yaz(std::string(ic ? "G41" : "G42") + " G01 " + _xz(p, x0, u0 - kay) + " F" + p.s(f, 3));
  for (std::size_t i = 1; i < nok.size(); ++i) {
    // No F word: the feed of the first block stays in force.
    p.kes(nok[i].second, nok[i].first - kay, std::nullopt);
  }
  const auto& [uL, xL] = nok.back();
  p.yaz("G40 G01 " + _xz(p, ic ? xL - 1.0 : xL + 1.0, uL - kay + 0.5));
  if (!y.hareketler.empty()) {
    const Hareket& son = y.hareketler.back();
    p.hizli(2.0 * son.r, son.u - kay);
  }
  return true;
}

}  // namespace redav
