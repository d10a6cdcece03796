#include "engine/symbol.h"

#include <cctype>
#include <cstdint>
#include <cstring>

#include "engine/code.h"
#include "engine/error.h"
#include "engine/text.h"
#include "engine/value.h"

int32_t wGlobalScope = 0;
int32_t wCurrentScope = 0;
int32_t wCurrentClass = 0;
char *wCurrentPage = nullptr;

namespace {

const char *const kKindTexts[W_KIND_COUNT] = {
    "indefinido",
    "un keyword",
    "una constante predefinida",
    "una variable",
    "una constante",
    "una rutina predefinida",
    "una funcion",
    "un sub",
    "una clase",
    "una clase predefinida",
    "un objeto",
    "una pagina",
};

wPtrArray *table = nullptr;        // symbol pointers, numbered from 1
int32_t chainHead[wSymbolChains];  // first and last symbol number of each chain
int32_t chainTail[wSymbolChains];
// The first symbol hung in a chain of its own scope or page (see chainOf and pageChainOf),
// INT32_MAX while there is none: every symbol before it hangs in the chain of its name.
int32_t firstSeparate = INT32_MAX;

// The parameter text of every symbol that has none: one empty text, never freed.
char kNoParamText[1] = {'\0'};

uint32_t hashName(const char *name) {
    uint32_t h = 0;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(name); *p; ++p) h = wSymbolHashStep(h, *p);
    return h;
}

inline wSymbol *at(int32_t n) { return static_cast<wSymbol *>(table->slots[n - 1]); }

// A routine's own names (parameters, locals, constants) are seen only from inside it. They
// hang in the chain of their name and their routine together, so that a name many
// routines share (every action list has "par1") does not make one long chain that each
// new routine walks: defining and finding a local stays as cheap as the routine is small.
// Other names (globals, classes, members) hang in the chain of their name alone.
inline bool holdsLocals(int32_t scope) {
    if (scope == wGlobalScope) return false;
    const wSymbol *s = wSymbolAt(scope);
    return s && !wSymbolIsClass(s);
}

inline int chainOf(uint32_t h, int32_t scope) {
    if (holdsLocals(scope)) h ^= static_cast<uint32_t>(scope) * 0x9E3779B1u;
    return static_cast<int>(h % wSymbolChains);
}

// A page's own globals are seen from that page only, and the pages of a book define the
// same names at their top level (every page has its "load_" routine, every button page its
// "mouseclick_b1"): they hang in the chain of their name and their page together, so that
// defining or finding one walks the names of one page rather than those of every page.
// The empty namespace and "global" are shared by every page: their names stay in the chain
// of their name alone.
//
// Each namespace name is kept once, numbered in the order met: "" is 0 and "global" 1, so
// a page's own namespace is any number above 1. Symbols point at the one copy and compare
// numbers, not names.
constexpr int32_t kEmptySpace = 0;
constexpr int32_t kGlobalSpace = 1;
wPtrArray *spaceNames = nullptr;  // of engine heap C strings; slot n + 1 holds number n

// The number of a namespace name, given one when it is new. A book has a namespace per
// page and changes namespace twice per page, so a walk of the names does.
int32_t spaceOf(const char *name) {
    if (!spaceNames) spaceNames = wPtrArrayNew(16);
    for (int32_t i = 0; i < spaceNames->count; ++i)
        if (std::strcmp(static_cast<const char *>(spaceNames->slots[i]), name) == 0) return i;
    return wPtrArrayPush(spaceNames, wCStrDup(name)) - 1;
}

const char *spaceName(int32_t space) { return static_cast<const char *>(spaceNames->slots[space]); }

void clearSpaces() {
    if (!spaceNames) return;
    for (int32_t i = 0; i < spaceNames->count; ++i) wMemFree(spaceNames->slots[i]);
    wPtrArrayFree(spaceNames);
    spaceNames = nullptr;
}

inline bool isPageSpace(int32_t space) { return space > kGlobalSpace; }

inline uint32_t pageSeed(const char *page) { return hashName(page) * 0x85EBCA77u + 1u; }

