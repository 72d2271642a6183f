// What a computation is given besides the project and the analysis: the
// engine state shared with the collision worker, the cancel flag, progress,
// and the services of later modules reached through narrow interfaces.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "geometry/profil/profil.hpp"
#include "model/islem/islem.hpp"
#include "model/proje.hpp"
#include "model/stok/stok.hpp"
#include "model/takim/takim.hpp"
#include "model/yol.hpp"

namespace redav::islem {

class CarpismaDenetcisi;

// The engine state shared by the engine thread and the collision worker:
// the run-time results of operations and the operation records are read and
// written under `kilit`; `nesil` is raised at the start of every
// compute-all, so a collision run of an older generation stores nothing.
struct MotorDurumu {
  std::mutex kilit;
  std::atomic<std::uint64_t> nesil{0};
};

// What the live-tool path generator returns.
struct CanliYolSonucu {
  std::vector<Hareket> hareketler;
  std::vector<std::string> uyarilar;
  std::vector<CevrimKaydi> cevrim;
};

// The live-tool path generator: project, analysis, operation, tool, setup
// (or null), spindle speed (rev/min) and the remaining stock, setup frame.
using CanliYolUretici = std::function<CanliYolSonucu(const Proje&, const Profil&, const Islem&, const Takim&,
                                                     const Baglama*, std::int64_t, const Stok&)>;

// Progress of compute-all: 0-based position, total, operation name.
using IlerlemeBildirimi = std::function<void(std::size_t, std::size_t, const std::string&)>;

struct HesapOrtami {
  // Null: no engine state shared with a worker (tests, previews).
  MotorDurumu* durum = nullptr;
  // Checked before each operation; when set, compute-all throws IptalHatasi.
  const std::atomic<bool>* iptal = nullptr;
  IlerlemeBildirimi ilerleme;
  // Null: the tool-section check (denetci(nullptr)).
  const CarpismaDenetcisi* carpisma = nullptr;
  // Empty: live-tool types get the warning that their path is not available.
  CanliYolUretici canli;
};

}  // namespace redav::islem
