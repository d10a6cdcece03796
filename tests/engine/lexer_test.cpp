/*
 * Feeds short source texts to the lexer and compares the tokens with expected lists. loadText
 * splits a text into numbered source lines and initialises the lexer; tokens() then starts it and
 * collects results up to Eof. The lexer answers through globals (wToken, wTokenText, wTokenNumber,
 * wTokenInt and wTokenSymbol) that the next read may change, so values are checked or copied
 * before reading on. The symbol table and wOptionBackslash also affect the result, and the Lexer
 * fixture resets them between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/error.h"
#include "engine/keywords.h"
#include "engine/lexer.h"
#include "engine/source.h"
#include "engine/symbol.h"

namespace {

// A copy of one token's code and text, needed because the lexer reuses its globals for the next
// token.
struct Tok {
    int32_t code;
    std::string text;
    // Lets whole vectors of tokens be compared with a single EXPECT_EQ.
    bool operator==(const Tok &) const = default;
};

// Found by the test library when a comparison fails, so that tokens are printed readably.
std::ostream &operator<<(std::ostream &os, const Tok &t) { return os << "{" << t.code << ", \"" << t.text << "\"}"; }

// Loads the text as the lines of one file and starts the lexer on it.
void loadText(const std::string &text) {
    wSourceInit();
    size_t start = 0;
    int32_t n = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // The line keeps its line feed, and a last line without one runs to the end of the text:
        // "a\nb" gives "a\n" and "b". An empty text adds no line.
        end = end == std::string::npos ? text.size() : end + 1;
        wSourceAddLine(++n, "prueba.bas", text.substr(start, end - start).c_str());
        start = end;
    }
    wLexerInit();
}

std::vector<Tok> tokens(const std::string &text) {
    loadText(text);
    std::vector<Tok> v;
    // Eof ends the loop and is not stored. A text without a final line feed still yields an Eol,
    // so the expected lists end with eol.
    for (wLexerStart(); wToken != wTok::Eof; wReadToken()) v.push_back({wToken, wTokenText});
    return v;
}

// Gives "category:message" for the error raised while reading, for example "5:" and the text for a
// syntax error. A text that reads through gives "no error", which matches none of the expected
// rows.
std::string errorOf(const std::string &text) {
    try {
        tokens(text);
    } catch (const wError &e) {
        return std::to_string(e.category) + ":" + e.message;
    }
    return "no error";
}

const Tok eol{wTok::Eol, "fin de linea"};
Tok undeclared(const char *name) { return {wTok::Undeclared, name}; }
// A single character is its own token code. The ñ in the string row is written out as 0xF1
// instead, because a plain char may be signed and would then give a negative code.
Tok ch(char c) { return {c, std::string(1, c)}; }
Tok num(const char *text) { return {wTok::Number, text}; }

// Without a symbol table only keywords are known: every test starts from none.
class Lexer : public ::testing::Test {
protected:
    void SetUp() override { wSymbolReset(); }
    // Names and options set by one test would change how the next one's text is classified, so
    // they are cleared afterwards as well.
    void TearDown() override {
        wSymbolReset();
        wOptionBackslash = 1;
        wSourceInit();
        wLexerInit();
    }
};

TEST_F(Lexer, TokenStreams) {
    struct Case {
        // A member chain is announced before its first name: "a.b.c(1)" gives ChainCall with empty
        // text, then a, Property b and Method c, because a parenthesis follows c. "a.b = 1" gives
        // Chain. With spaces around the dot there is no chain, just three tokens.
        const char *source;
        // Spacing and context matter elsewhere too: "f(" is a call but "g (" is a plain name,
        // "1e3" splits into 1 and the name e3, and End becomes EndAlone before a colon or the line
        // end, but not before a comment.
        std::vector<Tok> expected;
    } cases[] = {
        // member chains: the chain token first, nothing consumed
        {"a.b.c(1)",
         {{wTok::ChainCall, ""}, undeclared("a"), {wTok::Property, "b"}, {wTok::Method, "c"}, ch('('), num("1"), ch(')'), eol}},
        {"a.b = 1", {{wTok::Chain, ""}, undeclared("a"), {wTok::Property, "b"}, {wTok::Eq, "="}, num("1"), eol}},
        {"a[i].b", {{wTok::Chain, ""}, undeclared("a"), ch('['), undeclared("i"), ch(']'), {wTok::Property, "b"}, eol}},
        {"a[\"x.]\" ' c\n].B(", {{wTok::ChainCall, ""}, undeclared("a"), ch('['), {wTok::String, "x.]"}, eol,
                                 ch(']'), {wTok::Method, "b"}, ch('('), eol}},
        {"a . b", {undeclared("a"), ch('.'), undeclared("b"), eol}},
        // operators
        {"x+=1", {undeclared("x"), {wTok::OpAssign, "+="}, num("1"), eol}},
        {"<> != <= >= << >> < > = ...",
         {{wTok::Ne, "<>"}, {wTok::Ne, "!="}, {wTok::Le, "<="}, {wTok::Ge, ">="}, {wTok::Shl, "<<"},
          {wTok::Shr, ">>"}, {wTok::Lt, "<"}, {wTok::Gt, ">"}, {wTok::Eq, "="}, {wTok::Ellipsis, "..."}, eol}},
        {"-= *= /= \\= %= &= ! ^ , : ;",
         {{wTok::OpAssign, "-="}, {wTok::OpAssign, "*="}, {wTok::OpAssign, "/="}, {wTok::OpAssign, "\\="},
          {wTok::OpAssign, "%="}, {wTok::OpAssign, "&="}, ch('!'), ch('^'), ch(','), ch(':'), ch(';'), eol}},
        // numbers
        {"0x1F 1.5 .5 1e3 007", {{wTok::Hex, "0x1F"}, num("1.5"), num(".5"), num("1"), undeclared("e3"), num("007"), eol}},
        // keywords and names: lower-cased; `end` alone in its statement
        {"PRINT Hola$ _x", {{wTok::Print, "print"}, undeclared("hola$"), undeclared("_x"), eol}},
        {"End", {{wTok::EndAlone, "end"}, eol}},
        {"End : x", {{wTok::EndAlone, "end"}, ch(':'), undeclared("x"), eol}},
        {"End If", {{wTok::End, "end"}, {wTok::If, "if"}, eol}},
        {"End ' fin", {{wTok::End, "end"}, eol}},
        {"Nothing elsif Constant", {{wTok::Nothing, "nothing"}, {wTok::ElseIf, "elsif"}, {wTok::ConstKw, "constant"}, eol}},
        {"f(1) g (", {{wTok::UndeclaredCall, "f"}, ch('('), num("1"), ch(')'), undeclared("g"), ch('('), eol}},
        // comments: an apostrophe, "//", and a block that may span lines
        {"x = 1 ' it's\ny // z", {undeclared("x"), {wTok::Eq, "="}, num("1"), eol, undeclared("y"), eol}},
        {"a /* uno\ndos */ b\n", {undeclared("a"), eol, undeclared("b"), eol}},
        {"a /* nunca cerrado\n", {undeclared("a"), eol}},
        // strings
        {"\"a\\tb\\n\\\"c\\\"\\\\\\'\"", {{wTok::String, "a\tb\n\"c\"\\'"}, eol}},
        {"\"canci\xF3n\" \xF1", {{wTok::String, "canci\xF3n"}, {0xF1, "\xF1"}, eol}},
        // an interpreter line first
        {"#!/usr/bin/runtime -x\nprint", {eol, {wTok::Print, "print"}, eol}},
        {"#!x: y", {ch(':'), undeclared("y"), eol}},
        {"x\r", {undeclared("x"), eol}},  // a file that ends in a lone CR
    };
    for (const Case &c : cases) EXPECT_EQ(tokens(c.source), c.expected) << c.source;
}

