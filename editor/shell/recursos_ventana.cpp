// VentanaPrincipal: its resource panes (ventana_recursos.h) and resource management
// (command 17, recursos.h).
#include "book/mensajes.h"
#include "book/registro_libro.h"
#include "editor/common/ids_comandos.h"
#include "editor/shell/recursos.h"
#include "editor/shell/ventana_principal.h"
#include "editor/shell/ventana_recursos.h"
#include "engine/text.h"
#include "player/navegador.h"
#include "player/proyector.h"

void VentanaPrincipal::crearVentanasRecursos() {
    ventanaRecursos = new Ventana_Recursos(this);
    ventanaRecursosDatos = new Ventana_Recursos_Datos(this);
    ventanaRecursos->Hide();
    ventanaRecursosDatos->Hide();
}

void VentanaPrincipal::mostrarRecursosCodigo(wxCommandEvent &) {
    ventanaRecursos->cargarRecursos();
    ventanaRecursos->Show();
    ventanaRecursos->Raise();
}

void VentanaPrincipal::mostrarRecursosDatos(wxCommandEvent &) {
    ventanaRecursosDatos->cargarRecursos();
    ventanaRecursosDatos->Show();
    ventanaRecursosDatos->Raise();
}

void VentanaPrincipal::refrescarVentanasRecursos() {
    if (ventanaRecursos && ventanaRecursos->IsShown()) ventanaRecursos->cargarRecursos();
    if (ventanaRecursosDatos && ventanaRecursosDatos->IsShown()) ventanaRecursosDatos->cargarRecursos();
}

void VentanaPrincipal::gestionarRecursos(wxCommandEvent &) {
    if (!estado.libroAbierto) return;
    if (estado.carpetaLibroAbierto.empty()) ejecutarComando(ID_GUARDAR_COMO);
    if (estado.carpetaLibroAbierto.empty()) return;
    RegistroLibro &libro = sesion.libro();
    // The model resolves relative paths against the book library's folder, which it enters
    // while it runs and leaves on every path.
    carpetaLibro = estado.carpetaLibroAbierto;
    if (!gestionarRecursosLibro(libro)) {
        mostrarError("Ha ocurrido un error durante la gestión de los recursos"_cp);
    } else {
        // Every page's paths changed: the canvas loads its pictures again from the new ones.
        for (int n = 1; n <= libro.obtCantidadPaginas(); ++n)
            sesion.cambios().comunicar(Cambio::dePagina(libro.obtPagina(n)));
        estModificado(true);
        cargarPropiedades();
    }
    refrescarVentanasRecursos();
    ventanaErrores->limpiar();
    ventanaErrores->agregarMensaje(textoMensajes, colorMensajeBase(), true, false);
}
