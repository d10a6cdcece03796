// wxobject, the classes with only a finalizer, and the window classes below wxwindow:
// their constructors (`new`, and `create` for an instance whose window is gone), panels,
// dialogs, frames (MDI and mini frames too), controls, buttons and the find/replace data
// and dialog. wxwindow's own methods are in ventana_metodos.cpp.
//
// Every window is made with the toolkit's constructor of the same arguments, styles and
// names passed as numbers and texts exactly as given (the defaults are the older toolkit's
// numbers, which this one keeps). A window a script made is its instance's own: the
// explicit destruction of that instance destroys it; windows the toolkit or the runtime
// own (the page view, the main frame, a frame's bars) are only referred to.
#include <wx/accel.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/fdrepdlg.h>
#include <wx/frame.h>
#include <wx/icon.h>
#include <wx/log.h>
#include <wx/mdi.h>
#include <wx/menu.h>
#include <wx/minifram.h>
#include <wx/panel.h>
#include <wx/region.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/tooltip.h>
#include <wx/validate.h>

#include "player/proyector.h"
#include "player/reproductor.h"
#include "runtime/classes/miembros.h"
#include "runtime/classes/ventanas.h"

namespace {

float f(int n) { return static_cast<float>(n); }

// ---- finalizers ----

}  // namespace

const MiembroClase kFinalizarAceleradores[] = {{"finalize", liberarNativo<wxAcceleratorTable>, 0, 0, ""}, {}};

const MiembroClase kFinalizarEnteros[] = {{"finalize", liberarNativo<wxArrayInt>, 0, 0, ""}, {}};

const MiembroClase kFinalizarIcono[] = {{"finalize", liberarNativo<wxIcon>, 0, 0, ""}, {}};

const MiembroClase kFinalizarLog[] = {{"finalize", liberarNativo<wxLog>, 0, 0, ""}, {}};

const MiembroClase kFinalizarRegion[] = {{"finalize", liberarNativo<wxRegion>, 0, 0, ""}, {}};

const MiembroClase kFinalizarAyuda[] = {{"finalize", liberarNativo<wxToolTip>, 0, 0, ""}, {}};

const MiembroClase kFinalizarMemoria[] = {{"finalize", liberarNativo<wxMemoryBuffer>, 0, 0, ""}, {}};

namespace {

// ---- wxobject ----

// Only a wxobject of its own gets a toolkit object: a class that inherits this `new` keeps
// natives of another type (a DC keeps its wrapper), so its instance stays without one and
// its methods raise category 6.
void objetoNuevo() {
    MetodoWx m;
    if (m.instancia() && m.instancia()->cls == simboloClase(clase::wxobject)) m.enlazar(new wxObject);
    m.sinResultado();
}

// Me as a toolkit object (null when its native is none or not one).
wxObject *objetoYo(const MetodoWx &m) { return objetoWx(m.instancia()); }

void claseInfo() {
    MetodoWx m;
    wxObject *o = objetoYo(m);
    m.devolverRef(clase::wxclassinfo, o ? const_cast<wxClassInfo *>(o->GetClassInfo()) : nullptr);
}
void datosCompartidos() {
    MetodoWx m;
    wxObject *o = objetoYo(m);
    m.devolverRef(clase::wxobjectrefdata, o ? o->GetRefData() : nullptr);
}
void esDeClase() {
    MetodoWx m;
    wxObject *o = objetoYo(m);
    const auto *info = m.objeto<wxClassInfo>(1, clase::wxclassinfo);
    m.devolverBandera(o && info && o->IsKindOf(info));
}
void compartir() {
    MetodoWx m;
    wxObject *o = objetoYo(m);
    const wCell *c = m.celda(1);
    wxObject *otro = c->type == W_OBJECT && c->object ? objetoWx(c->object) : nullptr;
    m.objeto<wxObject>(1, clase::wxobject);  // the class check
    // Only objects of one kind share data: anything else would read the wrong layout.
    if (o && otro && o != otro && o->GetClassInfo() == otro->GetClassInfo()) o->Ref(*otro);
    m.sinResultado();
}
void ponerDatosCompartidos() {
    MetodoWx m;
    wxObject *o = objetoYo(m);
    auto *d = m.objeto<wxObjectRefData>(1, clase::wxobjectrefdata);
    // The object takes a reference of its own: the data's owner keeps its own.
    if (o && d && o->GetRefData() != d) {
        d->IncRef();
        o->SetRefData(d);
    }
    m.sinResultado();
}
void soltarCompartido() {
    MetodoWx m;
    if (wxObject *o = objetoYo(m)) o->UnRef();
    m.sinResultado();
}

}  // namespace

