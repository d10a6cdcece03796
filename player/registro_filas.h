// Inside the model builtins: one row per builtin (name, argument kinds, what it does) and
// the call that reads a row's arguments, finds what it names and leaves its result.
// registro_libro_builtins.cpp holds the rows of the book and its pages,
// registro_objeto_builtins.cpp those of objects and their kinds.
#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "book/registro_libro.h"
#include "engine/library.h"

namespace registro {

struct Fila;

// One running call of a row: its arguments, read by kind in script order, and its result.
struct Llamada {
    RegistroLibro &libro;
    const Fila &fila;
    std::vector<std::string> textos;     // 't' arguments
    std::vector<int32_t> enteros;        // 'n' arguments, truncated toward zero
    std::vector<RegistroColor> colores;  // 'c' arguments: three numbers, low 8 bits each
    std::vector<RegistroFuente> fuentes; // 'f' arguments: size, style, weight, underline, face
    std::optional<float> numero;         // the result, when the row gives one
    std::optional<std::string> texto;

    const char *t(size_t i) const { return textos[i].c_str(); }
    int32_t n(size_t i) const { return enteros[i]; }
    // The page named by text i, or null.
    RegistroPagina *pagina(size_t i) const { return libro.obtPagina(libro.buscarPagina(t(i))); }
    // The object named by text 1 in the page named by text 0, when it is of the row's kind
    // (any kind for the common rows); else null.
    RegistroObjeto *objeto() const;
};

struct Fila {
    const char *nombre;
    // Argument kinds in script order: 't' text, 'n' number, 'c' colour, 'f' font.
    const char *argumentos;
    int32_t tipo;  // kind of object the row acts on; TIPO_SIN_DEFINIR for any
    void (*hacer)(Llamada &);
};

// Runs a row on the book its family acts on: reads the arguments from the data stack,
// does the row's job, and leaves the row's result (or nothing) in their place.
void ejecutarFila(const Fila &fila);

template <const auto &Filas, size_t I>
void ejecutarFilaN() {
    ejecutarFila(Filas[I]);
}

// Binds each row of a table to its own routine.
template <const auto &Filas, size_t... I>
void vincularFilas(std::index_sequence<I...>) {
    const wBuiltinBinding enlaces[] = {{Filas[I].nombre, &ejecutarFilaN<Filas, I>}..., {nullptr, nullptr}};
    wBindBuiltins(enlaces);
}
template <const auto &Filas>
void vincularFilas() {
    vincularFilas<Filas>(std::make_index_sequence<std::size(Filas)>());
}

void vincularFilasLibro();
void vincularFilasObjeto();

}  // namespace registro
