// Kind codes of page objects, as stored in object records, live objects and builtin rows.
#pragma once

#include <cstdint>

enum TipoObjeto : int32_t {
    TIPO_IMAGEN = 0,
    TIPO_BOTON = 1,
    TIPO_ETIQUETA = 2,
    TIPO_CTEXTO = 3,  // single-line text box
    TIPO_HTML = 4,
    TIPO_VIDEO = 5,
    // 6 is not used by any kind
    TIPO_POLIGONO = 7,
    TIPO_TABLA = 8,
    TIPO_RELOJ = 9,
    TIPO_LISTA = 10,
    TIPO_GRUPO = 11,
    TIPO_TEXTO = 12,  // multi-line (rich) text
};

// Code of an object whose kind has not been set yet.
constexpr int32_t TIPO_SIN_DEFINIR = -1;
