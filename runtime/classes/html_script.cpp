// `zshtml`: the html view's class.
#include <string>

#include "objects/vista_html.h"
#include "runtime/classes/metodos_tipo.h"

namespace {

using H = PHtml;

// (nombre, fichero, pos, dimension): the page's path with this system's separator.
void nuevo() {
    // The 3 is the place of pos among the script's arguments, with dimension right after it;
    // nuevoEnCaja hands both over already read, so the body takes only the two strings. The
    // converted path stays in a local for the whole call.
    nuevoEnCaja(3, [](Metodo &m, const Punto &p, const Dim &d) {
        const std::string pagina = rutaScript(m.texto(2));
        return crearHtml(vistaScript(), std::string(m.texto(1)).c_str(), pagina, p.x, p.y, d.ancho, d.alto, 1);
    });
}

}  // namespace

// The script name and the bound method need not match: desconectarvinculos runs
// estVinculosDesconectados. estfichero and estpagina both take a file but reach different methods,
// so they are not aliases. puedeadelante and puedeatras answer through the number wrapper.
const MiembroClase kMiembrosHtml[] = {
    {"new", nuevo, 4, 4, "nombre as string, fichero as string, pos as zsPunto, dimension as zsDim"},
    {"estfichero", mTexto<H, &H::estFichero>, 1, 1, "fichero as string"},
    {"estpagina", mTexto<H, &H::estPagina>, 1, 1, "fichero as string"},
    {"adicionarcodigo", mTexto<H, &H::adicionarCodigo>, 1, 1, "codigohtml as string"},
    {"obtpagina", mObtTexto<H, &H::obtPagina>, 0, 0, ""},
    {"obttitulopagina", mObtTexto<H, &H::obtTituloPagina>, 0, 0, ""},
    {"atras", mOperacion<H, &H::atras>, 0, 0, ""},
    {"borrarhistorial", mOperacion<H, &H::borrarHistorial>, 0, 0, ""},
    {"adelante", mOperacion<H, &H::adelante>, 0, 0, ""},
    {"puedeadelante", mObtNumero<H, &H::puedeAdelante>, 0, 0, ""},
    {"puedeatras", mObtNumero<H, &H::puedeAtras>, 0, 0, ""},
    {"seleccionartodo", mOperacion<H, &H::seleccionarTodo>, 0, 0, ""},
    {"obttextoseleccionado", mObtTexto<H, &H::obtTextoSeleccionado>, 0, 0, ""},
    {"estcodigo", mTexto<H, &H::estCodigo>, 1, 1, "codigohtml as string"},
    {"desconectarvinculos", mEntero<H, &H::estVinculosDesconectados>, 1, 0, "desconectar as integer"},
    {},
};
