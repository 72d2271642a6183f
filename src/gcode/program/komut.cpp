// Machine-command operations.
#include "core/kayit_oku.hpp"
#include "gcode/program/yazicilar.hpp"

namespace redav {
namespace {

bool bosluk(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string kirp(std::string_view s) {
  while (!s.empty() && bosluk(s.front())) s.remove_prefix(1);
  while (!s.empty() && bosluk(s.back())) s.remove_suffix(1);
  return std::string(s);
}

// Free text, a typed backslash-n separating lines: one program line per
// non-blank piece.
void ozel_satirlar(Post& p, std::string metin) {
  std::string t;
  t.reserve(metin.size());
  for (std::size_t i = 0; i < metin.size(); ++i) {
    if (metin[i] == '\\' && i + 1 < metin.size() && metin[i + 1] == 'n') {
      t += '\n';
      ++i;
    } else {
      t += metin[i];
    }
  }
  std::size_t bas = 0;
  while (bas <= t.size()) {
    std::size_t son = t.find_first_of("\r\n", bas);
    if (son == std::string::npos) son = t.size();
    std::string parca = kirp(std::string_view(t).substr(bas, son - bas));
    if (!parca.empty()) p.yaz(parca);
    if (son < t.size() && t[son] == '\r' && son + 1 < t.size() && t[son + 1] == '\n') ++son;
    bas = son + 1;
  }
}

// The bar pull: the gripper takes the bar with the chuck open and draws it
// out by `boy`. Every move made while the spindle stands is fed per minute.
void cubuk_cek(Post& p, const Proje& proje, const Islem& isl, const Json& tek, double kay) {
  if (std::optional<Takim> t = proje.takim(isl.takim_no())) {
    p.guvenli_nokta();
    p.takim(static_cast<double>(t->no), static_cast<double>(t->ofset), t->ad);
  }
  const double z_tut = kayit::sayi_dolu(tek, "z", 0.0) - kay;
  const double boy = kayit::sayi_dolu(tek, "boy", 0.0);
  const double f = kayit::sayi_dolu(tek, "f_cek", 500.0);
  const double sure = kayit::sayi_bos(tek, "sure", 1.0, 0.5);
  p.mil_dur();
  p.hizli(0.0, z_tut + 2.0);
  p._fk_yaz("dk");
  p.kes(std::nullopt, z_tut, f);
  p.cihaz("ayna_ac");
  p.bekle(sure);
  p.kes(std::nullopt, z_tut + boy, f);
  p.cihaz("ayna_kapa");
  p.bekle(sure);
  p._fk_yaz("dev");
  p.hizli(std::nullopt, z_tut + boy + 5.0);
  p.guvenli_nokta();
}

}  // namespace

void _komut_yaz(ProgramYazici& py, const Proje& proje, const Baglama& /*b*/, const Islem& isl, double kay) {
  Post& p = py.p;
  const Json& tek = isl.teknoloji();
  const std::string k = kayit::metin_hali(tek, "komut", "punta_ileri");
  const std::string ad = isl.ad();
  p.aciklama_satiri(ad.empty() ? k : ad);
  const std::string not_ = kayit::metin_hali(isl.diger(), "aciklama", "");
  if (!not_.empty()) p.aciklama_satiri(not_);
  const bool siemens = p.aile == "siemens";

  if (k == "bekle") {
    p.bekle(kayit::sayi_bos(tek, "sure", 1.0, 0.0));
  } else if (k == "mil_yonlendir") {
    p.cihaz("mil_yonlendir", {{"c", p.s(kayit::sayi_dolu(tek, "aci", 0.0))}});
  } else if (k == "m01") {
    p.opsiyonel_dur();
  } else if (k == "m00") {
    p.yaz(siemens ? "M0" : "M00");
  } else if (k == "guvenli") {
    p.guvenli_nokta();
  } else if (k == "referans") {
    p.yaz(siemens ? "G74 X1=0 Z1=0" : "G28 U0. W0.");
  } else if (k == "ozel") {
    ozel_satirlar(p, kayit::metin_hali(tek, "satir", ""));
  } else if (k == "cubuk_cek") {
    cubuk_cek(p, proje, isl, tek, kay);
  } else if (!p.cihaz(k)) {
    p.aciklama_satiri(k + " - POSTTA KOD YOK");
  }

  const Json& diger = isl.diger();
  if (kayit::ayarli(diger, "m01") && k != "m01") p.opsiyonel_dur();
}

}  // namespace redav
