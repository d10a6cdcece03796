#include "engine/lexer.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/error.h"
#include "engine/source.h"
#include "engine/symbol.h"
#include "engine/text.h"

int32_t wToken = wTok::Eol;
char wTokenText[wTokenTextSize];
float wTokenNumber = 0;
int32_t wTokenInt = 0;
wSymbol *wTokenSymbol = nullptr;
int32_t wLineIndex = 0;
int32_t wColumn = -2;
const char *wLineText = nullptr;
unsigned char wAtEof = 0;
unsigned char wOptionBackslash = 1;

namespace {

constexpr char kEolText[] = "fin de linea";
size_t textLength = 0;

constexpr bool isDigit(int c) { return c >= '0' && c <= '9'; }
constexpr bool isLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isHexDigit(int c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
constexpr int lower(int c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }

// For each byte, its lower-case form when it is a name character, else 0: the name reader
// walks a name with one look per character.
constexpr auto kNameLower = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c)
        if (isLetter(c) || isDigit(c) || c == '$' || c == '_') t[static_cast<size_t>(c)] = static_cast<unsigned char>(lower(c));
    return t;
}();

bool isNameChar(int c) { return c >= 0 && c < 256 && kNameLower[static_cast<size_t>(c)] != 0; }

void textClear() {
    textLength = 0;
    wTokenText[0] = '\0';
}

// The buffer is bounded: a longer token is a syntax error, never an overflow.
void textPut(int c) {
    if (textLength + 1 >= static_cast<size_t>(wTokenTextSize))
        wErrorRaise(W_ERR_SYNTAX, "Elemento demasiado largo: más de %d caracteres"_cp, wTokenTextSize - 1);
    wTokenText[textLength++] = static_cast<char>(c);
    wTokenText[textLength] = '\0';
}

void textSet(const char *s) {
    const size_t n = std::strlen(s);
    if (n + 1 > static_cast<size_t>(wTokenTextSize)) {
        textClear();
        while (*s) textPut(*s++);  // raises the error of a token too long
    }
    std::memcpy(wTokenText, s, n + 1);
    textLength = n;
}

// A literal's text, its length known: every line end sets the same one.
template <size_t N>
void textSetLiteral(const char (&s)[N]) {
    static_assert(N <= static_cast<size_t>(wTokenTextSize));
    std::memcpy(wTokenText, s, N);
    textLength = N - 1;
}

// Character k places after wColumn in the current line, or -1.
int peekAt(int k) {
    if (wColumn == -2 || !wLineText) return -1;
    for (int i = 1; i <= k; ++i)
        if (wLineText[wColumn + i] == '\0') return -1;
    return static_cast<unsigned char>(wLineText[wColumn + k]);
}

// The character just read ends its line: the LF, or a lone CR the file ended with.
bool atLineEnd(int c) { return c == '\n' || (c == '\r' && peekAt(1) < 0); }

int32_t endOfLine() {
    wColumn = -2;
    textSetLiteral(kEolText);
    return wToken = wTok::Eol;
}

int32_t blockComment() {
    for (;;) {
        int c = wReadChar();
        if (c < 0) break;  // never closed: ends with the source
        if (c == '*' && wPeekChar() == '/') {
            wReadChar();
            break;
        }
    }
    textSetLiteral(kEolText);
    return wToken = wTok::Eol;
}

constexpr struct {
    char code;
    char value;
} kEscapes[] = {{'n', '\n'}, {'t', '\t'}, {'r', '\r'}, {'\'', '\''}, {'"', '"'}, {'\\', '\\'}};

[[noreturn]] void unclosedString() {
    wErrorRaise(W_ERR_SYNTAX, "Fin de linea encontrada antes de cerrar una comilla");
}

int32_t stringLiteral() {
    textClear();
    for (;;) {
        int c = wReadChar();
        if (c < 0 || atLineEnd(c)) unclosedString();
        if (c == '"') break;
        if (c == '\\') {
            int e = wReadChar();
            if (e < 0 || atLineEnd(e)) unclosedString();
            bool known = false;
            for (const auto &esc : kEscapes)
                if (esc.code == e) {
                    textPut(esc.value);
                    known = true;
                }
            if (known) continue;
            if (wOptionBackslash) wErrorRaise(W_ERR_SYNTAX, "Codigo de escape desconocido: \\%c", e);
            textPut('\\');
            c = e;
        }
        textPut(c);
    }
    return wToken = wTok::String;
}

