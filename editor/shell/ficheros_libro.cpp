// VentanaPrincipal: getting books in and out. New, open and the recent books; the load and
// its report in the messages pane; save, save as, close and the clean-up that leaves the
// editor without a book; undo and redo over the snapshot store (instantaneas.h).
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <wx/msgdlg.h>

#include "book/formato.h"
#include "book/mensajes.h"
#include "book/registro_libro.h"
#include "editor/common/ids_comandos.h"
#include "editor/editing/copia_runtime.h"
#include "editor/editing/exportacion.h"
#include "editor/editing/reglas_propiedad.h"
#include "editor/editing/publicacion_libro.h"
#include "editor/shell/barras.h"
#include "editor/shell/guardado.h"
#include "editor/shell/ventana_principal.h"
#include "engine/files.h"
#include "engine/text.h"
#include "player/limites.h"
#include "player/proyector.h"
#include "player/texto_wx.h"

namespace {

// Pairs of description and pattern in wxWidgets' wildcard syntax; the second pair lets the user
// pick a book whose file has another extension.
const char *const kComodinLibro = "Libro (*.qbk)|*.qbk|Todos (*)|*";

}  // namespace

// Goes through dialogos() like the other questions and prompts of the window; the button pressed
// is ignored.
void VentanaPrincipal::mostrarError(const std::string &texto) {
    dialogos().preguntar(this, texto, "Error", wxOK | wxICON_ERROR);
}

// comprobarPropiedad gives null for an acceptable name and otherwise the message to show, so the
// user has already been told when this returns false.
bool VentanaPrincipal::validarNombre(const std::string &nombre) {
    if (const char *mensaje = comprobarPropiedad("nombre", nombre, 0)) {
        mostrarError(mensaje);
        return false;
    }
    return true;
}

// Closing runs as a command, so the user may be asked and may refuse. The outcome is read back
// from libroAbierto: it stays set after a refusal, and the callers must then stop. With no book
// open this is true at once.
bool VentanaPrincipal::cerrarSiAbierto() {
    if (estado.libroAbierto) ejecutarComando(ID_CERRAR);
    return !estado.libroAbierto;
}

// ---- New, open, recent ----

void VentanaPrincipal::nuevoLibro(wxCommandEvent &) {
    // The old book is closed before the name is asked for, so a cancelled prompt or a rejected
    // name leaves the editor without a book.
    if (!cerrarSiAbierto()) return;
    const std::optional<std::string> nombre = dialogos().pedirTexto(this, "Nombre: ", "Crear un nuevo libro");
    if (!nombre) return;
    estado.objetoCopiado = nullptr;
    if (!validarNombre(*nombre)) return;
    RegistroLibro &libro = sesion.libro();
    estado.anchoPagina = 800;
    estado.altoPagina = 600;
    libro.estNombre(nombre->c_str());
    libro.estDimensiones(800, 600);
    centrarProyector();
    // The empty folder marks a book that has no place on disk yet: guardarLibro turns to Save as
    // while it is empty.
    estado.carpetaLibroAbierto.clear();
    instantaneas.estCarpeta("");
    estado.libroAbierto = 1;
    // agregarPagina gives the number of the page it adds, which is what estNombrePagina takes. The
    // page must exist before page 1 is fetched and shown below.
    libro.estNombrePagina(libro.agregarPagina(), "nuevapag");
    estado.paginaActual = libro.obtPagina(1);
    estado.objetoActual = nullptr;
    sesion.navegador().irAPagina(1, 0, 0, 0);
    editarPaginaActual();
    estModificado(true);
}

// Puts the editor in its page state. estado.paginaActual must be set before the call, and the tree
// is rebuilt before the selection is placed in it, since a rebuild replaces the nodes.
void VentanaPrincipal::editarPaginaActual() {
    cargarExplorador();
    seleccionarEnExplorador();
    actualizarMenus(ESTADO_PAGINA);
    actualizarHerramientas(HERRAMIENTAS_PAGINA);
    habilitarBarraObjetos(true);
    lienzo->Show();
}

