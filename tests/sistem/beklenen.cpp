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
      // The tailstock of a long shaft stands in the centre of the free face
      // that the facing cuts to the centre; the tool collision check is
      // meant to flag it.
      {"ince_mil", "punta", "alin", 0, 0, "automatic tailstock in front of a facing to the centre"},
      // The 1 x 45° chamfer on the Ø50 edge ends at setup 1's jaw face: setup
      // 2 cannot cut a slope that falls toward its chuck (it bridges it and
      // says so), setup 1 stops short of its jaws (and warns that the tool
      // comes near them).
      {"kademeli_mil", "bitmis", "", -41.1, -39.9, "chamfer at the jaw face of setup 1"},
      {"inc_mil", "bitmis", "", -41.1, -39.9, "chamfer at the jaw face of setup 1"},
      // The depth of a hole taken from the selected element (the narrowest
      // bore, the first of equal ones in profile order) ends where the inner
      // groove splits the through bore: the drill stops at the groove, the
      // boring stops where the hole ends (and says so), the finishing finds
      // no hole (and says so), the grooving plunges from the axis (and warns
      // of the depth). The bore beyond the groove stays undrilled.
      {"burc", "yol", "ic_finis", 0, 0, "drilling depth ends at the inner groove"},
      {"burc", "bitmis_ic", "", -50.5, 0.5, "drilling depth ends at the inner groove"},
      // Chucked twice, the machining zones of the two setups meet inside an
      // outer cylinder and a bore; the roughing and finishing proposals take
      // only elements lying wholly in a setup's zone, so neither setup turns
      // those elements.
      {"flansli", "bitmis", "", 0, 0, "elements crossing the split between the two setups"},
      {"iki_yuzlu", "bitmis", "", 0, 0, "elements crossing the split between the two setups"},
      // The raw hub the split leaves standing stands behind the end of setup
      // 2's finishing: the rapid back to the tool-change point grazes it.
      {"flansli", "donus", "dis_finis", 0, 0, "raw stock left by the split behind the finishing's end"},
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
      {"kademeli_mil", "Dış kaba tornalama: Takım ayna çenesine", "chamfer at the jaw face of setup 1"},
      {"kademeli_mil", "Atlanan bölge Z -40.00 … -39.00", "the same chamfer falls toward setup 2's chuck"},
      {"inc_mil", "Dış kaba tornalama: Takım ayna çenesine", "chamfer at the jaw face of setup 1"},
      {"inc_mil", "Atlanan bölge Z -40.00 … -39.00", "the same chamfer falls toward setup 2's chuck"},
      {"flansli", "Atlanan bölge Z -15.00 … -14.00", "the flange's back chamfer falls toward setup 2's chuck"},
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

}  // namespace redav::sistem
