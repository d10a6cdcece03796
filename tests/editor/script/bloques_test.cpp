// Block words: the typing aids' decisions and the auto-format levels.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/script/bloques.h"
#include "editor/script/esqueleto.h"

namespace {

// Levels as text: "-" for a line that keeps its own indentation.
std::vector<std::string> niveles(const std::vector<std::string> &lineas) {
    std::vector<std::string> s;
    for (const std::optional<int> &n : nivelesAutoformato(lineas)) s.push_back(n ? std::to_string(*n) : "-");
    return s;
}

std::optional<int> apertura(const char *texto, int linea) {
    ConjuntosPalabras c;
    return lineaDeApertura(DocumentoCodigo(texto, c), linea);
}

using V = std::vector<std::string>;

}  // namespace

TEST(Bloques, SangriaTrasLineaDeApertura) {
    struct Caso {
        const char *linea;
        bool sangra;
    };
    const Caso casos[] = {
        {"    sub mover(x)", true},   {"if a > b then", true},  {"if a > b", false},
        {"end sub", false},          {"for i = 1 to 3", true}, {"select case v", true},
        {"else", true},              {"ElseIf x Then", true},  {"if x then y = 1", false},
        {"exit for", false},         {"exit sub", false},      {"try", true},
        {"catch e", true},           {"finally", true},        {"x = 1", false},
        {"while (x)", true}, {"while(x)", false},  // every "(" is dropped first
    };
    for (const Caso &c : casos) EXPECT_EQ(sangraTrasLinea(c.linea), c.sangra) << c.linea;
}

TEST(Bloques, LineaDeCierreBuscaSuApertura) {
    // "end if" takes the indentation of its "if ... then", skipping a nested block.
    const char *texto =
        "if a then\n"          // 0
        "    if b then\n"      // 1
        "        x = 1\n"      // 2
        "    end if\n"         // 3
        "        end if\n"     // 4
        "sub s()\n"            // 5
        "    for i = 1 to 2\n" // 6
        "        exit for\n"   // 7
        "        exit sub\n"   // 8
        "    end sub\n"        // 9
        "try\n"                // 10
        "  catch\n"            // 11
        "      end try\n"      // 12
        "function f()\n"       // 13
        "   End Function\n";   // 14
    EXPECT_EQ(apertura(texto, 3), 1);
    EXPECT_EQ(apertura(texto, 4), 0);
    EXPECT_EQ(apertura(texto, 9), 5);  // "exit sub" is no opener
    EXPECT_EQ(apertura(texto, 12), 10);
    EXPECT_EQ(apertura(texto, 14), 13);
    EXPECT_EQ(apertura(texto, 2), std::nullopt);  // not a closer
    EXPECT_EQ(apertura("x\nend if\n", 1), std::nullopt);
    EXPECT_TRUE(esFinFuncion("  END function "));
    EXPECT_FALSE(esFinFuncion("end sub"));
}

TEST(Bloques, NivelesDeAutoformato) {
    struct Caso {
        V lineas, esperado;
    };
    const Caso casos[] = {
        {{"sub a()", "x = 1", "end sub"}, {"-", "4", "0"}},
        {{"if x then", "y = 1", "else", "y = 2", "end if"}, {"-", "4", "0", "4", "0"}},
        {{"if x then y = 1", "z"}, {"-", "0"}},
        {{"for i = 1 to 3", "next"}, {"-", "0"}},
        {{"for i = 1 to 3", "a", "next", "while c", "wend"}, {"-", "4", "0", "0", "0"}},
        {{"select case v", "case 1", "a = 1", "case 2", "b = 2", "end select"}, {"-", "4", "8", "4", "8", "0"}},
        {{"sub a()", "", "end sub"}, {"-", "4", "0"}},          // blank lines get the level too
        {{"if(x) then", "y"}, {"-", "0"}},                     // no word "if"
        {{"elseif x then", "y"}, {"0", "0"}},                  // a middle line, not an opener
        {{"end sub", "end sub", "sub b()", "x"}, {"0", "0", "0", "0"}},  // below 0: no indentation
        {{"sub a()", "x"}, {"-", "4"}},                        // nothing after the last line
        // A first word "exit" opens nothing; try/catch/finally work like if/else.
        {{"sub a()", "for i = 1 to 2", "exit for", "next", "exit sub", "x = 1", "end sub", "y"},
         {"-", "4", "8", "4", "4", "4", "0", "0"}},
        {{"try", "a", "catch e", "b", "finally", "c", "end try", "d"}, {"-", "4", "0", "4", "0", "4", "0", "0"}},
    };
    for (const Caso &c : casos) EXPECT_EQ(niveles(c.lineas), c.esperado) << c.lineas.front();
}

TEST(Esqueleto, RutinaDeEvento) {
    EXPECT_EQ(nombreRutinaEvento("MouseDown", "boton1"), "mousedown_boton1");
    EXPECT_EQ(esqueletoRutina("mousedown_boton1", 1), "\nsub mousedown_boton1(par1)\n\nend sub\n");
    EXPECT_EQ(esqueletoRutina("pageenter_p", 0), "\nsub pageenter_p()\n\nend sub\n");
    EXPECT_EQ(esqueletoRutina("x_y", 3), "\nsub x_y(par1,par2,par3)\n\nend sub\n");

    ConjuntosPalabras c;
    const DocumentoCodigo doc(
        "sub mousedown_boton10(par1)\n"
        "end sub\n"
        "' sub mousedown_boton2 was here\n"
        "SUB MouseDown_Boton1()\n",
        c);
    // boton1 is not found inside boton10's name; a comment naming sub and the routine counts.
    EXPECT_EQ(buscarRutina(doc, "mousedown_boton1"), 3);
    EXPECT_EQ(buscarRutina(doc, "mousedown_boton2"), 2);
    EXPECT_EQ(buscarRutina(doc, "mousedown_boton3"), -1);
}
