// The builtin family of the program around the page: the book's pages, the application
// window (title, showing, position, size, full screen, shape, colour), the screen, the
// pointer, waiting, message boxes, sound, the system's identifier and the reload signal for
// the editor. The application window is the runtime's frame (marcoAplicacion); in a
// program without one these builtins leave everything as it is.
//
// Sizes of a top-level window are set while it is shown: the toolkit drops a size set on
// a hidden one.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/region.h>
#include <wx/sound.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "engine/files.h"
#include "engine/host.h"
#include "engine/library.h"
#include "engine/memory.h"
#include "engine/stack.h"
#include "engine/symbol.h"
#include "engine/text.h"
#include "engine/text_lines.h"
#include "book/rutas.h"
#include "player/alcance.h"
#include "player/limites.h"
#include "player/proyector.h"
#include "player/reproductor.h"
#include "player/texto_wx.h"

namespace {

std::string popTexto() { return wStackPopString(); }

// A normalised copy of a path given by a script.
std::string rutaNormalizada(const std::string &ruta) {
    char *n = normalizarRuta(ruta.c_str());
    std::string s = n;
    wMemFree(n);
    return s;
}

// ---- Pages ----

void bExistePagina() {
    const int n = wStackPopInt();
    wStackDropArgs();
    wStackPushNumber(proyectorActual ? static_cast<float>(proyectorActual->sesion().navegador().existePagina(n)) : 0);
}

// The number of the page of that exact name, -1 when none.
void bObtPosicionPagina() {
    const std::string nombre = popTexto();
    wStackDropArgs();
    wStackPushNumber(proyectorActual ? static_cast<float>(proyectorActual->sesion().libro().buscarPagina(nombre.c_str())) : -1);
}

// In a plain script the page of that name becomes the namespace that look-ups by name see;
// a book keeps the namespace of the page it shows.
void bNavegaAmbitoPagina() {
    const std::string nombre = popTexto();
    wStackDropArgs();
    if (!modoProyecto) wSymbolSetPage(nombre.c_str());
}

// ---- The application window ----

wxTopLevelWindow *marco() { return marcoAplicacion; }

// The page view centred in the window.
void centrarVista() {
    Proyector *v = proyectorActual;
    if (!marco() || !v) return;
    const wxSize m = marco()->GetClientSize();
    const wxSize s = v->GetSize();
    v->Move((m.x - s.x) / 2, (m.y - s.y) / 2);
}

// The window and, unless given no size, the page view at that size; the view centred in
// the window, and the window on the screen when asked.
void dimensionar(wxSize ventana, wxSize vista, bool centrarMarco) {
    if (!marco()->IsShown()) marco()->Show();
    marco()->SetSize(ventana);
    if (proyectorActual && vista != wxDefaultSize) proyectorActual->SetSize(vista);
    if (centrarMarco) marco()->Centre(wxBOTH);
    centrarVista();
}

wxSize tamanoPantalla() { return wxDisplay(0u).GetGeometry().GetSize(); }

void bEstTitulo() {
    const std::string titulo = popTexto();
    wStackDropArgs();
    if (marco()) marco()->SetTitle(aWx(titulo));
}

void bMostrar() {
    if (marco()) marco()->Show();
}

void bOcultar() {
    if (marco()) marco()->Hide();
}

void bCentrar() {
    if (marco()) marco()->Centre(wxBOTH);
}

void bEstPosicion() {
    const int y = wStackPopInt();
    const int x = wStackPopInt();
    wStackDropArgs();
    if (marco()) marco()->Move(x, y);
}

// The window and the page view take the size; the view is centred in the window.
void bEstDimensiones() {
    const int alto = wStackPopInt();
    const int ancho = wStackPopInt();
    wStackDropArgs();
    if (marco()) dimensionar(wxSize(ancho, alto), wxSize(ancho, alto), false);
}

void bObtPosicion() {
    const wxPoint p = marco() ? marco()->GetPosition() : wxPoint();
    wStackPushNumber(static_cast<float>(p.x));
    wStackPushNumber(static_cast<float>(p.y));
}

// The page view's background colour (each number's low 8 bits); shown at the next repaint.
void bEstColor() {
    const RegistroColor c = popColor();
    wStackDropArgs();
    if (proyectorActual) proyectorActual->SetBackgroundColour(wxColour(c.rojo, c.verde, c.azul));
}

// The window's background colour from a script colour (Nothing: unchanged). The colour is
// copied before the arguments go: a temporary instance and its colour are freed with them.
void bMarcoEstColor() {
    const auto *dado = static_cast<const wxColour *>(popObjetoDeClase("zscolor"));
    const wxColour color = dado ? *dado : wxColour();
    wStackDropArgs();
    if (marco() && color.IsOk()) marco()->SetBackgroundColour(color);
}

// With no argument or a non-zero one: the window as large as the screen, the page view
// too, full screen without decorations (which needs a window manager; without one the
// size and place stand). With 0: the window and the view at the book's page size.
void bPantallaCompleta() {
    wArgs a;
    const bool completa = a.count < 1 || wStackPopInt() != 0;
    wStackDropArgs();
    if (!marco()) return;
    if (completa) {
        const wxSize s = tamanoPantalla();
        dimensionar(s, s, true);
        marco()->ShowFullScreen(true, wxFULLSCREEN_ALL);
    } else {
        DimensionesLibro d{800, 600};
        if (proyectorActual) d = proyectorActual->sesion().libro().obtDimensiones();
        dimensionar(wxSize(d.ancho, d.alto), wxSize(d.ancho, d.alto), true);
    }
    marco()->Show();
}

// As zspantallacompleta, but the page view keeps its size (centred); with 0 the window
// leaves full screen and takes the page view's size.
void bMostrarMarco() {
    wArgs a;
    const bool completa = a.count < 1 || wStackPopInt() != 0;
    wStackDropArgs();
    if (!marco()) return;
    if (completa) {
        dimensionar(tamanoPantalla(), wxDefaultSize, true);
        marco()->ShowFullScreen(true, wxFULLSCREEN_ALL);
    } else {
        marco()->ShowFullScreen(false);
        dimensionar(proyectorActual ? proyectorActual->GetSize() : marco()->GetSize(), wxDefaultSize, true);
    }
    marco()->Show();
}

// The window's shape: the picture of the file without the pixels within the tolerance of
// the colour. 0 when the file is not there.
void bEstMascara() {
    const int tolerancia = wStackPopInt();
    const RegistroColor c = popColor();
    const std::string ruta = rutaNormalizada(popTexto());
    wStackDropArgs();
    bool hecho = false;
    if (marco() && proyectorActual && wFileExists(ruta.c_str())) {
        const wxBitmap b = proyectorActual->cargarImagen(ruta);
        if (b.IsOk()) hecho = marco()->SetShape(wxRegion(b, wxColour(c.rojo, c.verde, c.azul), tolerancia));
    }
    wStackPushNumber(hecho ? 1 : 0);
}

// The window's shape: the whole rectangle of that size.
void bEstiloMascara() {
    const int alto = wStackPopInt();
    const int ancho = wStackPopInt();
    wStackDropArgs();
    bool hecho = false;
    if (marco()) {
        marco()->Hide();
        hecho = marco()->SetShape(wxRegion(0, 0, std::max(ancho, 0), std::max(alto, 0)));
        marco()->Show();
    }
    wStackPushNumber(hecho ? 1 : 0);
}

// The editor started this run to do the book's work: "<>r<>" on the error stream asks it
// to read the book again, then the program ends.
void bActualizar() {
    std::fputs("<>r<>", stderr);
    std::fflush(stderr);
    pedirSalida();
}

// ---- Screen, pointer, time, boxes, sound ----

void bObtModoVideo() {
    const wxSize s = tamanoPantalla();
    wStackPushNumber(static_cast<float>(s.x));
    wStackPushNumber(static_cast<float>(s.y));
}

// This display's mode cannot be changed from here (X11): the change is refused.
void bEstModoVideo() {
    for (int i = 0; i < 4; ++i) wStackPopInt();
    wStackDropArgs();
    wStackPushNumber(0);
}

void bPunteroEstPosicion() {
    const int y = wStackPopInt();
    const int x = wStackPopInt();
    wStackDropArgs();
    if (proyectorActual) proyectorActual->WarpPointer(x, y);
}

// Blocks the program: no event is handled and nothing is drawn meanwhile, so what the
// script showed and printed before is put out first.
void bEspera() {
    const int ms = wStackPopInt();
    wStackDropArgs();
    if (proyectorActual) proyectorActual->Update();
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::milliseconds(std::max(ms, 0)));
}

