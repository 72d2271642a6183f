// The STEP text generator of the analysis tests, built into this program too.
#include "../geometry/step_uretici.cpp"
