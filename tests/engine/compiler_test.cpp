#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>

#include "engine/builtins.h"
#include "engine/call.h"
#include "engine/code.h"
#include "engine/compiler.h"
#include "engine/error.h"
#include "engine/keywords.h"
#include "engine/lexer.h"
#include "engine/literal.h"
#include "engine/source.h"
#include "engine/startup.h"
#include "engine/symbol.h"
#include "engine/text.h"

namespace {

// The engine as start-up leaves it, then a program compiled from text lines of a file
// "prueba.zs".
class Compiler : public ::testing::Test {
protected:
    void SetUp() override { start(); }
    void TearDown() override { reset(); }

public:
    static void start() {
        reset();
        wSymbolInit();
        wDefineTypeClasses();
        wInitKeywords();
        wSourceInit();
        wLexerInit();
        wParserInit();
        wInitBuiltins();
        wInitConstants();
    }

    static void reset() { wEngineReset(); }

    static void load(const std::string &text) {
        std::istringstream in(text);
        std::string line;
        for (int32_t n = 1; std::getline(in, line); ++n) wSourceAddLine(n, "prueba.zs", line.c_str());
    }

    // Scans and compiles; the main program's code, one instruction a line without TRACE
    // (their positions still count: jump targets are word positions).
    static std::string compile(const std::string &text) {
        load(text);
        wScanDeclarations();
        wPtrArray *words = wCodeFinish(wCompileMain());
        std::string listing = flat(words);
        wPtrArrayFree(words);
        return listing;
    }

    static std::string flat(const wPtrArray *words) {
        std::istringstream in(wCodeListing(words));
        std::string line, out;
        while (std::getline(in, line)) {
            line = line.substr(5);  // the position column
            if (line.rfind("TRACE", 0) == 0) continue;
            if (!out.empty()) out += "; ";
            out += line;
        }
        return out;
    }

    static std::string routine(const char *name) {
        const wSymbol *s = wSymbolFind(name, wGlobalScope);
        if (!s || !s->code) return "(no code)";
        return flat(s->code);
    }