TEST_F(Lexer, LiteralValues) {
    struct Case {
        const char *source;
        int32_t code;
        // Number tokens carry a float, hex tokens a 32-bit integer. So 16777217, which is 2^24 +
        // 1, rounds to 16777216, and 0xffffffff reads as -1.
        float number;
        int32_t integer;
    } cases[] = {
        {"0x1F", wTok::Hex, 0, 31},    {"0xffffffff", wTok::Hex, 0, -1}, {"1.5", wTok::Number, 1.5f, 0},
        {".25", wTok::Number, 0.25f, 0}, {"16777217", wTok::Number, 16777216.0f, 0}, {"3.", wTok::Number, 3, 0},
    };
    for (const Case &c : cases) {
        loadText(c.source);
        // Cleared so that a value left over from the previous text cannot satisfy the hex check.
        wTokenInt = 0;
        EXPECT_EQ(wLexerStart(), c.code) << c.source;
        if (c.code == wTok::Hex) {
            EXPECT_EQ(wTokenInt, c.integer) << c.source;
        } else {
            EXPECT_EQ(wTokenNumber, c.number) << c.source;
        }
    }
    loadText("x\\=2");
    wLexerStart();
    EXPECT_EQ(wReadToken(), wTok::OpAssign);
    // The compound assignments share one token code; wTokenInt holds the operator's character and
    // tells them apart.
    EXPECT_EQ(wTokenInt, '\\');
}

