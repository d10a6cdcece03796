// Times editing in the real main window, in process. Prints one line per case, the median
// of the runs:
// - the property grid filled for a polygon of 500 points and for a table of 2,500 cell
//   records (its current cell shown);
// - one drag motion of an object on a page of 200 objects (the model's write and the
//   repaint request);
// - switching the selection between two objects by a click on the canvas;
// - exporting an object with three files, and importing it back.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>

#include "bench/medida.h"
#include "book/mensajes.h"
#include "editor/common/estado_editor.h"
#include "editor/common/ids_comandos.h"
#include "editor/editing/edicion.h"
#include "editor/editing/exportacion.h"
#include "editor/shell/ventana_principal.h"
#include "player/objeto.h"

namespace {

using medida::mediana;
using medida::medir;
using medida::procesar;
using medida::Reloj;

wxMouseEvent raton(wxEventType tipo, int x, int y, bool izquierdo) {
    wxMouseEvent e(tipo);
    e.m_x = x;
    e.m_y = y;
    e.m_leftDown = izquierdo;
    return e;
}

RegistroObjeto *nuevo(RegistroLibro &l, RegistroPagina *p, int32_t tipo, const char *nombre, int x, int y) {
    RegistroObjeto *o = l.crearObjeto(p);
    l.estNombreObjeto(p, o, nombre);
    l.estTipoObjeto(o, tipo);
    l.iniciarObjeto(o, x, y, 40, 30);
    return o;
}

}  // namespace

int main(int argc, char **argv) {
    const int veces = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) return 1;
    wxInitAllImageHandlers();
    wxGUIEventLoop bucle;
    wxEventLoopBase::SetActive(&bucle);
    carpetaAplicacion = std::string(TARVO_EDITOR_DIR) + "/";
    conectarReceptorMensajes([](ClaseMensaje, const char *) {});
    auto *v = new VentanaPrincipal(wxASCII_STR("Tarvo"), wxPoint(0, 0), wxSize(1000, 740));
    v->Show();
    procesar();

    RegistroLibro &l = v->sesion.libro();
    l.estNombre("banco");
    l.estDimensiones(800, 600);
    RegistroPagina *p = l.agregarPagina();
    l.estNombrePagina(p, "p");
    v->estado.libroAbierto = 1;
    v->estado.paginaActual = p;
    v->estado.anchoPagina = 800;
    v->estado.altoPagina = 600;
    v->centrarProyector();

    RegistroObjeto *poligono = nuevo(l, p, TIPO_POLIGONO, "poligono", 0, 0);
    for (int i = 0; i < 500; ++i) l.agregarPuntoPoligono(poligono, i, i % 7);
    RegistroObjeto *tabla = nuevo(l, p, TIPO_TABLA, "tabla", 0, 0);
    l.estFilasColumnasTabla(tabla, 50, 50);
    for (int f = 0; f < 50; ++f)
        for (int c = 0; c < 50; ++c) {
            RegistroCelda celda;
            celda.fila = f;
            celda.columna = c;
            celda.texto = "celda";
            l.agregarCeldaTabla(tabla, celda);
        }
    for (int i = 0; i < 200; ++i) nuevo(l, p, TIPO_BOTON, ("b" + std::to_string(i)).c_str(), (i % 20) * 38, (i / 20) * 55);
    v->edicion->mostrarPagina();
    procesar();

    v->estado.objetoActual = poligono;
    medir("property grid filled: polygon of 500 points", veces, 5, [&] { v->cargarPropiedades(); });
    v->estado.objetoActual = tabla;
    v->lienzo->estObjetoBajoRaton(v->lienzo->obtNumObjetos());
    medir("property grid filled: table of 2,500 cell records", veces, 5, [&] { v->cargarPropiedades(); });

    // A press on the last button, then motions that move it.
    Objeto *ultimo = v->lienzo->obtObjeto(v->lienzo->obtNumObjetos());
    const Coordenada origen = ultimo->posicion();
    wxMouseEvent pulsar = raton(wxEVT_LEFT_DOWN, origen.x + 5, origen.y + 5, true);
    v->edicion->alRaton(pulsar);
    int paso = 0;
    medir("one drag motion, a page of 200 objects", veces, 200, [&] {
        ++paso;
        wxMouseEvent m = raton(wxEVT_MOTION, origen.x + 5 + paso % 30, origen.y + 5, true);
        v->edicion->alRaton(m);
    });
    wxMouseEvent soltar = raton(wxEVT_LEFT_UP, origen.x + 5, origen.y + 5, false);
    v->edicion->alRaton(soltar);
    procesar();

    // Two buttons of the first row, selected in turn by a press and a release.
    Objeto *a = v->lienzo->obtObjeto(3), *b = v->lienzo->obtObjeto(4);
    bool primero = true;
    medir("switching the selection between two objects (x1000)", veces, 1, [&] {
        for (int i = 0; i < 1000; ++i) {
            const Coordenada q = (primero ? a : b)->posicion();
            primero = !primero;
            wxMouseEvent d = raton(wxEVT_LEFT_DOWN, q.x + 3, q.y + 3, true), u = raton(wxEVT_LEFT_UP, q.x + 3, q.y + 3, false);
            v->edicion->alRaton(d);
            v->edicion->alRaton(u);
        }
    });

    // An image-bearing button with three files, exported and imported.
    char plantilla[] = "/tmp/bench_edicionXXXXXX";
    const std::string carpeta = mkdtemp(plantilla);
    RegistroObjeto *boton = nuevo(l, p, TIPO_BOTON, "conimagenes", 10, 10);
    const char *ficheros[] = {"a.png", "b.png", "c.png"};
    for (const char *f : ficheros) std::ofstream(carpeta + "/" + f) << std::string(20000, 'x');
    l.estImagen1Boton(boton, (carpeta + "/a.png").c_str());
    l.estImagen2Boton(boton, (carpeta + "/b.png").c_str());
    l.estImagen3Boton(boton, (carpeta + "/c.png").c_str());
    int n = 0;
    medir("export and import of an object with three files", veces, 5, [&] {
        const std::string destino = carpeta + "/exp" + std::to_string(n++);
        std::filesystem::create_directory(destino);
        exportarObjetoAFichero(l, p, p->objetos.posicion(boton), destino + "/o", destino);
        importarObjetoDeFichero(l, p, destino + "/o", "i" + std::to_string(n));
    });
    std::filesystem::remove_all(carpeta);

    v->Destroy();
    procesar();
    wxEventLoopBase::SetActive(nullptr);
    wxEntryCleanup();
    return 0;
}