// A decimal literal reads right whatever the C library's decimal separator: the larger of
// the readings with "." and with ",".
float decimalValue(const char *text) {
    std::string comma = text;
    for (char &ch : comma)
        if (ch == '.') ch = ',';
    double a = std::atof(text), b = std::atof(comma.c_str());
    return static_cast<float>(a > b ? a : b);
}

int32_t numberLiteral(int first) {
    if (first == '0' && (wPeekChar() == 'x' || wPeekChar() == 'X')) {
        textPut(wReadChar());
        uint32_t v = 0;
        bool tooWide = false;
        while (isHexDigit(wPeekChar())) {
            int d = wReadChar();
            textPut(d);
            if (v > 0x0FFFFFFFu) tooWide = true;
            v = v * 16 + static_cast<uint32_t>(isDigit(d) ? d - '0' : lower(d) - 'a' + 10);
        }
        if (tooWide) wErrorRaise(W_ERR_SYNTAX, "El literal hexadecimal %s no cabe en 32 bits", wTokenText);
        wTokenInt = static_cast<int32_t>(v);
        return wToken = wTok::Hex;
    }
    while (isDigit(wPeekChar())) textPut(wReadChar());
    if (wPeekChar() == '.') {
        textPut(wReadChar());
        while (isDigit(wPeekChar())) textPut(wReadChar());
    }
    wTokenNumber = decimalValue(wTokenText);
    return wToken = wTok::Number;
}

int32_t afterDot() {
    int d = wPeekChar();
    if (isDigit(d)) {
        while (isDigit(wPeekChar())) textPut(wReadChar());
        wTokenNumber = std::strtof(wTokenText, nullptr);
        return wToken = wTok::Number;
    }
    if (isLetter(d)) {
        textClear();
        while (isNameChar(wPeekChar())) textPut(lower(wReadChar()));
        return wToken = wPeekChar() == '(' ? wTok::Method : wTok::Property;
    }
    if (d == '.' && peekAt(2) == '.') {
        wReadChar();
        wReadChar();
        textSet("...");
        return wToken = wTok::Ellipsis;
    }
    return wToken = '.';
}

// How far a look-ahead walks: a chain is short, so a walk that has not ended after this
// many characters is no chain. Without a bound, every name of a source full of unclosed
// "[" would walk to the end of the source.
constexpr int kChainLookAhead = 1024;

// Walks a member chain from the current character without moving the reader: name
// characters and "." outside brackets, anything inside them (a bracket may span lines).
// True when the walk stops at `stop`.
bool chainAhead(int stop) {
    constexpr int kTooFar = -2;
    int walked = 0;
    int32_t line = wLineIndex;
    int col = wColumn;
    const char *t = wLineText;
    auto next = [&]() -> int {
        if (++walked > kChainLookAhead) return kTooFar;
        if (t[col + 1] == '\0') {
            if (line >= wSourceCount()) return -1;
            t = wSourceLineText(++line);
            col = 0;
        } else {
            ++col;
        }
        return static_cast<unsigned char>(t[col]);
    };
    int depth = 0;
    int c = static_cast<unsigned char>(t[col]);
    for (;;) {
        if (depth == 0) {
            if (c == stop) return true;
            if (c == '[') depth = 1;
            else if (!isNameChar(c) && c != '.') return false;
        } else if (c == '[') {
            ++depth;
        } else if (c == ']') {
            --depth;
        } else if (c == '"') {
            bool escaped = false;
            for (;;) {
                c = next();
                if (c == kTooFar) return false;
                if (c < 0 || c == '\n')
                    wErrorRaise(W_ERR_SYNTAX, "Fin de linea encontrado antes de cerrar comillas");
                if (escaped) escaped = false;
                else if (c == '\\') escaped = true;
                else if (c == '"') break;
            }
        } else if (c == '\'' || (c == '/' && t[col + 1] == '/')) {
            col = static_cast<int>(std::strlen(t)) - 1;  // the comment ends the line
        }
        c = next();
        if (c < 0) return false;
    }
}

