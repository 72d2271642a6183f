// Spindle data, machining time and the one-line summary of a computed path.
#pragma once

#include <cstddef>
#include <string>

#include "compute/ortam.hpp"
#include "model/islem/islem.hpp"
#include "model/proje.hpp"
#include "model/takim/takim.hpp"
#include "model/yol.hpp"

namespace redav::islem {

// "<moves> hareket · <minutes, two decimals> dk".
std::string yol_ozeti(std::size_t hareket_sayisi, double sure);

// Writes teknoloji[anahtar] = deger into the operation record (creating the
// technology record when it is missing), under the engine-state lock when
// `durum` is given: the collision worker reads records under that lock.
void teknolojiye_yaz(Islem& isl, const std::string& anahtar, Json deger, MotorDurumu* durum = nullptr);

// The last step of a turning path whose moves and warnings are final: fills
// y.devir (constant surface speed, constant speed from vc, or the typed
// speed held to the machine maximum), y.sure (sure_hesapla + 0.05 min when
// there is a move) and y.ozet, appending its warnings. With "devir_mod"
// "degisken" on a type that may run at constant surface speed it writes
// "sabit_kesme" true into the operation's technology. An axial hole tool or
// tap whose diameter is not above 0 gets a warning instead of a speed worked
// out from vc (no division by zero); its speed is then the limit. Throws
// KullaniciHatasi when a needed "vc" is missing. Returns `y`.
Yol& _devir_sure(const Proje& proje, Islem& isl, const Takim& t, Yol& y, MotorDurumu* durum = nullptr);

}  // namespace redav::islem
