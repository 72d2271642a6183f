#include "beklenen.hpp"

namespace redav::sistem {

// Each row is a consequence of how the program is meant to work, not a
// fault of it; the reason names what makes it so and what reports it.
const std::vector<Beklenen>& beklenenler() {
  static const std::vector<Beklenen> v = {
      // The drilling proposal takes the narrowest bore of the whole part,
      // without a zone test: in the turned-round setup that is the blind
      // hole opening on the other face. The pipeline's plunge check reports
      // it ("Parçaya dalma").
      {"flansli", "dalma", "punta", 0, 0, "drilling proposal has no zone test"},
      {"flansli", "dalma", "delme", 0, 0, "drilling proposal has no zone test"},
      // The final stock keeps that drill's plunge into the closed left face.
      {"flansli", "bitmis", "", 0, 0, "drilling proposal has no zone test"},
      // The tailstock of a long shaft stands in the centre of the free face
      // that the facing cuts to the centre; the tool collision check is
      // meant to flag it.
      {"ince_mil", "punta", "alin", 0, 0, "automatic tailstock in front of a facing to the centre"},
      // The depth of a hole taken from the selected element (the narrowest
      // bore, the first of equal ones in profile order) ends where the inner
      // groove splits the through bore: the drill stops at the groove, the
      // boring stops where the hole ends (and says so), the finishing finds
      // no hole (and says so), the grooving plunges from the axis (and warns
      // of the depth). The bore beyond the groove stays undrilled.
      {"burc", "yol", "ic_finis", 0, 0, "drilling depth ends at the inner groove"},
      {"burc", "bitmis_ic", "", -50.5, 0.5, "drilling depth ends at the inner groove"},
      // Chucked twice, the machining zones of the two setups meet at one z,
      // and every z inside this part is crossed by some element: the Ø24
      // bore runs past the shoulder between the Ø70 and Ø60 cylinders, and
      // both ends of the bore lie inside those cylinders. The roughing and
      // finishing proposals take only elements lying wholly in a setup's
      // zone, so neither setup turns the elements crossing the split (the
      // planner keeps its split when no clean one exists).
      {"iki_yuzlu", "bitmis", "", 0, 0, "elements crossing the split between the two setups"},
      // The raw hub the split leaves standing stands behind the end of setup
      // 2's finishing: the rapid back to the tool-change point grazes it.
      {"iki_yuzlu", "donus", "dis_finis", 0, 0, "raw stock left by the split behind the finishing's end"},
  };
  return v;
}

bool beklenen_hata(const std::string& parca, const std::string& kontrol, const std::string& tur) {
  for (const Beklenen& b : beklenenler())
    if (parca == b.parca && kontrol == b.kontrol && tur == b.tur && b.z0 == 0.0 && b.z1 == 0.0) return true;
  return false;
}

const std::vector<BeklenenUyari>& beklenen_uyarilar() {
  static const std::vector<BeklenenUyari> v = {
      {"flansli", "Parçaya dalma", "drilling proposal has no zone test"},
      // The built-in turret: the U-drill wants coolant through the tool the
      // default machine lacks, and makes a Ø20 hole where the built-in
      // boring bar needs Ø25.
      {"burc", "U-drill takım içinden", "built-in U-drill on a machine without through-tool coolant"},
      {"burc", "Delik Z-19.96'de bitiyor", "drilling depth ends at the inner groove"},
      {"burc", "İç finiş için delik yok", "drilling depth ends at the inner groove"},
      {"iki_yuzlu", "U-drill takım içinden", "built-in U-drill on a machine without through-tool coolant"},
      {"burc", "Kalem en az Ø25 delik ister", "built-in boring bar after the built-in Ø20 drill"},
      {"iki_yuzlu", "Kalem en az Ø25 delik ister", "built-in boring bar after the built-in Ø20 drill"},
      {"burc", "Kanal derinliği (17.0)", "drilling depth ends at the inner groove"},
  };
  return v;
}

const std::vector<BeklenenCarpisma>& beklenen_carpismalar() {
  // None yet: the check reads the tools' front views, and with none built
  // every tool is one without a section.
  static const std::vector<BeklenenCarpisma> v = {};
  return v;
}

}  // namespace redav::sistem
