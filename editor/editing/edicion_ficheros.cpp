// Edicion: object export and import, and sending objects and pages to the resource gallery.
#include <cstdio>
#include <filesystem>
#include <memory>

#include "book/mensajes.h"
#include "book/recursos_libro.h"
#include "editor/common/ids_comandos.h"
#include "editor/editing/aplicar_propiedad.h"
#include "editor/editing/edicion.h"
#include "editor/editing/exportacion.h"
#include "editor/editing/galeria.h"
#include "editor/editing/galeria_recursos.h"
#include "editor/editing/reglas_propiedad.h"
#include "engine/text.h"

namespace fs = std::filesystem;

namespace {

// A failed .ini write is only reported: by then the object or page is already in its gallery
// folder, and nothing is taken back.
const char *const kErrorIni = "Error de escritura en fichero .ini del objeto exportado";
const char *const kErrorPagina = "Error al exportar la página"_cp;

// Paths travel through the editor as Windows-1252 strings and become UTF-8 only here and in
// escribirNuevo, just before the file system sees them. A path that skips this step would miss
// files with accented names.
fs::path rutaSistema(const std::string &cp) { return fs::path(wCp1252ToUtf8(cp)); }

// The error_code overload does not throw, so a path that cannot be examined counts as not
// existing.
bool existe(const std::string &ruta) {
    std::error_code ec;
    return fs::exists(rutaSistema(ruta), ec);
}

// A new file with the text; false when the file exists already or cannot be written.
bool escribirNuevo(const std::string &ruta, const std::string &texto) {
    // The "x" in the mode makes fopen fail on an existing file, so the test for existence and the
    // creation are one step and no earlier description is overwritten.
    std::FILE *f = std::fopen(wCp1252ToUtf8(ruta).c_str(), "wbx");
    if (!f) return false;
    const bool escrito = std::fwrite(texto.data(), 1, texto.size(), f) == texto.size();
    // fclose stands first in the condition so that the file is closed even after a short write.
    // Its result counts too, because buffered bytes may fail to reach the disk only at that point.
    return std::fclose(f) == 0 && escrito;
}

bool copiarReemplazando(const std::string &origen, const std::string &destino) {
    std::error_code ec;
    return fs::copy_file(rutaSistema(origen), rutaSistema(destino), fs::copy_options::overwrite_existing, ec);
}

// The pointer belongs to the record's own string, so it must be used before the record changes or
// goes away. Kinds other than image and button give an empty string, not null.
const char *imagen1De(const RegistroObjeto *o) {
    if (const auto *i = o->propiedadesDe<PropiedadesImagen>()) return i->imagen1.c_str();
    if (const auto *b = o->propiedadesDe<PropiedadesBoton>()) return b->imagen1.c_str();
    return "";
}

}  // namespace

std::string carpetaGaleria() { return ::carpetaAplicacion + "galeria"; }

// ---- Export and import ----

void Edicion::exportarObjetoActual() {
    RegistroObjeto *o = estado_.objetoActual;
    if (!o) {
        mostrarError("Error de escritura en fichero del objeto exportado");
        return;
    }
    const std::optional<std::string> ruta = preguntas->ficheroGuardar("Seleccione el fichero", o->nombre.c_str());
    if (!ruta) return;
    // exportarObjeto takes both strings by reference and may rewrite them, so it gets local
    // copies; their final values are not needed here.
    std::string r = *ruta, carpeta;
    exportarObjeto(r, carpeta, false);
}