void VentanaPrincipal::abrirLibro(wxCommandEvent &) {
    const std::vector<std::string> elegidos = dialogos().elegirFicheros(this, "Abrir Libro", kComodinLibro, false);
    if (elegidos.empty()) return;
    const std::string ruta = elegidos.front();
    // The path enters the recent list as soon as it is chosen, before the old book is closed and
    // before the file is looked for.
    agregarLibroReciente(recientes.fichero, ruta.c_str());
    refrescarMenuRecientes(recientes);
    ventanaErrores->limpiar();
    if (!cerrarSiAbierto()) return;
    estado.objetoCopiado = nullptr;
    ventanaErrores->limpiar();
    if (!wFileExists(ruta.c_str())) {
        textoMensajes += "¡¡¡Error de acceso a fichero!!!\nEl fichero \""_cp + ruta + "\" \nno se encuentra o está corrupto"_cp;
        ventanaErrores->limpiar();
        ventanaErrores->agregarMensaje(textoMensajes, colorMensajeError(), true, false);
        mostrarError("Error de acceso a fichero");
        return;
    }
    cargarLibro(ruta);
    estModificado(false);
}

void VentanaPrincipal::abrirReciente(wxCommandEvent &evento) {
    if (!cerrarSiAbierto()) return;
    // The menu ids of the recent books are consecutive, so the distance from the first is the
    // index: the first id plus 2 gives k = 2. An id below the first would wrap to a huge unsigned
    // value and stop at the bounds check.
    const size_t k = static_cast<size_t>(evento.GetId() - ID_PRIMER_LIBRO_RECIENTE);
    // The list is read again from its file, which may hold fewer lines than the menu shows; the
    // check on k covers that.
    std::vector<LineaReciente> lineas = leerLibrosRecientes(recientes.fichero);
    if (k >= lineas.size()) return;
    const std::string ruta = lineas[k].texto;
    if (!wFileExists(ruta.c_str())) {
        if (dialogos().preguntar(this, "El libro seleccionado no existe.\n¿Desea borrarlo del historial?"_cp,
                                 "Error al abrir libro", wxYES_NO | wxICON_ERROR) == wxYES) {
            quitarLibroReciente(recientes.fichero, k);
            refrescarMenuRecientes(recientes);
        }
        return;
    }
    abrirLibroReciente(ruta);
}

void VentanaPrincipal::abrirLibroReciente(const std::string &ruta) {
    ventanaErrores->limpiar();
    // When the call comes from abrirReciente the book is already closed and this passes without
    // asking again.
    if (!cerrarSiAbierto()) return;
    estado.objetoCopiado = nullptr;
    if (!wFileExists(ruta.c_str())) {
        ventanaErrores->limpiar();
        mostrarError("Error de acceso a fichero");
        return;
    }
    cargarLibro(ruta);
    agregarLibroReciente(recientes.fichero, ruta.c_str());
    refrescarMenuRecientes(recientes);
    estModificado(false);
}

void VentanaPrincipal::borrarRecientes(wxCommandEvent &) { quitarMenuRecientes(recientes, true); }

