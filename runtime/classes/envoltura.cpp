#include "runtime/classes/envoltura.h"

#include <iterator>
#include <unordered_set>
#include <vector>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/colourdata.h>
#include <wx/image.h>
#include <wx/palette.h>
#include <wx/pen.h>
#include <wx/spinctrl.h>
#include <wx/timer.h>
#include <wx/fdrepdlg.h>

#include "engine/error.h"
#include "engine/stack.h"
#include "runtime/classes/lienzo.h"

namespace {

// The windows scripts can reach, from when a wrapper first hands one out until the toolkit
// destroys it. Only pointers are kept: a destroyed window is never read.
std::unordered_set<const wxWindow *> &vivas() {
    static std::unordered_set<const wxWindow *> v;
    return v;
}

int profundidad = 0;

// The destroy event of a window or of one below it (the event goes up to the parents).
void alDestruir(wxWindowDestroyEvent &e) {
    vivas().erase(static_cast<const wxWindow *>(e.GetEventObject()));
    e.Skip();
}

// Script event type numbers and this toolkit's: the toolkit generation the scripts were
// written for numbered its types in its headers; this one numbers them when it starts.
// Made at first use: the toolkit's numbers exist only once its own start-up ran.
struct TipoEvento {
    int32_t script;
    wxEventType wx;
};
const std::vector<TipoEvento> &tiposEvento() {
    static const std::vector<TipoEvento> kTiposEvento = {
        {0, wxEVT_NULL},
        {1, wxEVT_BUTTON},
        {2, wxEVT_CHECKBOX},
        {3, wxEVT_CHOICE},
        {4, wxEVT_LISTBOX},
        {5, wxEVT_LISTBOX_DCLICK},
        {6, wxEVT_CHECKLISTBOX},
        {9, wxEVT_MENU},
        {10, wxEVT_SLIDER},
        {11, wxEVT_RADIOBOX},
        {12, wxEVT_RADIOBUTTON},
        {13, wxEVT_SCROLLBAR},
        {15, wxEVT_COMBOBOX},
        {16, wxEVT_TOOL_RCLICKED},
        {17, wxEVT_TOOL_ENTER},
        {18, wxEVT_SPINCTRL},
        {80, wxEVT_TIMER},
        {100, wxEVT_LEFT_DOWN},
        {101, wxEVT_LEFT_UP},
        {102, wxEVT_MIDDLE_DOWN},
        {103, wxEVT_MIDDLE_UP},
        {104, wxEVT_RIGHT_DOWN},
        {105, wxEVT_RIGHT_UP},
        {106, wxEVT_MOTION},
        {107, wxEVT_ENTER_WINDOW},
        {108, wxEVT_LEAVE_WINDOW},
        {109, wxEVT_LEFT_DCLICK},
        {110, wxEVT_MIDDLE_DCLICK},
        {111, wxEVT_RIGHT_DCLICK},
        {112, wxEVT_SET_FOCUS},
        {113, wxEVT_KILL_FOCUS},
        {114, wxEVT_CHILD_FOCUS},
        {115, wxEVT_MOUSEWHEEL},
        {214, wxEVT_CHAR},
        {215, wxEVT_CHAR_HOOK},
        {216, wxEVT_NAVIGATION_KEY},
        {217, wxEVT_KEY_DOWN},
        {218, wxEVT_KEY_UP},
        {230, wxEVT_SET_CURSOR},
        {300, wxEVT_SCROLL_TOP},
        {301, wxEVT_SCROLL_BOTTOM},
        {302, wxEVT_SCROLL_LINEUP},
        {303, wxEVT_SCROLL_LINEDOWN},
        {304, wxEVT_SCROLL_PAGEUP},
        {305, wxEVT_SCROLL_PAGEDOWN},
        {306, wxEVT_SCROLL_THUMBTRACK},
        {307, wxEVT_SCROLL_THUMBRELEASE},
        {308, wxEVT_SCROLL_CHANGED},
        {400, wxEVT_SIZE},
        {401, wxEVT_MOVE},
        {402, wxEVT_CLOSE_WINDOW},
        {403, wxEVT_END_SESSION},
        {404, wxEVT_QUERY_END_SESSION},
        {405, wxEVT_ACTIVATE_APP},
        {409, wxEVT_ACTIVATE},
        {410, wxEVT_CREATE},
        {411, wxEVT_DESTROY},
        {412, wxEVT_SHOW},
        {413, wxEVT_ICONIZE},
        {414, wxEVT_MAXIMIZE},
        {415, wxEVT_MOUSE_CAPTURE_CHANGED},
        {416, wxEVT_PAINT},
        {417, wxEVT_ERASE_BACKGROUND},
        {418, wxEVT_NC_PAINT},
        {420, wxEVT_MENU_OPEN},
        {421, wxEVT_MENU_CLOSE},
        {422, wxEVT_MENU_HIGHLIGHT},
        {423, wxEVT_CONTEXT_MENU},
        {424, wxEVT_SYS_COLOUR_CHANGED},
        {425, wxEVT_DISPLAY_CHANGED},
        {433, wxEVT_DROP_FILES},
        {437, wxEVT_INIT_DIALOG},
        {438, wxEVT_IDLE},
        {439, wxEVT_UPDATE_UI},
        {440, wxEVT_SIZING},
        {441, wxEVT_MOVING},
        {443, wxEVT_TEXT_COPY},
        {444, wxEVT_TEXT_CUT},
        {445, wxEVT_TEXT_PASTE},
        {500, wxEVT_COMMAND_LEFT_CLICK},
        {501, wxEVT_COMMAND_LEFT_DCLICK},
        {502, wxEVT_COMMAND_RIGHT_CLICK},
        {503, wxEVT_COMMAND_RIGHT_DCLICK},
        {504, wxEVT_COMMAND_SET_FOCUS},
        {505, wxEVT_COMMAND_KILL_FOCUS},
        {506, wxEVT_COMMAND_ENTER},
    };
    return kTiposEvento;
}

// The classes below wxobject whose natives are toolkit objects, each with the type its
// native pointer has (a class inherits its nearest listed ancestor's row).
struct NativoWx {
    clase::Id clase;
    wxObject *(*comoObjeto)(void *);
};
template <class T>
wxObject *como(void *p) {
    return static_cast<T *>(p);
}
// zsfuente sits below wxgdiobject but keeps the script's numbers.
wxObject *ningunoWx(void *) { return nullptr; }
const NativoWx kNativosWx[] = {
    {clase::wxwindow, como<wxWindow>},
    {clase::wxevent, como<wxEvent>},
    {clase::wxtimerevent, como<wxEvent>},
    {clase::wxfindreplacedata, como<wxFindReplaceData>},
    {clase::zscolor, como<wxColour>},
    {clase::wxobject, como<wxObject>},
    {clase::wxgdiobject, como<wxGDIObject>},
    {clase::wxpen, como<wxPen>},
    {clase::wxbrush, como<wxBrush>},
    {clase::wxpalette, como<wxPalette>},
    {clase::wxbitmap, como<wxBitmap>},
    {clase::zsfuente, ningunoWx},
    {clase::wxcolourdata, como<wxColourData>},
    {clase::wxdc, dcDeLienzo},
    {clase::zsimagenbase, como<wxImage>},
};

}  // namespace

