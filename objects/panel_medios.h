// The media panels: a panel window, child of the page view, holding a media control (the
// seam of objects/medios.h), the name of the file it plays and a retry timer. Playing asks
// the control to play once a second, up to six ticks, until the medium plays; a medium that
// starts playing stops the timer at once.
//
// PanelBaseVideo is the panel of a video object, whose media events become the object's
// ("loadfile", "play", "pause", "stop", "finished", "changestate"). PanelBaseSonido is the
// same panel without an object, for the runtime's script sounds: its events are the
// sound's, by the name it was made with ("sload_<name>", "splay_<name>" ...), raised through
// the page view it was made on (only while a book plays).
//
//     auto *sonido = new PanelBaseSonido(*proyectorActual, "musica", "musica.wav",
//                                        wxPoint(-1000, -1000), wxSize(100, 100));
//     sonido->reproducir();             // "splay_musica" once it plays
//     ...
//     sonido->retirar();                // from the script instance's finalize
//
// A panel is never deleted from inside one of its own events (its media control is the
// window that event came to): retirar silences it at once and deletes it later.
#pragma once

#include <cstdint>
#include <string>

#include <wx/timer.h>

#include "objects/medios.h"
#include "objects/panel_base.h"

class wxButton;
class wxSlider;

class PanelBaseMedios : public PanelObjeto {
public:
    // Loads the file (a CP1252 path) when it is not empty.
    PanelBaseMedios(Proyector &vista, const std::string &fichero, const wxPoint &pos,
                    const wxSize &size);
    ~PanelBaseMedios() override;

    // Resumes a paused medium; otherwise loads the panel's file again (a playing medium
    // starts over) and starts the retry timer.
    void reproducir();
    bool pausar() { return medio.pausar(); }
    bool detener() { return medio.detener(); }
    // The panel keeps the name; the file is loaded when it is there.
    bool cargar(const std::string &fichero);
    // The panel keeps the name; nothing is loaded until the medium is played.
    void estFichero(const std::string &fichero) { fichero_ = fichero; }
    const std::string &fichero() const { return fichero_; }
    // A volume to apply when a file is loaded (now, when one is).
    void estVolumenInicial(double volumen);
    // The player controls of this panel, a strip along its bottom edge: 0 none, 1
    // play/pause and stop, 2 a volume slider, 3 both. (The toolkit's control has none of
    // its own here.)
    bool mostrarControles(int opciones);
    int controles() const { return controles_; }
    // The panel's and the medium's size.
    void estTamano(int ancho, int alto);
    // One tick of the retry timer.
    void reintentarReproduccion();
    // Stops the medium and the timers, and raises nothing more: the panel's owner is going.
    void detenerTodo();
    // detenerTodo, hidden, and deleted once the event loop runs again (or with its parent,
    // whichever comes first). For a panel that nothing else deletes (a script's sound).
    void retirar();

    ControlMedios medio;
    wxTimer reintento;
    int32_t ticks = 0;

protected:
    // What the medium did, for the owner to raise.
    virtual void alSuceso(SucesoMedio s) = 0;

private:
    void colocar();
    void alBotonReproducir();

    std::string fichero_;
    double volumenInicial_ = -1;
    int controles_ = 0;
    wxPanel *tira_ = nullptr;
    wxButton *botonReproducir_ = nullptr;
    wxButton *botonDetener_ = nullptr;
    wxSlider *volumen_ = nullptr;
};

class PanelBaseVideo : public PanelBaseMedios {
public:
    using PanelBaseMedios::PanelBaseMedios;

protected:
    void alSuceso(SucesoMedio s) override;
};

class PanelBaseSonido : public PanelBaseMedios {
public:
    PanelBaseSonido(Proyector &vista, const std::string &nombre, const std::string &fichero,
                    const wxPoint &pos, const wxSize &size);

    const std::string nombre;

protected:
    void alSuceso(SucesoMedio s) override;
};