const MiembroClase kMiembrosObjetoWx[] = {
    {"finalize", liberarNativo<wxObject>, 0, 0, ""},
    {"new", objetoNuevo, 0, 0, ""},
    {"getclassinfo", claseInfo, 0, 0, ""},
    {"getrefdata", datosCompartidos, 0, 0, ""},
    {"iskindof", esDeClase, 1, 1, "info as wxclassinfo"},
    {"ref", compartir, 1, 1, "objeto as wxobject"},
    {"setrefdata", ponerDatosCompartidos, 1, 1, "datos as wxobjectrefdata"},
    {"unref", soltarCompartido, 0, 0, ""},
    {},
};

namespace {

// ---- constructors ----

// A parent that a child window cannot do without (Nothing raises category 6).
wxWindow &padre(const MetodoWx &m, int i, clase::Id c = clase::wxwindow) {
    wxWindow *p = m.ventana(i, c);
    if (!p) objetoInexistente(nombreClase(c));
    return *p;
}
wxString nombreO(const MetodoWx &m, int i, const char *porDefecto) {
    return m.dado(i) ? m.textoWx(i) : wxString::FromAscii(porDefecto);
}
long estiloO(const MetodoWx &m, int i, long porDefecto) { return m.dado(i) ? m.entero(i) : porDefecto; }

constexpr long kEstiloPanel = 0x80000;
constexpr long kEstiloDialogo = 0x20001800;
constexpr long kEstiloMarco = 0x20401E40;
constexpr long kEstiloMarcoMdi = static_cast<long>(0xE0401E40u);

// (parent, id, position, size, style, name) and (parent, id, title, position, size,
// style, name): the arguments of the window and of the top-level classes.
wxWindow *hacerVentana(const MetodoWx &m) {
    return new wxWindow(&padre(m, 1), m.entero(2), m.punto(3, wxDefaultPosition), m.dim(4, wxDefaultSize),
                        estiloO(m, 5, 0), nombreO(m, 6, "panel"));
}
wxWindow *hacerPanel(const MetodoWx &m) {
    return new wxPanel(&padre(m, 1), m.entero(2), m.punto(3, wxDefaultPosition), m.dim(4, wxDefaultSize),
                       estiloO(m, 5, kEstiloPanel), nombreO(m, 6, "panel"));
}
wxWindow *hacerDialogo(const MetodoWx &m) {
    return new wxDialog(m.ventana(1), m.entero(2), m.textoWx(3), m.punto(4, wxDefaultPosition),
                        m.dim(5, wxDefaultSize), estiloO(m, 6, kEstiloDialogo), nombreO(m, 7, "dialogBox"));
}
template <class T, long estilo>
wxWindow *hacerMarco(const MetodoWx &m) {
    return new T(m.ventana(1), m.entero(2), m.textoWx(3), m.punto(4, wxDefaultPosition), m.dim(5, wxDefaultSize),
                 estiloO(m, 6, estilo), nombreO(m, 7, "frame"));
}
wxWindow *hacerHijaMdi(const MetodoWx &m) {
    auto *p = dynamic_cast<wxMDIParentFrame *>(&padre(m, 1, clase::wxmdiparentframe));
    if (!p) objetoInexistente(nombreClase(clase::wxmdiparentframe));
    return new wxMDIChildFrame(p, m.entero(2), m.textoWx(3), m.punto(4, wxDefaultPosition), m.dim(5, wxDefaultSize),
                               estiloO(m, 6, kEstiloMarco), nombreO(m, 7, "frame"));
}
// Validators cannot be made by scripts, and one taken from another window may not outlive
// it: the button gets the default one.
wxWindow *hacerBoton(const MetodoWx &m) {
    if (m.dado(7)) m.objeto<wxValidator>(7, clase::wxvalidator);  // the class check
    return new wxButton(&padre(m, 1), m.entero(2), m.textoWx(3), m.punto(4, wxDefaultPosition),
                        m.dim(5, wxDefaultSize), estiloO(m, 6, 0), wxDefaultValidator, nombreO(m, 8, "button"));
}

// The find/replace dialog keeps the data it shows and fills: its own copy of the data the
// script gave, so that the dialog never outlives them.
class DialogoBuscar : public wxFindReplaceDialog {
public:
    DialogoBuscar(wxWindow *padre, const wxFindReplaceData &d, const wxString &titulo, int estilo) {
        datos_.SetFlags(d.GetFlags());
        datos_.SetFindString(d.GetFindString());
        datos_.SetReplaceString(d.GetReplaceString());
        Create(padre, &datos_, titulo, estilo);
    }

private:
    wxFindReplaceData datos_;
};
wxWindow *hacerBuscar(const MetodoWx &m) {
    const auto *d = m.objeto<wxFindReplaceData>(2, clase::wxfindreplacedata);
    return new DialogoBuscar(m.ventana(1), d ? *d : wxFindReplaceData(), m.textoWx(3),
                             m.dado(4) ? m.entero(4) : 0);
}

// The second step of a two-step creation: for an instance whose window is gone (or never
// was) it makes one; an instance with a live window keeps it and gets 0.
template <HacedorVentana hacer>
void ventanaCrear() {
    MetodoWx m;
    if (ventanaViva(static_cast<wxWindow *>(m.nativoYo()))) return m.devolverBandera(false);
    wxWindow *w = hacer(m);
    seguirVentana(w);
    m.enlazar(w);
    m.devolverBandera(true);
}

#define CONSTRUCTORES(hacer, requeridos, opcionales)                       \
    {"new", ventanaNueva<hacer>, requeridos, opcionales, ""},             \
    {"create", ventanaCrear<hacer>, requeridos, opcionales, ""}

// A row whose wrapper runs with `m` the call and `w` the receiving window as a T.
#define FILA_DE(T, nombre, requeridos, opcionales, ...)              \
    {                                                                \
        nombre,                                                      \
        [] {                                                         \
            MetodoWx m;                                              \
            [[maybe_unused]] T &w = m.yoVentana<T>();                \
            __VA_ARGS__;                                             \
        },                                                           \
        requeridos, opcionales, ""                                   \
    }

}  // namespace

