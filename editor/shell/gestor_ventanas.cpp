/*
 * Asks the default display whether a window manager can maximise, and sizes the window by hand
 * when none can. Raising goes two ways: through wxWidgets when focus is wanted, straight to the
 * GDK window when it is not.
 */
#include "editor/shell/gestor_ventanas.h"

#include <gdk/gdk.h>
#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

#include <wx/display.h>
#include <wx/toplevel.h>

namespace {

// Null for a null window and for one not yet realised, so the result must be checked before use.
GdkWindow *ventanaGdk(wxTopLevelWindow *ventana) {
    GtkWidget *w = ventana ? ventana->GetHandle() : nullptr;
    return w ? gtk_widget_get_window(w) : nullptr;
}

}  // namespace

bool hayGestorVentanas() {
#ifdef GDK_WINDOWING_X11
    GdkDisplay *pantalla = gdk_display_get_default();
    // On X11 a manager announces what it supports on the root window; other back ends
    // always have a compositor that manages windows.
    if (pantalla && GDK_IS_X11_DISPLAY(pantalla))
        return gdk_x11_screen_supports_net_wm_hint(gdk_display_get_default_screen(pantalla),
                                                   gdk_atom_intern_static_string("_NET_WM_STATE_MAXIMIZED_HORZ"));
#endif
    return true;
}

void maximizar(wxTopLevelWindow *ventana) {
    ventana->Maximize();
    if (hayGestorVentanas()) return;
    // A window lying on no display gives wxNOT_FOUND; display 0 is used then.
    const int n = wxDisplay::GetFromWindow(ventana);
    ventana->SetSize(wxDisplay(n == wxNOT_FOUND ? 0u : static_cast<unsigned>(n)).GetClientArea());
}

void enfocar(wxTopLevelWindow *ventana) {
    ventana->Raise();
    ventana->SetFocus();
}

void subirSinFoco(wxTopLevelWindow *ventana) {
    if (GdkWindow *w = ventanaGdk(ventana)) gdk_window_raise(w);
}
