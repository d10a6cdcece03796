// The runtime's script classes as registration leaves them in the engine: the 209 classes
// of clases.txt ("name parent" lines, "-" for none), in that order, each with that parent.
#include <gtest/gtest.h>

#include <string>

#include "engine/symbol.h"
#include "tests/player/wx/entorno.h"
#include "tests/support/files.h"

TEST(ClasesScript, OrderAndParents) {
    if (!hayToolkit) GTEST_SKIP() << "no display";
    std::string esperado;
    ASSERT_TRUE(readFile(std::string(TARVO_TEST_DATA) + "/player/wx/clases.txt", esperado));
    // Builtin classes with flags 0 are the runtime's (the value types' have flags 1).
    std::string hallado;
    for (int32_t n = 1, cuenta = wSymbolCount(); n <= cuenta; ++n) {
        const wSymbol *s = wSymbolAt(n);
        if (!s || s->kind != W_KIND_BUILTIN_CLASS || s->flags != 0) continue;
        const wSymbol *padre = s->superclass ? wSymbolAt(s->superclass) : nullptr;
        hallado += std::string(s->name) + " " + (padre ? padre->name : "-") + "\n";
    }
    EXPECT_EQ(hallado, esperado);
}
