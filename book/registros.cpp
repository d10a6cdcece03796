#include "book/registros.h"

RegistroAccion &RegistroAccion::operator=(const RegistroAccion &o) {
    if (this == &o) return *this;
    fila = o.fila;
    numParametros = o.numParametros < 0 ? 0 : (o.numParametros > MAX_PARAMETROS ? MAX_PARAMETROS : o.numParametros);
    for (int j = 0; j < MAX_PARAMETROS; ++j) {
        if (j < numParametros)
            parametros[j] = o.parametros[j];
        else
            parametros[j] = nullptr;
    }
    return *this;
}

const char *RegistroAccion::parametro(int j) const {
    if (j < 1 || j > numParametros || j > MAX_PARAMETROS) return "";
    return parametros[j - 1].c_str();
}

bool RegistroAccion::agregarParametro(const char *texto) {
    if (numParametros < 0) numParametros = 0;
    if (numParametros >= MAX_PARAMETROS) return false;
    parametros[numParametros++] = texto;
    return true;
}

std::unique_ptr<PropiedadesObjeto> PropiedadesObjeto::crear(int32_t tipo) {
    switch (tipo) {
    case TIPO_IMAGEN: return std::make_unique<PropiedadesImagen>();
    case TIPO_BOTON: return std::make_unique<PropiedadesBoton>();
    case TIPO_ETIQUETA: return std::make_unique<PropiedadesEtiqueta>();
    case TIPO_CTEXTO: return std::make_unique<PropiedadesCajaTexto>();
    case TIPO_HTML: return std::make_unique<PropiedadesHtml>();
    case TIPO_VIDEO: return std::make_unique<PropiedadesVideo>();
    case TIPO_POLIGONO: return std::make_unique<PropiedadesPoligono>();
    case TIPO_TABLA: return std::make_unique<PropiedadesTabla>();
    case TIPO_RELOJ: return std::make_unique<PropiedadesReloj>();
    case TIPO_LISTA: return std::make_unique<PropiedadesLista>();
    case TIPO_TEXTO: return std::make_unique<PropiedadesTexto>();
    default: return nullptr;  // 6, the group, unknown codes
    }
}

std::unique_ptr<PropiedadesObjeto> PropiedadesTabla::clonar() const {
    auto copia = std::make_unique<PropiedadesTabla>(*this);
    copia->filaActual = 0;
    copia->columnaActual = 0;
    return copia;
}
