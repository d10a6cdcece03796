// The toolkit event classes (wxevent and below, wxtimerevent) and the binding of script
// routines to toolkit events of windows (the engine's connect and disconnect).
//
// The native of every event instance is a `wxEvent *`; a method casts it to the class it
// needs (category 6 when the event is of another kind, as for one without a native). An
// instance made with `New` owns its event; the one a connected routine receives wraps the
// toolkit's own event, which lives only during the call: the engine then takes the native
// away, and its finalize never frees it.
#include <algorithm>
#include <cstdio>
#include <vector>

#include <wx/calctrl.h>
#include <wx/dc.h>
#include <wx/dialup.h>
#include <wx/frame.h>
#include <wx/laywin.h>
#include <wx/timer.h>

#include "engine/call.h"
#include "engine/error.h"
#include "engine/lib_program.h"
#include "player/reproductor.h"
#include "runtime/classes/eventos_wx.h"
#include "runtime/classes/lienzo.h"
#include "runtime/classes/miembros.h"

namespace {

float f(long n) { return static_cast<float>(n); }

// The toolkit's events being handed to connected routines, innermost last.
std::vector<const wxEvent *> &enCurso() {
    static std::vector<const wxEvent *> v;
    return v;
}

bool enCursoContiene(const void *e) {
    const auto &v = enCurso();
    return std::find(v.begin(), v.end(), e) != v.end();
}

// Me's event as a T; category 6 when it has none or it is of another kind.
template <class T>
T &evento(const MetodoWx &m) {
    // Through wxObject: an instance made by wxobject's inherited `new` holds a plain one.
    auto *t = dynamic_cast<T *>(static_cast<wxObject *>(m.nativoYo()));
    if (!t) [[unlikely]]
        objetoInexistente(m.instancia() ? m.instancia()->cls->name : "Me");
    return *t;
}

void finalizarEvento() {
    MetodoWx m;
    if (m.poseeNativo() && !enCursoContiene(m.nativoYo())) {
        delete static_cast<wxEvent *>(m.nativoYo());
        m.soltarNativo();
    }
    m.sinResultado();
}

// A row whose wrapper runs with `m` the call and `e` Me's event as a T.
#define FILA_EV(T, nombre, requeridos, opcionales, ...)      \
    {                                                        \
        nombre,                                              \
        [] {                                                 \
            MetodoWx m;                                      \
            [[maybe_unused]] T &e = evento<T>(m);            \
            __VA_ARGS__;                                     \
        },                                                   \
        requeridos, opcionales, ""                           \
    }
#define NUEVO_EV(requeridos, opcionales, ...)               \
    {                                                        \
        "new",                                               \
        [] {                                                 \
            MetodoWx m;                                      \
            m.enlazar(static_cast<wxEvent *>(__VA_ARGS__));  \
            m.sinResultado();                                \
        },                                                   \
        requeridos, opcionales, ""                           \
    }

// An event type argument: 16 bits, then this toolkit's number.
wxEventType tipoArg(const MetodoWx &m, int i, int32_t porDefecto = 0) {
    return tipoEventoWx(m.dado(i) ? tipoEvento16(m.real(i)) : porDefecto);
}
int idArg(const MetodoWx &m, int i) { return m.dado(i) ? m.entero(i) : 0; }

// The sending object: a window as a window (followed, so that its methods check it); any
// other object cannot be followed, and comes back without a native.
void objetoEmisor(MetodoWx &m, wxEvent &e) {
    wxObject *o = e.GetEventObject();
    if (auto *w = dynamic_cast<wxWindow *>(o)) return m.devolverVentana(clase::wxwindow, w);
    m.devolverRef(clase::wxobject, nullptr);
}
void ponerEmisor(MetodoWx &m, wxEvent &e) {
    const wCell *c = m.celda(1);
    m.objeto<wxObject>(1, clase::wxobject);  // the class check
    e.SetEventObject(c->type == W_OBJECT ? objetoWx(c->object) : nullptr);
    m.sinResultado();
}

// setstring: the text at a native value's address (Nothing: the empty text).
void ponerTexto(MetodoWx &m, wxCommandEvent &e) {
    const auto *texto = static_cast<const char *>(m.valorNativo(1));
    e.SetString(texto ? aWx(texto) : wxString());
    m.sinResultado();
}

}  // namespace

