// The symbol table: every name a script can use (keywords, constants, variables, routines,
// classes with their properties and methods, and the global scope itself) with its scope
// and its namespace. Symbols are reached by number (1-based position in the table); code
// words, scopes, parent links and child lists store numbers, not pointers.
//
// Names are grouped into namespaces: the program text of a book puts each page's code under
// the page's name and the shared code under "global"; what is defined before the first
// "pag" line (keywords, builtins, constants, a plain script) has the empty namespace.
#pragma once

#include <cstdint>

#include "engine/memory.h"

struct wCode;

// A builtin pops its own arguments from the data stack and pushes its result (the same
// type as in builtin_table.h; repeating the alias keeps this header free of that table).
using wBuiltinRoutine = void (*)();

enum wSymbolKind : int32_t {
    W_KIND_UNDEFINED = 0,
    W_KIND_KEYWORD = 1,
    W_KIND_PREDEFINED = 2,    // predefined constant, value = literal number
    W_KIND_VARIABLE = 3,      // also a property
    W_KIND_CONSTANT = 4,      // Const
    W_KIND_BUILTIN = 5,       // builtin routine or builtin method
    W_KIND_FUNCTION = 6,      // also the global scope "_global"
    W_KIND_SUB = 7,
    W_KIND_CLASS = 8,
    W_KIND_BUILTIN_CLASS = 9,
    W_KIND_OBJECT = 10,       // named in messages only
    W_KIND_PAGE = 11,         // named in messages only
    W_KIND_COUNT = 12,
};

// Symbol flags.
constexpr int32_t W_SYM_VALUE_TYPE = 1;  // class of a value type (its New is called like a function)
constexpr int32_t W_SYM_ABSTRACT = 4;    // abstract class or method
constexpr int32_t W_SYM_VIRTUAL = 8;     // virtual method

constexpr int wSymbolChains = 4094;

struct wSymbol {
    char *name;              // stored as given (callers pass lower case)
    int32_t number;          // own symbol number
    int32_t next;            // next symbol of the same hash chain, 0 at the end
    int32_t value;           // keyword: token number; predefined constant: literal number
    int32_t kind;            // wSymbolKind
    int32_t declaredType;    // class symbol given with As, 0 untyped
    int32_t parent;          // owning scope (the global scope is its own parent)
    int32_t childNumber;     // slot of a local, number of a property
    wPtrArray *children;     // symbol numbers of locals/parameters or properties, or null
    int32_t alias;           // variable this name stands for (Shared, Static), 0 none
    int32_t superclass;      // 0 none
    int32_t flags;           // W_SYM_*
    int32_t required;        // required argument count
    int32_t optional;        // optional argument count
    int32_t varArgs;         // nonzero: accepts any number of further arguments
    wPtrArray *members;      // symbol numbers of a class's methods, or null
    wPtrArray *code;         // finished code words; null while only referenced
    wBuiltinRoutine builtin; // native routine of a builtin
    int32_t callMarker;      // 0 never called, 1 after the first call, 2 after later ones
    char *nameSpace;         // namespace current at definition (the table's one copy of its name)
    int32_t nameSpaceId;     // that namespace's number in the table: one per name, "" first
    char *paramText;         // parameter text of a builtin (heap copy), "" otherwise (wSymbolSetParamText)
    uint32_t hash;           // full name hash, compared before the name bytes
    // What creating and freeing an instance of a class asks for every time, remembered by
    // the objects module while `factsStamp` equals wSymbolGeneration().
    uint32_t factsStamp;
    int32_t factsWindow;     // the class is the window class or derives from it
    wSymbol *factsNew;       // its "new" (wSymbolFindMember), or null
    wSymbol *factsFinalize;  // its "finalize", or null
};

// A class of a script or a builtin class (false for null).
inline bool wSymbolIsClass(const wSymbol *s) {
    return s && (s->kind == W_KIND_CLASS || s->kind == W_KIND_BUILTIN_CLASS);
}

// ---- engine state ----

// Number of the global scope "_global" (1 once the table exists, 0 before).
extern int32_t wGlobalScope;
// Scope where new symbols go: the routine or class being compiled, else the global scope.
extern int32_t wCurrentScope;
// Class being compiled or being given builtin methods, 0 otherwise (the class scope).
extern int32_t wCurrentClass;
// The current namespace: a heap C string ("" after wSymbolInit). Change it with
// wSymbolSetPage only: the table keeps what look-ups need to know of it.
extern char *wCurrentPage;

// ---- table ----

// Creates the table and the global scope; a second call raises category 2.
void wSymbolInit();
// Frees every symbol and the table, and clears the state above (tests, engine shutdown).
// The class records of the value types are cleared too. wSymbolInit may run again after.
void wSymbolReset();

