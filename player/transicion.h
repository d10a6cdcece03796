// A page transition on the page view: every 10 ms a frame is composed from a picture of the
// old page and a picture of the new page (player/geometria_transicion.h says where each
// goes) and the page view shows it; when the effect's end condition holds, the frame shows
// the new page's picture while the navigator builds the real page, and then the page view
// shows its page again.
//
// Ptransicion owns its timer and one frame buffer, reused from tick to tick. It is an
// event handler, never a window. The page view paints the frame from its paint handler
// (cuadroVisible); a tick only composes and asks for the repaint.
//
//     transicion.estBitmaps(antes, despues);
//     transicion.estDestino(3, EFECTO_ENTRADA_DERECHA, VELOCIDAD_MEDIA, &entrada);
//     transicion.iniciar(10);
#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/event.h>
#include <wx/image.h>
#include <wx/timer.h>

#include "player/eventos.h"
#include "player/geometria_transicion.h"

class Proyector;

class Ptransicion : public wxEvtHandler {
public:
    explicit Ptransicion(Proyector &vista);
    ~Ptransicion() override;
    Ptransicion(const Ptransicion &) = delete;
    Ptransicion &operator=(const Ptransicion &) = delete;

    // The pictures of the old and the new page (the page view's size).
    void estBitmaps(const wxBitmap &antes, const wxBitmap &despues);
    // The page shown at the end (-1: none), the effect, the speed and the enter event due
    // at the end (null: none); a pending one is replaced.
    void estDestino(int pagina, int efecto, int velocidad, const DatosEvento *entrada);
    // Starts ticking every `ms` milliseconds. A transition already running goes on from the
    // tick it has reached, with what was set meanwhile.
    void iniciar(int ms);
    // Stops without showing the page: its enter event is dropped and the page view shows
    // its page again.
    void detener();
    bool enMarcha() const { return reloj_.IsRunning(); }
    // One tick: the next frame, or the end.
    void avanzar();
    // The end: the new page's picture shows while the navigator builds the page and raises
    // its enter event; then the page view shows its page.
    void terminar();

    // The frame the page view shows instead of its page, null when it shows its page.
    const wxBitmap *cuadroVisible() const { return cuadro_; }
    int obtPaso() const { return paso_; }
    int obtEfecto() const { return efecto_; }
    int obtVelocidad() const { return velocidad_; }

private:
    void alTemporizador(wxTimerEvent &evento);
    void componer(const CuadroTransicion &c);
    const wxImage &imagen(bool nueva);

    Proyector &vista_;
    wxTimer reloj_;
    wxBitmap antes_;
    wxBitmap despues_;
    // The pictures as images, made on the first tick that scales them.
    wxImage imagenAntes_;
    wxImage imagenDespues_;
    wxBitmap lienzo_;  // the frame, the page view's size, reused
    int paso_ = 0;
    int paginaDestino_ = -1;
    int efecto_ = EFECTO_ENTRADA_DERECHA;
    int velocidad_ = VELOCIDAD_MEDIA;
    // The enter event due at the end; null when none is.
    std::unique_ptr<DatosEvento> entrada_;
    const wxBitmap *cuadro_ = nullptr;  // what the page view shows: lienzo_, despues_ or none
};