// Icon and button bits of a message box as scripts give them, and the toolkit's.
struct BitEstilo {
    long script;
    long toolkit;
};
const BitEstilo kEstilosMensaje[] = {
    {4, wxOK},
    {2, wxYES},
    {8, wxNO},
    {16, wxCANCEL},
    {256, wxICON_EXCLAMATION},
    {512, wxICON_ERROR},
    {1024, wxICON_QUESTION},
    {2048, wxICON_INFORMATION},
};

long estiloMensaje(long script) {
    long estilo = 0;
    for (const BitEstilo &b : kEstilosMensaje)
        if (script & b.script) estilo |= b.toolkit;
    // Yes and No go together, never with OK.
    if (estilo & (wxYES | wxNO)) estilo = (estilo | wxYES_NO) & ~wxOK;
    return estilo;
}

// A modal box over the application window; the identifier of the button pressed (5100 OK,
// 5101 cancel, 5103 yes, 5104 no).
void bMensaje() {
    wArgs a;
    long botones = 4, icono = 2048;
    std::string titulo = "Mensaje";
    if (a.count >= 4) botones = wStackPopInt();
    if (a.count >= 3) icono = wStackPopInt();
    if (a.count >= 2) titulo = popTexto();
    const std::string contenido = popTexto();
    wStackDropArgs();
    std::fflush(stdout);
    wxMessageDialog caja(marco(), aWx(contenido), aWx(titulo), estiloMensaje(icono | botones));
    wStackPushNumber(static_cast<float>(caja.ShowModal()));
}

