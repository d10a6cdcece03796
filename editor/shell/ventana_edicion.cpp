// VentanaPrincipal: the editing it owns (editor/editing/edicion.h) and the host it is to it
// (editor/editing/anfitrion_edicion.h). The editing works on the state, the canvas and the
// grid it lends, and asks here for the panes that follow its commands.
#include <wx/propgrid/propgrid.h>

#include "editor/common/ids_comandos.h"
#include "editor/editing/edicion.h"
#include "editor/shell/barras.h"
#include "editor/shell/explorador.h"
#include "editor/shell/ventana_principal.h"
#include "player/proyector.h"

void VentanaPrincipal::crearEdicion() { edicion = std::make_unique<Edicion>(*this); }

void VentanaPrincipal::editar(wxCommandEvent &evento) {
    if (edicion) edicion->ejecutar(evento.GetId());
}

void VentanaPrincipal::cargarPropiedades() {
    if (edicion) edicion->cargarPropiedades();
}

int VentanaPrincipal::validarPropiedad(const char *clase, const char *texto, long long valor) {
    return edicion ? edicion->validarPropiedad(clase, texto ? texto : "", valor) : 1;
}

int VentanaPrincipal::crearObjetoEnRectangulo(int x, int y, int ancho, int alto) {
    return edicion ? edicion->crearObjetoEnRectangulo({x, y, ancho, alto}) : 0;
}

// ---- The editing's host ----

Proyector &VentanaPrincipal::proyector() { return *lienzo; }

wxPropertyGrid &VentanaPrincipal::rejilla() { return *rejillaPropiedades; }

void VentanaPrincipal::libroCambiado(const Cambio &) { estModificado(true); }

void VentanaPrincipal::guardar() { ejecutarComando(ID_GUARDAR); }

void VentanaPrincipal::reunirRecursos() { ejecutarComando(ID_GESTIONAR_RECURSOS); }

// A gallery page comes in as an imported page, into a book that has a folder.
void VentanaPrincipal::importarPaginaGaleria(const std::string &fichero) {
    if (estado.carpetaLibroAbierto.empty()) ejecutarComando(ID_GUARDAR_COMO);
    if (estado.carpetaLibroAbierto.empty()) return;
    tomarInstantanea();
    importarPaginaDeFichero(fichero);
}

void VentanaPrincipal::actualizarMenusYHerramientas(int menus, int herramientas) {
    actualizarMenus(menus);
    actualizarHerramientas(herramientas);
}

void VentanaPrincipal::soltarHerramientasObjeto() {
    if (barraObjetos) barraObjetos->soltar(barraObjetos->pulsadas());
}

void VentanaPrincipal::mostrarMenuObjeto() { mostrarMenuContextual(lienzo); }

void VentanaPrincipal::mostrarMenuPagina() { explorador->mostrarMenuPagina(lienzo); }
