#include "objects/panel_html.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_inet.h>
#include <wx/html/htmlpars.h>
#include <wx/mstream.h>

#include "engine/files.h"
#include "engine/text.h"
#include "engine/text_lines.h"
#include "player/objeto.h"
#include "player/proyector.h"
#include "player/texto_wx.h"

namespace {

// Local HTML pages (".html", ".htm"), read whole: a page that declares its charset goes as it is; any other
// is handed on as UTF-8, converted from CP1252 (books' own encoding) unless it is valid
// UTF-8 already. The toolkit's HTML reading takes the charset the handler names.
class ManejadorPaginas : public wxFileSystemHandler {
public:
    // By extension: this system's types name ".htm" an XHTML document.
    bool CanOpen(const wxString &ubicacion) override {
        if (GetProtocol(ubicacion) != wxASCII_STR("file")) return false;
        const wxString extension = wxFileName(GetRightLocation(ubicacion)).GetExt().Lower();
        return extension == wxASCII_STR("html") || extension == wxASCII_STR("htm");
    }

    wxFSFile *OpenFile(wxFileSystem &, const wxString &ubicacion) override {
        const wxString ruta = wxFileSystem::URLToFileName(GetRightLocation(ubicacion)).GetFullPath();
        std::string bytes;
        if (!wReadFile(deWx(ruta), bytes)) return nullptr;
        if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
        wxString tipo = wxASCII_STR("text/html");
        if (wxHtmlParser::ExtractCharsetInformation(wxString(bytes.data(), wxConvISO8859_1, bytes.size())).empty()) {
            if (!wIsValidUtf8(bytes)) bytes = wCp1252ToUtf8(bytes);
            tipo += wxASCII_STR("; charset=utf-8");
        }
        wxMemoryOutputStream contenido;
        contenido.Write(bytes.data(), bytes.size());
        return new wxFSFile(new wxMemoryInputStream(contenido), ubicacion, tipo, GetAnchor(ubicacion),
                            wxDateTime(wxFileModificationTime(ruta)));
    }
};

// The toolkit tries its file systems in the order they came, its own for local files first:
// the pages' handler goes before it.
struct SistemaFicheros : wxFileSystem {
    static void anteponer(wxFileSystemHandler *h) { m_Handlers.Insert(h); }
};

// The toolkit's file systems are the process's: set once, with the first html window. The
// internet's stays there too.
void prepararHtml() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    wxFileSystem::AddHandler(new wxInternetFSHandler);
    SistemaFicheros::anteponer(new ManejadorPaginas);
}

}  // namespace

PanelBaseHtml::PanelBaseHtml(Proyector &v, const std::string &pagina, const wxPoint &pos,
                             const wxSize &size)
    : PanelObjeto(v, pos, size) {
    prepararHtml();
    html = new wxHtmlWindow(this, wxID_ANY, wxPoint(0, 0), wxSize(10, 10), wxHW_SCROLLBAR_AUTO,
                            wxASCII_STR("htmlWindow"));
    if (wFileExists(pagina.c_str())) html->LoadPage(aWx(pagina));
    html->SetSize(size);
    html->Bind(wxEVT_HTML_LINK_CLICKED, &PanelBaseHtml::alPulsarVinculo, this);
    html->Bind(wxEVT_HTML_CELL_CLICKED, &PanelBaseHtml::alPulsarCelda, this);
    html->Bind(wxEVT_HTML_CELL_HOVER, &PanelBaseHtml::alPasarSobreCelda, this);
}

void PanelBaseHtml::alPulsarVinculo(wxHtmlLinkEvent &e) {
    DatosEvento d;
    d.vinculo = deWx(e.GetLinkInfo().GetHref());
    disparar(EV_LINKCLICK, &d);
    if (paginaCambiada) {
        paginaCambiada = 0;
        return;
    }
    // Skipped, the window follows the link; handled here, it does not.
    if (vinculosDesconectados == 0) e.Skip();
}

void PanelBaseHtml::alPulsarCelda(wxHtmlCellEvent &e) {
    DatosEvento d;
    d.boton = 1;
    disparar(EV_MOUSECLICK, &d);
    seguir(e);
}

// The page view takes the object's cursor; the event goes no further.
void PanelBaseHtml::alPasarSobreCelda(wxHtmlCellEvent &e) {
    Objeto *o = objeto();
    if (!o) return;
    vista().estPuntero(o->cursor, o->ficheroCursor);
    DatosEvento d;
    d.x = e.GetPoint().x;
    d.y = e.GetPoint().y;
    disparar(EV_MOUSEOVER, &d);
}
