// Structural operations of the book model: removing, moving and duplicating pages and
// objects, editing action lists, and the default names of new pages and objects.
#include <cstdio>

#include "book/descripcion_tipo.h"
#include "book/registro_libro.h"

namespace {

// Word of the default name of a new object, by kind code.

// The first of prefijo1, prefijo2, ... that is not taken.
template <class Ocupado>
CadenaC primerNombreLibre(const char *prefijo, Ocupado ocupado) {
    char nombre[64];
    // Numbers start at 1 and gaps are filled: with pagina1 and pagina3 taken, the result is
    // pagina2.
    for (int i = 1;; ++i) {
        std::snprintf(nombre, sizeof nombre, "%s%d", prefijo, i);
        if (!ocupado(nombre)) return CadenaC(nombre);
    }
}

template <class Lista>
bool contieneNombre(const Lista &lista, const char *nombre) {
    // Null is ruled out first, because a CadenaC compared with null is equal when it is empty.
    if (!nombre) return false;
    for (const auto *r : lista)
        if (r->nombre == nombre) return true;
    return false;
}

ListaAcciones *listaDe(RegistroObjeto *objeto, RegistroPagina *pagina, int e) {
    // The object wins when both are given; the page is used only when objeto is null. With
    // neither, the result is null and the callers report 0.
    if (objeto) return objeto->listaAcciones(e);
    return pagina ? pagina->listaAcciones(e) : nullptr;
}

int subir(ListaAcciones *lista, int n) {
    // Action 1 has nothing above it, so the valid range is 2..count.
    if (!lista || n < 2 || n > lista->cantidad()) return 0;
    lista->intercambiar(n - 1, n);
    return 1;
}

int bajar(ListaAcciones *lista, int n) {
    // The last action has nothing below it, so the valid range is 1..count - 1.
    if (!lista || n < 1 || n >= lista->cantidad()) return 0;
    lista->intercambiar(n, n + 1);
    return 1;
}

int eliminar(ListaAcciones *lista, int n) {
    if (!lista) return 0;
    // quitar checks the range and gives null outside it. The action it hands over is destroyed at
    // the end of this statement, unlike removed pages and objects, which are kept.
    return lista->quitar(n) ? 1 : 0;
}

}  // namespace

// ---- Pages ----

int RegistroLibro::eliminarPagina(const char *texto) {
    int n = buscarPagina(texto);
    if (n < 1) return 0;
    // The page leaves the list but is not destroyed: paginasRetiradas_ takes ownership, so
    // pointers still held to it do not dangle through this removal.
    paginasRetiradas_.push_back(paginas.quitar(n));
    return 1;
}

int RegistroLibro::cambiarPosicionPagina(const char *nombreA, const char *nombreB) {
    int a = buscarPagina(nombreA);
    int b = buscarPagina(nombreB);
    // Both positions are taken before the list changes. For pages A, B, C, D, moving A to C's
    // place gives B, C, A, D, and moving D to B's place gives A, D, B, C.
    if (a < 1 || b < 1 || a == b) return 0;
    // With page a out, position b is still in 1..count + 1, so the page ends at b.
    paginas.insertar(b, paginas.quitar(a));
    return 1;
}

int RegistroLibro::duplicarPagina(const char *nuevoNombre, RegistroPagina *pagina) {
    // The page itself, not the first page of its name: two pages may share a name.
    int a = paginas.posicion(pagina);
    if (a < 1 || !nombrePaginaValido(nuevoNombre)) return 0;

    // The copy goes right after its original. The list holds pointers, so inserting moves no
    // record and pagina stays valid for the copying below.
    RegistroPagina *copia = paginas.insertar(a + 1, std::make_unique<RegistroPagina>());
    estNombrePagina(copia, nuevoNombre);
    copia->script = pagina->script;
    copia->fondo = pagina->fondo;  // already normalised; fondoHeredable stays 0
    // Objects are appended in order, so each successful copy keeps the order of the original page.
    for (int i = 1; i <= pagina->objetos.cantidad(); ++i) agregarCopiaObjeto(copia, copiarObjeto(pagina, i));
    copia->variables = pagina->variables;
    int eventos = CatalogoEventos::contarEventos(FILA_EVENTOS_PAGINA);
    for (int k = 1; k <= eventos; ++k) {
        // k only counts through the page's row of the catalogue; the event code e it yields is
        // what indexes acciones.
        int e = CatalogoEventos::evento(FILA_EVENTOS_PAGINA, k);
        copia->acciones[e] = pagina->acciones[e];
    }
    return 1;
}

bool RegistroLibro::existePagina(const char *texto) const { return contieneNombre(paginas, texto); }

CadenaC RegistroLibro::obtNombrePaginaNuevo() const {
    return primerNombreLibre("pagina", [this](const char *n) { return existePagina(n); });
}

// ---- Objects ----

int RegistroLibro::eliminarObjeto(RegistroPagina *pagina, const char *texto) {
    int n = buscarObjeto(pagina, texto);
    if (n < 1) return 0;
    // Kept in objetosRetirados_ rather than destroyed, as eliminarPagina does with pages.
    objetosRetirados_.push_back(pagina->objetos.quitar(n));
    return 1;
}

