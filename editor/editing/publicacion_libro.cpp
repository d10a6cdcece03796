/*
 * Turns the publishing commands of the main window into work on the open book: showing scripts,
 * previewing, running assistants and binding. A command id is looked up in a table and run; what
 * needs the files on disk saves the book first and goes no further if that fails. Previews and
 * assistants run as child processes, so their reports come back later through callbacks, when the
 * book may already be closed. Results reach the user through the host's message list, and a script
 * error also moves the selection and the script window to the place found.
 */
#include "editor/editing/publicacion_libro.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include <wx/menu.h>
#include <wx/msgdlg.h>

#include "book/mensajes.h"
#include "book/origen_codigo.h"
#include "book/registro_libro.h"
#include "editor/common/estado_editor.h"
#include "editor/common/ids_comandos.h"
#include "editor/editing/ayudantes.h"
#include "editor/editing/copia_runtime.h"
#include "editor/editing/encuadernado.h"
#include "editor/editing/informe_runtime.h"
#include "editor/editing/proceso_runtime.h"
#include "editor/editing/ventana_exportar.h"
#include "editor/editing/ventana_script_principal.h"
#include "engine/text.h"
#include "player/texto_wx.h"

namespace {

const char *const kSinRuntime = "No se pudo iniciar el Runtime";

void cajaError(wxWindow *padre, const char *texto) {
    wxMessageDialog caja(padre, aWx(texto), wxASCII_STR("Error"), wxOK | wxICON_ERROR);
    caja.ShowModal();
}

// Makes a folder the working folder for as long as it lives, and the previous one again
// afterwards, on every path.
class CarpetaTemporal {
public:
    // The current folder is read in the initialiser, before chdir changes it. If the change fails,
    // the stored folder is emptied, which tells the destructor that there is nothing to restore.
    explicit CarpetaTemporal(const std::string &carpeta) : anterior_(carpetaActual()) {
        if (::chdir(wCp1252ToUtf8(carpeta).c_str()) != 0) anterior_.clear();
    }
    ~CarpetaTemporal() {
        if (!anterior_.empty() && ::chdir(wCp1252ToUtf8(anterior_).c_str()) != 0) {
            // The folder left meanwhile is gone: the next book operation sets its own.
        }
    }
    const std::string &anterior() const { return anterior_; }

private:
    std::string anterior_;
};

}  // namespace

// ---- The command table ----

struct PublicacionLibro::Comando {
    int id;
    void (*ejecutar)(PublicacionLibro &p);
};

// Returns the table row of the id, or null for an id that is not handled here. The lambdas capture
// nothing, so they convert to plain function pointers, and being written inside a member function
// they may call the private methods.
const PublicacionLibro::Comando *PublicacionLibro::buscar(int id) {
    static const Comando kComandos[] = {
        {ID_SCRIPT_LIBRO, [](PublicacionLibro &p) { p.mostrarScriptLibro(); }},
        {ID_SCRIPT_PAGINA, [](PublicacionLibro &p) { p.mostrarScriptPagina(); }},
        {ID_SCRIPT_OBJETO, [](PublicacionLibro &p) { p.mostrarScriptObjeto(); }},
        {ID_EJECUTAR, [](PublicacionLibro &p) { p.prepararVistaPrevia(false); }},
        {ID_EJECUTAR_PAGINA, [](PublicacionLibro &p) { p.prepararVistaPrevia(true); }},
        {ID_ENCUADERNAR, [](PublicacionLibro &p) { p.alEncuadernar(); }},
    };
    for (const Comando &c : kComandos)
        if (c.id == id) return &c;
    return nullptr;
}

bool PublicacionLibro::esComando(int id) { return buscar(id) != nullptr; }

void PublicacionLibro::ejecutar(int id) {
    // Without a book there is no script to show, nothing to play and nothing to bind (the
    // menus are off then; a key that still arrives finds nothing to do).
    if (!estado_.libroAbierto) return;
    if (const Comando *c = buscar(id)) c->ejecutar(*this);
}

// ---- Windows ----

