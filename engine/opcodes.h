// The opcodes of the code words, in number order, one line each: name, operand words that
// follow the opcode, whether the compiler emits it, and what it does. Operand letters:
//   l source line index   n count            a argument number   k literal number
//   i integer value       v variable slot    s symbol number     p property index
//   t type symbol number  f first key        m access mode       j jump offset
//   o the opcode word of a jump whose offset follows (read past by the loop opcodes)
// A jump offset d in the word at position p means the target word p + d. Access modes are
// GET, SET, LVAL and the seven operator-assignment opcodes ADD_SET .. CONCAT_SET.
#pragma once

#include <cstdint>

// clang-format off
#define W_OPCODES(X) \
    X(UNDEFINED,    "",      0, "never emitted") \
    X(NOOP,         "",      0, "never emitted; the last opcode after And/Or") \
    X(TRACE,        "l",     1, "a statement of source line l starts") \
    X(HALT,         "",      1, "stop every script call back to the host") \
    X(END,          "",      1, "end of the program: as HALT") \
    X(DROP,         "n",     1, "drop n cells") \
    X(MISSING,      "a",     1, "push 1 when argument a was not passed, else 0") \
    X(FIRSTTIME,    "",      1, "push 1 in the routine's first call, else 0") \
    X(NOTHING,      "",      1, "push nothing") \
    X(LITERAL,      "k",     1, "push literal k of the pool") \
    X(EMPTYSTRING,  "",      1, "push the empty string") \
    X(INT,          "i",     1, "push the number i") \
    X(FORPREP,      "vvoj",  1, "For with Step: pop step, limit, start; skip the loop when done") \
    X(FORPREP1,     "vvoj",  1, "For with step 1: pop limit, start; skip the loop when done") \
    X(FORSTEP,      "vvoj",  1, "Next with Step: add the step; jump back while in range") \
    X(FORSTEP1,     "vvoj",  1, "Next with step 1: add 1; jump back while in range") \
    X(FOREACHPREP,  "vvvoj", 1, "For Each: pop the collection, first step; skip when none") \
    X(FOREACHLOOP,  "vvvoj", 1, "For Each: next step; jump back while one is produced") \
    X(ROUTINE,      "s",     1, "push a routine cell for symbol s") \
    X(CALL,         "nn",    1, "pop the routine; call it with argc arguments, nres results") \
    X(RETURN,       "",      1, "leave the routine") \
    X(FILECLOSE,    "",      1, "pop a file number and close that file") \
    X(FILECLOSEALL, "",      1, "close every script file") \
    X(FILEOPEN,     "",      1, "pop file number, mode and path; open the file") \
    X(FILEREAD,     "",      1, "Line Input #: pop target and file number; read a line") \
    X(READ,         "",      1, "Input: pop target; read a keyboard line into it") \
    X(REDIRECT,     "",      1, "pop a file number; PRINT writes to that file") \
    X(STDIO,        "",      1, "PRINT writes to the console again") \
    X(PRINT,        "",      1, "pop a value and print its text") \
    X(PRINTLN,      "",      1, "as PRINT, then a line end") \
    X(PRINTTAB,     "",      1, "as PRINT, then a blank") \
    X(EMITTAB,      "",      1, "a blank to the console") \
    X(EMITLN,       "",      1, "a line end to the console") \
    X(JMP,          "j",     1, "jump") \
    X(JMPT,         "j",     1, "pop a value; jump when it is true") \
    X(JMPF,         "j",     1, "pop a value; jump when it is false") \
    X(JMPONT,       "j",     1, "true top: jump keeping it; else drop it (Or)") \
    X(JMPONF,       "j",     1, "false top: jump keeping it; else drop it (And)") \
    X(JSR,          "j",     1, "push the return position; jump (Finally blocks)") \
    X(RET,          "",      1, "return after the last JSR") \
    X(STARTCATCH,   "j",     1, "push a Try record; an error continues at the target") \
    X(ENDCATCH,     "j",     1, "pop the innermost Try record; jump") \
    X(JMPCATCHF,    "j",     1, "pop a category; jump unless it is the last error's") \
    X(THROW,        "",      1, "pop a category; raise a user error of it") \
    X(RETHROW,      "",      1, "raise the last error again") \
    X(EXCEPTION,    "",      1, "push the category of the last error") \
    X(DTOR,         "",      1, "pop an object; run its finalize method") \
    X(DELETE,       "",      0, "not used") \
    X(VIRTUAL,      "k",     1, "push the method named by literal k of the value pointed at") \
    X(MYVIRTUAL,    "k",     1, "push the method named by literal k of Me's class") \
    X(CALLMETHOD,   "nn",    1, "pop method and receiver; call with argc, nres") \
    X(CALLMYMETHOD, "nn",    1, "pop the method; call it on Me with argc, nres") \
    X(NEW,          "sn",    1, "new instance of class s; its constructor takes n arguments") \
    X(NEWTEMP,      "sn",    1, "as NEW, the instance managed") \
    X(POWER,        "",      1, "left ^ right") \
    X(NEGATE,       "",      1, "top := -top") \
    X(ADD,          "",      1, "left + right") \
    X(SUB,          "",      1, "left - right") \
    X(MUL,          "",      1, "left * right") \
    X(DIV,          "",      1, "left / right") \
    X(IDIV,         "",      1, "floor(left / right)") \
    X(MOD,          "",      1, "left Mod right, on integer parts") \
    X(SHL,          "",      1, "left << right") \
    X(SHR,          "",      1, "left >> right") \
    X(INV,          "",      1, "bitwise inverse") \
    X(CONCAT,       "",      1, "left & right as text") \
    X(OR_BITS,      "",      1, "bitwise or of the integer parts") \
    X(AND_BITS,     "",      0, "not used") \
    X(ADD_SET,      "",      1, "access mode: target += popped") \
    X(SUB_SET,      "",      1, "access mode: target -= popped") \
    X(MUL_SET,      "",      1, "access mode: target *= popped") \
    X(DIV_SET,      "",      1, "access mode: target /= popped") \
    X(IDIV_SET,     "",      1, "access mode: target \\= popped") \
    X(MOD_SET,      "",      1, "access mode: target %= popped") \
    X(CONCAT_SET,   "",      1, "access mode: target &= popped") \
    X(EQ,           "",      1, "left = right") \
    X(NE,           "",      1, "left <> right") \
    X(LT,           "",      1, "left < right") \
    X(LE,           "",      1, "left <= right") \
    X(GT,           "",      1, "left > right") \
    X(GE,           "",      1, "left >= right") \
    X(NOT,          "",      1, "1 when the integer part of the top is 0, else 0") \
    X(DUP,          "",      0, "not used") \
    X(AND,          "",      0, "not used (And is JMPONF)") \
    X(OR,           "",      0, "not used (Or is JMPONT)") \
    X(XOR,          "",      1, "left Xor right") \
    X(CASERANGE,    "vj",    1, "pop high, low; jump when low <= slot v <= high") \
    X(CASE,         "vj",    1, "pop a value; jump when slot v equals it") \
    X(IN,           "",      1, "left In right") \
    X(CREATEARRAY,  "n",     1, "pop n bounds; push a new array") \
    X(INITARRAY,    "n",     1, "pop an initial value and n bounds; push a filled array") \
    X(ERASEARRAY,   "",      1, "pop an array; reset every element") \
    X(CREATETABLE,  "",      1, "push a new table") \
    X(SETLIST,      "fn",    1, "insert the top n values under keys f.. into the container") \
    X(SETMAP,       "n",     1, "insert the top n key/value pairs into the table") \
    X(CREATELIST,   "n",     1, "push a new list of n nothing cells") \
    X(GETSLICE,     "",      1, "pop end, start; slice the collection on top") \
    X(SETSLICE,     "",      0, "not used") \
    X(FREE,         "v",     1, "clear slot v") \
    X(VARIABLE,     "vm",    1, "target: slot v; apply mode m") \
    X(INDEX,        "nm",    1, "target: element at n indexes of the collection below; mode m") \
    X(PROP,         "pm",    1, "target: property p of Me; mode m") \
    X(PROPBYNAME,   "km",    1, "target: property named by literal k of the value pointed at") \
    X(ME,           "m",     1, "push Me when m is GET") \
    X(GET,          "",      1, "access mode: push the target") \
    X(SET,          "",      1, "access mode: pop into the target") \
    X(LVAL,         "",      1, "access mode: push a pointer to the target") \
    X(SETTYPE,      "vt",    1, "declare slot v of type t and enforce it")
