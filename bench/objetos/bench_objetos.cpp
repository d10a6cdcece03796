// bench_objetos [rounds]: times the label, text box, image, polygon, timer and list kinds in
// a shown page view of 800 x 600, each measure followed by the repaint it causes (Update):
//   - a page of 200 objects (60 labels, 60 images of one file, 40 polygons, 39 text boxes
//     and a list) built and shown, coming from an empty page, the picture already read;
//   - the redraw of a 400 x 300 image turned by a new angle, and faded to a new opacity (after
//     20 turns not timed);
//   - a list filled with 10,000 items as zslistaestvalor fills it;
//   - each step of a drag of one image over the 200 objects.
// Prints one line per measure: the median of the process's CPU time (and of the wall-clock
// time, which on a shared machine waits for the others' work and the display server's),
// the target, and "ok" or "OVER" for the CPU time. Exits with 1 when one is over its target.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <time.h>
#include <unistd.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "bench/medida.h"
#include "book/registro_libro.h"
#include "objects/vista_imagen.h"
#include "objects/vista_lista.h"
#include "objects/tipos.h"
#include "player/proyector.h"
#include "player/reproductor.h"

namespace {

using medida::mediana;

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The program's CPU time of one call, in ms (the time of the machine's other work, and of
// the display server, left out); its wall-clock time goes to `reloj`.
template <class F>
double ms(F &&f, std::vector<double> *reloj = nullptr) {
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = cpuMs();
    f();
    const double c = cpuMs() - c0;
    if (reloj) reloj->push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    return c;
}

RegistroObjeto *objeto(RegistroLibro &libro, RegistroPagina *p, int32_t tipo, const std::string &nombre, int x, int y,
                       int w, int h) {
    RegistroObjeto *o = libro.crearObjeto(p);
    libro.estTipoObjeto(o, tipo);
    o->nombre = nombre.c_str();
    o->x = x;
    o->y = y;
    o->ancho = w;
    o->alto = h;
    return o;
}

// Page 1: the 200 objects; page 2: empty; page 3: one large image; page 4: one list.
void escribirLibro(RegistroLibro &libro, const std::string &pequena, const std::string &grande) {
    RegistroPagina *p = libro.agregarPagina();
    libro.estNombrePagina(p, "objetos");
    for (int i = 0; i < 200; ++i) {
        const int x = 20 + (i % 20) * 38;
        const int y = 20 + (i / 20) * 56;
        std::string n = "o";
        n += std::to_string(i);
        if (i < 60) {
            objeto(libro, p, TIPO_ETIQUETA, n, x, y, 0, 0)->propiedadesDe<PropiedadesEtiqueta>()->caption = n.c_str();
        } else if (i < 120) {
            objeto(libro, p, TIPO_IMAGEN, n, x, y, 32, 24)->propiedadesDe<PropiedadesImagen>()->imagen1 = pequena.c_str();
        } else if (i < 160) {
            auto *b = objeto(libro, p, TIPO_POLIGONO, n, x - 15, y - 15, 0, 0)->propiedadesDe<PropiedadesPoligono>();
            for (const auto &[px, py] : {std::pair{0, 0}, {30, 0}, {30, 30}, {0, 30}})
                b->puntos.agregar(std::make_unique<RegistroPunto>(RegistroPunto{px, py}));
        } else if (i < 199) {
            auto *b = objeto(libro, p, TIPO_CTEXTO, n, x - 15, y - 8, 0, 0)->propiedadesDe<PropiedadesCajaTexto>();
            b->largo = 32;
            b->caption = n.c_str();
        } else {
            objeto(libro, p, TIPO_LISTA, n, 600, 500, 150, 80)->propiedadesDe<PropiedadesLista>()->elementos =
                "uno;dos;tres;cuatro;cinco";
        }
    }
    libro.estNombrePagina(libro.agregarPagina(), "vacia");
    RegistroPagina *p3 = libro.agregarPagina();
    libro.estNombrePagina(p3, "grande");
    objeto(libro, p3, TIPO_IMAGEN, "grande", 400, 300, 400, 300)->propiedadesDe<PropiedadesImagen>()->imagen1 =
        grande.c_str();
    RegistroPagina *p4 = libro.agregarPagina();
    libro.estNombrePagina(p4, "lista");
    objeto(libro, p4, TIPO_LISTA, "lista", 50, 50, 300, 400);
    // Pages 5 to 9: 50 objects of one kind each (10 lists), for the cost of each kind.
    for (int32_t tipo : {TIPO_ETIQUETA, TIPO_IMAGEN, TIPO_POLIGONO, TIPO_CTEXTO, TIPO_LISTA}) {
        RegistroPagina *pk = libro.agregarPagina();
        std::string nombre = "k";
        nombre += std::to_string(tipo);
        libro.estNombrePagina(pk, nombre.c_str());
        for (int i = 0; i < (tipo == TIPO_LISTA ? 10 : 50); ++i) {
            std::string n = "o";
            n += std::to_string(i);
            const int x = 40 + (i % 10) * 70, y = 40 + (i / 10) * 100;
            RegistroObjeto *o = objeto(libro, pk, tipo, n, x, y, 32, 24);
            if (tipo == TIPO_ETIQUETA) o->propiedadesDe<PropiedadesEtiqueta>()->caption = n.c_str();
            if (tipo == TIPO_IMAGEN) o->propiedadesDe<PropiedadesImagen>()->imagen1 = pequena.c_str();
            if (tipo == TIPO_CTEXTO) o->propiedadesDe<PropiedadesCajaTexto>()->largo = 32;
            if (tipo == TIPO_LISTA) o->propiedadesDe<PropiedadesLista>()->elementos = "uno;dos;tres";
            if (tipo == TIPO_POLIGONO) {
                auto *b = o->propiedadesDe<PropiedadesPoligono>();
                for (const auto &[px, py] : {std::pair{0, 0}, {30, 0}, {30, 30}, {0, 30}})
                    b->puntos.agregar(std::make_unique<RegistroPunto>(RegistroPunto{px, py}));
            }
        }
    }
}

// A picture of a gradient, so that scaling and turning it is real work.
void escribirImagen(const std::string &ruta, int w, int h) {
    wxImage i(w, h, false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            i.SetRGB(x, y, static_cast<unsigned char>(x * 255 / w), static_cast<unsigned char>(y * 255 / h), 128);
    i.SaveFile(wxString::FromUTF8(ruta.c_str()), wxBITMAP_TYPE_PNG);
}

struct Medida {
    const char *que;
    double valor;     // CPU ms
    double reloj;     // wall-clock ms
    double objetivo;  // for the CPU ms
};

}  // namespace

class BancoObjetos : public wxApp {
public:
    bool OnInit() override {
        rondas_ = argc > 1 ? std::max(1, std::atoi(argv[1].utf8_str())) : 20;
        instalarAvisosToolkit();
        iniciarReproductor();
        char plantilla[] = "/tmp/tarvo-bench-objetos-XXXXXX";
        if (!mkdtemp(plantilla)) return false;
        carpeta_ = plantilla;
        escribirImagen(carpeta_ + "/pequena.png", 32, 24);
        escribirImagen(carpeta_ + "/grande.png", 400, 300);
        auto *marco = new wxFrame(nullptr, wxID_ANY, wxString(), wxPoint(0, 0), wxSize(20, 20), wxBORDER_NONE);
        vista_ = new Proyector(marco, sesion_, wxID_ANY, wxPoint(0, 0), wxSize(800, 600));
        vista_->estFabricaObjetos(crearObjetoDeRegistro);
        escribirLibro(sesion_.libro(), carpeta_ + "/pequena.png", carpeta_ + "/grande.png");
        marco->Show();
        marco->SetSize(800, 600);
        CallAfter([this] { medirYSalir(); });
        return true;
    }