const MiembroClase kMiembrosEvento[] = {
    {"finalize", finalizarEvento, 0, 0, ""},
    FILA_EV(wxEvent, "geteventobject", 0, 0, objetoEmisor(m, e)),
    FILA_EV(wxEvent, "geteventtype", 0, 0, m.devolverNumero(f(tipoEventoScript(e.GetEventType())))),
    FILA_EV(wxEvent, "getid", 0, 0, m.devolverNumero(f(e.GetId()))),
    FILA_EV(wxEvent, "getskipped", 0, 0, m.devolverBandera(e.GetSkipped())),
    FILA_EV(wxEvent, "gettimestamp", 0, 0, m.devolverNumero(f(e.GetTimestamp()))),
    FILA_EV(wxEvent, "seteventobject", 1, 1, ponerEmisor(m, e)),
    FILA_EV(wxEvent, "seteventtype", 1, 1, e.SetEventType(tipoArg(m, 1)); m.sinResultado()),
    FILA_EV(wxEvent, "setid", 1, 1, e.SetId(m.entero(1)); m.sinResultado()),
    FILA_EV(wxEvent, "settimestamp", 1, 1, e.SetTimestamp(m.entero(1)); m.sinResultado()),
    FILA_EV(wxEvent, "skip", 0, 1, e.Skip(!m.dado(1) || m.bandera(1)); m.sinResultado()),
    {},
};

const MiembroClase kMiembrosEventoTemporizador[] = {
    {"finalize", finalizarEvento, 0, 0, ""},
    FILA_EV(wxTimerEvent, "getinterval", 0, 0, m.devolverNumero(f(e.GetInterval()))),
    {},
};

const MiembroClase kMiembrosEventoOrden[] = {
    {"finalize", finalizarEvento, 0, 0, ""},
    NUEVO_EV(0, 2, new wxCommandEvent(tipoArg(m, 1), idArg(m, 2))),
    // The client data is kept but never given back.
    FILA_EV(wxCommandEvent, "getclientdata", 0, 0, m.sinResultado()),
    FILA_EV(wxCommandEvent, "getextralong", 0, 0, m.devolverNumero(f(e.GetExtraLong()))),
    FILA_EV(wxCommandEvent, "getint", 0, 0, m.devolverNumero(f(e.GetInt()))),
    FILA_EV(wxCommandEvent, "getselection", 0, 0, m.devolverNumero(f(e.GetInt()))),
    FILA_EV(wxCommandEvent, "getstring", 0, 0, m.devolverTextoWx(e.GetString())),
    FILA_EV(wxCommandEvent, "ischecked", 0, 0, m.devolverBandera(e.GetInt() != 0)),
    FILA_EV(wxCommandEvent, "isselection", 0, 0, m.devolverBandera(e.GetExtraLong() != 0)),
    FILA_EV(wxCommandEvent, "setclientdata", 1, 1, e.SetClientData(m.nativo(1)); m.sinResultado()),
    FILA_EV(wxCommandEvent, "setextralong", 1, 1, e.SetExtraLong(m.entero(1)); m.sinResultado()),
    FILA_EV(wxCommandEvent, "setint", 1, 1, e.SetInt(m.entero(1)); m.sinResultado()),
    FILA_EV(wxCommandEvent, "setstring", 1, 1, ponerTexto(m, e)),
    {},
};

const MiembroClase kMiembrosEventoAviso[] = {
    {"finalize", finalizarEvento, 0, 0, ""},
    NUEVO_EV(0, 2, new wxNotifyEvent(m.dado(1) ? tipoArg(m, 1) : wxEVT_NULL, idArg(m, 2))),
    FILA_EV(wxNotifyEvent, "isallowed", 0, 0, m.devolverBandera(e.IsAllowed())),
    FILA_EV(wxNotifyEvent, "veto", 0, 0, e.Veto(); m.sinResultado()),
    {},
};

