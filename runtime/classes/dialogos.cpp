// The dialog classes (zsdialogocolor, zsdialogofuente, zsdialogofichero,
// zsdialogodirectorio, zsdialogotexto, zsdialogomensaje): the toolkit's standard dialogs,
// made by `new` with the runtime's main frame as parent and shown modally by `mostrar`,
// which gives the button that ended them (5100 OK, 5101 Cancel, 5103 Yes, 5104 No: the
// same numbers in this toolkit). A dialog keeps its settings and the last answer between
// showings; its natives are `wxWindow *` as every window's, and it inherits wxdialog's
// methods.
#include <wx/colordlg.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/fontdlg.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>
#include <wx/toplevel.h>

#include "player/reproductor.h"
#include "runtime/classes/dialogos.h"
#include "runtime/classes/miembros.h"
#include "runtime/classes/ventanas.h"

namespace {

wxWindow *padreDialogos() { return marcoAplicacion; }

wxString textoO(const MetodoWx &m, int i, const char *porDefecto) {
    return m.dado(i) ? m.textoWx(i) : wxString::FromAscii(porDefecto);
}

wxWindow *hacerColor(const MetodoWx &m) {
    wxColourData datos;
    if (m.dado(1)) datos.SetColour(m.color(1));
    return new wxColourDialog(padreDialogos(), &datos);
}

wxWindow *hacerFuente(const MetodoWx &m) {
    wxFontData datos;
    if (m.dado(1)) datos.SetInitialFont(m.fuente(1));
    return new wxFontDialog(padreDialogos(), datos);
}

// The style is 0 when omitted (an open dialog), whatever the argument text says.
wxWindow *hacerFichero(const MetodoWx &m) {
    return new wxFileDialog(padreDialogos(), textoO(m, 1, "Seleccione un fichero"), textoO(m, 2, ""),
                            textoO(m, 3, ""), textoO(m, 4, "*"), m.dado(5) ? m.entero(5) : 0,
                            m.punto(6, wxDefaultPosition), wxDefaultSize, wxASCII_STR("filedlg"));
}

wxWindow *hacerDirectorio(const MetodoWx &m) {
    return new wxDirDialog(padreDialogos(), textoO(m, 1, "Seleccione un directorio"), textoO(m, 2, ""), 0,
                           m.punto(3, wxDefaultPosition), wxDefaultSize, wxASCII_STR("wxDirCtrl"));
}

// OK and Cancel buttons, centred: 4 + 16 + 1.
constexpr long kEstiloTexto = 21;

wxWindow *hacerTexto(const MetodoWx &m) {
    return new wxTextEntryDialog(padreDialogos(), m.textoWx(1), textoO(m, 2, "Entre el texto"), textoO(m, 3, ""),
                                 kEstiloTexto, m.punto(4, wxDefaultPosition));
}

// Four arguments at most: no position is ever taken.
wxWindow *hacerMensaje(const MetodoWx &m) {
    const long icono = m.dado(3) ? m.entero(3) : 2048;
    const long botones = m.dado(4) ? m.entero(4) : 4;
    return new wxMessageDialog(padreDialogos(), m.textoWx(1), textoO(m, 2, "Mensaje"), icono | botones);
}

void mostrar() {
    MetodoWx m;
    m.devolverNumero(static_cast<float>(mostrarModal(m.yoVentana<wxDialog>())));
}

// A row whose wrapper runs with `m` the call and `d` Me's dialog as a T.
#define FILA_DLG(T, nombre, requeridos, texto, ...)      \
    {                                                    \
        nombre,                                          \
        [] {                                             \
            MetodoWx m;                                  \
            [[maybe_unused]] T &d = m.yoVentana<T>();    \
            __VA_ARGS__;                                 \
        },                                               \
        requeridos, requeridos, texto                    \
    }
#define COMUNES(hacer, requeridos, opcionales, texto)                  \
    {"finalize", finalizarVentana, 0, 0, ""},                         \
    {"new", ventanaNueva<hacer>, requeridos, opcionales, texto},      \
    {"mostrar", mostrar, 0, 0, ""}

}  // namespace

const MiembroClase kDialogoColor[] = {
    COMUNES(hacerColor, 0, 1, "color as zsColor"),
    FILA_DLG(wxColourDialog, "obtcolor", 0, "", m.devolverColor(d.GetColourData().GetColour())),
    {},
};

const MiembroClase kDialogoFuente[] = {
    COMUNES(hacerFuente, 0, 1, "fuente as zsFuente"),
    // The empty font until the user confirms one.
    FILA_DLG(wxFontDialog, "obtfuente", 0, "", m.devolverFuente(d.GetFontData().GetChosenFont())),
    {},
};

