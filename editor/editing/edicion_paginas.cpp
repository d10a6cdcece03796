// Edicion: the page commands (add, insert, duplicate, delete, rename) and selecting the book.
#include <unistd.h>

#include "book/mensajes.h"
#include "editor/common/ids_comandos.h"
#include "editor/editing/aplicar_propiedad.h"
#include "editor/editing/edicion.h"
#include "engine/text.h"

namespace {

const char *const kPaginaExiste = "Ya existe una página con ese nombre"_cp;

void borrarFichero(const std::string &nombre) {
    // An empty name would leave only the book's folder as the path, so it is passed over. Names
    // are kept in CP1252 and the file system is given UTF-8, hence the conversion of the whole
    // path. The result of unlink is ignored: a file that is already gone is no error here.
    if (!nombre.empty()) ::unlink(wCp1252ToUtf8(carpetaLibro + nombre).c_str());
}

}  // namespace

// Works out the name before any page is made, so that a refused name leaves the book as it was.
// Both refusals tell the author why, and callers have only to stop on nullopt.
std::optional<std::string> Edicion::nombrePaginaNueva() {
    const std::string nombre = libro().obtNombrePaginaNuevo().c_str();
    if (!validarPropiedad("nombre", nombre, 0)) return std::nullopt;
    if (libro().existePagina(nombre.c_str())) {
        mostrarError(kPaginaExiste);
        return std::nullopt;
    }
    return nombre;
}

void Edicion::agregarPagina() {
    const std::optional<std::string> nombre = nombrePaginaNueva();
    if (!nombre) return;
    mostrarPaginaNueva(libro().agregarPagina(), *nombre);
}

void Edicion::insertarPagina() {
    const std::optional<std::string> nombre = nombrePaginaNueva();
    if (!nombre) return;
    // The search gives -1 when no page is current. Below, anything not above 0 becomes 1, so
    // position 0 is never asked for: -1 and 0 both insert at 1, while 3 inserts at 3. A book with
    // no pages has no place to insert at and takes the plain add.
    const int actual = estado_.paginaActual ? libro().buscarPagina(estado_.paginaActual->nombre.c_str()) : -1;
    RegistroPagina *p = libro().obtCantidadPaginas() == 0 ? libro().agregarPagina()
                                                          : libro().insertarPagina(actual > 0 ? actual : 1);
    mostrarPaginaNueva(p, *nombre);
}

// Shared end of adding and inserting. The name is set first and the page made current next,
// because the canvas, grid and explorer are refilled from the book and `estado_` afterwards.
void Edicion::mostrarPaginaNueva(RegistroPagina *p, const std::string &nombre) {
    libro().estNombrePagina(p, nombre.c_str());
    estado_.paginaActual = p;
    soltarSeleccion();
    mostrarPagina();
    anfitrion_.libroCambiado(Cambio::deLibro());
    cargarPropiedades();
    anfitrion_.actualizarEditorIconico();
    recargarExplorador();
    anfitrion_.actualizarEditorVariables();
    estadoPagina();
}

void Edicion::duplicarPagina() {
    RegistroPagina *p = estado_.paginaActual;
    if (!p) return;
    const std::optional<std::string> nombre = preguntas->texto("Nombre de la nueva página: "_cp, "Duplicar página"_cp, "");
    if (!nombre || !validarPropiedad("nombre", *nombre, 0)) return;
    // The name is checked as typed but compared and stored in lower case, so "Portada" collides
    // with an existing "portada".
    const std::string minusculas = nombreMinusculas(*nombre);
    if (libro().existePagina(minusculas.c_str())) {
        mostrarError(kPaginaExiste);
        return;
    }
    libro().duplicarPagina(minusculas.c_str(), p);
    anfitrion_.libroCambiado(Cambio::deLibro());
    cargarPropiedades();
    anfitrion_.actualizarEditorIconico();
    anfitrion_.cargarExplorador();
    estadoPagina();
}

void Edicion::eliminarPagina() {
    if (!preguntas->aceptar("¿Desea eliminar la página actual del proyecto?"_cp, "Eliminar página"_cp)) return;
    RegistroPagina *p = estado_.paginaActual;
    if (!p) return;
    const bool borrar =
        preguntas->aceptar("¿Desea eliminar definitivamente el fichero de la página actual?"_cp, "Eliminar fichero de página"_cp);
    // Copied before the page leaves the book, since the name is needed again at the end to delete
    // the file.
    const std::string nombre = p->nombre.c_str();
    libro().eliminarPagina(nombre.c_str());
    anfitrion_.libroCambiado(Cambio::deLibro());
    soltarSeleccion();
    seleccionarLibro();
    // The page file goes only once the book that no longer lists it is saved: a failed save
    // keeps a book whose every listed page has its file.
    if (borrar && guardarLibro()) borrarFichero(nombre);
}

// The selection decides what is renamed: the object if one is selected, else the current page,
// else the open book. An object's name has to be free only within its page, a page's within the
// book. Pages and books also have a file to move, so they go through renombrarFichero; an object
// has none.
void Edicion::renombrar() {
    const std::optional<std::string> nombre = preguntas->texto("Nuevo nombre", "Renombrar", "");
    if (!nombre || !validarPropiedad("nombre", *nombre, 0)) return;
    const std::string minusculas = nombreMinusculas(*nombre);
    RegistroPagina *p = estado_.paginaActual;
    if (p && estado_.objetoActual) {
        if (libro().existeObjeto(p, minusculas.c_str())) {
            mostrarError("Ya existe un objeto con este nombre en la página actual"_cp);
        } else {
            libro().estNombreObjeto(p, estado_.objetoActual, minusculas.c_str());
            anfitrion_.libroCambiado(Cambio::deObjeto(p, estado_.objetoActual));
        }
    } else if (p) {
        if (libro().existePagina(minusculas.c_str()))
            mostrarError("Ya existe una página con este nombre"_cp);
        else
            renombrarFichero(p->nombre.c_str(), [&] { libro().estNombrePagina(p, minusculas.c_str()); });
    } else if (estado_.libroAbierto) {
        const std::string viejo = std::string(libro().nombre.c_str()) + ".qbk";
        // With "cuento" stored and "Cuento" typed, both file names are "cuento.qbk". The empty old
        // name then keeps renombrarFichero from deleting the file it has just saved.
        renombrarFichero(viejo == minusculas + ".qbk" ? std::string() : viejo,
                         [&] { libro().estNombre(minusculas.c_str()); });
    }
    cargarPropiedades();
    anfitrion_.actualizarEditorIconico();
    recargarExplorador();
}

void Edicion::seleccionarLibro() {
    objetoSeleccionado = nullptr;
    // The tree may name a page that is gone.
    anfitrion_.cargarExplorador();
    anfitrion_.seleccionarLibro();
}
