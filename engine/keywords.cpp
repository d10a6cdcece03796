/*
 * Holds the keyword spellings with their token codes and serves them in two ways: a linear search
 * by name, and a copy of each row into the global scope as a symbol. The lexer uses the search
 * only while no global scope exists; after that it finds keywords through the same symbol look-up
 * as other names.
 */
#include "engine/keywords.h"

#include <cstring>

#include "engine/error.h"
#include "engine/symbol.h"

// Synonyms share a code (const/constant, elseif/elsif); `nothing` is the nothing literal.
const wKeyword wKeywordTable[wKeywordCount + 1] = {
    {"abstract", wTok::Abstract}, {"and", wTok::And},         {"as", wTok::As},
    {"break", wTok::Break},       {"case", wTok::Case},       {"catch", wTok::Catch},
    {"class", wTok::ClassKw},     {"close", wTok::Close},     {"const", wTok::ConstKw},
    {"constant", wTok::ConstKw},  {"continue", wTok::Continue}, {"dim", wTok::Dim},
    {"do", wTok::Do},             {"each", wTok::Each},       {"else", wTok::Else},
    {"elseif", wTok::ElseIf},     {"elsif", wTok::ElseIf},    {"end", wTok::End},
    {"erase", wTok::Erase},       {"exit", wTok::Exit},       {"finally", wTok::Finally},
    {"for", wTok::For},           {"function", wTok::FunctionKw}, {"global", wTok::Global},
    {"if", wTok::If},             {"in", wTok::In},           {"inherits", wTok::Inherits},
    {"input", wTok::Input},       {"inv", wTok::Inv},         {"is", wTok::Is},
    {"line", wTok::Line},         {"me", wTok::Me},           {"mod", wTok::Mod},
    {"mybase", wTok::MyBase},     {"new", wTok::New},         {"next", wTok::Next},
    {"noconsole", wTok::NoConsole}, {"not", wTok::Not},       {"nothing", wTok::Nothing},
    {"open", wTok::Open},         {"option", wTok::Option},   {"or", wTok::Or},
    {"output", wTok::Output},     {"print", wTok::Print},     {"qbasic", wTok::QBasic},
    {"redo", wTok::Redo},         {"return", wTok::Return},   {"select", wTok::Select},
    {"self", wTok::Self},         {"shared", wTok::Shared},   {"shl", wTok::Shl},
    {"shr", wTok::Shr},           {"static", wTok::Static},   {"step", wTok::Step},
    {"sub", wTok::SubKw},         {"then", wTok::Then},       {"throw", wTok::Throw},
    {"to", wTok::To},             {"try", wTok::Try},         {"until", wTok::Until},
    {"virtual", wTok::Virtual},   {"wend", wTok::Wend},       {"while", wTok::While},
    {"xor", wTok::Xor},           {"pag", wTok::Pag},         {nullptr, 0},
};

// The comparison is exact, so "if" gives -981 but "If" gives 0. Zero can mean no match because
// each row before the null one has a negative code.
int32_t wKeywordToken(const char *name) {
    for (const wKeyword *k = wKeywordTable; k->name; ++k)
        if (std::strcmp(k->name, name) == 0) return k->token;
    return 0;
}

void wInitKeywords() {
    for (const wKeyword *k = wKeywordTable; k->name; ++k) {
        // Names must be unique, codes need not be: elseif and elsif both register with -991. A
        // clash raises midway, with the earlier rows already defined.
        if (wSymbol *found = wSymbolFind(k->name, wCurrentScope))
            wErrorRaise(W_ERR_INTERNAL, "wInitKeywords: keyword %s ya ha sido declarado como %s", k->name,
                        wSymbolKindText(found->kind));
        // The lexer returns this value as the token, so `while` reads as -943; only `end` may turn
        // into EndAlone there.
        wSymbolNew(k->name, wGlobalScope, W_KIND_KEYWORD)->value = k->token;
    }
}