inline int pageChainOf(uint32_t h, const char *page) { return static_cast<int>((h ^ pageSeed(page)) % wSymbolChains); }

// What look-ups need of the current namespace, kept by wSymbolSetPage: its number, whether
// it is a page's own, and its seed.
int32_t currentSpace = kEmptySpace;
bool currentIsPage = false;
uint32_t currentPageSeed = 0;

void notePage() {
    if (!table) {
        currentSpace = kEmptySpace;
        currentIsPage = false;
        currentPageSeed = 0;
        return;
    }
    if (!spaceNames) {
        spaceOf("");
        spaceOf("global");
    }
    currentSpace = spaceOf(wCurrentPage ? wCurrentPage : "");
    currentIsPage = isPageSpace(currentSpace);
    currentPageSeed = currentIsPage ? pageSeed(wCurrentPage) : 0;
}

inline bool sameName(const wSymbol *s, const char *name, uint32_t h) {
    return s->hash == h && std::strcmp(s->name, name) == 0;
}

// Keywords, predefined constants, builtins and builtin classes belong to no page.
inline bool visibleEverywhere(int32_t kind) {
    return kind == W_KIND_KEYWORD || kind == W_KIND_PREDEFINED || kind == W_KIND_BUILTIN ||
           kind == W_KIND_BUILTIN_CLASS;
}

inline bool isRoutine(int32_t kind) {
    return kind == W_KIND_BUILTIN || kind == W_KIND_FUNCTION || kind == W_KIND_SUB;
}

// A name starts with a letter or a digit: the characters the lexer reads as the start of a name.
inline bool isNameStart(unsigned char c) { return c < 0x80 && std::isalnum(c); }

void requireTable(const char *who) {
    if (!table) wErrorRaise(W_ERR_INTERNAL, "La tabla de simbolos no existe (%s)", who);
}

// Creates a symbol without checking its name and links it at the end of its chain; `h` is
// the name's full hash.
wSymbol *createSymbol(const char *name, uint32_t h, int32_t parent, int32_t kind) {
    auto *s = static_cast<wSymbol *>(wMemAlloc(sizeof(wSymbol)));
    s->name = wCStrDup(name);
    s->hash = h;
    s->kind = kind;
    s->parent = parent;
    s->nameSpace = const_cast<char *>(spaceName(currentSpace));
    s->nameSpaceId = currentSpace;
    s->paramText = kNoParamText;
    s->number = wPtrArrayPush(table, s);
    // The table's spare word counts the generations (wSymbolGeneration).
    table->spareA = table->spareA == INT32_MAX ? 1 : table->spareA + 1;
    const bool pageGlobal = parent == wGlobalScope && wGlobalScope != 0 && !visibleEverywhere(kind) &&
                            isPageSpace(currentSpace);
    if ((pageGlobal || holdsLocals(parent)) && s->number < firstSeparate) firstSeparate = s->number;
    const int chain = pageGlobal ? pageChainOf(s->hash, s->nameSpace) : chainOf(s->hash, parent);
    if (chainTail[chain]) at(chainTail[chain])->next = s->number;
    else chainHead[chain] = s->number;
    chainTail[chain] = s->number;
    return s;
}

void checkParent(int32_t parent, const char *who) {
    if (parent < 1 || parent > table->count)
        wErrorRaise(W_ERR_INTERNAL, "%s: el ambito %d no existe", who, parent);
}

void checkClass(const wSymbol *cls, const char *who) {
    if (!wSymbolIsClass(cls)) wErrorRaise(W_ERR_INTERNAL, "%s: se esperaba una clase", who);
}

// Depth of `owner` above `cls` in its superclass chain (0: the class itself), -1 if none.
int ancestorDepth(const wSymbol *cls, int32_t owner) {
    int depth = 0;
    for (const wSymbol *c = cls; c; c = c->superclass ? wSymbolAt(c->superclass) : nullptr, ++depth) {
        if (c->number == owner) return depth;
        if (depth > table->count) break;  // a superclass cycle would otherwise never end
    }
    return -1;
}

}  // namespace

// ---- table ----

