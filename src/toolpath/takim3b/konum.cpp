// Placement of a tool at a move and the maps into setup space.
#include "toolpath/takim3b/konum.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "toolpath/takim3b/ortak.hpp"

namespace redav::takim3b {

using detail::radyan;

std::string_view konum_turu_adi(KonumTuru t) {
  switch (t) {
    case KonumTuru::torna: return "torna";
    case KonumTuru::eksen: return "eksen";
    case KonumTuru::radyal: return "radyal";
    case KonumTuru::eksenel: return "eksenel";
    case KonumTuru::egik: return "egik";
  }
  return "";
}

TakimKonumu konum_hareketten(const Takim& t, const Hareket& h) {
  const std::string& k = h.tur;
  if (k.starts_with("freze")) {
    const KonumTuru tur = k == "freze_egik"                                          ? KonumTuru::egik
                          : k.find("eksenel") != std::string::npos || k == "freze_alin" ? KonumTuru::eksenel
                                                                                        : KonumTuru::radyal;
    TakimKonumu p(tur, h.u, h.r);
    p.c = h.c;
    p.y = h.y;
    if (tur == KonumTuru::egik) p.b = h.b;
    return p;
  }
  const std::string& tt = t.tur;
  if (tt == "dis_kanal" || tt == "ic_kanal" || tt == "kesme" || tt == "dis_dis" || tt == "ic_dis") {
    TakimKonumu p(KonumTuru::torna, h.u, h.r);
    p.ic = tt == "ic_kanal" || tt == "ic_dis";
    return p;
  }
  if (tt == "dis_kalem" || tt == "ic_kalem") {
    TakimKonumu p(KonumTuru::torna, h.cu, h.cr);
    p.ic = tt == "ic_kalem";
    return p;
  }
  return TakimKonumu(KonumTuru::eksen, h.u, 0.0);
}

V3 TornaHaritasi::operator()(const V3& p, const Rgb& renk) const {
  if (yan) return {u0 + sg * p[1], r0 + su * p[0], p[2]};
  return {u0 + s(renk) * p[0], r0 + aynala * p[1], p[2]};
}

TornaHaritasi torna_haritasi(const Takim& t, const TakimKonumu& k) {
  if (!k.r) throw std::invalid_argument("a turning placement needs r");
  TornaHaritasi m;
  m.u0 = k.u;
  m.r0 = *k.r;
  m.su = t.el == "sol" ? -1.0 : 1.0;
  m.aynala = k.ic ? -1.0 : 1.0;
  // yan_mi() holds only for "aynaya" and "disa" on a kind that can be
  // mounted sideways: any other facing places normally.
  m.yan = t.yan_mi();
  m.sg = t.bakis == "aynaya" ? 1.0 : -1.0;
  m.bara = !m.yan && k.ic && m.su < 0.0;
  return m;
}

V3 DonenHaritasi::operator()(const V3& p) const {
  V3 s;
  for (int i = 0; i < 3; ++i) s[i] = P0[i] + p[0] * pv[i] + p[1] * qv[i] + p[2] * e[i];
  return s;
}

DonenHaritasi donen_haritasi(const TakimKonumu& k) {
  const double C = radyan(k.c.value_or(0.0));
  const double Y = k.y;
  const double r = k.r.value_or(0.0);
  const double cc = std::cos(C), sc = std::sin(C);
  DonenHaritasi m;
  m.P0 = {k.u, r * cc - Y * sc, r * sc + Y * cc};
  switch (k.tur) {
    case KonumTuru::eksen:
    case KonumTuru::eksenel:
      m.e = {1.0, 0.0, 0.0};
      m.pv = {0.0, cc, sc};
      break;
    case KonumTuru::egik: {
      const double B = radyan(k.b.value_or(0.0));
      const double cb = std::cos(B), sb = std::sin(B);
      m.e = {sb, cb * cc, cb * sc};
      m.pv = {cb, -sb * cc, -sb * sc};
      break;
    }
    default:
      m.e = {0.0, cc, sc};
      m.pv = {1.0, 0.0, 0.0};
      break;
  }
  const V3& e = m.e;
  const V3& pv = m.pv;
  m.qv = {e[1] * pv[2] - e[2] * pv[1], e[2] * pv[0] - e[0] * pv[2], e[0] * pv[1] - e[1] * pv[0]};
  return m;
}

Yuzler yerlestir(const Yuzler& yuz, Cer cer, const Takim& t, const TakimKonumu& konum) {
  Yuzler sonuc;
  sonuc.reserve(yuz.size());
  const auto tasi = [&](const KatiYuz& y, const auto& harita) {
    KatiYuz k{{}, y.rgb, harita(y.ref)};
    k.noktalar.reserve(y.noktalar.size());
    for (const V3& p : y.noktalar) k.noktalar.push_back(harita(p));
    sonuc.push_back(std::move(k));
  };
  if (cer == Cer::torna) {
    const TornaHaritasi M = torna_haritasi(t, konum);
    for (const KatiYuz& y : yuz) tasi(y, [&](const V3& p) { return M(p, y.rgb); });
  } else {
    const DonenHaritasi T = donen_haritasi(konum);
    for (const KatiYuz& y : yuz) tasi(y, T);
  }
  return sonuc;
}

}  // namespace redav::takim3b
