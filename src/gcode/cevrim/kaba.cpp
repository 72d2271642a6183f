// Roughing cycles along Z (G71, CYCLE95) and from the face (G72, CYCLE95).
#include <algorithm>
#include <cmath>

#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "gcode/cevrim/cevrim.hpp"
#include "gcode/cevrim/ortak.hpp"

namespace redav {
namespace {

std::string cycle95_kaba(const Post& p, const std::string& ad, double ap, double w_pay, double u_pay, double f,
                         double f_fin, int vari, double geri) {
  return "CYCLE95(\"" + ad + "_A:" + ad + "_E\"," + p.s(ap) + "," + p.s(w_pay) + "," + p.s(std::fabs(u_pay)) + ",," +
         p.s(f, 3) + "," + p.s(f, 3) + "," + p.s(f_fin, 3) + "," + tam_metni(vari) + ",,," + p.s(geri) + ")";
}

std::string etiket_pq(std::int64_t ns, std::int64_t nf) { return "P" + tam_metni(ns) + " Q" + tam_metni(nf); }

}  // namespace

bool _kaba_cevrimi(ProgramYazici& py, std::string_view kon, const Proje& proje, const Profil& pr, const Baglama& b,
                   const Islem& isl, const Takim* t, double kay, bool tel) {
  Post& p = py.p;
  const Json& tek = gerekli_teknoloji(isl);
  const bool ic = gerekli_tur(isl) == "ic_kaba";
  const islem::ZincirKimligi gkey = islem::geometri_anahtari(isl);
  const bool alin = json_metin(tek, "kesme_yonu", "") == "alin";
  // The finishing cycle of the same geometry wants the part contour, so that
  // it can call these labels.
  if (!tel && !alin && py._finis_geo.count(gkey)) tel = true;

  const CevrimKonturu nok = _kontur(proje, pr, b, isl, t, tel);
  if (nok.size() < 2 || !_monoton(nok, ic)) {
    p.aciklama_satiri("PROFIL G71 TIP I ICIN UYGUN DEGIL - ACIK HAREKET");
    return false;
  }
  if (tel && t) p.aciklama_satiri(ofset_tablosu_yorumu(p, *t));
  const auto [x_bas, u_bas] = _baslangic(isl, kay, ic);
  const double ap = kayit::sayi(tek, "ap", 2.0);
  const double pay_x = kayit::sayi(tek, "pay_x", 0.4);
  const double u_pay = ic ? -pay_x : pay_x;
  const double w_pay = kayit::sayi(tek, "pay_z", 0.1);
  const double f = kayit::sayi(tek, "f", 0.25);
  const bool kf = json_metin(tek, "calisma", "") == "kaba+finis" || kayit::bayrak(tek, "kaba_geo_finis", false);
  const double f_finis = kayit::sayi_dolu(tek, "f_finis", 0.0);
  const double f_fin = f_finis != 0.0 ? f_finis : f / 2.0;
  const double geri = kayit::sayi(tek, "geri", 0.5);

  if (alin) return _alin_kaba_cevrimi(py, kon, nok, kay, x_bas, u_bas, ap, u_pay, w_pay, f, f_fin, kf, geri, tel, ic);

  const bool haas = kon == "Haas";
  if (fanuc_ailesi(kon) || haas) {
    if (tel)
      _telafi_ac(py, ic, x_bas, u_bas);
    else
      p.hizli(x_bas, u_bas);
    const auto [ns, nf] = sonraki_etiketler(py);
    if (haas) {
      p.yaz("G71 " + etiket_pq(ns, nf) + " U" + p.s(u_pay) + " W" + p.s(w_pay) + " D" + p.s(ap) + " F" + p.s(f, 3));
    } else {
      p.yaz("G71 U" + p.s(ap) + " R" + p.s(geri));
      p.yaz("G71 " + etiket_pq(ns, nf) + " U" + p.s(u_pay) + " W" + p.s(w_pay) + " F" + p.s(f, 3));
    }
    py.etiket_cagrisi_kaydet();
    const Etiketler et = _kontur_yaz(py, kon, nok, kay, false, kf ? std::optional<double>(f_fin) : std::nullopt);
    const KonturAnahtari anahtar = _kontur_anahtari(nok, tel);
    py._konturlar[anahtar] = et;
    py._geo_kontur[gkey] = KabaKonturu{et, tel, anahtar};
    if (kf) {
      p.hizli(x_bas, u_bas);
      _finis_devri(py, &isl, t);
      g70_yaz(py, et, std::nullopt);
    }
    if (tel)
      _telafi_kapa(py, x_bas, u_bas);
    else
      p.hizli(x_bas, u_bas);
    return true;
  }
  if (kon == "Siemens") {
    const Etiketler et = _kontur_yaz(py, kon, nok, kay);
    const KonturAnahtari anahtar = _kontur_anahtari(nok, tel);
    py._konturlar[anahtar] = et;
    py._geo_kontur[gkey] = KabaKonturu{et, tel, anahtar};
    const int vari = kf ? (ic ? 11 : 9) : (ic ? 3 : 1);
    if (tel)
      _telafi_ac(py, ic, x_bas, u_bas);
    else
      p.hizli(x_bas, u_bas);
    p.yaz(cycle95_kaba(p, et.ad, ap, w_pay, u_pay, f, f_fin, vari, geri));
    if (tel) _telafi_kapa(py, x_bas, u_bas);
    return true;
  }
  return false;
}

bool _alin_kaba_cevrimi(ProgramYazici& py, std::string_view kon, const CevrimKonturu& nok, double kay, double x_bas,
                        double u_bas, double ap, double u_pay, double w_pay, double f, double f_fin, bool kf,
                        double geri, bool tel, bool ic) {
  Post& p = py.p;
  if (ic) {
    p.aciklama_satiri("IC ALINDAN KABA CEVRIMI YOK - ACIK HAREKET");
    return false;
  }
  const bool haas = kon == "Haas";
  if (fanuc_ailesi(kon) || haas) {
    // G41 on the outer face: the contour is followed toward the axis.
    if (tel)
      p.yaz("G41 G00 " + _xz(p, x_bas, u_bas));
    else
      p.hizli(x_bas, u_bas);
    const auto [ns, nf] = sonraki_etiketler(py);
    if (haas) {
      p.yaz("G72 " + etiket_pq(ns, nf) + " U" + p.s(u_pay) + " W" + p.s(w_pay) + " D" + p.s(ap) + " F" + p.s(f, 3));
    } else {
      p.yaz("G72 W" + p.s(ap) + " R" + p.s(geri));
      p.yaz("G72 " + etiket_pq(ns, nf) + " U" + p.s(u_pay) + " W" + p.s(w_pay) + " F" + p.s(f, 3));
    }
    py.etiket_cagrisi_kaydet();
    const CevrimKonturu kon72(nok.rbegin(), nok.rend());
    const Etiketler et = _kontur_yaz_g72(py, kon72, kay, kf ? std::optional<double>(f_fin) : std::nullopt);
    if (kf) {
      p.hizli(x_bas, u_bas);
      _finis_devri(py, py._isl_simdi, py._t_simdi ? &*py._t_simdi : nullptr);
      g70_yaz(py, et, haas ? std::optional<double>(f_fin) : std::nullopt);
    }
    if (tel)
      _telafi_kapa(py, x_bas, u_bas);
    else
      p.hizli(x_bas, u_bas);
    return true;
  }
  if (kon == "Siemens") {
    const Etiketler et = _kontur_yaz(py, kon, nok, kay);
    const int vari = kf ? 10 : 2;
    if (tel)
      p.yaz("G41 G00 " + _xz(p, x_bas, u_bas));
    else
      p.hizli(x_bas, u_bas);
    p.yaz(cycle95_kaba(p, et.ad, ap, w_pay, u_pay, f, f_fin, vari, geri));
    if (tel) _telafi_kapa(py, x_bas, u_bas);
    return true;
  }
  p.aciklama_satiri("ALINDAN KABA: BU KONTROL ICIN CEVRIM YOK - ACIK HAREKET");
  return false;
}

}  // namespace redav
