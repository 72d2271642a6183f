// Kept apart so that X11's macros reach no other file.
#include "app/qt_modulu.hpp"

#ifdef REDAV_X11
#include <X11/Xlib.h>
#endif

namespace redav {

void x_parcacik_destegi() {
#ifdef REDAV_X11
  XInitThreads();
#endif
}

}  // namespace redav
