// The panel of an html object: a panel window holding the toolkit's HTML window
// ("htmlWindow", scroll bars as needed), whose clicks, pointer and links become the object's
// named events. Links clicked are followed unless the object's links are disconnected, or a
// routine of the click changed page.
//
// Every page and picture the view reads, from a file or the internet, goes through a
// file-system handler of this file: a page that declares no charset is read as CP1252,
// unless it is valid UTF-8; pages and source text are checked before the view lays them
// out (player/revision_html.h), and pictures are measured before they are decoded.
#pragma once

#include <string>

#include <wx/html/htmlwin.h>

#include "objects/panel_base.h"

class PanelBaseHtml : public PanelObjeto {
public:
    // Loads the page when the path names a file there is.
    PanelBaseHtml(Proyector &vista, const std::string &pagina, const wxPoint &pos, const wxSize &size);

    // Shows html source text (CP1252) as the page, or after the page shown (`adicionar`).
    // Source that would make a page past the bounds of player/revision_html.h shows the
    // notice instead, with a warning line that names the object `nombre`.
    void mostrarCodigo(const std::string &codigo, bool adicionar, const std::string &nombre);

    int32_t vinculosDesconectados = 0;  // while not 0, clicked links are not followed
    wxHtmlWindow *html;

private:
    void alPulsarVinculo(wxHtmlLinkEvent &e);
    void alPulsarCelda(wxHtmlCellEvent &e);
    void alPasarSobreCelda(wxHtmlCellEvent &e);
};
