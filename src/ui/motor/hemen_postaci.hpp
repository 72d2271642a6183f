// The engine poster of the classic program: the engine host runs on the
// interface's own thread, so a posted action runs at once, and its
// continuation right after it. Never refuses.
#pragma once

#include "ui/servis/motor_postaci.hpp"

namespace redav {

class HemenPostaci : public MotorPostaci {
 public:
  bool gonder(std::function<void()> is) override {
    is();
    return true;
  }
  bool gonder_donus(std::function<std::function<void()>()> is) override {
    if (auto devam = is()) devam();
    return true;
  }
};

}  // namespace redav