const MiembroClase kMiembrosVentanaBase[] = {
    {"finalize", finalizarVentana, 0, 0, ""},
    {"new", ventanaNueva<hacerVentana>, 2, 6, ""},
    {},
};

const MiembroClase kMiembrosPanel[] = {
    {"finalize", finalizarVentana, 0, 0, ""},
    CONSTRUCTORES(hacerPanel, 2, 6),
    FILA_DE(wxPanel, "initdialog", 0, 0, w.InitDialog(); m.sinResultado()),
    {},
};

namespace {

// ---- dialogs ----

}  // namespace

const MiembroClase kMiembrosDialogo[] = {
    {"finalize", finalizarVentana, 0, 0, ""},
    CONSTRUCTORES(hacerDialogo, 3, 7),
    FILA_DE(wxDialog, "centre", 0, 1, w.Centre(m.dado(1) ? m.entero(1) : wxBOTH); m.sinResultado()),
    FILA_DE(wxDialog, "center", 0, 1, w.Centre(m.dado(1) ? m.entero(1) : wxBOTH); m.sinResultado()),
    // Outside its modal loop a dialog only keeps the code.
    FILA_DE(wxDialog, "endmodal", 1, 1, const int codigo = m.entero(1);
            if (w.IsModal()) w.EndModal(codigo); else w.SetReturnCode(codigo); m.sinResultado()),
    FILA_DE(wxDialog, "getreturncode", 0, 0, m.devolverNumero(f(w.GetReturnCode()))),
    FILA_DE(wxDialog, "gettitle", 0, 0, m.devolverTextoWx(w.GetTitle())),
    FILA_DE(wxDialog, "iconize", 1, 1, w.Iconize(m.bandera(1)); m.sinResultado()),
    FILA_DE(wxDialog, "isiconized", 0, 0, m.devolverBandera(w.IsIconized())),
    FILA_DE(wxDialog, "ismodal", 0, 0, m.devolverBandera(w.IsModal())),
    // The older toolkit's call changed nothing; this one has none.
    FILA_DE(wxDialog, "setmodal", 1, 1, m.sinResultado()),
    FILA_DE(wxDialog, "setreturncode", 1, 1, w.SetReturnCode(m.entero(1)); m.sinResultado()),
    FILA_DE(wxDialog, "settitle", 1, 1, w.SetTitle(m.textoWx(1)); m.sinResultado()),
    FILA_DE(wxDialog, "show", 1, 1, m.devolverBandera(w.Show(m.bandera(1)))),
    FILA_DE(wxDialog, "showmodal", 0, 0, m.devolverNumero(f(mostrarModal(w)))),
    {},
};

