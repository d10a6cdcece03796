// VentanaPrincipal: its variables editor (editor_variables.h) and the book as the selection.
#include "editor/behaviour/editor_iconico.h"
#include "editor/common/ids_comandos.h"
#include "editor/shell/editor_variables.h"
#include "editor/shell/ventana_principal.h"
#include "player/proyector.h"

// Created hidden; until this has run the pointer is null and actualizarEditorVariables returns at
// once.
void VentanaPrincipal::crearEditorVariables() {
    editorVariables = new DialogoEditorVar(this, wxID_ANY, wxASCII_STR("Proyecto1"));
    editorVariables->Hide();
}

void VentanaPrincipal::actualizarEditorVariables() {
    if (!editorVariables) return;
    if (!estado.libroAbierto) {
        editorVariables->Hide();
        editorVariables->cargarVariables(0, 1);
        editorVariables->deshabilitarControles();
        return;
    }
    // The current page alone decides the scope: with one, the editor shows its variables, without
    // one, the book's.
    const int ambito = estado.paginaActual ? 1 : 0;
    if (editorVariables->IsShown())
        editorVariables->estTitulo(ambito ? estado.paginaActual->nombre.c_str() : sesion.libro().nombre.c_str());
    editorVariables->cargarVariables(ambito, 1);
    editorVariables->habilitarControles();
}

void VentanaPrincipal::seleccionarLibro() {
    // The selection must be cleared before the refreshes below, since actualizarEditorVariables
    // reads paginaActual to choose the book's scope.
    estado.paginaActual = nullptr;
    estado.objetoActual = nullptr;
    seleccionarEnExplorador();
    actualizarMenus(ESTADO_LIBRO);
    actualizarHerramientas(HERRAMIENTAS_LIBRO);
    lienzo->Hide();
    cargarPropiedades();
    actualizarEditorIconico();
    actualizarEditorVariables();
    actualizarEditorScript();
}

void VentanaPrincipal::mostrarVariablesLibro(wxCommandEvent &) {
    seleccionarLibro();
    const bool oculto = !editorVariables->IsShown();
    editorVariables->Show();
    // The refresh inside seleccionarLibro ran while the editor was hidden and so skipped the
    // title; a second one after Show sets it.
    if (oculto) {
        editorVariables->CentreOnParent();
        actualizarEditorVariables();
    }
}

// The selection stays as it is, so without a current page the book's variables appear. With no
// book open, the refresh hides the editor again.
void VentanaPrincipal::mostrarVariablesPagina(wxCommandEvent &) {
    editorVariables->Show();
    editorVariables->CentreOnParent();
    actualizarEditorVariables();
}
