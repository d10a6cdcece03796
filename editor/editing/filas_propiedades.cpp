#include "editor/editing/filas_propiedades.h"

#include <algorithm>
#include <string_view>

#include "editor/editing/tablas_propiedades.h"
#include "engine/text.h"

namespace {

// The choices in the order the grid lists them (for the pointers, not the order of their
// values): the script constants' names and values.
const Eleccion kPunteros[] = {
    {"ZS_PUNTERO_FLECHA", 1},         {"ZS_PUNTERO_MANO", 6},          {"ZS_PUNTERO_EDICION", 7},
    {"ZS_PUNTERO_PROHIBIDO", 11},     {"ZS_PUNTERO_INTERROGACION", 16}, {"ZS_PUNTERO_NSEO", 18},
    {"ZS_PUNTERO_NS", 19},            {"ZS_PUNTERO_NOSE", 20},         {"ZS_PUNTERO_EO", 21},
    {"ZS_PUNTERO_CRUZ", 5},           {"ZS_PUNTERO_ESPERA", 24},       {"ZS_PUNTERO_FLECHAESPERA", 27},
    {"ZS_PUNTERO_IZQUIERDO", 14},     {"ZS_PUNTERO_DERECHO", 15},
};
const Eleccion kModosImagen[] = {
    {"ZS_IMAGEN_NORMAL", 0}, {"ZS_IMAGEN_INTERCAMBIO_OVER", 1}, {"ZS_IMAGEN_INTERCAMBIO_DOWN", 2}};
const Eleccion kControlesMedios[] = {
    {"ZS_CONTROLES_NO", 0}, {"ZS_CONTROLES_AVANCE", 1}, {"ZS_CONTROLES_VOLUMEN", 2}, {"ZS_CONTROLES_PORDEFECTO", 3}};
const Eleccion kReglasRelleno[] = {{"ZS_POLIGONO_RELLENO_SUPERPUESTO", 1}, {"ZS_POLIGONO_RELLENO_SOLAPADO", 2}};
const Eleccion kEntramados[] = {
    {"ZS_PE_DIAGONAL", 111}, {"ZS_PE_CRDIAGONAL", 112}, {"ZS_PE_FDIAGONAL", 113}, {"ZS_PE_CR", 114},
    {"ZS_PE_HORIZONTAL", 115}, {"ZS_PE_VERTICAL", 116}, {"ZS_PE_SOLIDO", 100},    {"ZS_PE_TRANSPARENTE", 106},
};
const Eleccion kEstilosLinea[] = {
    {"ZS_EL_SOLIDO", 100},       {"ZS_EL_PUNTEADO", 101}, {"ZS_EL_LLINEAS", 102},      {"ZS_EL_CLINEAS", 103},
    {"ZS_EL_LINEASPUNTOS", 104}, {"ZS_EL_USUARIO", 105},  {"ZS_EL_TRANSPARENTE", 106},
};
const Eleccion kEstilosLista[] = {
    {"ZS_LISTA_NORMAL", 1}, {"ZS_LISTA_ORDENADA", 2}, {"ZS_LISTA_EXTENDIDA", 3}, {"ZS_LISTA_EXTENDIDA_ORDENADA", 4}};

struct EnumeracionDeClave {
    const char *clave;
    Enumeracion enumeracion;
};
const EnumeracionDeClave kEnumeraciones[] = {
    {"CURSOR", {"punteros", kPunteros}},
    {"IMAGENTIPO", {"modos de imagen", kModosImagen}},
    {"VIDEOESTILO", {"controles", kControlesMedios}},
    {"POLIGONOESTILO", {"reglas de relleno", kReglasRelleno}},
    {"POLIGONOENTRAMADO", {"entramados", kEntramados}},
    {"POLIGONOESTILOLINEA", {"estilos de línea"_cp, kEstilosLinea}},
    {"LISTAESTILO", {"estilos de lista", kEstilosLista}},
};

const char *const kNombresTipo[] = {"Imagen",  "Botón"_cp, "Etiqueta", "Caja de texto", "Html", "Video", "",
                                    "Polígono"_cp, "Tabla", "Reloj", "Lista", "", "Texto"};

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
    f.enumeracion = enumeracionDeClave(clave);
    return f;
}

