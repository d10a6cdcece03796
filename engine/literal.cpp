#include "engine/literal.h"

#include <cmath>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "engine/code.h"
#include "engine/error.h"
#include "engine/host.h"
#include "engine/object.h"
#include "engine/symbol.h"
#include "engine/wstring.h"

wPtrArray *wLiteralPool = nullptr;

// The builtin constants of this build (GNU/Linux: SO 2, "/" as the path separator, the
// arrow-with-wait pointer 28). Numbers follow the toolkit's own numbering, which the player
// builtins pass on unchanged.
const wConstantRow wConstantTable[] = {
    {"TRUE", nullptr, 1},
    {"FALSE", nullptr, 0},
    {"PI", nullptr, 3.1415927f},
    {"DELIMITER_CHAR", "/", 0},
    {"BRANDEL_VERSION", "1.0", 0},
    {"BRANDEL_DATE", "2025-01-15", 0},
    {"ZORVEL_VERSION", textoVersion, 0},
    {"ZORVEL_FECHA", textoFecha, 0},
    // font styles
    {"ZS_FNORMAL", nullptr, 90},
    {"ZS_FCURSIVA", nullptr, 93},
    {"ZS_FNEGRITA", nullptr, 92},
    // operating system of the running build
    {"ZS_SOWINDOWS", nullptr, 1},
    {"ZS_SOGNULINUX", nullptr, 2},
    {"SO", nullptr, 2},
    // message box answers
    {"ZS_ACEPTAR", nullptr, 5100},
    {"ZS_CANCELAR", nullptr, 5101},
    {"ZS_SI", nullptr, 5103},
    {"ZS_NO", nullptr, 5104},
    // message box buttons
    {"ZS_BACEPTAR", nullptr, 4},
    {"ZS_BSINO", nullptr, 10},
    {"ZS_BACEPTARCANCELAR", nullptr, 20},
    {"ZS_BSINOCANCELAR", nullptr, 26},
    // message box icons
    {"ZS_IEXCLAMACION", nullptr, 256},
    {"ZS_IERROR", nullptr, 512},
    {"ZS_IPREGUNTA", nullptr, 1024},
    {"ZS_IINFORMACION", nullptr, 2048},
    // file dialog modes
    {"ZS_ABRIR", nullptr, 1},
    {"ZS_ABRIRMULTIPLE", nullptr, 33},
    {"ZS_GUARDAR", nullptr, 2},
    // media states
    {"ZS_DETENIDO", nullptr, 0},
    {"ZS_PAUSA", nullptr, 1},
    {"ZS_REPRODUCIENDO", nullptr, 2},
    // media player controls
    {"ZS_CONTROLES_NO", nullptr, 0},
    {"ZS_CONTROLES_AVANCE", nullptr, 1},
    {"ZS_CONTROLES_VOLUMEN", nullptr, 2},
    {"ZS_CONTROLES_PORDEFECTO", nullptr, 3},
    // image states
    {"ZS_IMAGEN_NORMAL", nullptr, 0},
    {"ZS_IMAGEN_INTERCAMBIO_OVER", nullptr, 1},
    {"ZS_IMAGEN_INTERCAMBIO_DOWN", nullptr, 2},
    // polygon fill rules
    {"ZS_POLIGONO_RELLENO_SUPERPUESTO", nullptr, 1},
    {"ZS_POLIGONO_RELLENO_SOLAPADO", nullptr, 2},
    // fill (brush) styles
    {"ZS_PE_DIAGONAL", nullptr, 111},
    {"ZS_PE_CRDIAGONAL", nullptr, 112},
    {"ZS_PE_FDIAGONAL", nullptr, 113},
    {"ZS_PE_CR", nullptr, 114},
    {"ZS_PE_HORIZONTAL", nullptr, 115},
    {"ZS_PE_VERTICAL", nullptr, 116},
    {"ZS_PE_SOLIDO", nullptr, 100},
    {"ZS_PE_TRANSPARENTE", nullptr, 106},
    // line (pen) styles
    {"ZS_EL_SOLIDO", nullptr, 100},
    {"ZS_EL_PUNTEADO", nullptr, 101},
    {"ZS_EL_LLINEAS", nullptr, 102},
    {"ZS_EL_CLINEAS", nullptr, 103},
    {"ZS_EL_LINEASPUNTOS", nullptr, 104},
    {"ZS_EL_USUARIO", nullptr, 105},
    {"ZS_EL_TRANSPARENTE", nullptr, 106},
    // list box styles
    {"ZS_LISTA_NORMAL", nullptr, 1},
    {"ZS_LISTA_ORDENADA", nullptr, 2},
    {"ZS_LISTA_EXTENDIDA", nullptr, 3},
    {"ZS_LISTA_EXTENDIDA_ORDENADA", nullptr, 4},
    // mouse pointers (stock cursor numbers)
    {"ZS_PUNTERO_MANO", nullptr, 6},
    {"ZS_PUNTERO_EDICION", nullptr, 7},
    {"ZS_PUNTERO_PROHIBIDO", nullptr, 11},
    {"ZS_PUNTERO_INTERROGACION", nullptr, 16},
    {"ZS_PUNTERO_NSEO", nullptr, 18},
    {"ZS_PUNTERO_NS", nullptr, 19},
    {"ZS_PUNTERO_NOSE", nullptr, 20},
    {"ZS_PUNTERO_EO", nullptr, 21},
    {"ZS_PUNTERO_CRUZ", nullptr, 5},
    {"ZS_PUNTERO_ESPERA", nullptr, 24},
    {"ZS_PUNTERO_FLECHAESPERA", nullptr, 28},
    {"ZS_PUNTERO_FLECHA", nullptr, 1},
    {"ZS_PUNTERO_IZQUIERDO", nullptr, 14},
    {"ZS_PUNTERO_DERECHO", nullptr, 15},
    // sound play mode
    {"ZS_SINCRONICO", nullptr, 1},
    {"ZS_ASINCRONICO", nullptr, 0},
    // page transition effects
    {"ZS_T_SINTRANSICION", nullptr, 0},
    {"ZS_T_ENTRADA_DERECHA", nullptr, 1},
    {"ZS_T_ENTRADA_IZQUIERDA", nullptr, 2},
    {"ZS_T_ENTRADA_ARRIBA", nullptr, 3},
    {"ZS_T_ENTRADA_ABAJO", nullptr, 4},
    {"ZS_T_ENTRADA_ARRIBA_DERECHA", nullptr, 5},
    {"ZS_T_ENTRADA_ARRIBA_IZQUIERDA", nullptr, 6},
    {"ZS_T_ENTRADA_ABAJO_DERECHA", nullptr, 7},
    {"ZS_T_ENTRADA_ABAJO_IZQUIERDA", nullptr, 8},
    {"ZS_T_EMPUJAR_DERECHA", nullptr, 9},
    {"ZS_T_EMPUJAR_IZQUIERDA", nullptr, 10},
    {"ZS_T_EMPUJAR_ARRIBA", nullptr, 11},
    {"ZS_T_EMPUJAR_ABAJO", nullptr, 12},
    {"ZS_T_DESCUBRIR_DERECHA", nullptr, 13},
    {"ZS_T_DESCUBRIR_IZQUIERDA", nullptr, 14},
    {"ZS_T_DESCUBRIR_ARRIBA", nullptr, 15},
    {"ZS_T_DESCUBRIR_ABAJO", nullptr, 16},
    {"ZS_T_PERSIANAS_H", nullptr, 17},
    {"ZS_T_PERSIANAS_V", nullptr, 18},
    {"ZS_T_DESPLAZAR_DERECHA", nullptr, 19},
    // page transition speeds
    {"ZS_VT_LENTO", nullptr, 0},
    {"ZS_VT_MEDIO", nullptr, 1},
    {"ZS_VT_RAPIDO", nullptr, 2},
};
const int wConstantCount = static_cast<int>(sizeof wConstantTable / sizeof wConstantTable[0]);

