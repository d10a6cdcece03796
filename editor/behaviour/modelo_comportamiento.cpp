/*
 * Keeps the author's choice of target, event, action and link, and applies each operation to the
 * open book through anfitrion_. The target and event are looked up again for every operation by
 * objetivo and obtIndiceEvento, so no record pointer is stored between calls. The book numbers
 * actions from 1 and event lists from 0, while posicionEnlace starts at 0 and obtIndiceEvento at
 * 1, hence the adjustments by one. Changes that take effect mark the book as modified.
 */
#include "editor/behaviour/modelo_comportamiento.h"

#include "book/catalogo_eventos.h"
#include "book/registro_libro.h"
#include "editor/behaviour/formularios.h"
#include "editor/behaviour/tablas_comportamiento.h"
#include "editor/behaviour/textos_parametros.h"
#include "engine/builtin_table.h"
#include "engine/text.h"

// Entry 0 is the page and entry n is object n, a match that elegirObjetivo and actualizar rely on.
// Without an open book and page the list is empty.
std::vector<std::string> ModeloComportamiento::entradasObjetivo() const {
    std::vector<std::string> e;
    RegistroLibro *libro = anfitrion_.libroAbierto();
    RegistroPagina *pagina = anfitrion_.paginaActual();
    if (!libro || !pagina) return e;
    e.push_back(std::string("Página actual: "_cp) + pagina->nombre.c_str());
    for (int n = 1; n <= libro->obtCantidadObjetos(pagina); ++n) e.push_back(libro->obtObjeto(pagina, n)->nombre.c_str());
    return e;
}

std::vector<int> ModeloComportamiento::eventosDeTipo(int tipo) {
    std::vector<int> eventos;
    // The page's constant is already a catalogue row, whereas object kinds have to be mapped to
    // theirs.
    const int fila = tipo == FILA_EVENTOS_PAGINA ? FILA_EVENTOS_PAGINA : CatalogoEventos::filaDeTipo(tipo);
    if (fila < 0) return eventos;
    const int n = CatalogoEventos::contarEventos(fila);
    for (int k = 1; k <= n; ++k) eventos.push_back(CatalogoEventos::evento(fila, k));
    return eventos;
}

// Answers rows of wBuiltinTable in table order; the table ends at the first entry with a null
// name.
std::vector<int> ModeloComportamiento::accionesDeCategoria(int categoria) {
    std::vector<int> filas;
    if (categoria < 0 || categoria >= NUM_CATEGORIAS_ACCIONES) return filas;
    for (int i = 0; wBuiltinTable[i].name; ++i)
        if (wBuiltinTable[i].category == categoria) filas.push_back(i);
    return filas;
}

// A null objeto in the answer means the page itself; nullopt means there is no target, and callers
// then change nothing.
std::optional<ModeloComportamiento::Objetivo> ModeloComportamiento::objetivo() const {
    RegistroLibro *libro = anfitrion_.libroAbierto();
    RegistroPagina *pagina = anfitrion_.paginaActual();
    if (!libro || !pagina || seleccionObjetivo < 0) return std::nullopt;
    if (seleccionObjetivo == 0) return Objetivo{pagina, nullptr};
    // Found by name and not by entry number, so the choice still holds if the objects are
    // renumbered.
    RegistroObjeto *objeto = libro->obtObjeto(pagina, libro->buscarObjeto(pagina, textoObjetivo.c_str()));
    if (!objeto) return std::nullopt;
    return Objetivo{pagina, objeto};
}

std::vector<std::string> ModeloComportamiento::textosEnlaces() const {
    std::vector<std::string> filas;
    const int e = obtIndiceEvento() - 1;
    auto o = objetivo();
    // The upper limit protects the index into the acciones arrays, and the lower one covers an
    // event name that was not found.
    if (e < 0 || e >= NUM_LISTAS_EVENTOS || !o) return filas;
    const ListaAcciones &lista = o->objeto ? o->objeto->acciones[e] : o->pagina->acciones[e];
    filas.reserve(lista.cantidad());
    for (const RegistroAccion *a : lista) filas.push_back(textoEnlace(nombreEvento, *a));
    return filas;
}

std::string ModeloComportamiento::descripcionEvento() const {
    const int e = CatalogoEventos::buscarEvento(nombreEvento.c_str());
    return e >= 0 ? descripcionesEventos[e] : "";
}

