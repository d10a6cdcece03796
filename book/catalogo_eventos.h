// The event catalogue: every event that page objects, pages and the application raise,
// the events each of them offers, and the categories of the action wizard.
//
// Action lists are stored under the event index 0..57; index 58 is the closing "NULL"
// entry. The tables are constant data, complete before any code runs.
#pragma once

#include <array>
#include <cstdint>

constexpr int NUM_EVENTOS = 59;           // names, descriptions, parameters: 0..58
constexpr int NUM_LISTAS_EVENTOS = 58;    // action lists of a page or object: 0..57
constexpr int NUM_FILAS_EVENTOS = 15;     // rows 0..12 by kind code, 13 page, 14 application
constexpr int RANURAS_FILA_EVENTOS = 33;  // slots of a row
constexpr int FILA_EVENTOS_PAGINA = 13;
constexpr int FILA_EVENTOS_APLICACION = 14;
constexpr int NUM_CATEGORIAS_ACCIONES = 18;

// CP1252 texts; empty where an event has no description or no parameters.
extern const std::array<const char *, NUM_EVENTOS> nombresEventos;
extern const std::array<const char *, NUM_EVENTOS> descripcionesEventos;
extern const std::array<const char *, NUM_EVENTOS> parametrosEventos;
// Parameters taken by the event's routine (named par1, par2 ... when generated).
extern const std::array<int32_t, NUM_EVENTOS> numParametrosEventos;
// Row r: the event indexes offered, in display, write and generation order, then -1;
// the other slots hold 0. Rows 6 and 11 (no kind, group) hold no event and no -1.
extern const int32_t eventosPorTipo[NUM_FILAS_EVENTOS][RANURAS_FILA_EVENTOS];
// Indexed by a builtin row's wizard category 0..17 (18 hides a builtin and has no text).
extern const std::array<const char *, NUM_CATEGORIAS_ACCIONES> categoriasAcciones;

// Reading the tables the way every reader must (generator, writer, copies, editors).
struct CatalogoEventos {
    // Events of a row: the slots before the last -1 among the first 32; 0 for a row
    // without -1 and for a row number outside 0..14.
    static int contarEventos(int fila);
    // Event index in slot k (1..count) of a row, or -1 outside.
    static int evento(int fila, int k);
    // Row of an object kind code (0..12); -1 for a code that has no row.
    static int filaDeTipo(int32_t tipo);
    // True when event e stands in the row.
    static bool filaContiene(int fila, int e);
    // First index 0..58 whose name equals the text exactly (case matters), or -1.
    static int buscarEvento(const char *nombre);
};
