// What longitudinal roughing prepares for the outside and the bore work.
#pragma once

#include <string>
#include <vector>

#include "toolpath/tornalama/kaba.hpp"

namespace redav {

struct KabaBolgesi {
  const Stok& s;
  const Takim& t;
  const KabaTeknolojisi& tk;
  const GuvenliMesafeler& gm;
  Zincir zin;
  double rn = 0.0;
  double ua = 0.0, ub = 0.0;
  IndeksAraligi idx;
  SutunHaritasi G;  // the chain widened by the allowances
  Yazici Y;
  std::vector<std::string> uy;
};

// Bore work of `kaba`, after the common set-up.
YolSonucu kaba_ic_devam(KabaBolgesi& b);

// The "f" of the record, read the first time a move needs it.
class TembelF {
 public:
  explicit TembelF(const KabaTeknolojisi& tk) : tk_(tk) {}
  double operator()() {
    if (!var_) f_ = tk_.f(), var_ = true;
    return f_;
  }

 private:
  const KabaTeknolojisi& tk_;
  double f_ = 0.0;
  bool var_ = false;
};

}  // namespace redav