// Follows the host's current page or object and forgets the event and link, but keeps the chosen
// action, which does not depend on the target.
ModeloComportamiento::Refresco ModeloComportamiento::actualizar() {
    Refresco r;
    posicionEnlace = -1;
    nombreEvento.clear();
    posicionEvento = -1;
    RegistroLibro *libro = anfitrion_.libroAbierto();
    RegistroPagina *pagina = anfitrion_.paginaActual();
    if (!libro || !pagina) {
        seleccionObjetivo = -1;
        textoObjetivo.clear();
        return r;
    }
    RegistroObjeto *objeto = anfitrion_.objetoActual();
    if (!objeto) {
        r.seleccion = 0;
        r.tipo = FILA_EVENTOS_PAGINA;
    } else {
        r.seleccion = libro->buscarObjeto(pagina, objeto->nombre.c_str());
        r.tipo = objeto->tipo;
    }
    const std::vector<std::string> entradas = entradasObjetivo();
    seleccionObjetivo = r.seleccion;
    // An object not found on the page leaves the text empty, so a bad position never indexes the
    // entries.
    textoObjetivo = (r.seleccion >= 0 && r.seleccion < static_cast<int>(entradas.size())) ? entradas[r.seleccion] : "";
    return r;
}

// The text is what objetivo searches by later; for entry 0 it is not used. An entry without an
// object answers -1 as its kind.
int ModeloComportamiento::elegirObjetivo(int entrada, const std::string &texto) {
    seleccionObjetivo = entrada;
    textoObjetivo = texto;
    if (entrada == 0) return FILA_EVENTOS_PAGINA;
    RegistroLibro *libro = anfitrion_.libroAbierto();
    RegistroObjeto *objeto = libro ? libro->obtObjeto(anfitrion_.paginaActual(), entrada) : nullptr;
    return objeto ? objeto->tipo : -1;
}

void ModeloComportamiento::elegirEvento(int fila, const std::string &nombre) {
    nombreEvento = nombre;
    // Counted from 1, unlike posicionEnlace; enlazar only tests whether it is negative.
    posicionEvento = fila + 1;
    // A link row belongs to the previous event's list and would point at an unrelated action in
    // the new one.
    posicionEnlace = -1;
}

void ModeloComportamiento::elegirAccion(const std::string &nombre) {
    nombreAccion = nombre;
    // Serves as a mark that an action was chosen: it is 0 whichever row was clicked, and the name
    // identifies the action.
    posicionAccion = 0;
}

// An event at catalogue index 4 answers 5, and callers subtract 1 to get back to list 4. Not found
// answers -1, which becomes -2 and fails the same test for negative values.
int ModeloComportamiento::obtIndiceEvento() const {
    const int e = CatalogoEventos::buscarEvento(nombreEvento.c_str());
    return e >= 0 ? e + 1 : -1;
}

int ModeloComportamiento::obtFilaAccion() const {
    return nombreAccion.empty() ? -1 : wBuiltinFind(nombreAccion.c_str());
}

// The form must have an entry in formaParametros, since f is used without a check here; enlazar
// and editar test it first.
PeticionDialogo ModeloComportamiento::peticion(int fila, int editando, const RegistroAccion *accion) const {
    const wBuiltinEntry &b = wBuiltinTable[fila];
    const FormaParametros *f = formaParametros(b.form);
    PeticionDialogo p;
    p.fila = fila;
    p.forma = b.form;
    p.editando = editando;
    p.filtro = b.filter;
    p.modal = f->modal;
    for (int i = 0; i < 4; ++i) {
        p.titulos[i] = b.captions[i] ? b.captions[i] : "";
        // Editing takes all four stored parameters, numbered from 1. A new action gets defaults
        // only for the pairs its form has: with two pairs, valores 2 and 3 are left as they were
        // constructed.
        if (accion) p.valores[i] = accion->parametro(i + 1);
        else if (i < f->pares) p.valores[i] = f->defectos[i];
    }
    return p;
}

ModeloComportamiento::ResultadoEnlazar ModeloComportamiento::enlazar() {
    ResultadoEnlazar r;
    if (posicionEvento < 0 || posicionAccion < 0) {
        r.error = ERROR_SIN_ELECCION;
        return r;
    }
    const int fila = obtFilaAccion();
    if (fila < 0) return r;
    const int forma = wBuiltinTable[fila].form;
    // No parameters to ask for, so the action is stored without a dialog.
    if (forma == W_FORM_NONE) {
        r.guardada = agregarAccion(fila, {});
        return r;
    }
    if (formaParametros(forma)) r.dialogo = peticion(fila, 0, nullptr);
    return r;
}