    // "category:message" of the error compiling the text raises, or "no error".
    static std::string errorOf(const std::string &text) {
        try {
            compile(text);
        } catch (const wError &e) {
            return std::to_string(e.category) + ":" + e.message;
        }
        return "no error";
    }
};

struct Case {
    const char *source;
    const char *expected;
};

// "{name}" in an expected listing stands for the symbol number of that routine or class.
std::string withSymbols(std::string text) {
    for (size_t at; (at = text.find('{')) != std::string::npos;) {
        const size_t end = text.find('}', at);
        const wSymbol *s = wSymbolFind(text.substr(at + 1, end - at - 1).c_str(), wGlobalScope);
        text.replace(at, end - at + 1, s ? std::to_string(s->number) : "?");
    }
    return text;
}

// Main-program listings of whole statements (TRACE words left out of the text; the jump
// targets count them).
void expectListings(const Case *cases, size_t n, std::string (*compile)(const std::string &),
                    void (*fresh)()) {
    for (size_t i = 0; i < n; ++i) {
        fresh();
        const std::string listing = compile(cases[i].source);
        EXPECT_EQ(listing, withSymbols(cases[i].expected)) << cases[i].source;
    }
}

#define EXPECT_LISTINGS(cases) \
    expectListings(cases, std::size(cases), &Compiler::compile, [] { Compiler::reset(); Compiler::start(); })

TEST_F(Compiler, ExpressionsFollowTheUsualPrecedence) {
    const Case cases[] = {
        // multiplication before addition; equal powers group to the left
        {"x = 1 + 2 * 3 * 4", "INT 1; INT 2; INT 3; MUL; INT 4; MUL; ADD; VARIABLE 1 SET"},
        {"x = 2 * 3 + 4 * 5", "INT 2; INT 3; MUL; INT 4; INT 5; MUL; ADD; VARIABLE 1 SET"},
        {"x = 2 ^ 3 ^ 2", "INT 2; INT 3; POWER; INT 2; POWER; VARIABLE 1 SET"},
        {"x = 8 - 2 - 1", "INT 8; INT 2; SUB; INT 1; SUB; VARIABLE 1 SET"},
        {"x = 1 + 2 = 3 And a & \"b\" <> c",
         "INT 1; INT 2; ADD; INT 3; EQ; JMPONF ->22; VARIABLE 2 GET; LITERAL 100; CONCAT; VARIABLE 3 GET; NE; "
         "VARIABLE 1 SET"},
        // unary minus and plus take the operand that follows, up to "^"
        {"x = -y + 1", "VARIABLE 2 GET; NEGATE; INT 1; ADD; VARIABLE 1 SET"},
        {"x = -y ^ 2", "VARIABLE 2 GET; INT 2; POWER; NEGATE; VARIABLE 1 SET"},
        {"x = +y * 2", "VARIABLE 2 GET; INT 2; MUL; VARIABLE 1 SET"},
        {"x = 3 * -y", "INT 3; VARIABLE 2 GET; NEGATE; MUL; VARIABLE 1 SET"},
        // a negated number literal stays one literal
        {"x = - 2 + 1", "INT -2; INT 1; ADD; VARIABLE 1 SET"},
        {"x = -2.5 * 2.5", "LITERAL 101; LITERAL 100; MUL; VARIABLE 1 SET"},
        {"x = -0x10 - -3", "INT -16; INT -3; SUB; VARIABLE 1 SET"},
        // a whole number an integer word cannot hold keeps its exact value in the pool
        {"x = 10000000000", "LITERAL 100; VARIABLE 1 SET"},
        {"x = -3000000000", "LITERAL 101; VARIABLE 1 SET"},
        // And / Or leave the deciding operand; Not takes one term
        {"x = a And b Or c",
         "VARIABLE 2 GET; JMPONF ->10; VARIABLE 3 GET; JMPONT ->15; VARIABLE 4 GET; VARIABLE 1 SET"},
        {"x = Not a = b", "VARIABLE 2 GET; NOT; VARIABLE 3 GET; EQ; VARIABLE 1 SET"},
        {"x = b = c", "VARIABLE 2 GET; VARIABLE 3 GET; EQ; VARIABLE 1 SET"},
        // an operator may end a line: the expression goes on in the next one
        {"x = 1 +\n 2", "INT 1; INT 2; ADD; VARIABLE 1 SET"},
    };
    EXPECT_LISTINGS(cases);
}

TEST_F(Compiler, ExpressionTerms) {
    const Case cases[] = {
        {"x = [1, 2,\n 3]", "CREATELIST 3; INT 1; INT 2; INT 3; SETLIST 1 3; VARIABLE 1 SET"},
        {"x = [] : y = {}", "CREATELIST 0; VARIABLE 1 SET; CREATETABLE; VARIABLE 2 SET"},
        {"x = {\"a\": 1, 2, \"b\": 3}",
         "CREATETABLE; LITERAL 100; INT 1; LITERAL 101; INT 3; SETMAP 2; INT 2; SETLIST 1 1; VARIABLE 1 SET"},
        {"x = s[2:] & s[:3] & s[1, 2] & s[1]",
         "VARIABLE 2 GET; INT 2; INT -1; GETSLICE; VARIABLE 2 GET; INT 1; INT 3; GETSLICE; CONCAT; "
         "VARIABLE 2 GET; INT 1; INT 2; INDEX 2 GET; CONCAT; VARIABLE 2 GET; INT 1; INDEX 1 GET; CONCAT; "
         "VARIABLE 1 SET"},
        {"x = len(\"\") + TRUE + Nothing", "EMPTYSTRING; ROUTINE {len}; CALL 1 1; LITERAL 1; ADD; NOTHING; ADD; VARIABLE 1 SET"},
        // member chains: properties by name through pointers, methods bound at run time
        {"x = a.b.c", "VARIABLE 2 LVAL; PROPBYNAME 100 LVAL; PROPBYNAME 101 GET; VARIABLE 1 SET"},
        {"x = a[1].f(2, 3)", "INT 2; INT 3; VARIABLE 2 GET; INT 1; INDEX 1 LVAL; VIRTUAL 100; CALLMETHOD 2 1; VARIABLE 1 SET"},
        {"a.b[i] = 1", "INT 1; VARIABLE 1 LVAL; PROPBYNAME 100 GET; VARIABLE 2 GET; INDEX 1 SET"},
        {"s.upper()", "VARIABLE 1 LVAL; VIRTUAL 100; CALLMETHOD 0 0"},
    };
    EXPECT_LISTINGS(cases);
}

TEST_F(Compiler, Assignments) {
    const Case cases[] = {
        {"a, b = 1", "INT 1; NOTHING; VARIABLE 2 SET; VARIABLE 1 SET"},
        {"a = 1, 2", "INT 1; INT 2; DROP 1; VARIABLE 1 SET"},
        {"a, b = 1, 2", "INT 1; INT 2; VARIABLE 2 SET; VARIABLE 1 SET"},
        // one call for two targets asks for two results
        {"Function f()\nReturn 1, 2\nEnd Function\na, b = f()", "ROUTINE {f}; CALL 0 2; VARIABLE 2 SET; VARIABLE 1 SET"},
        {"x += 1 : x -= 1 : x *= 1 : x /= 1 : x \\= 1 : x %= 1 : x &= 1",
         "INT 1; VARIABLE 1 ADD_SET; INT 1; VARIABLE 1 SUB_SET; INT 1; VARIABLE 1 MUL_SET; INT 1; VARIABLE 1 DIV_SET; "
         "INT 1; VARIABLE 1 IDIV_SET; INT 1; VARIABLE 1 MOD_SET; INT 1; VARIABLE 1 CONCAT_SET"},
    };
    EXPECT_LISTINGS(cases);
}

TEST_F(Compiler, IfAndSelect) {
    const Case cases[] = {
        // a single-line If governs one statement: c = 2 runs whatever a is
        {"If a Then b = 1 : c = 2", "VARIABLE 1 GET; JMPF ->14; INT 1; VARIABLE 2 SET; INT 2; VARIABLE 3 SET"},
        {"If a Then\n b = 1\nElseIf c Then\n b = 2\nElse If d Then\n b = 3\nElse\n b = 4\nEnd If",
         "VARIABLE 1 GET; JMPF ->16; INT 1; VARIABLE 2 SET; JMP ->55; VARIABLE 3 GET; JMPF ->32; INT 2; "
         "VARIABLE 2 SET; JMP ->55; VARIABLE 4 GET; JMPF ->48; INT 3; VARIABLE 2 SET; JMP ->55; INT 4; VARIABLE 2 SET"},
        // the first matching clause runs: 1, 4 or 11 take the first, 2 the second
        {"Select Case x\nCase 1, 3 To 5, Is > 10\n Print 1\nCase 2\n Print 2\nCase Else\n Print 3\nEnd Select",
         "VARIABLE 1 GET; VARIABLE 2 SET; INT 1; CASE 2 ->30; INT 3; INT 5; CASERANGE 2 ->30; VARIABLE 2 GET; "
         "INT 10; GT; JMPT ->30; JMP ->37; INT 1; PRINTLN; JMP ->60; INT 2; CASE 2 ->46; JMP ->53; INT 2; PRINTLN; "
         "JMP ->60; INT 3; PRINTLN; FREE 2"},
    };
    EXPECT_LISTINGS(cases);
}

TEST_F(Compiler, Loops) {
    const Case cases[] = {
        // the Else part runs when the test fails, not after Break
        {"While x < 3\n x += 1\n If x = 2 Then Break\nElse\n Print \"e\"\nWend",
         "VARIABLE 1 GET; INT 3; LT; JMPF ->33; INT 1; VARIABLE 1 ADD_SET; VARIABLE 1 GET; INT 2; EQ; JMPF ->31; "
         "JMP ->40; JMP ->2; LITERAL 100; PRINTLN"},
        {"While a : Continue : End While", "VARIABLE 1 GET; JMPF ->13; JMP ->2; JMP ->2"},
        // Step: the limit and the step in consecutive hidden slots; Continue goes to FORSTEP
        {"For i = 1 To 10 Step 2\n Continue\nElse\n Print i\nNext i",
         "INT 1; INT 10; INT 2; FORPREP 1 2 JMPF ->30; JMP ->17; FORSTEP 1 2 JMPT ->13; VARIABLE 1 GET; PRINTLN"},
        {"For i = 1 To 3 : Redo : End For", "INT 1; INT 3; FORPREP1 1 2 JMPF ->20; JMP ->11; FORSTEP1 1 2 JMPT ->11"},
        // an empty collection and Break both pass the Else part and let the collection go
        {"For Each k, v In t\n Print k\n Break\nElse\n Print 0\nNext",
         "VARIABLE 5 GET; FOREACHPREP 1 3 4 JMPF ->34; VARIABLE 3 GET; PRINTLN; JMP ->34; FOREACHLOOP 1 3 4 JMPF ->11; "
         "INT 0; PRINTLN; FREE 1"},
        // Exit For from a Try inside the loop pops the Try record and runs Finally first
        {"For Each e In l\nTry\n Exit For\nCatch\nFinally\n Print 2\nEnd Try\nNext",
         "VARIABLE 4 GET; FOREACHPREP 1 3 0 JMPF ->45; STARTCATCH ->25; ENDCATCH ->19; JSR ->29; JMP ->45; "
         "ENDCATCH ->37; JMP ->37; INT 2; PRINTLN; RET; JSR ->29; FOREACHLOOP 1 3 0 JMPF ->11; FREE 1"},
    };
    EXPECT_LISTINGS(cases);
}

TEST_F(Compiler, TryCatchFinally) {
    const Case cases[] = {
        // Break in the body: pop the Try record, run Finally, leave the loop
        {"While 1\nTry\n Break\nCatch 9\n Print 9\nCatch\n Print 1\nFinally\n Print 2\nEnd Try\nWend",
         "INT 1; JMPF ->54; STARTCATCH ->20; ENDCATCH ->14; JSR ->42; JMP ->54; ENDCATCH ->50; INT 9; JMPCATCHF ->33; "
         "INT 9; PRINTLN; JMP ->50; INT 1; PRINTLN; JMP ->50; INT 2; PRINTLN; RET; JSR ->42; JMP ->2"},
        // no clause takes every category: an unmatched error runs Finally (a lone RET) and goes on
        {"Try\n x = 1\nCatch 1\n x = 2\nEnd Try",
         "STARTCATCH ->13; INT 1; VARIABLE 1 SET; ENDCATCH ->32; INT 1; JMPCATCHF ->28; INT 2; VARIABLE 1 SET; JMP ->32; "
         "JSR ->31; RETHROW; RET"},
    };
    EXPECT_LISTINGS(cases);
    // Return inside a Try body pops the Try record and runs Finally on its way out
    reset();
    start();
    compile("Sub f()\nTry\nReturn\nElse\nEnd Try\nEnd Sub");
    EXPECT_EQ(routine("f"), "STARTCATCH ->13; ENDCATCH ->8; JSR ->17; RETURN; ENDCATCH ->18; JMP ->18; RET; RETURN");
}

TEST_F(Compiler, PrintInputAndFiles) {
    const Case cases[] = {
        {"Print\nPrint 1, 2;\nPrint 1,\nPrint , 3\n? \"x\"",
         "EMITLN; INT 1; PRINTTAB; INT 2; PRINT; INT 1; PRINTTAB; EMITLN; EMITTAB; INT 3; PRINTLN; LITERAL 100; PRINTLN"},
        // a redirected Print always ends with STDIO: the next Print goes to the console
        {"Print #1, a;\nPrint #f, a,\nPrint #1,",
         "INT 1; REDIRECT; VARIABLE 1 GET; PRINT; STDIO; VARIABLE 2 GET; REDIRECT; VARIABLE 1 GET; PRINTTAB; EMITLN; STDIO; "
         "INT 1; REDIRECT; EMITLN; STDIO"},
        {"Input \"n\"; n\nInput m\nLine Input #1, s\nOpen \"f\" For Append As #2\nClose #2\nClose",
         "LITERAL 100; PRINT; VARIABLE 1 LVAL; READ; VARIABLE 2 LVAL; READ; INT 1; VARIABLE 3 LVAL; FILEREAD; "
         "LITERAL 101; INT 2; INT 2; FILEOPEN; INT 2; FILECLOSE; FILECLOSEALL"},
        {"Open p For Input As #1 : Open p For Output As #k",
         "VARIABLE 1 GET; INT 0; INT 1; FILEOPEN; VARIABLE 1 GET; INT 1; VARIABLE 2 GET; FILEOPEN"},
    };
    EXPECT_LISTINGS(cases);
}

TEST_F(Compiler, DeclarationsAndOptions) {
    const Case cases[] = {
        // "As" types every name since the previous As clause; the types are set on entry
        {"Dim a[10], b[1 To 2, 3] = 0, c, d As Integer\nDim e = 5\nConst K = 3, L = K\nErase a\nThrow 9\n~ e\nEnd",
         "SETTYPE 4 4; SETTYPE 3 4; SETTYPE 2 4; SETTYPE 1 4; INT 0; INT 10; CREATEARRAY 1; VARIABLE 1 SET; INT 1; INT 2; "
         "INT 0; INT 3; INT 0; INITARRAY 2; VARIABLE 2 SET; INT 5; VARIABLE 5 SET; INT 3; VARIABLE 6 SET; "
         "VARIABLE 6 GET; VARIABLE 7 SET; VARIABLE 1 GET; ERASEARRAY; INT 9; THROW; VARIABLE 5 GET; DTOR; HALT"},
        // an interpreter line first is skipped
        {"#!/usr/bin/runtime\nx = 1", "INT 1; VARIABLE 1 SET"},
        // Option Backslash Off keeps unknown escapes
        {"Option Backslash Off\nx = \"a\\q\"", "LITERAL 100; VARIABLE 1 SET"},
    };
    EXPECT_LISTINGS(cases);
    EXPECT_EQ(std::string(wLiteralGetChar(100)), "a\\q");

    reset();
    start();
    compile("Option Stack 10\nOption Explicit\nDim x\nFor i = 1 To 2 : Next\nOption Explicit Off\ny = 1");
    EXPECT_EQ(wMaxCallDepth, 10);
    EXPECT_EQ(wOptionExplicit, 0);  // the loop variable was declared despite Option Explicit
}

TEST_F(Compiler, Routines) {
    // a call before the definition; defaults run at call time; "..." takes the rest
    compile("g = 0\nf(1)\nSub f(a, b = a + 1, ...)\n Static n = 0, m\n n += 1\n Shared g\n g = a\n Exit Sub\nEnd Sub\n"
            "Function h(x As Integer)\n Return x * 2\nEnd Function");
    const wSymbol *f = wSymbolFind("f", wGlobalScope);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->required, 1);
    EXPECT_EQ(f->optional, 1);
    EXPECT_NE(f->varArgs, 0);
    // the Static initialisers run in the first call only; the statics and the shared g
    // are globals (negative slots)
    EXPECT_EQ(routine("f"),
              "MISSING 2; JMPF ->13; VARIABLE 1 GET; INT 1; ADD; VARIABLE 2 SET; FIRSTTIME; JMPF ->23; INT 0; "
              "VARIABLE -2 SET; INT 1; VARIABLE -2 ADD_SET; VARIABLE 1 GET; VARIABLE -1 SET; RETURN; RETURN");
    EXPECT_EQ(routine("h"), "SETTYPE 1 4; VARIABLE 1 GET; INT 2; MUL; RETURN; RETURN");
}