PublicacionLibro::PublicacionLibro(AnfitrionPublicacion &anfitrion)
    : anfitrion_(anfitrion), estado_(anfitrion.estadoEditor()) {}

// The callbacks of both processes hold `this`. Destroying the process objects first drops those
// callbacks while the other members are still alive, so no late report can reach a destroyed
// object.
PublicacionLibro::~PublicacionLibro() {
    vistaPrevia.reset();
    ayudante.reset();
}

void PublicacionLibro::crearEditorScript() {
    editorScript = crearVentanaScript(&anfitrion_.ventana(), anfitrion_.anfitrionScript());
}

void PublicacionLibro::crearVentanaExportar() {
    ventanaExportar = new Ventana_Exportar(&anfitrion_.ventana(), ::carpetaAplicacion);
    ventanaExportar->Hide();
}

// ---- The open book ----

bool PublicacionLibro::guardarAntes() {
    // The text still pending in the script window has to enter the book before the save, or the
    // file would keep the old script.
    aplicarVentanaScript(editorScript);
    anfitrion_.guardar();
    // A book never saved (Save as cancelled) or a save that failed stops what follows.
    return !estado_.carpetaLibroAbierto.empty() && !estado_.modificado;
}

// ---- The script editor ----

void PublicacionLibro::mostrarScriptLibro() {
    // A window already shown keeps whatever script it holds.
    const bool oculta = !ventanaScriptVisible(editorScript);
    // Visibility was read before this call because the window counts as shown afterwards, and the
    // script would then not be loaded.
    mostrarVentanaScriptSinCentrar(editorScript);
    if (oculta) cargarScriptLibroEn(editorScript);
}

void PublicacionLibro::mostrarScriptPagina() {
    if (!estado_.paginaActual) return;
    cargarScriptPaginaEn(editorScript, estado_.paginaActual);
    mostrarVentanaScript(editorScript, true);
}

void PublicacionLibro::mostrarScriptObjeto() {
    // With no object selected the window is still shown, holding whatever script it had.
    if (estado_.objetoActual) cargarScriptObjetoEn(editorScript, estado_.paginaActual, estado_.objetoActual);
    mostrarVentanaScript(editorScript, true);
}

void PublicacionLibro::actualizarEditorScript() { actualizarVentanaScript(editorScript); }

void PublicacionLibro::vaciarEditorScript() { vaciarVentanaScript(editorScript); }

// ---- Preview ----

void PublicacionLibro::copiarRuntime() {
    // The leading :: picks the free function; without it the name would find this method, which
    // takes no arguments.
    const CopiaRuntime r = ::copiarRuntime(::carpetaAplicacion, estado_.carpetaLibroAbierto);
    if (r != CopiaRuntime::Hecha) cajaError(&anfitrion_.ventana(), mensajeCopiaRuntime(r));
}

// Saving comes before the copy and the run because the child process works from the book's folder,
// not from the book in memory. A whole preview starts at page 1, while a preview of the current
// page looks up its number by name.
void PublicacionLibro::prepararVistaPrevia(bool paginaActual) {
    anfitrion_.limpiarMensajes();
    if (!guardarAntes()) return;
    copiarRuntime();
    if (!paginaActual) {
        ejecutarLibro(1);
        return;
    }
    if (!estado_.paginaActual) return;
    ejecutarLibro(anfitrion_.libroEditado().buscarPagina(estado_.paginaActual->nombre));
}

void PublicacionLibro::ejecutarLibro(int pagina) {
    const std::string carpeta = estado_.carpetaLibroAbierto;
    const auto argumentos = argumentosVistaPrevia(carpeta, anfitrion_.libroEditado().nombre.c_str(), pagina);
    // A new preview ends the one this editor started before (only that one) and drops its
    // pending report.
    if (!vistaPrevia) vistaPrevia = std::make_unique<ProcesoRuntime>();
    // The callback may hold `this` because the process object belongs to this one and is released
    // in the destructor. A false return means the callback will not run, so the failure is
    // reported here.
    if (!vistaPrevia->iniciar(argumentos, carpeta, [this](const std::string &informe) { alInformeVistaPrevia(informe); }))
        anfitrion_.agregarError(kSinRuntime);
}

