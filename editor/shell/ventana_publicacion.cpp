// VentanaPrincipal: the publishing it owns (editor/editing/publicacion_libro.h) and the
// host it is to it (editor/editing/anfitrion_publicacion.h): the book, the save, the
// selection's panes and the messages pane that previews, assistants and binds report in.
#include <wx/textctrl.h>

#include "book/registro_libro.h"
#include "editor/common/ids_comandos.h"
#include "editor/editing/publicacion_libro.h"
#include "editor/shell/ventana_principal.h"
#include "player/proyector.h"
#include "player/texto_wx.h"

void VentanaPrincipal::crearEditorScript() { publicacion->crearEditorScript(); }

void VentanaPrincipal::crearVentanaExportar() { publicacion->crearVentanaExportar(); }

void VentanaPrincipal::publicar(wxCommandEvent &evento) {
    if (publicacion) publicacion->ejecutar(evento.GetId());
}

void VentanaPrincipal::actualizarEditorScript() {
    if (publicacion) publicacion->actualizarEditorScript();
}

// ---- The publishing's host ----

RegistroLibro &VentanaPrincipal::libroEditado() { return sesion.libro(); }

void VentanaPrincipal::aplicarSeleccion() {
    const bool objeto = estado.objetoActual != nullptr, pagina = estado.paginaActual != nullptr;
    actualizarMenus(objeto ? ESTADO_OBJETO : pagina ? ESTADO_PAGINA : ESTADO_LIBRO);
    actualizarHerramientas(objeto ? HERRAMIENTAS_OBJETO : pagina ? HERRAMIENTAS_PAGINA : HERRAMIENTAS_LIBRO);
    if (!pagina && lienzo) lienzo->Hide();
    cargarPropiedades();
    actualizarEditorVariables();
}

namespace {

// A line after the pane's last (none before its first), in the colour given.
void agregarLinea(VentanaErrores *panel, const std::string &texto, const wxColour &color) {
    if (!panel) return;
    if (!panel->IsEmpty()) panel->AppendText(wxASCII_STR("\n"));
    panel->SetDefaultStyle(wxTextAttr(color));
    panel->AppendText(aWx(texto));
}

}  // namespace

void VentanaPrincipal::agregarMensaje(const std::string &texto) { agregarLinea(ventanaErrores, texto, colorMensajeBase()); }

void VentanaPrincipal::agregarError(const std::string &texto) { agregarLinea(ventanaErrores, texto, colorMensajeError()); }

void VentanaPrincipal::limpiarMensajes() {
    if (ventanaErrores) ventanaErrores->Clear();
}
