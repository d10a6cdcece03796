// VentanaPrincipal: importing pages of another book (command 10) through the book files: the
// page file is checked, named, placed in the book's folder and the book read again.
#include <cstdio>
#include <fstream>
#include <iterator>

#include <wx/filefn.h>
#include <wx/filename.h>

#include "book/formato.h"
#include "book/mensajes.h"
#include "book/registro_libro.h"
#include "editor/common/ids_comandos.h"
#include "editor/editing/copia_runtime.h"
#include "editor/editing/exportacion.h"
#include "editor/editing/reglas_propiedad.h"
#include "editor/shell/guardado.h"
#include "editor/shell/importacion.h"
#include "editor/shell/ventana_principal.h"
#include "engine/files.h"
#include "engine/text.h"
#include "player/proyector.h"
#include "player/texto_wx.h"

namespace {

std::string leerBytes(const std::string &rutaCp) {
    std::ifstream f(wCp1252ToUtf8(rutaCp), std::ios::binary);
    // A file that cannot be opened reads as "", which renombrarFicheroPagina also answers with "",
    // so importarPagina stops before it changes the book.
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

bool escribirBytes(const std::string &rutaCp, const std::string &bytes) {
    std::ofstream f(wCp1252ToUtf8(rutaCp), std::ios::binary | std::ios::trunc);
    f << bytes;
    // Closing writes out what is still buffered, so a failure of the last write shows in the state
    // returned below.
    f.close();
    return static_cast<bool>(f);
}

}  // namespace

void VentanaPrincipal::importarPaginas(wxCommandEvent &evento) {
    // Importing writes into the book's folder, so a book without one is saved first. The second
    // test ends the command when that save gave no folder.
    if (estado.carpetaLibroAbierto.empty()) guardarLibroComo(evento);
    if (estado.carpetaLibroAbierto.empty()) return;
    // The first file that fails ends the loop; pages imported before it stay in the book.
    for (const std::string &ruta : dialogos().elegirFicheros(this, "Importar página"_cp, "*", true))
        if (!importarPaginaDeFichero(ruta)) return;
}

bool VentanaPrincipal::importarPaginaDeFichero(const std::string &ruta) {
    if (!importarPagina(ruta)) {
        mostrarError("Error importando página"_cp);
        return false;
    }
    estModificado(true);
    return true;
}

bool VentanaPrincipal::guardarYRecargar() {
    RegistroLibro &libro = sesion.libro();
    const std::string fichero = estado.carpetaLibroAbierto + ficheroLibro(libro);
    // The save must succeed before limpiar: on failure the book in memory is still whole.
    if (!libro.guardar(fichero.c_str(), FORMA_CARPETA, false)) return false;
    libro.limpiar();
    carpetaLibro = estado.carpetaLibroAbierto;
    const bool leido = libro.abrir(fichero.c_str(), false);
    // Every record is new: the imported page, the last one, is the selection.
    estado.objetoActual = nullptr;
    estado.paginaActual = libro.obtPagina(libro.obtCantidadPaginas());
    if (estado.paginaActual) sesion.navegador().irAPagina(libro.obtCantidadPaginas(), 0, 0, 0);
    return leido;
}

int VentanaPrincipal::importarPagina(const std::string &ruta) {
    if (!wFileExists(ruta.c_str())) {
        dialogos().preguntar(this, "Imposible acceder al fichero especificado", "Error de acceso a fichero",
                             wxOK | wxICON_ERROR);
        return 0;
    }
    // Only a page file comes in: anything else would empty the book at the reload.
    if (!esFicheroPagina(ruta)) return 0;
    RegistroLibro &libro = sesion.libro();
    std::string nombre = nombrePaginaDeFichero(ruta);
    bool pedir = false;
    if (libro.existePagina(nombre.c_str())) {
        mostrarError("Ya existe una página con el nombre \""_cp + nombre + "\". Elija otro nombre");
        pedir = true;
    } else if (const char *mensaje = comprobarPropiedad("nombre", nombre, 0)) {
        mostrarError(mensaje);
        pedir = true;
    }
    while (pedir) {
        const std::optional<std::string> nuevo = dialogos().pedirTexto(this, "Nuevo nombre", "Renombrar");
        // Cancelling leaves the book and its folder as they were: nothing has been written yet.
        if (!nuevo) return 0;
        // `pedir` is still true here, so a refused name asks again.
        if (!validarNombre(*nuevo)) continue;
        // A typed name goes through the same rule as a file's name, so "Cap2" is compared and
        // stored as "cap2".
        nombre = nombrePaginaDeFichero(*nuevo);
        pedir = libro.existePagina(nombre.c_str());
        if (pedir) mostrarError("Ya existe una página con el nombre \""_cp + nombre + "\". Elija otro nombre");
    }

    // The page file, renamed, waits in a temporary file of the system's temporary folder.
    const std::string copia = renombrarFicheroPagina(leerBytes(ruta), nombre);
    const std::string temporal = deWx(wxFileName::CreateTempFileName(wxString()));
    if (temporal.empty() || copia.empty() || !escribirBytes(temporal, copia)) {
        if (!temporal.empty()) std::remove(wCp1252ToUtf8(temporal).c_str());
        return 0;
    }
    // The new record carries only its name for now. The page's contents arrive when the book is
    // read back from the folder.
    RegistroPagina *pagina = libro.agregarPagina();
    libro.estNombrePagina(pagina, nombre.c_str());
    estado.paginaActual = pagina;
    estado.objetoActual = nullptr;
    const std::string fichero = estado.carpetaLibroAbierto + ficheroLibro(libro);
    const std::string destino = estado.carpetaLibroAbierto + nombre;
    const bool guardado = libro.guardar(fichero.c_str(), FORMA_CARPETA, false);
    // The copy follows the save and overwrites, so the imported bytes are what stands at `destino`
    // when the book is reopened. A failed save skips the copy altogether.
    if (!guardado || !wxCopyFile(aWx(temporal), aWx(destino), true)) {
        // The book file never lists a page without its file.
        libro.eliminarPagina(nombre.c_str());
        // Only after a good save can the copy have been tried, so only then is there something of
        // this import to remove. The save that follows writes the book file again without the
        // page.
        if (guardado) std::remove(wCp1252ToUtf8(destino).c_str());
        libro.guardar(fichero.c_str(), FORMA_CARPETA, false);
        std::remove(wCp1252ToUtf8(temporal).c_str());
        estado.paginaActual = libro.obtPagina(libro.obtCantidadPaginas());
        mostrarPaginaActual();
        mostrarError("No se puede importar el fichero al directorio actual donde se encuentra el libro");
        actualizarMenus(ESTADO_PAGINA);
        actualizarHerramientas(HERRAMIENTAS_PAGINA);
        return 1;
    }
    // From here `pagina` and other record pointers taken earlier must not be used; the page is
    // fetched again by its number after the read.
    libro.limpiar();
    carpetaLibro = estado.carpetaLibroAbierto;
    libro.abrir(fichero.c_str(), false);
    // The source folder is made absolute because the joined paths are stored in the book: for
    // "/libros/dos/cap1" the origin is "/libros/dos/".
    resolverRecursosPagina(libro, libro.obtPagina(libro.obtCantidadPaginas()), conSeparador(carpetaDeRuta(rutaAbsoluta(ruta))));
    // Saves the resolved paths, which so far exist only in memory, and reads the book once more.
    // It also sets paginaActual to the new record, which the refreshes below rely on.
    guardarYRecargar();
    std::remove(wCp1252ToUtf8(temporal).c_str());
    cargarPropiedades();
    actualizarEditorIconico();
    editarPaginaActual();
    return 1;
}