// Reads a book into the session's record and brings the whole editor to it; returns 1, or 0 after
// reporting the failure and leaving the editor without a book. The callers close the previous book
// first, because the record is emptied here without asking.
int VentanaPrincipal::cargarLibro(const std::string &rutaDada) {
    const std::string ruta = rutaAbsoluta(rutaDada);
    RegistroLibro &libro = sesion.libro();
    libro.limpiar();
    // The reader works in the book's folder: relative paths of the book name its files.
    carpetaLibro = conSeparador(carpetaDeRuta(ruta));
    // The flag is up only while abrir runs, and the error text is emptied just before, so what
    // erroresLectura_ holds afterwards belongs to this read.
    cargando_ = true;
    erroresLectura_.clear();
    const bool leido = libro.abrir(ruta.c_str(), false);
    cargando_ = false;
    if (!leido) {
        // Discards whatever part of the book was read before the failure and clears the folders
        // and title.
        limpiarEditor();
        textoMensajes += "¡¡¡Carga de libro fallida, error de formato de fichero!!!"_cp;
        ventanaErrores->limpiar();
        ventanaErrores->agregarMensaje(textoMensajes, colorMensajeError(), true, false);
        if (!erroresLectura_.empty()) ventanaErrores->agregarMensaje(erroresLectura_, colorMensajeError(), false, false);
        mostrarError("Error de formato de fichero");
        return 0;
    }
    ventanaErrores->limpiar();
    ventanaErrores->agregarMensaje(textoMensajes, colorMensajeLector(), true, false);
    // A read that succeeds can still have collected errors; they are shown between the reader's
    // messages and the success line.
    if (!erroresLectura_.empty()) ventanaErrores->agregarMensaje(erroresLectura_, colorMensajeError(), false, false);
    ventanaErrores->agregarMensaje("¡¡¡Carga de libro exitosa!!!"_cp, colorMensajeBase(), true, false);
    SetTitle(aWx(ruta));
    rutaLibro = ruta;
    estado.carpetaLibroAbierto = conSeparador(carpetaDeRuta(ruta));
    publicacion->copiarRuntime();
    estado.libroAbierto = 1;
    // The canvas is bounded as the runtime's page is; the record keeps its size.
    const DimensionesLibro d = libro.obtDimensiones();
    estado.anchoPagina = d.ancho;
    estado.altoPagina = d.alto;
    acotarPagina(estado.anchoPagina, estado.altoPagina);
    centrarProyector();
    // Page numbers start at 1; 0 asks for the book state, as for a book without pages.
    mostrarLibroCargado(libro.obtCantidadPaginas() > 0 ? 1 : 0);
    instantaneas.estCarpeta(estado.carpetaLibroAbierto);
    return 1;
}

// Reads the open book again in place. Title, folders, runtime copy and snapshots stay as they are,
// so the path has to belong to the book already open.
void VentanaPrincipal::releerLibro(const std::string &ruta) {
    // No window keeps a record of the old book.
    RegistroLibro &libro = sesion.libro();
    libro.limpiar();
    libro.abrir(ruta.c_str(), false);
    mostrarLibroCargado(libro.obtCantidadPaginas() > 0 ? 1 : 0);
}

// Shows the session's book at page n, counted from 1, or with no page when n is 0. The current
// object and page are replaced before any window is refreshed, because the old pointers refer to
// records of the previous contents.
void VentanaPrincipal::mostrarLibroCargado(int n) {
    RegistroLibro &libro = sesion.libro();
    estado.objetoActual = nullptr;
    estado.paginaActual = n > 0 ? libro.obtPagina(n) : nullptr;
    refrescarVentanasRecursos();
    if (estado.paginaActual) {
        sesion.navegador().irAPagina(n, 0, 0, 0);
        editarPaginaActual();
        return;
    }
    // Without a page the editor takes its book state: the canvas is hidden, inserting is disabled
    // and the panes are reloaded with no page or object selected.
    cargarExplorador();
    seleccionarEnExplorador();
    actualizarMenus(ESTADO_LIBRO);
    actualizarHerramientas(HERRAMIENTAS_LIBRO);
    habilitarBarraObjetos(false);
    cargarPropiedades();
    actualizarEditorIconico();
    actualizarEditorVariables();
    lienzo->Hide();
}

// ---- Save, save as ----

void VentanaPrincipal::guardarLibro(wxCommandEvent &evento) {
    if (estado.carpetaLibroAbierto.empty()) {
        guardarLibroComo(evento);
        return;
    }
    RegistroLibro &libro = sesion.libro();
    // The writer reports its own failure; the book stays modified then.
    if (libro.guardar((estado.carpetaLibroAbierto + ficheroLibro(libro)).c_str(), FORMA_CARPETA, false))
        estModificado(false);
    else
        refrescarMenuRecientes(recientes);
}

