// Manual clock and scheduler for time-driven window logic: time moves only
// when the test says so, and due callbacks run in time order (equal times in
// the order they were scheduled).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "ui/servis/zamanlayici.hpp"

namespace redav::test {

class ElleSaat : public Saat {
 public:
  std::chrono::steady_clock::time_point simdi() const override { return t_; }
  void ilerlet(std::chrono::milliseconds d) { t_ += d; }

 private:
  std::chrono::steady_clock::time_point t_{};
};

class ElleZamanlayici : public Zamanlayici {
 public:
  explicit ElleZamanlayici(ElleSaat& saat) : saat_(saat) {}

  ZamanlayiciJetonu after(int ms, std::function<void()> f) override { return kur(ms, 0, std::move(f)); }
  ZamanlayiciJetonu her(int ms, std::function<void()> f) override { return kur(ms, ms < 1 ? 1 : ms, std::move(f)); }

  // Moves the clock forward by `ms`, running every callback that falls due on
  // the way at its own time. Returns how many ran.
  int ilerlet(int ms);
  // Callbacks waiting.
  std::size_t bekleyen() const { return kuyruk_.size(); }

 private:
  struct Is {
    std::function<void()> f;
    int tekrar;  // 0: once
    std::shared_ptr<std::function<void()>> iptal;
  };
  ZamanlayiciJetonu kur(int ms, int tekrar, std::function<void()> f);

  ElleSaat& saat_;
  std::uint64_t sira_ = 0;
  std::map<std::pair<std::chrono::steady_clock::time_point, std::uint64_t>, Is> kuyruk_;
};

}  // namespace redav::test
