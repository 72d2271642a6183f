// The tool-section collision check as the pipeline reaches it, and the
// deferred run of pending checks with its staleness rules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compute/hesap_profili.hpp"
#include "compute/ortam.hpp"
#include "toolpath/carpisma/an.hpp"
#include "toolpath/carpisma/surucu.hpp"
#include "toolpath/talas.hpp"
#include "model/carpisma_olayi.hpp"
#include "model/islem/islem.hpp"
#include "model/proje.hpp"

namespace redav::islem {

// Rapids that cut material, the findings (empty when nothing is found) and
// the warnings of what the check could not do.
using KontrolSonucu = carpisma::KontrolSonucu;

// The narrow interface of the collision check. The base class finds
// nothing: its check is the plain removal `uygula`. Methods are const and
// may be called from the collision worker's thread.
class CarpismaDenetcisi {
 public:
  virtual ~CarpismaDenetcisi() = default;

  // Removes the material of `hareketler` from `s` (setup frame) in place,
  // the same material as `uygula`, and collects the contacts of the tool's
  // section. `h` is the finished part or null, `b` the setup or null.
  virtual KontrolSonucu uygula_kontrol(Stok& s, const Stok* h, const std::vector<Hareket>& hareketler, const Takim& t,
                                       const Baglama* b, const Proje& proje, const Profil& pr,
                                       std::string_view isl_tur) const;

  // The short summary lines of a list of events, each beginning with "⛔ ";
  // none for an empty list. The base writes one line per event from its
  // "mesaj".
  virtual std::vector<std::string> ozet(const std::vector<CarpismaOlayi>& carp, const Takim& t) const;
};

// The tool-section check: the moves stepped with the tool's section from
// its front view, findings and summary lines as the driver and `ozet` make
// them, the neighbour-tool check when one is given.
class GercekDenetci : public CarpismaDenetcisi {
 public:
  // `gorunus` gives a tool's front view; empty: the tools' own views.
  explicit GercekDenetci(carpisma::GorunusKaynagi gorunus = {}, carpisma::KomsuKontrolu komsu = {});

  KontrolSonucu uygula_kontrol(Stok& s, const Stok* h, const std::vector<Hareket>& hareketler, const Takim& t,
                               const Baglama* b, const Proje& proje, const Profil& pr,
                               std::string_view isl_tur) const override;
  std::vector<std::string> ozet(const std::vector<CarpismaOlayi>& carp, const Takim& t) const override;

  // The state at move k, fraction tt of computed operation `isl`, with this
  // checker's views (see carpisma::an); `durum` shares the engine state.
  std::optional<carpisma::AnDurumu> an(const Proje& proje, const Profil& pr, const Islem& isl, double k,
                                       double tt = 1.0, MotorDurumu* durum = nullptr) const;

 private:
  carpisma::GorunusKaynagi gorunus_;
  carpisma::KomsuKontrolu komsu_;
};

// The checker to use: `d`, or the tool-section check when null.
const CarpismaDenetcisi& denetci(const CarpismaDenetcisi* d);

// The fingerprint of turret `taret_no` (0 counts as 1): a content hash of
// the record of every project tool on it, as stored and in list order, and
// the machine's record of that turret.
std::string taret_izi(const Proje& proje, std::int64_t taret_no);

// The key the stored collision result of an operation belongs to: its
// cache key and the fingerprint of its tool's turret. A change of any tool
// on that turret, or of the turret, gives a new key.
std::string carpisma_anahtari(const std::string& islem_anahtari, const std::string& taret_izi);
std::string carpisma_anahtari(const Proje& proje, const std::string& islem_anahtari, const Takim& t);

// The operations waiting for the deferred check, in project order: marked
// pending, with a path and a stock before.
std::vector<Islem*> carpisma_bekleyenler(Proje& proje);

struct CarpismaCalismasi {
  // Progress: position in the pending list, its length, the operation's
  // name; called once per operation actually checked.
  std::function<void(std::size_t, std::size_t, const std::string&)> ilerleme;
  // Stop test: the run goes on only while it returns true.
  std::function<bool()> devam;
  const CarpismaDenetcisi* denetci = nullptr;
  // With `durum`, records are read and written under its lock, and with
  // `nesil` a result is stored only while durum->nesil still equals it.
  MotorDurumu* durum = nullptr;
  std::optional<std::uint64_t> nesil;
};

// Runs the pending checks one after another and returns the number of
// results stored. Each operation's path, stock before, target, key, tool and
// setup are read once; the check runs on a copy of the stock before,
// without the lock; its events are stored (with the collision key, the
// pending mark removed, summary lines and the check's warnings appended to
// a new copy of the path and to `_uyari`) only when the operation still holds the same path object
// under the same key and the generation still matches. Errors of the check
// reach the caller; results stored before stay.
std::size_t carpisma_hepsi(Proje& proje, const HesapProfili& hp, const CarpismaCalismasi& c = {});

}  // namespace redav::islem
