// Live-tool moves, C axis, polar and cylindrical interpolation.
#include "core/sayi.hpp"
#include "gcode/post/post.hpp"

namespace redav {

void Post::freze_basla(double n) {
  mil_dur();
  _fk_yaz("c_ac");
  _fk_yaz("c_sifir");
  _fk_yaz("doner_ac", {{"n", tam_yuvarla(n)}});
  _fk_yaz("dk");
  _son.temizle();
}

void Post::freze_bitir() {
  _fk_yaz("doner_dur");
  _fk_yaz("c_kapa");
  _fk_yaz("dev");
}

void Post::freze_hareket(int g, std::optional<double> x, std::optional<double> y, std::optional<double> z,
                         std::optional<double> c, std::optional<double> f, std::optional<double> b,
                         std::string_view on) {
  std::string b_harf = sablon("b_eksen");
  if (b_harf.empty()) b_harf.push_back('B');
  const std::pair<std::string_view, std::optional<double>> eksenler[] = {
      {"X", x}, {"Y", y}, {"Z", z}, {"C", c}, {b_harf, b}};
  std::string kelimeler;
  for (const auto& [harf, deger] : eksenler) {
    if (!deger) continue;
    std::string t = s(*deger);
    const std::string* onceki = _son.bul(harf);
    if (onceki && *onceki == t) continue;
    if (!kelimeler.empty()) kelimeler += ' ';
    kelimeler += std::string(harf) + t;
    _son.ata(harf, std::move(t));
  }
  if (kelimeler.empty()) {
    if (!on.empty()) yaz(on);
    return;
  }
  std::string onek = on.empty() ? std::string() : std::string(on) + " ";
  if (g == 0) {
    yaz(onek + G0 + " " + kelimeler);
    return;
  }
  std::string f_kelime;
  if (f && *f != 0.0) {
    std::string fm = s(*f, 1);
    const std::string* onceki = _son.bul("F");
    if (!onceki || *onceki != fm) f_kelime = " F" + fm;
    _son.ata("F", std::move(fm));
  }
  yaz(onek + G1 + " " + kelimeler + f_kelime);
}

void Post::kutupsal_ac() {
  _fk_yaz("kutupsal_ac");
  for (const char* h : {"X", "C", "Y"}) _son.sil(h);
}

void Post::kutupsal_kapa() {
  _fk_yaz("kutupsal_kapa");
  for (const char* h : {"X", "C", "Y"}) _son.sil(h);
}

void Post::sarili_ac(double r) {
  _son.temizle();
  cihaz("sarili_ac", {{"r", s(r)}, {"d", s(2.0 * r)}});
}

void Post::sarili_kapa() {
  cihaz("sarili_kapa");
  _son.temizle();
}

}  // namespace redav
