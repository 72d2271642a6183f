// The post object: one NC program in the language of one dialect. It collects
// numbered lines, formats numbers, comments and feed words, fills the
// dialect's templates and writes turning moves, live-tool moves and canned
// cycles. One object serves one program on one thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gcode/post/lehceler.hpp"
#include "gcode/post/sablon_doldur.hpp"
#include "model/tezgah.hpp"

namespace redav {

// Number text of a program word: `basamak` decimals (exact binary value
// rounded, ties to even), trailing zeros dropped, a trailing point kept only
// with `nokta_zorunlu`, never a negative zero ("0." or "0").
std::string _sayi(double v, bool nokta_zorunlu, int basamak = 3);

// An integer word value in decimal (counts, codes, micrometres).
std::string tam_metni(std::int64_t v);

// Free text as 7-bit ASCII for program text: translated first when English is
// chosen, Turkish letters and a few signs mapped (parentheses become square
// brackets, ° becomes " DER"), control characters become blanks, every other
// non-ASCII character and every "?" removed. Case is kept.
std::string _ascii(std::string_view metin);

// True when the text holds a feed word: a capital F not directly after a
// capital letter or an underscore, followed by an optional minus sign and a
// digit or a decimal point.
bool f_kelimesi_var(std::string_view metin);

// Modal memory of the live-tool words: word letter -> number text last
// written. Keeps insertion order; setting an existing letter keeps its place.
class ModalBellek {
 public:
  const std::string* bul(std::string_view harf) const;
  bool icerir(std::string_view harf) const { return bul(harf) != nullptr; }
  void ata(std::string_view harf, std::string metin);
  void sil(std::string_view harf);
  void temizle() { girdiler_.clear(); }
  bool bos() const { return girdiler_.empty(); }
  const std::vector<std::pair<std::string, std::string>>& girdiler() const { return girdiler_; }

 private:
  std::vector<std::pair<std::string, std::string>> girdiler_;
};

// One hole of a drilling or tapping group: the axis position (Z of a radial
// hole, X diameter of an axial hole), the C angle in degrees and the Y offset
// (radial holes only).
struct Delik {
  double eksen_konumu = 0.0;
  double c = 0.0;
  double y = 0.0;
};

class Post : public PostAyarlari {
 public:
  // A post of the dialect `sinif` (the base dialect when null). The user
  // record's format settings apply first, then `satir_numarasi` when given.
  explicit Post(PostSinifiPtr sinif = nullptr, std::optional<Tezgah> tezgah = std::nullopt,
                std::optional<bool> satir_numarasi = std::nullopt);

  const PostSinifi& sinif() const { return *sinif_; }
  const PostSinifiPtr& sinif_ptr() const { return sinif_; }
  Davranis davranis() const { return sinif_->davranis; }

  // ---- state, read and changed by the program assembly ----
  std::optional<Tezgah> tezgah;        // machine whose codes and tool-change point apply
  std::vector<std::string> satirlar;   // the program lines, without line ends
  std::int64_t _n = 0;                 // last N number given
  ModalBellek _son;                    // live-tool modal words
  std::optional<std::string> _f_son;   // last F value of a cutting move
  bool _f_kendi = false;               // a cutting move's own line is being written
  bool alt_mil = false;                // spindle codes go to the counter spindle

  // ---- lines, numbers, comments, feed word ----
  // Appends one line: plain ASCII (control characters become blanks), N number
  // unless `numarasiz` or the text starts with %, O, ; or N; an F word outside
  // the comment makes the next cutting move write its F again.
  void yaz(std::string_view metin, bool numarasiz = false);
  // All lines joined with "\n", one more "\n" at the end.
  std::string metin() const;
  std::string s(double v, int b = 3) const { return _sayi(v, nokta_zorunlu, b); }
  std::string yorum(std::string_view metin) const;
  void f_sifirla() { _f_son.reset(); }
  // " F<value>" for a cutting move, or "" (no feed, or modal and unchanged).
  std::string _f_kelime(std::optional<double> f);
  void _kesme_yaz(std::string_view metin);

