#include "objects/video.h"

#include "book/tipo_objeto.h"
#include "objects/tipos.h"
#include "player/construccion.h"
#include "player/drag_shape.h"
#include "player/limites.h"
#include "player/proyector.h"

PVideo::PVideo(Proyector &v, const char *n, const std::string &fichero, int px, int py, int w, int h)
    : ObjetoDePanel(v, n, px, py, 0) {
    anchoInicial = w;
    altoInicial = h;
    ancho = w;
    alto = h;
    forma = v.crearFormaImagen(v.crearBitmapVacio(w, h), this, px, py);
    panel = new PanelBaseVideo(v, fichero, wxPoint(px, py), wxSize(w, h));
    agregarAGrupo({forma, PARTE_FORMA});
    agregarAGrupo({panel, PARTE_VENTANA});
    tipo = TIPO_VIDEO;
    for (int raton : {0, 1, 2, 4}) v.registrarEstadoForma(forma->indice, raton, raton);
    v.redibujarObjeto(this);
}

// Freed by the page view once none of its events runs: the panel is in none of its handlers.
PVideo::~PVideo() { delete panel; }

void PVideo::estActivo(bool a) {
    estActivoConForma(forma, a, ancho, alto);
    panel->Show(a);
}

void PVideo::estVisible(bool v) {
    visible = v ? 1 : 0;
    if (activo) {
        panel->Show(v);
    } else {
        forma->visible = v;
        vista->redibujarForma(forma);
    }
    avisarVisibilidad(v);
}

void PVideo::estDimensiones(int w, int h) {
    if (w > anchoInicial && h > altoInicial && obtEstado() == ControlMedios::REPRODUCIENDO) {
        panel->estTamano(w, h);
        ancho = w;
        alto = h;
        if (!activo) forma->estBitmap(vista->crearBitmapVacio(w, h));
        redibujar();
    }
    avisarDimensiones();
}

void PVideo::redibujar() { redibujarEnSuSitio(forma); }

bool PVideo::Destroy() {
    panel->detenerTodo();
    panel->desprender();
    forma->Destroy();
    return true;
}

bool PVideo::cargar(const std::string &fichero) { return panel->cargar(fichero); }

void PVideo::estVideo(const std::string &fichero) {
    panel->estFichero(fichero);
    if constexpr (!kConstruccionEditor) dispararEvento(EV_CHANGE);
}

bool PVideo::mostrarControles(int opciones) {
    const bool r = panel->mostrarControles(opciones);
    if constexpr (!kConstruccionEditor) dispararEvento(EV_CHANGE);
    return r;
}

// ---- Creation ----

PVideo *crearVideo(Proyector &vista, const char *nombre, const std::string &fichero, int x, int y, int ancho,
                   int alto, int modo) {
    acotarObjeto(nombre, ancho, alto);
    auto *v = new PVideo(vista, nombre, fichero, x, y, ancho, alto);
    vista.estActivoObjeto(v, modo != 0);
    v->panel->vincular(v);
    return v;
}

Objeto *videoDesdeRegistro(Proyector &vista, RegistroObjeto &r, int modo) {
    static const PropiedadesVideo kPorDefecto;
    const PropiedadesVideo *p = r.propiedadesDe<PropiedadesVideo>();
    if (!p) p = &kPorDefecto;
    PVideo *v = crearVideo(vista, r.nombre, "", X_CREACION, Y_CREACION, r.ancho, r.alto, modo);
    v->mostrarControles(p->estilo);
    // Kept for the first load: nothing is loaded yet.
    v->panel->estVolumenInicial(p->volumen / 100.0);
    v->estVideo(p->video.c_str());
    return v;
}
