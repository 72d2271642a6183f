// Exception types. Computation reports problems as warning texts; these are
// for hard failures that end an action.
#pragma once

#include <stdexcept>
#include <string>

namespace redav {

// A problem the user should read: the message is a Turkish text shown as is
// (after translation).
class KullaniciHatasi : public std::runtime_error {
 public:
  explicit KullaniciHatasi(const std::string& mesaj) : std::runtime_error(mesaj) {}
};

// A long computation was cancelled at a step boundary.
class IptalHatasi : public std::runtime_error {
 public:
  IptalHatasi() : std::runtime_error("İptal edildi.") {}
};

}  // namespace redav