// Symbol by number, null when out of range.
wSymbol *wSymbolAt(int32_t number);
// Symbols in the table (the number of the last one).
int32_t wSymbolCount();
// A number that changes whenever a symbol is defined (and so whenever what a look-up finds
// may change); never 0 while the table exists. What is remembered of a symbol under one
// generation holds until the next.
uint32_t wSymbolGeneration();
// The next symbol of a kind after symbol number `after` (0: from the start), or null.
//   for (wSymbol *s = wSymbolNextOfKind(k, 0); s; s = wSymbolNextOfKind(k, s->number))
wSymbol *wSymbolNextOfKind(int32_t kind, int32_t after);
// Text naming a kind in messages ("una variable", "un keyword" ...); kind 0's for others.
const char *wSymbolKindText(int32_t kind);
// Chain number of a name (0 to 4093).
int wSymbolHash(const char *name);
// The full hash of a name (what wSymbol::hash holds), one character at a time from 0: the
// lexer hashes a name while it reads it.
inline uint32_t wSymbolHashStep(uint32_t h, unsigned char c) { return h * 31u + c; }

// Sets the current namespace to a copy of the name (null: the empty namespace).
void wSymbolSetPage(const char *name);

// ---- look-up ----

// The symbol of that name visible from the scope, or null. Locals shadow globals, inside a
// method its class's members come before globals, a page's own globals shadow the "global"
// ones, and globals of other pages are invisible; keywords, predefined constants, builtins and builtin
// classes are visible from every namespace.
wSymbol *wSymbolFind(const char *name, int32_t scope);
// The same for a name whose full hash (wSymbolHashStep over its characters) is known.
wSymbol *wSymbolFindHashed(const char *name, uint32_t hash, int32_t scope);
// The method of that name in the class or its nearest ancestor that has one, or null.
// The methods of a class are the routine symbols whose parent it is (wClassAddMember lists
// them in that order), so one walk of the name's hash chain finds them.
wSymbol *wSymbolFindMember(const wSymbol *cls, const char *name);
// True when the class is that class or derives from it.
bool wClassIsA(const wSymbol *cls, int32_t classNumber);
// Child n of a routine or class; null when it has none; n out of range raises category 2.
wSymbol *wSymbolFindLocal(const wSymbol *symbol, int32_t n);
// Child number of the property of that name: 0 when the class has no properties; a
// missing name raises category 6.
int32_t wClassPropertyIndex(const wSymbol *cls, const char *name);

// For routine values: the name of a routine, and the Function or Sub of a name seen from
// the global scope (null for anything else). They fit the value module's routine hooks.
const char *wSymbolRoutineName(const wSymbol *routine);
wSymbol *wSymbolFindRoutine(const char *name);

// ---- definition ----

// The scope variables go into: the current scope, or the class while a class body is
// compiled at the global level (so its variables become properties).
int32_t wScopeCurrent();
// Raises category 5 unless the name may be defined in the current scope.
void wSymbolCheckNew(const char *name);
// Checks the name and creates a symbol of that kind under the parent, in the current
// namespace. Routines and classes get an empty child list, classes an empty member list.
wSymbol *wSymbolNew(const char *name, int32_t parent, int32_t kind);
// Checks the name and creates a variable in wScopeCurrent(); without an alias (0) it takes
// the scope's next slot.
wSymbol *wSymbolNewVariable(const char *name, int32_t alias);
// Gives a symbol a copy of its parameter text (null or "": none, the one empty text every
// symbol without one shares).
void wSymbolSetParamText(wSymbol *symbol, const char *text);
// Appends the symbol to the parent's children and stores its child number.
void wSymbolAddChild(wSymbol *parent, wSymbol *symbol);
// Appends a method to a class's member list.
void wClassAddMember(wSymbol *cls, wSymbol *method);
// Raises category 5 when a concrete class leaves an inherited abstract method undefined.
void wClassCheckAbstract(const wSymbol *cls);

// Code run at a routine's entry (the global scope's for the main program): for each local
// with a declared type, from the last to the first, SETTYPE slot type; then the code. The
// result replaces `code`, which it may free. `line` is the routine's first line.
wCode *wCodeAddPrologue(wCode *code, int32_t routine, int32_t line);

// ---- builtin classes and methods ----

// A builtin class in the global scope with empty member and child lists.
wSymbol *wDefineBuiltinClass(int32_t flags, wSymbol *superclass, const char *name);
// A builtin method of the class (no duplicate check). Leaves the current scope global and
// the class scope cleared.
wSymbol *wDefineBuiltinMethod(int32_t flags, wSymbol *cls, const char *name, wBuiltinRoutine routine,
                              int32_t required, int32_t optional, const char *paramText);
// A builtin method of the class of a value type (flags 0, empty parameter text).
wSymbol *wDefineTypeMethod(int32_t typeTag, const char *name, wBuiltinRoutine routine, int32_t required,
                           int32_t optional);

// Defines the classes of the value types as builtin classes (flags 1): variant first, with
// no superclass, then "nil", integer ... datetime, subclasses of variant; so, run right
// after wSymbolInit, they are symbols 2 to 13. Records each in the type's operation table,
// defines the methods every value has, and lets routine values name and find routines.
void wDefineTypeClasses();
// The class of a value type, or null before wDefineTypeClasses.
wSymbol *wTypeClassOf(int32_t typeTag);
