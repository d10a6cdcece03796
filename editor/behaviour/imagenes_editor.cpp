#include "editor/behaviour/imagenes_editor.h"

#include <cstring>

#include <wx/artprov.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>

#include "player/texto_wx.h"

namespace {

// The standard actions: the file that the menus and toolbars name for each, and the art
// provider's id of its picture. The toolkit's own ids stand for the actions it knows (it
// finds them in the icon theme, else draws its own); the others are icon names of the theme,
// which only the theme answers.
struct ImagenEstandar {
    const char *fichero;
    const char *arte;
};
const ImagenEstandar kImagenesEstandar[] = {
    {"recursos/nuevo", wxART_NEW},
    {"recursos/abrir", wxART_FILE_OPEN},
    {"recursos/guardar", wxART_FILE_SAVE},
    {"recursos/guardarcomo", wxART_FILE_SAVE_AS},
    {"recursos/cerrar", wxART_CLOSE},
    {"recursos/salir", wxART_QUIT},
    {"recursos/cortar", wxART_CUT},
    {"recursos/copiar", wxART_COPY},
    {"recursos/pegar", wxART_PASTE},
    {"recursos/borrar", wxART_DELETE},
    {"recursos/undo", wxART_UNDO},
    {"recursos/redo", wxART_REDO},
    {"recursos/bhbuscar", wxART_FIND},
    {"recursos/buscar2", wxART_FIND_AND_REPLACE},
    {"recursos/ayuda", wxART_HELP},
    {"recursos/ejecutar", "media-playback-start"},
    {"recursos/a_iden", "format-indent-more"},
    {"recursos/d_iden", "format-indent-less"},
};

}  // namespace

wxBitmap imagenDelTema(const char *relativa, int ancho, int alto) {
    for (const ImagenEstandar &e : kImagenesEstandar) {
        if (std::strcmp(e.fichero, relativa) != 0) continue;
        wxLogNull sinAvisos;  // a theme without the icon is no error: the file stands in
        return wxArtProvider::GetBitmap(wxASCII_STR(e.arte), wxASCII_STR(wxART_TOOLBAR), wxSize(ancho, alto));
    }
    return wxBitmap();
}

wxBitmap cargarImagenEditor(const std::string &carpetaAplicacion, const char *relativa, int ancho, int alto) {
    if (wxBitmap tema = imagenDelTema(relativa, ancho, alto); tema.IsOk()) return tema;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    const wxString ruta = aWx(carpetaAplicacion + relativa);
    wxImage imagen;
    if (wxFileExists(ruta)) {
        wxLogNull sinAvisos;  // an unreadable file is shown blank, not reported in a box
        imagen.LoadFile(ruta, wxBITMAP_TYPE_ANY);
    }
    if (!imagen.IsOk()) {
        imagen.Create(ancho, alto);
        imagen.SetRGB(wxRect(0, 0, ancho, alto), 255, 255, 255);
    } else if (imagen.GetWidth() != ancho || imagen.GetHeight() != alto) {
        imagen.Rescale(ancho, alto, wxIMAGE_QUALITY_HIGH);
    }
    return wxBitmap(imagen);
}