void VentanaPrincipal::guardarLibroComo(wxCommandEvent &) {
    const std::string elegida = dialogos().elegirCarpeta(this, "Guardar proyecto");
    if (elegida.empty()) return;
    const std::string carpeta = conSeparador(elegida);
    RegistroLibro &libro = sesion.libro();
    // The check comes before any writing. Choosing the folder the book already lives in is refused
    // as well while its book file is there under the same name.
    const std::string ocupado = conflictoGuardarComo(carpeta, libro);
    if (!ocupado.empty()) {
        mostrarError("No se pudo crear el fichero\n" + ocupado);
        return;
    }
    const std::string ruta = carpeta + ficheroLibro(libro);
    // A failed write returns before any path changes, so the editor still refers to the old folder
    // and the book keeps its modified state.
    if (!libro.guardar(ruta.c_str(), FORMA_CARPETA, false)) return;
    // The book lives in the chosen folder from now on.
    if (chdir(wCp1252ToUtf8(carpeta).c_str()) == 0) carpetaLibro = carpeta;
    // Compared before the next line overwrites the old folder; afterwards the two would be equal
    // every time.
    const bool nuevaCarpeta = carpeta != estado.carpetaLibroAbierto;
    estado.carpetaLibroAbierto = carpeta;
    rutaLibro = ruta;
    estModificado(false);
    // A new folder needs the snapshot store pointed at it and a runtime copy of its own.
    if (nuevaCarpeta) {
        instantaneas.estCarpeta(carpeta);
        publicacion->copiarRuntime();
    }
}

// ---- Close ----

void VentanaPrincipal::cerrarLibro(wxCommandEvent &) {
    if (estado.modificado) {
        const int r = dialogos().preguntar(this, "¿Desea guardar los cambios antes de cerrar el libro?"_cp, "Cerrar",
                                           wxYES_NO | wxCANCEL);
        // Returning with libroAbierto still set is how cerrarSiAbierto learns that the user
        // refused.
        if (r == wxCANCEL) return;
        if (r == wxYES) {
            ejecutarComando(ID_GUARDAR);
            // Still modified means that the save failed or that Save as was cancelled; closing now
            // would lose the changes.
            if (estado.modificado) return;
        }
    } else if (dialogos().preguntar(this, "¿Realmente desea cerrar el libro?"_cp, "Cerrar", wxYES_NO) != wxYES) {
        return;
    }
    ventanaErrores->limpiar();
    limpiarEditor();
    estModificado(false);
}

// Leaves the editor without a book, both after a close and after a failed load. It asks nothing,
// so the question about unsaved changes has to come earlier.
void VentanaPrincipal::limpiarEditor() {
    // Comes first because it needs the open flag and the book's folder, both reset further down. A
    // failed load arrives with the flag at 0 and skips it.
    if (estado.libroAbierto) eliminarCopiaRuntime(estado.carpetaLibroAbierto);
    sesion.libro().limpiar();
    lienzo->limpiar(true);
    estado.objetoActual = nullptr;
    estado.paginaActual = nullptr;
    lienzo->Hide();
    habilitarBarraObjetos(false);
    // The panes are reloaded once the current object and page are null, so they find no record of
    // the emptied book.
    cargarPropiedades();
    actualizarEditorIconico();
    estado.libroAbierto = 0;
    refrescarVentanasRecursos();
    cargarExplorador();
    // The snapshots of the book just closed go with it.
    instantaneas.estCarpeta(estado.carpetaLibroAbierto);
    instantaneas.estCarpeta("");
    estado.carpetaLibroAbierto.clear();
    rutaLibro.clear();
    carpetaLibro.clear();
    actualizarMenus(ESTADO_SIN_LIBRO);
    actualizarHerramientas(HERRAMIENTAS_SIN_LIBRO);
    estModificado(false);
    // The script editor forgets the closed book's text; its temporary copy goes.
    publicacion->vaciarEditorScript();
    actualizarEditorVariables();
    SetTitle(wxASCII_STR("Tarvo"));
    // With an error code, remove reports a failure there instead of throwing; the file may well
    // not exist.
    std::error_code ec;
    std::filesystem::remove(wCp1252ToUtf8(::carpetaAplicacion + "tempScript"), ec);
}

