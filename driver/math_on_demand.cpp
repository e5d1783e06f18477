// The math library on demand. The interpreter's calls of the libm functions
// below are routed here when it is linked (-Wl,--wrap=NAME, see
// CMakeLists.txt), and the library is loaded with the first of them, so a
// program that computes no sine, power or the like starts without it.
// Keep this list and the one in CMakeLists.txt alike: a function only here
// is never reached (the call binds to libm, which is then loaded at start
// again); one only there leaves its call unresolved when linking.
#include "core.h"

#include <dlfcn.h>

#ifndef QOR_MATH_LIBRARY
#define QOR_MATH_LIBRARY "libm.so.6"
#endif

#define MATH_FUNCTIONS_OF_ONE(X) X(sin) X(cos) X(tan) X(asin) X(acos) X(atan) X(exp) X(log) X(sqrt)
#define MATH_FUNCTIONS_OF_TWO(X) X(atan2) X(pow) X(fmod)

namespace {

void load_math_library();

// Each function starts as a stand-in that loads the library, which puts
// the real functions in its place; a call is then one jump, like a call
// through the procedure linkage table.
#define MATH_FIRST_OF_ONE(name)                 \
    double first_##name(double x);              \
    double (*real_##name)(double) = first_##name; \
    double first_##name(double x) {             \
        load_math_library();                    \
        return real_##name(x);                  \
    }
#define MATH_FIRST_OF_TWO(name)                           \
    double first_##name(double x, double y);              \
    double (*real_##name)(double, double) = first_##name; \
    double first_##name(double x, double y) {             \
        load_math_library();                              \
        return real_##name(x, y);                         \
    }
MATH_FUNCTIONS_OF_ONE(MATH_FIRST_OF_ONE)
MATH_FUNCTIONS_OF_TWO(MATH_FIRST_OF_TWO)
#undef MATH_FIRST_OF_ONE
#undef MATH_FIRST_OF_TWO

void first_sincos(double x, double *s, double *c);
void (*real_sincos)(double, double *, double *) = first_sincos;
void first_sincos(double x, double *s, double *c) {
    load_math_library();
    real_sincos(x, s, c);
}

template <typename T> void find_function(void *library, const char *name, T &pointer, const char *&missing) {
    T found = reinterpret_cast<T>(dlsym(library, name));
    if (found)
        pointer = found;
    else if (!missing)
        missing = name;
}

void load_math_library() {
    void *library = dlopen(QOR_MATH_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    const char *missing = nullptr;
    if (library) {
#define MATH_FIND(name) find_function(library, #name, real_##name, missing);
        MATH_FUNCTIONS_OF_ONE(MATH_FIND)
        MATH_FUNCTIONS_OF_TWO(MATH_FIND)
        MATH_FIND(sincos)
#undef MATH_FIND
    }
    if (!library || missing) {
        // Without it no such number could be computed: the run cannot go on.
        const char *why = library ? missing : dlerror();
        std::snprintf(string, STRING_SIZE, "could not load the math library %s: %s", QOR_MATH_LIBRARY,
                      why ? why : "unknown reason");
        error(FATAL, string);
    }
}

}  // namespace

extern "C" {
#define MATH_WRAPPER_OF_ONE(name) \
    double __wrap_##name(double x) { return real_##name(x); }
#define MATH_WRAPPER_OF_TWO(name) \
    double __wrap_##name(double x, double y) { return real_##name(x, y); }
MATH_FUNCTIONS_OF_ONE(MATH_WRAPPER_OF_ONE)
MATH_FUNCTIONS_OF_TWO(MATH_WRAPPER_OF_TWO)
#undef MATH_WRAPPER_OF_ONE
#undef MATH_WRAPPER_OF_TWO
void __wrap_sincos(double x, double *s, double *c) { real_sincos(x, s, c); }
}
