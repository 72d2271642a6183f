// The rows of the feature list: what the analysis recognised, then its
// warnings. A feature row's key is its position in the analysis' feature
// list ("0", "1", ...), the link between the list and the analysis; a
// warning row has no key of its own (the widget gives one, never digits
// alone).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace redav {

struct Profil;

struct OzellikSatiri {
  std::string iid;       // "" for a warning
  std::string tur;       // column "tur"
  std::string acik;      // column "acik"
  std::string etiket;    // "freze", "genel", "ic" or "" (normal colour)
};

// Colour tag of a feature: "freze" when its kind begins with "Freze", else
// "genel" for "Genel" and "Ham öneri", else "ic" on the inner side, else "".
std::string ozellik_etiketi(const std::string& tur, const std::string& taraf);

// Features in analysis order, then one "⚠ Uyarı" row per warning (tag
// "freze"). Nothing without an analysis.
std::vector<OzellikSatiri> ozellik_satirlari(const Profil* pr);

// The feature a selection names: its first key, when it is all digits and a
// position in the feature list. Nothing otherwise.
std::optional<std::size_t> secilen_ozellik(const std::vector<std::string>& secim, const Profil* pr);

}  // namespace redav
