// The methods of `wxwindow`, which every window class inherits: one row each, a few lines
// of toolkit call. Each row's wrapper starts from the receiving window (category 6 once it
// is gone) and ends with one result call.
//
// Where this toolkit asserts on a call that the older one let pass (releasing a mouse that
// is not captured, thawing a window that is not frozen, reading the scroll bar of a window
// without one, size hints whose minimum passes the maximum), the wrapper checks first and
// does nothing. Objects that a window owns and deletes (its sizer, caret, drop target,
// constraints) cannot be made by scripts; a setter takes Nothing (the window deletes the
// one it had) or the very one the window has, never another window's, which both would
// then delete.
#include <wx/app.h>
#include <wx/window.h>
#include <wx/caret.h>
#include <wx/dnd.h>
#include <wx/layout.h>
#include <wx/menu.h>
#include <wx/region.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>
#include <wx/tooltip.h>
#include <wx/validate.h>
#include <wx/weakref.h>

#include "runtime/classes/miembros.h"
#include "runtime/classes/ventanas.h"

namespace {

// A row whose wrapper runs the statements after the counts with `m` the call and `w` the
// receiving window.
#define FILA(nombre, requeridos, opcionales, ...)               \
    {                                                           \
        nombre,                                                 \
        [] {                                                    \
            MetodoWx m;                                         \
            [[maybe_unused]] wxWindow &w = m.yoVentana();       \
            __VA_ARGS__;                                        \
        },                                                      \
        requeridos, opcionales, ""                              \
    }
// No argument and no result.
#define ACCION(nombre, ...) FILA(nombre, 0, 0, __VA_ARGS__; m.sinResultado())
#define BANDERA(nombre, expr) FILA(nombre, 0, 0, m.devolverBandera(expr))
#define NUMERO(nombre, expr) FILA(nombre, 0, 0, m.devolverNumero(static_cast<float>(expr)))
#define TEXTO(nombre, expr) FILA(nombre, 0, 0, m.devolverTextoWx(expr))
// One argument, no result.
#define CON_UNO(nombre, ...) FILA(nombre, 1, 1, __VA_ARGS__; m.sinResultado())

float f(int n) { return static_cast<float>(n); }

// Not the window itself nor one below it: a parent that would make a cycle.
bool debajoDe(const wxWindow *ventana, const wxWindow *raiz) {
    for (const wxWindow *p = ventana; p; p = p->GetParent())
        if (p == raiz) return true;
    return false;
}

}  // namespace

bool destruirVentana(wxWindow &w) {
    // A child destroyed from inside a connected routine may be inside its own handler:
    // hidden at once, gone at the next idle time.
    if (profundidadEventos() > 0 && !w.IsTopLevel()) {
        w.Hide();
        wxWeakRef<wxWindow> ref(&w);
        olvidarVentana(&w);
        wxTheApp->CallAfter([ref] {
            if (ref) ref->Destroy();
        });
        return true;
    }
    return w.Destroy();
}

namespace {

// makemodal: this toolkit has none; the other top-level windows are disabled instead.
void hacerModal(wxWindow &w, bool modal) {
    for (wxWindow *t : wxTopLevelWindows)
        if (t != &w) t->Enable(!modal);
}

bool barra(const wxWindow &w, int orientacion) {
    return (orientacion == wxHORIZONTAL || orientacion == wxVERTICAL) && w.HasScrollbar(orientacion);
}

void textoExtension(MetodoWx &m, wxWindow &w, bool todo) {
    int ancho = 0, alto = 0, bajada = 0, interlinea = 0;
    w.GetTextExtent(m.textoWx(1), &ancho, &alto, &bajada, &interlinea);
    if (todo) return m.devolverNumeros({f(ancho), f(alto), f(bajada), f(interlinea)});
    m.devolverNumero(f(ancho));
}

void punteroEnteros(MetodoWx &m, wxWindow &w) {
    // The two cells are the native values' storage: read and written as one integer each.
    auto *px = static_cast<int32_t *>(m.valorNativo(1));
    auto *py = static_cast<int32_t *>(m.valorNativo(2));
    int x = px ? *px : 0, y = py ? *py : 0;
    w.ScreenToClient(&x, &y);
    if (px) *px = x;
    if (py) *py = y;
    m.sinResultado();
}

}  // namespace

