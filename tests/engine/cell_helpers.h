// Helpers for the tests of values, strings, containers and the data stack.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/containers.h"
#include "engine/error.h"
#include "engine/stack.h"
#include "engine/value.h"
#include "engine/wstring.h"

namespace cells {

// A cell on the test's own stack frame, released when the test ends.
struct Cell {
    // The whole payload word zeroed: "{}" alone sets only the union's first member under
    // clang, and tests that give a cell a type by hand expect a null pointer in it.
    wCell c = {W_NOTHING, 0, {.bits = 0}};
    Cell() = default;
    Cell(const Cell &) = delete;
    Cell &operator=(const Cell &) = delete;
    ~Cell() { wCellClear(&c); }
    wCell *operator->() { return &c; }
    wCell *get() { return &c; }
};

inline void setText(wCell *c, const std::string &s) { wCellSetString(c, s.data(), static_cast<int32_t>(s.size())); }

inline std::string bytes(const wCell *c) {
    if (c->type == W_STRING) return std::string(wStringChars(c), static_cast<size_t>(wStringLength(c)));
    return std::string("<").append(wTypeName(c->type)).append(">");
}

inline std::string text(const wCell *c, int quote = 0, int limit = 0) {
    wTextHold t(wCellToText(c, quote, limit));
    return t.text;
}

struct Caught {
    int32_t category = -1;
    std::string message = "<no error>";
};

template <class F>
Caught caught(F &&f) {
    try {
        f();
    } catch (const wError &e) {
        return {e.category, e.message};
    }
    return {};
}

inline bool operator==(const Caught &a, const Caught &b) { return a.category == b.category && a.message == b.message; }
inline std::ostream &operator<<(std::ostream &o, const Caught &c) { return o << "[" << c.category << "] " << c.message; }

// Every test starts and ends with an empty data stack.
class StackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        wStackInit(1024);
        wInitTypes();
    }
    void TearDown() override {
        EXPECT_EQ(wStackHeight(), 0) << "cells left on the data stack";
        wStackDropCells(wStackHeight());
        wCurrentFrame = nullptr;
    }
};

}  // namespace cells
