/*
 * Runs a timer object on a hidden panel and shows a clock picture for it. Starting, stopping and
 * the running state go to the panel; showing and redrawing go to the picture. After destruir the
 * panel is null, and the three timer calls then do nothing or report false.
 */
#include "objects/vista_timer.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

#include "book/registros.h"
#include "engine/stack.h"
#include "objects/panel_timer.h"
#include "objects/tipos.h"
#include "player/drag_shape.h"
#include "player/grupo.h"
#include "player/proyector.h"
#include "player/texto_wx.h"

namespace {

// The clock picture, beside the program.
constexpr const char *kIcono = "recursos/eventos/reloj";

wxBitmap iconoReloj(Proyector &vista) {
    const wxString carpeta = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    const wxBitmap b = vista.cargarImagen(deWx(carpeta) + "/" + kIcono);
    // A picture that cannot be loaded becomes an empty bitmap of the clock's size, so the timer
    // still gets its form.
    return b.IsOk() ? b : vista.crearBitmapVacio(DIMENSION_RELOJ, DIMENSION_RELOJ);
}

}  // namespace

VistaTimer::VistaTimer(Proyector &v, PTimer &t) : VistaControl(v, t) {
    forma = formaDeControl(v, t, iconoReloj(v), t.x, t.y);
    panel = new PanelBaseTimer(v, wxPoint(t.x, t.y));
    panel->vincular(&t);
    t.grupo->agregar({panel, PARTE_VENTANA});
}

bool VistaTimer::iniciar(int ms) {
    if (!panel) return false;
    panel->iniciar(ms);
    return true;
}

void VistaTimer::detener() {
    if (panel) panel->detener();
}

bool VistaTimer::enMarcha() const { return panel && panel->enMarcha(); }

void VistaTimer::mostrarIcono(bool visible) {
    forma->visible = visible;
    vista_.redibujarForma(forma);
}

void VistaTimer::redibujar() { vista_.redibujarForma(forma); }

void VistaTimer::destruir() {
    // The clock stops first. The group is emptied before the panel is retired because it holds a
    // pointer to it, and the null set last is what iniciar, detener and enMarcha test.
    detener();
    forma->Destroy();
    objeto_.grupo->vaciar();
    retirarVentana(panel);
    panel = nullptr;
}

PTimer *crearReloj(Proyector &vista, const char *nombre, int x, int y, int modo) {
    return conVista<VistaTimer>(vista, *new PTimer(vista, nombre, x, y), modo);
}

Objeto *relojDesdeRegistro(Proyector &vista, RegistroObjeto &r, int modo) {
    PTimer *t = crearReloj(vista, r.nombre, X_CREACION, Y_CREACION, modo);
    // A record without timer properties keeps the interval the object was made with.
    if (const PropiedadesReloj *p = r.propiedadesDe<PropiedadesReloj>()) t->estIntervalo(p->intervalo);
    return t;
}

// zscrearreloj (name, x, y): a stopped timer of 1000 ms.
Objeto *relojDesdeScript(Proyector &vista) {
    const int y = wStackPopInt();
    const int x = wStackPopInt();
    const std::string nombre = wStackPopString();
    return crearReloj(vista, nombre.c_str(), x, y, 1);
}
