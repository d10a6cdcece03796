/*
 * Lists names in one pass over the book's pages or the page's objects. Each name is compared with
 * the unquoted stored text just before it is appended, so the current size is its index.
 */
#include "editor/behaviour/selector_objetos.h"

#include "book/registro_libro.h"
#include "editor/behaviour/textos_parametros.h"
#include "engine/builtin_table.h"

EntradasSelector entradasSelector(const RegistroLibro *libro, const RegistroPagina *pagina,
                                  std::string_view valor, int filtro) {
    EntradasSelector e;
    if (!libro) return e;
    const std::string buscado = quitarComillas(valor);
    auto agregar = [&](std::string nombre) {
        if (nombre == buscado) e.seleccion = static_cast<int>(e.nombres.size());
        e.nombres.push_back(std::move(nombre));
    };
    if (filtro == W_FILTER_PAGE) {
        // Page names are compared and listed as they stand; object names below lose their quotes
        // first.
        for (const RegistroPagina *p : libro->paginas) agregar(p->nombre.c_str());
        return e;
    }
    if (!pagina || filtro == W_FILTER_NONE) return e;
    for (const RegistroObjeto *o : pagina->objetos)
        if (filtro == W_FILTER_ANY_OBJECT || o->tipo == filtro) agregar(quitarComillas(o->nombre.c_str()));
    return e;
}
