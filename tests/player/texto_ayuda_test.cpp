// The help database: its form, its keys and titles in order, and the entries whose wording
// is fixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "player/texto_ayuda.h"

namespace {

// The text holds '%' only as a separator, so n of them give n + 1 entries: the 75 expected below
// mean 74 separators. A '%' inside an entry's wording would split it in two.
std::vector<std::string> entradas() {
    std::vector<std::string> r;
    const std::string &t = textoAyuda();
    size_t inicio = 0;
    for (;;) {
        size_t fin = t.find('%', inicio);
        // For the last entry fin is npos, and the huge count that results is clipped by substr to
        // the end of the text.
        r.push_back(t.substr(inicio, fin - inicio));
        if (fin == std::string::npos) return r;
        // At most the text's size, which substr accepts: a text ending in '%' yields a final empty
        // entry, not an exception.
        inicio = fin + 1;
    }
}

// Without the newline; an entry that has none comes back whole.
std::string primeraLinea(const std::string &e) { return e.substr(0, e.find('\n')); }

// The "@" belongs to the comparison, so "len" can't match "length@...", which comes first in the
// text. Case counts, and an unknown key gives an empty string.
std::string buscar(const std::string &clave) {
    for (const std::string &e : entradas())
        if (e.compare(0, clave.size() + 1, clave + "@") == 0) return e;
    return {};
}

}  // namespace

TEST(TextoAyuda, FormOfEveryEntry) {
    std::vector<std::string> e = entradas();
    ASSERT_EQ(e.size(), 75u);
    const std::string &t = textoAyuda();
    EXPECT_EQ(t.find('\t'), std::string::npos);
    EXPECT_EQ(t.find('\r'), std::string::npos);
    for (const std::string &entrada : e) {
        std::string linea = primeraLinea(entrada);
        // Stops the test here, since front() and back() need at least one character.
        ASSERT_FALSE(entrada.empty());
        EXPECT_NE(entrada.front(), '\n') << linea;
        EXPECT_EQ(entrada.back(), '\n') << linea;
        // Newlines count as lines because the entry must end in one; the minimum of 3 is the title
        // line and two more.
        size_t lineas = static_cast<size_t>(std::count(entrada.begin(), entrada.end(), '\n'));
        EXPECT_GE(lineas, 3u) << linea;
        EXPECT_LE(lineas, 34u) << linea;
        // key "@" title, a blank and a usage form.
        size_t arroba = linea.find('@'), blanco = linea.find(' ');
        ASSERT_NE(arroba, std::string::npos) << linea;
        // Must stop the test: with blanco at npos both checks below would pass, as blanco + 1
        // wraps round to 0.
        ASSERT_NE(blanco, std::string::npos) << linea;
        EXPECT_LT(arroba, blanco) << linea;
        EXPECT_LT(blanco + 1, linea.size()) << linea;
    }
    EXPECT_EQ(primeraLinea(e.front()), "abs@Abs n2 = Abs(n1)");
    EXPECT_EQ(primeraLinea(e.back()), "xorbits@XorBits n3 = XorBits( n1, n2)");
}

