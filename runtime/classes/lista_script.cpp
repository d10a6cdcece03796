// `zslista`: the list's class. Items are numbered from 0 (-1: none).
#include <string>

#include "objects/vista_lista.h"
#include "runtime/classes/metodos_tipo.h"

namespace {

using L = PLista;

// (nombre, pos, dimension [, estilo]): the style only when exactly four arguments came,
// else 1 (ZS_LISTA_NORMAL).
void nuevo() {
    // With three arguments estilo is 1 and argument 4 is never read; with four it is m.entero(4).
    // The name's temporary string lives until crearLista returns.
    nuevoObjeto([](Metodo &m) {
        const int estilo = m.cuenta() == 4 ? m.entero(4) : 1;
        const Dim &d = m.valor<Dim>(3, clase::zsdim);
        const Punto &p = m.valor<Punto>(2, clase::zspunto);
        return crearLista(vistaScript(), std::string(m.texto(1)).c_str(), p.x, p.y, d.ancho, d.alto, 1, estilo);
    });
}
// (texto, pos): insertarelemento and estelemento.
template <void (L::*Op)(const char *, int)>
void textoEn() {
    // Op is fixed at compile time, so one body serves both table rows. The position goes to Op as
    // the script gave it, so any range rule is Op's own.
    Metodo m;
    L &l = objetoTipo<L>(m);
    (l.*Op)(std::string(m.texto(1)).c_str(), m.entero(2));
    m.sinResultado();
}
void obtElemento() {
    Metodo m;
    // The text is held in a local string until devolverTexto has taken it.
    const std::string t = objetoTipo<L>(m).obtTexto(m.entero(1));
    m.devolverTexto(t);
}
void obtTextoSeleccionado() {
    Metodo m;
    // The newline is the separator between the selected items, so a multiple selection comes back
    // as one string.
    const std::string t = objetoTipo<L>(m).obtTextosSeleccionados("\n");
    m.devolverTexto(t);
}
// (sep, elementos): the items split at the first character of sep.
void llenar() {
    Metodo m;
    L &l = objetoTipo<L>(m);
    // The empty test must come first, since sep[0] on an empty view is undefined; an empty sep
    // gives the null character. With ", " only the comma separates, and the space stays in the
    // item text.
    const std::string_view sep = m.texto(1);
    const char separador = sep.empty() ? '\0' : sep[0];
    const std::string elementos(m.texto(2));
    // Emptying comes before estValor, so the call replaces the old items instead of adding to
    // them.
    l.vaciar();
    l.estValor(separador, elementos);
    m.sinResultado();
}
void buscar() {
    // The position found is an integer handed back as a float, which is exact up to 16777216.
    Metodo m;
    const L &l = objetoTipo<L>(m);
    m.devolverNumero(static_cast<float>(l.buscar(std::string(m.texto(1)).c_str())));
}

}  // namespace

// The 3 and 4 of "new" match the m.cuenta() test in nuevo, so change them together. The empty row
// must stay last, as it ends the table.
const MiembroClase kMiembrosLista[] = {
    {"new", nuevo, 3, 4, "nombre as string, pos as zsPunto, dimension as zsDim [, estilo as integer = ZS_LISTA_NORMAL]"},
    {"adicionarelemento", mTexto<L, &L::adicionarElemento>, 1, 1, "elemento as string"},
    {"insertarelemento", textoEn<&L::insertarElemento>, 2, 2, "elemento as string, pos as integer"},
    {"eliminarelemento", mEntero<L, &L::eliminarElemento>, 1, 1, "pos as integer"},
    {"estelemento", textoEn<&L::estTexto>, 2, 2, "texto as string, pos as integer"},
    {"obtelemento", obtElemento, 1, 1, "pos as integer"},
    {"obtseleccion", mObtTexto<L, &L::obtIndicesSeleccionados>, 0, 0, ""},
    {"contar", mObtNumero<L, &L::contar>, 0, 0, ""},
    {"vacia", mObtNumero<L, &L::vacia>, 0, 0, ""},
    {"vaciar", mOperacion<L, &L::vaciar>, 0, 0, ""},
    {"obttextoseleccionado", obtTextoSeleccionado, 0, 0, ""},
    {"estcolorfuente", mColor<L, &L::estColorFuente>, 1, 1, "color as zsColor"},
    {"estfuente", mFuente<L>, 1, 1, "fuente as zsFuente"},
    {"estcolorfondo", mColor<L, &L::estColorFondo>, 1, 1, "color as zsColor"},
    {"esttooltip", mTexto<L, &L::estTooltip>, 1, 1, "texto as string"},
    {"obttooltip", mObtTexto<L, &L::obtTooltip>, 0, 0, ""},
    {"obtcolorfondo", mObtColor<L, &L::colorFondo>, 0, 0, ""},
    {"obtfuente", mObtFuente<L, &L::fuente>, 0, 0, ""},
    {"llenar", llenar, 2, 2, "sep as string, elementos as string"},
    {"buscar", buscar, 1, 1, "texto as string"},
    {"estseleccion", mEntero<L, &L::estSeleccion>, 1, 1, "elemento as integer"},
    {},
};
