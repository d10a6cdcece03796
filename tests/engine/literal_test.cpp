/*
 * Checks the literal pool and the predefined constants that live in it. A constant's symbol holds
 * the number of a pool cell, counted from 1, and constant() follows that path from a name to its
 * cell. The emit tests write literals into a code object and compare its listing, which shows when
 * a value is shared, placed inline or given a new cell. The fixture prepares symbols and type
 * classes but no constants: each test calls wInitConstants itself, so one can fill the version
 * buffer beforehand.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/engine/cell_helpers.h"
#include "engine/code.h"
#include "engine/host.h"
#include "engine/literal.h"
#include "engine/object.h"
#include "engine/startup.h"
#include "engine/symbol.h"
#include "engine/text.h"

namespace {

using cells::caught;
using cells::Caught;

// The engine as start-up leaves it: symbols, type classes and the constants.
class Literals : public ::testing::Test {
protected:
    void SetUp() override {
        wEngineReset();
        wSymbolInit();
        wDefineTypeClasses();
    }
    void TearDown() override {
        // The version test writes to this global buffer, so it is zeroed here to keep that text
        // out of the constants of the next test.
        std::memset(textoVersion, 0, sizeof textoVersion);
        wEngineReset();
    }

    // The pool cell a constant name stands for, looked up as a script would.
    static const wCell *constant(const char *name) {
        // Symbols are stored under lower-case names, so the lookup needs a lowered copy that lives
        // until wSymbolFind has returned. An unknown name and a symbol of another kind both give
        // null.
        wTextHold lower(wCStrLowerDup(name));
        const wSymbol *s = wSymbolFind(lower.text, wGlobalScope);
        if (!s || s->kind != W_KIND_PREDEFINED) return nullptr;
        return wLiteralCell(s->value);
    }

    // Ends the code and returns its listing. The text is a std::string of its own, so the words
    // can be freed before it is returned.
    static std::string listing(wCode *code) {
        wPtrArray *words = wCodeFinish(code);
        std::string text = wCodeListing(words);
        wPtrArrayFree(words);
        return text;
    }
};

struct ConstantCase {
    const char *name;  // as a script writes it
    const char *text;  // expected string, or null for a number
    float number;
};

TEST_F(Literals, ConstantsHoldTheValuesOfThisBuild) {
    wInitConstants();
    // SO is expected to be 2, the value of ZS_SOGNULINUX, so this table describes a GNU/Linux
    // build. A row whose text is not null is compared as a string and its number is ignored.
    const ConstantCase cases[] = {
        {"TRUE", nullptr, 1},  {"true", nullptr, 1},  {"True", nullptr, 1},  {"FALSE", nullptr, 0},
        {"PI", nullptr, 3.1415927f},
        {"DELIMITER_CHAR", "/", 0},
        {"SO", nullptr, 2}, {"ZS_SOWINDOWS", nullptr, 1}, {"ZS_SOGNULINUX", nullptr, 2},
        {"ZS_PUNTERO_FLECHAESPERA", nullptr, 28}, {"ZS_PUNTERO_ESPERA", nullptr, 24},
        {"ZS_PUNTERO_DERECHO", nullptr, 15},
        {"ZORVEL_FECHA", "", 0},
        {"ZS_FCURSIVA", nullptr, 93}, {"ZS_BSINOCANCELAR", nullptr, 26}, {"ZS_IINFORMACION", nullptr, 2048},
        {"ZS_ABRIRMULTIPLE", nullptr, 33}, {"ZS_PE_SOLIDO", nullptr, 100}, {"ZS_PE_VERTICAL", nullptr, 116},
        {"ZS_EL_TRANSPARENTE", nullptr, 106}, {"ZS_SINCRONICO", nullptr, 1}, {"ZS_ASINCRONICO", nullptr, 0},
        {"ZS_T_PERSIANAS_V", nullptr, 18}, {"ZS_T_DESPLAZAR_DERECHA", nullptr, 19}, {"ZS_VT_RAPIDO", nullptr, 2},
    };
    for (const ConstantCase &c : cases) {
        SCOPED_TRACE(c.name);
        const wCell *cell = constant(c.name);
        ASSERT_NE(cell, nullptr);
        if (c.text) {
            EXPECT_EQ(cells::bytes(cell), c.text);
        } else {
            ASSERT_EQ(cell->type, W_NUMBER);
            EXPECT_EQ(cell->number, c.number);
        }
    }
    // TRUE, True and true are one symbol; every constant is visible from a page as well.
    wSymbolSetPage("portada");
    EXPECT_EQ(constant("True"), constant("TRUE"));
    EXPECT_EQ(constant("zs_vt_lento")->number, 0.0f);
}

TEST_F(Literals, ConstantsAreDefinedOnceEachInTableOrder) {
    wInitConstants();
    ASSERT_EQ(wConstantCount, 99);
    // As many cells as constants means that equal values are not merged here: TRUE and
    // ZS_SINCRONICO are both 1, yet each has its own cell. Hence index i always maps to cell i +
    // 1, up to index 98 and cell 99.
    ASSERT_EQ(wLiteralCount(), 99);
    for (int i = 0; i < wConstantCount; ++i) {
        SCOPED_TRACE(wConstantTable[i].name);
        wTextHold lower(wCStrLowerDup(wConstantTable[i].name));
        const wSymbol *s = wSymbolFind(lower.text, wGlobalScope);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->kind, W_KIND_PREDEFINED);
        EXPECT_EQ(s->value, i + 1);
        EXPECT_STREQ(s->nameSpace, "");
    }
    EXPECT_STREQ(wConstantTable[0].name, "TRUE");
    EXPECT_STREQ(wConstantTable[98].name, "ZS_VT_RAPIDO");
}

TEST_F(Literals, VersionConstantTakesTheBufferAtDefinitionTime) {
    std::strcpy(textoVersion, "Versión 0.1.1423 Beta"_cp);
    wInitConstants();
    // Overwriting the buffer after the definition shows that the constant holds a copy of the text
    // and not a pointer to the buffer.
    std::strcpy(textoVersion, "otra");
    EXPECT_EQ(cells::bytes(constant("ZORVEL_VERSION")), std::string("Versión 0.1.1423 Beta"_cp));
    EXPECT_EQ(constant("BRANDEL_VERSION")->type, W_STRING);
    EXPECT_EQ(constant("BRANDEL_DATE")->type, W_STRING);
}

TEST_F(Literals, NumberLiteralsAreSharedAndWholeNumbersGoInline) {
    wInitConstants();
    const int32_t before = wLiteralCount();
    wCode *code = wCodeNew();
    wEmitNumber(code, 2.5f);
    wEmitNumber(code, 2.5f);
    wEmitNumber(code, 3);
    wEmitNumber(code, -7);
    wEmitNumber(code, 1e10f);  // whole, but no integer word holds it
    const int32_t k = before + 1;
    // LITERAL and INT take two words each, hence the offsets 0, 2, 4, 6 and 8. Both uses of 2.5
    // name cell k, while 3 and -7 use no cell, so five emits add just two literals.
    EXPECT_EQ(listing(code), "   0 LITERAL " + std::to_string(k) + "\n   2 LITERAL " + std::to_string(k) +
                                 "\n   4 INT 3\n   6 INT -7\n   8 LITERAL " + std::to_string(k + 1) + "\n");
    EXPECT_EQ(wLiteralCount(), before + 2);
    EXPECT_EQ(wLiteralCell(k)->number, 2.5f);
    EXPECT_EQ(wLiteralCell(k + 1)->number, 1e10f);
    // An unnamed number reuses a constant's literal; a named one always gets its own.
    const int32_t aceptar = wSymbolFind("zs_aceptar", wGlobalScope)->value;
    EXPECT_EQ(wLiteralNumber("", 5100), aceptar);
    EXPECT_NE(wLiteralNumber("MI_CONSTANTE", 5100), aceptar);
    // Numbers are matched by value and not by bits: -0.0f equals 0, so the literal of FALSE is
    // found.
    EXPECT_EQ(wLiteralNumber("", -0.0f), wSymbolFind("false", wGlobalScope)->value);
}

TEST_F(Literals, StringLiteralsAreSharedByBytes) {
    wInitConstants();
    const int32_t before = wLiteralCount();
    wCode *code = wCodeNew();
    wEmitString(code, "");
    wEmitString(code, "hola");
    wEmitString(code, "hola");
    wEmitString(code, "Hola");
    wEmitString(code, "/");  // the text of DELIMITER_CHAR, the first pool string with it
    const std::string h = std::to_string(before + 1), H = std::to_string(before + 2);
    const std::string slash = std::to_string(wSymbolFind("delimiter_char", wGlobalScope)->value);
    // EMPTYSTRING is a single word without a pool cell, so the next instruction starts at 1. Upper
    // and lower case differ in their bytes, which gives hola and Hola separate cells.
    EXPECT_EQ(listing(code), "   0 EMPTYSTRING\n   1 LITERAL " + h + "\n   3 LITERAL " + h + "\n   5 LITERAL " + H +
                                 "\n   7 LITERAL " + slash + "\n");
    EXPECT_EQ(wLiteralCount(), before + 2);
    EXPECT_STREQ(wLiteralGetChar(before + 1), "hola");
    EXPECT_STREQ(wLiteralGetChar(before + 2), "Hola");
    EXPECT_STREQ(wLiteralGetChar(wLiteralString("", "canción"_cp)), "canción"_cp);
}

TEST_F(Literals, BadRequestsRaiseErrors) {
    wInitConstants();
    // Cell 1 is TRUE, a number. The two requests after it, 0 and count + 1, lie just outside the
    // valid range of 1 to count.
    EXPECT_EQ(caught([] { wLiteralGetChar(1); }),
              (Caught{W_ERR_INTERNAL, "wLiteralGetChar: El Variant no es una cadena de caracteres"}));
    EXPECT_EQ(caught([] { wLiteralGetChar(0); }).category, W_ERR_INTERNAL);
    EXPECT_EQ(caught([] { wLiteralGetChar(wLiteralCount() + 1); }).category, W_ERR_INTERNAL);
    // A constant name taken already is refused and the pool is left as it was.
    const int32_t count = wLiteralCount();
    // Pi and PI are the same name once lowered. The refusal must come without a cell left in the
    // pool, or cell numbers would shift for later literals.
    EXPECT_EQ(caught([] { wLiteralNumber("Pi", 3); }).category, W_ERR_SYNTAX);
    EXPECT_EQ(wLiteralCount(), count);
}

TEST_F(Literals, ObjectConstantWrapsItsNativeObject) {
    // SetUp does not prepare the object stack, so this test does it before it creates an instance.
    wObjectStackInit();
    wInitConstants();
    int native = 0;
    wSymbol *cls = wDefineBuiltinClass(0, nullptr, "zscolor");
    const int32_t n = wDefineObjectConstant("ZS_ROJO", cls, &native);
    const wCell *c = constant("zs_rojo");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c, wLiteralCell(n));
    ASSERT_EQ(c->type, W_OBJECT);
    EXPECT_EQ(c->object->cls, cls);
    EXPECT_EQ(c->object->native, &native);
    EXPECT_EQ(c->object->managed, 0);
    // Copies pushed and dropped by scripts never free it.
    wStackInit(16);
    // The drop would end the life of a managed instance with no other holder; with managed at 0
    // the pool keeps its object.
    wStackPushCopy(c);
    wStackDrop(1);
    EXPECT_EQ(wLiteralCell(n)->object->native, &native);
}

}  // namespace
