/*
 * Plays a video through a panel and its medio, and keeps an empty picture to stand in the panel's
 * place while the object is not active. Loading, playing, pausing and stopping go to the panel;
 * position, volume and rate go straight to its medio. Creation runs through crearVideo, which
 * builds the object and its view and then binds the panel; a record's settings follow after that.
 */
#include "objects/vista_video.h"

#include "engine/files.h"
#include "engine/stack.h"
#include "objects/creacion.h"
#include "objects/panel_medios.h"
#include "objects/tipos.h"
#include "player/drag_shape.h"
#include "player/grupo.h"
#include "player/limites.h"
#include "player/proyector.h"

VistaVideo::VistaVideo(Proyector &v, PVideo &video, const std::string &fichero) : VistaControl(v, video) {
    forma = formaDeControl(v, video, v.crearBitmapVacio(video.ancho, video.alto), video.x, video.y);
    panel = new PanelBaseVideo(v, fichero, wxPoint(video.x, video.y), wxSize(video.ancho, video.alto));
    video.grupo->agregar({panel, PARTE_VENTANA});
}

VistaVideo::~VistaVideo() { delete panel; }

void VistaVideo::mostrarActivo(bool a) {
    estActivoConForma(objeto_, vista_, forma, a, objeto_.ancho, objeto_.alto);
    panel->Show(a);
}

// Changes only the one that stands for the video in the current state: the panel when active, the
// picture otherwise.
void VistaVideo::mostrarVisible(bool v) {
    if (objeto_.activo) {
        panel->Show(v);
    } else {
        forma->visible = v;
        vista_.redibujarForma(forma);
    }
}

void VistaVideo::dimensionar() {
    panel->estTamano(objeto_.ancho, objeto_.alto);
    // In live state the picture keeps its old bitmap; only the panel is resized.
    if (!objeto_.activo) forma->estBitmap(vista_.crearBitmapVacio(objeto_.ancho, objeto_.alto));
}

void VistaVideo::redibujar() { redibujarEnSuSitio(vista_, forma); }

void VistaVideo::destruir() {
    // Playback stops while the panel is still attached; the panel itself is freed later, by the
    // destructor.
    panel->detenerTodo();
    panel->desprender();
    forma->Destroy();
}

// ---- The medium ----

bool VistaVideo::cargar(const std::string &fichero) { return panel->cargar(fichero); }

void VistaVideo::nombrarFichero(const std::string &fichero) { panel->estFichero(fichero); }

void VistaVideo::reproducir() { panel->reproducir(); }

bool VistaVideo::pausar() { return panel->pausar(); }

bool VistaVideo::detener() { return panel->detener(); }

int64_t VistaVideo::posicionar(int64_t ms) { return panel->medio.posicionar(ms); }

int64_t VistaVideo::posicion() const { return panel->medio.posicion(); }

int64_t VistaVideo::duracion() const { return panel->medio.duracion(); }

int VistaVideo::estado() const { return panel->medio.estado(); }

bool VistaVideo::estVolumen(double volumen) { return panel->medio.estVolumen(volumen); }

double VistaVideo::volumen() const { return panel->medio.volumen(); }

bool VistaVideo::estTasa(double tasa) { return panel->medio.estTasa(tasa); }

double VistaVideo::tasa() const { return panel->medio.tasa(); }

Tamano VistaVideo::dimensionesOptimas() const {
    const wxSize s = panel->medio.dimensionesOptimas();
    return {s.x, s.y};
}

bool VistaVideo::mostrarControles(int opciones) { return panel->mostrarControles(opciones); }

// ---- Creation ----

PVideo *crearVideo(Proyector &vista, const char *nombre, const std::string &fichero, int x, int y, int ancho,
                   int alto, int modo) {
    acotarObjeto(nombre, ancho, alto);
    PVideo *v = conVista<VistaVideo>(vista, *new PVideo(vista, nombre, x, y, ancho, alto), modo, fichero);
    vistaVideo(*v).panel->vincular(v);
    return v;
}

Objeto *videoDesdeRegistro(Proyector &vista, RegistroObjeto &r, int modo) {
    const PropiedadesVideo &p = propiedadesODefecto<PropiedadesVideo>(r);
    // Made with no file, so that the style and the initial volume are in place before estVideo
    // names the record's video. A stored volume of 75 becomes 0.75.
    PVideo *v = crearVideo(vista, r.nombre, "", X_CREACION, Y_CREACION, r.ancho, r.alto, modo);
    v->mostrarControles(p.estilo);
    // Kept for the first load: nothing is loaded yet.
    vistaVideo(*v).panel->estVolumenInicial(p.volumen / 100.0);
    v->estVideo(p.video.c_str());
    return v;
}

// zscrearvideo (name, file, x, y, width, height): a file that is not there names none.
Objeto *videoDesdeScript(Proyector &vista) {
    // The last arguments are popped first: the rectangle, then the file, then the name.
    const Rectangulo r = popRectangulo();
    std::string fichero = wStackPopString();
    const std::string nombre = wStackPopString();
    // An empty name still creates the video, only with nothing to load.
    if (!wFileExists(fichero.c_str())) fichero.clear();
    return crearVideo(vista, nombre.c_str(), fichero, r.x, r.y, r.ancho, r.alto, 1);
}