TEST(TextoAyuda, KeysAndTitlesInOrder) {
    // Not strictly alphabetical: "length" stands before "len", and "case" follows "select".
    const std::vector<std::pair<std::string, std::string>> esperadas = {
        {"abs", "Abs"}, {"acos", "ACos"}, {"andbits", "AndBits"}, {"argv", "Argv"}, {"asc", "Asc"},
        {"asin", "ASin"}, {"atan", "ATan"}, {"chr$", "Chr$"}, {"close", "Close"}, {"const", "Const"},
        {"continue", "Continue"}, {"cos", "Cos"}, {"date$", "Date$"}, {"dim", "Dim"}, {"end", "End"},
        {"erase", "Erase"}, {"eof", "Eof"}, {"fclose", "fClose"}, {"fgets", "fGets"},
        {"fileexists", "FileExists"}, {"fix", "Fix"}, {"floor", "Floor"}, {"fopen", "fOpen"},
        {"fputs", "fPuts"}, {"frac", "Frac"}, {"freefile", "FreeFile"}, {"hex$", "Hex$"}, {"in", "In"},
        {"include", "Include"}, {"indexes", "Indexes"}, {"instr", "Instr"}, {"int", "Int"},
        {"lbound", "LBound"}, {"lcase$", "LCase$"}, {"left$", "Left$"}, {"length", "Length"},
        {"len", "Len"}, {"loc", "Loc"}, {"lof", "Lof"}, {"log", "Log"}, {"ltrim$", "LTrim$"},
        {"mid$", "Mid$"}, {"new", "New"}, {"notbits", "NotBits"}, {"open", "Open"}, {"orbits", "OrBits"},
        {"randomize", "Randomize"}, {"readbyte", "ReadByte"}, {"reverse$", "Reverse$"},
        {"right$", "Right$"}, {"rinstr", "RInstr"}, {"rnd", "Rnd"}, {"round", "Round"},
        {"rtrim$", "RTrim$"}, {"seek", "Seek"}, {"select", "Select"}, {"case", "Case"}, {"sgn", "Sgn"},
        {"shared", "Shared"}, {"shell", "Shell"}, {"sin", "Sin"}, {"space$", "Space$"}, {"sqr", "Sqr"},
        {"str$", "Str$"}, {"string$", "String$"}, {"tan", "Tan"}, {"ticks", "Ticks"}, {"time$", "Time$"},
        {"typeof$", "TypeOf$"}, {"ubound", "UBound"}, {"ucase$", "UCase$"}, {"val", "Val"},
        {"while", "While"}, {"writebyte", "WriteByte"}, {"xorbits", "XorBits"},
    };
    std::vector<std::pair<std::string, std::string>> leidas;
    for (const std::string &e : entradas()) {
        std::string linea = primeraLinea(e);
        size_t arroba = linea.find('@');
        // The title lies between '@' and the first blank: in "abs@Abs n2 = ..." these are at 3 and
        // 7, so 7 - 3 - 1 = 3 characters from position 4.
        leidas.emplace_back(linea.substr(0, arroba), linea.substr(arroba + 1, linea.find(' ') - arroba - 1));
    }
    // Comparing whole vectors also catches a missing, repeated or swapped entry.
    EXPECT_EQ(leidas, esperadas);
}

TEST(TextoAyuda, FixedEntriesAndLookUps) {
    EXPECT_EQ(buscar("abs"),
              "abs@Abs n2 = Abs(n1)\n"
              "Devuelve el valor absoluto (valor positivo) de n1.\n"
              "'n es 1\n"
              "n = Abs( 1 )\n");
    // The accented letters are single bytes, not UTF-8 pairs. A hex escape takes in every hex
    // digit after it; here 'n' and 'm' end it, but a letter from a to f would need the literal
    // split.
    EXPECT_EQ(buscar("continue"),
              "continue@Continue Continue\n"
              "Envia al compilador a la l\xEDnea inicial de un ciclo. Esto solo es aplicable a los ciclos "
              "For y While.\n"
              "'No procesa n\xFAmeros mayors de 5\n"
              "For i = 1 to 10\n"
              "If i > 5 Then\n"
              "Continue\n"
              "End If\n"
              "Print i\n"
              "End For\n");

    // "len" and "length" are two entries, though both show Len's usage first.
    std::string len = buscar("len"), length = buscar("length");
    EXPECT_EQ(primeraLinea(len), "len@Len n = Len( string )");
    EXPECT_EQ(primeraLinea(length), "length@Length n = Len( string )");
    // Cut at the first newline, so the shared usage form stays out and only the bodies must
    // differ.
    EXPECT_NE(len.substr(len.find('\n')), length.substr(length.find('\n')));

    // "select" and "case" are the same text after their key and title.
    std::string select = buscar("select"), caso = buscar("case");
    // Cut at the first blank instead, so the usage form must match too.
    EXPECT_EQ(select.substr(select.find(' ')), caso.substr(caso.find(' ')));
}
