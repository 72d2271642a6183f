#include "render/tuval/deger.hpp"

#include <algorithm>

#include "core/sayi.hpp"
#include "core/sayi_oku.hpp"

namespace redav {

std::shared_ptr<const RgbResmi> rgb_kopyasi(const ResimGorunumu& r) {
  constexpr long long EN_COK_PIKSEL = 1LL << 28;
  if (r.en <= 0 || r.boy <= 0) return nullptr;
  if (r.kanal != 1 && r.kanal != 3 && r.kanal != 4) return nullptr;
  long long n = static_cast<long long>(r.en) * r.boy;
  if (n > EN_COK_PIKSEL) return nullptr;
  if (r.veri.size() < static_cast<std::size_t>(n) * static_cast<std::size_t>(r.kanal)) return nullptr;
  auto out = std::make_shared<RgbResmi>();
  out->en = r.en;
  out->boy = r.boy;
  out->rgb.resize(static_cast<std::size_t>(n) * 3);
  const std::uint8_t* s = r.veri.data();
  std::uint8_t* d = out->rgb.data();
  if (r.kanal == 3) {
    std::copy(s, s + n * 3, d);
  } else {
    for (long long i = 0; i < n; ++i, d += 3, s += r.kanal) {
      if (r.kanal == 1) {
        d[0] = d[1] = d[2] = s[0];
      } else {
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
      }
    }
  }
  return out;
}

const RgbResmi* TuvalDegeri::resim() const {
  auto p = std::get_if<std::shared_ptr<const RgbResmi>>(&v_);
  return p ? p->get() : nullptr;
}

std::string TuvalDegeri::metin_bicimi() const {
  struct Z {
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(double d) const { return sayi_metni(d); }
    std::string operator()(const std::vector<double>& l) const {
      std::string s;
      for (double d : l) {
        if (!s.empty()) s += ' ';
        s += sayi_metni(d);
      }
      return s;
    }
    std::string operator()(const std::vector<std::string>& l) const {
      std::string s;
      for (const auto& e : l) {
        if (!s.empty()) s += ' ';
        s += e;
      }
      return s;
    }
    std::string operator()(const YaziTipi& f) const {
      std::string s = f.aile + " " + sayi_metni(f.boyut);
      if (!f.stil.empty()) s += " " + f.stil;
      return s;
    }
    std::string operator()(const std::shared_ptr<const RgbResmi>& r) const {
      return r ? "resim " + std::to_string(r->en) + "x" + std::to_string(r->boy) : "resim";
    }
  };
  return std::visit(Z{}, v_);
}

double TuvalDegeri::sayi_olarak(std::string_view ad) const {
  if (auto d = sayi()) return *d;
  if (auto s = metin()) {
    if (auto d = sayi_oku(*s)) return *d;
  }
  throw TuvalHatasi("\"" + std::string(ad) + "\" seçeneği sayı değil: " + metin_bicimi());
}

bool operator==(const TuvalDegeri& a, const TuvalDegeri& b) {
  const RgbResmi* ra = a.resim();
  const RgbResmi* rb = b.resim();
  if (ra || rb) {
    if (!ra || !rb) return false;
    return ra->en == rb->en && ra->boy == rb->boy && ra->rgb == rb->rgb;
  }
  return a.v_ == b.v_;
}

Secenekler::Secenekler(std::initializer_list<Cift> l) {
  for (const auto& c : l) ayarla(c.first, c.second);
}

const TuvalDegeri* Secenekler::bul(std::string_view ad) const {
  for (const auto& c : l_) {
    if (c.first == ad) return &c.second;
  }
  return nullptr;
}

void Secenekler::ayarla(std::string ad, TuvalDegeri d) {
  for (auto& c : l_) {
    if (c.first == ad) {
      c.second = std::move(d);
      return;
    }
  }
  l_.emplace_back(std::move(ad), std::move(d));
}

std::string Secenekler::metin(std::string_view ad, std::string_view varsayilan) const {
  const TuvalDegeri* d = bul(ad);
  return d ? d->metin_bicimi() : std::string(varsayilan);
}

double Secenekler::sayi(std::string_view ad, double varsayilan) const {
  const TuvalDegeri* d = bul(ad);
  return d ? d->sayi_olarak(ad) : varsayilan;
}

}  // namespace redav
