// The setup loop: the blocks around every operation of one setup and the
// choice of the writer for the operation's own blocks.
#include <algorithm>
#include <exception>

#include "core/dil.hpp"
#include "core/hata.hpp"
#include "core/json.hpp"
#include "core/kayit_oku.hpp"
#include "gcode/cevrim/cevrim.hpp"
#include "gcode/program/yazicilar.hpp"
#include "model/islem/tablolar.hpp"

namespace redav {
namespace {

bool komut_mu(std::string_view tur) {
  return std::find(islem::KOMUT_TURLERI.begin(), islem::KOMUT_TURLERI.end(), tur) != islem::KOMUT_TURLERI.end();
}

std::string buyuk(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return s;
}

std::string satir_sonlari_bosluk(std::string s) {
  for (char& c : s) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return s;
}

bool dongu_istegi(bool cevrim, const Json& tek) { return cevrim || kayit::bayrak_eksikse(tek, "dongu", false); }

}  // namespace

double kaydirma(const Proje& proje, const Baglama& b) {
  if (b.sifir != "ham_alin") return 0.0;
  return b.ters ? proje.ham.sol_pay : proje.ham.sag_pay;
}

void _baglama_islemleri(ProgramYazici& py, std::string_view kon, const Proje& proje, const Profil& pr, const Baglama& b,
                        const std::set<std::int64_t>* islem_idleri, bool cevrim, bool telafi, ProgramToplami& durum) {
  Post& p = py.p;
  const Tezgah tz = proje.tz();
  const double kay = kaydirma(proje, b);
  p.is_ofseti(b.is_ofseti);

  std::vector<const Islem*> liste;
  for (const Islem& isl : proje.islemler) {
    if (isl.baglama() != b.no || isl.kapali()) continue;
    if (islem_idleri && !islem_idleri->count(isl.id())) continue;
    liste.push_back(&isl);
  }

  bool elle_punta = false;
  for (const Islem* isl : liste) {
    if (komut_mu(isl->tur()) && kayit::metin_hali(isl->teknoloji(), "komut", "").starts_with("punta")) {
      elle_punta = true;
    }
  }
  const bool oto_punta = b.punta && !elle_punta && !p.alt_mil;
  if (oto_punta) {
    p.aciklama_satiri("PUNTA ILERI");
    p.cihaz("punta_ileri");
  }

  py._finis_geo.clear();
  for (const Islem* isl : liste) {
    const std::string tur = isl->tur();
    if ((tur == "dis_finis" || tur == "ic_finis") && dongu_istegi(cevrim, isl->teknoloji())) {
      try {
        py._finis_geo.insert(islem::geometri_anahtari(*isl));
      } catch (const KullaniciHatasi&) {
        // A malformed geometry fails in its own finishing cycle, with a comment.
      }
    }
  }

  for (const Islem* islp : liste) {
    const Islem& isl = *islp;
    const std::string tur = gerekli_tur(isl);
    const Json& tek = isl.teknoloji();
    const Json& baglanti = isl.baglanti();
    const Json& diger = isl.diger();

    if (komut_mu(tur)) {
      _komut_yaz(py, proje, b, isl, kay);
      if (isl._yol) durum.toplam += isl._yol->sure;
      continue;
    }
    if (!isl._yol || isl._yol->hareketler.empty()) {
      p.aciklama_satiri(isl.ad() + " - HESAPLANMADI");
      continue;
    }
    const Yol& y = *isl._yol;
    const std::optional<Takim> takim = proje.takim(isl.takim_no());
    const Takim* t = takim ? &*takim : nullptr;
    const bool ilk_islem = !py._son_takim_var;
    const bool ayni_takim = !ilk_islem && t && py._son_takim == t->no;
    const bool donus = kayit::bayrak_eksikse(baglanti, "takim_degistirmeye_don", true);

    p.aciklama_satiri(isl.ad());
    const std::string not_ = kayit::metin_hali(diger, "aciklama", "");
    if (!not_.empty()) p.aciklama_satiri(not_);
    if (donus || !ayni_takim) p.guvenli_nokta();
    py._son_takim_var = true;
    py._son_takim = t ? std::optional<std::int64_t>(t->no) : std::nullopt;
    p.f_sifirla();
    if (t && !(ayni_takim && !donus)) p.takim(static_cast<double>(t->no), static_cast<double>(t->ofset), t->ad);

    const Json& devir = y.devir;
    if (kayit::bayrak_eksikse(devir, "canli", false)) {
      _freze_yaz(py, proje, b, isl, y, t, kay, cevrim);
      if (kayit::bayrak_eksikse(diger, "m01", false)) p.opsiyonel_dur();
      durum.toplam += y.sure;
      continue;
    }

    const std::string yon = t ? t->yon : "M03";
    const bool sabit = kayit::bayrak_eksikse(devir, "sabit_kesme", false);
    const bool f_dk = kayit::bayrak_eksikse(devir, "f_dk", false);
    if (sabit) {
      const double mx = kayit::sayi(devir, "max", 0.0);
      if (mx != 0.0 && mx < static_cast<double>(tz.max_devir)) p.devir_siniri(mx);
    }
    mil_baslat(p, devir, yon);
    if (f_dk) p._fk_yaz("dk");
    if (t && !t->mesaj.empty()) p.aciklama_satiri(satir_sonlari_bosluk(t->mesaj));
    if (kayit::bayrak_eksikse(tek, "sogutma", true) && (!t || t->sogutma)) {
      if (t && !t->sogutma_m.empty())
        p.yaz(buyuk(t->sogutma_m));
      else
        p.sogutma(true);
    }
    const bool karsi = proje.mod == "karsi";
    if (karsi && !p.alt_mil && tur == "kesme" && proje.baglamalar.size() > 1) {
      _karsi_aktar(py, proje, b, y, kay, yon);
      durum.aktarildi = true;
    }

    const bool dongu = dongu_istegi(cevrim, tek);
    const bool tel = telafi || kayit::bayrak_eksikse(tek, "kompanzasyon", false);
    const bool ters_yon = kayit::metin_hali(tek, "yon", "") == "ters";
    py._isl_simdi = &isl;
    py._t_simdi = takim;

    const std::string yaklasma = kayit::metin_hali(baglanti, "yaklasma", "birlikte");
    if (yaklasma != "birlikte") {
      const Hareket& h = y.hareketler.front();
      if (yaklasma == "x_once")
        p.hizli(2.0 * h.r, std::nullopt);
      else
        p.hizli(std::nullopt, h.u - kay);
    }

    // The writer of the operation's blocks. A writer that fails takes back
    // everything it wrote before the open moves stand in for it.
    bool yazildi = false;
    const YaziciKaydi once = yazici_kaydi(py);
    try {
      const bool kaba = tur == "dis_kaba" || tur == "ic_kaba";
      const bool finis = tur == "dis_finis" || tur == "ic_finis";
      if (tur == "kilavuz") {
        yazildi = _merkez_kilavuz(py, isl, y, t, kay);
      } else if (t && t->yan_mi() && (tur == "dis_kaba" || tur == "dis_finis")) {
        p.aciklama_satiri(std::string("DONUK TAKIM (UC ") + (t->bakis == "aynaya" ? "AYNAYA" : "DISA") +
                          " BAKAR) - YAN GIRINTI - ACIK HAREKET");
      } else if (ters_yon && (kaba || finis) && (dongu || tel)) {
        p.aciklama_satiri("TERS YON (SOL EL TAKIM) - ACIK HAREKET");
      } else if (dongu && kaba && kayit::metin_hali(tek, "kaba_tipi", "") == "kopya") {
        yazildi = _kopya_cevrimi(py, kon, proje, pr, b, isl, y, t, kay, tel);
      } else if (dongu && kaba) {
        yazildi = _kaba_cevrimi(py, kon, proje, pr, b, isl, t, kay, tel);
      } else if (dongu && finis) {
        yazildi = _finis_cevrimi(py, kon, proje, pr, b, isl, t, kay, tel);
      } else if (dongu && (tur == "dis_dis" || tur == "ic_dis")) {
        yazildi = _dis_cevrimi(py, kon, pr, b, isl, kay);
      } else if (dongu && tur == "delme") {
        yazildi = _delme_cevrimi(py, kon, isl, y, kay);
      } else if (dongu && tur == "dis_kanal") {
        yazildi = _kanal_cevrimi(py, kon, isl, y, kay);
      } else if (tel && finis) {
        yazildi = _finis_telafili(py, kon, proje, pr, b, isl, y, t, kay);
      }
    } catch (const std::exception& e) {
      geri_al(py, once);
      p.aciklama_satiri(std::string("CEVRIM YAZILAMADI: ") + e.what());
      yazildi = false;
    }
    if (!yazildi) _acik(py, y.hareketler, kay, &isl, t);

    if (karsi && !p.alt_mil && tur == "kesme" && durum.aktarildi) p.karsi_ayna_cek(tz.karsi_b_geri);
    const std::string cekilme = kayit::metin_hali(baglanti, "cekilme", "birlikte");
    if (cekilme == "x_once")
      p.hizli(tz.takim_degistirme_x, std::nullopt);
    else if (cekilme == "z_once")
      p.hizli(std::nullopt, tz.takim_degistirme_z);
    p.sogutma(false);
    if (f_dk) p._fk_yaz("dev");
    if (kayit::bayrak_eksikse(diger, "m01", false)) p.opsiyonel_dur();
    durum.toplam += y.sure;
  }

  if (oto_punta) {
    p.guvenli_nokta();
    p.aciklama_satiri("PUNTA GERI");
    p.cihaz("punta_geri");
  }
}

}  // namespace redav