namespace {

// ---- frames ----

// A frame's bar given back to it: Nothing takes it off, a bar that is its own child puts it
// on; a bar of another frame (it stays inside that frame's widgets) or a window that is no
// such bar is refused.
template <class T>
bool barraPropia(const wxFrame &marco, const wxWindow *v) {
    return !v || (dynamic_cast<const T *>(v) && v->GetParent() == &marco);
}

void anchosEstado(MetodoWx &m, wxFrame &w) {
    const int n = m.entero(1);
    const auto *anchos = static_cast<const int *>(m.valorNativo(2));
    // The widths are read from the native value, one integer per field; the toolkit
    // refuses a count that is not the bar's.
    wxStatusBar *barra = w.GetStatusBar();
    if (barra && n > 0 && n == barra->GetFieldsCount()) w.SetStatusWidths(n, anchos);
    m.sinResultado();
}

}  // namespace

const MiembroClase kMiembrosMarco[] = {
    {"finalize", finalizarVentana, 0, 0, ""},
    CONSTRUCTORES((hacerMarco<wxFrame, kEstiloMarco>), 3, 7),
    FILA_DE(wxFrame, "centre", 0, 1, w.Centre(m.dado(1) ? m.entero(1) : wxBOTH); m.sinResultado()),
    FILA_DE(wxFrame, "center", 0, 1, w.Centre(m.dado(1) ? m.entero(1) : wxBOTH); m.sinResultado()),
    // A frame has one status bar and one tool bar: asked again, it gives the one it has.
    FILA_DE(wxFrame, "createstatusbar", 0, 4, wxStatusBar *b = w.GetStatusBar();
            if (!b) b = w.CreateStatusBar(m.dado(1) ? m.entero(1) : 1, estiloO(m, 2, 0), m.dado(3) ? m.entero(3) : -1,
                                          nombreO(m, 4, "statusBar"));
            m.devolverVentana(clase::wxstatusbar, b)),
    FILA_DE(wxFrame, "createtoolbar", 0, 3, wxToolBar *b = w.GetToolBar();
            if (!b) b = w.CreateToolBar(estiloO(m, 1, 0x200004), m.dado(2) ? m.entero(2) : -1, nombreO(m, 3, "toolBar"));
            m.devolverVentana(clase::wxtoolbar, b)),
    FILA_DE(wxFrame, "getclientareaorigin", 0, 0, m.devolverPunto(w.GetClientAreaOrigin())),
    FILA_DE(wxFrame, "getmenubar", 0, 0, m.devolverRef(clase::wxmenubar, w.GetMenuBar())),
    FILA_DE(wxFrame, "getstatusbar", 0, 0, m.devolverVentana(clase::wxstatusbar, w.GetStatusBar())),
    FILA_DE(wxFrame, "gettoolbar", 0, 0, m.devolverVentana(clase::wxtoolbar, w.GetToolBar())),
    FILA_DE(wxFrame, "gettitle", 0, 0, m.devolverTextoWx(w.GetTitle())),
    FILA_DE(wxFrame, "iconize", 1, 1, w.Iconize(m.bandera(1)); m.sinResultado()),
    FILA_DE(wxFrame, "maximize", 1, 1, w.Maximize(m.bandera(1)); m.sinResultado()),
    FILA_DE(wxFrame, "isiconized", 0, 0, m.devolverBandera(w.IsIconized())),
    FILA_DE(wxFrame, "ismaximized", 0, 0, m.devolverBandera(w.IsMaximized())),
    FILA_DE(wxFrame, "seticon", 1, 1, if (const auto *i = m.objeto<wxIcon>(1, clase::wxicon)) w.SetIcon(*i);
            m.sinResultado()),
    FILA_DE(wxFrame, "setmenubar", 1, 1, auto *b = m.objeto<wxMenuBar>(1, clase::wxmenubar);
            if (!b) w.SetMenuBar(nullptr); m.sinResultado()),
    FILA_DE(wxFrame, "setstatusbar", 1, 1, wxWindow *v = m.ventana(1, clase::wxstatusbar);
            if (barraPropia<wxStatusBar>(w, v)) w.SetStatusBar(static_cast<wxStatusBar *>(v)); m.sinResultado()),
    FILA_DE(wxFrame, "settoolbar", 1, 1, wxWindow *v = m.ventana(1, clase::wxtoolbar);
            if (barraPropia<wxToolBar>(w, v)) w.SetToolBar(static_cast<wxToolBar *>(v)); m.sinResultado()),
    FILA_DE(wxFrame, "setstatustext", 1, 2, const int campo = m.dado(2) ? m.entero(2) : 0;
            wxStatusBar *b = w.GetStatusBar();
            if (b && campo >= 0 && campo < b->GetFieldsCount()) w.SetStatusText(m.textoWx(1), campo);
            m.sinResultado()),
    FILA_DE(wxFrame, "setstatuswidths", 2, 2, anchosEstado(m, w)),
    FILA_DE(wxFrame, "settitle", 1, 1, w.SetTitle(m.textoWx(1)); m.sinResultado()),
    {},
};

