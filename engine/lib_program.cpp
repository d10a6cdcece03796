// The classic library's program, type, collection and format builtins. Like the rest of
// the library they read their arguments where they lie on the data stack (library.h) and
// leave the result in their place, so that an error raised half-way leaves the arguments
// for the error handler to release.
#include "engine/lib_program.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "engine/call.h"
#include "engine/code.h"
#include "engine/compiler.h"
#include "engine/containers.h"
#include "engine/error.h"
#include "engine/files.h"
#include "engine/host.h"
#include "engine/library.h"
#include "engine/object.h"
#include "engine/source.h"
#include "engine/stack.h"
#include "engine/symbol.h"
#include "engine/text.h"
#include "engine/wstring.h"

wConnectRoutine wConnectHook = nullptr;
wDisconnectRoutine wDisconnectHook = nullptr;

namespace {

void returnNothing(const wArgs &a) { wStackDropCells(wStackHeight() - a.base); }
void returnFlag(const wArgs &a, bool b) { a.returnNumber(b ? 1.0f : 0.0f); }
void returnString(const wArgs &a, const char *bytes, int32_t length) {
    returnNothing(a);
    wStackPushBytes(bytes, length);
}

[[noreturn]] void notYet(const char *name) { wErrorRaise(W_ERR_INTERNAL, "%s esta por implementar", name); }

// ---- program and routine ----

// The frame of the routine that called the running builtin: the innermost suspended one.
wFrame *callerFrame(const char *builtin) {
    wFrame *f = wCallStack ? static_cast<wFrame *>(wPtrArrayPeek(wCallStack, 0)) : nullptr;
    if (!f || !f->routine) wErrorRaise(W_ERR_INTERNAL, "%s: no hay una rutina que la llame", builtin);
    return f;
}

void bArgc() { wArgs().returnNumber(static_cast<float>(callerFrame("Argc")->argc)); }

// Arguments beyond the declared ones (of a routine with "...") follow its locals.
void bArgv() {
    wArgs a;
    int32_t n = a.integer(1);
    wFrame *f = callerFrame("Argv");
    int32_t m = f->argc;
    int32_t p = f->routine->required + f->routine->optional;
    int32_t most = m > p ? m : p;
    if (n < 1 || n > most)
        wErrorRaise(W_ERR_ARGCOUNT, "Argv: La rutina %s requiere de %d argumentos, no de %d", f->routine->name, most, n);
    int32_t slot = n <= p ? n : f->localCount - m + n;
    if (slot < 1 || slot > f->localCount)
        wErrorRaise(W_ERR_INTERNAL, "Argv: argumento %d fuera del marco de %s", n, f->routine->name);
    returnNothing(a);
    wStackPushCopy(&f->locals[slot - 1]);
}

int32_t scriptArgCount() { return wScriptArgs ? wPtrArrayCount(wScriptArgs) : 0; }

void bCommand() {
    wArgs a;
    if (a.count == 0) {
        a.returnNumber(static_cast<float>(scriptArgCount()));
        return;
    }
    int32_t n = a.integer(1);
    const char *entry = n >= 1 && n <= scriptArgCount() ? static_cast<const char *>(wPtrArrayGet(wScriptArgs, n)) : "";
    returnString(a, entry ? entry : "", -1);
}

void bTrace() {
    wArgs a;
    wTraceSource = a.integer(1);
    returnNothing(a);
}

// The one builtin whose job is to hand a command line to the system's shell.
void bShell() {
    wArgs a;
    std::string command = wCp1252ToUtf8(wStringChars(a.string(1)));
    returnNothing(a);
    std::fflush(stdout);
    [[maybe_unused]] int status = std::system(command.c_str());  // the exit status is not reported
}

// Milliseconds of a monotonic clock since the process started (since this library was
// loaded, which is before main): the same unit in every build, advancing while the
// program sleeps and unmoved by changes of the wall clock.
const auto kProcessStart = std::chrono::steady_clock::now();

void bTicks() {
    const auto elapsed = std::chrono::steady_clock::now() - kProcessStart;
    wArgs().returnNumber(static_cast<float>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
}

void bRun() { notYet("Run"); }
void bGetwxapp() { notYet("GetWxApp"); }
void bQuicksort() { notYet("QuickSort"); }
void bGetwxhandle() { wErrorRaise(W_ERR_INTERNAL, "%s", "GetWxHandle() no está permitido en modo consola"_cp); }

// The native object an argument wraps: nothing gives null.
void *nativeOf(const wCell *c) {
    if (c->type == W_NOTHING) return nullptr;
    if (c->type != W_OBJECT) wErrorRaise(W_ERR_INTERNAL, "Se esperaba un Object, no %s", wTypeName(c->type));
    return c->object->native;
}

// connect (window, id, event type, routine name [, instance]).
void bConnect() {
    wArgs a;
    wCell *name = a.string(4);
    char *lower = wCStrLowerDup(wStringChars(name));
    wTextHold hold(lower);
    const wSymbol *routine;
    wObject *owner = nullptr;
    if (a.count >= 5) {
        const wCell *instance = a[5];
        if (instance->type != W_OBJECT)
            wErrorRaise(W_ERR_INTERNAL, "Se esperaba un Object, no %s", wTypeName(instance->type));
        owner = instance->object;
        routine = wSymbolFindMember(instance->object->cls, lower);
    } else {
        routine = wSymbolFind(lower, wGlobalScope);
    }
    if (!routine) wErrorRaise(W_ERR_MISSING, "Connect: No se encuentra Sub o Function %s", lower);
    if (routine->kind != W_KIND_FUNCTION && routine->kind != W_KIND_SUB)
        wErrorRaise(W_ERR_MISSING, "Connect: %s no es un Function o un Sub", lower);
    if (!wConnectHook)
        wErrorRaise(W_ERR_INTERNAL, "%s", "Connect: los eventos de ventana no están disponibles en este programa"_cp);
    int32_t event = a.integer(3);
    int32_t id = a.integer(2);
    void *window = nativeOf(a[1]);
    wConnectHook(id != -1, id, window, event, const_cast<wSymbol *>(routine), owner);
    returnNothing(a);
}

// disconnect (window, [id,] event type).
void bDisconnect() {
    wArgs a;
    if (!wDisconnectHook)
        wErrorRaise(W_ERR_INTERNAL, "%s", "Disconnect: los eventos de ventana no están disponibles en este programa"_cp);
    bool hasId = a.count >= 3;
    int32_t event = a.integer(a.count);
    int32_t id = hasId ? a.integer(2) : -1;
    void *window = nativeOf(a[1]);
    wDisconnectHook(id, hasId, window, event);
    returnNothing(a);
}

void bCargarRecurso() {
    wArgs a;
    bool loaded = wLoadResource(wStringChars(a.string(1)));
    returnFlag(a, loaded);
}

// ---- types ----

void bGetType() {
    wArgs a;
    const char *name = wTypeName(a[1]->type);
    returnString(a, name, -1);
}

void bIsNothing() {
    wArgs a;
    returnFlag(a, a[1]->type == W_NOTHING);
}

void bIsNumeric() {
    wArgs a;
    a.returnNumber(static_cast<float>(wTypeTable[a[1]->type].numeric));
}

// ---- collections ----

// len: strings, lists and tables have a length; any other value gives nothing.
void bLen() {
    wArgs a;
    const wCell *v = a[1];
    switch (v->type) {
    case W_STRING:
    case W_LIST:
    case W_TABLE: a.returnNumber(static_cast<float>(wCellCount(v))); return;
    default: returnNothing(a); wStackPush(); return;
    }
}

void bCount() {
    wArgs a;
    a.returnNumber(static_cast<float>(wCellCount(a[1])));
}

void bClone() {
    wArgs a;
    wCellClone(a[1], a[1]);
    a.keepFirst();
}

// The changing builtins work on a clone of their first argument, made in its own cell.
// A type without the operation raises its error before anything is cloned.
void bAppend() {
    wArgs a;
    wCell *v = a[1];
    if (!wTypeTable[v->type].append) wCellAppend(v, a[2]);
    // A string is never changed where it is shared: appending to it makes a new block.
    if (v->type != W_STRING) wCellClone(v, v);
    wCellAppend(v, a[2]);
    a.keepFirst();
}

void bPrepend() {
    wArgs a;
    wCell *v = a[1];
    if (!wTypeTable[v->type].prepend) wCellPrepend(v, a[2]);
    wCellClone(v, v);
    wCellPrepend(v, a[2]);
    a.keepFirst();
}

// insert and insertat: exactly their three arguments, never a value from below them.
void bInsert() {
    wArgs a;
    wCell *v = a[1];
    if (!wTypeTable[v->type].insert) wCellInsert(v, a[2], a[3]);
    wCellClone(v, v);
    wCellInsert(v, a[2], a[3]);
    a.keepFirst();
}

void bSlice() {
    wArgs a;
    int32_t first = a.integer(2);
    int32_t last = a.integer(3);
    wCellSlice(a[1], a[1], first, last);
    a.keepFirst();
}

void bHasKey() {
    wArgs a;
    const wCell *t = a[1];
    if (t->type != W_TABLE) wErrorRaise(W_ERR_CONVERSION, "Se esperaba una tabla, no un %s", wTypeName(t->type));
    returnFlag(a, wTableHasKey(t->table, a[2]));
}

void bIndexes() {
    wArgs a;
    const wCell *v = a[1];
    if (v->type != W_ARRAY) wErrorRaise(W_ERR_CONVERSION, "Se esperaba un array, no un %s", wTypeName(v->type));
    a.returnNumber(static_cast<float>(v->array->dims));
}

// lbound and ubound: the bound of dimension d (1-based).
template <bool upper>
void bBound() {
    wArgs a;
    const wCell *v = a[1];
    if (v->type != W_ARRAY) wErrorRaise(W_ERR_CONVERSION, "Se esperaba un Array, no un %s", wTypeName(v->type));
    int32_t d = a.integer(2);
    const wArray *arr = v->array;
    if (d < 1 || d > arr->dims) wErrorRaise(W_ERR_INDEX, "Array requiere %d indices, no %d", arr->dims, d);
    a.returnNumber(static_cast<float>(upper ? arr->upper[d - 1] : arr->lower[d - 1]));
}

// ---- format ----

constexpr int32_t kFormatBuffer = 1024;

// format (text, v0 ... v19): "{d}" becomes the text of value d; a number without a value
// inserts nothing. The result holds at most 1023 bytes.
void bFormat() {
    wArgs a;
    const wCell *format = a.string(1);
    const char *s = wStringChars(format);
    const int32_t len = wStringLength(format);
    const int32_t values = a.count - 1;
    char buf[kFormatBuffer];
    int32_t out = 0;
    bool overflow = false;
    for (int32_t i = 0; i < len && !overflow; ++i) {
        if (s[i] != '{') {
            if (out >= kFormatBuffer - 1) {
                ++out;
                overflow = true;
            } else
                buf[out++] = s[i];
            continue;
        }
        // The two bytes after "{"; the end of the text reads as a NUL.
        char digit = i + 1 < len ? s[i + 1] : '\0';
        char close = i + 2 < len ? s[i + 2] : '\0';
        if (close != '}') {
            char shown[2] = {close, '\0'};
            wErrorRaise(W_ERR_CONVERSION, "Se esperaba \"}\", no \"%s\" en la cadena de formato en la posicion %d", shown,
                        i + 3);
        }
        if (digit < '0' || digit > '9') {
            char shown[2] = {digit, '\0'};
            wErrorRaise(W_ERR_CONVERSION, "\"%s\" No es un digito en la cadena de formato en la posicion %d", shown, i + 3);
        }
        i += 2;
        int32_t d = digit - '0';
        if (d >= values) continue;
        const wCell *v = a.string(d + 2);
        int32_t n = wStringLength(v);
        if (out + n > kFormatBuffer - 1) {
            out += n;
            overflow = true;
        } else {
            std::memcpy(buf + out, wStringChars(v), static_cast<size_t>(n));
            out += n;
        }
    }
    if (overflow) wErrorRaise(W_ERR_CONVERSION, "Buffer de formato demasiado grande (%d caracteres)", out);
    returnString(a, buf, out);
}

// zsconcat (x): appends the text of x to the value just below it on the data stack (part
// of the caller's expression), converted to a string in place; yields nothing.
void bConcat() {
    wArgs a;
    wCell *x = a.string(1);
    wCell *below = wStackPeek(a.count);
    wStringAppend(below, x);
    returnNothing(a);
}

// ---- zscargarrecurso ----

// A path as books write it, with the separator of this system: every backslash and every
// slash becomes "/", and a doubled slash one.
char *normalisePath(const char *path) {
    char *out = wCStrDup(path);
    char *o = out;
    for (const char *p = path; *p; ++p) {
        if (*p == '/' && p[1] == '/') ++p;
        *o++ = *p == '\\' ? '/' : *p;
    }
    *o = '\0';
    return out;
}

// Code words replaced while a wRunCode invocation may still be reading them (the main
// program that called zscargarrecurso runs on): kept for the life of the process.
wPtrArray *retiredCode = nullptr;

// While the compiler walks the source table, the lines compiled before are shown to it as
// blank lines: it declares and compiles only the lines just loaded, which keep their own
// line indexes for TRACE and error positions.
class NewLinesOnly {
  public:
    explicit NewLinesOnly(int32_t first) : all_(wSourceLines) {
        view_ = wPtrArrayNew(all_->count);
        for (int32_t n = 1; n <= all_->count; ++n)
            wPtrArrayPush(view_, n < first ? static_cast<void *>(&blank_) : wPtrArrayGet(all_, n));
        wSourceLines = view_;
    }
    ~NewLinesOnly() {
        wSourceLines = all_;
        wPtrArrayFree(view_);
    }
    NewLinesOnly(const NewLinesOnly &) = delete;
    NewLinesOnly &operator=(const NewLinesOnly &) = delete;

  private:
    static inline char blankText_[] = "\n";
    static inline wSourceLine blank_ = {0, "", blankText_, nullptr};
    wPtrArray *all_;
    wPtrArray *view_;
};

// What compiling at run time must leave as it found it: the compiler's scope, class and
// namespace, and the running frame, which is hidden meanwhile so that a syntax error
// reports the resource's line rather than the caller's.
class CompilerState {
  public:
    CompilerState()
        : scope_(wCurrentScope), cls_(wCurrentClass), page_(wCStrDup(wCurrentPage ? wCurrentPage : "")),
          frame_(wCurrentFrame) {
        wCurrentScope = wGlobalScope;
        wCurrentClass = 0;
        wCurrentFrame = nullptr;
    }
    ~CompilerState() {
        wCurrentFrame = frame_;
        wCurrentScope = scope_;
        wCurrentClass = cls_;
        wSymbolSetPage(page_);
        wMemFree(page_);
    }
    CompilerState(const CompilerState &) = delete;
    CompilerState &operator=(const CompilerState &) = delete;

  private:
    int32_t scope_, cls_;
    char *page_;
    wFrame *frame_;
};

struct CodeHold {
    wCode *code;
    ~CodeHold() {
        if (code) wCodeFree(code);
    }
};

// The global frame grows for the globals the new code added. Its cells may move, so the
// variable pointers on the data stack (a method call's receiver, an Input target) follow.
void fitGlobalFrame() {
    wFrame *g = wGlobalFrame;
    if (!g) return;
    const wCell *old = g->locals;
    const int32_t oldCount = g->localCount;
    wGlobalFrameFit();
    if (g->locals == old) return;
    for (int32_t n = 1; n <= wStackHeight(); ++n) {
        wCell *c = wStackItem(n);
        if (c->type == W_VARPTR && c->target >= old && c->target < old + oldCount)
            c->target = g->locals + (c->target - old);
    }
}

}  // namespace

bool wLoadResource(const char *path) {
    wTextHold name(normalisePath(path));
    if (!wFileExists(name.text)) return false;
    const int32_t first = wSourceCount() + 1;
    wSourceLoad(name.text, 0);
    if (wSourceCount() < first) return true;  // loaded before: nothing new to compile

    CodeHold main{nullptr};
    {
        CompilerState state;
        NewLinesOnly view(first);
        wScanDeclarations();
        main.code = wCompileMain();
    }
    wCodeEmitOp(main.code, wOp::END);
    wPtrArray *words = wCodeFinish(main.code);
    main.code = nullptr;

    wSymbol *global = wSymbolAt(wGlobalScope);
    if (global->code) {
        if (!retiredCode) retiredCode = wPtrArrayNew(4);
        wPtrArrayPush(retiredCode, global->code);
    }
    global->code = words;
    fitGlobalFrame();
    return true;
}

namespace {

const wBuiltinBinding kProgramBuiltins[] = {
    {"argc", bArgc},
    {"argv", bArgv},
    {"command", bCommand},
    {"trace", bTrace},
    {"shell", bShell},
    {"ticks", bTicks},
    {"run", bRun},
    {"getwxapp", bGetwxapp},
    {"getwxhandle", bGetwxhandle},
    {"quicksort", bQuicksort},
    {"connect", bConnect},
    {"disconnect", bDisconnect},
    {"zscargarrecurso", bCargarRecurso},
    {"gettype", bGetType},
    {"typeof", bGetType},
    {"isnothing", bIsNothing},
    {"isnumeric", bIsNumeric},
    {"len", bLen},
    {"length", bLen},
    {"count", bCount},
    {"clone", bClone},
    {"append", bAppend},
    {"append$", bAppend},
    {"prepend", bPrepend},
    {"insert", bInsert},
    {"insertat", bInsert},
    {"slice", bSlice},
    {"haskey", bHasKey},
    {"indexes", bIndexes},
    {"lbound", bBound<false>},
    {"ubound", bBound<true>},
    {"format", bFormat},
    {"format$", bFormat},
    {"zsconcat", bConcat},
    {nullptr, nullptr},
};

}  // namespace

void wBindProgramBuiltins() { wBindBuiltins(kProgramBuiltins); }