// ---- Undo ----

void VentanaPrincipal::tomarInstantanea(int grupo) {
    if (!estado.libroAbierto) return;
    // Calls with the same non-zero group share one snapshot: groups 7, 7, 7 take one, while 7, 0,
    // 7 take three. Group 0 takes one every time.
    if (grupo != 0 && grupo == grupoInstantanea_) return;
    grupoInstantanea_ = grupo;
    const RegistroLibro &libro = sesion.libro();
    instantaneas.tomar([&libro](const std::string &ruta) { return libro.guardar(ruta.c_str(), FORMA_INSTANTANEA, false); });
}

void VentanaPrincipal::deshacer(wxCommandEvent &) { pasoInstantanea(true); }

void VentanaPrincipal::rehacer(wxCommandEvent &) { pasoInstantanea(false); }

void VentanaPrincipal::pasoInstantanea(bool atras) {
    if (!estado.libroAbierto) return;
    RegistroLibro &libro = sesion.libro();
    // The page is remembered by number, since its record goes when the book is replaced. No
    // current page, or a name not found, gives 0.
    const int numero = estado.paginaActual ? std::max(0, libro.buscarPagina(estado.paginaActual->nombre.c_str())) : 0;
    auto escribir = [&libro](const std::string &ruta) { return libro.guardar(ruta.c_str(), FORMA_INSTANTANEA, false); };
    // A snapshot replaces the book only when it reads cleanly into a book of its own.
    auto cargar = [this, &libro](const std::string &ruta) {
        // Set before either read, because relative paths in the book are resolved against this
        // folder.
        carpetaLibro = instantaneas.carpeta();
        {
            RegistroLibro prueba;
            if (!prueba.abrir(ruta.c_str(), false)) return false;
        }
        // Dropped before limpiar empties the book they point into.
        estado.objetoActual = nullptr;
        estado.paginaActual = nullptr;
        libro.limpiar();
        return libro.abrir(ruta.c_str(), false);
    };
    // Taken before the step, to name the snapshot that failed: from position 3, undo reports
    // ".desh2" and redo ".desh4".
    const int antes = instantaneas.posicion();
    const AlmacenInstantaneas::Paso paso = atras ? instantaneas.deshacer(escribir, cargar) : instantaneas.rehacer(cargar);
    if (paso == AlmacenInstantaneas::Paso::Fallido) {
        const std::string nombre = ".desh" + std::to_string(atras ? antes - 1 : antes + 1);
        ventanaErrores->agregarMensaje("No se pudo leer la instantánea \""_cp + nombre + "\"", colorMensajeError(), true,
                                       false);
        return;
    }
    // Any other result, such as nothing left to undo, leaves the editor as it was.
    if (paso != AlmacenInstantaneas::Paso::Cargado) return;
    // The next change takes a snapshot of its own, whatever control it comes from.
    grupoInstantanea_ = 0;
    // The loaded snapshot may have fewer pages: with page 5 remembered and 4 pages loaded, the
    // canvas is cleared and the book is shown with no page.
    if (numero == 0 || numero > libro.obtCantidadPaginas()) lienzo->limpiar(true);
    mostrarLibroCargado(numero <= libro.obtCantidadPaginas() ? numero : 0);
    cargarPropiedades();
    actualizarEditorIconico();
    actualizarEditorVariables();
    actualizarEditorScript();
}
