#include "geometry/freze/secim.hpp"

#include <algorithm>
#include <cmath>

#include "geometry/freze/ozellikler.hpp"
#include "model/islem/tablolar.hpp"
#include "model/proje.hpp"

namespace redav::freze {
namespace {

bool acik(const Ozellik& f, const char* kenar) {
  const auto it = f.find("acik");
  return it != f.end() && it->is_object() && json_bool(*it, kenar, false);
}

std::vector<std::int64_t> numaralar(const std::vector<const Ozellik*>& v) {
  std::vector<std::int64_t> n;
  n.reserve(v.size());
  for (const Ozellik* f : v) n.push_back(json_tam(*f, "no", 0));
  return n;
}

}  // namespace

std::vector<std::int64_t> varsayilan_secim(const std::vector<Ozellik>& oz, std::string_view tur, const Baglama* b) {
  if (islem::parametrik_mi(tur)) return {};
  const std::vector<std::string_view> turler = islem::oz_turleri(tur);
  if (turler.empty()) return {};
  const std::string_view k = turler.front();

  std::vector<const Ozellik*> aday;
  for (const Ozellik& f : oz)
    if (std::find(turler.begin(), turler.end(), json_metin(f, "tur")) != turler.end()) aday.push_back(&f);
  const auto suz = [&aday](auto kosul) { std::erase_if(aday, [&](const Ozellik* f) { return !kosul(*f); }); };

  const bool ters = b && b->ters;
  if (k == "eksenel" || k == "cep") suz([&](const Ozellik& f) { return json_bool(f, ters ? "sol" : "sag", false); });

  if (tur == "delik_freze" && !aday.empty()) {
    const Ozellik* en = aday.front();
    for (const Ozellik* f : aday)
      if (json_sayi(*f, "cap", 0.0) > json_sayi(*en, "cap", 0.0)) en = f;
    return {json_tam(*en, "no", 0)};
  }
  if (tur == "pah_freze" && !aday.empty()) {
    std::vector<const Ozellik*> delikler;
    for (const Ozellik* f : aday)
      if (json_metin(*f, "tur") == "eksenel") delikler.push_back(f);
    if (!delikler.empty()) return numaralar(delikler);
    return {json_tam(*aday.front(), "no", 0)};
  }
  if (tur == "alin_kontur") {
    suz([&](const Ozellik& f) { return !json_bool(f, "kama", false) && acik(f, ters ? "z0" : "z1"); });
    if (!aday.empty()) {
      const Ozellik& ilk = *aday.front();
      if (ilk.contains("grup")) {
        const std::int64_t g = json_tam(ilk, "grup", 0);
        suz([&](const Ozellik& f) { return f.contains("grup") && json_tam(f, "grup", 0) == g; });
      } else {
        aday.resize(1);
      }
    }
    return numaralar(aday);
  }

  if (b && (k == "radyal" || k == "duz" || k == "egik")) {
    const auto konum = [&](const Ozellik& f) {
      return k == "duz" ? (json_sayi(f, "z0", 0.0) + json_sayi(f, "z1", 0.0)) / 2.0 : json_sayi(f, "z", 0.0);
    };
    std::vector<const Ozellik*> icinde;
    for (const Ozellik* f : aday) {
      const double z = konum(*f);
      if (b->isleme_z0 - 1e-06 <= z && z <= b->isleme_z1 + 1e-06) icinde.push_back(f);
    }
    if (!icinde.empty()) aday = std::move(icinde);
  }
  if ((k == "radyal" || k == "eksenel" || k == "egik") && !aday.empty()) {
    const double cap = json_sayi(*aday.front(), "cap", 0.0);
    suz([&](const Ozellik& f) { return std::fabs(json_sayi(f, "cap", 0.0) - cap) < 0.001; });
  }
  if (k == "duz" && !aday.empty()) {
    const bool kama = json_bool(*aday.front(), "kama", false);
    suz([&](const Ozellik& f) { return json_bool(f, "kama", false) == kama; });
  }
  if (k == "cep" && !aday.empty()) aday.resize(1);
  return numaralar(aday);
}

std::vector<std::int64_t> varsayilan_secim(const Profil& pr, std::string_view tur, const Baglama* b) {
  return varsayilan_secim(ozellikler(pr), tur, b);
}

}  // namespace redav::freze
