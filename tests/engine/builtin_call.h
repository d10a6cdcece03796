// Calling a builtin of the library the way the engine does: the arguments pushed first to
// last, a frame that tells the argument count, one result asked for.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/builtin_table.h"
#include "tests/engine/cell_helpers.h"
#include "engine/library.h"

namespace builtins {

// An argument: a number (the language's numbers), a string, or a cell of another type.
struct Arg {
    int32_t type = W_NUMBER;
    double number = 0;
    std::string bytes;
    int64_t bits = 0;
    const wCell *cell = nullptr;

    Arg(double x) : number(x) {}
    Arg(int x) : number(x) {}
    Arg(const char *s) : type(W_STRING), bytes(s) {}
    Arg(const std::string &s) : type(W_STRING), bytes(s) {}

    static Arg integer(int32_t n) {
        Arg a(0);
        a.type = W_INTEGER;
        a.bits = n;
        return a;
    }
    static Arg datetime(wTime t) {
        Arg a(0);
        a.type = W_DATETIME;
        a.bits = t;
        return a;
    }
    // A shared copy of a cell the test holds, as the machine pushes a variable's value.
    static Arg copyOf(const wCell *cell) {
        Arg a(0);
        a.type = -1;
        a.cell = cell;
        return a;
    }
    static Arg nothing() {
        Arg a(0);
        a.type = W_NOTHING;
        return a;
    }

    void push() const {
        if (cell) {
            wStackPushCopy(cell);
            return;
        }
        wCell *c = wStackPush();
        switch (type) {
        case W_STRING: cells::setText(c, bytes); break;
        case W_INTEGER: wCellSetInteger(c, static_cast<int32_t>(bits)); break;
        case W_DATETIME: wCellSetDateTime(c, bits); break;
        case W_NOTHING: break;
        default: wCellSetNumber(c, static_cast<float>(number));
        }
    }
};

// Every test starts with the classic library bound and an empty data stack.
class BuiltinTest : public cells::StackTest {
  protected:
    wFrame frame{};
    int32_t resultType = W_NOTHING;

    void SetUp() override {
        StackTest::SetUp();
        wBindClassicBuiltins();
    }

    static wBuiltinRoutine routine(const char *name) {
        int row = wBuiltinFind(name);
        EXPECT_GE(row, 0) << name;
        return row < 0 ? nullptr : wBuiltinTable[row].routine;
    }

    // The result's text in its quoted form ("abc" with its quotes, 3, Nothing), or the
    // raised error as "[category] message". The builtin must leave exactly one result,
    // unless `surplus` says how many more cells it is allowed to leave (they are dropped).
    std::string call(const char *name, const std::vector<Arg> &args, int surplus = 0) {
        wBuiltinRoutine f = routine(name);
        if (!f) return "<no routine>";
        int32_t base = wStackHeight();
        for (const Arg &a : args) a.push();
        frame.argc = static_cast<int32_t>(args.size());
        wCurrentFrame = &frame;
        try {
            f();
        } catch (const wError &e) {
            wStackDropCells(wStackHeight() - base);
            return "[" + std::to_string(e.category) + "] " + e.message;
        }
        EXPECT_EQ(wStackHeight(), base + 1 + surplus) << name << ": results left on the stack";
        wStackSettle(base, 1);
        wCell *r = wStackPop();
        resultType = r->type;
        std::string t = cells::text(r, 1);
        wCellClear(r);
        return t;
    }
};

// One case of a table: a builtin, its arguments and the expected text.
struct Case {
    const char *name;
    std::vector<Arg> args;
    std::string expected;
};

}  // namespace builtins
