// The test parts of the system tests: realistic turned parts written as STEP
// text, each run through analysis, setup planning with the built-in tools,
// the default operation of every turning type that applies on every setup,
// and compute-all.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "compute/hesap_profili.hpp"
#include "compute/hesapla.hpp"
#include "model/proje.hpp"
#include "support/step_uretici.hpp"

namespace redav::sistem {

struct ParcaTanimi {
  std::string ad;
  std::function<test::StepUretici()> uret;
  // Operation types created on every setup, in machining order.
  std::vector<std::string> turler;
  // A built-in machine by name; empty: the default machine.
  std::string tezgah;
  // The mode the planning is expected to propose.
  std::string mod;
};

// The table of test parts.
const std::vector<ParcaTanimi>& parcalar();
const ParcaTanimi& parca(const std::string& ad);

struct Islenmis {
  std::shared_ptr<const islem::HesapProfili> hp;
  Proje proje;
  islem::HesapSonucu sonuc;
};

// The part analysed, planned and computed once per test program.
const Islenmis& islenmis(const std::string& ad);

}  // namespace redav::sistem
