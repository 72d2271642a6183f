// The UI test-support library's only out-of-line code lives in
// elle_zaman.cpp; this file keeps the headers compiling on their own.
#include "support/ui/el_postaci.hpp"
#include "support/ui/sahte_form.hpp"
#include "support/ui/sahte_kutular.hpp"
