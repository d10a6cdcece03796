// XPM tables checked before the toolkit's decoder sees them: what is collected, and each
// kind of bad data refused with the one message.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/containers.h"
#include "engine/startup.h"
#include "runtime/classes/xpm.h"
#include "tests/engine/cell_helpers.h"

namespace {

using cells::caught;
using cells::Cell;

class Xpm : public ::testing::Test {
protected:
    void SetUp() override {
        wEngineReset();
        wEngineStart();
    }
    void TearDown() override { wEngineReset(); }

    // A table of the entries (key, text); a key with an empty text holds the number 5.
    static void tabla(Cell &t, const std::vector<std::pair<int, std::string>> &entradas) {
        wCellSetTable(t.get());
        for (const auto &[clave, texto] : entradas) {
            Cell k, v;
            k->type = W_NUMBER;
            k->number = static_cast<float>(clave);
            if (texto.empty()) {
                v->type = W_NUMBER;
                v->number = 5;
            } else {
                cells::setText(v.get(), texto);
            }
            wTableSet(t.get(), k.get(), v.get());
        }
    }
};

const cells::Caught kNoValido{0, "Datos XPM no v\xE1lidos"};

TEST_F(Xpm, CollectsHeaderColoursAndRowsOnly) {
    Cell t;
    tabla(t, {{1, "2 2 1 1"}, {2, "a c #FF0000"}, {3, "aa"}, {4, "aaa"}, {5, "no se lee"}, {9, "tampoco"}});
    EXPECT_EQ(lineasXpm(t.get()), (std::vector<std::string>{"2 2 1 1", "a c #FF0000", "aa", "aaa"}));
}

TEST_F(Xpm, BadDataRefused) {
    const std::vector<std::vector<std::pair<int, std::string>>> casos = {
        {{1, "2 2 1"}, {2, "a c #FF0000"}, {3, "aa"}, {4, "aa"}},            // three numbers
        {{1, "2 2 1 1 0 0"}, {2, "a c #FF0000"}, {3, "aa"}, {4, "aa"}},      // six numbers
        {{1, "2  2 1 1"}, {2, "a c #FF0000"}, {3, "aa"}, {4, "aa"}},         // two blanks
        {{1, "2 x 1 1"}, {2, "a c #FF0000"}, {3, "aa"}, {4, "aa"}},          // not a number
        {{1, "-2 2 1 1"}, {2, "a c #FF0000"}, {3, "aa"}, {4, "aa"}},         // a sign
        {{1, "0 2 1 1"}, {2, "a c #FF0000"}, {3, ""}, {4, ""}},              // no width
        {{1, "2 2 1 0"}, {2, "a c #FF0000"}, {3, "aa"}, {4, "aa"}},          // no characters
        {{1, "8193 1 1 1"}, {2, "a c #FF0000"}, {3, std::string(8193, 'a')}},  // too wide
        {{1, "2 9999999999 1 1"}, {2, "a c #FF0000"}, {3, "aa"}},            // too many digits
        {{1, "2 2 1 1"}, {2, "a c #FF0000"}, {3, "aa"}},                     // a row missing
        {{1, "2 2 1 1"}, {2, "a c #FF0000"}, {3, "aa"}, {4, ""}},            // a number as a row
        {{1, "2 2 1 1"}, {2, "a c #FF0000"}, {3, "aa"}, {4, "a"}},           // a short row
        {{1, "2 2 1 2"}, {2, "a  c #FF0000"}, {3, "aaa"}, {4, "aaaa"}},      // short for 2 chars
        {{2, "a c #FF0000"}, {3, "aa"}, {4, "aa"}},                          // no header
        {{1, ""}},                                                           // a number header
    };
    for (size_t i = 0; i < casos.size(); ++i) {
        Cell t;
        tabla(t, casos[i]);
        EXPECT_EQ(caught([&] { lineasXpm(t.get()); }), kNoValido) << "case " << i;
    }
    Cell texto;
    cells::setText(texto.get(), "2 2 1 1");
    EXPECT_EQ(caught([&] { lineasXpm(texto.get()); }), (cells::Caught{0, "Se esperaba un table, no un string"}));
}

}  // namespace