// clang-format on

namespace wOp {
// Only the first argument is used here: each row of the list shrinks to its bare name and a comma.
// The name passes through as an ordinary token, so a macro of the same name visible at this point
// (a platform header that defines DELETE or IN, say) would replace it and change or break the
// enumerator.
#define W_OPCODE_ENUM(name, operands, emitted, comment) name,
// No enumerator is given a value, so an opcode's number is simply its position in the list:
// UNDEFINED is 0, NOOP 1, TRACE 2. A row added or removed in the middle renumbers every opcode
// after it, which matters to whatever relies on the old numbers. Count comes after the last row
// and so equals the number of opcodes. The enum is unscoped inside its namespace: names need the
// wOp:: prefix, yet convert to int32_t without a cast.
enum Code : int32_t { W_OPCODES(W_OPCODE_ENUM) Count };
#undef W_OPCODE_ENUM
}  // namespace wOp

// Describes the shape of an instruction as data, so that code which walks or prints the code words
// needs no switch over opcodes. The order of the fields is the order in which the row macro fills
// them; moving one means changing that macro too.
struct wOpcodeInfo {
    // The opcode's name as spelled in the list, without the namespace prefix: "JMP", not
    // "wOp::JMP".
    const char *name;
    // The string's length is the number of words to step over after the opcode, so an opcode with
    // "" is one word long. FORPREP has "vvoj": placed at word 20, its slots are words 21 and 22,
    // the loop opcode 23 and the jump offset 24, and the next instruction starts at 25. An offset
    // of 10 there leads to word 34, since it counts from its own word and not from the opcode.
    const char *operands;  // one letter per operand word (see above)
    // False for the rows marked 0, such as DELETE, AND_BITS and SETSLICE. They stay in the list
    // because they hold a number: without the DELETE row, VIRTUAL and everything after it would
    // move down by one.
    bool emitted;
    // The description from the list, a string literal that lives as long as the program.
    // Backslashes are escaped there, so the text of IDIV_SET reads "target \= popped".
    const char *comment;
};