namespace {

// With several files allowed, the single getters give the first (the toolkit's own assert).
wxString primero(const wxArrayString &lista) { return lista.empty() ? wxString() : lista[0]; }
wxString rutaFichero(const wxFileDialog &d) {
    if (!d.HasFlag(wxFD_MULTIPLE)) return d.GetPath();
    wxArrayString rutas;
    d.GetPaths(rutas);
    return primero(rutas);
}
wxString nombreFichero(const wxFileDialog &d) {
    if (!d.HasFlag(wxFD_MULTIPLE)) return d.GetFilename();
    wxArrayString nombres;
    d.GetFilenames(nombres);
    return primero(nombres);
}

}  // namespace

const MiembroClase kDialogoFichero[] = {
    COMUNES(hacerFichero, 0, 6,
            "titulo as string=\"Seleccione un fichero\", dir as string=\"\", fichero as string=\"\", "
            "filtro as string=\"*\", estilo as integer=ZS_ABRIR, pos as zsPunto"),
    FILA_DLG(wxFileDialog, "estmensaje", 1, "mensaje as string", d.SetMessage(m.textoWx(1)); m.sinResultado()),
    FILA_DLG(wxFileDialog, "estruta", 1, "ruta as string", d.SetPath(m.textoWx(1)); m.sinResultado()),
    FILA_DLG(wxFileDialog, "estdirectorio", 1, "dir as string", d.SetDirectory(m.textoWx(1)); m.sinResultado()),
    FILA_DLG(wxFileDialog, "estnombrefichero", 1, "fichero as string", d.SetFilename(m.textoWx(1));
             m.sinResultado()),
    FILA_DLG(wxFileDialog, "estfiltro", 1, "filtro as string", d.SetWildcard(m.textoWx(1)); m.sinResultado()),
    // A number, whatever the argument text says.
    FILA_DLG(wxFileDialog, "estestilo", 1, "estilo as string", d.SetWindowStyle(m.entero(1)); m.sinResultado()),
    FILA_DLG(wxFileDialog, "obtmensaje", 0, "", m.devolverTextoWx(d.GetMessage())),
    FILA_DLG(wxFileDialog, "obtruta", 0, "", m.devolverTextoWx(rutaFichero(d))),
    FILA_DLG(wxFileDialog, "obtdirectorio", 0, "", m.devolverTextoWx(d.GetDirectory())),
    FILA_DLG(wxFileDialog, "obtnombrefichero", 0, "", m.devolverTextoWx(nombreFichero(d))),
    FILA_DLG(wxFileDialog, "obtfiltro", 0, "", m.devolverTextoWx(d.GetWildcard())),
    FILA_DLG(wxFileDialog, "obtestilo", 0, "", m.devolverNumero(static_cast<float>(d.GetWindowStyle()))),
    {},
};

const MiembroClase kDialogoDirectorio[] = {
    COMUNES(hacerDirectorio, 0, 3, "titulo as string=\"\", dir as string=\"\", pos as zsPunto"),
    FILA_DLG(wxDirDialog, "estmensaje", 1, "mensaje as string", d.SetMessage(m.textoWx(1)); m.sinResultado()),
    FILA_DLG(wxDirDialog, "estdirectorio", 1, "dir as string", d.SetPath(m.textoWx(1)); m.sinResultado()),
    FILA_DLG(wxDirDialog, "obtmensaje", 0, "", m.devolverTextoWx(d.GetMessage())),
    FILA_DLG(wxDirDialog, "obtdirectorio", 0, "", m.devolverTextoWx(d.GetPath())),
    {},
};

const MiembroClase kDialogoTexto[] = {
    COMUNES(hacerTexto, 1, 3,
            "mensaje as string, titulo as string=\"Entre el texto\", valor as string=\"\", pos as zsPunto"),
    FILA_DLG(wxTextEntryDialog, "estvalor", 1, "valor as string", d.SetValue(m.textoWx(1)); m.sinResultado()),
    FILA_DLG(wxTextEntryDialog, "obtvalor", 0, "", m.devolverTextoWx(d.GetValue())),
    {},
};

const MiembroClase kDialogoMensaje[] = {
    COMUNES(hacerMensaje, 1, 3,
            "mensaje as string, titulo as string=\"Mensaje\", icono as integer=ZS_IINFORMACION, "
            "botones as integer=ZS_BACEPTAR"),
    {},
};
