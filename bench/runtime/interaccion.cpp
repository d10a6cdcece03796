// interaccion: times, in process on a shown 800 x 600 page view, what the mouse and page
// changes cost: one tick of every transition effect (the frame composed and put on the
// window), the hit test and a drag step on a page of 200 buttons, and the drawing of such a
// page from its records. Prints each median against its target.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "bench/medida.h"
#include "engine/host.h"
#include "book/registro_libro.h"
#include "objects/tipos.h"
#include "player/dibujo_pagina.h"
#include "player/drag_shape.h"
#include "player/objeto.h"
#include "player/proyector.h"
#include "player/reproductor.h"
#include "player/transicion.h"

namespace {

constexpr int kObjetos = 200;
constexpr int kVeces = 200;

using Reloj = std::chrono::steady_clock;

using medida::mediana;

double ms(Reloj::time_point desde) {
    return std::chrono::duration<double, std::milli>(Reloj::now() - desde).count();
}

void fila(const char *medida, double valor, double objetivo, const char *unidad) {
    std::printf("%-46s %10.3f %s  (target %.3f %s)  %s\n", medida, valor, unidad, objetivo, unidad,
                valor <= objetivo ? "ok" : "over");
}

}  // namespace

class Interaccion : public wxApp {
public:
    bool OnInit() override {
        instalarAvisosToolkit();
        iniciarReproductor();
        auto *marco = new wxFrame(nullptr, wxID_ANY, wxString(), wxPoint(0, 0), wxSize(20, 20), wxBORDER_NONE);
        vista_ = new Proyector(marco, sesion_, wxID_ANY, wxPoint(0, 0), wxSize(800, 600));
        new wxButton(marco, wxID_ANY, wxString(), wxPoint(-100, 100));
        vista_->estFabricaObjetos(crearObjetoDeRegistro);
        modoProyecto = 1;
        construirLibro();
        marco->Show();
        marco->SetSize(800, 600);
        sesion_.navegador().irAPagina(1, 1, 0, 1);
        CallAfter([this] { medirYSalir(); });
        return true;
    }

private:
    // Two pages of 200 buttons each, with a picture (half of it transparent) and a caption.
    void construirLibro() {
        wxImage imagen(40, 30);
        imagen.SetRGB(wxRect(0, 0, 40, 30), 30, 90, 200);
        imagen.InitAlpha();
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 20; ++x) imagen.SetAlpha(x, y, 0);
        fichero_ = wxFileName::CreateTempFileName(wxASCII_STR("interaccion"));
        imagen.SaveFile(fichero_, wxBITMAP_TYPE_PNG);
        RegistroLibro &libro = sesion_.libro();
        for (int p = 0; p < 2; ++p) {
            RegistroPagina *pagina = libro.agregarPagina();
            libro.estNombrePagina(pagina, p == 0 ? "uno" : "dos");
            for (int i = 0; i < kObjetos; ++i) {
                RegistroObjeto *r = libro.crearObjeto(pagina);
                libro.estTipoObjeto(r, TIPO_BOTON);
                libro.estNombreObjeto(pagina, r, ("b" + std::to_string(i)).c_str());
                libro.estPosicionObjeto(r, 25 + (i % 20) * 39 + p * 5, 25 + (i / 20) * 58);
                libro.estDimensionesObjeto(r, 40, 30);
                r->propiedadesDe<PropiedadesBoton>()->imagen1 = static_cast<const char *>(fichero_.utf8_str());
            }
        }
    }

    void medirYSalir() {
        RegistroLibro &libro = sesion_.libro();
        std::printf("measure (medians)                               value\n");

        // Drawing a page of 200 objects from its records (done twice before each transition).
        std::vector<double> t;
        for (int i = 0; i < 50; ++i) {
            const auto t0 = Reloj::now();
            const wxBitmap b = dibujarPaginaEnBitmap(*vista_, libro.obtPagina(2));
            t.push_back(ms(t0));
        }
        fila("page of 200 objects drawn from records", mediana(t), 20.0, "ms");

        // One tick of every effect: the frame composed and put on the window.
        Ptransicion &tr = vista_->transicion();
        tr.estBitmaps(dibujarPaginaEnBitmap(*vista_, libro.obtPagina(1)),
                      dibujarPaginaEnBitmap(*vista_, libro.obtPagina(2)));
        double peor = 0;
        int peorEfecto = 0;
        for (int efecto = 1; efecto <= 19; ++efecto) {
            tr.estDestino(-1, efecto, 0, nullptr);
            std::vector<double> ticks;
            for (int paso = 0; paso < 200; ++paso) {
                const auto t0 = Reloj::now();
                tr.avanzar();
                const double d = ms(t0);
                if (tr.obtPaso() == 0) break;  // it ended
                ticks.push_back(d);
            }
            const double m = mediana(ticks);
            if (m > peor) {
                peor = m;
                peorEfecto = efecto;
            }
        }
        char medida[64];
        std::snprintf(medida, sizeof medida, "transition tick, slowest effect (%d)", peorEfecto);
        fila(medida, peor, 4.0, "ms");

        // Hit tests at random points of the page of 200 buttons.
        std::mt19937 azar(7);
        std::uniform_int_distribution<int> ax(0, 799), ay(0, 599);
        std::vector<wxPoint> puntos;
        for (int i = 0; i < 2000; ++i) puntos.emplace_back(ax(azar), ay(azar));
        t.clear();
        int aciertos = 0;
        for (const wxPoint &p : puntos) {
            const auto t0 = Reloj::now();
            aciertos += vista_->buscarFormaEnPunto(p) ? 1 : 0;
            t.push_back(ms(t0) * 1000.0);
        }
        fila("hit test, 200 objects", mediana(t), 50.0, "us");

        // A drag step: the object moved, the page view repainted where it was and is.
        Objeto *o = vista_->obtObjeto(kObjetos / 2);
        t.clear();
        for (int i = 0; i < kVeces; ++i) {
            const auto t0 = Reloj::now();
            vista_->moverObjeto(o, 100 + (i % 400), 100 + (i % 300));
            vista_->Update();
            t.push_back(ms(t0));
        }
        fila("drag step repainted, 200 objects", mediana(t), 8.0, "ms");
        std::printf("(%d of %zu hit points on an object)\n", aciertos, puntos.size());
        std::fflush(stdout);
        wxRemoveFile(fichero_);
        ExitMainLoop();
    }

    Sesion sesion_;  // the book the view shows; the toolkit deletes the view first
    Proyector *vista_ = nullptr;
    wxString fichero_;
};

wxIMPLEMENT_APP_NO_MAIN(Interaccion);

int main(int argc, char **argv) { return wxEntry(argc, argv); }
