#include "runtime/classes/registro.h"

#include <iterator>

#include <wx/bitmap.h>
#include <wx/toplevel.h>

#include "engine/literal.h"
#include "engine/symbol.h"
#include "player/proyector.h"
#include "player/reproductor.h"
#include "runtime/classes/arbol.h"
#include "runtime/classes/dialogos.h"
#include "runtime/classes/enlace.h"
#include "runtime/classes/envoltura.h"
#include "runtime/classes/eventos_wx.h"
#include "runtime/classes/miembros.h"
#include "runtime/classes/objetos_libro.h"
#include "runtime/classes/valores.h"

wSymbol *simbolosClases[clase::cuenta];

namespace {

struct FilaClase {
    const char *nombre;
    clase::Id padre;
};

const FilaClase kClases[] = {
#define TARVO_CLASE_FILA(nombre, padre) {#nombre, clase::padre},
    TARVO_CLASES_SCRIPT(TARVO_CLASE_FILA)
#undef TARVO_CLASE_FILA
};
static_assert(std::size(kClases) == clase::cuenta);

// The toolkit's bitmap type numbers (27 to 29 are not used).
const ConstanteClase kTiposBitmap[] = {
    {"zsBITMAP_TYPE_INVALID", 0},
    {"zsBITMAP_TYPE_BMP", 1},
    {"zsBITMAP_TYPE_BMP_RESOURCE", 2},
    {"zsBITMAP_TYPE_RESOURCE", 2},
    {"zsBITMAP_TYPE_ICO", 3},
    {"zsBITMAP_TYPE_ICO_RESOURCE", 4},
    {"zsBITMAP_TYPE_CUR", 5},
    {"zsBITMAP_TYPE_CUR_RESOURCE", 6},
    {"zsBITMAP_TYPE_XBM", 7},
    {"zsBITMAP_TYPE_XBM_DATA", 8},
    {"zsBITMAP_TYPE_XPM", 9},
    {"zsBITMAP_TYPE_XPM_DATA", 10},
    {"zsBITMAP_TYPE_TIF", 11},
    {"zsBITMAP_TYPE_TIF_RESOURCE", 12},
    {"zsBITMAP_TYPE_GIF", 13},
    {"zsBITMAP_TYPE_GIF_RESOURCE", 14},
    {"zsBITMAP_TYPE_PNG", 15},
    {"zsBITMAP_TYPE_PNG_RESOURCE", 16},
    {"zsBITMAP_TYPE_JPEG", 17},
    {"zsBITMAP_TYPE_JPEG_RESOURCE", 18},
    {"zsBITMAP_TYPE_PNM", 19},
    {"zsBITMAP_TYPE_PNM_RESOURCE", 20},
    {"zsBITMAP_TYPE_PCX", 21},
    {"zsBITMAP_TYPE_PCX_RESOURCE", 22},
    {"zsBITMAP_TYPE_PICT", 23},
    {"zsBITMAP_TYPE_PICT_RESOURCE", 24},
    {"zsBITMAP_TYPE_ICON", 25},
    {"zsBITMAP_TYPE_ICON_RESOURCE", 26},
    {"zsBITMAP_TYPE_MACCURSOR", 30},
    {"zsBITMAP_TYPE_MACCURSOR_RESOURCE", 31},
    {"zsBITMAP_TYPE_ANY", 50},
};

void registrarGlobalesBitmap() {
    // Never released: the constant lives as long as the process.
    wDefineObjectConstant("zsNullBitmap", simboloClase(clase::wxbitmap), new wxBitmap(wxNullBitmap));
    registrarConstantes(kTiposBitmap, static_cast<int>(std::size(kTiposBitmap)));
}

const ConstanteClase kNoExiste[] = {{"zsNO_EXISTE", -1}};

// The last globals: the fonts, zsPosicionPorDefecto, zsNO_EXISTE, and the runtime's page
// view and frame (none in metadata mode, which has no window).
void registrarGlobalesFinales() {
    registrarFuentesGlobales();
    registrarPosicionPorDefecto();
    registrarConstantes(kNoExiste, 1);
    // The natives of the window classes are wxWindow pointers.
    wxWindow *vista = proyectorActual;
    wxWindow *marco = marcoAplicacion;
    seguirVentana(vista);
    seguirVentana(marco);
    wDefineObjectConstant("proyector", simboloClase(clase::wxwindow), vista);
    wDefineObjectConstant("ventana", simboloClase(clase::wxframe), marco);
}

// One step of the second half: a class's members, the global routines of a table (no
// class), or what a function puts in (globals, hooks, the kinds with their finalize).
struct Paso {
    clase::Id clase;
    const MiembroClase *filas;
    void (*funcion)();
};
constexpr Paso miembros(clase::Id c, const MiembroClase *filas) { return {c, filas, nullptr}; }
constexpr Paso rutinas(const MiembroClase *filas) { return {clase::ninguna, filas, nullptr}; }
constexpr Paso funcion(void (*f)()) { return {clase::ninguna, nullptr, f}; }

// The second half, in order: the members of each family's classes, and globals at their
// point. The order is the one the metadata lists them in.
const Paso kPasos[] = {
    // zsobjeto and its kinds; obtobjeto
    funcion(registrarObjetosLibro),
    // database
    miembros(clase::zsbasedatos, kMiembrosBaseDatos),
    miembros(clase::zsresultado, kMiembrosResultado),
    // native library: zsbiblioteca; int, str, doub
    miembros(clase::zsbiblioteca, kMiembrosBiblioteca),
    rutinas(kLectoresNativos),
    miembros(clase::zssonido, kMiembrosSonido),
    miembros(clase::zscc, kMiembrosCadena),
    // the classes that have only a finalizer
    miembros(clase::wxacceleratortable, kFinalizarAceleradores),
    miembros(clase::wxarrayint, kFinalizarEnteros),
    miembros(clase::wxicon, kFinalizarIcono),
    miembros(clase::wxlog, kFinalizarLog),
    miembros(clase::wxregion, kFinalizarRegion),
    miembros(clase::zsrect, kMiembrosRect),
    // the environment and file routines
    rutinas(kFicherosEntorno),
    miembros(clase::wxtooltip, kFinalizarAyuda),
    miembros(clase::wxmemorybuffer, kFinalizarMemoria),
    miembros(clase::wxobject, kMiembrosObjetoWx),
    miembros(clase::zscolor, kMiembrosColor),
    // drawing: wxgdiobject and below, the brush list, colour data
    miembros(clase::wxgdiobject, kMiembrosGdi),
    miembros(clase::wxpen, kMiembrosLapiz),
    miembros(clase::wxpenfromcolour, kLapizDeColor),
    miembros(clase::wxpenfromcolor, kLapizDeColor),
    miembros(clase::wxpenfromcolourname, kLapizDeNombre),
    miembros(clase::wxpenfromcolorname, kLapizDeNombre),
    miembros(clase::wxpencopy, kLapizCopia),
    miembros(clase::wxpalette, kMiembrosPaleta),
    miembros(clase::wxbrush, kMiembrosPincel),
    miembros(clase::wxbrushfromcolourname, kPincelDeNombre),
    miembros(clase::wxbrushfromcolorname, kPincelDeNombre),
    miembros(clase::wxbrushfrombitmap, kPincelDeBitmap),
    miembros(clase::wxbrushcopy, kPincelCopia),
    miembros(clase::wxbitmap, kMiembrosBitmap),
    miembros(clase::wxbitmapcopy, kBitmapCopia),
    miembros(clase::wxemptybitmap, kBitmapVacio),
    miembros(clase::wxbrushlist, kMiembrosListaPinceles),
    miembros(clase::wxcolourdata, kMiembrosDatosColor),
    // device contexts
    miembros(clase::wxdc, kMiembrosDc),
    miembros(clase::wxmemorydc, kDcMemoria),
    miembros(clase::wxwindowdc, kDcVentana),
    miembros(clase::wxclientdc, kDcCliente),
    miembros(clase::wxpaintdc, kDcPintura),
    miembros(clase::wxscreendc, kDcPantalla),
    miembros(clase::zsfuente, kMiembrosFuente),
    // images: zsimagenbase and its construction classes
    miembros(clase::zsimagenbase, kMiembrosImagenBase),
    miembros(clase::zsnullimagenbase, kImagenVacia),
    miembros(clase::wximagefromfile, kImagenDeFichero),
    miembros(clase::wxemptyimage, kImagenDeTamano),
    miembros(clase::wximagefrombitmap, kImagenDeBitmap),
    miembros(clase::wximagefromdata, kImagenDeDatos),
    // zsNullBitmap, the bitmap-type constants
    funcion(registrarGlobalesBitmap),
    // windows: wxwindow and below, find/replace data
    miembros(clase::wxwindow, kMiembrosVentanaBase),
    miembros(clase::wxwindow, kMiembrosVentana),
    miembros(clase::wxpanel, kMiembrosPanel),
    miembros(clase::wxdialog, kMiembrosDialogo),
    miembros(clase::wxframe, kMiembrosMarco),
    miembros(clase::wxmdiparentframe, kMiembrosMarcoMdi),
    miembros(clase::wxmdichildframe, kMiembrosHijaMdi),
    miembros(clase::wxminiframe, kMiembrosMiniMarco),
    miembros(clase::wxcontrol, kMiembrosControl),
    miembros(clase::wxbutton, kMiembrosBotonWx),
    miembros(clase::wxfindreplacedata, kMiembrosDatosBuscar),
    miembros(clase::wxfindreplacedialog, kMiembrosDialogoBuscar),
    miembros(clase::wxfontdata, kMiembrosDatosFuente),
    // events: wxevent and below, wxtimerevent, the class of each event type
    miembros(clase::wxevent, kMiembrosEvento),
    miembros(clase::wxcommandevent, kMiembrosEventoOrden),
    miembros(clase::wxnotifyevent, kMiembrosEventoAviso),
    miembros(clase::wxactivateevent, kMiembrosEventoActivar),
    miembros(clase::wxcalendarevent, kMiembrosEventoCalendario),
    miembros(clase::wxcalculatelayoutevent, kMiembrosEventoDisposicion),
    miembros(clase::wxcloseevent, kMiembrosEventoCerrar),
    miembros(clase::wxdialupevent, kMiembrosEventoConexion),
    miembros(clase::wxdropfilesevent, kMiembrosEventoSoltar),
    miembros(clase::wxeraseevent, kMiembrosEventoBorrar),
    miembros(clase::wxfocusevent, kMiembrosEventoFoco),
    miembros(clase::wxkeyevent, kMiembrosEventoTecla),
    miembros(clase::wxidleevent, kMiembrosEventoReposo),
    miembros(clase::wxinitdialogevent, kMiembrosEventoIniciarDialogo),
    miembros(clase::wxtimerevent, kMiembrosEventoTemporizador),
    funcion(instalarEventos),
    miembros(clase::zstemporizador, kMiembrosTemporizador),
    // dialogs: the zsdialogo classes, and the answers tests give them
    miembros(clase::zsdialogocolor, kDialogoColor),
    miembros(clase::zsdialogofichero, kDialogoFichero),
    miembros(clase::zsdialogodirectorio, kDialogoDirectorio),
    miembros(clase::zsdialogotexto, kDialogoTexto),
    miembros(clase::zsdialogofuente, kDialogoFuente),
    miembros(clase::zsdialogomensaje, kDialogoMensaje),
    funcion(instalarRespuestasDialogos),
    miembros(clase::zspunto, kMiembrosPunto),
    miembros(clase::zsdim, kMiembrosDim),
    // fonts, zsPosicionPorDefecto, zsNO_EXISTE, proyector, ventana
    funcion(registrarGlobalesFinales),
};

}  // namespace

const char *nombreClase(clase::Id c) { return kClases[c].nombre; }
clase::Id padreClase(clase::Id c) { return kClases[c].padre; }

void registrarApiScript() {
    for (int i = 0; i < clase::cuenta; ++i) {
        const clase::Id padre = kClases[i].padre;
        simbolosClases[i] = wDefineBuiltinClass(0, padre == clase::ninguna ? nullptr : simbolosClases[padre],
                                                kClases[i].nombre);
    }
    for (const Paso &p : kPasos) {
        if (p.funcion)
            p.funcion();
        else if (p.clase == clase::ninguna)
            registrarRutinas(p.filas);
        else
            registrarMiembros(p.clase, p.filas);
    }
}
