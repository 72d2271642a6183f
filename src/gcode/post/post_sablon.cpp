// Template lookup, filling, sub-templates and the machine-code priority.
#include <algorithm>
#include <array>

#include "gcode/post/post.hpp"

namespace redav {
namespace {

// Placeholders that stand for the lines of another template, in expansion order.
constexpr std::array<std::string_view, 3> kAltSablonlar = {"sogutma_kapa", "mil_dur", "guvenli"};

bool bos_satir(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20; });
}

// The non-blank lines of a filled template, kept exactly as they are.
std::vector<std::string> satirlara_bol(std::string_view t) {
  std::vector<std::string> satirlar;
  std::size_t bas = 0;
  while (true) {
    std::size_t son = t.find('\n', bas);
    std::string_view s = t.substr(bas, son == std::string_view::npos ? std::string_view::npos : son - bas);
    if (!bos_satir(s)) satirlar.emplace_back(s);
    if (son == std::string_view::npos) break;
    bas = son + 1;
  }
  return satirlar;
}

std::string birlestir(const std::vector<std::string>& satirlar) {
  std::string t;
  for (std::size_t i = 0; i < satirlar.size(); ++i) {
    if (i) t += '\n';
    t += satirlar[i];
  }
  return t;
}

}  // namespace

std::string_view Post::sablon_ref(std::string_view ad) const {
  const Json& k = sinif_->KULLANICI;
  if (k.is_object()) {
    auto s = k.find("sablon");
    if (s != k.end() && s->is_object()) {
      auto it = s->find(ad);
      if (it != s->end() && it->is_string()) return it->get_ref<const std::string&>();
    }
  }
  if (sinif_->SABLON) {
    if (const std::string* t = sablon_bul(*sinif_->SABLON, ad)) return *t;
  }
  if (const std::string* t = sablon_bul(FANUC_SABLONLARI(), ad)) return *t;
  return {};
}

std::string Post::sablon(std::string_view ad) const { return std::string(sablon_ref(ad)); }

std::vector<std::string> Post::_bicim(std::string_view ad, SablonDegerleri degerler) const {
  std::vector<std::string> acilan;
  return bicim_ic(ad, std::move(degerler), acilan);
}

std::vector<std::string> Post::bicim_ic(std::string_view ad, SablonDegerleri degerler,
                                        std::vector<std::string>& acilan) const {
  std::string_view t = sablon_ref(ad);
  if (t.empty()) return {};
  acilan.emplace_back(ad);
  for (std::string_view alt : kAltSablonlar) {
    std::string yer = "{" + std::string(alt) + "}";
    if (t.find(yer) == std::string_view::npos) continue;
    // A sub-template is never expanded inside its own expansion: a
    // self-reference or a cycle keeps the placeholder text.
    bool acik = std::find(acilan.begin(), acilan.end(), alt) != acilan.end();
    degerler.insert_or_assign(std::string(alt), acik ? yer : birlestir(alt_ic(alt, acilan)));
  }
  acilan.pop_back();
  std::optional<std::string> dolu = sablon_doldur(t, degerler);
  return satirlara_bol(dolu ? std::string_view(*dolu) : t);
}

std::vector<std::string> Post::_alt(std::string_view ad) const {
  std::vector<std::string> acilan;
  return alt_ic(ad, acilan);
}

std::vector<std::string> Post::alt_ic(std::string_view ad, std::vector<std::string>& acilan) const {
  if (ad == "guvenli") {
    if (!tezgah) return {aile == "siemens" ? "G0 SUPA X0 Z0" : "G28 U0. W0."};
    return bicim_ic("guvenli", {{"x", s(tezgah->takim_degistirme_x)}, {"z", s(tezgah->takim_degistirme_z)}}, acilan);
  }
  return bicim_ic(ad, {}, acilan);
}

void Post::sablon_yaz(std::string_view ad, SablonDegerleri degerler) {
  for (const auto& satir : _bicim(ad, std::move(degerler))) yaz(satir);
}

std::string Post::_fk(std::string_view ad) const {
  if (tezgah) {
    const std::string* kod = nullptr;
    if (ad == "c_ac") kod = &tezgah->c_ac;
    else if (ad == "c_kapa") kod = &tezgah->c_kapa;
    else if (ad == "doner_ac") kod = &tezgah->doner_ac;
    else if (ad == "doner_dur") kod = &tezgah->doner_dur;
    else if (ad == "doner_ters") kod = &tezgah->doner_ters;
    if (kod && !kod->empty()) return *kod;
  }
  return sablon(ad);
}

void Post::_fk_yaz(std::string_view ad, const SablonDegerleri& degerler) {
  if (ad == "dk" || ad == "dev") f_sifirla();
  std::string t = _fk(ad);
  if (t.empty()) return;
  std::optional<std::string> dolu = sablon_doldur(t, degerler);
  for (const auto& satir : satirlara_bol(dolu ? *dolu : t)) yaz(satir);
}

}  // namespace redav
