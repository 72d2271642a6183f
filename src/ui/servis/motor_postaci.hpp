// Hands work to the engine thread. A post is refused (false) while an
// engine action runs; the caller then tells the user. Exceptions of the
// work are the engine's to report.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace redav {

class MotorPostaci {
 public:
  virtual ~MotorPostaci() = default;

  // Runs `is` on the engine thread. False when refused.
  virtual bool gonder(std::function<void()> is) = 0;

  // Runs `is` on the engine thread; the continuation it returns then runs on
  // the poster's thread. False when refused.
  virtual bool gonder_donus(std::function<std::function<void()>()> is) = 0;

  // Runs `is` on the engine thread and hands its result to `geri` on the
  // poster's thread.
  template <class F, class G>
  bool sonra(F is, G geri) {
    using R = std::invoke_result_t<F&>;
    return gonder_donus([is = std::move(is), geri = std::move(geri)]() mutable -> std::function<void()> {
      if constexpr (std::is_void_v<R>) {
        is();
        return [geri]() mutable { geri(); };
      } else {
        auto sonuc = std::make_shared<R>(is());
        return [geri, sonuc]() mutable { geri(std::move(*sonuc)); };
      }
    });
  }
};

}  // namespace redav