void wSymbolInit() {
    if (table) wErrorRaise(W_ERR_INTERNAL, "No se puede reinicializar la tabla de simbolos (wSymbolInit)");
    table = wPtrArrayNew(wSymbolChains);
    std::memset(chainHead, 0, sizeof chainHead);
    std::memset(chainTail, 0, sizeof chainTail);
    wMemFree(wCurrentPage);
    wCurrentPage = wCStrDup("");
    notePage();
    wCurrentClass = 0;
    wSymbol *g = createSymbol("_global", hashName("_global"), 1, W_KIND_FUNCTION);
    // The global scope hangs in a chain of its own, where no walk of another scope reaches
    // it (see wSymbolFindHashed): it does not count as the first separate symbol.
    firstSeparate = INT32_MAX;
    g->children = wPtrArrayNew(8);
    wGlobalScope = wCurrentScope = g->number;
}

void wSymbolReset() {
    if (table) {
        for (int32_t n = 1; n <= table->count; ++n) {
            wSymbol *s = at(n);
            if (!s) continue;
            wMemFree(s->name);
            if (s->paramText != kNoParamText) wMemFree(s->paramText);
            wPtrArrayFree(s->children);
            wPtrArrayFree(s->members);
            wPtrArrayFree(s->code);
            wMemFree(s);
        }
        wPtrArrayFree(table);
        table = nullptr;
    }
    // What wDefineTypeClasses recorded points into the table that is gone.
    for (wTypeMethods &t : wTypeTable) t.classSymbol = 0;
    if (wValueHook.routineFind == wSymbolFindRoutine) wValueHook.routineFind = nullptr;
    if (wValueHook.routineName == wSymbolRoutineName) wValueHook.routineName = nullptr;
    wCurrentPage = static_cast<char *>(wMemFree(wCurrentPage));
    firstSeparate = INT32_MAX;
    clearSpaces();
    notePage();
    wGlobalScope = wCurrentScope = wCurrentClass = 0;
}

wSymbol *wSymbolAt(int32_t number) {
    if (!table || number < 1 || number > table->count) return nullptr;
    return at(number);
}

int32_t wSymbolCount() { return table ? table->count : 0; }

uint32_t wSymbolGeneration() { return table ? static_cast<uint32_t>(table->spareA) : 0; }

wSymbol *wSymbolNextOfKind(int32_t kind, int32_t after) {
    if (!table) return nullptr;
    for (int32_t n = after < 0 ? 1 : after + 1; n <= table->count; ++n)
        if (at(n)->kind == kind) return at(n);
    return nullptr;
}

const char *wSymbolKindText(int32_t kind) {
    return kKindTexts[kind >= 0 && kind < W_KIND_COUNT ? kind : W_KIND_UNDEFINED];
}

int wSymbolHash(const char *name) { return static_cast<int>(hashName(name ? name : "") % wSymbolChains); }

void wSymbolSetPage(const char *name) {
    char *copy = wCStrDup(name ? name : "");
    wMemFree(wCurrentPage);
    wCurrentPage = copy;
    notePage();
}

// ---- look-up ----

namespace {

// One chain's part of wSymbolFind, in definition order: the first symbol that wins at once,
// or null; `fallback` keeps the last symbol that wins only if nothing else does.
wSymbol *findInChain(int chain, const char *name, uint32_t h, int32_t scope, wSymbol *&fallback) {
    for (int32_t n = chainHead[chain]; n; ) {
        wSymbol *s = at(n);
        n = s->next;
        const int32_t parent = s->parent;
        if (parent != scope && parent != wGlobalScope && parent != wCurrentClass) continue;
        if (!sameName(s, name, h)) continue;
        const bool everywhere = visibleEverywhere(s->kind);
        const bool ownPage = s->nameSpaceId == currentSpace;
        if (!ownPage && !everywhere && s->nameSpaceId != kGlobalSpace) continue;
        if (parent == scope) {
            // At the global level the shared "global" names give way to the page's own.
            if (scope != wGlobalScope || everywhere || ownPage) return s;
        } else if (parent == wCurrentClass) {
            return s;
        }
        // A global seen from another scope, or a shared one at the global level: a later
        // local or page name still wins; of these, the one defined last.
        if (!fallback || s->number > fallback->number) fallback = s;
    }
    return nullptr;
}

}  // namespace