TEST_F(Compiler, Classes) {
    const std::string main = compile("Class A\n Dim p, q As Integer\n Virtual Function v()\n  Return me.p\n End Function\n"
            " Sub New(x)\n  me.q = x\n  v()\n  Me.v()\n  Me.p.m(1)\n End Sub\nEnd Class\n"
            "Class B Inherits A\n Dim r\n Function v()\n  Return MyBase.v() + me.r + me.p\n End Function\nEnd Class\n"
            "o = New B(1)\nt = A(2)\no.v()\no.p.q = 3");
    const wSymbol *a = wSymbolFind("a", wGlobalScope), *b = wSymbolFind("b", wGlobalScope);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->superclass, a->number);
    ASSERT_EQ(b->children->count, 3);  // p and q first, then r
    EXPECT_EQ(a->code->count, 0);
    const wSymbol *av = wSymbolFindMember(a, "v"), *bv = wSymbolFindMember(b, "v"), *anew = wSymbolFindMember(a, "new");
    ASSERT_TRUE(av && bv && anew && av != bv);
    EXPECT_EQ(flat(av->code), "PROP 1 GET; RETURN; RETURN");
    // a virtual method of the class is bound through Me's class when it runs, with or
    // without "Me."; MyBase names the superclass's own method
    EXPECT_EQ(flat(anew->code),
              "VARIABLE 1 GET; PROP 2 SET; MYVIRTUAL 100; CALLMYMETHOD 0 0; MYVIRTUAL 100; CALLMYMETHOD 0 0; "
              "INT 1; PROP 1 LVAL; VIRTUAL 101; CALLMETHOD 1 0; RETURN");
    EXPECT_EQ(flat(bv->code), "ROUTINE " + std::to_string(av->number) +
                                  "; CALLMYMETHOD 0 1; PROP 3 GET; ADD; PROP 1 GET; ADD; RETURN; RETURN");
    EXPECT_EQ(main, withSymbols("INT 1; NEW {b} 1; VARIABLE 1 SET; INT 2; NEWTEMP {a} 1; VARIABLE 2 SET; "
                                "VARIABLE 1 LVAL; VIRTUAL 100; CALLMETHOD 0 0; INT 3; VARIABLE 1 LVAL; "
                                "PROPBYNAME 102 LVAL; PROPBYNAME 103 SET"));
}

