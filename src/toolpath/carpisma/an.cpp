#include "toolpath/carpisma/an.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/sayi.hpp"

namespace redav::carpisma {

namespace {

// What the run reads of the operation and the project, taken at once.
struct Okunan {
  std::shared_ptr<const Yol> yol;
  std::shared_ptr<const Stok> once;
  std::shared_ptr<const Stok> hedef;
  std::optional<Takim> t;
  std::optional<Baglama> b;
  std::string tur;
  std::optional<Proje> proje;  // a copy when the engine state is shared
};

Okunan oku(const Proje& proje, const Islem& isl, bool kopya) {
  Okunan o;
  o.yol = isl._yol;
  o.once = isl._stok_once;
  o.hedef = isl._hedef_b;
  o.t = proje.takim(isl.takim_no());
  const std::int64_t no = isl.baglama();
  for (const Baglama& b : proje.baglamalar) {
    if (b.no == no) {
      o.b = b;
      break;
    }
  }
  o.tur = isl.tur();
  if (kopya) o.proje = proje;
  return o;
}

}  // namespace

std::optional<AnDurumu> an(const Proje& proje, const redav::Profil& pr, const Islem& isl, double k, double tt,
                           std::mutex* kilit, const GorunusKaynagi& gorunus) {
  Okunan o;
  if (kilit) {
    const std::lock_guard<std::mutex> kl(*kilit);
    o = oku(proje, isl, true);
  } else {
    o = oku(proje, isl, false);
  }
  if (!o.yol || !o.once || o.yol->hareketler.empty()) return std::nullopt;
  if (!o.t) return std::nullopt;

  const std::vector<Hareket>& hh = o.yol->hareketler;
  const auto son = static_cast<std::int64_t>(hh.size()) - 1;
  const std::int64_t kk = std::max<std::int64_t>(1, std::min(tam_kes(k), son));
  const Gorunus v = gorunus ? gorunus(*o.t) : Gorunus{};
  std::optional<AnDurumu> d = uygula_kontrol(o.once->kopya(), o.hedef.get(), hh, &*o.t, v, o.b ? &*o.b : nullptr,
                                             o.proje ? &*o.proje : &proje, &pr, o.tur, Dur{kk, tt});
  if (!d) return std::nullopt;
  d->t = *o.t;
  d->b = o.b;
  d->k = kk;
  d->h = o.hedef;
  for (const KesitParcasi& p : kesit(*o.t, v)) {
    KesitParcasi yerde{{}, p.sinif};
    yerde.noktalar.reserve(p.noktalar.size());
    for (const Nokta2& q : p.noktalar) yerde.noktalar.push_back({d->U + q.z, d->R + q.r});
    d->kesit.push_back(std::move(yerde));
  }
  return d;
}

}  // namespace redav::carpisma
