#include "objects/timer.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

#include "book/registros.h"
#include "objects/panel_timer.h"
#include "objects/tipos.h"
#include "player/drag_shape.h"
#include "player/objeto_ventana.h"
#include "player/proyector.h"
#include "player/texto_wx.h"

namespace {

// The clock picture, beside the program.
constexpr const char *kIcono = "recursos/eventos/reloj";

wxBitmap iconoReloj(Proyector &vista) {
    const wxString carpeta = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    const wxBitmap b = vista.cargarImagen(deWx(carpeta) + "/" + kIcono);
    return b.IsOk() ? b : vista.crearBitmapVacio(DIMENSION_RELOJ, DIMENSION_RELOJ);
}

}  // namespace

PTimer::PTimer(Proyector &v, const char *n, int px, int py) : ObjetoInerte(v, n, px, py, 0) {
    forma = v.crearFormaImagen(iconoReloj(v), this, px, py);
    ancho = DIMENSION_RELOJ;
    alto = DIMENSION_RELOJ;
    panel = new PanelBaseTimer(v, wxPoint(px, py));
    panel->vincular(this);
    grupo->agregar({forma, PARTE_FORMA});
    grupo->agregar({panel, PARTE_VENTANA});
    tipo = TIPO_RELOJ;
    for (int raton : {0, 1, 2, 4}) v.registrarEstadoForma(forma->indice, raton, raton);
    redibujar();
}

void PTimer::redibujar() {
    proyectorDe(*this).redibujarForma(forma);
    dispararEvento(EV_CHANGE);
}

void PTimer::estActivo(bool a) {
    forma->visible = !a;
    proyectorDe(*this).redibujarForma(forma);
    if (!a) detener();
    activo = a ? 1 : 0;
}

void PTimer::iniciar() {
    if (!panel) return;
    panel->iniciar(intervalo);
    intervaloIniciado = intervalo;
}

void PTimer::detener() {
    if (panel) panel->detener();
}

void PTimer::estIntervalo(int ms) {
    intervalo = ms;
    if (enMarcha()) iniciar();
}

int32_t PTimer::enMarcha() const { return panel && panel->enMarcha() ? 1 : 0; }

bool PTimer::Destroy() {
    detener();
    forma->Destroy();
    grupo->vaciar();
    retirarVentana(panel);
    panel = nullptr;
    return true;
}

PTimer *crearReloj(Proyector &vista, const char *nombre, int x, int y, int modo) {
    auto *t = new PTimer(vista, nombre, x, y);
    vista.estActivoObjeto(t, modo != 0);
    return t;
}

Objeto *relojDesdeRegistro(Proyector &vista, RegistroObjeto &r, int modo) {
    PTimer *t = crearReloj(vista, r.nombre, X_CREACION, Y_CREACION, modo);
    if (const PropiedadesReloj *p = r.propiedadesDe<PropiedadesReloj>()) t->estIntervalo(p->intervalo);
    return t;
}