    int OnRun() override {
        wxApp::OnRun();
        return codigo_;
    }

    int OnExit() override {
        std::remove((carpeta_ + "/pequena.png").c_str());
        std::remove((carpeta_ + "/grande.png").c_str());
        rmdir(carpeta_.c_str());
        return 0;
    }

private:
    void ir(int pagina) { sesion_.navegador().irAPagina(pagina, 1, 0, 1); }

    void medirYSalir() {
        std::vector<Medida> medidas;

        // The page of 200 objects, from an empty page (the first visit reads the picture).
        ir(1);
        std::vector<double> pagina, paginaReloj;
        for (int i = 0; i < rondas_; ++i) {
            ir(2);
            vista_->Update();
            pagina.push_back(ms(
                [this] {
                    ir(1);
                    vista_->Update();
                },
                &paginaReloj));
        }
        medidas.push_back({"page of 200 objects built and shown", mediana(pagina), mediana(paginaReloj), 16});

        // A drag of one image over the others.
        Objeto *movida = vista_->obtObjeto(61);
        std::vector<double> arrastre, arrastreReloj;
        const Coordenada inicio = movida->posicion();
        for (int i = 0; i < 10 * rondas_; ++i) {
            const int dx = (i * 7) % 700;
            const int dy = (i * 3) % 500;
            arrastre.push_back(ms(
                [&] {
                    vista_->moverObjeto(movida, 20 + dx, 20 + dy);
                    vista_->Update();
                },
                &arrastreReloj));
        }
        vista_->moverObjeto(movida, inicio.x, inicio.y);
        medidas.push_back({"drag over 200 objects, repaint per step (median)", mediana(arrastre), mediana(arrastreReloj), 8});
        std::sort(arrastre.begin(), arrastre.end());
        std::sort(arrastreReloj.begin(), arrastreReloj.end());
        const size_t p95 = arrastre.size() * 95 / 100;
        medidas.push_back({"drag over 200 objects, repaint per step (95th pct)", arrastre[p95], arrastreReloj[p95], 8});

        // A 400 x 300 image turned and faded, each time to a new value.
        ir(3);
        auto *grande = static_cast<PImagen *>(vista_->obtObjeto(1));
        std::vector<double> giro, giroReloj, tenue, tenueReloj;
        // The first turns after a page is shown take fresh memory from the system (its
        // first touch costs most here); an animation runs on memory already in use.
        for (int i = 1; i <= 20; ++i) {
            grande->rotar(static_cast<float>(i * 11 % 360));
            vista_->Update();
        }
        for (int i = 1; i <= rondas_; ++i) {
            giro.push_back(ms(
                [&] {
                    grande->rotar(static_cast<float>(i * 7 % 360));
                    vista_->Update();
                },
                &giroReloj));
        }
        grande->rotar(0);
        for (int i = 1; i <= rondas_; ++i) {
            tenue.push_back(ms(
                [&] {
                    grande->estOpacidad(100 - i % 90);
                    vista_->Update();
                },
                &tenueReloj));
        }
        medidas.push_back({"400 x 300 image turned, redraw", mediana(giro), mediana(giroReloj), 5});
        medidas.push_back({"400 x 300 image faded, redraw", mediana(tenue), mediana(tenueReloj), 5});

        // A list filled with 10,000 items as zslistaestvalor fills it.
        ir(4);
        auto *lista = static_cast<PLista *>(vista_->obtObjeto(1));
        std::string elementos;
        for (int i = 1; i <= 10000; ++i) {
            elementos += "elemento ";
            elementos += std::to_string(i);
            elementos += ';';
        }
        std::vector<double> llenado, llenadoReloj;
        for (int i = 0; i < std::max(3, rondas_ / 4); ++i) {
            llenado.push_back(ms(
                [&] {
                    lista->vaciar();
                    lista->estValor(';', elementos);
                    vista_->Update();
                },
                &llenadoReloj));
        }
        medidas.push_back({"list filled with 10,000 items", mediana(llenado), mediana(llenadoReloj), 50});

        // What each kind costs, per object, built and shown (for the reader; no target).
        std::vector<Medida> porTipo;
        const char *nombres[] = {"label", "image", "polygon", "text box", "list"};
        for (int k = 0; k < 5; ++k) {
            std::vector<double> cpu, reloj;
            const int n = k == 4 ? 10 : 50;
            for (int i = 0; i < std::max(3, rondas_ / 2); ++i) {
                ir(2);
                vista_->Update();
                cpu.push_back(ms(
                                  [&] {
                                      ir(5 + k);
                                      vista_->Update();
                                  },
                                  &reloj) /
                              n);
                reloj.back() /= n;
            }
            porTipo.push_back({nombres[k], mediana(cpu), mediana(reloj), 0});
        }

        std::printf("%-52s %8s %9s %7s\n", "measure (ms, median of the rounds)", "CPU", "wall", "target");
        for (const Medida &m : medidas) {
            const bool ok = m.valor <= m.objetivo;
            if (!ok) codigo_ = 1;
            std::printf("%-52s %8.3f %9.3f %7.1f  %s\n", m.que, m.valor, m.reloj, m.objetivo, ok ? "ok" : "OVER");
        }
        std::printf("one object built and shown, by kind:\n");
        for (const Medida &m : porTipo) std::printf("  %-50s %8.3f %9.3f\n", m.que, m.valor, m.reloj);
        std::fflush(stdout);
        ExitMainLoop();
    }

    Sesion sesion_;  // the book the view shows; the toolkit deletes the view first
    Proyector *vista_ = nullptr;
    std::string carpeta_;
    int rondas_ = 20;
    int codigo_ = 0;
};

wxIMPLEMENT_APP_NO_MAIN(BancoObjetos);

int main(int argc, char **argv) { return wxEntry(argc, argv); }