wSymbol *wSymbolFind(const char *name, int32_t scope) {
    if (!table || !name) return nullptr;
    return wSymbolFindHashed(name, hashName(name), scope);
}

wSymbol *wSymbolFindHashed(const char *name, uint32_t h, int32_t scope) {
    if (!table || !name) return nullptr;
    wSymbol *fallback = nullptr;
    // The shared names, the current page's own globals and the scope's own names live in
    // chains of their own (some may be one chain); of them, the symbol defined first wins,
    // as if they were one chain in definition order, and of the globals that only fall
    // back, the one defined last.
    const int shared = chainOf(h, wGlobalScope);
    wSymbol *found = findInChain(shared, name, h, scope, fallback);
    // The other chains hold a name only as a page's global or a local, each defined after
    // firstSeparate: a symbol found before it cannot be outdone (keywords, builtins).
    if (found && found->number < firstSeparate) return found;
    auto walk = [&](int chain) {
        wSymbol *s = findInChain(chain, name, h, scope, fallback);
        if (s && (!found || s->number < found->number)) found = s;
    };
    const int ownPage = currentIsPage ? static_cast<int>((h ^ currentPageSeed) % wSymbolChains) : shared;
    if (ownPage != shared) walk(ownPage);
    const int own = chainOf(h, scope);
    if (own != shared && own != ownPage) walk(own);
    return found ? found : fallback;
}

wSymbol *wSymbolFindMember(const wSymbol *cls, const char *name) {
    if (!table || !cls || !name) return nullptr;
    // The methods of a class are the routines whose parent it is, so one walk of the name's
    // chain finds them all; the nearest class wins, and within one class the first defined.
    const uint32_t h = hashName(name);
    wSymbol *best = nullptr;
    int bestDepth = 0;
    for (int32_t n = chainHead[h % wSymbolChains]; n; ) {
        wSymbol *s = at(n);
        n = s->next;
        if (!isRoutine(s->kind) || !sameName(s, name, h)) continue;
        int depth = ancestorDepth(cls, s->parent);
        if (depth < 0 || (best && depth >= bestDepth)) continue;
        best = s;
        bestDepth = depth;
        if (depth == 0) break;
    }
    return best;
}

bool wClassIsA(const wSymbol *cls, int32_t classNumber) {
    return table && cls && ancestorDepth(cls, classNumber) >= 0;
}

wSymbol *wSymbolFindLocal(const wSymbol *symbol, int32_t n) {
    if (!symbol || !symbol->children || symbol->children->count == 0) return nullptr;
    if (n < 1 || n > symbol->children->count)
        wErrorRaise(W_ERR_INTERNAL, "Indice de hijo %d exede el array %s (wSymbolFindLocal)", n, symbol->name);
    return wSymbolAt(static_cast<int32_t>(wPtrToInt(symbol->children->slots[n - 1])));
}

int32_t wClassPropertyIndex(const wSymbol *cls, const char *name) {
    if (!cls || !cls->children || cls->children->count == 0) return 0;
    const uint32_t h = hashName(name ? name : "");
    for (int32_t i = 1; i <= cls->children->count; ++i) {
        const wSymbol *p = wSymbolAt(static_cast<int32_t>(wPtrToInt(cls->children->slots[i - 1])));
        if (p && sameName(p, name, h)) return i;
    }
    wErrorRaise(W_ERR_MISSING, "No se encuentra la propiedad %s.%s", cls->name, name ? name : "");
}

const char *wSymbolRoutineName(const wSymbol *routine) { return routine ? routine->name : ""; }

wSymbol *wSymbolFindRoutine(const char *name) {
    wSymbol *s = wSymbolFind(name, wGlobalScope);
    if (!s || s->number == wGlobalScope || (s->kind != W_KIND_FUNCTION && s->kind != W_KIND_SUB)) return nullptr;
    return s;
}