const MiembroClase kMiembrosEventoActivar[] = {
    {"finalize", finalizarEvento, 0, 0, ""},
    NUEVO_EV(0, 3, new wxActivateEvent(tipoArg(m, 1), !m.dado(2) || m.bandera(2), idArg(m, 3))),
    FILA_EV(wxActivateEvent, "getactive", 0, 0, m.devolverBandera(e.GetActive())),
    {},
};

namespace {

// Calendar controls cannot be made by scripts: the event is made without one.
wxEvent *eventoCalendario(const MetodoWx &m) {
    m.objeto<wxWindow>(1, clase::wxcalendarctrl);  // the class check
    auto *e = new wxCalendarEvent;
    e->SetEventType(tipoArg(m, 2));
    return e;
}

}  // namespace

const MiembroClase kMiembrosEventoCalendario[] = {
    {"finalize", finalizarEvento, 0, 0, ""},
    NUEVO_EV(2, 2, eventoCalendario(m)),
    // A reference into the event: its class has no methods.
    FILA_EV(wxCalendarEvent, "getdate", 0, 0, m.devolverRef(clase::wxdatetime, const_cast<wxDateTime *>(&e.GetDate()))),
    FILA_EV(wxCalendarEvent, "getweekday", 0, 0, m.devolverNumero(f(e.GetWeekDay()))),
    {},
};

const MiembroClase kMiembrosEventoDisposicion[] = {
    {"finalize", finalizarEvento, 0, 0, ""},
    NUEVO_EV(0, 1, new wxCalculateLayoutEvent(idArg(m, 1))),
    FILA_EV(wxCalculateLayoutEvent, "getflags", 0, 0, m.devolverNumero(f(e.GetFlags()))),
    FILA_EV(wxCalculateLayoutEvent, "getrect", 0, 0, m.devolverRect(e.GetRect())),
    FILA_EV(wxCalculateLayoutEvent, "setflags", 1, 1, e.SetFlags(m.entero(1)); m.sinResultado()),
    FILA_EV(wxCalculateLayoutEvent, "setrect", 1, 1, e.SetRect(m.rect(1)); m.sinResultado()),
    {},
};

const MiembroClase kMiembrosEventoCerrar[] = {
    {"finalize", finalizarEvento, 0, 0, ""},
    NUEVO_EV(0, 2, new wxCloseEvent(tipoArg(m, 1), idArg(m, 2))),
    FILA_EV(wxCloseEvent, "canveto", 0, 0, m.devolverBandera(e.CanVeto())),
    // Only session ends log off (the toolkit asserts when a window's close is asked).
    FILA_EV(wxCloseEvent, "getloggingoff", 0, 0,
            m.devolverBandera(e.GetEventType() != wxEVT_CLOSE_WINDOW && e.GetLoggingOff())),
    FILA_EV(wxCloseEvent, "setcanveto", 1, 1, e.SetCanVeto(m.bandera(1)); m.sinResultado()),
    FILA_EV(wxCloseEvent, "setloggingoff", 1, 1, e.SetLoggingOff(m.bandera(1)); m.sinResultado()),
    // An event that may not be vetoed keeps its state (the toolkit asserts otherwise).
    FILA_EV(wxCloseEvent, "veto", 0, 1, if (e.CanVeto()) e.Veto(!m.dado(1) || m.bandera(1)); m.sinResultado()),
    {},
};

const MiembroClase kMiembrosEventoConexion[] = {
    {"finalize", finalizarEvento, 0, 0, ""},
    NUEVO_EV(2, 2, new wxDialUpEvent(m.bandera(1), m.bandera(2))),
    FILA_EV(wxDialUpEvent, "isconnectedevent", 0, 0, m.devolverBandera(e.IsConnectedEvent())),
    FILA_EV(wxDialUpEvent, "isownevent", 0, 0, m.devolverBandera(e.IsOwnEvent())),
    {},
};