namespace {

// Where the first pool string of some bytes and the first pool number of some value sit,
// so that sharing a literal costs one look-up instead of a walk of the pool. The string
// keys view the bytes of pool strings, which never change while the pool lives.
std::unordered_map<std::string_view, int32_t> stringIndex;
std::unordered_map<uint32_t, int32_t> numberIndex;

// Equal numbers must meet under one key: 0 and -0 are equal, so they share the key of 0.
uint32_t numberKey(float x) {
    if (x == 0.0f) x = 0.0f;
    uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

void remember(const wCell *cell, int32_t n) {
    if (cell->type == W_STRING)
        stringIndex.emplace(std::string_view(wStringChars(cell), static_cast<size_t>(wStringLength(cell))), n);
    else if (cell->type == W_NUMBER && cell->number == cell->number)  // NaN equals nothing
        numberIndex.emplace(numberKey(cell->number), n);
}

void requirePool() {
    if (!wLiteralPool) wLiteralPool = wPtrArrayNew(4096);
}

}  // namespace

int32_t wLiteralAdd(const char *name, wCell *cell) {
    requirePool();
    const int32_t n = wLiteralPool->count + 1;
    if (name && name[0]) {
        // The symbol first: a name that cannot be defined leaves the pool unchanged.
        wTextHold lower(wCStrLowerDup(name));
        wSymbol *s = wSymbolNew(lower.text, wCurrentScope, W_KIND_PREDEFINED);
        s->value = n;
    }
    wCell *c = wCellNew();
    wCellMove(c, cell);
    c->declared = 0;
    wPtrArrayPush(wLiteralPool, c);
    remember(c, n);
    return n;
}

int32_t wLiteralString(const char *name, const char *text) {
    if (!text) text = "";
    if (!(name && name[0])) {
        auto found = stringIndex.find(std::string_view(text));
        if (found != stringIndex.end()) return found->second;
    }
    wCell cell{W_NOTHING, 0, {}};
    wCellSetString(&cell, text, -1);
    try {
        return wLiteralAdd(name, &cell);
    } catch (...) {
        wCellClear(&cell);
        throw;
    }
}

int32_t wLiteralNumber(const char *name, float number) {
    if (!(name && name[0]) && number == number) {
        auto found = numberIndex.find(numberKey(number));
        if (found != numberIndex.end()) return found->second;
    }
    wCell cell{W_NUMBER, 0, {}};
    cell.number = number;
    return wLiteralAdd(name, &cell);
}

const char *wLiteralGetChar(int32_t n) {
    if (n < 1 || n > wLiteralCount())
        wErrorRaise(W_ERR_INTERNAL, "wLiteralGetChar: literal %d fuera de rango", n);
    const wCell *c = wLiteralCell(n);
    if (c->type != W_STRING)
        wErrorRaise(W_ERR_INTERNAL, "wLiteralGetChar: El Variant no es una cadena de caracteres");
    return wStringChars(c);
}

void wEmitString(wCode *code, const char *text) {
    if (!text || !text[0]) {
        wCodeEmitOp(code, wOp::EMPTYSTRING);
        return;
    }
    const int32_t n = wLiteralString("", text);
    wCodeEmitOp(code, wOp::LITERAL);
    wCodeEmit(code, n);
}

void wEmitNumber(wCode *code, float number) {
    // Only a whole number that an integer word can hold goes inline; a larger one, an
    // infinity or a NaN keeps its exact value in the pool.
    const double d = number;
    if (std::floor(d) == d && d >= -2147483648.0 && d <= 2147483647.0) {
        wCodeEmitOp(code, wOp::INT);
        wCodeEmit(code, static_cast<int32_t>(d));
        return;
    }
    const int32_t n = wLiteralNumber("", number);
    wCodeEmitOp(code, wOp::LITERAL);
    wCodeEmit(code, n);
}

void wInitConstants() {
    requirePool();
    for (const wConstantRow &row : wConstantTable) {
        if (row.text)
            wLiteralString(row.name, row.text);
        else
            wLiteralNumber(row.name, row.number);
    }
}

int32_t wDefineObjectConstant(const char *name, wSymbol *cls, void *native) {
    if (!cls) wErrorRaise(W_ERR_INTERNAL, "wDefineObjectConstant: clase nula para %s", name ? name : "");
    wCell cell{W_NOTHING, 0, {}};
    wCellSetObject(&cell, wObjectNew(cls->number, 0));
    cell.object->native = native;
    // The instance is unmanaged: should the name be refused, it simply stays unused.
    return wLiteralAdd(name, &cell);
}

void wLiteralReset() {
    stringIndex.clear();
    numberIndex.clear();
    if (!wLiteralPool) return;
    for (int32_t i = 1; i <= wLiteralPool->count; ++i) wCellFree(static_cast<wCell *>(wPtrArrayGet(wLiteralPool, i)));
    wPtrArrayFree(wLiteralPool);
    wLiteralPool = nullptr;
}
