// The list's own builtin routines; its rows are in objects/builtins_tipos.cpp. Items are
// numbered from 0 (-1: none).
#include "engine/library.h"
#include "objects/builtins_tipos.h"
#include "objects/familia.h"
#include "objects/lista.h"

namespace {

using L = PLista;
constexpr int32_t K = TIPO_LISTA;

}  // namespace

// name, text, position.
template <void (L::*Op)(const char *, int)>
void bListaTextoEn() {
    const int n = wStackPopInt();
    const std::string texto = wStackPopString();
    const std::string nombre = popNombre();
    paraCada<L>(K, nombre, [&texto, n](L &l) { (l.*Op)(texto.c_str(), n); });
}

void bListaObtTexto() {
    const int n = wStackPopInt();
    const std::string nombre = popNombre();
    if (const L *l = primero<L>(K, nombre)) wStackPushString(l->obtTexto(n).c_str());
}

// The selected items' texts, one a line.
void bListaObtTextoSeleccionado() {
    const std::string nombre = popNombre();
    if (const L *l = primero<L>(K, nombre)) wStackPushString(l->obtTextosSeleccionados("\n").c_str());
}

// name [, separator = newline]: an empty separator given runs the texts together.
void bListaObtTextosSeleccionados() {
    const wArgs a;
    const std::string separador = a.count >= 2 ? std::string(wStackPopString()) : std::string("\n");
    const std::string nombre = popNombre();
    if (const L *l = primero<L>(K, nombre)) wStackPushString(l->obtTextosSeleccionados(separador).c_str());
}

// The font's five values, then the text colour.
void bListaObtFuente() {
    const std::string nombre = popNombre();
    const L *l = primero<L>(K, nombre);
    if (!l) return;
    pushFuente(l->obtFuente());
    pushColor(l->obtColorFuente());
}

// name, separator, items: the items become the pieces between separators (the first
// character of the separator; none: the whole text is one item).
void bListaEstValor() {
    const std::string texto = wStackPopString();
    const std::string separador = wStackPopString();
    const std::string nombre = popNombre();
    paraCada<L>(K, nombre, [&](L &l) {
        l.vaciar();
        l.estValor(separador.empty() ? '\0' : separador[0], texto);
    });
}

void bListaBuscar() {
    const std::string texto = wStackPopString();
    const std::string nombre = popNombre();
    if (const L *l = primero<L>(K, nombre)) wStackPushNumber(static_cast<float>(l->buscar(texto.c_str())));
}

// The instances the table's rows use.
template void bListaTextoEn<&PLista::insertarElemento>();
template void bListaTextoEn<&PLista::estTexto>();
