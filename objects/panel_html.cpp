#include "objects/panel_html.h"

#include <sys/stat.h>

#include <memory>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_inet.h>
#include <wx/html/htmlpars.h>
#include <wx/mstream.h>

#include "engine/files.h"
#include "engine/text.h"
#include "engine/text_lines.h"
#include "objects/html.h"
#include "player/cabecera_imagen.h"
#include "player/imagenes.h"
#include "player/limites.h"
#include "player/objeto.h"
#include "player/proyector.h"
#include "player/revision_html.h"
#include "player/texto_wx.h"

namespace {

// What every page and picture the html views read goes through: the toolkit's own readers
// are left behind for local files and addresses of the internet alike.
//
// Only regular files are read. An html page declares its charset or is handed on as UTF-8,
// converted from CP1252 (books' own encoding) unless it is valid UTF-8 already; it and any
// other page (plain text the view shows as it is) are checked (player/revision_html.h), and
// a page refused is replaced by a short notice, with one warning line. A picture past the
// pixels the programs decode, or a file that is no regular file, is handed on empty: the
// view shows nothing of it.
class ManejadorPaginas : public wxFileSystemHandler {
public:
    bool CanOpen(const wxString &ubicacion) override {
        return GetProtocol(ubicacion) == wxASCII_STR("file") || internet_.CanOpen(ubicacion);
    }

    wxFSFile *OpenFile(wxFileSystem &fs, const wxString &ubicacion) override {
        if (GetProtocol(ubicacion) != wxASCII_STR("file")) return abrirInternet(fs, ubicacion);
        const wxString ruta = wxFileSystem::URLToFileName(GetRightLocation(ubicacion)).GetFullPath();
        const std::string rutaCp = deWx(ruta);
        const wxString extension = wxFileName(ruta).GetExt().Lower();
        // By extension: this system's types name ".htm" an XHTML document.
        const bool html = extension == wxASCII_STR("html") || extension == wxASCII_STR("htm");
        const wxString tipo = html ? wxASCII_STR("text/html") : GetMimeTypeFromExt(ubicacion);
        const wxDateTime modificado(wxFileModificationTime(ruta));
        // A file that is not there is left to the toolkit, which says so. What is refused
        // below is handed on empty: a handler that gave nothing would leave the file to the
        // toolkit's own reader of local files.
        struct stat st;
        if (stat(wCp1252ToUtf8(rutaCp).c_str(), &st) != 0) return nullptr;
        if (!ficheroLegible(rutaCp)) return fichero(ubicacion, {}, tipo, modificado);
        // A page too large is refused before it is read.
        if (!esImagen(tipo) && static_cast<size_t>(st.st_size) > kBytesMaximosHtml)
            return aviso(ubicacion, rutaCp, FalloHtml::Tamano);
        std::string bytes;
        if (!wReadFile(rutaCp, bytes)) return fichero(ubicacion, {}, tipo, modificado);
        if (!html || firmaDeImagen(bytes)) return revisado(ubicacion, rutaCp, std::move(bytes), tipo, modificado);
        if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
        // Checked before its charset is sought: the toolkit parses the page to find it.
        if (const FalloHtml f = revisarHtml(bytes); f != FalloHtml::Ninguno) return aviso(ubicacion, rutaCp, f);
        wxString tipoHtml = tipo;
        if (wxHtmlParser::ExtractCharsetInformation(wxString(bytes.data(), wxConvISO8859_1, bytes.size())).empty()) {
            if (!wIsValidUtf8(bytes)) bytes = wCp1252ToUtf8(bytes);
            tipoHtml += wxASCII_STR("; charset=utf-8");
        }
        return fichero(ubicacion, bytes, tipoHtml, modificado);
    }

private:
    static bool esImagen(const wxString &tipo) { return tipo.StartsWith(wxASCII_STR("image/")); }

    // Read whole, up to what a page or a picture may hold.
    wxFSFile *abrirInternet(wxFileSystem &fs, const wxString &ubicacion) {
        std::unique_ptr<wxFSFile> f(internet_.OpenFile(fs, ubicacion));
        if (!f || !f->GetStream()) return nullptr;
        const std::string nombre = deWx(ubicacion);
        const bool imagen = esImagen(f->GetMimeType());
        const size_t maximo = imagen ? wFileMaxBytes : kBytesMaximosHtml;
        std::string bytes;
        char trozo[65536];
        while (bytes.size() <= maximo) {
            const size_t n = f->GetStream()->Read(trozo, sizeof trozo).LastRead();
            if (n == 0) break;
            bytes.append(trozo, n);
        }
        if (bytes.size() > maximo)
            return imagen ? fichero(ubicacion, {}, f->GetMimeType(), f->GetModificationTime())
                          : aviso(ubicacion, nombre, FalloHtml::Tamano);
        return revisado(ubicacion, nombre, std::move(bytes), f->GetMimeType(), f->GetModificationTime());
    }

    // The file as the view gets it once it is checked: a picture, or a page (html or text).
    wxFSFile *revisado(const wxString &ubicacion, const std::string &nombre, std::string bytes, const wxString &tipo,
                       const wxDateTime &modificado) {
        // The view decodes what an <img> names whatever its name says.
        if (esImagen(tipo) || firmaDeImagen(bytes)) {
            if (!imagenAdmisible(bytes, nombre)) bytes.clear();
        } else if (const FalloHtml f = revisarHtml(bytes); f != FalloHtml::Ninguno) {
            return aviso(ubicacion, nombre, f);
        }
        return fichero(ubicacion, bytes, tipo, modificado);
    }

    wxFSFile *aviso(const wxString &ubicacion, const std::string &nombre, FalloHtml f) {
        avisarLimite(std::string("la página \""_cp) + nombre + "\" no se muestra: " + motivoFalloHtml(f));
        return fichero(ubicacion, wCp1252ToUtf8(paginaAvisoHtml(f)), wxASCII_STR("text/html; charset=utf-8"),
                       wxDateTime::Now());
    }

    wxFSFile *fichero(const wxString &ubicacion, const std::string &bytes, const wxString &tipo,
                      const wxDateTime &modificado) {
        wxInputStream *flujo;
        if (bytes.empty()) {
            static const char nada = 0;
            flujo = new wxMemoryInputStream(&nada, 0);
        } else {
            wxMemoryOutputStream contenido;
            contenido.Write(bytes.data(), bytes.size());
            flujo = new wxMemoryInputStream(contenido);
        }
        return new wxFSFile(flujo, ubicacion, tipo, GetAnchor(ubicacion), modificado);
    }

    wxInternetFSHandler internet_;
};

// The toolkit tries its file systems in the order they came, its own for local files first:
// the pages' handler goes before it.
struct SistemaFicheros : wxFileSystem {
    static void anteponer(wxFileSystemHandler *h) { m_Handlers.Insert(h); }
};

// The toolkit's file systems are the process's: set once, with the first html window.
void prepararHtml() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    SistemaFicheros::anteponer(new ManejadorPaginas);
}

}  // namespace

PanelBaseHtml::PanelBaseHtml(Proyector &v, const PHtml &objeto, const std::string &pagina, const wxPoint &pos,
                             const wxSize &size)
    : PanelObjeto(v, pos, size), objeto_(objeto) {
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
    if (objeto_.vinculosDesconectados == 0) e.Skip();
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