std::optional<PeticionDialogo> ModeloComportamiento::editar() const {
    const int e = obtIndiceEvento() - 1;
    auto o = objetivo();
    if (posicionEnlace < 0 || e < 0 || !o) return std::nullopt;
    // A target implies an open book, so libroAbierto needs no null check after the test above.
    auto accion = anfitrion_.libroAbierto()->copiarAccion(o->objeto, o->pagina, e, posicionEnlace + 1);
    // The row comes from the stored action, so it is checked before it indexes wBuiltinTable.
    if (!accion || accion->fila < 0 || accion->fila >= wBuiltinCount) return std::nullopt;
    if (!formaParametros(wBuiltinTable[accion->fila].form)) return std::nullopt;
    return peticion(accion->fila, 1, accion.get());
}

bool ModeloComportamiento::eliminar() {
    const int e = obtIndiceEvento() - 1;
    auto o = objetivo();
    if (posicionEnlace < 0 || e < 0 || !o) return false;
    RegistroLibro *libro = anfitrion_.libroAbierto();
    if (o->objeto) libro->eliminarAccionObjeto(o->objeto, e, posicionEnlace + 1);
    else libro->eliminarAccionPagina(o->pagina, e, posicionEnlace + 1);
    anfitrion_.estModificado(true);
    return true;
}

// Answers true whenever there is a link to move, even if it is already at the end; only a real
// move marks the book and shifts the position, for instance from 1 to 2 when moving down.
bool ModeloComportamiento::mover(bool arriba) {
    const int e = obtIndiceEvento() - 1;
    auto o = objetivo();
    if (posicionEnlace < 0 || e < 0 || !o) return false;
    RegistroLibro *libro = anfitrion_.libroAbierto();
    const int n = posicionEnlace + 1;
    int movida;
    if (o->objeto) movida = arriba ? libro->subirAccionObjeto(o->objeto, e, n) : libro->bajarAccionObjeto(o->objeto, e, n);
    else movida = arriba ? libro->subirAccionPagina(o->pagina, e, n) : libro->bajarAccionPagina(o->pagina, e, n);
    if (movida) {
        anfitrion_.estModificado(true);
        posicionEnlace = arriba ? (posicionEnlace > 0 ? posicionEnlace - 1 : 0) : posicionEnlace + 1;
    }
    return true;
}

bool ModeloComportamiento::subir() { return mover(true); }
bool ModeloComportamiento::bajar() { return mover(false); }

bool ModeloComportamiento::agregarAccion(int fila, const std::vector<std::string> &textos) {
    const int e = obtIndiceEvento() - 1;
    auto o = objetivo();
    if (e < 0 || !o || fila < 0 || fila >= wBuiltinCount) return false;
    RegistroAccion accion(fila);
    // Stops at the first parameter that the action refuses; it is stored with those taken before.
    for (const std::string &t : textos)
        if (!accion.agregarParametro(t.c_str())) break;
    anfitrion_.libroAbierto()->agregarAccion(o->objeto, o->pagina, e, accion);
    anfitrion_.estModificado(true);
    return true;
}

bool ModeloComportamiento::reemplazarAccion(int fila, const std::vector<std::string> &textos) {
    const int e = obtIndiceEvento() - 1;
    auto o = objetivo();
    if (e < 0 || !o || posicionEnlace < 0 || fila < 0 || fila >= wBuiltinCount) return false;
    RegistroLibro *libro = anfitrion_.libroAbierto();
    auto viejo = libro->copiarAccion(o->objeto, o->pagina, e, posicionEnlace + 1);
    if (!viejo || viejo->fila < 0 || viejo->fila >= wBuiltinCount) return false;
    // The texts were gathered for the form of fila, so they fit the stored action only if both
    // share that form.
    if (wBuiltinTable[viejo->fila].form != wBuiltinTable[fila].form) return false;
    // Keeps the action already stored: fila serves only for the checks above.
    RegistroAccion nueva(viejo->fila);
    // The number of parameters stays as it was: with three stored and two texts given, the third
    // becomes empty, and surplus texts are ignored.
    for (int i = 0; i < viejo->numParametros; ++i)
        nueva.agregarParametro(i < static_cast<int>(textos.size()) ? textos[i].c_str() : "");
    libro->estAccion(o->objeto, o->pagina, e, posicionEnlace + 1, nueva);
    anfitrion_.estModificado(true);
    return true;
}
