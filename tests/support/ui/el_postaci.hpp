// An engine poster for tests: posts wait in a queue until the test runs
// them; while `mesgul` is set every post is refused.
#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "ui/servis/motor_postaci.hpp"

namespace redav::test {

class ElPostaci : public MotorPostaci {
 public:
  bool mesgul = false;
  int reddedilen = 0;

  bool gonder(std::function<void()> is) override {
    return gonder_donus([is = std::move(is)]() -> std::function<void()> {
      is();
      return {};
    });
  }
  bool gonder_donus(std::function<std::function<void()>()> is) override {
    if (mesgul) {
      ++reddedilen;
      return false;
    }
    motor_.push_back(std::move(is));
    return true;
  }

  // Runs the posted work ("engine thread"), then the continuations ("caller's
  // thread"), in post order. Returns how many posts ran.
  int calistir() {
    int n = 0;
    while (!motor_.empty()) {
      auto is = std::move(motor_.front());
      motor_.pop_front();
      ++n;
      if (auto d = is()) donus_.push_back(std::move(d));
    }
    while (!donus_.empty()) {
      auto d = std::move(donus_.front());
      donus_.pop_front();
      d();
    }
    return n;
  }
  std::size_t bekleyen() const { return motor_.size(); }

 private:
  std::deque<std::function<std::function<void()>()>> motor_;
  std::deque<std::function<void()>> donus_;
};

}  // namespace redav::test