// Both strings are in and out parameters. With galeria false, ruta is the file to write and
// carpeta becomes its folder. With galeria true, ruta comes in as the wished item path and leaves
// as the file inside the new item folder. False means that no page or object is current, the user
// cancelled the renaming, or the export itself failed.
bool Edicion::exportarObjeto(std::string &ruta, std::string &carpeta, bool galeria) {
    RegistroPagina *p = estado_.paginaActual;
    RegistroObjeto *o = estado_.objetoActual;
    if (!p || !o) return false;
    std::string item;
    if (galeria) {
        item = obtNombreGaleria(ficheroDeRuta(ruta), ruta);
        if (item.empty()) return false;
        std::error_code ec;
        fs::create_directory(rutaSistema(item), ec);
        carpeta = item;
        // An item is a folder holding a file of the same name: for item "galeria/casa", carpeta is
        // "galeria/casa", ruta becomes "galeria/casa/casa", and the description goes beside the
        // folder as "galeria/casa.ini".
        ruta = item + "/" + ficheroDeRuta(item);
    } else {
        carpeta = carpetaDeRuta(ruta);
    }
    if (!exportarObjetoAFichero(libro(), p, p->objetos.posicion(o), ruta, carpeta)) return false;
    if (galeria && !escribirNuevo(item + ".ini", descripcionObjetoGaleria(ficheroDeRuta(item), o->tipo, imagen1De(o))))
        mostrarError(kErrorIni);
    return true;
}

void Edicion::importarObjetoDeFichero() {
    const std::optional<std::string> ruta = preguntas->ficheroAbrir("Importar objeto");
    if (!ruta) return;
    importarObjeto(*ruta);
    anfitrion_.libroCambiado(Cambio::dePagina(estado_.paginaActual));
}

// The file name serves as the object's name unless it is taken on this page or refused by the name
// rule. The user then gets one chance to type another; cancelling, an invalid name or a second
// duplicate ends the import before the book is touched.
void Edicion::importarObjeto(const std::string &ruta) {
    RegistroPagina *p = estado_.paginaActual;
    if (!p) return;
    std::string nombre = nombreMinusculas(ficheroDeRuta(ruta));
    // A file name the name rule refuses (one with an extension ...) is asked again like a
    // name already taken.
    if (libro().existeObjeto(p, nombre.c_str()) || comprobarPropiedad("nombre", nombre, 0)) {
        const std::optional<std::string> otro =
            preguntas->texto("Ya existe un objeto con este nombre, introduzca otro nombre", "Importar objeto", "");
        if (!otro || !validarPropiedad("nombre", *otro, 0)) return;
        nombre = nombreMinusculas(*otro);
        if (libro().existeObjeto(p, nombre.c_str())) {
            mostrarError("Ya existe un objeto con este nombre en la página actual"_cp);
            return;
        }
    }
    // The leading :: is needed: the member importarObjetoDeFichero, which takes no arguments,
    // hides the free function of the same name.
    if (!::importarObjetoDeFichero(libro(), p, ruta, nombre)) return;
    mostrarPagina();
    cargarPropiedades();
    anfitrion_.actualizarEditorIconico();
    anfitrion_.cargarExplorador();
    estadoPagina();
}

void Edicion::importarPagina(const std::string &fichero) { anfitrion_.importarPaginaGaleria(fichero); }

// ---- The gallery ----

void Edicion::mostrarGaleria() {
    if (!existe(carpetaGaleria())) {
        mostrarError("No existe la Galería de Recursos"_cp);
        return;
    }
    GaleriaRecursos galeria(&anfitrion_.ventana(), *this, carpetaGaleria());
    // ShowModal returns only when the dialog is closed, so the local dialog and the reference to
    // this object that it holds stay valid throughout.
    galeria.CentreOnParent(wxBOTH);
    galeria.ShowModal();
}

// Finds a free path for a gallery item, asking for new names while the tried one exists. ruta is
// updated along with the name, so on success it equals the returned path and callers may use
// either. With "galeria/casa" taken, typing "casa2" makes ruta "galeria/casa2", which the loop
// then tests in turn. An empty result means the user cancelled.
std::string Edicion::obtNombreGaleria(const std::string &nombre, std::string &ruta) {
    std::string probado = nombre;
    while (existe(ruta)) {
        mostrarError(("El nombre \"" + probado + "\" ya existe en la galería. Elija otro nombre"_cp).c_str());
        std::optional<std::string> nuevo;
        // The inner loop asks again until the name passes the name rule; whether it is free is
        // left to the outer loop.
        do {
            nuevo = preguntas->texto("Nuevo nombre", "Renombrar", "");
            if (!nuevo) return {};
        } while (!validarPropiedad("nombre", nombreMinusculas(*nuevo), 0));
        probado = nombreMinusculas(*nuevo);
        ruta = carpetaDeRuta(ruta) + "/" + probado;
    }
    return ruta;
}

