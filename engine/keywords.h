// Token codes of the lexer and the keyword table. Keywords become symbols of the keyword
// kind at start-up, whose value is their token code; the table below is the one list.
#pragma once

#include <cstdint>

// Token codes. A single character that is no other token stands for itself (its byte).
namespace wTok {
enum : int32_t {
    Eof = -1024,             // end of the source, text "end-of-file"
    Nothing = -1023,         // keyword `nothing`
    String = -1022,          // string literal, decoded text in wTokenText
    Hex = -1021,             // hexadecimal literal, value in wTokenInt
    Number = -1020,          // number literal, value in wTokenNumber
    Constant = -1019,        // predefined constant, literal number in wTokenInt
    Function = -1018,        // name of a Function
    Sub = -1017,             // name of a Sub
    Builtin = -1016,         // name of a builtin routine
    Const = -1015,           // name of a constant (Const)
    Variable = -1014,        // name of a variable
    Class = -1011,           // name of a class or builtin class
    Method = -1010,          // member name after "." followed directly by "("
    Property = -1009,        // member name after "." not followed by "("
    Undeclared = -1008,      // name not declared
    UndeclaredCall = -1007,  // name not declared, followed directly by "("

    // Keywords (the table in keywords.cpp names each one).
    Abstract = -1006, And = -1005, As = -1004, Break = -1003, Case = -1002, Catch = -1001,
    ClassKw = -1000, Close = -999, ConstKw = -998, Continue = -997, Dim = -995, Do = -994,
    Each = -993, Else = -992, ElseIf = -991, End = -990, Erase = -988, Exit = -987,
    Finally = -986, For = -985, FunctionKw = -983, Global = -982, If = -981, In = -980,
    Inherits = -979, Input = -978, Inv = -977, Is = -976, Line = -975, Me = -974, Mod = -973,
    MyBase = -972, New = -971, Next = -970, NoConsole = -969, Not = -968, Or = -967,
    Open = -966, Option = -965, Output = -964, Print = -963, QBasic = -962, Redo = -960,
    Return = -959, Select = -958, Self = -957, Shared = -956, Shl = -955, Shr = -954,
    Static = -953, Step = -952, SubKw = -951, Then = -950, Throw = -949, To = -948,
    Try = -947, Until = -946, Virtual = -945, Wend = -944, While = -943, Xor = -942,
    Pag = -941,

    EndAlone = -989,  // `end` with nothing more in its statement
    Eq = -940,        // "="
    Ne = -939,        // "<>" and "!="
    Gt = -938,        // ">"
    Lt = -937,        // "<"
    Ge = -936,        // ">="
    Le = -935,        // "<="
    // "<<" is Shl and ">>" is Shr, the codes of the keywords `shl` and `shr`.
    OpAssign = -934,   // +=, -=, *=, /=, \=, %=, &= (the operator character in wTokenInt)
    Ellipsis = -933,   // "..."
    ChainCall = -932,  // a member chain starts whose first break is "(" (nothing consumed)
    Chain = -931,      // a member chain starts without a call (nothing consumed)
    Eol = 10,          // end of line; a comment too
};
}  // namespace wTok

struct wKeyword {
    const char *name;  // lower case
    int32_t token;
};

inline constexpr int wKeywordCount = 65;

// The keywords in their defining order, then a row with a null name.
extern const wKeyword wKeywordTable[wKeywordCount + 1];

// Token code of a keyword (lower-case name), or 0 when the name is no keyword.
int32_t wKeywordToken(const char *name);

// Defines every keyword as a symbol of the keyword kind in the global scope, its value the
// token code. A name already declared is an internal error. Once, after the symbol table.
void wInitKeywords();