const MiembroClase kMiembrosEventoSoltar[] = {
    {"finalize", finalizarEvento, 0, 0, ""},
    FILA_EV(wxDropFilesEvent, "getfiles", 0, 0,
            m.devolverTextoWx(e.GetNumberOfFiles() > 0 ? e.GetFiles()[0] : wxString())),
    FILA_EV(wxDropFilesEvent, "getnumberoffiles", 0, 0, m.devolverNumero(f(e.GetNumberOfFiles()))),
    FILA_EV(wxDropFilesEvent, "getposition", 0, 0, m.devolverPunto(e.GetPosition())),
    {},
};

const MiembroClase kMiembrosEventoBorrar[] = {
    {"finalize", finalizarEvento, 0, 0, ""},
    NUEVO_EV(0, 2, new wxEraseEvent(idArg(m, 1), m.dado(2) ? static_cast<wxDC *>(dcDeLienzo(m.objeto<void>(2, clase::wxdc))) : nullptr)),
    FILA_EV(wxEraseEvent, "getdc", 0, 0, devolverLienzoPrestado(m, e.GetDC())),
    {},
};

const MiembroClase kMiembrosEventoFoco[] = {
    {"finalize", finalizarEvento, 0, 0, ""},
    NUEVO_EV(0, 2, new wxFocusEvent(tipoArg(m, 1), idArg(m, 2))),
    {},
};

const MiembroClase kMiembrosEventoTecla[] = {
    {"finalize", finalizarEvento, 0, 0, ""},
    NUEVO_EV(1, 1, new wxKeyEvent(tipoArg(m, 1))),
    FILA_EV(wxKeyEvent, "altdown", 0, 0, m.devolverBandera(e.AltDown())),
    FILA_EV(wxKeyEvent, "controldown", 0, 0, m.devolverBandera(e.ControlDown())),
    FILA_EV(wxKeyEvent, "metadown", 0, 0, m.devolverBandera(e.MetaDown())),
    FILA_EV(wxKeyEvent, "shiftdown", 0, 0, m.devolverBandera(e.ShiftDown())),
    // Control or alt; meta and shift do not count.
    FILA_EV(wxKeyEvent, "hasmodifiers", 0, 0, m.devolverBandera(e.ControlDown() || e.AltDown())),
    FILA_EV(wxKeyEvent, "getkeycode", 0, 0, m.devolverNumero(f(e.GetKeyCode()))),
    FILA_EV(wxKeyEvent, "getx", 0, 0, m.devolverNumero(f(e.GetX()))),
    FILA_EV(wxKeyEvent, "gety", 0, 0, m.devolverNumero(f(e.GetY()))),
    FILA_EV(wxKeyEvent, "getposition", 0, 0, m.devolverPunto(e.GetPosition())),
    FILA_EV(wxKeyEvent, "getpositionxy", 0, 0, m.devolverNumeros({f(e.GetX()), f(e.GetY())})),
    FILA_EV(wxKeyEvent, "getpositionx", 0, 0, m.devolverNumero(f(e.GetX()))),
    FILA_EV(wxKeyEvent, "getpositiony", 0, 0, m.devolverNumero(f(e.GetY()))),
    {},
};

const MiembroClase kMiembrosEventoReposo[] = {
    {"finalize", finalizarEvento, 0, 0, ""},
    NUEVO_EV(0, 0, new wxIdleEvent),
    FILA_EV(wxIdleEvent, "morerequested", 0, 0, m.devolverBandera(e.MoreRequested())),
    FILA_EV(wxIdleEvent, "requestmore", 0, 1, e.RequestMore(!m.dado(1) || m.bandera(1)); m.sinResultado()),
    {},
};

const MiembroClase kMiembrosEventoIniciarDialogo[] = {
    {"finalize", finalizarEvento, 0, 0, ""},
    NUEVO_EV(0, 1, new wxInitDialogEvent(idArg(m, 1))),
    {},
};