const MiembroClase kMiembrosVentana[] = {
    // ---- no argument, no result ----
    ACCION("capturemouse", if (!w.HasCapture() && w.IsShownOnScreen()) w.CaptureMouse()),
    ACCION("clearbackground", w.ClearBackground()),
    ACCION("destroychildren", w.DestroyChildren()),
    ACCION("fit", w.Fit()),
    ACCION("fitinside", w.FitInside()),
    ACCION("freeze", w.Freeze()),
    ACCION("initdialog", w.InitDialog()),
    ACCION("layout", w.Layout()),
    ACCION("lower", w.Lower()),
    ACCION("raise", w.Raise()),
    ACCION("releasemouse", if (w.HasCapture()) w.ReleaseMouse()),
    ACCION("setfocus", w.SetFocus()),
    ACCION("setfocusfromkbd", w.SetFocusFromKbd()),
    ACCION("thaw", if (w.IsFrozen()) w.Thaw()),
    ACCION("update", w.Update()),
    // ---- no argument, a flag ----
    BANDERA("destroy", destruirVentana(w)),
    BANDERA("hascapture", w.HasCapture()),
    BANDERA("hide", w.Show(false)),
    BANDERA("isenabled", w.IsEnabled()),
    // Windows are never retained here.
    BANDERA("isretained", false),
    BANDERA("isshown", w.IsShown()),
    BANDERA("istoplevel", w.IsTopLevel()),
    BANDERA("transferdatafromwindow", w.TransferDataFromWindow()),
    BANDERA("transferdatatowindow", w.TransferDataToWindow()),
    BANDERA("validate", w.Validate()),
    // ---- no argument, a number or a text ----
    NUMERO("getcharheight", w.GetCharHeight()),
    NUMERO("getcharwidth", w.GetCharWidth()),
    NUMERO("getextrastyle", w.GetExtraStyle()),
    NUMERO("getid", w.GetId()),
    NUMERO("getwindowstyleflag", w.GetWindowStyleFlag()),
    TEXTO("getlabel", w.GetLabel()),
    TEXTO("getname", w.GetName()),
    TEXTO("gethelptext", w.GetHelpTextAtPoint(wxDefaultPosition, wxHelpEvent::Origin_Unknown)),
    // ---- one integer, one flag or one text; no result ----
    CON_UNO("setextrastyle", w.SetExtraStyle(m.entero(1))),
    CON_UNO("setid", w.SetId(m.entero(1))),
    CON_UNO("setwindowstyle", w.SetWindowStyle(m.entero(1))),
    CON_UNO("setwindowstyleflag", w.SetWindowStyleFlag(m.entero(1))),
    CON_UNO("enable", w.Enable(m.bandera(1))),
    CON_UNO("makemodal", hacerModal(w, m.bandera(1))),
    CON_UNO("setautolayout", w.SetAutoLayout(m.bandera(1))),
    CON_UNO("setthemeenabled", w.SetThemeEnabled(m.bandera(1))),
    FILA("show", 1, 1, m.devolverBandera(w.Show(m.bandera(1)))),
    CON_UNO("setname", w.SetName(m.textoWx(1))),
    CON_UNO("sethelptext", w.SetHelpText(m.textoWx(1))),
    CON_UNO("settooltip", w.SetToolTip(m.textoWx(1))),
    // ---- scroll bars: an orientation (4 across, 8 down) or a count ----
    FILA("getscrollpos", 1, 1, const int o = m.entero(1); m.devolverNumero(barra(w, o) ? f(w.GetScrollPos(o)) : 0)),
    FILA("getscrollrange", 1, 1, const int o = m.entero(1);
         m.devolverNumero(barra(w, o) ? f(w.GetScrollRange(o)) : 0)),
    FILA("getscrollthumb", 1, 1, const int o = m.entero(1);
         m.devolverNumero(barra(w, o) ? f(w.GetScrollThumb(o)) : 0)),
    FILA("scrolllines", 1, 1, m.devolverBandera(barra(w, wxVERTICAL) && w.ScrollLines(m.entero(1)))),
    FILA("scrollpages", 1, 1, m.devolverBandera(barra(w, wxVERTICAL) && w.ScrollPages(m.entero(1)))),
    FILA("setscrollbar", 4, 5, const int o = m.entero(1);
         if (barra(w, o)) w.SetScrollbar(o, m.entero(2), m.entero(3), m.entero(4), !m.dado(5) || m.bandera(5));
         m.sinResultado()),
    FILA("setscrollpos", 2, 3, const int o = m.entero(1);
         if (barra(w, o)) w.SetScrollPos(o, m.entero(2), !m.dado(3) || m.bandera(3)); m.sinResultado()),
    // ---- one object, no result ----
    CON_UNO("addchild", wxWindow *hijo = m.ventana(1);
            // Only a window without a parent: one in two child lists would be deleted twice.
            if (hijo && hijo != &w && !hijo->GetParent() && !debajoDe(&w, hijo)) w.AddChild(hijo)),
    CON_UNO("removechild", wxWindow *hijo = m.ventana(1);
            // A top-level window only: another child stays inside its parent's native widget.
            if (hijo && hijo->GetParent() == &w && hijo->IsTopLevel()) w.RemoveChild(hijo)),
    // The only event handlers a script holds are windows, which this toolkit keeps out of
    // other windows' handler chains: the chains stay as they are.
    CON_UNO("pusheventhandler", m.objeto<wxEvtHandler>(1, clase::wxevthandler)),
    CON_UNO("seteventhandler", m.objeto<wxEvtHandler>(1, clase::wxevthandler)),
    CON_UNO("setacceleratortable", if (auto *t = m.objeto<wxAcceleratorTable>(1, clase::wxacceleratortable))
                                       w.SetAcceleratorTable(*t)),
    CON_UNO("setbackgroundcolour", w.SetBackgroundColour(m.color(1))),
    CON_UNO("setbackgroundcolor", w.SetBackgroundColour(m.color(1))),
    CON_UNO("setforegroundcolour", w.SetForegroundColour(m.color(1))),
    CON_UNO("setforegroundcolor", w.SetForegroundColour(m.color(1))),
    CON_UNO("setcaret", auto *c = m.objeto<wxCaret>(1, clase::wxcaret); if (!c) w.SetCaret(nullptr)),
    CON_UNO("setclientsize", w.SetClientSize(m.dim(1))),
    CON_UNO("setconstraints", auto *c = m.objeto<wxLayoutConstraints>(1, clase::wxlayoutconstraints);
            if (!c) w.SetConstraints(nullptr)),
    CON_UNO("setcontainingsizer", m.objeto<wxSizer>(1, clase::wxsizer)),
    CON_UNO("setcursor", if (!m.objeto<wxCursor>(1, clase::wxcursor)) w.SetCursor(wxNullCursor)),
    CON_UNO("setdroptarget", auto *d = m.objeto<wxDropTarget>(1, clase::wxdroptarget);
            if (!d) w.SetDropTarget(nullptr)),
    CON_UNO("setfont", w.SetFont(m.fuente(1))),
    CON_UNO("setsizer", auto *s = m.objeto<wxSizer>(1, clase::wxsizer); if (!s) w.SetSizer(nullptr)),
    // A validator of a script's own cannot be made, and another window's may not outlive it.
    CON_UNO("setvalidator", m.objeto<wxValidator>(1, clase::wxvalidator)),
    // ---- one object, a flag ----
    FILA("reparent", 1, 1, wxWindow *nuevo = m.ventana(1);
         const bool puede = w.IsTopLevel() ? !nuevo || !debajoDe(nuevo, &w) : nuevo && !debajoDe(nuevo, &w);
         m.devolverBandera(puede && w.Reparent(nuevo))),
    FILA("removeeventhandler", 1, 1, m.objeto<wxEvtHandler>(1, clase::wxevthandler); m.devolverBandera(false)),
    FILA("isexposedpoint", 1, 1, m.devolverBandera(w.IsExposed(m.punto(1)))),
    FILA("isexposedrect", 1, 1, m.devolverBandera(w.IsExposed(m.rect(1)))),
    // ---- no argument, an object ----
    FILA("getadjustedbestsize", 0, 0, m.devolverDim(w.GetEffectiveMinSize())),
    FILA("getbestsize", 0, 0, m.devolverDim(w.GetBestSize())),
    FILA("getclientsize", 0, 0, m.devolverDim(w.GetClientSize())),
    FILA("getvirtualsize", 0, 0, m.devolverDim(w.GetVirtualSize())),
    FILA("getrect", 0, 0, m.devolverRect(w.GetRect())),
    FILA("getbackgroundcolour", 0, 0, m.devolverColor(w.GetBackgroundColour())),
    FILA("getbackgroundcolor", 0, 0, m.devolverColor(w.GetBackgroundColour())),
    FILA("getforegroundcolour", 0, 0, m.devolverColor(w.GetForegroundColour())),
    FILA("getforegroundcolor", 0, 0, m.devolverColor(w.GetForegroundColour())),
    FILA("getfont", 0, 0, m.devolverFuente(w.GetFont())),
    FILA("getupdateregion", 0, 0, m.devolverNuevo(clase::wxregion, new wxRegion(w.GetUpdateRegion()))),
    FILA("getparent", 0, 0, m.devolverVentana(clase::wxwindow, w.GetParent())),
    FILA("getgrandparent", 0, 0, m.devolverVentana(clase::wxwindow, w.GetParent() ? w.GetGrandParent() : nullptr)),
    FILA("getcapture", 0, 0, m.devolverVentana(clase::wxwindow, wxWindow::GetCapture())),
    FILA("findfocus", 0, 0, m.devolverVentana(clase::wxwindow, wxWindow::FindFocus())),
    FILA("getcaret", 0, 0, m.devolverRef(clase::wxcaret, w.GetCaret())),
    FILA("getchildren", 0, 0, m.devolverRef(clase::wxwindowlist, &w.GetChildren())),
    FILA("getconstraints", 0, 0, m.devolverRef(clase::wxlayoutconstraints, w.GetConstraints())),
    FILA("getdroptarget", 0, 0, m.devolverRef(clase::wxdroptarget, w.GetDropTarget())),
    FILA("geteventhandler", 0, 0, m.devolverRef(clase::wxevthandler, w.GetEventHandler())),
    FILA("getsizer", 0, 0, m.devolverRef(clase::wxsizer, w.GetSizer())),
    FILA("gettooltip", 0, 0, m.devolverRef(clase::wxtooltip, w.GetToolTip())),
    FILA("getvalidator", 0, 0, m.devolverRef(clase::wxvalidator, w.GetValidator())),
    // ---- no argument, numbers ----
    FILA("getposition", 0, 0, const wxPoint p = w.GetPosition(); m.devolverNumeros({f(p.x), f(p.y)})),
    NUMERO("getpositionx", w.GetPosition().x),
    NUMERO("getpositiony", w.GetPosition().y),
    FILA("getsize", 0, 0, const wxSize s = w.GetSize(); m.devolverNumeros({f(s.x), f(s.y)})),
    NUMERO("getsizewidth", w.GetSize().x),
    NUMERO("getsizeheight", w.GetSize().y),
    NUMERO("getclientsizewidth", w.GetClientSize().x),
    NUMERO("getclientsizeheight", w.GetClientSize().y),
    // ---- the rows of their own ----
    FILA("centre", 0, 1, w.Centre(m.dado(1) ? m.entero(1) : wxBOTH); m.sinResultado()),
    FILA("center", 0, 1, w.Centre(m.dado(1) ? m.entero(1) : wxBOTH); m.sinResultado()),
    FILA("centreonparent", 0, 1, w.CentreOnParent(m.dado(1) ? m.entero(1) : wxBOTH); m.sinResultado()),
    FILA("centeronparent", 0, 1, w.CentreOnParent(m.dado(1) ? m.entero(1) : wxBOTH); m.sinResultado()),
    FILA("clienttoscreen", 2, 0, const wxPoint p = w.ClientToScreen(wxPoint(m.entero(1), m.entero(2)));
         m.devolverNumeros({f(p.x), f(p.y)})),
    FILA("clienttoscreenx", 1, 0, m.devolverNumero(f(w.ClientToScreen(wxPoint(m.entero(1), 0)).x))),
    FILA("clienttoscreeny", 1, 0, m.devolverNumero(f(w.ClientToScreen(wxPoint(0, m.entero(1))).y))),
    FILA("close", 0, 1, m.devolverBandera(w.Close(m.dado(1) && m.bandera(1)))),
    FILA("convertdialogpointtopixels", 1, 1, m.devolverPunto(w.ConvertDialogToPixels(m.punto(1)))),
    FILA("convertdialogsizetopixels", 1, 1, m.devolverDim(w.ConvertDialogToPixels(m.dim(1)))),
    FILA("findwindow", 1, 1, m.devolverVentana(clase::wxwindow, w.FindWindow(static_cast<long>(m.entero(1))))),
    FILA("gettextextent", 1, 0, textoExtension(m, w, true)),
    // The last three give the width, whatever their names say.
    FILA("gettextextentx", 1, 0, textoExtension(m, w, false)),
    FILA("gettextextentdescent", 1, 0, textoExtension(m, w, false)),
    FILA("gettextextentexternalleading", 1, 0, textoExtension(m, w, false)),
    FILA("gettextextenty", 1, 0, m.devolverNumero(f(w.GetTextExtent(m.textoWx(1)).y))),
    FILA("isexposed", 2, 2, m.devolverBandera(w.IsExposed(m.entero(1), m.entero(2)))),
    FILA("move", 2, 2, w.Move(m.entero(1), m.entero(2), 0); m.sinResultado()),
    FILA("movexy", 1, 1, w.Move(m.punto(1), 0); m.sinResultado()),
    // Nothing was pushed on a chain (above): there is nothing to pop.
    FILA("popeventhandler", 0, 1, m.devolverRef(clase::wxevthandler, nullptr)),
    // Menus cannot be made by scripts; without one nothing pops up.
    FILA("popupmenu", 2, 2, auto *menu = dynamic_cast<wxMenu *>(m.objeto<wxObject>(1, clase::wxmenu));
         m.devolverBandera(menu && w.PopupMenu(menu, m.punto(2)))),
    FILA("popupmenuxy", 3, 3, auto *menu = dynamic_cast<wxMenu *>(m.objeto<wxObject>(1, clase::wxmenu));
         m.devolverBandera(menu && w.PopupMenu(menu, m.entero(2), m.entero(3)))),
    FILA("refresh", 0, 2, const bool borrar = !m.dado(1) || m.bandera(1); const auto *r = m.dado(2) ? m.objeto<Rect>(2, clase::zsrect) : nullptr;
         const wxRect zona = r ? wxRect(r->x, r->y, r->ancho, r->alto) : wxRect();
         w.Refresh(borrar, r ? &zona : nullptr); m.sinResultado()),
    FILA("screentoclient", 1, 1, m.devolverPunto(w.ScreenToClient(m.punto(1)))),
    FILA("screentoclientxy", 2, 2, punteroEnteros(m, w)),
    FILA("scrollwindow", 2, 3, const auto *r = m.dado(3) ? m.objeto<Rect>(3, clase::zsrect) : nullptr;
         const wxRect zona = r ? wxRect(r->x, r->y, r->ancho, r->alto) : wxRect();
         w.ScrollWindow(m.entero(1), m.entero(2), r ? &zona : nullptr); m.sinResultado()),
    FILA("setclientsizewh", 2, 2, w.SetClientSize(m.entero(1), m.entero(2)); m.sinResultado()),
    FILA("setdimensions", 4, 5, w.SetSize(m.entero(1), m.entero(2), m.entero(3), m.entero(4), m.dado(5) ? m.entero(5) : wxSIZE_AUTO);
         m.sinResultado()),
    // It sets the size, not the position.
    FILA("setposition", 1, 1, w.SetSize(m.dim(1)); m.sinResultado()),
    FILA("setsize", 2, 2, w.SetSize(-1, -1, m.entero(1), m.entero(2), 0); m.sinResultado()),
    FILA("setsizehints", 0, 6, int v[6] = {-1, -1, -1, -1, -1, -1};
         for (int i = 0; i < 6; ++i) if (m.dado(i + 1)) v[i] = m.entero(i + 1);
         const bool bien = (v[0] == -1 || v[2] == -1 || v[0] <= v[2]) && (v[1] == -1 || v[3] == -1 || v[1] <= v[3]);
         if (bien) w.SetSizeHints(v[0], v[1], v[2], v[3], v[4], v[5]); m.sinResultado()),
    FILA("setsizerandfit", 1, 2, auto *s = m.objeto<wxSizer>(1, clase::wxsizer);
         if (!s) w.SetSizer(nullptr, !m.dado(2) || m.bandera(2));
         else if (s == w.GetSizer()) s->SetSizeHints(&w); m.sinResultado()),
    FILA("warppointer", 2, 2, w.WarpPointer(m.entero(1), m.entero(2)); m.sinResultado()),
    {},
};
