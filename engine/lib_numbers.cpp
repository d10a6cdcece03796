// The numeric builtins of the classic library. Arguments are numbers (any value converted
// to a 32-bit float); the C library computes in double precision and the result is stored
// as a float. Integers are taken truncated toward zero.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/error.h"
#include "engine/library.h"
#include "engine/stack.h"

namespace {

inline double popX() { return wStackPopNumber(); }
inline void push(double x) { wStackPushNumber(static_cast<float>(x)); }

// A C routine whose failures are reported through errno, checked by the push.
template <class F>
void mathResult(F f, const char *routine) {
    double x = popX();
    errno = 0;
    double r = f(x);
    wStackPushMathResult(r, routine);
}

// The inverse cosine and sine are defined on -1..1 only.
template <class F>
void inverseTrig(F f, const char *message) {
    double x = popX();
    if (x > 1.0 || x < -1.0) wErrorRaiseText(W_ERR_MATH, message);
    push(f(x));
}

// The nearest integer; a fraction of exactly one half goes down.
double roundHalfDown(double x) {
    double f = std::floor(x);
    return x - f > 0.5 ? f + 1 : f;
}

void floorX() { push(std::floor(popX())); }
void sqrtX() { mathResult([](double x) { return std::sqrt(x); }, "Sqr"); }

void rnd() {
    int64_t r = std::rand();
    if (wArgs().count == 0) {
        push(static_cast<double>(r));
        return;
    }
    int32_t n = wStackPopInt();
    // rnd(n) is 1..n; with n = 0 there is no such range, and the modulo would divide by zero.
    if (n == 0) wErrorRaise(W_ERR_MATH, "Argumento de %s fuera de rango", "Rnd");
    push(static_cast<double>(r % n + 1));
}

void randomize() {
    unsigned seed = wArgs().count > 0 ? static_cast<unsigned>(wStackPopInt())
                                      : static_cast<unsigned>(std::time(nullptr));
    std::srand(seed);
    push(0);
}

void hex() {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%x", static_cast<unsigned>(wStackPopInt()));
    wStackPushString(buf);
}

// Converted in place: a text that does not start with a number fails.
void val() {
    wArgs a;
    wCellConvert(a[1], W_NUMBER);
}

const wBuiltinBinding kNumberBuiltins[] = {
    {"abs", [] { push(std::fabs(popX())); }},
    {"acos", [] { inverseTrig([](double x) { return std::acos(x); }, "Error de rango para el acos()"); }},
    {"asin", [] { inverseTrig([](double x) { return std::asin(x); }, "Error de rango para el asin()"); }},
    {"atan", [] { push(std::atan(popX())); }},
    {"cos", [] { push(std::cos(popX())); }},
    {"sin", [] { push(std::sin(popX())); }},
    {"tan", [] { push(std::tan(popX())); }},
    {"exp", [] { mathResult([](double x) { return std::exp(x); }, "Exp"); }},
    {"log", [] { mathResult([](double x) { return std::log(x); }, "Log"); }},
    {"sqr", sqrtX},
    {"sqrt", sqrtX},
    {"fix", floorX},
    {"floor", floorX},
    {"frac", [] { double x = popX(); push(x - std::floor(x)); }},
    {"intconv", [] { push(wStackPopInt()); }},
    {"round", [] { push(roundHalfDown(popX())); }},
    {"sgn", [] { double x = popX(); push(x > 0 ? 1 : x < 0 ? -1 : 0); }},
    {"rnd", rnd},
    {"randomize", randomize},
    {"andbits", [] { int32_t b = wStackPopInt(), a = wStackPopInt(); push(a & b); }},
    {"orbits", [] { int32_t b = wStackPopInt(), a = wStackPopInt(); push(a | b); }},
    {"xorbits", [] { int32_t b = wStackPopInt(), a = wStackPopInt(); push(a ^ b); }},
    {"notbits", [] { push(~wStackPopInt()); }},
    {"hex", hex},
    {"val", val},
    {nullptr, nullptr},
};

}  // namespace

void wBindNumberBuiltins() { wBindBuiltins(kNumberBuiltins); }