namespace {

// ---- connect and disconnect ----

// What a binding carries to its handler: the routine to call, the instance whose method it
// is (kept alive while bound), and for a binding without an id the window whose own command
// events it takes.
struct DatosConexion : wxObject {
    DatosConexion(wSymbol *r, wObject *yo, const wxWindow *v) : enlace{r, yo}, ventana(v) {
        if (yo) yo->refCount++;
    }
    // Let go when the binding goes while the runtime runs; when the program ends the
    // instance stays (nothing of the script may run while the toolkit closes down).
    ~DatosConexion() override {
        if (!enlace.me || !marcoAplicacion || marcoAplicacion->IsBeingDeleted()) return;
        wCell c{};
        wCellSetObject(&c, enlace.me);
        wErrorGuard([&] { wCellClear(&c); });
    }
    DatosConexion(const DatosConexion &) = delete;
    DatosConexion &operator=(const DatosConexion &) = delete;
    wEventCallback enlace;
    const wxWindow *ventana;
};

void alEventoConectado(wxEvent &e) {
    // Nothing runs once the main frame goes.
    if (!marcoAplicacion || marcoAplicacion->IsBeingDeleted()) return;
    const auto *datos = static_cast<const DatosConexion *>(e.GetEventUserData());
    if (!datos) return;
    // Bound without an id: the window's own events only (command events of its children
    // come up to it too, and pass on).
    if (datos->ventana && e.IsCommandEvent() && e.GetId() != datos->ventana->GetId()) return e.Skip();
    EnEventoToolkit enEvento;
    enCurso().push_back(&e);
    struct Quitar {
        ~Quitar() { enCurso().pop_back(); }
    } quitar;
    // The toolkit called us: an error the routine does not catch ends the program here,
    // never crossing the toolkit's frames.
    wErrorGuard([&] { wCallEventCallback(&datos->enlace, e.GetEventType(), &e, nullptr); });
    std::fflush(stdout);
}

// The window a connect or disconnect names: one a script can reach, still alive.
wxWindow &ventanaConectada(void *ventana, const char *quien) {
    if (!ventana) wErrorRaise(W_ERR_CONVERSION, "%s: object handle is null", quien);
    auto *w = static_cast<wxWindow *>(ventana);
    if (!ventanaViva(w)) objetoInexistente(nombreClase(clase::wxwindow));
    return *w;
}

void conectar(int conId, int32_t id, void *ventana, int32_t tipo, wSymbol *rutina, wObject *instancia) {
    wxWindow &w = ventanaConectada(ventana, "wConnect");
    if (rutina->required != 1 || rutina->optional != 0 || rutina->varArgs)
        wErrorRaise(W_ERR_ARGCOUNT, "The callback routine %s must take 1 arg, not %d", rutina->name, rutina->required);
    // Without an id the window's own events: those sent to it carry various ids (an idle
    // event none), so the handler checks command events itself.
    w.Bind(wxEventTypeTag<wxEvent>(tipoEventoWx(tipo)), alEventoConectado, conId ? id : wxID_ANY, wxID_ANY,
           new DatosConexion(rutina, instancia, conId ? nullptr : &w));
}

void desconectar(int32_t id, int conId, void *ventana, int32_t tipo) {
    wxWindow &w = ventanaConectada(ventana, "wDisconnect");
    w.Unbind(wxEventTypeTag<wxEvent>(tipoEventoWx(tipo)), alEventoConectado, conId && id != -1 ? id : wxID_ANY,
             wxID_ANY);
}

// The class of each event type a connected routine receives (wxevent for the others).
void registrarClasesDeEventos() {
    const struct {
        wxEventType tipo;
        clase::Id clase;
    } filas[] = {
        {wxEVT_KEY_DOWN, clase::wxkeyevent},
        {wxEVT_KEY_UP, clase::wxkeyevent},
        {wxEVT_CHAR, clase::wxkeyevent},
        {wxEVT_CHAR_HOOK, clase::wxkeyevent},
        {wxEVT_ERASE_BACKGROUND, clase::wxeraseevent},
        {wxEVT_ACTIVATE, clase::wxactivateevent},
        {wxEVT_ACTIVATE_APP, clase::wxactivateevent},
        {wxEVT_CLOSE_WINDOW, clase::wxcloseevent},
        {wxEVT_END_SESSION, clase::wxcloseevent},
        {wxEVT_QUERY_END_SESSION, clase::wxcloseevent},
        {wxEVT_SET_FOCUS, clase::wxfocusevent},
        {wxEVT_KILL_FOCUS, clase::wxfocusevent},
        {wxEVT_IDLE, clase::wxidleevent},
        {wxEVT_INIT_DIALOG, clase::wxinitdialogevent},
        {wxEVT_DROP_FILES, clase::wxdropfilesevent},
        {wxEVT_TIMER, clase::wxtimerevent},
        {wxEVT_SIZE, clase::wxsizeevent},
        {wxEVT_MOVE, clase::wxmoveevent},
        {wxEVT_PAINT, clase::wxpaintevent},
        {wxEVT_MENU_OPEN, clase::wxmenuevent},
        {wxEVT_MENU_CLOSE, clase::wxmenuevent},
        {wxEVT_MENU_HIGHLIGHT, clase::wxmenuevent},
        {wxEVT_SYS_COLOUR_CHANGED, clase::wxsyscolourchangedevent},
        {wxEVT_UPDATE_UI, clase::wxupdateuievent},
        {wxEVT_LEFT_DOWN, clase::wxmouseevent},
        {wxEVT_LEFT_UP, clase::wxmouseevent},
        {wxEVT_MIDDLE_DOWN, clase::wxmouseevent},
        {wxEVT_MIDDLE_UP, clase::wxmouseevent},
        {wxEVT_RIGHT_DOWN, clase::wxmouseevent},
        {wxEVT_RIGHT_UP, clase::wxmouseevent},
        {wxEVT_MOTION, clase::wxmouseevent},
        {wxEVT_ENTER_WINDOW, clase::wxmouseevent},
        {wxEVT_LEAVE_WINDOW, clase::wxmouseevent},
        {wxEVT_LEFT_DCLICK, clase::wxmouseevent},
        {wxEVT_MIDDLE_DCLICK, clase::wxmouseevent},
        {wxEVT_RIGHT_DCLICK, clase::wxmouseevent},
        {wxEVT_MOUSEWHEEL, clase::wxmouseevent},
        {wxEVT_SCROLL_TOP, clase::wxscrollevent},
        {wxEVT_SCROLL_BOTTOM, clase::wxscrollevent},
        {wxEVT_SCROLL_LINEUP, clase::wxscrollevent},
        {wxEVT_SCROLL_LINEDOWN, clase::wxscrollevent},
        {wxEVT_SCROLL_PAGEUP, clase::wxscrollevent},
        {wxEVT_SCROLL_PAGEDOWN, clase::wxscrollevent},
        {wxEVT_SCROLL_THUMBTRACK, clase::wxscrollevent},
        {wxEVT_SCROLL_THUMBRELEASE, clase::wxscrollevent},
        {wxEVT_SCROLL_CHANGED, clase::wxscrollevent},
    };
    wEventClassSet(-1, simboloClase(clase::wxevent));
    for (const auto &fila : filas) wEventClassSet(fila.tipo, simboloClase(fila.clase));
    // The command events of the script numbers' table.
    for (int32_t n = 1; n <= 18; ++n) {
        const wxEventType t = tipoEventoWx(n);
        if (t != n) wEventClassSet(t, simboloClase(clase::wxcommandevent));
    }
    for (int32_t n = 500; n <= 506; ++n) wEventClassSet(tipoEventoWx(n), simboloClase(clase::wxcommandevent));
}

}  // namespace

bool pintandoVentana(const wxWindow *w) {
    // GTK sets a window's paint context only while its paint event is being handled, which
    // is exactly when the toolkit lets a paint DC of it be made (it asserts otherwise). A
    // paint event a script made and sent itself does not count.
#ifdef __WXGTK3__
    return const_cast<wxWindow *>(w)->GTKPaintContext() != nullptr;
#else
    for (const wxEvent *e : enCurso())
        if (e->GetEventType() == wxEVT_PAINT && e->GetEventObject() == w) return true;
    return false;
#endif
}

void instalarEventos() {
    registrarClasesDeEventos();
    wConnectHook = conectar;
    wDisconnectHook = desconectar;
}
