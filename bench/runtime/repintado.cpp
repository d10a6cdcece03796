// repintado <libro.qbk>: shows page 1 of a book (its buttons, at 800 x 600) in the page view
// and times, in process, 100 synchronous repaints of the whole view and 100 of one button's
// rectangle (composed off screen and copied onto the window, as the paint handler does);
// prints the median of each in milliseconds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/frame.h>

#include "bench/medida.h"
#include "engine/host.h"
#include "objects/tipos.h"
#include "player/grupo.h"
#include "player/objeto.h"
#include "player/proyector.h"
#include "player/reproductor.h"

namespace {

constexpr int kVeces = 100;

using medida::mediana;

template <class F>
double medir(F &&repintar) {
    std::vector<double> ms;
    for (int i = 0; i < kVeces; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        repintar();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    return mediana(ms);
}

}  // namespace

class Repintado : public wxApp {
public:
    bool OnInit() override {
        if (argc < 2) return false;
        instalarAvisosToolkit();
        iniciarReproductor();
        auto *marco = new wxFrame(nullptr, wxID_ANY, wxString(), wxPoint(0, 0), wxSize(20, 20), wxBORDER_NONE);
        vista_ = new Proyector(marco, sesion_, wxID_ANY, wxPoint(0, 0), wxSize(800, 600));
        new wxButton(marco, wxID_ANY, wxString(), wxPoint(-100, 100));
        vista_->estFabricaObjetos(crearObjetoDeRegistro);
        modoProyecto = 1;
        if (!sesion_.libro().abrir(argv[1].utf8_str(), false)) return false;
        sesion_.navegador().irAPagina(1, 1, 0, 1);
        marco->Show();
        marco->SetSize(800, 600);
        CallAfter([this] { medirYSalir(); });
        return true;
    }

private:
    void medirYSalir() {
        // The page view's own synchronous repaint: composed off screen, then copied onto
        // the window.
        wxClientDC dc(vista_);
        const double todo = medir([this, &dc] { vista_->redibujarEn(0, 0, 800, 600, dc); });
        Objeto *boton = vista_->obtObjeto(1);
        const wxRect r = boton ? boton->grupo->obtRectangulo() : wxRect(0, 0, 40, 30);
        const double uno = medir([this, &dc, r] { vista_->redibujarEn(r.x, r.y, r.width, r.height, dc); });
        std::printf("repintado_completo_ms %.3f\nrepintado_boton_ms %.3f\n", todo, uno);
        std::fflush(stdout);
        ExitMainLoop();
    }

    Sesion sesion_;  // the book the view shows; the toolkit deletes the view first
    Proyector *vista_ = nullptr;
};

wxIMPLEMENT_APP_NO_MAIN(Repintado);

int main(int argc, char **argv) { return wxEntry(argc, argv); }
