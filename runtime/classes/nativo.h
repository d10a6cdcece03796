// Calls into native shared libraries chosen by scripts, without the toolkit: the native
// values scripts hold (machine addresses), the boxes that carry script arguments to a
// native function, the call itself, and the readers `int`, `str` and `doub` of what a
// function returned. The class `zsbiblioteca` (biblioteca.cpp) loads the library and finds
// the function; everything that touches script values and raw memory is here, so that it is
// tested under the sanitizers.
//
//     CajasNativas cajas;                          // owned by the library instance
//     void *f = direccionNativa(celdaFuncion);     // category 2 unless a native value
//     void *args[kArgumentosNativos] = {};         // unfilled places stay null
//     args[0] = cajas.caja(celdaArgumento, 2);     // a copy of the text, an int, a double
//     void *r = llamarNativa(f, args);
//     apilarValorNativo(r);                         // the script's result
//
// A native value is an instance of the engine's class "object" whose native pointer holds
// the address; it has no methods and nothing to free.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/value.h"

// Places of a native call: the function gets exactly this many pointer arguments.
constexpr int kArgumentosNativos = 10;

// Pushes a new managed native value holding the address (null allowed).
void apilarValorNativo(void *direccion);
// True when the cell holds a native value.
bool esValorNativo(const wCell *c);
// The address a value stands for: null for Nothing and for a native value without one.
// Any other value (a number, a text, an instance of a class) raises category 2
// "Se esperaba un valor nativo, no %s" (its type, or its class for an instance). This is
// also the taker of every raw native argument of the toolkit wrappers.
void *direccionNativa(const wCell *c);

// The argument boxes of one library: each stays allocated until the holder goes, so a
// function may return or keep a pointer into its arguments while its library is loaded.
class CajasNativas {
public:
    // The pointer-sized value for argument `numero` of `ejecutar` (2 is the first after the
    // function): a text gives a new NUL-terminated copy of its bytes, an integer a new
    // 4-byte integer, a number a new 8-byte double; a native value gives its address and
    // Nothing null. Another type raises category 2
    // "ejecutar: argumento %d no admitido (%s)".
    void *caja(const wCell *c, int numero);
    size_t cuenta() const { return cajas_.size(); }

private:
    std::vector<std::unique_ptr<unsigned char[]>> cajas_;
};

// Calls the function at `funcion` with the ten arguments and gives what it returned.
// A null function raises category 6 instead of jumping to 0.
void *llamarNativa(void *funcion, void *const (&argumentos)[kArgumentosNativos]);

// The global routines `int`, `str` and `doub` (one argument, a native value): the address
// itself as a 32-bit integer, a copy of the text at it, the double stored at it. A value
// without an address gives 0, "" and 0.
void rutinaInt();
void rutinaStr();
void rutinaDoub();