FilaPropiedad deTabla(const FilaTabla &t, const RegistroObjeto &o) {
    FilaPropiedad f = fila(t.clave, t.etiqueta, t.tipo);
    t.leer(o, f.valor);
    return f;
}

void agregarPuntos(const PropiedadesPoligono &p, std::vector<FilaPropiedad> &filas) {
    filas.push_back(categoria("Lista de puntos"));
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
    const std::unique_ptr<RegistroCelda> celda = libro.obtCeldaTabla(&o, r, c);
    FilaPropiedad texto = fila("TABLACELDATEXTO", "Texto", TipoFila::Texto);
    FilaPropiedad fuente = fila("TABLACELDACOLORFUENTE", "Color de fuente", TipoFila::Color);
    FilaPropiedad fondo = fila("TABLACELDACOLORFONDO", "Color de fondo", TipoFila::Color);
    FilaPropiedad letra = fila("TABLACELDAFUENTE", "Fuente", TipoFila::Fuente);
    texto.valor.texto = celda ? celda->texto.c_str() : "";
    fuente.valor.color = celda ? celda->colorFuente : t.colorFuente;
    fondo.valor.color = celda ? celda->colorFondo : t.colorFondo;
    letra.valor.fuente = celda ? celda->fuente : t.fuente;
    for (FilaPropiedad *f : {&texto, &fuente, &fondo, &letra}) filas.push_back(std::move(*f));
}

void agregarObjeto(const RegistroLibro &libro, const RegistroObjeto &o, bool celdaVisible,
                   std::vector<FilaPropiedad> &filas) {
    filas.push_back(categoria(std::string("Tipo de objeto: ") + nombreTipoObjeto(o.tipo)));
    filas.push_back(categoria("Generales"));
    const std::span<const char *const> quitadas = filasQuitadas(o.tipo);
    for (const FilaTabla &t : filasGenerales()) {
        const bool quitada = std::any_of(quitadas.begin(), quitadas.end(),
                                         [&](const char *q) { return std::string_view(q) == t.clave; });
        if (!quitada) filas.push_back(deTabla(t, o));
    }
    filas.push_back(categoria("Específicas"_cp));
    if (o.tipo == TIPO_TEXTO) filas.push_back(categoria("Texto"));
    // Kind rows need the kind's block; a record without one (a broken book) shows none.
    if (!o.propiedades || o.propiedades->tipoBloque != o.tipo) return;
    for (const FilaTabla &t : filasDeTipo(o.tipo)) filas.push_back(deTabla(t, o));
    if (const auto *p = o.propiedadesDe<PropiedadesPoligono>()) agregarPuntos(*p, filas);
    if (const auto *t = o.propiedadesDe<PropiedadesTabla>(); t && celdaVisible) agregarCelda(libro, o, *t, filas);
}

}  // namespace

const Enumeracion *enumeracionDeClave(std::string_view clave) {
    for (const EnumeracionDeClave &e : kEnumeraciones)
        if (clave == e.clave) return &e.enumeracion;
    return nullptr;
}

const char *nombreTipoObjeto(int32_t tipo) {
    return tipo >= 0 && tipo < static_cast<int32_t>(std::size(kNombresTipo)) ? kNombresTipo[tipo] : "";
}

std::vector<FilaPropiedad> filasPropiedades(const RegistroLibro &libro, const RegistroPagina *pagina,
                                            const RegistroObjeto *objeto, bool libroAbierto, bool celdaVisible) {
    std::vector<FilaPropiedad> filas;
    if (objeto) {
        agregarObjeto(libro, *objeto, celdaVisible, filas);
    } else if (pagina) {
        filas.push_back(categoria("Página"_cp));
        filas.push_back(fila("NOMBREPAGINA", "Nombre", TipoFila::Texto));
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
