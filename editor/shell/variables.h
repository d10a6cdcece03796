// The variables of a scope without a window: the book's (scope 0) or a page's (scope 1)
// list, the four types with their default value texts, and the creation check.
//
//     if (const char *m = agregarVariableAmbito(libro, 1, pagina, "x")) mostrar(m);
#pragma once

#include <span>
#include <string>

#include "book/registro_libro.h"

struct TipoVariable {
    const char *tipo;        // stored type text
    const char *etiqueta;    // its radio button
    const char *porDefecto;  // the value text a type puts in an empty value box
};
// Variant, Integer, Number, String: the order of the radio buttons.
std::span<const TipoVariable> tiposVariable();
// The entry of a stored type text; null for any other text.
const TipoVariable *buscarTipoVariable(const std::string &tipo);

// The scope's list: the book's for 0, the page's for 1 (null without a page).
ListaRegistros<RegistroVariable> *variablesAmbito(RegistroLibro &libro, int ambito, RegistroPagina *pagina);
// Appends a variable of that name, type "variant" and an empty value; the message (CP1252)
// when the name is empty or the scope has a variable of exactly that name, else null.
const char *agregarVariableAmbito(RegistroLibro &libro, int ambito, RegistroPagina *pagina, const std::string &nombre);
