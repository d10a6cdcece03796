// The timer's window side: the hidden panel that owns the toolkit's timer and the clock
// picture that stands for the timer in design state, which do what the timer's state
// (objects/timer.h) asks through LadoTimer, and the roads that make a timer on the page
// view (a record, a script, the script class).
#pragma once

#include "objects/timer.h"
#include "objects/vista_control.h"

class PanelBaseTimer;

class VistaTimer : public VistaControl<LadoTimer, PTimer, PanelBaseTimer> {
public:
    // Makes the clock picture and the panel on the timer's point, both parts of its group.
    VistaTimer(Proyector &vista, PTimer &timer);

    bool iniciar(int ms) override;
    void detener() override;
    bool enMarcha() const override;
    void mostrarIcono(bool visible) override;
    void redibujar() override;
    void destruir() override;
};

// The window side of a timer made on the page view.
inline VistaTimer &vistaTimer(const PTimer &t) { return static_cast<VistaTimer &>(*t.lado); }

PTimer *crearReloj(Proyector &vista, const char *nombre, int x, int y, int modo);
// The page builder's road for a timer record.
Objeto *relojDesdeRegistro(Proyector &vista, RegistroObjeto &registro, int modo);
// zscrearreloj (creacion.h): pops name, x, y.
Objeto *relojDesdeScript(Proyector &vista);
