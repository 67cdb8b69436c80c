#pragma once
// What the fuzz targets share: a check that ends the run with the property it broke (libFuzzer
// then keeps the input), and the Qt application some readers need.

#include <cstdio>
#include <cstdlib>

// Unlike assert, also in a release build.
#define FUZZ_CHECK(condition)                                                                   \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (false)

namespace fuzz {

// Makes a QGuiApplication on the offscreen platform on the first call (fonts and text
// documents need one); later calls do nothing.
void ensureGuiApplication();
// The same with a QCoreApplication.
void ensureCoreApplication();

}  // namespace fuzz
