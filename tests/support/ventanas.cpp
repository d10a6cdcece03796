/*
 * Looks at and drives another process's windows through the X server, reading with Xlib and
 * sending keys and mouse actions with xdotool. Xlib calls run on a connection opened by the
 * function that needs it and closed on return, so what passes between functions is plain window
 * ids, which the server keeps valid across connections. Searches walk the window tree down from
 * the root and match the process id each window declares. A window can vanish at any step, so
 * failed reads come back as empty or sentinel values.
 */
#include "tests/support/ventanas.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/espera.h"
#include "tests/support/process.h"

namespace {

// Owns one connection for the length of a scope. The pointer is null when the display refuses, so
// callers check it before use.
struct Pantalla {
    Display *d = XOpenDisplay(nullptr);
    ~Pantalla() {
        if (d) XCloseDisplay(d);
    }
};

// Ignores the errors of windows that vanish while they are looked at.
int sinErrores(Display *, XErrorEvent *) { return 0; }

// Depth first, a window before its children. XQueryTree lists children from the bottom of the
// stack up, which gives the result its order. A match does not stop the descent.
void recoger(Display *d, Window w, Atom atomoPid, unsigned long pid, std::vector<Window> &fuera) {
    Atom tipo;
    int formato;
    unsigned long n, resto;
    unsigned char *prop = nullptr;
    // Success is also returned for a window without the property, with prop left null. A property
    // of another type comes back with zero items, which the n == 1 test rejects.
    if (XGetWindowProperty(d, w, atomoPid, 0, 1, False, XA_CARDINAL, &tipo, &formato, &n, &resto, &prop) == Success &&
        prop) {
        XWindowAttributes a;
        // Xlib hands 32-bit property items over as longs, 8 bytes each on 64-bit systems, hence
        // the cast. IsViewable requires every ancestor to be mapped too.
        if (n == 1 && *reinterpret_cast<unsigned long *>(prop) == pid && XGetWindowAttributes(d, w, &a) &&
            a.map_state == IsViewable)
            fuera.push_back(w);
        XFree(prop);
    }
    Window raiz, padre, *hijos = nullptr;
    unsigned int nh = 0;
    if (XQueryTree(d, w, &raiz, &padre, &hijos, &nh)) {
        for (unsigned i = 0; i < nh; ++i) recoger(d, hijos[i], atomoPid, pid, fuera);
        if (hijos) XFree(hijos);
    }
}

}  // namespace

bool hayPantalla() {
    const char *display = std::getenv("DISPLAY");
    if (!display || !*display) return false;
    // A DISPLAY value alone proves nothing; only a connection shows that a server answers.
    Pantalla p;
    return p.d != nullptr;
}

// Keeps one connection for all its tries, opening it inside the wait if the first attempt failed.
unsigned long buscarVentana(pid_t pid, int esperaMs) {
    Pantalla p;
    Atom atomoPid = None;
    std::vector<Window> ventanas;
    esperarHasta(
        [&] {
            // A display busy with many test programs at once may refuse a connection for a
            // moment.
            if (!p.d && !(p.d = XOpenDisplay(nullptr))) return false;
            // None marks that the atom was not asked for yet; it needs a live connection, and one
            // request serves the later tries.
            if (atomoPid == None) {
                XSetErrorHandler(sinErrores);
                atomoPid = XInternAtom(p.d, "_NET_WM_PID", False);
            }
            // Each try starts afresh, so a window seen earlier and gone since is not returned.
            ventanas.clear();
            recoger(p.d, DefaultRootWindow(p.d), atomoPid, static_cast<unsigned long>(pid), ventanas);
            return !ventanas.empty();
        },
        esperaMs);
    return ventanas.empty() ? 0 : ventanas.front();
}

// Lists the windows again on each try, so one that appears late or changes its title during the
// wait is still found. With several matches the lowest in the stack wins.
unsigned long ventanaConTitulo(pid_t pid, const std::function<bool(const std::string &)> &prueba, int esperaMs) {
    unsigned long encontrada = 0;
    esperarHasta(
        [&] {
            for (unsigned long w : ventanasDeProceso(pid))
                if (prueba(tituloVentana(w))) {
                    encontrada = w;
                    return true;
                }
            return false;
        },
        esperaMs);
    return encontrada;
}

unsigned long ventanaTitulada(pid_t pid, const std::string &titulo, int esperaMs) {
    return ventanaConTitulo(pid, [&](const std::string &t) { return t == titulo; }, esperaMs);
}

std::vector<unsigned long> ventanasDeProceso(pid_t pid) {
    Pantalla p;
    std::vector<unsigned long> r;
    if (!p.d) return r;
    // Xlib's default handler ends the process on an error, and a window may close between being
    // listed and being queried. The handler is process-wide, not tied to this connection.
    XSetErrorHandler(sinErrores);
    std::vector<Window> ventanas;
    recoger(p.d, DefaultRootWindow(p.d), XInternAtom(p.d, "_NET_WM_PID", False), static_cast<unsigned long>(pid),
            ventanas);
    r.assign(ventanas.begin(), ventanas.end());
    return r;
}

std::string tituloVentana(unsigned long ventana) {
    Pantalla p;
    if (!p.d) return {};
    XSetErrorHandler(sinErrores);
    Atom tipo;
    int formato;
    unsigned long n, resto;
    unsigned char *prop = nullptr;
    std::string titulo;
    // The length counts 4-byte units, so at most 4096 bytes of title are read.
    if (XGetWindowProperty(p.d, ventana, XInternAtom(p.d, "_NET_WM_NAME", False), 0, 1024, False,
                           XInternAtom(p.d, "UTF8_STRING", False), &tipo, &formato, &n, &resto, &prop) == Success &&
        prop) {
        titulo.assign(reinterpret_cast<char *>(prop), n);
        XFree(prop);
    }
    return titulo;
}

