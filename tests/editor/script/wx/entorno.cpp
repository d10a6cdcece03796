/*
 * Prepares the surroundings of each window test and drives the editor with simulated input. SetUp
 * builds a temporary application folder, a home and a main frame, and TearDown removes the frame.
 * In between, a test calls crearVentana before mostrar, which uses the window stored there, and
 * crearLibro when it needs a page with objects.
 */
#include "tests/editor/script/wx/entorno.h"

#include <cstdlib>

#include <wx/app.h>
#include <wx/utils.h>

// Compares each channel on its own and ignores alpha. The limit is inclusive: with a tolerance of
// 10, 200 matches 210 but not 211.
bool colorCercano(const wxColour &a, const wxColour &b, int tolerancia) {
    return std::abs(a.Red() - b.Red()) <= tolerancia && std::abs(a.Green() - b.Green()) <= tolerancia &&
           std::abs(a.Blue() - b.Blue()) <= tolerancia;
}

void EditorScriptPrueba::SetUp() {
    carpeta = temporal.folder() + "app/";
    anfitrion.carpeta = carpeta;
    std::filesystem::create_directories(carpeta);
    // The folder must exist before the link is made in it. Linking gives the test the real
    // resources without a copy.
    std::filesystem::create_directory_symlink(TARVO_EDITOR_DIR "/recursos", carpeta + "recursos");
    std::filesystem::create_directories(temporal.folder() + "home");
    setenv("HOME", (temporal.folder() + "home").c_str(), 1);
    anfitrion.principal = new wxFrame(nullptr, wxID_ANY, wxString::FromAscii("Principal"), wxPoint(0, 0), wxSize(200, 100));
    anfitrion.principal->Show();
}

void EditorScriptPrueba::TearDown() {
    wxFrame *principal = anfitrion.principal;
    principal->Destroy();
    // Destroy on a top-level window only schedules the deletion, so events must run until the
    // frame leaves wx's list. The pointer is compared, not followed.
    esperarQue([&] { return !wxTopLevelWindows.Find(principal); });
}

void EditorScriptPrueba::crearVentana(bool conRun) {
    // The link is made before the window, so the program is already there when the constructor
    // runs.
    if (conRun) std::filesystem::create_symlink(builtProgram("runtime"), carpeta + "run");
    ventana = new VentanaParaEditor(anfitrion.principal, anfitrion);
}

void EditorScriptPrueba::crearLibro() {
    anfitrion.pagina = anfitrion.libro.agregarPagina();
    anfitrion.libro.estNombrePagina(anfitrion.pagina, "portada");
    RegistroObjeto *boton = anfitrion.libro.crearObjeto(anfitrion.pagina);
    anfitrion.libro.estTipoObjeto(boton, TIPO_BOTON);
    anfitrion.libro.estNombreObjeto(anfitrion.pagina, boton, "boton1");
    RegistroObjeto *etiqueta = anfitrion.libro.crearObjeto(anfitrion.pagina);
    anfitrion.libro.estTipoObjeto(etiqueta, TIPO_ETIQUETA);
    anfitrion.libro.estNombreObjeto(anfitrion.pagina, etiqueta, "etiqueta1");
}

void EditorScriptPrueba::mostrar(int ambito) {
    ventana->Show();
    if (ambito == AMBITO_LIBRO) {
        ventana->estTitulo("Libro");
        ventana->cargarScript(AMBITO_LIBRO);
    } else {
        ventana->actualizar();
    }
    esperarQue([&] { return ventana->IsShownOnScreen(); });
}

void EditorScriptPrueba::escribir(const std::string &texto) {
    wxUIActionSimulator sim;
    control().SetFocus();
    esperarQue([&] { return control().HasFocus(); });
    // Passes one expected input per character, 3 for "abc".
    enviarEntrada(static_cast<int>(texto.size()), [&] { sim.Text(texto.c_str()); });
}

// Unlike escribir, this sets no focus; the caller does it first.
void EditorScriptPrueba::teclas(int tecla, int modificadores) {
    wxUIActionSimulator sim;
    enviarEntrada(1, [&] { sim.Char(tecla, modificadores); });
}
