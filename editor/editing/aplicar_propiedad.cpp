/*
 * Routes one edited grid key to the book model. The rows common to objects are searched first,
 * then those of the object's kind, and a key found in neither is tried as a polygon point and
 * after that as a table cell. Keys found as rows pass the rule check before anything changes;
 * point and cell keys are written without one. The name is the one row not left to its own setter,
 * because it has to be folded to lower case and compared with the names on the page.
 */
#include "editor/editing/aplicar_propiedad.h"

#include <optional>
#include <vector>

#include "editor/editing/reglas_propiedad.h"
#include "editor/editing/tablas_propiedades.h"

namespace {

// Returns a copy, so the row stays usable after the vector passed in is gone.
std::optional<FilaTabla> buscarFila(const std::vector<FilaTabla> &filas, std::string_view clave) {
    for (const FilaTabla &f : filas)
        if (clave == f.clave()) return f;
    return std::nullopt;
}

bool aplicarPunto(RegistroLibro &libro, RegistroObjeto *objeto, std::string_view clave, const LectorFila &leer) {
    const auto *p = objeto->propiedadesDe<PropiedadesPoligono>();
    if (!p) return false;
    // Points count from 1 and the whole key is compared, so POLIGONOPUNTOX12 matches point 12 and
    // never point 1.
    for (int i = 1; i <= p->puntos.cantidad(); ++i) {
        const std::string n = std::to_string(i), x = "POLIGONOPUNTOX" + n, y = "POLIGONOPUNTOY" + n;
        if (clave != x && clave != y) continue;
        // The setter takes the pair, so both coordinates are read through leer whichever of them
        // was edited.
        libro.estPuntoPoligono(objeto, static_cast<int32_t>(leer(x)), static_cast<int32_t>(leer(y)), i);
        return true;
    }
    return false;
}

struct CampoCelda {
    const char *clave;
    void (*asignar)(RegistroCelda &c, const ValorFila &v);
};
const CampoCelda kCamposCelda[] = {
    {"TABLACELDATEXTO", [](RegistroCelda &c, const ValorFila &v) { c.texto = v.texto.c_str(); }},
    {"TABLACELDACOLORFUENTE", [](RegistroCelda &c, const ValorFila &v) { c.colorFuente = v.color; }},
    {"TABLACELDACOLORFONDO", [](RegistroCelda &c, const ValorFila &v) { c.colorFondo = v.color; }},
    {"TABLACELDAFUENTE", [](RegistroCelda &c, const ValorFila &v) { c.fuente = v.fuente; }},
};

bool aplicarCelda(RegistroLibro &libro, RegistroObjeto *objeto, std::string_view clave, const ValorFila &valor) {
    const auto *t = objeto->propiedadesDe<PropiedadesTabla>();
    if (!t) return false;
    for (const CampoCelda &c : kCamposCelda) {
        if (clave != c.clave) continue;
        // The setter receives a whole cell record, so the edit starts from the present one;
        // otherwise changing the colour would wipe the text and font.
        RegistroCelda celda = celdaActualTabla(libro, objeto, t->filaActual, t->columnaActual);
        c.asignar(celda, valor);
        libro.estCeldaTabla(objeto, celda);
        return true;
    }
    return false;
}

}  // namespace

std::string nombreMinusculas(std::string_view nombre) {
    std::string r(nombre);
    for (char &c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

RegistroCelda celdaActualTabla(const RegistroLibro &libro, const RegistroObjeto *tabla, int32_t fila,
                               int32_t columna) {
    if (std::unique_ptr<RegistroCelda> c = libro.obtCeldaTabla(tabla, fila, columna)) return *c;
    RegistroCelda celda;
    celda.fila = fila;
    celda.columna = columna;
    if (const auto *t = tabla->propiedadesDe<PropiedadesTabla>()) {
        celda.colorFondo = t->colorFondo;
        celda.colorFuente = t->colorFuente;
        celda.fuente = t->fuente;
    }
    return celda;
}

ResultadoAplicar aplicarPropiedadObjeto(RegistroLibro &libro, RegistroPagina *pagina, RegistroObjeto *objeto,
                                        std::string_view clave, const ValorFila &valor, const LectorFila &leer) {
    ResultadoAplicar r;
    if (!objeto) return r;
    std::optional<FilaTabla> f = buscarFila(filasGenerales(), clave);
    if (!f && objeto->tieneBloque()) f = buscarFila(filasDeTipo(objeto->tipo), clave);
    if (!f) {
        // The cell is tried only when the key was no point. Neither outcome is reported: the
        // result is the same empty one for an applied key and an unknown one.
        if (!aplicarPunto(libro, objeto, clave, leer)) aplicarCelda(libro, objeto, clave, valor);
        return r;
    }
    r.mensaje = comprobarPropiedad(f->propiedad->regla, valor.texto, valor.entero);
    if (r.mensaje) return r;
    if (f->propiedad->clave == K_NOMBRE) {
        const std::string nombre = nombreMinusculas(valor.texto);
        // The test uses the folded form that gets stored, so typing CASA clashes with an existing
        // casa.
        if (libro.existeObjeto(pagina, nombre.c_str())) return r;
        libro.estNombreObjeto(pagina, objeto, nombre.c_str());
        r.renombrado = true;
        return r;
    }
    f->aplicar(libro, objeto, valor);
    return r;
}
