// Program start and end, tool call, spindle, coolant and comment lines.
#include "core/sayi.hpp"
#include "gcode/post/post.hpp"

namespace redav {
namespace {

bool bosluk_mu(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view kirp(std::string_view s) {
  while (!s.empty() && bosluk_mu(s.front())) s.remove_prefix(1);
  while (!s.empty() && bosluk_mu(s.back())) s.remove_suffix(1);
  return s;
}

std::string sag_kirp(std::string s) {
  while (!s.empty() && bosluk_mu(s.back())) s.pop_back();
  return s;
}

std::string buyut(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return s;
}

void hepsini_degistir(std::string& s, std::string_view ne, std::string_view ile) {
  std::size_t i = 0;
  while ((i = s.find(ne, i)) != std::string::npos) {
    s.replace(i, ne.size(), ile);
    i += ile.size();
  }
}

// The last whitespace-separated word of a line, or "" for a blank line.
std::string_view son_kelime(std::string_view s) {
  s = kirp(s);
  std::size_t i = s.size();
  while (i > 0 && !bosluk_mu(s[i - 1])) --i;
  return s.substr(i);
}

}  // namespace

void Post::program_basi(double no, std::string_view ad, double max_devir) {
  SablonDegerleri d{{"no", tam_kes(no)}, {"ad", buyut(_ascii(ad))}, {"max_devir", tam_kes(max_devir)}};
  for (const auto& satir : _bicim("program_basi", std::move(d))) {
    char c = satir.empty() ? 0 : satir[0];
    yaz(satir, c == '%' || c == 'O' || c == ';');
  }
}

void Post::program_sonu() {
  std::vector<std::string> satirlar_ = _bicim("program_sonu");
  if (m99) {
    std::string tekrar = sablon("program_tekrar");
    if (tekrar.empty()) tekrar = "M99";
    for (auto& s : satirlar_) {
      std::string_view k = kirp(s);
      if (k == "M30" || k == "M02" || k == "M2") s = tekrar;
    }
  }
  for (const auto& s : satirlar_) {
    std::string m = _mkod(s);
    if (kirp(m) == "M09" && !satirlar.empty() && son_kelime(satirlar.back()) == "M09") continue;
    yaz(m, !s.empty() && s[0] == '%');
  }
}

void Post::guvenli_nokta() {
  if (tezgah) {
    sablon_yaz("guvenli", {{"x", s(tezgah->takim_degistirme_x)}, {"z", s(tezgah->takim_degistirme_z)}});
  } else {
    yaz(davranis() == Davranis::Siemens ? "G0 SUPA X0 Z0" : "G28 U0. W0.");
  }
}

void Post::takim(double no, double ofset, std::string_view aciklama) {
  f_sifirla();
  std::int64_t t = tam_kes(no);
  std::int64_t o = tam_kes(ofset);
  SablonDegerleri d{{"t", t},
                    {"o", o},
                    {"t2", sifir_dolgulu(t, 2)},
                    {"o2", sifir_dolgulu(o, 2)},
                    {"aciklama", buyut(_ascii(aciklama))}};
  for (auto satir : _bicim("takim", std::move(d))) {
    if (aciklama.empty()) {
      hepsini_degistir(satir, "()", "");
      hepsini_degistir(satir, "; ", ";");
      satir = sag_kirp(std::move(satir));
    }
    yaz(sag_kirp(std::move(satir)));
  }
}

void Post::devir(bool sabit_kesme, double deger, std::string_view yon) {
  sablon_yaz(sabit_kesme ? "g96" : "g97", {{"s", tam_yuvarla(deger)}, {"m", _mkod(_m(yon))}});
}

std::string Post::_m(std::string_view yon) const {
  if (davranis() == Davranis::Siemens) {
    if (yon == "M03") return "M3";
    if (yon == "M04") return "M4";
  }
  return std::string(yon);
}

std::string Post::_mkod(std::string_view m) const {
  if (!alt_mil) return std::string(m);
  if (m == "M03" || m == "M3") return sablon("ka_m03");
  if (m == "M04" || m == "M4") return sablon("ka_m04");
  if (m == "M05" || m == "M5") return sablon("ka_m05");
  return std::string(m);
}

void Post::mil_dur() {
  for (const auto& satir : _bicim("mil_dur")) yaz(_mkod(satir));
}

void Post::devir_siniri(double max_devir) { sablon_yaz("devir_siniri", {{"s", tam_kes(max_devir)}}); }

void Post::sogutma(bool acik) {
  bool kullanici_sablonu = false;
  const Json& k = sinif_->KULLANICI;
  if (k.is_object()) {
    auto s = k.find("sablon");
    kullanici_sablonu = s != k.end() && s->is_object() && s->contains("sogutma_ac");
  }
  if (acik && tezgah && !tezgah->sogutma_m.empty() && !kullanici_sablonu && aile != "siemens") {
    yaz(tezgah->sogutma_m);
    return;
  }
  sablon_yaz(acik ? "sogutma_ac" : "sogutma_kapa");
}

void Post::opsiyonel_dur() { sablon_yaz("opsiyonel_dur"); }

void Post::aciklama_satiri(std::string_view metin) { yaz(yorum(metin)); }

void Post::is_ofseti(std::string_view kod) {
  std::string t = buyut(std::string(kirp(kod)));
  if (!t.empty()) yaz(t);
}

}  // namespace redav
