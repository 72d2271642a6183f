#include "ui/islem_penceresi/form.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "core/sayi_oku.hpp"
#include "core/utf8.hpp"

namespace redav {

std::string_view hedef_adi(Hedef h) {
  switch (h) {
    case Hedef::teknoloji:
      return "teknoloji";
    case Hedef::baglanti:
      return "baglanti";
    case Hedef::diger:
      return "diger";
  }
  return "teknoloji";
}

bool FormGirdisi::dokunuldu_mu() const {
  const Deger& d = var ? var->get() : gosterilen;
  if (tur.tip == AlanTipi::Bayrak) return dogruluk(d) != dogruluk(gosterilen);
  return metin_bicimi(d) != metin_bicimi(gosterilen);
}

void FormKaydi::ekle(FormGirdisi g) {
  for (FormGirdisi& e : g_) {
    if (e.anahtar == g.anahtar) {
      e = std::move(g);
      return;
    }
  }
  g_.push_back(std::move(g));
}

const FormGirdisi* FormKaydi::bul(std::string_view anahtar) const {
  for (const FormGirdisi& e : g_)
    if (e.anahtar == anahtar) return &e;
  return nullptr;
}

Deger gosterim(const AlanTuru& tur, const Json* v) {
  const bool yok = v == nullptr || v->is_null();
  switch (tur.tip) {
    case AlanTipi::Secim: {
      if (tur.secenekler.empty()) return std::string();
      if (!yok && v->is_string()) {
        for (const Secenek& s : tur.secenekler)
          if (s.deger == v->get_ref<const std::string&>()) return s.etiket;
      }
      return tur.secenekler.front().etiket;
    }
    case AlanTipi::Bayrak:
      return !yok && json_dogru_mu(*v);
    case AlanTipi::DuzSecim:
      if (yok) return tur.secenekler.empty() ? std::string() : tur.secenekler.front().deger;
      return v->is_string() ? v->get<std::string>() : v->dump();
    case AlanTipi::Metin:
      if (yok) return std::string();
      return v->is_string() ? v->get<std::string>() : v->dump();
    case AlanTipi::Gercek:
    case AlanTipi::Tam:
      return yok ? std::string() : _f(*v);
  }
  return std::string();
}

int alan_genisligi(const AlanTuru& tur) {
  switch (tur.tip) {
    case AlanTipi::Secim: {
      std::size_t en = 14;
      for (const Secenek& s : tur.secenekler) en = std::max(en, utf8_uzunluk(s.etiket));
      return static_cast<int>(en);
    }
    case AlanTipi::Bayrak:
      return 0;
    default:
      return 12;
  }
}

std::optional<Json> okunan_deger(const AlanTuru& tur, std::string_view anahtar, const Deger& d) {
  switch (tur.tip) {
    case AlanTipi::Secim: {
      if (tur.secenekler.empty()) return std::nullopt;
      const std::string et = metin_bicimi(d);
      const Secenek* bulunan = &tur.secenekler.front();
      // Two pairs with one label: the later one counts.
      for (const Secenek& s : tur.secenekler)
        if (s.etiket == et) bulunan = &s;
      return Json(bulunan->deger);
    }
    case AlanTipi::Bayrak:
      return Json(dogruluk(d));
    case AlanTipi::Metin:
    case AlanTipi::DuzSecim:
      return Json(metin_bicimi(d));
    case AlanTipi::Tam: {
      auto x = sayi_oku(metin_bicimi(d), Virgul::Kabul);
      if (!x) return std::nullopt;
      const std::int64_t n = tam_kes(*x);
      if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
      return Json(n);
    }
    case AlanTipi::Gercek: {
      const std::string m = metin_bicimi(d);
      if (bos_olabilir_mi(anahtar) && bosluk_kirp(m).empty()) return Json(nullptr);
      auto x = sayi_oku(m, Virgul::Kabul);
      if (!x) return std::nullopt;
      return Json(*x);
    }
  }
  return std::nullopt;
}

}  // namespace redav