// MDI frames are this toolkit's generic ones (children as notebook pages): they cascade,
// tile and arrange nothing.
const MiembroClase kMiembrosMarcoMdi[] = {
    {"finalize", finalizarVentana, 0, 0, ""},
    CONSTRUCTORES((hacerMarco<wxMDIParentFrame, kEstiloMarcoMdi>), 3, 7),
    FILA_DE(wxMDIParentFrame, "activatenext", 0, 0, w.ActivateNext(); m.sinResultado()),
    FILA_DE(wxMDIParentFrame, "activateprevious", 0, 0, w.ActivatePrevious(); m.sinResultado()),
    FILA_DE(wxMDIParentFrame, "arrangeicons", 0, 0, w.ArrangeIcons(); m.sinResultado()),
    FILA_DE(wxMDIParentFrame, "cascade", 0, 0, w.Cascade(); m.sinResultado()),
    FILA_DE(wxMDIParentFrame, "tile", 0, 0, w.Tile(wxHORIZONTAL); m.sinResultado()),
    FILA_DE(wxMDIParentFrame, "getclientsize", 0, 0, const wxSize s = w.GetClientSize();
            m.devolverNumeros({f(s.x), f(s.y)})),
    FILA_DE(wxMDIParentFrame, "getclientsizewidth", 0, 0, m.devolverNumero(f(w.GetClientSize().x))),
    FILA_DE(wxMDIParentFrame, "getclientsizeheight", 0, 0, m.devolverNumero(f(w.GetClientSize().y))),
    FILA_DE(wxMDIParentFrame, "getactivechild", 0, 0, m.devolverVentana(clase::wxmdichildframe, w.GetActiveChild())),
    FILA_DE(wxMDIParentFrame, "getclientwindow", 0, 0, m.devolverRef(clase::wxmdiclientwindow, w.GetClientWindow())),
    FILA_DE(wxMDIParentFrame, "gettoolbar", 0, 0, m.devolverVentana(clase::wxwindow, w.GetToolBar())),
    FILA_DE(wxMDIParentFrame, "settoolbar", 1, 1, wxWindow *v = m.ventana(1, clase::wxtoolbar);
            if (barraPropia<wxToolBar>(w, v)) w.SetToolBar(static_cast<wxToolBar *>(v)); m.sinResultado()),
    {},
};

const MiembroClase kMiembrosHijaMdi[] = {
    {"finalize", finalizarVentana, 0, 0, ""},
    CONSTRUCTORES(hacerHijaMdi, 3, 7),
    FILA_DE(wxMDIChildFrame, "activate", 0, 0, w.Activate(); m.sinResultado()),
    FILA_DE(wxMDIChildFrame, "restore", 0, 0, w.Restore(); m.sinResultado()),
    {},
};

const MiembroClase kMiembrosMiniMarco[] = {
    {"finalize", finalizarVentana, 0, 0, ""},
    CONSTRUCTORES((hacerMarco<wxMiniFrame, kEstiloMarco>), 3, 7),
    {},
};

