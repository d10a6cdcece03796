// What every toolkit wrapper class has in common (windows, drawing, events, images,
// dialogs): the call of a wrapper as `MetodoWx`, which adds to `Metodo` the crossing of
// texts into the toolkit, windows as receivers and arguments, and raw native values; the
// live-window registry behind the "no native object" check; and the table of event types.
//
//     // wxwindow.settooltip(text)
//     void ponerAyuda() {
//         MetodoWx m;
//         m.yoVentana().SetToolTip(m.textoWx(1));   // category 6 once the window is gone
//         m.sinResultado();
//     }
//     // wxwindow.getparent(): a reference; Nothing's twin (an instance without a native
//     // object) when the window has no parent
//     void padre() {
//         MetodoWx m;
//         m.devolverVentana(clase::wxwindow, m.yoVentana().GetParent());
//     }
//     // wxframe.settitle(text)
//     void titulo() {
//         MetodoWx m;
//         m.yoVentana<wxFrame>().SetTitle(m.textoWx(1));
//         m.sinResultado();
//     }
//
// The native of every instance of `wxwindow` or a class below it is a `wxWindow *` (never
// a pointer to a subclass): `yoVentana<T>()` casts down from it. A window is live from the
// moment a wrapper makes it or hands it to a script until the toolkit destroys it
// (wxEVT_DESTROY) or starts to (a deferred `Destroy`); any method on it afterwards raises
// category 6 "El objeto %s no existe" with the instance's class name, as a method on an
// instance without a native object does.
//
// Ownership: `devolverNuevo` gives an instance that owns its native (its finalize frees
// it); `devolverRef` and `devolverVentana` give references, which no finalize frees, also
// the one that an explicit destruction runs (`poseeNativo()` tells a finalize which it has).
#pragma once

#include <cstdint>
#include <string_view>

#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/window.h>

#include "player/texto_wx.h"
#include "runtime/classes/enlace.h"
#include "runtime/classes/valores.h"

// ---- live windows ----

// Starts following a window (once): from now on it counts as live until its destruction.
void seguirVentana(wxWindow *w);
// Stops following a window that is about to go (later methods on it raise category 6).
void olvidarVentana(const wxWindow *w);
// The window is live: followed, not destroyed, not being deleted.
bool ventanaViva(const wxWindow *w);
// Nesting depth of connected routines and dialogs run from the toolkit: a window destroyed
// meanwhile may be inside its own handler, so it goes at the next idle time instead.
int profundidadEventos();
struct EnEventoToolkit {
    EnEventoToolkit();
    ~EnEventoToolkit();
    EnEventoToolkit(const EnEventoToolkit &) = delete;
    EnEventoToolkit &operator=(const EnEventoToolkit &) = delete;
};

// ---- toolkit objects ----

// An instance's native as a toolkit object, for wxobject's methods (which every class
// below wxobject inherits): null when it has none or when its class keeps something else
// (zsfuente keeps the script's numbers). A family whose classes below wxobject keep toolkit
// objects adds a row to the table in envoltura.cpp.
wxObject *objetoWx(const wObject *instancia);

// Whether a paint event of that window is now being handled (a paint DC of it can be made
// only then).
bool pintandoVentana(const wxWindow *w);

// ---- event types ----

// Script event type numbers (those of the toolkit generation the scripts were written
// for) to this toolkit's, and back. A number the table lacks is used as it is, so a script
// may also give this toolkit's own numbers.
wxEventType tipoEventoWx(int32_t tipoScript);
int32_t tipoEventoScript(wxEventType tipo);
// An event type as the event classes take it: a 16-bit signed integer; a value outside
// -32768..32767 becomes -32768.
int32_t tipoEvento16(float numero);

// ---- the call of a toolkit wrapper ----

class MetodoWx : public Metodo {
public:
    // A text argument as a toolkit string (CP1252 -> wxString).
    wxString textoWx(int i) const { return aWx(texto(i)); }
    // A toolkit string as the result (wxString -> CP1252).
    void devolverTextoWx(const wxString &s) const { devolverTexto(deWx(s)); }

    // Me's window; category 6 when Me has none or it is gone.
    wxWindow &yoVentana() const;
    // The same as a subclass of wxWindow (a frame, a dialog ...).
    template <class T>
    T &yoVentana() const {
        T *t = dynamic_cast<T *>(&yoVentana());
        if (!t) [[unlikely]]
            objetoInexistente(instancia()->cls->name);
        return *t;
    }
    // A window argument of class c: null for Nothing; category 6 for a window that is gone,
    // category 2 for a value of another class (as objeto does).
    wxWindow *ventana(int i, clase::Id c = clase::wxwindow) const;
    // A window result (a reference, never finalized): followed from now on; an instance
    // without a native object for a null window.
    void devolverVentana(clase::Id c, wxWindow *w) const;

    // Value arguments as toolkit values: a point, size or rectangle, a colour, a font
    // (category 6 for Nothing); with a default, Nothing or a missing argument gives it.
    wxPoint punto(int i) const;
    wxPoint punto(int i, wxPoint porDefecto) const;
    wxSize dim(int i) const;
    wxSize dim(int i, wxSize porDefecto) const;
    wxRect rect(int i) const;
    wxColour color(int i) const { return valor<wxColour>(i, clase::zscolor); }
    wxFont fuente(int i) const { return fuenteWx(valor<FuenteScript>(i, clase::zsfuente)); }
    // Toolkit values as new value instances.
    void devolverPunto(wxPoint p) const { devolverNuevo(clase::zspunto, new Punto{p.x, p.y}); }
    void devolverDim(wxSize s) const { devolverNuevo(clase::zsdim, new Dim{s.x, s.y}); }
    void devolverRect(const wxRect &r) const {
        devolverNuevo(clase::zsrect, new Rect{r.x, r.y, r.width, r.height});
    }
    void devolverColor(const wxColour &c) const { devolverNuevo(clase::zscolor, new wxColour(c)); }
    void devolverFuente(const wxFont &f) const { devolverNuevo(clase::zsfuente, new FuenteScript(fuenteScriptDeWx(f))); }

    // Whether a finalize may free Me's native: not for a reference nor for none.
    bool poseeNativo() const;
};
