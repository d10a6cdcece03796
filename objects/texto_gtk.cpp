// The one place that speaks to the platform's text view under the toolkit's multi-line
// control: the paragraph alignment at a position, which the toolkit's style reading omits
// here. The control's window is a scrolled window whose child is the text view.
#include <gtk/gtk.h>

#include "objects/panel_texto.h"

int alineacionEnPosicion(wxTextCtrl &control, long posicion) {
    GtkWidget *ventana = control.GetHandle();
    if (!ventana || !GTK_IS_BIN(ventana)) return 0;
    GtkWidget *hijo = gtk_bin_get_child(GTK_BIN(ventana));
    if (!hijo || !GTK_IS_TEXT_VIEW(hijo)) return 0;
    GtkTextView *vista = GTK_TEXT_VIEW(hijo);
    GtkTextBuffer *buffer = gtk_text_view_get_buffer(vista);
    if (posicion < 0 || posicion > gtk_text_buffer_get_char_count(buffer)) return 0;
    GtkTextIter en;
    gtk_text_buffer_get_iter_at_offset(buffer, &en, static_cast<gint>(posicion));
    GtkTextAttributes *atributos = gtk_text_view_get_default_attributes(vista);
    int r = 0;
    if (gtk_text_iter_get_attributes(&en, atributos)) {
        switch (atributos->justification) {
        case GTK_JUSTIFY_CENTER: r = 1; break;
        case GTK_JUSTIFY_RIGHT: r = 2; break;
        case GTK_JUSTIFY_FILL: r = 3; break;
        default: r = 0; break;
        }
    }
    gtk_text_attributes_unref(atributos);
    return r;
}
