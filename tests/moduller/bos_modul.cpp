// A module without the Qt entry point, for the loader's tests.
extern "C" int baska_bir_sey() { return 1; }