  // ---- templates ----
  std::string sablon(std::string_view ad) const;
  std::vector<std::string> _bicim(std::string_view ad, SablonDegerleri degerler = {}) const;
  std::vector<std::string> _alt(std::string_view ad) const;
  void sablon_yaz(std::string_view ad, SablonDegerleri degerler = {});
  std::string _fk(std::string_view ad) const;
  void _fk_yaz(std::string_view ad, const SablonDegerleri& degerler = {});

  // ---- program frame, tool, spindle, coolant ----
  void program_basi(double no, std::string_view ad, double max_devir);
  void program_sonu();
  void guvenli_nokta();
  void takim(double no, double ofset, std::string_view aciklama = "");
  void devir(bool sabit_kesme, double deger, std::string_view yon = "M03");
  std::string _m(std::string_view yon) const;
  std::string _mkod(std::string_view m) const;
  void mil_dur();
  void devir_siniri(double max_devir);
  void sogutma(bool acik = true);
  void opsiyonel_dur();
  void aciklama_satiri(std::string_view metin);
  void is_ofseti(std::string_view kod);

  // ---- devices, dwell, counter-chuck transfer ----
  // True when at least one line was written.
  bool cihaz(std::string_view ad, const SablonDegerleri& degerler = {});
  void bekle(double sn);
  void karsi_ayna_aktar(double b_kavra, double b_geri, double n, double f_yaklas = 200.0);
  void karsi_ayna_cek(double b_geri);

  // ---- turning moves ----
  std::string _xz(std::optional<double> x, std::optional<double> z) const;
  void hizli(std::optional<double> x, std::optional<double> z);
  void kes(std::optional<double> x, std::optional<double> z, std::optional<double> f = std::nullopt);
  void yay(bool saat_yonu, std::optional<double> x, std::optional<double> z, double r,
           std::optional<double> f = std::nullopt);
  void dis_paso(double z, double hatve, std::optional<double> x = std::nullopt);
  // False (nothing written) where the dialect has no grooving cycle.
  bool kanal_cevrimi(double x_bas, double z_bas, double x_dip, double z_son, double q, double dz, double geri,
                     double f);

  // ---- live tool ----
  void freze_basla(double n);
  void freze_bitir();
  void freze_hareket(int g, std::optional<double> x, std::optional<double> y, std::optional<double> z,
                     std::optional<double> c, std::optional<double> f = std::nullopt,
                     std::optional<double> b = std::nullopt, std::string_view on = "");
  void kutupsal_ac();
  void kutupsal_kapa();
  void sarili_ac(double r);
  void sarili_kapa();

  // ---- canned cycles; false (nothing written) where the dialect has none ----
  bool delme_cevrimi(bool radyal, const std::vector<Delik>& delikler, double ust, double alt, double q, double F,
                     double guv);
  bool kilavuz_cevrimi(bool radyal, const std::vector<Delik>& delikler, double ust, double alt, double hatve,
                       double n, double guv);
  bool merkez_kilavuz(double u_bas, double u_dip, double hatve, double n);

 private:
  std::string_view sablon_ref(std::string_view ad) const;
  std::vector<std::string> bicim_ic(std::string_view ad, SablonDegerleri degerler,
                                    std::vector<std::string>& acilan) const;
  std::vector<std::string> alt_ic(std::string_view ad, std::vector<std::string>& acilan) const;

  // Shared steps of the drilling and tapping cycles.
  std::optional<double> delik_y(const Delik& d) const;
  void delik_konumla(bool radyal, const Delik& d, double ust, double guv);
  std::string sonraki_delik(bool radyal, const Delik& d);
  void cevrim_bitti();
  // A hole group under one modal cycle (Fanuc family, Haas): the first hole
  // is positioned and gets `cevrim_satiri`, later holes are position words,
  // then one G80.
  void delik_grubu(bool radyal, const std::vector<Delik>& delikler, double ust, double guv,
                   const std::function<std::string(const Delik&)>& cevrim_satiri);

  PostSinifiPtr sinif_;
};

}  // namespace redav
