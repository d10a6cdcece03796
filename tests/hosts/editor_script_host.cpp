// A stand-in for the editor's main window, for end-to-end tests of the script editor
// window before the editor itself exists: it opens a folder book and builds the script
// editor as the main window does, and offers the commands the tests drive with XTest.
//
//     editor_script_host <application folder/> <book.qbk>
//
// Commands: Ctrl-Shift-L the book's script, Ctrl-Shift-J the first page's script, Ctrl-S
// saves the book in its folder, Ctrl-Q quits. The title ends with " [modificado]" while the
// book is modified. Toolkit assertions go to standard error.
#include <cstdio>
#include <string>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/menu.h>

#include "book/formato.h"
#include "book/registro_libro.h"
#include "editor/script/anfitrion_script.h"
#include "player/texto_wx.h"
#include "editor/script/ventana_editor.h"

namespace {

class Principal : public wxFrame, public AnfitrionScript {
public:
    Principal(const std::string &carpeta, const std::string &ruta)
        : wxFrame(nullptr, wxID_ANY, wxString::FromAscii("Anfitrion"), wxPoint(100, 100), wxSize(300, 120)),
          carpeta_(carpeta),
          ruta_(ruta) {
        if (!libro_.abrir(ruta.c_str(), false)) std::fprintf(stderr, "no se pudo abrir el libro\n");
        pagina_ = libro_.obtPagina(1);
        auto *menu = new wxMenu();
        menu->Append(1, wxString::FromAscii("Script del libro\tCtrl-Shift-L"));
        menu->Append(2, wxString::FromAscii("Script de la pagina\tCtrl-Shift-J"));
        menu->Append(3, wxString::FromAscii("Guardar\tCtrl-S"));
        menu->Append(4, wxString::FromAscii("Salir\tCtrl-Q"));
        auto *barra = new wxMenuBar();
        barra->Append(menu, wxString::FromAscii("Libro"));
        SetMenuBar(barra);
        script_ = new VentanaParaEditor(this, *this);
        Bind(wxEVT_MENU, [this](wxCommandEvent &) {
            script_->estTitulo("Libro");
            script_->cargarScript(AMBITO_LIBRO);
            script_->Show();
        }, 1);
        Bind(wxEVT_MENU, [this](wxCommandEvent &) {
            script_->estTitulo(pagina_ ? pagina_->nombre.c_str() : "");
            script_->cargarScript(AMBITO_PAGINA, pagina_);
            script_->Show();
        }, 2);
        Bind(wxEVT_MENU, [this](wxCommandEvent &) {
            if (libro_.guardar(ruta_.c_str(), FORMA_CARPETA, false)) estModificado(false);
        }, 3);
        Bind(wxEVT_MENU, [this](wxCommandEvent &) { Destroy(); }, 4);
    }

    RegistroLibro *libroAbierto() override { return &libro_; }
    RegistroPagina *paginaActual() override { return pagina_; }
    RegistroObjeto *objetoActual() override { return nullptr; }
    void estModificado(bool m) override {
        SetTitle(wxString::FromAscii(m ? "Anfitrion [modificado]" : "Anfitrion"));
    }
    std::string carpetaAplicacion() override { return carpeta_; }
    wxWindow *ventanaPrincipal() override { return this; }
    void mostrarAcercaDeEditor(wxWindow *) override {}

private:
    RegistroLibro libro_;
    RegistroPagina *pagina_ = nullptr;
    std::string carpeta_;
    std::string ruta_;
    VentanaParaEditor *script_ = nullptr;
};

void alAfirmar(const wxString &fichero, int linea, const wxString &funcion, const wxString &condicion,
               const wxString &mensaje) {
    std::fprintf(stderr, "toolkit assertion %s:%d %s: %s %s\n", fichero.utf8_str().data(), linea,
                 funcion.utf8_str().data(), condicion.utf8_str().data(), mensaje.utf8_str().data());
}

class Aplicacion : public wxApp {
public:
    bool OnInit() override {
        wxSetAssertHandler(alAfirmar);
        if (argc < 3) return false;
        wxInitAllImageHandlers();
        auto *p = new Principal(deWx(argv[1]), deWx(argv[2]));
        p->Show();
        return true;
    }
};

}  // namespace

int main(int argc, char **argv) {
    wxApp::SetInstance(new Aplicacion());
    return wxEntry(argc, argv);
}
