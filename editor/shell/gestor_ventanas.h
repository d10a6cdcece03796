// What the editor asks of the desktop's window manager and does itself when none runs (a
// bare X server such as the one the tests use): maximising is the manager's job, and so is
// keeping a stay-on-top window above the others.
#pragma once

class wxTopLevelWindow;

// Whether a window manager runs that can maximise windows.
bool hayGestorVentanas();

// Shows the window maximised: the manager does it; without one the window takes the
// display's work area itself.
void maximizar(wxTopLevelWindow *ventana);

// Gives the window the keyboard focus (and raises it).
void enfocar(wxTopLevelWindow *ventana);

// Raises the window above the others without taking the keyboard focus.
void subirSinFoco(wxTopLevelWindow *ventana);
