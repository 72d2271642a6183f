#include "support/ui/elle_zaman.hpp"

namespace redav::test {

ZamanlayiciJetonu ElleZamanlayici::kur(int ms, int tekrar, std::function<void()> f) {
  auto anahtar = std::make_pair(saat_.simdi() + std::chrono::milliseconds(ms < 0 ? 0 : ms), sira_++);
  auto iptal = std::make_shared<std::function<void()>>();
  std::weak_ptr<std::function<void()>> zayif = iptal;
  // A repeating callback is re-queued under a new key; the cancel finds it by
  // its shared cancel function.
  *iptal = [this, zayif] {
    for (auto it = kuyruk_.begin(); it != kuyruk_.end(); ++it) {
      if (it->second.iptal == zayif.lock()) {
        kuyruk_.erase(it);
        return;
      }
    }
  };
  kuyruk_.emplace(anahtar, Is{std::move(f), tekrar, iptal});
  return ZamanlayiciJetonu(iptal);
}

int ElleZamanlayici::ilerlet(int ms) {
  auto son = saat_.simdi() + std::chrono::milliseconds(ms);
  int n = 0;
  while (!kuyruk_.empty() && kuyruk_.begin()->first.first <= son) {
    auto dugum = kuyruk_.extract(kuyruk_.begin());
    saat_.ilerlet(std::chrono::duration_cast<std::chrono::milliseconds>(dugum.key().first - saat_.simdi()));
    Is is = std::move(dugum.mapped());
    if (is.tekrar > 0) {
      kuyruk_.emplace(std::make_pair(saat_.simdi() + std::chrono::milliseconds(is.tekrar), sira_++),
                      Is{is.f, is.tekrar, is.iptal});
    }
    ++n;
    is.f();
  }
  saat_.ilerlet(std::chrono::duration_cast<std::chrono::milliseconds>(son - saat_.simdi()));
  return n;
}

}  // namespace redav::test
