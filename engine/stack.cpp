#include "stack.h"

#include <cerrno>

#include "error.h"
#include "wstring.h"

namespace {

// Until wStackInit runs, the stack is this empty array: the first push creates the real one
// and a pop reports an underflow instead of touching a null pointer.
wPtrArray emptyStack{};

wCell *top() {
    wPtrArray *s = wDataStack;
    return static_cast<wCell *>(s->slots[s->count - 1]);
}

void popTop() {
    wDataStack->count--;
    wDataStack->free++;
}

}  // namespace

wPtrArray *wDataStack = &emptyStack;
wFrame *wCurrentFrame = nullptr;

void wStackInit(int n) {
    if (wDataStack != &emptyStack) {
        // A second start: what is left on the stack is released, the cells are kept.
        wStackDropCells(wDataStack->count);
        return;
    }
    wDataStack = wPtrArrayNew(n);
}

void wStackUnderflow(const char *where) { wErrorRaise(W_ERR_INTERNAL, "%s", where); }

wCell *wStackGrow() {
    if (wDataStack == &emptyStack) wDataStack = wPtrArrayNew(1024);
    wPtrArray *s = wDataStack;
    int n = wPtrArrayAddSlot(s);
    auto *c = static_cast<wCell *>(s->slots[n - 1]);
    if (!c) {
        c = wCellNew();
        s->slots[n - 1] = c;
    }
    c->type = W_NOTHING;
    c->declared = 0;
    return c;
}

wCell *wStackItem(int n) {
    if (n < 1 || n > wDataStack->count) wErrorRaise(W_ERR_INTERNAL, "Indice fuera de rango (wStackItem)");
    return static_cast<wCell *>(wDataStack->slots[n - 1]);
}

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
void wStackDropCells(int n) {
    if (n < 0 || n > wDataStack->count) wStackUnderflow("Stack underflow (wStackDrop)");
    for (; n > 0; --n) {
        wCellClear(top());
        popTop();
    }
}

void wStackDrop(int n) {
    if (n < 0 || n > wDataStack->count) wStackUnderflow("Stack underflow (wStackDrop)");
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
    if (wDataStack->count <= 0) wStackUnderflow("Stack underflow (wStackPop)");
    wCell *c = top();
    float x = wCellToNumber(c);
    popTop();
    wCellClear(c);
    return x;
}

wCell *wStackPopStringCell() {
    if (wDataStack->count <= 0) wStackUnderflow("Stack underflow (wStackPop)");
    wCell *c = top();
    if (c->type != W_STRING) wCellConvert(c, W_STRING);
    popTop();
    return c;
}

const char *wStackPopString() { return wStringChars(wStackPopStringCell()); }

wTime wStackPopDateTime() {
    if (wDataStack->count <= 0) wStackUnderflow("Stack underflow (wStackPop)");
    wCell *c = top();
    if (c->type != W_DATETIME) wCellConvert(c, W_DATETIME);
    popTop();
    return c->datetime;
}

wCell *wStackPopVarPtr() {
    if (wDataStack->count <= 0) wStackUnderflow("Stack underflow (wStackPop)");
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
    wPtrArray *s = wDataStack;
    if (argc <= 0) return;
    if (argc > s->free) wErrorRaise(W_ERR_INTERNAL, "Stack underflow (wStackDropArgs)");
    s->count += argc;
    s->free -= argc;
    wStackDropCells(argc);
}

void wStackSettle(int32_t base, int32_t nresults) {
    int32_t n = wDataStack->count - base;
    if (n < 0) wStackUnderflow("Stack underflow (wStackSettle)");
    if (n > nresults) wStackDrop(n - nresults);
    for (; n < nresults; ++n) wStackPush();
}