TEST_F(Lexer, Errors) {
    // 1100 characters exceed the limit of 1023, which applies to strings and, in the last row, to
    // names.
    std::string huge = "\"" + std::string(1100, 'a') + "\"";
    struct Case {
        // A backslash at the end of a line does not continue a string. After "a[" the search for a
        // member chain has to pass over the quoted text, and it reports a missing quote in its own
        // words.
        std::string source, error;
    } cases[] = {
        {"x = \"abc\\q\"", "5:Codigo de escape desconocido: \\q"},
        {"x = \"abc", "5:Fin de linea encontrada antes de cerrar una comilla"},
        {"x = \"abc\\\ny\"", "5:Fin de linea encontrada antes de cerrar una comilla"},
        {"a[\"x].b\n\"]", "5:Fin de linea encontrado antes de cerrar comillas"},
        {huge, "5:Elemento demasiado largo: m\xE1s de 1023 caracteres"},
        {"v" + std::string(1500, 'x'), "5:Elemento demasiado largo: m\xE1s de 1023 caracteres"},
    };
    // Just the first 40 characters are shown on failure, since two of the sources are over a
    // thousand long.
    for (const Case &c : cases) EXPECT_EQ(errorOf(c.source), c.error) << c.source.substr(0, 40);
}

TEST_F(Lexer, OptionBackslashOffKeepsUnknownEscapes) {
    loadText("\"a\\qb\\n\"");
    wOptionBackslash = 0;
    EXPECT_EQ(wLexerStart(), wTok::String);
    // Only the unknown \q stays as two characters; \n is still turned into a line feed.
    EXPECT_STREQ(wTokenText, "a\\qb\n");
}

TEST_F(Lexer, NamesClassifiedByTheSymbolTable) {
    wSymbolInit();
    // Keywords are entries of the symbol table, so the table has to be set up first.
    wInitKeywords();
    wSymbol *x = wSymbolNewVariable("x", 0);
    wSymbol *c = wSymbolNew("c", wGlobalScope, W_KIND_CONSTANT);
    wSymbol *b = wSymbolNew("b", wGlobalScope, W_KIND_BUILTIN);
    wSymbol *f = wSymbolNew("f", wGlobalScope, W_KIND_FUNCTION);
    wSymbol *s = wSymbolNew("s", wGlobalScope, W_KIND_SUB);
    wSymbol *k = wSymbolNew("k", wGlobalScope, W_KIND_CLASS);
    wSymbol *pk = wSymbolNew("pk", wGlobalScope, W_KIND_BUILTIN_CLASS);
    // A predefined name behaves like a literal: its value arrives in wTokenInt and no symbol is
    // given, whereas a W_KIND_CONSTANT name yields Const with its symbol.
    wSymbolNew("pi", wGlobalScope, W_KIND_PREDEFINED)->value = 7;

    struct Case {
        int32_t code;
        wSymbol *symbol;
    } expected[] = {
        {wTok::Variable, x}, {wTok::Const, c}, {wTok::Builtin, b}, {wTok::Function, f}, {wTok::Sub, s},
        {wTok::Class, k},    {wTok::Class, pk}, {wTok::Constant, nullptr}, {wTok::If, nullptr}, {wTok::Undeclared, nullptr},
    };
    // Names are lower-cased before the lookup, so X finds x and PI finds pi.
    loadText("X c b f s k pk PI if y\n");
    wLexerStart();
    for (const Case &e : expected) {
        EXPECT_EQ(wToken, e.code) << wTokenText;
        // The null rows come after rows with a symbol, so this also checks that an old
        // wTokenSymbol does not linger.
        EXPECT_EQ(wTokenSymbol, e.symbol) << wTokenText;
        if (e.code == wTok::Constant) {
            EXPECT_EQ(wTokenInt, 7);
        }
        wReadToken();
    }

    // A kind that names nothing a program may write.
    wSymbolNew("obj", wGlobalScope, W_KIND_OBJECT);
    // errorOf loads a new source but leaves the symbol table alone, so the name is found and its
    // kind refused.
    EXPECT_EQ(errorOf("obj"), "5:Error de tipo de dato: obj");

    // Keywords are defined once: a second definition is refused.
    try {
        // "abstract" is the first keyword defined, so it is the first to clash and the one named
        // in the message.
        wInitKeywords();
        ADD_FAILURE() << "keywords defined twice";
    } catch (const wError &e) {
        EXPECT_EQ(e.category, W_ERR_INTERNAL);
        EXPECT_STREQ(e.message, "wInitKeywords: keyword abstract ya ha sido declarado como un keyword");
    }
}

