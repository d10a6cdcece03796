// What the in-process window tests of the script editor share: the toolkit started once
// per test binary (main.cpp), an application folder with the editor's pictures and the
// built runtime as "run", a temporary $HOME for the configuration store, a book, and a
// main window standing in for the editor's.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <wx/frame.h>
#include <wx/uiaction.h>

#include "book/registro_libro.h"
#include "editor/script/anfitrion_script.h"
#include "editor/script/editor_qx.h"
#include "editor/script/ventana_editor.h"
#include "tests/support/temp_folder.h"
#include "tests/support/process.h"
#include "tests/support/toolkit.h"

// The colour of a screen pixel.
wxColour pixelPantalla(wxPoint p);
// True when two colours differ by at most `tolerancia` in every channel.
bool colorCercano(const wxColour &a, const wxColour &b, int tolerancia = 8);

class AnfitrionPrueba : public AnfitrionScript {
public:
    RegistroLibro libro;
    RegistroPagina *pagina = nullptr;
    RegistroObjeto *objeto = nullptr;
    bool modificado = false;
    int acercaDe = 0;
    wxFrame *principal = nullptr;
    std::string carpeta;

    RegistroLibro *libroAbierto() override { return &libro; }
    RegistroPagina *paginaActual() override { return pagina; }
    RegistroObjeto *objetoActual() override { return objeto; }
    void estModificado(bool m) override { modificado = m; }
    std::string carpetaAplicacion() override { return carpeta; }
    wxWindow *ventanaPrincipal() override { return principal; }
    void mostrarAcercaDeEditor(wxWindow *) override { ++acercaDe; }
};

class EditorScriptPrueba : public ::testing::Test {
protected:
    TempFolder temporal;
    std::string carpeta;  // the application folder, with "/"
    AnfitrionPrueba anfitrion;
    VentanaParaEditor *ventana = nullptr;

    void SetUp() override;
    void TearDown() override;

    // The window, built as the main window builds it; with `conRun` the runtime lies in the
    // application folder.
    void crearVentana(bool conRun = true);
    // A page "portada" with a button "boton1" and a label "etiqueta1".
    void crearLibro();
    // The window shown with the script of the book, the page or the object loaded.
    void mostrar(int ambito);
    EditorQx &control() { return *ventana->control(); }
    // Keys typed as the author would, with the focus in the code control.
    void escribir(const std::string &texto);
    void teclas(int tecla, int modificadores = wxMOD_NONE);
};
