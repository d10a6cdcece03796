// The one-pass compiler. Compilation is two walks over the source-line table: the
// declaration scan enters every Sub, Function, method and class into the symbol table, so
// that a call may come before the definition; the main pass compiles every statement into
// the main program's code words, and routine and class definitions met on the way into
// their own symbols.
//
//     wParserInit();               // once, at engine start-up
//     wScanDeclarations();
//     wCode *main = wCompileMain(); // the caller appends END and takes the words
//
// Every error is a syntax error (category 5) raised at once with the position of the
// current token, except argument-count errors (category 3); there is no recovery.
#pragma once

#include <cstdint>

struct wCode;
struct wSymbol;

// Options, process-wide, set by the Option statement for the code compiled after it.
// (Option Backslash is the lexer's wOptionBackslash; Option Stack is wMaxCallDepth.)
extern unsigned char wOptionExplicit;  // an undeclared name is an error (default off)
extern unsigned char wOptionStrict;    // a method of the class being compiled needs "Me." (default off)

// Creates the compiler's label and block stacks and sets the options to their defaults.
// A later call starts them afresh.
void wParserInit();

// Enters every routine and class declared at the start of a line into the symbol table
// (honouring "pag" lines and checking abstract methods at each End Class); leaves the
// lexer at the start of the source and the namespace as it found it.
void wScanDeclarations();

// Compiles the whole source; returns the main program's code (the caller owns it and
// appends END). A first line beginning with "#" is skipped.
wCode *wCompileMain();

// Checks an argument count against a routine's counts (category 3 when it does not fit)
// and returns it. Used by the compiler for calls by name and by wCallRoutine at run time.
int32_t wCheckArgCount(const wSymbol *routine, int32_t count);
