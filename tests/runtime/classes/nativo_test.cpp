// The boxes and the call of native functions, on the engine without the toolkit (this
// binary also runs under the sanitizers): what each script value becomes, what a function
// sees and returns, and the refusals.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/object.h"
#include "engine/stack.h"
#include "engine/symbol.h"
#include "engine/startup.h"
#include "runtime/classes/nativo.h"
#include "tests/engine/cell_helpers.h"

namespace {

using cells::caught;
using cells::Cell;

extern "C" {
// The int travels in the pointer's own bits, so the result is a number and must not be
// dereferenced; rutinaInt reads it back that way.
void *leerEntero(const int32_t *n) { return reinterpret_cast<void *>(static_cast<intptr_t>(*n)); }
const double *doble(const double *x) {
    // Static, so the returned address still holds after the call; the next call overwrites the
    // value.
    static double r;
    r = *x * 2;
    return &r;
}
const char *mismo(const char *t) { return t; }
// How many places are null, and whether every given place held the ints 1..n in order.
void *lugares(void *a, void *b, void *c, void *d, void *e, void *f, void *g, void *h, void *i, void *j) {
    void *todos[] = {a, b, c, d, e, f, g, h, i, j};
    intptr_t nulos = 0, orden = 1;
    for (int k = 0; k < 10; ++k) {
        if (!todos[k]) {
            ++nulos;
            continue;
        }
        // Place k must hold k + 1. The index also advances over null places, so a value that slid
        // into a neighbouring place would clear the flag.
        if (*static_cast<int32_t *>(todos[k]) != k + 1) orden = 0;
    }
    // Both findings fit in one number: six nulls with the rest in order give 61, no nulls in order
    // give 1, and a wrong order ends in 0.
    return reinterpret_cast<void *>(nulos * 10 + orden);
}
}

template <class F>
void *direccion(F *f) {
    void *p;
    // A function pointer has no static_cast to void *, so its bytes are copied; this relies on
    // both having the same size, as on POSIX systems.
    std::memcpy(&p, &f, sizeof p);
    return p;
}

// Each test gets a freshly started engine and must leave the value stack as empty as it found it.
class Nativo : public ::testing::Test {
protected:
    void SetUp() override {
        wEngineReset();
        wEngineStart();
    }
    void TearDown() override {
        // Checked before the reset. Each test has to pop or drop whatever it pushed, including the
        // results of the readers.
        EXPECT_EQ(wStackHeight(), 0);
        wEngineReset();
    }
    // A native value for the address, in a cell of the test.
    static void nativo(Cell &c, void *p) {
        apilarValorNativo(p);
        // The value can only be built on the stack here, so it is moved to the test's cell at once
        // and the height returns to what it was.
        c.c = *wStackPop();
    }
    static void entero(Cell &c, int32_t v) {
        c->type = W_INTEGER;
        c->integer = v;
    }
    static void numero(Cell &c, float v) {
        c->type = W_NUMBER;
        c->number = v;
    }
};

TEST_F(Nativo, EachValueBecomesItsBox) {
    CajasNativas cajas;
    Cell texto, ent, num, nada, valor;
    cells::setText(texto.get(), std::string("a\0b", 3));
    entero(ent, -7);
    numero(num, 2.5f);
    int32_t destino = 9;
    nativo(valor, &destino);

    const char *t = static_cast<const char *>(cajas.caja(texto.get(), 2));
    // Four bytes are compared, not a C string: the zero inside the text must survive, and a
    // terminator must follow its three bytes.
    EXPECT_EQ(std::string(t, 4), std::string("a\0b\0", 4));
    EXPECT_EQ(*static_cast<int32_t *>(cajas.caja(ent.get(), 3)), -7);
    // The cell holds a float but the box holds a double; 2.5 is exact in both, so plain equality
    // is enough.
    EXPECT_EQ(*static_cast<double *>(cajas.caja(num.get(), 4)), 2.5);
    EXPECT_EQ(cajas.caja(nada.get(), 5), nullptr);
    EXPECT_EQ(cajas.caja(valor.get(), 6), &destino);
    // Only the copies are boxes: Nothing and a native value pass as they are.
    EXPECT_EQ(cajas.cuenta(), 3u);
}

TEST_F(Nativo, BoxesOutliveTheCellsTheyCameFrom) {
    CajasNativas cajas;
    // The inner block destroys the cell before the pointer is used. The box belongs to cajas,
    // which must therefore live until the native call has returned.
    const char *t;
    {
        Cell texto;
        cells::setText(texto.get(), "guardado");
        t = static_cast<const char *>(cajas.caja(texto.get(), 2));
    }
    void *args[kArgumentosNativos] = {const_cast<char *>(t)};
    EXPECT_STREQ(static_cast<const char *>(llamarNativa(direccion(&mismo), args)), "guardado");
}

TEST_F(Nativo, RefusedArguments) {
    CajasNativas cajas;
    Cell fecha;
    fecha->type = W_DATETIME;
    // The second argument of caja is the place named in the message, here 4.
    EXPECT_EQ(caught([&] { cajas.caja(fecha.get(), 4); }),
              (cells::Caught{2, "ejecutar: argumento 4 no admitido (datetime)"}));
    // An instance of a class (whatever its native object) is no address.
    wSymbol *clase = wDefineBuiltinClass(0, nullptr, "zsprueba");
    Cell otro;
    wCellSetObject(otro.get(), wObjectNew(clase->number, 1));
    // A non-null native pointer is set on purpose: holding one must not make an instance pass for
    // a native value.
    otro->object->native = &fecha;
    EXPECT_EQ(caught([&] { cajas.caja(otro.get(), 2); }), (cells::Caught{2, "ejecutar: argumento 2 no admitido (zsprueba)"}));
    EXPECT_EQ(caught([&] { direccionNativa(otro.get()); }), (cells::Caught{2, "Se esperaba un valor nativo, no zsprueba"}));
    Cell num;
    numero(num, 1);
    EXPECT_EQ(caught([&] { direccionNativa(num.get()); }), (cells::Caught{2, "Se esperaba un valor nativo, no number"}));
    void *args[kArgumentosNativos] = {};
    EXPECT_EQ(caught([&] { llamarNativa(nullptr, args); }).category, 6);
}

TEST_F(Nativo, TenPlacesUnfilledOnesNull) {
    CajasNativas cajas;
    void *args[kArgumentosNativos] = {};
    for (int i = 0; i < 4; ++i) {
        Cell c;
        entero(c, i + 1);
        // The first native argument is place 2 in messages, hence i + 2. The cell dies at the end
        // of each turn while its box stays.
        args[i] = cajas.caja(c.get(), i + 2);
    }
    // Places 0 to 3 hold 1 to 4 and six are null: 6 * 10 + 1 = 61.
    EXPECT_EQ(reinterpret_cast<intptr_t>(llamarNativa(direccion(&lugares), args)), 6 * 10 + 1);
    for (int i = 4; i < kArgumentosNativos; ++i) {
        Cell c;
        entero(c, i + 1);
        args[i] = cajas.caja(c.get(), i + 2);
    }
    EXPECT_EQ(reinterpret_cast<intptr_t>(llamarNativa(direccion(&lugares), args)), 1);
}

TEST_F(Nativo, ReadersOfReturnedValues) {
    CajasNativas cajas;
    Cell n, x;
    entero(n, 41);
    numero(x, 1.25f);
    void *a1[kArgumentosNativos] = {cajas.caja(n.get(), 2)};
    void *a2[kArgumentosNativos] = {cajas.caja(x.get(), 2)};

    apilarValorNativo(llamarNativa(direccion(&leerEntero), a1));
    // The reader takes the native value off the stack and leaves one result in its place, so a
    // single pop empties the stack again.
    rutinaInt();
    ASSERT_EQ(wStackPeek(0)->type, W_INTEGER);
    EXPECT_EQ(wStackPop()->integer, 41);

    apilarValorNativo(llamarNativa(direccion(&doble), a2));
    rutinaDoub();
    EXPECT_EQ(wStackPop()->number, 2.5f);

    apilarValorNativo(const_cast<char *>("texto"));
    rutinaStr();
    EXPECT_EQ(cells::bytes(wStackPeek(0)), "texto");
    wStackDropCells(1);

    // No address, or Nothing: 0, "" and 0.
    void (*lectores[])() = {rutinaInt, rutinaStr, rutinaDoub};
    // Each reader runs twice, on a null address and on the empty cell pushed by wStackPush. Truth
    // is tested instead of the type, since 0 and "" are both false.
    for (auto leer : lectores) {
        apilarValorNativo(nullptr);
        leer();
        EXPECT_FALSE(wCellIsTrue(wStackPeek(0)));
        wStackDropCells(1);
        wStackPush();
        leer();
        EXPECT_FALSE(wCellIsTrue(wStackPeek(0)));
        wStackDropCells(1);
    }
    wStackPushNumber(3);
    EXPECT_EQ(caught([] { rutinaInt(); }), (cells::Caught{2, "Se esperaba un valor nativo, no number"}));
    // The refused number is still on the stack after the error, so it is dropped here to satisfy
    // TearDown.
    wStackDropCells(1);
}

}  // namespace
