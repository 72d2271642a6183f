// The milling faces of one recognition run with their boundary samples in the
// part frame, mapped once per run: Yuzey::noktalar() builds a new list on
// every call, and the wall searches visit every face many times.
#pragma once

#include <vector>

#include "geometry/freze/cerceve.hpp"
#include "geometry/step/model.hpp"

namespace redav::freze {

struct FrezeYuzu {
  const step_oku::Yuzey* yz = nullptr;
  // Every sample of every edge of every loop, in loop, edge and point order.
  std::vector<Yerel> noktalar;
  // The box of noktalar; alt above ust on every axis when there is none.
  Yerel alt{INFINITY, INFINITY, INFINITY};
  Yerel ust{-INFINITY, -INFINITY, -INFINITY};
  // False when a sample is NaN or infinite: the face then takes part in no
  // recognition.
  bool sonlu = true;

  void ekle(const Yerel& p);
};

FrezeYuzu _ornekle(const Cerceve& cer, const step_oku::Yuzey& yz);
// One entry per face of pr.freze, in order.
std::vector<FrezeYuzu> _ornekle(const Profil& pr, const Cerceve& cer);

// True when the box of `a` grown by `pay` on every side meets the box of `b`.
bool kutular_degiyor(const FrezeYuzu& a, const FrezeYuzu& b, double pay);

}  // namespace redav::freze
