#include "compute/hesap_profili.hpp"

#include <atomic>
#include <stdexcept>

#include "compute/islem_profili.hpp"
#include "core/sayi.hpp"
#include "geometry/kurulum/stok_modelleri.hpp"

namespace redav::islem {

namespace {

std::uint64_t yeni_kimlik() {
  static std::atomic<std::uint64_t> sayac{0};
  return ++sayac;
}

}  // namespace

IzgaraAnahtari izgara_anahtari(const Stok& s) { return {s.sutun_sayisi(), yuvarla(s.u0, 9), yuvarla(s.du, 12)}; }

HesapProfili::HesapProfili(std::shared_ptr<const Profil> pr)
    : pr_(std::move(pr)), kimlik_(yeni_kimlik()), ip_(redav::islem::islem_profili(pr_)) {}

std::shared_ptr<const HesapProfili> HesapProfili::olustur(std::shared_ptr<const Profil> pr) {
  if (!pr) throw std::invalid_argument("HesapProfili: no analysis");
  return std::shared_ptr<const HesapProfili>(new HesapProfili(std::move(pr)));
}

Stok HesapProfili::_hedef(const Stok& stok_p) const {
  const IzgaraAnahtari anahtar = izgara_anahtari(stok_p);
  std::shared_ptr<const Stok> kayitli;
  {
    std::lock_guard<std::mutex> k(kilit_);
    if (onbellek_ && onbellek_->first == anahtar) kayitli = onbellek_->second;
  }
  if (kayitli) return kayitli->kopya();
  Stok hedef = stok_hedef(*pr_, stok_p);
  auto kopya = std::make_shared<const Stok>(hedef);
  std::lock_guard<std::mutex> k(kilit_);
  onbellek_.emplace(anahtar, std::move(kopya));
  return hedef;
}

Stok baglama_stok(const Stok& stok_parca, const Baglama* b, const Profil& pr) {
  if (b && b->ters) return stok_parca.ters(pr.z_min);
  return stok_parca.kopya();
}

Stok parca_stok(Stok stok_b, const Baglama* b, const Profil& pr) {
  if (b && b->ters) return stok_b.ters(pr.z_min);
  return stok_b;
}

}  // namespace redav::islem
