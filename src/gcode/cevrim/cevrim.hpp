// The turning canned-cycle writers and the open-move writer they fall back
// to. Every cycle writer takes the program writer first and the dialect's
// base name `kon` (the post's temel_ad) second, appends its blocks and
// answers true when it wrote the operation, false when it declines; a
// declining writer has written at most its own comment. Z words are the setup
// coordinate u minus the work-zero shift `kay`; X words are diameters.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/kayit_oku.hpp"
#include "gcode/program/durum.hpp"
#include "geometry/profil/profil.hpp"
#include "model/proje.hpp"

namespace redav {

// ---- cycle contour

// (u, X) pairs: u in setup coordinates before `kay`, X a diameter, ordered
// from the part's free end toward the chuck.
using CevrimKonturu = std::vector<std::pair<double, double>>;

// The operation's chain as a cycle contour: the part geometry when `telafi`,
// else the imaginary tool-tip path around it for the tool's nose radius
// (at least 0.05 mm; throws KullaniciHatasi without a tool). Empty when the
// chain is empty.
CevrimKonturu _kontur(const Proje& proje, const Profil& pr, const Baglama& b, const Islem& isl, const Takim* t,
                      bool telafi);
// True when the contour suits a type I cycle (u never rises, X never falls
// outside / never rises inside, each by more than 1e-6).
bool _monoton(const CevrimKonturu& nok, bool ic);
KonturAnahtari _kontur_anahtari(const CevrimKonturu& nok, bool tel);
// The cycle start point (X diameter, Z with `kay` applied) from the stock
// before the operation; throws KullaniciHatasi when the operation has none.
std::pair<double, double> _baslangic(const Islem& isl, double kay, bool ic);

// ---- labelled contour blocks and compensation

// Writes the contour as labelled blocks; Siemens: always into the suffix,
// no feed. Other dialects: into the suffix when `sonek`, else into the body
// behind the caller's lines; `f` (not 0) goes onto the second block.
Etiketler _kontur_yaz(ProgramYazici& py, std::string_view kon, const CevrimKonturu& nok, double kay, bool sonek = false,
                      std::optional<double> f = std::nullopt);
// The face-order contour of G72 (X falling, u rising), always in the body.
Etiketler _kontur_yaz_g72(ProgramYazici& py, const CevrimKonturu& nok, double kay,
                          std::optional<double> f = std::nullopt);
// The labels the next non-Siemens contour will get.
std::pair<std::int64_t, std::int64_t> sonraki_etiketler(const ProgramYazici& py);
void _telafi_ac(ProgramYazici& py, bool ic, double x, double z);
void _telafi_kapa(ProgramYazici& py, double x, double z);

// ---- open moves

// Every move as a plain block. A thread pass writes its X word when the
// diameter differs from the last X of this operation, and always when it is
// the first X-bearing block of the operation. With `isl`, the finishing speed
// switch comes before the first finishing move.
void _acik(ProgramYazici& py, const std::vector<Hareket>& hareketler, double kay, const Islem* isl = nullptr,
           const Takim* t = nullptr);
// The separate finishing cutting speed of a roughing + finishing operation.
void _finis_devri(ProgramYazici& py, const Islem* isl, const Takim* t);

// ---- cycle writers

bool _finis_cevrimi(ProgramYazici& py, std::string_view kon, const Proje& proje, const Profil& pr, const Baglama& b,
                    const Islem& isl, const Takim* t, double kay, bool tel = false);
bool _finis_telafili(ProgramYazici& py, std::string_view kon, const Proje& proje, const Profil& pr, const Baglama& b,
                     const Islem& isl, const Yol& y, const Takim* t, double kay);
bool _dis_cevrimi(ProgramYazici& py, std::string_view kon, const Profil& pr, const Baglama& b, const Islem& isl,
                  double kay);
bool _delme_cevrimi(ProgramYazici& py, std::string_view kon, const Islem& isl, const Yol& y, double kay);
// Centre tapping. Also true when the pitch is not positive: then only the
// refusal comment is written and a warning recorded.
bool _merkez_kilavuz(ProgramYazici& py, const Islem& isl, const Yol& y, const Takim* t, double kay);
bool _kopya_cevrimi(ProgramYazici& py, std::string_view kon, const Proje& proje, const Profil& pr, const Baglama& b,
                    const Islem& isl, const Yol& y, const Takim* t, double kay, bool tel);
bool _kanal_cevrimi(ProgramYazici& py, std::string_view kon, const Islem& isl, const Yol& y, double kay);
bool _kaba_cevrimi(ProgramYazici& py, std::string_view kon, const Proje& proje, const Profil& pr, const Baglama& b,
                   const Islem& isl, const Takim* t, double kay, bool tel = false);
bool _alin_kaba_cevrimi(ProgramYazici& py, std::string_view kon, const CevrimKonturu& nok, double kay, double x_bas,
                        double u_bas, double ap, double u_pay, double w_pay, double f, double f_fin, bool kf,
                        double geri, bool tel, bool ic);

// ---- record reading shared by the writers

// The operation's "teknoloji" / "tur"; throws KullaniciHatasi when absent.
const Json& gerekli_teknoloji(const Islem& isl);
std::string gerekli_tur(const Islem& isl);
// A number of a spindle or hole record that must be present: throws
// KullaniciHatasi("Kayıtta eksik alan: <anahtar>") when absent or null;
// otherwise as kayit::sayi.
double kayit_gerekli(const Json& kayit, std::string_view anahtar);

}  // namespace redav
