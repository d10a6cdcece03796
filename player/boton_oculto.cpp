// The hidden buttons are real push buttons (they take the focus and are found by name), but
// nothing of them is ever seen. The toolkit puts an empty picture inside a button without a
// label, and that picture aligns itself on the theme font's baseline when the window is
// first shown: the font's whole loading and measuring, which nothing else on a page needs.
// The picture is hidden here, so the button measures nothing. It stays in place for the
// toolkit, which looks for it when a button is given a style or a picture.
#include "player/boton_oculto.h"

#include <gtk/gtk.h>

namespace {

// The size the toolkit gives an empty button here. Asking the toolkit for the best size
// would load the theme's font as well.
constexpr int kAnchoBotonOculto = 85;
constexpr int kAltoBotonOculto = 34;

}  // namespace

wxButton *crearBotonOculto(wxWindow *padre, const wxPoint &pos, const char *nombre) {
    auto *boton = new wxButton(padre, wxID_ANY, wxString(), pos, wxSize(kAnchoBotonOculto, kAltoBotonOculto), 0,
                               wxDefaultValidator, wxASCII_STR(nombre));
    GtkWidget *w = boton->GetHandle();
    if (w && GTK_IS_BIN(w))
        if (GtkWidget *dentro = gtk_bin_get_child(GTK_BIN(w)); dentro && GTK_IS_IMAGE(dentro))
            gtk_widget_hide(dentro);
    return boton;
}
