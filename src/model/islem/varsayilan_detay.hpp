// Shared pieces of the default builders.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.hpp"
#include "model/islem/islem.hpp"
#include "model/islem/profil_arayuzu.hpp"
#include "model/proje.hpp"
#include "model/takim/takim.hpp"

namespace redav::islem::detay {

// A cutting-data value: the stored finite number, else `yedek`.
double veri(const Json& kv, const char* anahtar, double yedek);

// `v` when finite, else `yedek` (hostile tool sizes must not put inf or nan
// into a record).
double sonlu(double v, double yedek);

// "T13 (Ø6)" for warnings.
std::string takim_etiketi(const Takim& t);

// The 11-key record: id, tur, ad, baglama, kapali, takim_no, geometri,
// teknoloji, baglanti (standard safe distances), diger, hesaplandi.
Islem yeni_kayit(const Proje& proje, std::string_view tur, std::int64_t baglama, std::int64_t takim_no, Json geometri,
                 Json teknoloji, bool takim_degistirmeye_don);

// The technology of a new turning operation or machine command: common keys,
// the type's keys, drilling and tapping rules. For `kilavuz` the tap may be
// replaced by the one that fits the selected hole (`takim` changes).
Json torna_teknolojisi(const Proje& proje, const IslemProfili& pr, std::string_view tur,
                       std::optional<Takim>& takim, const Json& kesme_veri, const std::vector<Takim>& adaylar,
                       const Json& geometri, const Baglama* b, const Json* dis_kaydi);

// The technology of a new live-tool operation with tool `t` (null: none,
// diameter 8 in the formulas) and its cutting data.
Json freze_teknolojisi(const Proje& proje, const IslemProfili& pr, std::string_view tur, const Takim* t,
                       const Json& kesme_veri);

}  // namespace redav::islem::detay
