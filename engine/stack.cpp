#include "engine/stack.h"

#include <sys/mman.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "engine/error.h"
#include "engine/wstring.h"

namespace {

// Cells the block is reserved for (256 MB of address space; only the cells a script reaches
// ever take memory). Deep recursion ends at the call limits long before this.
constexpr int32_t kMostCells = 16 * 1024 * 1024;

wCell *top() { return &wDataStack.cells[wDataStack.count - 1]; }

void popTop() { wDataStack.count--; }

// Reserves the block: the largest that the address space grants, down to 64 K cells.
void reserve() {
    for (int32_t n = kMostCells; n >= 65536; n /= 2) {
        void *p = mmap(nullptr, sizeof(wCell) * static_cast<size_t>(n), PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (p != MAP_FAILED) {
            wDataStack.cells = static_cast<wCell *>(p);
            wDataStack.capacity = n;
            return;
        }
    }
    std::fputs("[8] Memoria agotada\n", stderr);
    std::_Exit(1);
}

}  // namespace

wStackCells wDataStack{};
wFrame *wCurrentFrame = nullptr;

void wStackInit(int) {
    if (wDataStack.cells) {
        // A second start: what is left on the stack is released, the cells are kept.
        wStackDropCells(wDataStack.count);
        return;
    }
    reserve();
}

void wStackUnderflow(const char *where) { wErrorRaise(W_ERR_INTERNAL, "%s", where); }

wCell *wStackGrow() {
    if (!wDataStack.cells) reserve();
    if (wDataStack.count >= wDataStack.capacity) wErrorRaise(W_ERR_MEMORY, "Memoria agotada");
    return wStackPush();
}

void wStackItemOutOfRange() { wErrorRaise(W_ERR_INTERNAL, "Indice fuera de rango (wStackItem)"); }

void wStackPushString(const char *text) { wCellSetString(wStackPush(), text, -1); }

void wStackPushBytes(const char *bytes, int32_t length) { wCellSetString(wStackPush(), bytes, length); }

void wStackPushVarPtr(wCell *target) {
    wCell *c = wStackPush();
    wCellRetain(target);
    c->type = W_VARPTR;
    c->target = target;
}

void wStackPushMathResult(double result, const char *routine) {
    if (errno == EDOM) wErrorRaise(W_ERR_MATH, "Argumento de %s fuera de rango", routine);
    if (errno == ERANGE) wErrorRaise(W_ERR_MATH, "Valor devuelto por %s fuera de rango", routine);
    wStackPushNumber(static_cast<float>(result));
}

// Cells are cleared while still on the stack, top first, so that a finalizer run by a
// release pushes above them instead of over them.
void wStackDrop(int n) {
    if (n < 0 || n > wDataStack.count) wStackUnderflow("Stack underflow (wStackDrop)");
    if (wValueHook.unmanage)
        for (int k = 0; k < n; ++k) {
            wCell *c = wStackPeek(k);
            if (c->type == W_OBJECT) wValueHook.unmanage(c);
        }
    wStackDropCells(n);
}

// The typed pops convert the top cell while it is still on the stack, so that a failed
// conversion leaves nothing behind that the error handler would not release.
float wStackPopNumberSlow() {
    if (wDataStack.count <= 0) wStackUnderflow("Stack underflow (wStackPop)");
    wCell *c = top();
    float x = wCellToNumber(c);
    popTop();
    wCellClear(c);
    return x;
}

wCell *wStackPopStringCell() {
    if (wDataStack.count <= 0) wStackUnderflow("Stack underflow (wStackPop)");
    wCell *c = top();
    if (c->type != W_STRING) wCellConvert(c, W_STRING);
    popTop();
    return c;
}

const char *wStackPopString() { return wStringChars(wStackPopStringCell()); }

wTime wStackPopDateTime() {
    if (wDataStack.count <= 0) wStackUnderflow("Stack underflow (wStackPop)");
    wCell *c = top();
    if (c->type != W_DATETIME) wCellConvert(c, W_DATETIME);
    popTop();
    return c->datetime;
}

wCell *wStackPopVarPtr() {
    if (wDataStack.count <= 0) wStackUnderflow("Stack underflow (wStackPop)");
    wCell *c = top();
    if (c->type != W_VARPTR) wErrorRaise(W_ERR_INTERNAL, "Se esperaba VarPtr, no %s", wTypeName(c->type));
    popTop();
    c->type = W_NOTHING;
    return c->target;
}

void wStackSwap(int a, int b) {
    wCell *x = wStackPeek(a);
    wCell *y = wStackPeek(b);
    wCell t = *x;
    x->type = y->type;
    x->bits = y->bits;
    y->type = t.type;
    y->bits = t.bits;
}

void wStackDropArgs() {
    int argc = wCurrentFrame ? wCurrentFrame->argc : 0;
    if (argc <= 0) return;
    if (argc > wDataStack.capacity - wDataStack.count) wErrorRaise(W_ERR_INTERNAL, "Stack underflow (wStackDropArgs)");
    wDataStack.count += argc;
    wStackDropCells(argc);
}

void wStackSettle(int32_t base, int32_t nresults) {
    int32_t n = wDataStack.count - base;
    if (n < 0) wStackUnderflow("Stack underflow (wStackSettle)");
    if (n > nresults) wStackDrop(n - nresults);
    for (; n < nresults; ++n) wStackPush();
}
