#include "player/objeto.h"

#include "book/tipo_objeto.h"
#include "player/construccion.h"
#include "player/forma.h"
#include "player/limites.h"
#include "player/proyector.h"

Objeto::Objeto(Proyector &v, const char *n, int px, int py, int act)
    : nombre(n ? n : ""), x(px), y(py), vista(&v), grupo(std::make_unique<Grupo>(v, px, py)), activo(act) {
    indice = v.agregarObjeto(this);
}

Objeto::~Objeto() = default;

wObject *duenoPerdido() {
    static char marca;
    return reinterpret_cast<wObject *>(&marca);
}

void Objeto::estPosicion(int px, int py) {
    if (tipo == TIPO_TABLA) {
        x = px;
        y = py;
        grupo->mover(px == 0 ? 1 : px, py == 0 ? 1 : py);
        return;
    }
    grupo->mover(px, py);
    x = px;
    y = py;
}

void Objeto::dispararEvento(int codigo, const DatosEvento *datos) {
    // An object that a routine destroyed meanwhile (the page changed) raises nothing: its
    // number may already name an object of the new page.
    if (!vivo || vista->obtObjeto(indice) != this) return;
    vista->dispararEvento(indice, codigo, datos);
}

void Objeto::vigilarImagen(const wxBitmap &fuente, const wxBitmap &mostrada) {
    if (sinImagenAvisado_ || !fuente.IsOk() || mostrada.IsOk() || ancho < 1 || alto < 1) return;
    sinImagenAvisado_ = true;
    avisarLimite("la imagen del objeto \"" + nombre + "\" es demasiado grande para mostrarse");
}

bool Objeto::punteroPropio() const {
    return cursor != vista->punteroAplicacion || ficheroCursor != vista->ficheroPunteroAplicacion;
}

void Objeto::aplicarPuntero() {
    if (punteroPropio()) vista->estPuntero(cursor, ficheroCursor);
}

void Objeto::restaurarPunteroAplicacion() {
    if (punteroPropio()) vista->estPuntero(vista->punteroAplicacion, vista->ficheroPunteroAplicacion);
}

void ObjetoDePanel::estActivoConForma(DragShape *forma, bool a, int ancho, int alto) {
    if (a) {
        arrastrable = 0;
        forma->visible = false;
        vista->redibujarForma(forma);
        forma->estBitmap(wxNullBitmap);
    } else {
        arrastrable = 1;
        vista->estPunteroPagina();
        forma->estBitmap(vista->crearBitmapVacio(ancho, alto));
        forma->visible = true;
        vista->redibujarForma(forma);
    }
    activo = a ? 1 : 0;
}

void ObjetoDePanel::redibujarEnSuSitio(DragShape *forma) {
    vista->redibujarForma(forma);
    vista->redibujarRectangulo(forma->obtRectangulo());
}

void ObjetoDePanel::avisarVisibilidad(bool v) {
    if constexpr (!kConstruccionEditor) {
        dispararEvento(v ? EV_SHOW : EV_HIDE);
        dispararEvento(EV_CHANGE);
    }
}

void ObjetoDePanel::avisarDimensiones() {
    if constexpr (!kConstruccionEditor) {
        dispararEvento(EV_RESIZE);
        dispararEvento(EV_CHANGE);
    }
}