void PublicacionLibro::alInformeVistaPrevia(const std::string &bytes) {
    // The report arrives when the child ends, and the book may have been closed in the meantime.
    if (!estado_.libroAbierto) return;
    const InformeVistaPrevia informe = leerInformeVistaPrevia(bytes);
    // An empty outcome leaves the message list as it was; a plain text below replaces it.
    if (informe.clase == ClaseInforme::Ninguno) return;
    if (informe.clase == ClaseInforme::Texto) {
        anfitrion_.limpiarMensajes();
        anfitrion_.agregarMensaje(informe.texto);
        return;
    }
    RegistroLibro &libro = anfitrion_.libroEditado();
    // The search hands back its position through the shared origen variables, so they are cleared
    // first. Otherwise a page, object or line from an earlier report could be taken for the new
    // one.
    reiniciarOrigenCodigo();
    origenPagina = origenObjeto = origenLinea = -1;
    const std::string lugar = libro.buscarOrigenCodigo(informe.lineaFallida.c_str(), informe.origen.c_str());
    // A null type becomes an empty string, which matches neither branch below; the selection then
    // stays as it is and only the messages tell of the error.
    const std::string tipo = origenTipo ? origenTipo : "";
    mostrarVentanaScript(editorScript, false);
    // An error in the book's own script belongs to no page or object, so both selections are
    // cleared before the host applies them.
    if (tipo == "libro") {
        estado_.paginaActual = nullptr;
        estado_.objetoActual = nullptr;
        anfitrion_.aplicarSeleccion();
        mostrarVentanaScript(editorScript, true);
        cargarScriptLibroEn(editorScript);
    } else if (tipo == "página"_cp || tipo == "objeto") {
        estado_.paginaActual = libro.obtPagina(origenPagina);
        // The page is set on the line before because the object is looked up inside it. For a page
        // script the object must be null, or the old object would stay selected.
        estado_.objetoActual = tipo == "objeto" ? libro.obtObjeto(estado_.paginaActual, origenObjeto) : nullptr;
        anfitrion_.aplicarSeleccion();
        mostrarVentanaScript(editorScript, true);
        actualizarEditorScript();
    }
    anfitrion_.mostrarPaginaActual();
    anfitrion_.actualizarEditorIconico();
    mostrarVentanaScript(editorScript, true);
    // Marking comes after the script has been loaded, since loading replaces the text. The value
    // -1 means that no line was found.
    if (origenLinea != -1) marcarLineaVentanaScript(editorScript, origenLinea);
    anfitrion_.limpiarMensajes();
    anfitrion_.agregarError("Se ha detectado un error");
    if (!lugar.empty()) anfitrion_.agregarMensaje("Lugar probable del error: " + lugar);
    anfitrion_.agregarMensaje(informe.antesDeMarca);
}

// ---- Assistant scripts ----

void PublicacionLibro::crearMenuAyudantes(wxMenu *menu) {
    menuAyudantes = menu;
    if (!menuAyudantes) return;
    ayudantes = listarAyudantes(::carpetaAplicacion + CARPETA_AYUDANTES);
    // The menu position, the id and the index in `ayudantes` advance together. With ids from 1500,
    // the third script is item 1502 and is found again as ayudantes[2], so the list must not be
    // reordered once the menu is filled.
    for (size_t i = 0; i < ayudantes.size(); ++i)
        menuAyudantes->Insert(i, ID_PRIMER_AYUDANTE + static_cast<int>(i), aWx(ayudantes[i]), wxGetTranslation(wxASCII_STR("aa")));
}

bool PublicacionLibro::esAyudante(int id) const {
    // The upper bound is exclusive: three scripts accept 1500 to 1502, and an empty list accepts
    // no id.
    return id >= ID_PRIMER_AYUDANTE && id < ID_PRIMER_AYUDANTE + static_cast<int>(ayudantes.size());
}

