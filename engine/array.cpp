/*
 * Creates, indexes, erases and releases reference-counted arrays whose header and cells share one
 * memory block. wArrayNew pops the bounds from the data stack and works out sizes and strides;
 * wArrayIndexCell pops indices and uses those strides to find a cell. The kind of the initial
 * value is kept in eraseKind, which tells wArrayErase what to refill with. A new array starts with
 * one reference, which wCellSetArray hands to a cell and wArrayReleaseOp gives up. Code after a
 * call to wErrorRaise relies on that call not returning.
 */
#include "engine/containers.h"
#include "engine/error.h"
#include "engine/nested.h"
#include "engine/stack.h"
#include "engine/wstring.h"

namespace {

// The most cells one array may have (2 GB of cells); a larger Dim is a memory error rather
// than an overflowed size.
constexpr int64_t kMaxCells = int64_t{1} << 27;

// What Erase leaves in the cells, by the kind the initial value gave them.
enum EraseKind : int32_t { ERASE_ZERO = 0, ERASE_NOTHING = 1, ERASE_INTEGER = 2, ERASE_NUMBER = 3, ERASE_STRING = 4 };

// Copies bounds, strides and eraseKind from the shape but leaves the cells unset. The caller must
// give each cell a type before the array is used or released.
wArray *newBlock(const wArray &shape) {
    auto *a = static_cast<wArray *>(wMemAlloc(sizeof(wArray) + sizeof(wCell) * static_cast<size_t>(shape.cellCount)));
    *a = shape;
    // Overwrites the count copied with the shape, which may be a live array with several
    // references.
    a->refCount = 1;
    return a;
}

}  // namespace

// The stack holds lower then upper for each dimension, first dimension deepest, so they come off
// in reverse. For bounds 1 to 3 and 0 to 4 the pops give 4, 0, then 3, 1.
wArray *wArrayNew(int32_t dims, const wCell *initial) {
    if (dims < 1 || dims > wArrayMaxDims) wErrorRaise(W_ERR_INDEX, "Los arrays no pueden taner mas de 3 indices");
    wArray shape{};
    shape.dims = dims;
    for (int32_t d = dims; d >= 1; --d) {
        int32_t upper = wStackPopInt();
        int32_t lower = wStackPopInt();
        if (upper < lower) wErrorRaise(W_ERR_INDEX, "Indice %d fuera de rango (%d < %d)", d, upper, lower);
        shape.lower[d - 1] = lower;
        shape.upper[d - 1] = upper;
    }
    int64_t cells = 1;
    // The last index varies fastest. Sizes 3 and 5 give stride 1 for the second dimension, stride
    // 5 for the first and 15 cells.
    for (int32_t d = dims - 1; d >= 0; --d) {
        // Widened first, because bounds such as -2000000000 and 2000000000 overflow a 32-bit
        // difference. The limit then keeps both factors of the product at or below 2^27, so the
        // product fits 64 bits.
        int64_t size = int64_t{shape.upper[d]} - shape.lower[d] + 1;
        if (size > kMaxCells || cells * size > kMaxCells)
            wErrorRaise(W_ERR_MEMORY, "Array demasiado grande para la memoria");
        shape.size[d] = static_cast<int32_t>(size);
        shape.stride[d] = static_cast<int32_t>(cells);
        cells *= size;
    }
    shape.cellCount = static_cast<int32_t>(cells);
    // Tested before the block is allocated, so a value that cannot be copied leaves no array
    // behind.
    if (initial && !wTypeTable[initial->type].copy) wCellCannotCopy(initial);

    wArray *a = newBlock(shape);
    wCell *c = wArrayCells(a);
    int32_t n = a->cellCount;
    int32_t type = initial ? initial->type : W_NUMBER;
    a->eraseKind = !initial || type == W_NOTHING ? ERASE_ZERO
                   : type == W_INTEGER           ? ERASE_INTEGER
                   : type == W_NUMBER            ? ERASE_NUMBER
                   : type == W_STRING            ? ERASE_STRING
                                                 : ERASE_NOTHING;
    if (!initial) {
        for (int32_t i = 0; i < n; ++i) {
            c[i].type = W_NUMBER;
            c[i].number = 0;
        }
    } else if (type == W_STRING) {
        // Every cell shares the string's block.
        initial->string->refCount += n;
        for (int32_t i = 0; i < n; ++i) {
            c[i].type = W_STRING;
            c[i].string = initial->string;
        }
    } else {
        for (int32_t i = 0; i < n; ++i) {
            // Gives the raw cell a valid type before wCellCopy receives it as a destination.
            c[i].type = W_NOTHING;
            wCellCopy(&c[i], initial);
        }
    }
    return a;
}