// ---- definition ----

int32_t wScopeCurrent() {
    return (wCurrentScope == wGlobalScope && wCurrentClass) ? wCurrentClass : wCurrentScope;
}

namespace {

// wSymbolCheckNew for a name whose full hash is known.
void checkNew(const char *name, uint32_t h) {
    if (name[0] == '_') return;  // hidden names made by the engine itself
    if (!isNameStart(static_cast<unsigned char>(name[0])))
        wErrorRaise(W_ERR_SYNTAX, "\"%s\" no es un nombre valido", name);
    const wSymbol *found = wSymbolFindHashed(name, h, wCurrentScope);
    if (!found) return;
    const wSymbol *scope = wSymbolAt(wCurrentScope);
    const bool inRoutine = wCurrentScope != wGlobalScope && scope &&
                           (scope->kind == W_KIND_FUNCTION || scope->kind == W_KIND_SUB);
    if (inRoutine && found->kind == W_KIND_VARIABLE && found->parent == wGlobalScope) return;
    if (wCurrentClass && found->parent != wCurrentClass) return;
    if (found->nameSpaceId != currentSpace) return;
    const wSymbol *owner = wSymbolAt(found->parent);
    wErrorRaise(W_ERR_SYNTAX, "\"%s\" ya está definido como %s de %s"_cp, name, wSymbolKindText(found->kind),
                owner ? owner->name : "");
}

}  // namespace

void wSymbolCheckNew(const char *name) {
    requireTable("wSymbolCheckNew");
    if (!name) name = "";
    checkNew(name, hashName(name));
}

wSymbol *wSymbolNew(const char *name, int32_t parent, int32_t kind) {
    requireTable("wSymbolNew");
    if (!name) name = "";
    const uint32_t h = hashName(name);
    checkNew(name, h);
    checkParent(parent, "wSymbolNew");
    wSymbol *s = createSymbol(name, h, parent, kind);
    if (kind == W_KIND_FUNCTION || kind == W_KIND_SUB || kind == W_KIND_CLASS) s->children = wPtrArrayNew(8);
    if (kind == W_KIND_CLASS) s->members = wPtrArrayNew(8);
    return s;
}

wSymbol *wSymbolNewVariable(const char *name, int32_t alias) {
    wSymbol *s = wSymbolNew(name, wScopeCurrent(), W_KIND_VARIABLE);
    if (alias) s->alias = alias;
    else wSymbolAddChild(wSymbolAt(s->parent), s);
    return s;
}

void wSymbolSetParamText(wSymbol *symbol, const char *text) {
    if (symbol->paramText != kNoParamText) wMemFree(symbol->paramText);
    symbol->paramText = text && *text ? wCStrDup(text) : kNoParamText;
}

void wSymbolAddChild(wSymbol *parent, wSymbol *symbol) {
    if (!parent || !symbol) wErrorRaise(W_ERR_INTERNAL, "wSymbolAddChild: simbolo nulo");
    if (!parent->children) parent->children = wPtrArrayNew(8);
    symbol->childNumber = wPtrArrayPush(parent->children, wIntToPtr(symbol->number));
}

void wClassAddMember(wSymbol *cls, wSymbol *method) {
    checkClass(cls, "wClassAddMember");
    if (!method) wErrorRaise(W_ERR_INTERNAL, "wClassAddMember: simbolo nulo");
    if (!cls->members) cls->members = wPtrArrayNew(8);
    wPtrArrayPush(cls->members, wIntToPtr(method->number));
}

void wClassCheckAbstract(const wSymbol *cls) {
    if (!cls || (cls->flags & W_SYM_ABSTRACT) || !cls->superclass) return;
    const wSymbol *super = wSymbolAt(cls->superclass);
    if (!super || !(super->flags & W_SYM_ABSTRACT)) return;
    int guard = 0;
    for (const wSymbol *a = super; a && guard <= table->count; a = wSymbolAt(a->superclass), ++guard) {
        if (!a->members) continue;
        for (int32_t i = 1; i <= a->members->count; ++i) {
            const wSymbol *m = wSymbolAt(static_cast<int32_t>(wPtrToInt(a->members->slots[i - 1])));
            if (!m || !(m->flags & W_SYM_ABSTRACT)) continue;
            const wSymbol *def = wSymbolFindMember(cls, m->name);
            if (def && (def->flags & W_SYM_ABSTRACT))
                wErrorRaise(W_ERR_SYNTAX, "La clase %s necesita definir el método abstracto %s"_cp, cls->name,
                            m->name);
        }
    }
}

