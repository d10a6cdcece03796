// Publishing a book from the main window: the script editor window and its commands, the
// preview through the runtime (and the report that leads back to the failing script line),
// the assistant scripts of the "&Ayudantes" menu, and binding. One PublicacionLibro belongs
// to the editor's main window, which it knows only as its host (anfitrion_publicacion.h).
// The work without windows lies in copia_runtime, informe_runtime, ayudantes and
// encuadernado; here is what hands over to it and shows the result.
//
//     publicacion = std::make_unique<PublicacionLibro>(anfitrion);  // makes no window yet
//     publicacion->crearMenuAyudantes(submenu);                     // with the menus
//     publicacion->crearVentanaExportar();                          // with the tool windows
//     publicacion->crearEditorScript();
//     publicacion->ejecutar(ID_EJECUTAR);                           // a preview of the book
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/editing/anfitrion_publicacion.h"

class ProcesoRuntime;
class VentanaParaEditor;
class Ventana_Exportar;
class wxMenu;

class PublicacionLibro {
public:
    explicit PublicacionLibro(AnfitrionPublicacion &anfitrion);
    // A preview or assistant still running keeps running; the editor no longer reads it.
    ~PublicacionLibro();
    PublicacionLibro(const PublicacionLibro &) = delete;
    PublicacionLibro &operator=(const PublicacionLibro &) = delete;

    // ---- Windows, made when the host makes its own (owned by the toolkit as its children) ----
    VentanaParaEditor *editorScript = nullptr;    // the script editor window, hidden until asked for
    Ventana_Exportar *ventanaExportar = nullptr;  // the bind dialog, hidden between binds
    wxMenu *menuAyudantes = nullptr;              // "&Ayudantes": one item per assistant script
    void crearEditorScript();
    void crearVentanaExportar();
    // Fills the menu with one item per assistant script and keeps it.
    void crearMenuAyudantes(wxMenu *menu);

    // ---- Commands ----
    // Whether the id is a publishing command (the script commands 15, 31, 46, the previews
    // 48, 49 and binding 16), and running it; without an open book they do nothing.
    static bool esComando(int id);
    void ejecutar(int id);
    // The assistant items (1500 to 1549).
    bool esAyudante(int id) const;
    void ejecutarAyudante(int id);

    // ---- The script editor, as the host's other panes ask for it ----
    void actualizarEditorScript();
    // Empties its text (nothing left to keep) and hides it: the book it edited is closed.
    void vaciarEditorScript();

    // ---- Preview ----
    std::unique_ptr<ProcesoRuntime> vistaPrevia;  // the runtime of the last preview
    std::unique_ptr<ProcesoRuntime> ayudante;     // the runtime of the last assistant run
    std::vector<std::string> ayudantes;           // the file of each "&Ayudantes" item, from id 1500
    // The preview copy of the runtime in the open book's folder ("runtime.exe"): made when a
    // book is opened or saved under a new folder (a failure is a box), deleted when it is
    // closed (copia_runtime.h's eliminarCopiaRuntime).
    void copiarRuntime();

private:
    struct Comando;
    static const Comando *buscar(int id);
    void mostrarScriptLibro();   // 15
    void mostrarScriptPagina();  // 31
    void mostrarScriptObjeto();  // 46
    // Saves the book (the script window's pending text first); false when it has no folder
    // or is still modified after, which stops what follows.
    bool guardarAntes();
    void prepararVistaPrevia(bool paginaActual);  // 48, 49
    void ejecutarLibro(int pagina);
    void alInformeVistaPrevia(const std::string &bytes);
    void alInformeAyudante(const std::string &bytes, const std::string &libro);
    void alEncuadernar();  // 16
    // The bind dialog, then the bind of the open book as it asks; false when the bind failed.
    bool encuadernar();

    AnfitrionPublicacion &anfitrion_;
    EstadoEditor &estado_;
};
