#include <set>

#include "tests/engine/builtin_call.h"

using namespace builtins;

namespace {

class NumberBuiltins : public BuiltinTest {};

TEST_F(NumberBuiltins, Functions) {
    const Case cases[] = {
        {"abs", {-3}, "3"},
        {"abs", {Arg::integer(-4)}, "4"},
        {"abs", {"-2.5"}, "2.5"},
        {"abs", {"abc"}, "[0] Imposible convertir String \"abc\" a Number"},
        {"acos", {1}, "0"},
        {"acos", {2}, "[9] Error de rango para el acos()"},
        {"acos", {-1.5}, "[9] Error de rango para el acos()"},
        {"asin", {1}, "1.5708"},
        {"asin", {-2}, "[9] Error de rango para el asin()"},
        {"atan", {1}, "0.785398"},
        {"cos", {0}, "1"},
        {"sin", {0}, "0"},
        {"tan", {0}, "0"},
        {"exp", {0}, "1"},
        {"exp", {1000}, "[9] Valor devuelto por Exp fuera de rango"},
        {"log", {1}, "0"},
        {"log", {0}, "[9] Valor devuelto por Log fuera de rango"},
        {"log", {-1}, "[9] Argumento de Log fuera de rango"},
        {"sqr", {9}, "3"},
        {"sqrt", {2}, "1.41421"},
        {"sqr", {-1}, "[9] Argumento de Sqr fuera de rango"},
        {"sqrt", {-1}, "[9] Argumento de Sqr fuera de rango"},
        {"fix", {-2.5}, "-3"},
        {"floor", {2.7}, "2"},
        {"frac", {2.75}, "0.75"},
        {"frac", {-2.25}, "0.75"},
        {"intconv", {-2.5}, "-2"},
        {"intconv", {2.9}, "2"},
        {"sgn", {-4}, "-1"},
        {"sgn", {0}, "0"},
        {"sgn", {0.1}, "1"},
        {"andbits", {12, 10}, "8"},
        {"orbits", {12, 10}, "14"},
        {"xorbits", {12, 10}, "6"},
        {"andbits", {7.9, -1.9}, "7"},
        {"notbits", {0}, "-1"},
        {"notbits", {-1}, "0"},
        {"hex", {255}, "\"ff\""},
        {"hex", {-1}, "\"ffffffff\""},
        {"hex", {0}, "\"0\""},
        {"hex", {16.9}, "\"10\""},
    };
    for (const Case &c : cases) EXPECT_EQ(call(c.name, c.args), c.expected) << c.name;
}

// Halves go down, everything else to the nearest integer, values below 1 included.
TEST_F(NumberBuiltins, Round) {
    const struct {
        double x;
        const char *expected;
    } cases[] = {
        {0.7, "1"},  {0.5, "0"},   {0.2, "0"},   {0, "0"},     {1.6, "2"},   {1.5, "1"},
        {2.5, "2"},  {-1.6, "-2"}, {-1.5, "-2"}, {-1.4, "-1"}, {-0.7, "-1"}, {-0.2, "0"},
    };
    for (const auto &c : cases) EXPECT_EQ(call("round", {c.x}), c.expected) << c.x;
}

TEST_F(NumberBuiltins, ValConvertsInPlace) {
    const Case cases[] = {
        {"val", {"12abc"}, "12"},
        {"val", {" 3.5"}, "3.5"},
        {"val", {""}, "0"},
        {"val", {"abc"}, "[0] No se puede convertir string a number "},
    };
    for (const Case &c : cases) EXPECT_EQ(call(c.name, c.args), c.expected) << c.args.begin()->bytes;
    EXPECT_EQ(call("val", {Arg::integer(7)}), "7");
    EXPECT_EQ(resultType, W_NUMBER);
}

TEST_F(NumberBuiltins, RandomNumbers) {
    EXPECT_EQ(call("rnd", {0}), "[9] Argumento de Rnd fuera de rango");
    EXPECT_EQ(call("rnd", {0.5}), "[9] Argumento de Rnd fuera de rango");

    EXPECT_EQ(call("randomize", {5}), "0");
    std::string first = call("rnd", {}), second = call("rnd", {});
    EXPECT_EQ(call("randomize", {5}), "0");
    EXPECT_EQ(call("rnd", {}), first) << "the same seed gives the same numbers";
    EXPECT_EQ(call("rnd", {}), second);
    EXPECT_GE(std::stod(first), 0);

    std::set<std::string> seen;
    for (int i = 0; i < 400; ++i) seen.insert(call("rnd", {10}));
    std::set<std::string> oneToTen;
    for (int i = 1; i <= 10; ++i) oneToTen.insert(std::to_string(i));
    EXPECT_EQ(seen, oneToTen);
    for (int i = 0; i < 50; ++i) {
        double r = std::stod(call("rnd", {-3}));
        EXPECT_TRUE(r >= 1 && r <= 3) << r;
    }
    EXPECT_EQ(call("randomize", {}), "0");
}

}  // namespace