// Inside a method, the properties and methods a class inherits are used by their bare
// names like its own; a global of the same name gives way to the property.
TEST_F(Compiler, InheritedMembersByBareName) {
    compile("nombre = 0\nClass A\n Dim nombre\n Function f()\n End Function\nEnd Class\n"
            "Class B Inherits A\n Dim edad\n Sub g()\n  nombre = edad\n  f()\n  x = f() & nombre\n End Sub\nEnd Class");
    const wSymbol *g = wSymbolFindMember(wSymbolFind("b", wGlobalScope), "g");
    const wSymbol *f = wSymbolFindMember(wSymbolFind("a", wGlobalScope), "f");
    ASSERT_TRUE(g && f);
    const std::string call = "ROUTINE " + std::to_string(f->number) + "; CALLMYMETHOD 0 ";
    EXPECT_EQ(flat(g->code), "PROP 2 GET; PROP 1 SET; " + call + "0; " + call + "1; PROP 1 GET; CONCAT; VARIABLE 1 SET; RETURN");
}

TEST_F(Compiler, DeepNestingIsASyntaxError) {
    const std::string deep = "x = " + std::string(3000, '(') + "1" + std::string(3000, ')');
    EXPECT_EQ(errorOf(deep), "5:Demasiados niveles de anidamiento (más de 400)"_cp);
    reset();
    start();
    std::string ifs;
    for (int i = 0; i < 1000; ++i) ifs += "If 1 Then\n";
    EXPECT_EQ(errorOf(ifs), "5:Demasiados niveles de anidamiento (más de 400)"_cp);
}