TEST_F(Lexer, ExpectTokenReportsWhatCame) {
    loadText("if x then\n");
    wLexerStart();
    // On a match it reads on, which leaves x as the current token; on a mismatch it raises an
    // error naming both the wanted and the found text.
    wExpectToken(wTok::If, "If");
    EXPECT_EQ(wToken, wTok::Undeclared);
    try {
        wExpectToken(wTok::Then, "Then");
        ADD_FAILURE();
    } catch (const wError &e) {
        EXPECT_EQ(e.category, W_ERR_SYNTAX);
        EXPECT_STREQ(e.message, "Se esperaba Then, no \"x\"");
    }
}

TEST_F(Lexer, DeclarationScanWalksLineStarts) {
    loadText("sub f(a = g(1, [2, 3]), b)\n  dim x\n\n");
    // Moves to the first token of the next line, skipping the rest of the current one. It returns
    // -1 while there is a line and 0 when the source has ended.
    ASSERT_EQ(wScanLineStart(), -1);
    EXPECT_EQ(wToken, wTok::SubKw);
    while (wToken != wTok::Eq) wReadToken();
    wReadToken();
    // Commas inside the nested parentheses and brackets of g(1, [2, 3]) are passed over; the scan
    // stops at the comma that separates the parameters.
    wSkipScanExpression();
    EXPECT_EQ(wToken, ',');
    wReadToken();
    wSkipScanExpression();  // "b" up to ")"
    EXPECT_EQ(wToken, ')');
    ASSERT_EQ(wScanLineStart(), -1);
    EXPECT_EQ(wToken, wTok::Dim);
    ASSERT_EQ(wScanLineStart(), -1);
    // An empty line still counts as a line start, and its first token is Eol.
    EXPECT_EQ(wToken, wTok::Eol);
    EXPECT_EQ(wScanLineStart(), 0);
    wSkipScanExpression();  // at the end of the source it stops
    EXPECT_EQ(wReadToken(), wTok::Eof);
}

TEST(Keywords, TableInDefiningOrder) {
    EXPECT_STREQ(wKeywordTable[0].name, "abstract");
    EXPECT_STREQ(wKeywordTable[wKeywordCount - 1].name, "pag");
    // An entry with a null name follows the last keyword, so the table can be walked without the
    // count.
    EXPECT_EQ(wKeywordTable[wKeywordCount].name, nullptr);
    // Two spellings may share one token code, so a code does not lead back to a single name.
    EXPECT_EQ(wKeywordToken("const"), wKeywordToken("constant"));
    EXPECT_EQ(wKeywordToken("nothing"), wTok::Nothing);
    EXPECT_EQ(wKeywordToken("shl"), -955);
    // 0 means no keyword. The whole word has to match: "pag" is in the table, but "pagina" is not
    // found through it.
    EXPECT_EQ(wKeywordToken("pagina"), 0);
}

}  // namespace
