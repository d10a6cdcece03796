// The deep copy of an object record, used to duplicate pages, move objects and copy them
// in the editor.
#include "book/registro_libro.h"

std::unique_ptr<RegistroObjeto> RegistroLibro::copiarObjeto(const RegistroPagina *pagina, int n) const {
    const RegistroObjeto *origen = obtObjeto(pagina, n);
    if (!origen) return nullptr;

    auto copia = std::make_unique<RegistroObjeto>();
    copia->nombre = origen->nombre;
    copia->tipo = origen->tipo;
    copia->x = origen->x;
    copia->y = origen->y;
    copia->ancho = origen->ancho;
    copia->alto = origen->alto;
    copia->bloqueado = origen->bloqueado;
    copia->visible = origen->visible;
    copia->cursor = origen->cursor;
    copia->opacidad = origen->opacidad;
    copia->rotacion = origen->rotacion;
    copia->anguloHue = origen->anguloHue;
    copia->script = origen->script;

    // Only the events the kind offers: actions held under other events are not copied.
    int fila = CatalogoEventos::filaDeTipo(origen->tipo);
    int eventos = CatalogoEventos::contarEventos(fila);
    for (int k = 1; k <= eventos; ++k) {
        int e = CatalogoEventos::evento(fila, k);
        copia->acciones[e] = origen->acciones[e];
    }

    // The block of the object's own kind; a group and code 6 have none.
    if (origen->propiedades && origen->propiedades->tipoBloque == origen->tipo)
        copia->propiedades = origen->propiedades->clonar();
    return copia;
}