namespace {

// ---- controls and buttons ----

void simularOrden() {
    MetodoWx m;
    wxControl &w = m.yoVentana<wxControl>();
    auto *e = dynamic_cast<wxCommandEvent *>(m.objeto<wxObject>(1, clase::wxcommandevent));
    if (e) {
        EnEventoToolkit enEvento;
        w.Command(*e);
    }
    m.sinResultado();
}

}  // namespace

const MiembroClase kMiembrosControl[] = {
    {"finalize", finalizarVentana, 0, 0, ""},
    {"command", simularOrden, 1, 1, "evento as wxcommandevent"},
    FILA_DE(wxControl, "getlabel", 0, 0, m.devolverTextoWx(w.GetLabel())),
    FILA_DE(wxControl, "setlabel", 1, 1, w.SetLabel(m.textoWx(1)); m.sinResultado()),
    {},
};

const MiembroClase kMiembrosBotonWx[] = {
    {"finalize", finalizarVentana, 0, 0, ""},
    CONSTRUCTORES(hacerBoton, 3, 8),
    FILA_DE(wxButton, "getlabel", 0, 0, m.devolverTextoWx(w.GetLabel())),
    FILA_DE(wxButton, "setlabel", 1, 1, w.SetLabel(m.textoWx(1)); m.sinResultado()),
    FILA_DE(wxButton, "setdefault", 0, 0, w.SetDefault(); m.sinResultado()),
    {"getdefaultsize", [] { MetodoWx m; m.devolverDim(wxButton::GetDefaultSize()); }, 0, 0, ""},
    {},
};

namespace {

// ---- find and replace ----

void datosBuscarNuevos() {
    MetodoWx m;
    m.enlazar(new wxFindReplaceData(static_cast<wxUint32>(m.dado(1) ? m.entero(1) : 0)));
    m.sinResultado();
}

#define FILA_DATOS(nombre, requeridos, ...)                                              \
    {                                                                                    \
        nombre,                                                                          \
        [] {                                                                             \
            MetodoWx m;                                                                  \
            wxFindReplaceData &d = m.yo<wxFindReplaceData>();                            \
            __VA_ARGS__;                                                                 \
        },                                                                               \
        requeridos, requeridos, ""                                                       \
    }

}  // namespace

const MiembroClase kMiembrosDatosBuscar[] = {
    {"finalize", liberarNativo<wxFindReplaceData>, 0, 0, ""},
    {"new", datosBuscarNuevos, 0, 1, "flags as integer"},
    FILA_DATOS("getfindstring", 0, m.devolverTextoWx(d.GetFindString())),
    FILA_DATOS("getreplacestring", 0, m.devolverTextoWx(d.GetReplaceString())),
    FILA_DATOS("getflags", 0, m.devolverNumero(f(d.GetFlags()))),
    FILA_DATOS("setflags", 1, d.SetFlags(static_cast<wxUint32>(m.entero(1))); m.sinResultado()),
    FILA_DATOS("setfindstring", 1, d.SetFindString(m.textoWx(1)); m.sinResultado()),
    FILA_DATOS("setreplacestring", 1, d.SetReplaceString(m.textoWx(1)); m.sinResultado()),
    {},
};

const MiembroClase kMiembrosDialogoBuscar[] = {
    {"finalize", finalizarVentana, 0, 0, ""},
    CONSTRUCTORES(hacerBuscar, 3, 4),
    FILA_DE(wxFindReplaceDialog, "getdata", 0, 0,
            m.devolverRef(clase::wxfindreplacedata, const_cast<wxFindReplaceData *>(w.GetData()))),
    {},
};

void finalizarVentana() {
    MetodoWx m;
    auto *w = static_cast<wxWindow *>(m.nativoYo());
    if (m.poseeNativo() && ventanaViva(w) && w != proyectorActual && w != marcoAplicacion) {
        destruirVentana(*w);
        m.soltarNativo();
    }
    m.sinResultado();
}

int mostrarModal(wxDialog &d) {
    // A dialog already up answers what it has; the toolkit would refuse a second loop.
    if (d.IsModal()) return d.GetReturnCode();
    EnEventoToolkit enEvento;
    return d.ShowModal();
}