std::pair<int, int> posicionVentana(unsigned long ventana) {
    Pantalla p;
    if (!p.d) return {-1, -1};
    XSetErrorHandler(sinErrores);
    int x = -1, y = -1;
    Window hijo;
    // Translating the window's own (0, 0) gives a screen position however deeply it is nested; its
    // attributes would give one relative to the parent.
    if (!XTranslateCoordinates(p.d, ventana, DefaultRootWindow(p.d), 0, 0, &x, &y, &hijo)) return {-1, -1};
    return {x, y};
}

unsigned long ventanaRaiz() {
    Pantalla p;
    return p.d ? DefaultRootWindow(p.d) : 0;
}

std::pair<int, int> tamanoPantalla() {
    Pantalla p;
    if (!p.d) return {0, 0};
    return {DisplayWidth(p.d, DefaultScreen(p.d)), DisplayHeight(p.d, DefaultScreen(p.d))};
}

// The pixel at column i, row j lands at index j * ancho + i: with ancho 3, column 2 of row 1 is
// element 5.
std::vector<Rgb> pixeles(unsigned long ventana, int x, int y, int ancho, int alto) {
    Pantalla p;
    std::vector<Rgb> r;
    if (!p.d || ancho <= 0 || alto <= 0) return r;
    XSetErrorHandler(sinErrores);
    // The request fails as a whole, giving an empty result, if the window is not viewable or the
    // rectangle reaches off the screen.
    XImage *img = XGetImage(p.d, ventana, x, y, static_cast<unsigned>(ancho), static_cast<unsigned>(alto), AllPlanes,
                            ZPixmap);
    if (!img) return r;
    r.reserve(static_cast<size_t>(ancho) * static_cast<size_t>(alto));
    for (int j = 0; j < alto; ++j) {
        for (int i = 0; i < ancho; ++i) {
            const unsigned long v = XGetPixel(img, i, j);
            // The shifts rely on red in bits 16-23, green in 8-15 and blue in 0-7: 0x336699 gives
            // 51, 102, 153.
            r.push_back({static_cast<int>((v & img->red_mask) >> 16), static_cast<int>((v & img->green_mask) >> 8),
                         static_cast<int>(v & img->blue_mask)});
        }
    }
    XDestroyImage(img);
    return r;
}

Rgb pixel(unsigned long ventana, int x, int y) {
    const std::vector<Rgb> uno = pixeles(ventana, x, y, 1, 1);
    return uno.empty() ? Rgb{} : uno.front();
}

Rgb pixelPantalla(int x, int y) {
    Pantalla p;
    return p.d ? pixel(DefaultRootWindow(p.d), x, y) : Rgb{};
}

std::pair<int, int> tamanoVentana(unsigned long ventana) {
    Pantalla p;
    if (!p.d) return {0, 0};
    XSetErrorHandler(sinErrores);
    XWindowAttributes a;
    if (!XGetWindowAttributes(p.d, ventana, &a)) return {0, 0};
    return {a.width, a.height};
}

void enviarCierre(unsigned long ventana) {
    Pantalla p;
    if (!p.d) return;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = ventana;
    e.xclient.message_type = XInternAtom(p.d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(p.d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers to the client that created the window. Nothing
    // here waits for it to close.
    XSendEvent(p.d, ventana, False, NoEventMask, &e);
    XFlush(p.d);
}

void pulsarTeclas(unsigned long ventana, const std::string &teclas) {
    const std::string id = std::to_string(ventana);
    // --sync waits for the focus to arrive, so that the first key is not sent to another window.
    runProcess({"/usr/bin/xdotool", "windowfocus", "--sync", id});
    std::vector<std::string> args = {"/usr/bin/xdotool", "key", "--delay", "50"};
    size_t i = 0;
    // Splits at spaces and newlines, skipping empty pieces: "Tab Return\n" yields Tab (0 to 3),
    // then Return (4 to 10), and i = 11 ends the loop.
    while (i < teclas.size()) {
        size_t j = teclas.find_first_of(" \n", i);
        if (j == std::string::npos) j = teclas.size();
        if (j > i) args.push_back(teclas.substr(i, j - i));
        i = j + 1;
    }
    runProcess(args);
}

// Button actions take place wherever the pointer is, so a mover line normally comes first; pulsar,
// mover, soltar makes a drag.
void ejecutarAcciones(unsigned long ventana, const std::string &acciones) {
    const std::string id = std::to_string(ventana);
    const std::string xdotool = "/usr/bin/xdotool";
    std::istringstream lineas(acciones);
    for (std::string linea; std::getline(lineas, linea);) {
        std::istringstream in(linea);
        std::string accion;
        // Blank lines are skipped without the pause below.
        if (!(in >> accion)) continue;
        std::vector<std::string> resto;
        for (std::string p; in >> p;) resto.push_back(p);
        const std::string boton = resto.empty() ? "1" : resto[0];
        if (accion == "mover" && resto.size() == 2) {
            runProcess({xdotool, "mousemove", "--window", id, resto[0], resto[1]});
        } else if (accion == "pulsar") {
            runProcess({xdotool, "mousedown", boton});
        } else if (accion == "soltar") {
            runProcess({xdotool, "mouseup", boton});
        } else if (accion == "clic") {
            runProcess({xdotool, "click", boton});
        } else if (accion == "tecla") {
            std::string teclas;
            for (const std::string &t : resto) teclas += t + " ";
            pulsarTeclas(ventana, teclas);
        } else if (accion == "espera" && !resto.empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(resto[0].c_str())));
        }
        // Follows every non-blank line, even an unknown action, and adds to an explicit pause:
        // "espera 200" takes about 260 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
}
