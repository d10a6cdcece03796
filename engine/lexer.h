// The lexer: characters of the source-line table become tokens for the one-pass compiler.
// There is no token buffer: the compiler reads the current token from the globals below
// and asks for the next one. Names are classified when they are read, by looking them up
// in the symbol table, so one word may be a keyword, a variable or a routine depending on
// what has been declared so far. Before the symbol table exists only the keyword table is
// known (every other name is undeclared).
#pragma once

#include <cstdint>

#include "engine/keywords.h"

struct wSymbol;  // the symbol table's entry

inline constexpr int wTokenTextSize = 1024;

extern int32_t wToken;                  // code of the current token (wTok)
extern char wTokenText[wTokenTextSize]; // its text: names lower-cased, strings decoded
extern float wTokenNumber;              // value of a number literal
extern int32_t wTokenInt;               // hex value, constant's literal, or operator char
extern wSymbol *wTokenSymbol;           // what a name resolved to, else null
extern int32_t wLineIndex;              // line of wSourceLines being read (0 before any)
extern int32_t wColumn;                 // last character read in it; -2: go to next line
extern const char *wLineText;           // text of line wLineIndex
extern unsigned char wAtEof;            // the table is exhausted
extern unsigned char wOptionBackslash;  // unknown escapes are errors (Option Backslash)

// Starts reading the table from its first line (state reset).
void wLexerInit();
// Back to the first line, for the declaration scan and again for the compilation.
void wLexerRewind();
// Rewinds and reads the first token; a first line that begins with "#" (an interpreter
// line) is skipped up to its line end or a ":", which becomes the current token.
int32_t wLexerStart();

int32_t wReadToken();
void wNextToken();
// Raises a syntax error "Se esperaba <description>, no "<text>"" unless the current token
// is `code`; then reads the next token.
void wExpectToken(int32_t code, const char *description);
int wTokenIs(int32_t code);

// Character level. Characters are bytes 0..255; -1 at the end of the source.
int wReadChar();
void wUnreadChar();
int wPeekChar();  // the character after wColumn in the current line, or -1
int wRestOfStatementBlank();

// For the declaration scan: 0 when all lines are read; else moves to the start of the
// next line, reads its first token and returns -1.
int wScanLineStart();
// Skips tokens up to a "," or ")" at bracket depth 0, or the end of the source.
void wSkipScanExpression();
