// Times the behaviour editor's window on large books: refilling the links of an event that
// holds 1,000 actions, switching through every category, the "Comportamiento" refresh of a
// page with 300 objects, and opening and confirming a navigation dialog 100 times.
// Prints one line per case: the median of the runs in milliseconds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/evtloop.h>

#include "bench/medida.h"
#include "book/registro_libro.h"
#include "editor/behaviour/editor_iconico.h"
#include "player/texto_wx.h"
#include "engine/builtin_table.h"

namespace {

struct Anfitrion : AnfitrionComportamiento {
    RegistroLibro libro;
    RegistroLibro *libroAbierto() override { return &libro; }
    RegistroPagina *paginaActual() override { return libro.obtPagina(1); }
    RegistroObjeto *objetoActual() override { return nullptr; }
    void estModificado(bool) override {}
    std::string carpetaAplicacion() override { return std::string(TARVO_EDITOR_DIR) + "/"; }
};

using medida::procesar;

// One timed run of the case a round.
void medir(const char *nombre, int veces, const std::function<void()> &caso) { medida::medir(nombre, veces, 1, caso); }

void enviar(wxWindow *ventana, wxEventType tipo, int id) {
    wxCommandEvent e(tipo, id);
    e.SetEventObject(ventana);
    ventana->ProcessWindowEvent(e);
}

}  // namespace

int main(int argc, char **argv) {
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) return 1;
    wxGUIEventLoop bucle;
    wxEventLoopBase::SetActive(&bucle);
    {
        Anfitrion a;
        RegistroPagina *p = a.libro.agregarPagina();
        a.libro.estNombrePagina(p, "grande");
        for (int i = 0; i < 300; ++i) {
            RegistroObjeto *o = a.libro.crearObjeto(p);
            a.libro.estTipoObjeto(o, TIPO_BOTON);
            a.libro.estNombreObjeto(p, o, ("boton" + std::to_string(i + 1)).c_str());
        }
        RegistroAccion codigo(wBuiltinFind("zscodigo"));
        codigo.agregarParametro("print \"una linea de codigo\"");
        for (int i = 0; i < 1000; ++i) a.libro.agregarAccion(nullptr, p, 24, codigo);

        auto *editor = new EditorIconico(nullptr, a);
        editor->Show();
        procesar();
        medir("Comportamiento of a page with 300 objects", 20, [&] {
            editor->actualizar();
            editor->Centre(wxBOTH);
        });
        editor->modelo().elegirObjetivo(0, "");
        editor->modelo().elegirEvento(0, "PageEnter");
        medir("links list of an event with 1,000 actions", 20, [&] { editor->cargarEnlaces(); });
        auto *categoria = static_cast<wxComboBox *>(editor->FindWindow(102));
        editor->modelo().elegirAccion("zscodigo");
        medir("switching through the 18 categories", 20, [&] {
            for (unsigned c = 0; c < categoria->GetCount(); ++c) {
                categoria->SetSelection(static_cast<int>(c));
                enviar(categoria, wxEVT_COMBOBOX, 102);
            }
        });
        // The links list of the navigation case stays small: the dialog is what is timed.
        a.libro.obtPagina(1)->acciones[24].vaciar();
        editor->modelo().elegirAccion("zsnavegarsiguiente");
        medir("navigation dialog opened and confirmed 100 times", 5, [&] {
            for (int i = 0; i < 100; ++i) {
                enviar(editor->FindWindow(109), wxEVT_BUTTON, 109);
                wxWindow *dialogo = nullptr;
                for (wxWindow *w : wxTopLevelWindows)
                    if (w != editor && w->IsShown()) dialogo = w;
                if (!dialogo) return;
                wxWindow *aceptar = dialogo->FindWindow(aWx("ID_BUTTON2"));
                enviar(aceptar, wxEVT_BUTTON, aceptar->GetId());
                procesar();
            }
        });
        std::printf("(%d links stored by the navigation case)\n", a.libro.obtPagina(1)->acciones[24].cantidad());
        editor->Destroy();
        procesar();
    }
    wxEventLoopBase::SetActive(nullptr);
    wxEntryCleanup();
    return 0;
}
