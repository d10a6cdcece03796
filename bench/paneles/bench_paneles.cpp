// bench_paneles: the speed of the panel kinds driven by script, in process, on a shown page
// view of 800 x 600 with the runtime's builtin families: a table of 20 x 50 grown by 950
// rows, 20,000 cell texts set from a script loop and the grid's first paint; a multi-line
// text given 100,000 characters and 1,000 ranges styled. Each line is the median of the
// rounds in milliseconds, with its goal.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>

#include "bench/medida.h"
#include "engine/call.h"
#include "engine/error.h"
#include "engine/host.h"
#include "engine/source.h"
#include "engine/startup.h"
#include "engine/symbol.h"
#include "objects/panel_tabla.h"
#include "objects/vista_tabla.h"
#include "objects/tipos.h"
#include "player/proyector.h"
#include "player/reproductor.h"
#include "runtime/shell/despachador.h"
#include "runtime/shell/familias.h"

namespace {

constexpr int kRondas = 5;

const char *const kPrograma[] = {
    "dim largo",
    "sub preparar()",
    "  dim s, i",
    "  s = \"\"",
    "  for i = 1 to 1000",
    "    s = s & \"abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstu\" & chr(10)",
    "  next",
    "  largo = s",
    "end sub",
    "sub tabla()",
    "  dim c, f",
    "  zscreartabla(\"t\", 10, 10, 20, 50, 600, 500)",
    "  zstablaadicionarfila(\"t\", 950)",
    "  for f = 0 to 999",
    "    for c = 0 to 19",
    "      zstablaestvalorcelda(\"t\", c, f, \"x\")",
    "    next",
    "  next",
    "end sub",
    "sub texto()",
    "  dim i",
    "  zscreartexto(\"x\", 10, 10, 600, 500)",
    "  zstextoesttexto(\"x\", largo)",
    "  for i = 0 to 999",
    "    zstextoestestiloseleccion(\"x\", i * 100, i * 100 + 50, 255, 255, 255, 10, 90, 92, 0, \"\", 200, 0, 0, 0)",
    "  next",
    "end sub",
};

using medida::mediana;

void llamar(const char *rutina) {
    wErrorGuard([rutina] { wCallRoutine(wSymbolFind(rutina, wGlobalScope), 0, 0, nullptr, nullptr); });
}

}  // namespace

class BancoPaneles : public wxApp {
public:
    bool OnInit() override {
        instalarAvisosToolkit();
        iniciarReproductor();
        marco_ = new wxFrame(nullptr, wxID_ANY, wxString(), wxPoint(0, 0), wxSize(20, 20), wxBORDER_NONE);
        vista_ = new Proyector(marco_, sesion_, wxID_ANY, wxPoint(0, 0), wxSize(800, 600));
        vista_->estFabricaObjetos(crearObjetoDeRegistro);
        vista_->estDespachador(despacharEvento);
        marco_->Show();
        marco_->SetSize(800, 600);
        for (const FamiliaBuiltins *f = familiasRuntime; *f; ++f) (*f)();
        wErrorGuard([] {
            wEngineStart();
            int n = 0;
            for (const char *linea : kPrograma) wSourceAddLine(++n, "banco", linea);
            wCompileAndRun();
        });
        llamar("preparar");
        CallAfter([this] { medirYSalir(); });
        return true;
    }

private:
    template <class F>
    double medir(F &&f) {
        vista_->limpiar(true);
        wxTheApp->Yield(true);
        const auto t0 = std::chrono::steady_clock::now();
        f();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }

    void medirYSalir() {
        std::vector<double> tabla, texto;
        for (int i = 0; i < kRondas; ++i) {
            tabla.push_back(medir([this] {
                llamar("tabla");
                // The grid's first paint, at once.
                auto *t = static_cast<PTabla *>(vista_->obtObjeto(1));
                vistaTabla(*t).panel->grid->Refresh();
                vistaTabla(*t).panel->grid->Update();
            }));
            texto.push_back(medir([] { llamar("texto"); }));
        }
        std::printf("tabla 20 x 1000, 20000 celdas y primer pintado: %8.1f ms (meta 100)\n", mediana(tabla));
        std::printf("texto de 100000 caracteres y 1000 estilos:      %8.1f ms (meta 150)\n", mediana(texto));
        std::fflush(stdout);
        marco_->Destroy();
        ExitMainLoop();
    }

    wxFrame *marco_ = nullptr;
    Sesion sesion_;  // the book the view shows; the toolkit deletes the view first
    Proyector *vista_ = nullptr;
};

wxIMPLEMENT_APP_NO_MAIN(BancoPaneles);

int main(int argc, char **argv) { return wxEntry(argc, argv); }
