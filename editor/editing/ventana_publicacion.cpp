// VentanaPrincipal: the script and behaviour commands, previews through the runtime, the
// assistant scripts and binding. The work without windows lies in copia_runtime,
// informe_runtime, ayudantes and encuadernado; here are the handlers that hand over to it
// and show the result.
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "book/mensajes.h"
#include "book/origen_codigo.h"
#include "book/registro_libro.h"
#include "editor/behaviour/editor_iconico.h"
#include "editor/editing/ayudantes.h"
#include "editor/editing/copia_runtime.h"
#include "editor/editing/encuadernado.h"
#include "editor/editing/informe_runtime.h"
#include "editor/editing/proceso_runtime.h"
#include "editor/editing/ventana_script_principal.h"
#include "editor/editing/ventana_exportar.h"
#include "editor/shell/arranque.h"
#include "editor/shell/ids_comandos.h"
#include "editor/shell/ventana_principal.h"
#include "engine/text.h"
#include "player/proyector.h"
#include "player/texto_wx.h"

namespace {

// Colours of the messages pane.
const wxColour kColorBase(100, 33, 32);
const wxColour kColorError(255, 10, 10);

const char *const kSinRuntime = "No se pudo iniciar el Runtime";

void cajaError(wxWindow *padre, const char *texto) {
    wxMessageDialog caja(padre, aWx(texto), wxASCII_STR("Error"), wxOK | wxICON_ERROR);
    caja.ShowModal();
}

// Makes a folder the working folder for as long as it lives, and the previous one again
// afterwards, on every path.
class CarpetaTemporal {
public:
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

// ---- Windows made by the constructor ----

void VentanaPrincipal::crearEditorScript() { editorScript = crearVentanaScript(this, *this); }

void VentanaPrincipal::crearVentanaExportar() {
    ventanaExportar = new Ventana_Exportar(this, ::carpetaAplicacion);
    ventanaExportar->Hide();
}

wxWindow *VentanaPrincipal::ventanaPrincipal() { return this; }

// ---- The messages pane ----

void VentanaPrincipal::agregarMensaje(const std::string &texto, const wxColour &color) {
    if (!ventanaErrores) return;
    if (!ventanaErrores->IsEmpty()) ventanaErrores->AppendText(wxASCII_STR("\n"));
    ventanaErrores->SetDefaultStyle(wxTextAttr(color));
    ventanaErrores->AppendText(aWx(texto));
}

void VentanaPrincipal::limpiarMensajes() {
    if (ventanaErrores) ventanaErrores->Clear();
}

// ---- The open book ----

std::string VentanaPrincipal::carpetaLibroAbierto() const { return estado.carpetaLibroAbierto; }

bool VentanaPrincipal::guardarAntes() {
    aplicarVentanaScript(editorScript);
    ejecutarComando(ID_GUARDAR);
    // A book never saved (Save as cancelled) or a save that failed stops what follows.
    return !carpetaLibroAbierto().empty() && !estado.modificado;
}

void VentanaPrincipal::aplicarSeleccion() {
    const bool objeto = estado.objetoActual != nullptr, pagina = estado.paginaActual != nullptr;
    actualizarMenus(objeto ? ESTADO_OBJETO : pagina ? ESTADO_PAGINA : ESTADO_LIBRO);
    actualizarHerramientas(objeto ? HERRAMIENTAS_OBJETO : pagina ? HERRAMIENTAS_PAGINA : HERRAMIENTAS_LIBRO);
    if (!pagina && lienzo) lienzo->Hide();
    cargarPropiedades();
    actualizarEditorVariables();
}

// ---- Script and behaviour commands ----

// Without a book there is no script and no behaviour to show: the commands do nothing
// (their menus are off then; a key that still arrives finds nothing to open).

void VentanaPrincipal::mostrarScriptLibro(wxCommandEvent &) {
    if (!estado.libroAbierto) return;
    // A window already shown keeps whatever script it holds.
    const bool oculta = !ventanaScriptVisible(editorScript);
    mostrarVentanaScriptSinCentrar(editorScript);
    if (oculta) cargarScriptLibroEn(editorScript);
}

void VentanaPrincipal::mostrarScriptPagina(wxCommandEvent &) {
    if (!estado.libroAbierto || !estado.paginaActual) return;
    cargarScriptPaginaEn(editorScript, estado.paginaActual);
    mostrarVentanaScript(editorScript, true);
}

void VentanaPrincipal::mostrarScriptObjeto(wxCommandEvent &) {
    if (!estado.libroAbierto) return;
    if (estado.objetoActual) cargarScriptObjetoEn(editorScript, estado.paginaActual, estado.objetoActual);
    mostrarVentanaScript(editorScript, true);
}

void VentanaPrincipal::cargarScriptSeleccionado() {
    cargarScriptSeleccionEn(editorScript, estado.paginaActual, estado.objetoActual);
}

void VentanaPrincipal::actualizarEditorScript() { actualizarVentanaScript(editorScript); }

void VentanaPrincipal::mostrarComportamientoPagina(wxCommandEvent &) {
    if (!estado.libroAbierto) return;
    estado.objetoActual = nullptr;
    if (lienzo) lienzo->Refresh();
    actualizarMenus(ESTADO_PAGINA);
    actualizarHerramientas(HERRAMIENTAS_PAGINA);
    editorIconico->Show();
    editorIconico->actualizar();
    editorIconico->CentreOnScreen();
}

void VentanaPrincipal::mostrarComportamientoObjeto(wxCommandEvent &) {
    if (!estado.libroAbierto) return;
    editorIconico->Show();
    editorIconico->actualizar();
    editorIconico->CentreOnScreen();
}

// ---- Preview ----

void VentanaPrincipal::copiarRuntime() {
    const CopiaRuntime r = ::copiarRuntime(::carpetaAplicacion, carpetaLibroAbierto());
    if (r != CopiaRuntime::Hecha) cajaError(this, mensajeCopiaRuntime(r));
}

void VentanaPrincipal::alEjecutar(wxCommandEvent &) { prepararVistaPrevia(false); }

void VentanaPrincipal::alEjecutarPaginaActual(wxCommandEvent &) { prepararVistaPrevia(true); }

void VentanaPrincipal::prepararVistaPrevia(bool paginaActual) {
    if (!estado.libroAbierto) return;
    limpiarMensajes();
    if (!guardarAntes()) return;
    copiarRuntime();
    if (!paginaActual) {
        ejecutarLibro(1);
        return;
    }
    if (!estado.paginaActual) return;
    ejecutarLibro(sesion.libro().buscarPagina(estado.paginaActual->nombre));
}

void VentanaPrincipal::ejecutarLibro(int pagina) {
    const std::string carpeta = carpetaLibroAbierto();
    const auto argumentos = argumentosVistaPrevia(carpeta, sesion.libro().nombre.c_str(), pagina);
    // A new preview ends the one this editor started before (only that one) and drops its
    // pending report.
    if (!vistaPrevia) vistaPrevia = std::make_unique<ProcesoRuntime>();
    if (!vistaPrevia->iniciar(argumentos, carpeta, [this](const std::string &informe) { alInformeVistaPrevia(informe); }))
        agregarMensaje(kSinRuntime, kColorError);
}

void VentanaPrincipal::alInformeVistaPrevia(const std::string &bytes) {
    if (!estado.libroAbierto) return;
    const InformeVistaPrevia informe = leerInformeVistaPrevia(bytes);
    if (informe.clase == ClaseInforme::Ninguno) return;
    if (informe.clase == ClaseInforme::Texto) {
        limpiarMensajes();
        agregarMensaje(informe.texto, kColorBase);
        return;
    }
    RegistroLibro &libro = sesion.libro();
    reiniciarOrigenCodigo();
    origenPagina = origenObjeto = origenLinea = -1;
    const std::string lugar = libro.buscarOrigenCodigo(informe.lineaFallida.c_str(), informe.origen.c_str());
    const std::string tipo = origenTipo ? origenTipo : "";
    mostrarVentanaScript(editorScript, false);
    if (tipo == "libro") {
        estado.paginaActual = nullptr;
        estado.objetoActual = nullptr;
        aplicarSeleccion();
        mostrarVentanaScript(editorScript, true);
        cargarScriptLibroEn(editorScript);
    } else if (tipo == "página"_cp || tipo == "objeto") {
        estado.paginaActual = libro.obtPagina(origenPagina);
        estado.objetoActual = tipo == "objeto" ? libro.obtObjeto(estado.paginaActual, origenObjeto) : nullptr;
        aplicarSeleccion();
        mostrarVentanaScript(editorScript, true);
        actualizarEditorScript();
    }
    mostrarPaginaActual();
    actualizarEditorIconico();
    mostrarVentanaScript(editorScript, true);
    if (origenLinea != -1) marcarLineaVentanaScript(editorScript, origenLinea);
    limpiarMensajes();
    agregarMensaje("Se ha detectado un error", kColorError);
    if (!lugar.empty()) agregarMensaje("Lugar probable del error: " + lugar, kColorBase);
    agregarMensaje(informe.antesDeMarca, kColorBase);
}

// ---- Assistant scripts ----

void VentanaPrincipal::crearMenuAyudantes() {
    if (!menuAyudantes) return;
    ayudantes = listarAyudantes(::carpetaAplicacion + CARPETA_AYUDANTES);
    for (size_t i = 0; i < ayudantes.size(); ++i)
        menuAyudantes->Insert(i, ID_PRIMER_AYUDANTE + static_cast<int>(i), aWx(ayudantes[i]), wxGetTranslation(wxASCII_STR("aa")));
}

bool VentanaPrincipal::esAyudante(int id) const {
    return id >= ID_PRIMER_AYUDANTE && id < ID_PRIMER_AYUDANTE + static_cast<int>(ayudantes.size());
}

void VentanaPrincipal::ejecutarAyudante(int id) {
    if (!esAyudante(id)) return;
    const std::string nombre = ayudantes[static_cast<size_t>(id - ID_PRIMER_AYUDANTE)];
    if (carpetaLibroAbierto().empty()) {
        wxMessageBox(aWx("Se debe guardar el libro antes"), wxASCII_STR("Message"), wxOK | wxICON_INFORMATION | wxCENTRE,
                     nullptr);
        return;
    }
    // The assistant works on the book's files: unsaved changes are saved first, so that
    // the reload it may ask for loses nothing.
    if (estado.modificado && !guardarAntes()) return;
    const std::string carpeta = carpetaLibroAbierto();
    const std::string copia = conSeparador(carpeta) + nombre;
    std::error_code ec;
    std::filesystem::copy_file(wCp1252ToUtf8(::carpetaAplicacion + CARPETA_AYUDANTES + "/" + nombre),
                               wCp1252ToUtf8(copia), std::filesystem::copy_options::overwrite_existing, ec);
    const std::string libro = ::rutaLibro.empty() ? conSeparador(carpeta) + sesion.libro().nombre.c_str() + ".qbk"
                                                  : ::rutaLibro;
    limpiarMensajes();
    if (!ayudante) ayudante = std::make_unique<ProcesoRuntime>();
    const bool iniciado = ayudante->iniciar(argumentosAyudante(carpeta, nombre, libro), carpeta,
                                            [this, copia, libro](const std::string &informe) {
                                                alInformeAyudante(informe, libro);
                                                std::remove(wCp1252ToUtf8(copia).c_str());
                                            });
    if (!iniciado) {
        agregarMensaje(kSinRuntime, kColorError);
        std::remove(wCp1252ToUtf8(copia).c_str());
    }
}

void VentanaPrincipal::alInformeAyudante(const std::string &bytes, const std::string &libro) {
    const InformeAyudante informe = leerInformeAyudante(bytes);
    if (informe.clase == ClaseInforme::Error) {
        limpiarMensajes();
        agregarMensaje(informe.texto, kColorError);
        return;
    }
    if (informe.clase != ClaseInforme::Recarga || !estado.libroAbierto) return;
    // The book is read again from its file; no window keeps a record of the old one.
    RegistroLibro &registro = sesion.libro();
    registro.limpiar();
    registro.abrir(libro.c_str(), false);
    mostrarLibroCargado(registro.obtCantidadPaginas() > 0 ? 1 : 0);
    actualizarEditorScript();
}

// ---- Binding ----

void VentanaPrincipal::alEncuadernar(wxCommandEvent &) {
    if (!estado.libroAbierto || !guardarAntes()) return;
    // The application folder is the working folder during the bind, and the previous one
    // again afterwards, whatever happened.
    CarpetaTemporal enAplicacion(::carpetaAplicacion);
    estado.carpetaAnterior = enAplicacion.anterior();
    if (!encuadernar()) agregarMensaje(MENSAJE_ERROR_ENCUADERNADO, kColorBase);
}

bool VentanaPrincipal::encuadernar() {
    limpiarMensajes();
    if (ventanaExportar->ShowModal() != wxID_OK) return true;
    ventanaExportar->Hide();
    const AvisosEncuadernado avisos{[this](const std::string &m) { agregarMensaje(m, kColorBase); },
                                    [this](const std::string &m) { agregarMensaje(m, kColorError); },
                                    [this](const char *m) { cajaError(this, m); }};
    return ::encuadernar(sesion.libro(), ventanaExportar->peticion(), ::carpetaAplicacion, avisos);
}