// Built from the same list as the enum, so the row at index n describes opcode n and the two
// cannot drift apart. The array takes its length from the rows. Being inline, it is one object
// shared by all the sources that include this header, and a row's address is the same in each of
// them.
inline constexpr wOpcodeInfo wOpcodeTable[] = {
#define W_OPCODE_ROW(name, operands, emitted, comment) {#name, operands, emitted != 0, comment},
    W_OPCODES(W_OPCODE_ROW)
#undef W_OPCODE_ROW
};

// Adding or removing an opcode stops the build here until 108 is changed on purpose, a reminder
// that the later opcodes have been renumbered.
static_assert(wOp::Count == 108 && sizeof wOpcodeTable / sizeof wOpcodeTable[0] == 108);
// The count alone would miss a row added in one place and removed in another, or a row moved far
// away. These fixed points catch that: a row moved from before JMP to the end keeps the count at
// 108 but makes JMP 32.
static_assert(wOp::JMP == 33 && wOp::STARTCATCH == 40 && wOp::THROW == 43 && wOp::VIRTUAL == 48);
// ADD_SET at 68 and EQ at 75 leave exactly seven places between them, 68 to 74, for the
// operator-assignment modes. The comparisons follow from 75 to 80.
static_assert(wOp::POWER == 54 && wOp::ADD_SET == 68 && wOp::EQ == 75 && wOp::DUP == 82);
// Rows that trade places between two fixed points, such as CREATEARRAY and INITARRAY, pass all
// these checks, so the order inside a group has to be kept by hand.
static_assert(wOp::CASERANGE == 86 && wOp::SETLIST == 93 && wOp::CREATELIST == 95 && wOp::FREE == 98);
// GET, SET and LVAL take 104 to 106, apart from the other access modes at 68 to 74, so a test for
// a mode has two ranges to cover. SETTYPE at 107 is the last row, one below Count.
static_assert(wOp::GET == 104 && wOp::SETTYPE == 107);

// Row of an opcode, or null for a number that is no opcode.
inline const wOpcodeInfo *wOpcodeAt(int32_t op) {
    // The lower bound matters because the number is signed: -1 would otherwise index before the
    // table. 107 gives the row of SETTYPE, 108 gives null. Opcodes that are not emitted still have
    // a row, so a result that is not null does not mean that the compiler produces the opcode. The
    // row belongs to the table and is not freed.
    return op >= 0 && op < wOp::Count ? &wOpcodeTable[op] : nullptr;
}
