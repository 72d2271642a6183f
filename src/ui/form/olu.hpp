// Liveness of a proxy. A proxy outlives the page whose widget it wraps; when
// the page is replaced or its window closes, the owner marks the proxy dead
// and it then behaves like a destroyed widget. Once dead it stays dead.
#pragma once

namespace redav {

class Olu {
 public:
  bool olu = false;
  bool winfo_exists() const { return !olu; }

 protected:
  ~Olu() = default;
};

}  // namespace redav
