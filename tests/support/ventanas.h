// The windows of a program under test, seen from outside as a window manager sees them:
// found by the program's process id, read at a few pixels, closed by the close request.
// Tests that open windows run under Xvfb with no window manager; without a display these
// helpers find nothing.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct Rgb {
    int r = -1, g = -1, b = -1;
};

// True when a display is there to open windows on.
bool hayPantalla();

// The first viewable top-level window of the process (its _NET_WM_PID), waiting at most
// that many milliseconds; 0 when none appeared.
unsigned long buscarVentana(pid_t pid, int esperaMs);

// The first viewable top-level window of the process whose title (UTF-8) passes the test,
// waiting at most that many milliseconds; 0 when none appeared.
unsigned long ventanaConTitulo(pid_t pid, const std::function<bool(const std::string &)> &prueba, int esperaMs);

// The first viewable top-level window of the process with exactly that title, waiting at
// most that many milliseconds; 0 when none appeared.
unsigned long ventanaTitulada(pid_t pid, const std::string &titulo, int esperaMs);

// Every viewable top-level window of the process, bottom of the stack first.
std::vector<unsigned long> ventanasDeProceso(pid_t pid);

// The title of a window (UTF-8); "" when it has none or is gone.
std::string tituloVentana(unsigned long ventana);

// The window's place on the screen (its top-left corner); (-1, -1) when it is gone.
std::pair<int, int> posicionVentana(unsigned long ventana);

// The screen's root window: pixels of it are pixels of the screen.
unsigned long ventanaRaiz();

// Width and height of the screen.
std::pair<int, int> tamanoPantalla();

// The colour at (x, y) of the window (window coordinates); r = -1 when it cannot be read.
Rgb pixel(unsigned long ventana, int x, int y);

// The colour at (x, y) of the screen (root-window coordinates); r = -1 when it cannot be read.
Rgb pixelPantalla(int x, int y);

// The colours of a rectangle of the window, row by row; empty when it cannot be read.
std::vector<Rgb> pixeles(unsigned long ventana, int x, int y, int ancho, int alto);

// Width and height of the window; (0, 0) when it is gone.
std::pair<int, int> tamanoVentana(unsigned long ventana);

// Sends the window the close request a window manager sends (WM_DELETE_WINDOW).
void enviarCierre(unsigned long ventana);

// Presses keys (xdotool names, "Return") in the window, which first gets the focus.
void pulsarTeclas(unsigned long ventana, const std::string &teclas);

// Runs an action list on the window, one action a line, each given a moment to arrive:
//   mover x y       the pointer to (x, y) of the window
//   pulsar [b]      mouse button b down (1 left, 2 middle, 3 right; 1 when not given)
//   soltar [b]      mouse button b up
//   clic [b]        mouse button b down and up
//   tecla names     keys (xdotool names), the window focused first
//   espera ms       a pause
// Input goes through XTest, as a user's would.
void ejecutarAcciones(unsigned long ventana, const std::string &acciones);
