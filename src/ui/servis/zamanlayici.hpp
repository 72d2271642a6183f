// Time for window logic: a clock and a scheduler that runs callbacks on the
// thread of the interface's event loop. Time-driven logic takes both as
// parameters so tests drive it with the manual ones.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace redav {

class Saat {
 public:
  virtual ~Saat() = default;
  virtual std::chrono::steady_clock::time_point simdi() const = 0;
};

// The process's monotonic clock.
class SistemSaati : public Saat {
 public:
  std::chrono::steady_clock::time_point simdi() const override { return std::chrono::steady_clock::now(); }
};

// Cancels a scheduled callback. Cancelling twice, after the callback ran, or
// after the scheduler is gone does nothing. Dropping a token does not
// cancel.
class ZamanlayiciJetonu {
 public:
  ZamanlayiciJetonu() = default;
  explicit ZamanlayiciJetonu(std::weak_ptr<std::function<void()>> iptal) : iptal_(std::move(iptal)) {}
  void iptal() const {
    if (auto f = iptal_.lock()) (*f)();
  }

 private:
  std::weak_ptr<std::function<void()>> iptal_;
};

class Zamanlayici {
 public:
  virtual ~Zamanlayici() = default;
  // Runs f once, `ms` milliseconds from now (0: at the next turn of the loop).
  virtual ZamanlayiciJetonu after(int ms, std::function<void()> f) = 0;
  // Runs f every `ms` milliseconds (at least 1) until cancelled.
  virtual ZamanlayiciJetonu her(int ms, std::function<void()> f) = 0;
};

}  // namespace redav
