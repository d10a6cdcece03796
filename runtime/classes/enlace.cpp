/*
 * Turns tables of rows into engine methods, routines and constants, and moves text between a
 * wrapper's argument cells and its result.
 */
#include "runtime/classes/enlace.h"

#include "engine/builtins.h"
#include "engine/error.h"
#include "engine/literal.h"
#include "engine/wstring.h"

void registrarMiembros(clase::Id c, const MiembroClase *filas) {
    wSymbol *cls = simboloClase(c);
    // A row with a null nombre stops the walk; without one it would run past the array.
    for (const MiembroClase *f = filas; f->nombre; ++f)
        wDefineBuiltinMethod(0, cls, f->nombre, f->rutina, f->requeridos, f->opcionales, f->texto);
}

void registrarRutinas(const MiembroClase *filas) {
    for (const MiembroClase *f = filas; f->nombre; ++f)
        wDefineBuiltin(f->nombre, f->rutina, f->requeridos, f->opcionales, f->texto);
}

void registrarConstantes(const ConstanteClase *filas, int cuenta) {
    // No end row here: cuenta must match the array.
    for (int i = 0; i < cuenta; ++i) wLiteralNumber(filas[i].nombre, filas[i].valor);
}

void objetoInexistente(const char *clase) { wErrorRaise(W_ERR_MISSING, "El objeto %s no existe", clase); }

std::string_view Metodo::texto(int i) const {
    wCell *c = celda(i);
    // Converts the argument's own cell, so the returned view outlives this call.
    if (c->type != W_STRING) wCellConvert(c, W_STRING);
    return {wStringChars(c), static_cast<size_t>(wStringLength(c))};
}

void Metodo::devolverTexto(std::string_view s) const {
    // Made before the arguments go: the bytes may be theirs.
    wCell r{};
    wCellSetString(&r, s.data(), static_cast<int32_t>(s.size()));
    // Drops everything above base_, so the push must follow: with base_ 5 and two arguments,
    // height goes 7, 5, 6.
    soltarArgumentos();
    *wStackPush() = r;
}
