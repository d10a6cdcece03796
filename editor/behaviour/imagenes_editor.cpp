#include "editor/behaviour/imagenes_editor.h"

#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>

#include "player/texto_wx.h"

wxBitmap cargarImagenEditor(const std::string &carpetaAplicacion, const char *relativa, int ancho, int alto) {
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
