// The list's builtin family, one row per builtin. Items are numbered from 0 (-1: none).
#include "engine/library.h"
#include "objects/familia.h"
#include "objects/lista.h"

namespace {

using L = PLista;
constexpr int32_t K = TIPO_LISTA;
using F = ParteFuente;

// name, text, position.
template <void (L::*Op)(const char *, int)>
void bTextoEn() {
    const int n = wStackPopInt();
    const std::string texto = wStackPopString();
    const std::string nombre = popNombre();
    paraCada<L>(K, nombre, [&texto, n](L &l) { (l.*Op)(texto.c_str(), n); });
}

void bObtTextoEn() {
    const int n = wStackPopInt();
    const std::string nombre = popNombre();
    if (const L *l = primero<L>(K, nombre)) wStackPushString(l->obtTexto(n).c_str());
}

// The selected items' texts, one a line.
void bObtTextoSeleccionado() {
    const std::string nombre = popNombre();
    if (const L *l = primero<L>(K, nombre)) wStackPushString(l->obtTextosSeleccionados("\n").c_str());
}

// name [, separator = newline]: an empty separator given runs the texts together.
void bObtTextosSeleccionados() {
    const wArgs a;
    const std::string separador = a.count >= 2 ? std::string(wStackPopString()) : std::string("\n");
    const std::string nombre = popNombre();
    if (const L *l = primero<L>(K, nombre)) wStackPushString(l->obtTextosSeleccionados(separador).c_str());
}

// The font's five values, then the text colour.
void bObtFuente() {
    const std::string nombre = popNombre();
    const L *l = primero<L>(K, nombre);
    if (!l) return;
    pushFuente(l->obtFuente());
    pushColor(l->obtColorFuente());
}

// name, separator, items: the items become the pieces between separators (the first
// character of the separator; none: the whole text is one item).
void bEstValor() {
    const std::string texto = wStackPopString();
    const std::string separador = wStackPopString();
    const std::string nombre = popNombre();
    paraCada<L>(K, nombre, [&](L &l) {
        l.vaciar();
        l.estValor(separador.empty() ? '\0' : separador[0], texto);
    });
}

void bBuscar() {
    const std::string texto = wStackPopString();
    const std::string nombre = popNombre();
    if (const L *l = primero<L>(K, nombre)) wStackPushNumber(static_cast<float>(l->buscar(texto.c_str())));
}

const wBuiltinBinding kBuiltinsLista[] = {
    {"zslistaadicionarelemento", bTexto<L, K, &L::adicionarElemento>},
    {"zslistainsertarelemento", bTextoEn<&L::insertarElemento>},
    {"zslistaeliminarelemento", bEntero<L, K, &L::eliminarElemento>},
    {"zslistaesttexto", bTextoEn<&L::estTexto>},
    {"zslistaobttexto", bObtTextoEn},
    {"zslistaobtseleccion", bObtTexto<L, K, &L::obtIndicesSeleccionados>},
    {"zslistaobtindicesseleccionados", bObtTexto<L, K, &L::obtIndicesSeleccionados>},
    {"zslistacontar", bObtEntero<L, K, &L::contar>},
    {"zslistavacia", bObtEntero<L, K, &L::vacia>},
    {"zslistavaciar", bOperacion<L, K, &L::vaciar>},
    {"zslistaobttextoseleccionado", bObtTextoSeleccionado},
    {"zslistaobttextosseleccionados", bObtTextosSeleccionados},
    {"zslistaestcolorfuente", bColor<L, K, &L::estColorFuente>},
    {"zslistaobtcolorfuente", bObtColor<L, K, &L::obtColorFuente>},
    {"zslistaestcolorfondo", bColor<L, K, &L::estColorFondo>},
    {"zslistaobtcolorfondo", bObtColor<L, K, &L::obtColorFondo>},
    {"zslistaestfuente", bFuente<L, K>},
    {"zslistaobtfuente", bObtFuente},
    {"zslistaestdimensionfuente", bParteFuente<L, K, F::Puntos>},
    {"zslistaobtdimensionfuente", bObtParteFuente<L, K, F::Puntos>},
    {"zslistaestestilofuente", bParteFuente<L, K, F::Estilo>},
    {"zslistaobtestilofuente", bObtParteFuente<L, K, F::Estilo>},
    {"zslistaestgrosorfuente", bParteFuente<L, K, F::PesoDesde90>},
    {"zslistaobtgrosorfuente", bObtParteFuente<L, K, F::PesoDesde90>},
    {"zslistaestsubrayadofuente", bParteFuente<L, K, F::Subrayado>},
    {"zslistaobtsubrayadofuente", bObtParteFuente<L, K, F::Subrayado>},
    {"zslistaestnombrefuente", bParteFuente<L, K, F::Cara>},
    {"zslistaobtnombrefuente", bObtParteFuente<L, K, F::Cara>},
    {"zslistaesttooltip", bTexto<L, K, &L::estTooltip>},
    {"zslistaobttooltip", bObtTexto<L, K, &L::obtTooltip>},
    {"zslistaestvalor", bEstValor},
    {"zslistabuscar", bBuscar},
    {"zslistaestseleccion", bEntero<L, K, &L::estSeleccion>},
    {nullptr, nullptr},
};

}  // namespace

void vincularBuiltinsLista() { wBindBuiltins(kBuiltinsLista); }