TEST_F(Compiler, PagesAreNamespaces) {
    // a Sub after "pag p1" lives in p1: from p2 its name is unknown; "global" is seen everywhere
    EXPECT_EQ(errorOf("pag p1\nSub f()\nEnd Sub\npag p2\nf()"), "5:Se esperaba un nombre de variable, no \"f\"");
    reset();
    start();
    compile("pag global\nSub f()\nEnd Sub\npag p1\nSub g()\nEnd Sub\nf()\npag p2\nf()");
    const wSymbol *g = wSymbolFind("g", wGlobalScope);
    EXPECT_EQ(g, nullptr);  // the compiler left the namespace at p2
    wSymbolSetPage("p1");
    g = wSymbolFind("g", wGlobalScope);
    ASSERT_NE(g, nullptr);
    EXPECT_STREQ(g->nameSpace, "p1");
    EXPECT_STREQ(wSymbolFind("f", wGlobalScope)->nameSpace, "global");
}

TEST_F(Compiler, Errors) {
    const Case cases[] = {
        // declarations and routines
        {"Sub g(a = 1, b)\nEnd Sub", "5:Se esperaba un \"=\""},
        {"Sub f(a, b = 2)\nEnd Sub\nf()", "3:La rutina \"f\" esperaba un numero mayor de argumentos (1), no 0"},
        {"Sub f(a, b = 2)\nEnd Sub\nf(1, 2, 3)", "3:La rutina \"f\" esperaba un numero menor de argumentos (2), no 3"},
        {"x = len(1, 2)", "3:La rutina \"len\" esperaba 1 argumentos, no 2"},
        {"x = 1 : Sub f()\nEnd Sub", "5:Fallo del escaner de recursos al registrar la rutina \"f\""},
        {"Sub f()\n Sub g()\n End Sub\nEnd Sub", "5:No se puede definir una rutina dentro de \"f\""},
        {"Sub New()\nEnd Sub", "5:No se puede definir un método New fuera de una clase"_cp},
        {"Sub f()\nReturn 1\nEnd Sub", "5:No se pueden devolver valores desde un Sub"},
        {"Sub f(\nEnd Sub", "5:Se esperaba un paréntesis cerrado \")\", no \"fin de linea\""_cp},
        {"Sub print()\nEnd Sub", "5:\"print\" ya está definido como un keyword de _global"_cp},
        {"Function f()\nExit Sub\nEnd Function", "5:EXIT SUB encontrado fuera de un Sub"},
        {"Exit Function", "5:EXIT FUNCTION encontrado fuera de una funcion"},
        {"Static s", "5:Las variables estaticas no son permitidas fuera de una rutina"},
        {"Shared s", "5:Ilegal fuera de un Sub o Function"},
        {"Sub f()\nShared zz\nEnd Sub", "5:Se esperaba una variable global, no \"zz\"\n"},
        // classes
        {"Class A\n Abstract Sub s()\nEnd Class", "5:Los métodos abstractos solo pueden ser definidos en clases abstractas"_cp},
        {"Abstract Class A\n Abstract Sub s()\nEnd Class\nClass B Inherits A\nEnd Class",
         "5:La clase b necesita definir el método abstracto s"_cp},
        {"Class A\nEnd Class\nAbstract Class B Inherits A\nEnd Class",
         "5:La clase abstracta b no puede ser inherit de la clase no abstracta a"},
        {"Class B Inherits A\nEnd Class", "5:Se esperaba un nombre de clase, no \"a\""},
        {"Abstract Class A\nEnd Class\nx = New A()", "5:No se puede crear la clase abstracta a\n"},
        {"Abstract Class A\nEnd Class\nx = A()", "5:No se puede crear la clase abstracta a\n"},
        {"x = New y()", "5:Se esperaba un nombre de clase, no \"y\""},
        {"Class A\n x = 1\nEnd Class", "5:Se esperaba \"Function\" or \"Sub\", no \"x\""},
        {"Class A\nSub f()\nMyBase.f()\nEnd Sub\nEnd Class", "5:La clase \"a\" no es inherit de ninguna clase"},
        {"Class A\nSub f()\nMe.g()\nEnd Sub\nEnd Class", "5:No se encuentra el método a:g"_cp},
        {"Class A\nSub f()\nx = me.g\nEnd Sub\nEnd Class", "5:\"g\" no es una propiedad de la clase \"a\""},
        {"x = Me", "5:No se puede referenciar a Me desde fuera de una definicion de clase"},
        {"Option Strict\nClass A\nSub f()\nEnd Sub\nSub g()\nf()\nEnd Sub\nEnd Class", "5:Se esperaba \"Me.f\", no \"f\""},
        // statements
        {"For i = 1 To 3\nNext j", "5:Se esperaba NEXT i, no NEXT j"},
        {"a, b += 1", "5:No se pueden declarar multiples asignaciones con +="},
        {"x ^= 2", "5:Se esperaba un signo de \"=\", no \"^\""},
        {"Try\nEnd Try", "5:End Try sin un Catch"},
        {"Try\nFinally\nEnd Try", "5:Finally sin un Catch"},
        {"Option Explicit\nDim x\nx = y", "5:Variable \"y\" no declarada"},
        {"Break", "5:Break encontrado fuera del ciclo"},
        {"While 1\nSub f()\nContinue\nEnd Sub\nWend", "5:Continue encontrado fuera del ciclo"},
        {"Exit For", "5:EXIT encontrado fuera de un FOR o WHILE"},
        {"For i = 1 To 2\nExit While\nNext", "5:Se esperaba \"For\", no \"while\""},
        {"Dim a[1,2,3,4,5]", "5:Los arrays solo pueden tener 4 indices"},
        {"Dim a[1 2]", "5:Se esperaba \"]\" o \",\", no \"2\""},
        {"Dim x As y", "5:Se esperaba un tipo de dato o un nombre de clase, no \"y\""},
        {"Const x = 1\nConst x = 2", "5:\"x\" ya ha sido definido"},
        {"If a Then\nb = 1", "5:Se esperaba una expresion"},
        {"If a Then\nb = 1\nNext", "5:Se esperaba una expresion"},
        {"If a\nEnd If", "5:Se esperaba \"Then\", no \"fin de linea\""},
        {"While 1\n", "5:Se esperaba \"End While\" or \"Wend\", no \"end-of-file\""},
        {"Select x", "5:Se esperaba Case, no \"x\""},
        {"Select Case x\nCase Else\nCase 1\nEnd Select", "5:Se esperaba \"End\", no \"case\""},
        {"Select Case x\nCase Is + 1\nEnd Select", "5:Se esperaba \"<\", \"<=\", \">\", \">=\", \"=\" o \"<>\""},
        {"x.f() + 1", "5:Se esperaba una rutina o método, no una expresión"_cp},
        {"Option Fast", "5:Se esperaba \"Backslash\", \"Explicit\", \"Stack\" o \"Strict\" no \"fast\""},
        {"Option Stack x", "5:Se esperaba un valor entero, no \"x\""},
        {"Open \"f\" For Binary As #1", "5:Se esperaba Input, Output o Append, no \"binary\""},
        {"Input \"n\" n", "5:Se esperaba \";\" o \",\", no \"n\""},
        {"Print #1 x", "5:Se esperaba a comma (\",\"), no \"x\""},
        {"Print a b", "5:Se esperaba un fin de linea, no \"b\""},
        {"Do\nLoop", "5:Se esperaba un nombre de variable, no \"do\""},
        {"pag", "5:Se esperaba un nombre de página, no \"fin de linea\""_cp},
        // expressions
        {"x = y(1)", "5:Se esperaba una expresion"},
        {"x = (1 + 2", "5:Se esperaba \")\", no \"fin de linea\""},
        {"x = [1, 2", "5:Se esperaba un parentesis cerrado \"]\", no \"end-of-file\""},
        {"x = {1: 2", "5:Se esperaba un parentesis cerrado \"}\", no \"end-of-file\""},
        {"x = 1 +", "5:Se esperaba una expresion"},
        {"x = len 1", "5:Se esperaba un paréntesis abierto \"(\", no \"1\""_cp},
        {"x = a.f(1", "5:Se esperaba un parentesis cerrado \")\", no \"fin de linea\""},
        {"1 = x", "5:Se esperaba un nombre de variable, no \"1\""},
        {"TRUE = x", "5:Se esperaba un nombre de variable, no \"true\""},
    };
    for (const Case &c : cases) {
        reset();
        start();
        EXPECT_EQ(errorOf(c.source), c.expected) << c.source;
    }
}

// An error leaves the position of the failing token for the report.
TEST_F(Compiler, ErrorsCarryTheirLine) {
    EXPECT_EQ(errorOf("x = 1\ny = 2\nz = (3"), "5:Se esperaba \")\", no \"fin de linea\"");
    ASSERT_NE(wErrorMessage, nullptr);
    EXPECT_NE(std::string(wErrorMessage).find("\"prueba.zs\", linea 3:\nz = (3\n"), std::string::npos) << wErrorMessage;
}

}  // namespace