void PublicacionLibro::ejecutarAyudante(int id) {
    if (!esAyudante(id)) return;
    const std::string nombre = ayudantes[static_cast<size_t>(id - ID_PRIMER_AYUDANTE)];
    if (estado_.carpetaLibroAbierto.empty()) {
        wxMessageBox(aWx("Se debe guardar el libro antes"), wxASCII_STR("Message"), wxOK | wxICON_INFORMATION | wxCENTRE,
                     nullptr);
        return;
    }
    // The assistant works on the book's files: unsaved changes are saved first, so that
    // the reload it may ask for loses nothing.
    if (estado_.modificado && !guardarAntes()) return;
    const std::string carpeta = estado_.carpetaLibroAbierto;
    const std::string copia = conSeparador(carpeta) + nombre;
    std::error_code ec;
    std::filesystem::copy_file(wCp1252ToUtf8(::carpetaAplicacion + CARPETA_AYUDANTES + "/" + nombre),
                               wCp1252ToUtf8(copia), std::filesystem::copy_options::overwrite_existing, ec);
    // A book without a stored path gets one built from its folder, its name and the .qbk ending.
    const std::string libro = ::rutaLibro.empty()
                                  ? conSeparador(carpeta) + anfitrion_.libroEditado().nombre.c_str() + ".qbk"
                                  : ::rutaLibro;
    anfitrion_.limpiarMensajes();
    if (!ayudante) ayudante = std::make_unique<ProcesoRuntime>();
    // `copia` and `libro` are captured by value because the callback runs long after this function
    // has returned. The script's copy is deleted only then, as the child needs it while it runs.
    const bool iniciado = ayudante->iniciar(argumentosAyudante(carpeta, nombre, libro), carpeta,
                                            [this, copia, libro](const std::string &informe) {
                                                alInformeAyudante(informe, libro);
                                                std::remove(wCp1252ToUtf8(copia).c_str());
                                            });
    if (!iniciado) {
        anfitrion_.agregarError(kSinRuntime);
        // The callback is not called after a failed start, so the copy has to be removed here.
        std::remove(wCp1252ToUtf8(copia).c_str());
    }
}

void PublicacionLibro::alInformeAyudante(const std::string &bytes, const std::string &libro) {
    const InformeAyudante informe = leerInformeAyudante(bytes);
    // An error is shown even if the book has been closed since; a reload needs a book still open.
    if (informe.clase == ClaseInforme::Error) {
        anfitrion_.limpiarMensajes();
        anfitrion_.agregarError(informe.texto);
        return;
    }
    if (informe.clase != ClaseInforme::Recarga || !estado_.libroAbierto) return;
    anfitrion_.releerLibro(libro);
    // The script window is refreshed after the reload, so that it does not go on showing text from
    // before it.
    actualizarEditorScript();
}

// ---- Binding ----

void PublicacionLibro::alEncuadernar() {
    if (!guardarAntes()) return;
    // The application folder is the working folder during the bind, and the previous one
    // again afterwards, whatever happened.
    CarpetaTemporal enAplicacion(::carpetaAplicacion);
    // This stays empty when the working folder could not be changed.
    estado_.carpetaAnterior = enAplicacion.anterior();
    if (!encuadernar()) anfitrion_.agregarMensaje(MENSAJE_ERROR_ENCUADERNADO);
}

bool PublicacionLibro::encuadernar() {
    anfitrion_.limpiarMensajes();
    // Cancelling counts as success: returning false would make the caller report a failed bind.
    if (ventanaExportar->ShowModal() != wxID_OK) return true;
    ventanaExportar->Hide();
    // The bind code knows no windows; these three functions carry its messages and errors to the
    // host's list and its boxes to a modal dialog.
    const AvisosEncuadernado avisos{[this](const std::string &m) { anfitrion_.agregarMensaje(m); },
                                    [this](const std::string &m) { anfitrion_.agregarError(m); },
                                    [this](const char *m) { cajaError(&anfitrion_.ventana(), m); }};
    return ::encuadernar(anfitrion_.libroEditado(), ventanaExportar->peticion(), ::carpetaAplicacion, avisos);
}