wCode *wCodeAddPrologue(wCode *code, int32_t routine, int32_t /*line*/) {
    const wSymbol *r = wSymbolAt(routine);
    if (!code || !r || !r->children) return code;
    wCode *prologue = nullptr;
    for (int32_t slot = r->children->count; slot >= 1; --slot) {
        const wSymbol *local = wSymbolAt(static_cast<int32_t>(wPtrToInt(r->children->slots[slot - 1])));
        if (!local || !local->declaredType) continue;
        if (!prologue) prologue = wCodeNew();
        wCodeEmitOp(prologue, wOp::SETTYPE);
        wCodeEmit(prologue, slot);
        wCodeEmit(prologue, local->declaredType);
    }
    if (!prologue) return code;  // no typed local: the code is already what runs
    wCodeAppend(prologue, code);
    return prologue;
}

// ---- builtin classes and methods ----

wSymbol *wDefineBuiltinClass(int32_t flags, wSymbol *superclass, const char *name) {
    requireTable("wDefineBuiltinClass");
    if (superclass) checkClass(superclass, "wDefineBuiltinClass");
    wSymbol *c = wSymbolNew(name, wGlobalScope, W_KIND_BUILTIN_CLASS);
    c->flags = flags;
    c->superclass = superclass ? superclass->number : 0;
    c->members = wPtrArrayNew(8);
    c->children = wPtrArrayNew(8);
    return c;
}

wSymbol *wDefineBuiltinMethod(int32_t flags, wSymbol *cls, const char *name, wBuiltinRoutine routine,
                              int32_t required, int32_t optional, const char *paramText) {
    requireTable("wDefineBuiltinMethod");
    checkClass(cls, "wDefineBuiltinMethod");
    // Registration may add one name twice to a class (the first one is found); no check.
    if (!name) name = "";
    wSymbol *m = createSymbol(name, hashName(name), cls->number, W_KIND_BUILTIN);
    m->flags = flags;
    m->builtin = routine;
    m->required = required;
    m->optional = optional;
    wSymbolSetParamText(m, paramText);
    wClassAddMember(cls, m);
    wCurrentScope = wGlobalScope;
    wCurrentClass = 0;
    return m;
}

wSymbol *wDefineTypeMethod(int32_t typeTag, const char *name, wBuiltinRoutine routine, int32_t required,
                           int32_t optional) {
    wSymbol *cls = wTypeClassOf(typeTag);
    if (!cls) wErrorRaise(W_ERR_INTERNAL, "wDefineTypeMethod: el tipo %d no tiene clase", typeTag);
    return wDefineBuiltinMethod(0, cls, name, routine, required, optional, "");
}

void wDefineTypeClasses() {
    requireTable("wDefineTypeClasses");
    wSymbol *variant = nullptr;
    for (int32_t t = 0; t < wTypeCount; ++t) {
        wSymbol *c = wDefineBuiltinClass(W_SYM_VALUE_TYPE, variant, wTypeClassNames[t]);
        if (t == W_VARIANT) variant = c;
        wTypeTable[t].classSymbol = c->number;
    }
    for (const wValueMethodRow *m = wValueMethods; m->name; ++m)
        wDefineTypeMethod(m->type, m->name, m->routine, m->required, m->optional);
    wValueHook.routineName = wSymbolRoutineName;
    wValueHook.routineFind = wSymbolFindRoutine;
}

wSymbol *wTypeClassOf(int32_t typeTag) {
    if (typeTag < 0 || typeTag >= wTypeTableSize) return nullptr;
    return wSymbolAt(wTypeTable[typeTag].classSymbol);
}