// What a name is: its symbol in the current scope, or a keyword while there is no table.
struct NameInfo {
    int32_t kind;  // -1: not declared
    int32_t value;
    wSymbol *symbol;
};

NameInfo lookUp(const char *text, uint32_t hash) {
    if (wGlobalScope) {
        wSymbol *s = wSymbolFindHashed(text, hash, wCurrentScope);
        if (!s) return {-1, 0, nullptr};
        return {s->kind, s->value, s};
    }
    int32_t code = wKeywordToken(text);
    return code ? NameInfo{W_KIND_KEYWORD, code, nullptr} : NameInfo{-1, 0, nullptr};
}

// Kinds of symbol and the token each gives (keywords and constants are handled apart).
constexpr int32_t kKindTokens[] = {
    0, 0, 0, wTok::Variable, wTok::Const, wTok::Builtin, wTok::Function, wTok::Sub, wTok::Class, wTok::Class,
};

// The name in wTokenText, whose full hash is `hash`.
int32_t classifyName(uint32_t hash) {
    NameInfo info = lookUp(wTokenText, hash);
    if (info.kind < 0) return wToken = wPeekChar() == '(' ? wTok::UndeclaredCall : wTok::Undeclared;
    if (info.kind == W_KIND_KEYWORD) {
        if (info.value == wTok::End && wRestOfStatementBlank()) return wToken = wTok::EndAlone;
        return wToken = info.value;
    }
    if (info.kind == W_KIND_PREDEFINED) {
        wTokenInt = info.value;
        return wToken = wTok::Constant;
    }
    if (info.kind >= W_KIND_VARIABLE && info.kind <= W_KIND_BUILTIN_CLASS) {
        wTokenSymbol = info.symbol;
        return wToken = kKindTokens[info.kind];
    }
    wErrorRaise(W_ERR_SYNTAX, "Error de tipo de dato: %s", wTokenText);
}

int32_t name(int32_t previous, int first) {
    // The name is read in place: its characters run from the current one to the first that
    // is no name character, within the line (every line ends in its line end).
    const char *start = wLineText + wColumn;
    const char *end = start + 1;
    while (kNameLower[static_cast<unsigned char>(*end)]) ++end;
    // Only a "." or a "[" right after the name (or a line without its end) can start a
    // member chain; anything else ends the look-ahead at once.
    const bool mayChain = *end == '.' || *end == '[' || *end == '\0';
    if (mayChain && previous != wTok::ChainCall && previous != wTok::Chain && chainAhead('.')) {
        wToken = chainAhead('(') ? wTok::ChainCall : wTok::Chain;
        wUnreadChar();  // the name itself is the next token
        textClear();
        return wToken;
    }
    const auto length = static_cast<size_t>(end - start);
    if (length + 1 > static_cast<size_t>(wTokenTextSize)) {
        textClear();
        textPut(lower(first));
        while (isNameChar(wPeekChar())) textPut(lower(wReadChar()));  // raises "too long"
    }
    // Lower-cased and hashed in one walk, for the look-up.
    uint32_t hash = 0;
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = kNameLower[static_cast<unsigned char>(start[i])];
        wTokenText[i] = static_cast<char>(c);
        hash = wSymbolHashStep(hash, c);
    }
    wTokenText[length] = '\0';
    textLength = length;
    wColumn += static_cast<int32_t>(length) - 1;
    return classifyName(hash);
}

// An operator that may be followed by "=" to assign: +=, -=, *=, /=, \=, %=, &=.
int32_t maybeAssign(int c) {
    wTokenInt = c;
    if (wPeekChar() != '=') return wToken = c;
    textPut(wReadChar());
    return wToken = wTok::OpAssign;
}