// Plays a sound file: 0 waits until it ends, 1 plays it in the background, 2 repeats it in
// the background. 1 when the file holds a sound.
void bReproducirWav() {
    wArgs a;
    const int modo = a.count >= 2 ? wStackPopInt() : 1;
    const std::string ruta = rutaNormalizada(popTexto());
    wStackDropArgs();
    // Only a regular file is read: a FIFO would wait for ever.
    std::string datos;
    if (ficheroLegible(ruta) && !wReadFile(ruta, datos)) datos.clear();
    wxSound sonido;
    const bool valido = !datos.empty() && sonido.Create(datos.size(), datos.data());
    if (valido) {
        unsigned banderas = modo == 0 ? wxSOUND_SYNC : wxSOUND_ASYNC;
        if (modo == 2) banderas |= wxSOUND_LOOP;
        sonido.Play(banderas);
    }
    wStackPushNumber(valido ? 1 : 0);
}

void bVersionSo() { wStackPushNumber(static_cast<float>(wxGetOsVersion())); }

const wBuiltinBinding kBuiltinsAplicacion[] = {
    {"zsexistepagina", bExistePagina},
    {"zsobtposicionpagina", bObtPosicionPagina},
    {"zsnavegaambitopagina", bNavegaAmbitoPagina},
    {"zsaplicacionesttitulo", bEstTitulo},
    {"zsaplicacionmostrar", bMostrar},
    {"zsaplicacionocultar", bOcultar},
    {"zsaplicacioncentrar", bCentrar},
    {"zsaplicacionestposicion", bEstPosicion},
    {"zsaplicacionestdimensiones", bEstDimensiones},
    {"zsaplicacionobtposicion", bObtPosicion},
    {"zsaplicacionestcolor", bEstColor},
    {"zsmarcoestcolor", bMarcoEstColor},
    {"zspantallacompleta", bPantallaCompleta},
    {"zsmostrarmarco", bMostrarMarco},
    {"zsaplicacionestmascara", bEstMascara},
    {"zsaplicacionestilomascara", bEstiloMascara},
    {"actualizar", bActualizar},
    {"zsobtmodovideo", bObtModoVideo},
    {"zsestmodovideo", bEstModoVideo},
    {"zspunteroestposicion", bPunteroEstPosicion},
    {"zsespera", bEspera},
    {"zsmensaje", bMensaje},
    {"zsreproducirwav", bReproducirWav},
    {"zsversionso", bVersionSo},
    {nullptr, nullptr},
};

}  // namespace

void vincularBuiltinsAplicacion() { wBindBuiltins(kBuiltinsAplicacion); }
