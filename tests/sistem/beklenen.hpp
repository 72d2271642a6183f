// Checks a test part is known to fail by design, each with its reason.
#pragma once

#include <string>
#include <vector>

namespace redav::sistem {

// One expected failure: check `kontrol` of operation type `tur` ("" for the
// whole part) on part `parca`. For the final-stock checks "bitmis" (every
// column) and "bitmis_ic" (the bore only) the part z range z0 .. z1 is left
// out (both 0: the whole check).
struct Beklenen {
  const char* parca;
  const char* kontrol;
  const char* tur;
  double z0;
  double z1;
  const char* neden;
};

const std::vector<Beklenen>& beklenenler();

bool beklenen_hata(const std::string& parca, const std::string& kontrol, const std::string& tur = "");

// The warnings of the pipeline each part is expected to give (a piece of
// each text), with the reason.
struct BeklenenUyari {
  const char* parca;
  const char* parca_metni;
  const char* neden;
};

const std::vector<BeklenenUyari>& beklenen_uyarilar();

// The collision findings of the tool-section check each part is expected to
// give: operation type, kind ("tutucu", "parca", …) and the cause.
struct BeklenenCarpisma {
  const char* parca;
  const char* tur;
  const char* carpisma;
  const char* neden;
};

const std::vector<BeklenenCarpisma>& beklenen_carpismalar();

}  // namespace redav::sistem