// "<" or ">" and what may follow it.
int32_t comparison(int c) {
    struct Pair {
        char first, second;
        int32_t token;
    };
    static constexpr Pair kPairs[] = {
        {'<', '<', wTok::Shl}, {'<', '=', wTok::Le}, {'<', '>', wTok::Ne},
        {'>', '=', wTok::Ge},  {'>', '>', wTok::Shr},
    };
    int d = wPeekChar();
    for (const Pair &p : kPairs)
        if (p.first == c && p.second == d) {
            textPut(wReadChar());
            return wToken = p.token;
        }
    return wToken = c == '<' ? wTok::Lt : wTok::Gt;
}

}  // namespace

void wLexerRewind() {
    wLineIndex = 0;
    wColumn = -2;
    wLineText = nullptr;
    wAtEof = 0;
    wToken = wTok::Eol;
    wTokenSymbol = nullptr;
    textClear();
}

void wLexerInit() {
    wLexerRewind();
    wOptionBackslash = 1;
}

int32_t wLexerStart() {
    wLexerRewind();
    wReadToken();
    if (wToken == '#') {
        int c;
        while ((c = wReadChar()) >= 0 && !atLineEnd(c) && c != ':') {}
        if (c >= 0) wUnreadChar();
        wReadToken();
    }
    return wToken;
}

int wReadChar() {
    wAtEof = 0;
    if (wColumn != -2 && wLineText && wLineText[wColumn + 1] != '\0') {
        ++wColumn;
        return static_cast<unsigned char>(wLineText[wColumn]);
    }
    wColumn = -1;
    if (wLineIndex >= wSourceCount()) {
        wLineText = nullptr;
        wAtEof = 1;
        return -1;
    }
    wLineText = wSourceLineText(++wLineIndex);
    wColumn = 0;
    return static_cast<unsigned char>(wLineText[0]);
}

void wUnreadChar() { --wColumn; }

int wPeekChar() { return peekAt(1); }

int wRestOfStatementBlank() {
    if (wColumn == -2 || !wLineText) return 1;
    const char *p = wLineText + wColumn + 1;
    while (*p == ' ' || *p == '\t') ++p;
    return *p == ':' || *p == '\n' || *p == '\0' || (*p == '\r' && p[1] == '\0');
}

int32_t wReadToken() {
    int32_t previous = wToken;
    textClear();
    wTokenSymbol = nullptr;
    int c;
    do c = wReadChar();
    while (c == ' ' || c == '\t');
    if (c < 0) {
        textSet("end-of-file");
        return wToken = wTok::Eof;
    }
    if (c == '\'' || atLineEnd(c)) return endOfLine();
    textPut(c);
    switch (c) {
    case '!':
        if (wPeekChar() != '=') return wToken = c;
        textPut(wReadChar());
        return wToken = wTok::Ne;
    case '%': case '&': case '*': case '+': case '-': case '\\':
        return maybeAssign(c);
    case '/':
        if (wPeekChar() == '*') return blockComment();
        if (wPeekChar() == '/') return endOfLine();
        return maybeAssign(c);
    case '"':
        return stringLiteral();
    case '.':
        return afterDot();
    case '<': case '>':
        return comparison(c);
    case '=':
        return wToken = wTok::Eq;
    default:
        if (isDigit(c)) return numberLiteral(c);
        if (isNameChar(c)) return name(previous, c);
        return wToken = c;
    }
}

void wNextToken() { wReadToken(); }

void wExpectToken(int32_t code, const char *description) {
    if (wToken != code) wErrorRaise(W_ERR_SYNTAX, "Se esperaba %s, no \"%s\"", description, wTokenText);
    wReadToken();
}

int wTokenIs(int32_t code) { return wToken == code; }

int wScanLineStart() {
    if (wLineIndex >= wSourceCount()) return 0;
    wColumn = -2;
    wToken = wTok::Eol;
    wReadToken();
    return -1;
}

void wSkipScanExpression() {
    int depth = 0;
    while (wToken != wTok::Eof) {
        if (depth == 0 && (wToken == ',' || wToken == ')')) return;
        if (wToken == '(' || wToken == '[' || wToken == '{') ++depth;
        else if ((wToken == ')' || wToken == ']' || wToken == '}') && depth > 0) --depth;
        wReadToken();
    }
}