// Takes the layout and eraseKind of the shape but none of its contents; the cells start as Nothing
// for the caller to fill.
wArray *wArrayNewLike(const wArray *shape) {
    wArray *a = newBlock(*shape);
    wCell *c = wArrayCells(a);
    for (int32_t i = 0; i < a->cellCount; ++i) c[i].type = W_NOTHING;
    return a;
}

// Takes over the caller's reference without adding one. The old content is cleared first, so the
// array must not be kept alive by this cell alone.
void wCellSetArray(wCell *cell, wArray *array) {
    wCellClear(cell);
    cell->type = W_ARRAY;
    cell->array = array;
}

wCell *wArrayIndexCell(wCell *arrayCell, int n) {
    wArray *a = arrayCell->array;
    // Must precede the pops: it also keeps n within the index buffer, since dims never exceeds
    // wArrayMaxDims.
    if (n != a->dims) wErrorRaise(W_ERR_INDEX, "El array esperaba %d indices, no %d", a->dims, n);
    int32_t index[wArrayMaxDims];
    for (int d = n - 1; d >= 0; --d) index[d] = wStackPopInt();
    int64_t offset = 0;
    for (int d = 0; d < n; ++d) {
        if (index[d] > a->upper[d])
            wErrorRaise(W_ERR_INDEX, "Indice %d del array es superior al limite (%d>%d)", d + 1, index[d], a->upper[d]);
        if (index[d] < a->lower[d])
            wErrorRaise(W_ERR_INDEX, "Indice %d del array es inferior al limite (%d<%d)", d + 1, index[d], a->lower[d]);
        // For bounds 1 to 3 and 0 to 4, the indices (2, 3) give (2 - 1) * 5 + (3 - 0) * 1 = 8. The
        // pointer returned lies inside the array's block, so it is good only while the array
        // lives.
        offset += (int64_t{index[d]} - a->lower[d]) * a->stride[d];
    }
    return wArrayCells(a) + offset;
}

// Empties the cells in place: bounds and block stay, so other cells that hold the same array see
// the change too.
void wArrayErase(wCell *cell) {
    if (cell->type != W_ARRAY) wErrorRaise(W_ERR_CONVERSION, "Se esperaba un array, no %s", wTypeName(cell->type));
    wArray *a = cell->array;
    wCell *c = wArrayCells(a);
    int32_t n = a->cellCount;
    for (int32_t i = 0; i < n; ++i) wCellClear(&c[i]);
    if (a->eraseKind == ERASE_ZERO || a->eraseKind == ERASE_NUMBER) {
        for (int32_t i = 0; i < n; ++i) wCellSetNumber(&c[i], 0);
    } else if (a->eraseKind == ERASE_STRING) {
        // Cell 0 exists in any array, since a dimension has at least one index. It gets the empty
        // string and the others are copied from it.
        wCellSetString(&c[0], "", 0);
        for (int32_t i = 1; i < n; ++i) wCellCopy(&c[i], &c[0]);
    }
}

// ---- type operations ----

void wArrayRetainOp(wCell *cell) { cell->array->refCount++; }

void wArrayReleaseOp(wCell *cell) {
    wArray *a = cell->array;
    // Other cells still hold the array, so only the count drops. At zero the block goes to
    // wFreeNested, because cells can hold arrays of their own.
    if (--a->refCount > 0) return;
    wFreeNested(W_ARRAY, a);
}

void wArrayCloneOp(wCell *dst, const wCell *src) { wCloneNested(dst, src); }

// The result is a fresh duplicate rather than the literal, so it can be freed like other converted
// text.
char *wArrayToTextOp(const wCell *, int, int) { return wCStrDup("[array]"); }

int32_t wArrayCountOp(const wCell *cell) {
    const wArray *a = cell->array;
    if (a->dims != 1)
        wErrorRaise(W_ERR_INDEX, "No se puede obtener la cantidad de indices de un array multidimensional");
    return a->upper[0] - a->lower[0];
}

wCell *wArrayIndexOp(wCell *cell, int n) { return wArrayIndexCell(cell, n); }