void Edicion::enviarObjetoAGaleria() {
    RegistroObjeto *o = estado_.objetoActual;
    if (!o) {
        mostrarError("Seleccione un objeto");
        return;
    }
    // exportarObjeto replaces this wished path if the name is already in the gallery.
    std::string ruta = carpetaGaleria() + "/" + o->nombre.c_str(), carpeta;
    exportarObjeto(ruta, carpeta, true);
}

void Edicion::enviarPaginaAGaleria() {
    RegistroPagina *p = estado_.paginaActual;
    if (!p) return;
    // Resource management first (it saves a never-saved book), so that the page's files
    // lie in the book folder's "datos" when the page is copied.
    anfitrion_.reunirRecursos();
    guardarLibro();
    // Without a book folder there is no saved page file to copy from.
    if (carpetaLibro.empty()) return;
    // The name is copied because limpiar() below empties the book that p belongs to, and the page
    // is looked up again by this name afterwards.
    const std::string pagina = p->nombre.c_str();
    std::string ruta = carpetaGaleria() + "/" + pagina;
    const std::string item = obtNombreGaleria(pagina, ruta);
    if (item.empty()) return;
    std::error_code ec;
    // create_directory also gives false when the folder already exists, so the item must be a new
    // one. carpetaLibro is joined to the name without a separator and so has to end in one.
    if (!fs::create_directory(rutaSistema(item), ec) || !copiarReemplazando(carpetaLibro + pagina, item + "/" + pagina)) {
        mostrarError(kErrorPagina);
        return;
    }
    const std::string datos = item + "/datos";
    if (!fs::create_directory(rutaSistema(datos), ec)) {
        mostrarError("No se puede crear la carpeta de recursos");
        return;
    }
    // The background copy is not checked: if it fails, the page is still sent.
    if (p->fondo.c_str()[0]) copiarReemplazando(p->fondo.c_str(), datos + "/" + ficheroDeRuta(p->fondo.c_str()));
    for (RegistroObjeto *o : p->objetos) {
        if (!verificarFicherosObjeto(libro(), o, datos.c_str(), 1)) {
            mostrarError("Error copiando recursos de objetos");
            return;
        }
    }
    // Copying pointed the objects at bare file names: the saved book is read again, and the
    // selection is found again by name (cleared when gone).
    const std::string objeto = estado_.objetoActual ? estado_.objetoActual->nombre.c_str() : "";
    // The path is built before limpiar(), while the book still has its name.
    const std::string rutaLibroGuardado = carpetaLibro + libro().nombre.c_str() + ".qbk";
    // The selection and the current page point into the book's records, so they are let go before
    // limpiar() removes those records.
    soltarSeleccion();
    estado_.paginaActual = nullptr;
    libro().limpiar();
    libro().abrir(rutaLibroGuardado.c_str(), false);
    // Pages and objects are numbered from 1, so a result that is not positive means not found and
    // leaves the pointer null.
    const int n = libro().buscarPagina(pagina.c_str());
    estado_.paginaActual = n > 0 ? libro().obtPagina(n) : nullptr;
    if (RegistroPagina *q = estado_.paginaActual) {
        const int m = objeto.empty() ? -1 : libro().buscarObjeto(q, objeto.c_str());
        estado_.objetoActual = m > 0 ? libro().obtObjeto(q, m) : nullptr;
    }
    mostrarPagina();
    anfitrion_.actualizarEditorScript();
    anfitrion_.actualizarEditorIconico();
    recargarExplorador();
    cargarPropiedades();
    // ruta equals item here, since obtNombreGaleria changes it with each rename, so the
    // description lands beside the item folder.
    if (!escribirNuevo(ruta + ".ini", descripcionPaginaGaleria(ficheroDeRuta(item), pagina))) mostrarError(kErrorIni);
}
