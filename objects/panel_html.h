// The panel of an html object: a panel window holding the toolkit's HTML window
// ("htmlWindow", scroll bars as needed), whose clicks, pointer and links become the object's
// named events. Links clicked are followed unless the object's links are disconnected, or a
// routine of the click changed page. What the object's state asks of the window is
// objects/vista_html.h's.
//
// Every page and picture the view reads, from a file or the internet, goes through a
// file-system handler of this file: a page that declares no charset is read as CP1252,
// unless it is valid UTF-8; pages and source text are checked before the view lays them
// out (player/revision_html.h), and pictures are measured before they are decoded.
// (Source text a script gives is checked by the object's state, objects/html.h.)
#pragma once

#include <string>

#include <wx/html/htmlwin.h>

#include "objects/panel_base.h"

class PHtml;

class PanelBaseHtml : public PanelObjeto {
public:
    // Loads the page when the path names a file there is. The object's links setting is
    // read from its state, which outlives the panel.
    PanelBaseHtml(Proyector &vista, const PHtml &objeto, const std::string &pagina, const wxPoint &pos,
                  const wxSize &size);

    wxHtmlWindow *html;

private:
    void alPulsarVinculo(wxHtmlLinkEvent &e);
    void alPulsarCelda(wxHtmlCellEvent &e);
    void alPasarSobreCelda(wxHtmlCellEvent &e);

    const PHtml &objeto_;
};
