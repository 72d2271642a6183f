// Dispatch of the tool solids by tool kind.
#include "toolpath/takim3b/model.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "toolpath/takim3b/matkap.hpp"
#include "toolpath/takim3b/ortak.hpp"
#include "toolpath/takim3b/torna.hpp"

namespace redav::takim3b {

using detail::ekle;
using detail::ya_da;

namespace {

bool dis_tutuculu(const std::string& tur) {
  return tur == "dis_kalem" || tur == "dis_kanal" || tur == "kesme" || tur == "dis_dis";
}

bool ic_barali(const std::string& tur) { return tur == "ic_kalem" || tur == "ic_kanal" || tur == "ic_dis"; }

Yuzler donen_yuzler(const Takim& t, double D, double Lmax) {
  const std::string& tur = t.tur;
  if (tur == "punta") return _punta(D, ya_da(t.uc_acisi, 90.0), std::max(4 * D, 30.0));
  if (tur == "matkap") return _matkap_tipli(t, D, Lmax);
  if (tur == "doner_matkap") return _matkap(D, ya_da(t.uc_acisi, 118.0), Lmax, Lmax + std::max(2.5 * D, 25.0));
  if (tur == "kademeli_matkap") {
    // A negative tip diameter would turn the rings inside out: unset, as 0.
    const double d1 = t.cap2 > 0 ? t.cap2 : 0.6 * D;
    return _kademeli(std::min(d1, D), std::max(d1, D), ya_da(t.basamak_boy, 2 * D), ya_da(t.uc_acisi, 118.0),
                     Lmax + 3 * D);
  }
  if (tur == "kilavuz" || tur == "doner_kilavuz") return _kilavuz(D, ya_da(t.hatve, 1.0), Lmax + 2 * D);
  if (tur == "rayba") return _rayba(D, Lmax, Lmax + 3 * D);
  if (tur == "parmak_freze") return _freze(D, Lmax, Lmax + 2.5 * D, t.agiz != 0 ? t.agiz : 4);
  return _matkap(D, 118.0, Lmax, Lmax + 2 * D);
}

// The rear end of a rotating tool: the largest w of its faces' points.
double en_buyuk_w(const Yuzler& yuzler) {
  double w0 = -std::numeric_limits<double>::infinity();
  for (const KatiYuz& y : yuzler)
    for (const V3& p : y.noktalar) w0 = std::max(w0, p[2]);
  return w0;
}

}  // namespace

Takim kisa_kopya(const Takim& t) {
  Takim k = t;
  if (dis_tutuculu(t.tur)) {
    k.tutucu_boy = std::min(ya_da(t.tutucu_boy, 150.0), 2.2 * ya_da(t.sap_b, 25.0));
  } else if (ic_barali(t.tur)) {
    k.tutucu_boy = std::min(ya_da(t.tutucu_boy, 200.0), 6.0 * ya_da(t.bara_cap, 16.0));
  } else {
    k.max_derinlik = std::min(ya_da(t.max_derinlik, 50.0), 6.0 * std::max(ya_da(t.cap, 6.0), 4.0));
  }
  return k;
}

DonenOlcu donen_olcu(const Takim& t) {
  const double D = std::max(ya_da(t.cap, 6.0), 0.5);
  return {D, std::max(ya_da(t.max_derinlik, 3 * D), D)};
}

TakimModeli model(const Takim& t, bool kisa) {
  if (kisa) return model(kisa_kopya(t), false);

  const std::string& tur = t.tur;
  if (tur == "dis_kalem" || tur == "ic_kalem") return {_uc_ve_tutucu(t, tur == "ic_kalem"), Cer::torna};
  if (tur == "dis_kanal" || tur == "ic_kanal" || tur == "kesme") return {_kanal(t), Cer::torna};
  if (tur == "dis_dis" || tur == "ic_dis") return {_dis(t), Cer::torna};

  const auto [D, Lmax] = donen_olcu(t);
  TakimModeli m{donen_yuzler(t, D, Lmax), Cer::donen};
  if (t.canli_mi()) ekle(m.yuzler, _canli_govde(D, en_buyuk_w(m.yuzler)));
  return m;
}

}  // namespace redav::takim3b
