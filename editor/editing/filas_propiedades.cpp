/*
 * Turns the current selection into an ordered list of rows, copying the values out of the book
 * model. An object outranks a page, and a page outranks the book; each branch starts with a
 * category row and adds its rows below it. For an object, tables chosen by its kind are converted
 * row by row through one generic function. Polygon points and the current table cell depend on the
 * record itself, so they are built separately and come last.
 */
#include "editor/editing/filas_propiedades.h"

#include <algorithm>
#include <string_view>

#include "book/descripcion_tipo.h"
#include "editor/editing/tablas_propiedades.h"
#include "engine/text.h"

namespace {

// The type and the key are left at their defaults, Categoria and empty, which is what marks the
// row as a heading.
FilaPropiedad categoria(std::string etiqueta) {
    FilaPropiedad f;
    f.etiqueta = std::move(etiqueta);
    return f;
}

FilaPropiedad fila(const char *clave, const char *etiqueta, TipoFila tipo) {
    FilaPropiedad f;
    f.clave = clave;
    f.etiqueta = etiqueta;
    f.tipo = tipo;
    return f;
}

// The table entry decides which field of the value is filled, so its reader has to agree with the
// row type it reports.
FilaPropiedad deTabla(const FilaTabla &t, const RegistroObjeto &o) {
    FilaPropiedad f = fila(t.clave(), t.etiqueta(), t.tipo());
    f.enumeracion = t.propiedad->enumeracion;
    t.leer(o, f.valor);
    return f;
}

void agregarPuntos(const PropiedadesPoligono &p, std::vector<FilaPropiedad> &filas) {
    filas.push_back(categoria("Lista de puntos"));
    // Points are numbered from 1, and the number goes into both key and label: the third point
    // gives POLIGONOPUNTOX3 and POLIGONOPUNTOY3, shown as "x3" and "y3". That keeps the keys
    // distinct within the list.
    for (int i = 1; i <= p.puntos.cantidad(); ++i) {
        const RegistroPunto *punto = p.puntos.obt(i);
        const std::string n = std::to_string(i);
        FilaPropiedad x = fila(("POLIGONOPUNTOX" + n).c_str(), ("x" + n).c_str(), TipoFila::Entero);
        x.valor.entero = punto->x;
        FilaPropiedad y = fila(("POLIGONOPUNTOY" + n).c_str(), ("y" + n).c_str(), TipoFila::Entero);
        y.valor.entero = punto->y;
        filas.push_back(std::move(x));
        filas.push_back(std::move(y));
    }
}

// The current cell's rows: the cell record's values, or the table's own when it has none.
void agregarCelda(const RegistroLibro &libro, const RegistroObjeto &o, const PropiedadesTabla &t,
                  std::vector<FilaPropiedad> &filas) {
    const int32_t r = t.filaActual, c = t.columnaActual;
    filas.push_back(categoria("Celda actual: " + std::to_string(r) + "," + std::to_string(c)));
    // The cell record is owned here and ends with this function, so its text has to be copied into
    // the row rather than pointed to. With no record, the text is empty and the colours and font
    // come from the table.
    const std::unique_ptr<RegistroCelda> celda = libro.obtCeldaTabla(&o, r, c);
    FilaPropiedad texto = fila("TABLACELDATEXTO", "Texto", TipoFila::Texto);
    FilaPropiedad fuente = fila("TABLACELDACOLORFUENTE", "Color de fuente", TipoFila::Color);
    FilaPropiedad fondo = fila("TABLACELDACOLORFONDO", "Color de fondo", TipoFila::Color);
    FilaPropiedad letra = fila("TABLACELDAFUENTE", "Fuente", TipoFila::Fuente);
    texto.valor.texto = celda ? celda->texto.c_str() : "";
    fuente.valor.color = celda ? celda->colorFuente : t.colorFuente;
    fondo.valor.color = celda ? celda->colorFondo : t.colorFondo;
    letra.valor.fuente = celda ? celda->fuente : t.fuente;
    // The list holds pointers because the elements of an initializer list are const: rows listed
    // by value would be copied instead of moved.
    for (FilaPropiedad *f : {&texto, &fuente, &fondo, &letra}) filas.push_back(std::move(*f));
}

void agregarObjeto(const RegistroLibro &libro, const RegistroObjeto &o, bool celdaVisible,
                   std::vector<FilaPropiedad> &filas) {
    filas.push_back(categoria(std::string("Tipo de objeto: ") + nombreTipoObjeto(o.tipo)));
    filas.push_back(categoria("Generales"));
    for (const FilaTabla &t : filasGenerales(o.tipo)) filas.push_back(deTabla(t, o));
    filas.push_back(categoria("Específicas"_cp));
    const DescripcionTipo *d = buscarDescripcionTipo(o.tipo);
    if (d && d->categoriaRejilla) filas.push_back(categoria(d->categoriaRejilla));
    // Kind rows need the kind's block; a record without one (a broken book) shows none.
    if (!o.tieneBloque()) return;
    for (const FilaTabla &t : filasDeTipo(o.tipo)) filas.push_back(deTabla(t, o));
    if (const auto *p = o.propiedadesDe<PropiedadesPoligono>()) agregarPuntos(*p, filas);
    // The cell rows need both a table block and a visible cell; for a table without the latter,
    // the list ends with the rows of its kind.
    if (const auto *t = o.propiedadesDe<PropiedadesTabla>(); t && celdaVisible) agregarCelda(libro, o, *t, filas);
}

}  // namespace

const char *nombreTipoObjeto(int32_t tipo) {
    const DescripcionTipo *d = buscarDescripcionTipo(tipo);
    // The fallback is an empty string and not null because the title row appends this result to a
    // std::string.
    return d ? d->titulo : "";
}

std::vector<FilaPropiedad> filasPropiedades(const RegistroLibro &libro, const RegistroPagina *pagina,
                                            const RegistroObjeto *objeto, bool libroAbierto, bool celdaVisible) {
    std::vector<FilaPropiedad> filas;
    if (objeto) {
        agregarObjeto(libro, *objeto, celdaVisible, filas);
    } else if (pagina) {
        filas.push_back(categoria("Página"_cp));
        filas.push_back(fila("NOMBREPAGINA", "Nombre", TipoFila::Texto));
        // back() is the row pushed just before, so each value must be set before the next push.
        filas.back().valor.texto = pagina->nombre.c_str();
        filas.push_back(fila("FONDOPAGINA", "Fondo", TipoFila::Fichero));
        filas.back().valor.texto = pagina->fondo.c_str();
    } else if (libroAbierto) {
        filas.push_back(categoria("Libro"));
        filas.push_back(fila("NOMBRELIBRO", "Nombre", TipoFila::Texto));
        filas.back().valor.texto = libro.nombre.c_str();
        filas.push_back(fila("W", "Ancho", TipoFila::Entero));
        filas.back().valor.entero = libro.ancho;
        filas.push_back(fila("H", "Alto", TipoFila::Entero));
        filas.back().valor.entero = libro.alto;
    }
    return filas;
}
