#include "compute/asiri_talas.hpp"

#include <algorithm>

#include "toolpath/talas.hpp"
#include "core/dil.hpp"
#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"

namespace redav::islem {

std::vector<AsiriBolge> asiri_talas(const Stok& s, const std::vector<Hareket>& h, const Takim* t, bool ic, double sinir,
                                    double en_boy) {
  std::vector<AsiriBolge> bolgeler;
  if (h.empty() || t == nullptr) return bolgeler;
  Stok k = s.kopya();
  uygula(k, h, t);

  auto kalinlik = [&](Indeks i) {
    const auto j = static_cast<std::size_t>(i);
    if (!s.dolu(i)) return 0.0;
    if (!k.dolu(i)) return s.ro[j] - s.ri[j];
    return ic ? k.ri[j] - s.ri[j] : s.ro[j] - k.ro[j];
  };
  auto kapat = [&](Indeks a, Indeks b, double en) {
    if (s.u(b) - s.u(a) + s.du >= en_boy) bolgeler.push_back({s.u(a), s.u(b), en});
  };

  bool acik = false;
  Indeks bas = 0;
  double en = 0.0;
  const Indeks n = s.sutun_sayisi();
  for (Indeks i = 0; i < n; ++i) {
    const double kl = kalinlik(i);
    if (kl > sinir) {
      if (!acik) acik = true, bas = i, en = 0.0;
      en = std::max(en, kl);
    } else if (acik) {
      kapat(bas, i - 1, en);
      acik = false;
    }
  }
  if (acik) kapat(bas, n - 1, en);
  return bolgeler;
}

std::vector<std::string> _finis_talas_kontrol(const Stok& s, const std::vector<Hareket>& h, const Takim* t,
                                              const Json& tek, bool ic, const std::string& ad) {
  auto pay = [&](const char* anahtar) { return kayit::sayi_okunursa(tek, anahtar).value_or(0.0); };
  const double p = std::max({pay("pay_x") / 2.0, pay("pay_z"), 0.0});
  const double sinir = std::max({1.0, 3.0 * p, 2.0 * pay("yari_pay")});
  std::vector<std::string> uy;
  for (const AsiriBolge& b : asiri_talas(s, h, t, ic, sinir)) {
    uy.push_back(ad + dil::c(" aşırı talaş: Z ") + sabit(b.u_a, 2) + " … " + sabit(b.u_b, 2) + dil::c(" arasında ") +
                 sabit(b.kalinlik, 2) + dil::c(" mm (sınır ") + sabit(sinir, 1) +
                 dil::c(" mm) — kaba bu bölgeyi almamış. Önce kaba / kanal işlemi ekleyin ya da cep / kanal atlama "
                        "ayarını kabayla aynı yapın."));
  }
  return uy;
}

}  // namespace redav::islem