RegistroObjeto *RegistroLibro::cambiarPosicionObjeto(RegistroPagina *origen, RegistroPagina *destino, int n, int m) {
    if (!origen || !destino) return nullptr;
    int cuenta = origen->objetos.cantidad();
    if (n < 1 || n > cuenta) return nullptr;
    // Within one page the object can end at any of its positions; on another page also
    // after the last object there.
    int maximo = origen == destino ? cuenta : destino->objetos.cantidad() + 1;
    if (m < 1 || m > maximo) return nullptr;
    if (origen == destino && n == m) return nullptr;

    // The copy is made while n still names the object. What arrives at the destination is a new
    // record, so callers must go on with the returned pointer and not the old one.
    std::unique_ptr<RegistroObjeto> copia = copiarObjeto(origen, n);
    // Object n itself goes, even when an earlier object bears the same name.
    objetosRetirados_.push_back(origen->objetos.quitar(n));
    // Within one page the removal has already shortened the list. With three objects, moving 1 to
    // 3 leaves two, and 3 is then count + 1, which insertar accepts as an append.
    return destino->objetos.insertar(m, std::move(copia));
}

RegistroObjeto *RegistroLibro::agregarCopiaObjeto(RegistroPagina *pagina, std::unique_ptr<RegistroObjeto> copia) {
    if (!pagina || !copia) return nullptr;
    return pagina->objetos.agregar(std::move(copia));
}

bool RegistroLibro::existeObjeto(const RegistroPagina *pagina, const char *texto) const {
    return pagina && contieneNombre(pagina->objetos, texto);
}

CadenaC RegistroLibro::obtNombreObjetoNuevo(const RegistroPagina *pagina, int32_t tipo) const {
    const DescripcionTipo *d = buscarDescripcionTipo(tipo);
    // A kind without a description gets an empty prefix, so its names are plain numbers: "1", "2"
    // and so on.
    const char *prefijo = d ? d->palabra : "";
    // Names are compared within this page only. A null page has no names taken, so the number is
    // 1.
    return primerNombreLibre(prefijo, [this, pagina](const char *n) { return existeObjeto(pagina, n); });
}

// ---- Variables ----

bool RegistroLibro::existeVariable(const char *texto) const { return contieneNombre(variables, texto); }

bool RegistroLibro::existeVariablePagina(const RegistroPagina *pagina, const char *texto) const {
    return pagina && contieneNombre(pagina->variables, texto);
}

// ---- Action lists ----

int RegistroLibro::agregarAccion(RegistroObjeto *objeto, RegistroPagina *pagina, int e, const RegistroAccion &accion) {
    return agregarAccion(objeto, pagina, e, std::make_unique<RegistroAccion>(accion));
}

int RegistroLibro::agregarAccion(RegistroObjeto *objeto, RegistroPagina *pagina, int e,
                                 std::unique_ptr<RegistroAccion> accion) {
    ListaAcciones *lista = listaDe(objeto, pagina, e);
    // The action was passed by ownership, so it is destroyed when there is no list to take it.
    if (!lista) return 0;
    lista->agregar(std::move(accion));
    return 1;
}

int RegistroLibro::estAccion(RegistroObjeto *objeto, RegistroPagina *pagina, int e, int n, const RegistroAccion &accion) {
    ListaAcciones *lista = listaDe(objeto, pagina, e);
    if (!lista || n < 1 || n > lista->cantidad()) return 0;
    // The copy is complete before reemplazar deletes the old action, so accion may refer to the
    // very record being replaced.
    return lista->reemplazar(n, std::make_unique<RegistroAccion>(accion)) ? 1 : 0;
}

std::unique_ptr<RegistroAccion> RegistroLibro::obtAccion(RegistroObjeto *objeto, RegistroPagina *pagina, int e, int n) const {
    ListaAcciones *lista = listaDe(objeto, pagina, e);
    const RegistroAccion *accion = lista ? lista->obt(n) : nullptr;
    // The caller owns a separate copy: changing it leaves the list alone until it is stored with
    // estAccion.
    return accion ? std::make_unique<RegistroAccion>(*accion) : nullptr;
}

// In this and the five methods below, a null record becomes a null list, which the helpers answer
// with 0.
int RegistroLibro::subirAccionObjeto(RegistroObjeto *o, int e, int n) { return subir(o ? o->listaAcciones(e) : nullptr, n); }
int RegistroLibro::subirAccionPagina(RegistroPagina *p, int e, int n) { return subir(p ? p->listaAcciones(e) : nullptr, n); }
int RegistroLibro::bajarAccionObjeto(RegistroObjeto *o, int e, int n) { return bajar(o ? o->listaAcciones(e) : nullptr, n); }
int RegistroLibro::bajarAccionPagina(RegistroPagina *p, int e, int n) { return bajar(p ? p->listaAcciones(e) : nullptr, n); }
int RegistroLibro::eliminarAccionObjeto(RegistroObjeto *o, int e, int n) { return eliminar(o ? o->listaAcciones(e) : nullptr, n); }
int RegistroLibro::eliminarAccionPagina(RegistroPagina *p, int e, int n) { return eliminar(p ? p->listaAcciones(e) : nullptr, n); }