wxObject *objetoWx(const wObject *o) {
    if (!o || !o->native) return nullptr;
    clase::Id c = clase::ninguna;
    for (int i = 0; i < clase::cuenta && c == clase::ninguna; ++i)
        if (simboloClase(static_cast<clase::Id>(i)) == o->cls) c = static_cast<clase::Id>(i);
    // The nearest listed ancestor tells the type; wxobject's row is for its own instances
    // only, since its other subclasses keep all sorts of natives.
    for (clase::Id a = c; a != clase::ninguna && (a != clase::wxobject || c == clase::wxobject); a = padreClase(a))
        for (const NativoWx &n : kNativosWx)
            if (n.clase == a) return n.comoObjeto(o->native);
    return nullptr;
}

void seguirVentana(wxWindow *w) {
    if (!w || !vivas().insert(w).second) return;
    w->Bind(wxEVT_DESTROY, alDestruir);
}

void olvidarVentana(const wxWindow *w) { vivas().erase(w); }

// A top-level window's Destroy only schedules it: from then on it counts as gone.
bool ventanaViva(const wxWindow *w) {
    return w && vivas().count(w) && !w->IsBeingDeleted() &&
           !(wxTheApp && wxTheApp->IsScheduledForDestruction(const_cast<wxWindow *>(w)));
}

int profundidadEventos() { return profundidad; }
EnEventoToolkit::EnEventoToolkit() { ++profundidad; }
EnEventoToolkit::~EnEventoToolkit() { --profundidad; }

wxEventType tipoEventoWx(int32_t tipoScript) {
    for (const TipoEvento &t : tiposEvento())
        if (t.script == tipoScript) return t.wx;
    return tipoScript;
}

int32_t tipoEventoScript(wxEventType tipo) {
    for (const TipoEvento &t : tiposEvento())
        if (t.wx == tipo) return t.script;
    return tipo;
}

int32_t tipoEvento16(float numero) {
    const int32_t n = wTruncate(numero);
    return n < -32768 || n > 32767 ? -32768 : n;
}

wxWindow &MetodoWx::yoVentana() const {
    auto *w = static_cast<wxWindow *>(nativoYo());
    if (!ventanaViva(w)) [[unlikely]]
        objetoInexistente(instancia() ? instancia()->cls->name : "Me");
    return *w;
}

wxWindow *MetodoWx::ventana(int i, clase::Id c) const {
    auto *w = objeto<wxWindow>(i, c);
    if (w && !ventanaViva(w)) [[unlikely]]
        objetoInexistente(celda(i)->object->cls->name);
    return w;
}

void MetodoWx::devolverVentana(clase::Id c, wxWindow *w) const {
    seguirVentana(w);
    devolverRef(c, w);
}

bool MetodoWx::poseeNativo() const { return nativoYo() && !esReferencia(); }

wxPoint MetodoWx::punto(int i) const {
    const Punto &p = valor<Punto>(i, clase::zspunto);
    return {p.x, p.y};
}

wxPoint MetodoWx::punto(int i, wxPoint porDefecto) const {
    const Punto *p = dado(i) ? objeto<Punto>(i, clase::zspunto) : nullptr;
    return p ? wxPoint(p->x, p->y) : porDefecto;
}

wxSize MetodoWx::dim(int i) const {
    const Dim &d = valor<Dim>(i, clase::zsdim);
    return {d.ancho, d.alto};
}

wxSize MetodoWx::dim(int i, wxSize porDefecto) const {
    const Dim *d = dado(i) ? objeto<Dim>(i, clase::zsdim) : nullptr;
    return d ? wxSize(d->ancho, d->alto) : porDefecto;
}

wxRect MetodoWx::rect(int i) const {
    const Rect &r = valor<Rect>(i, clase::zsrect);
    return {r.x, r.y, r.ancho, r.alto};
}
