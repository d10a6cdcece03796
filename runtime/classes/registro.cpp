#include "runtime/classes/registro.h"

#include <iterator>

#include <wx/bitmap.h>
#include <wx/toplevel.h>

#include "engine/literal.h"
#include "engine/symbol.h"
#include "player/proyector.h"
#include "player/reproductor.h"
#include "runtime/classes/arbol.h"
#include "runtime/classes/basedatos.h"
#include "runtime/classes/biblioteca.h"
#include "runtime/classes/cadena.h"
#include "runtime/classes/dialogos.h"
#include "runtime/classes/dibujo.h"
#include "runtime/classes/enlace.h"
#include "runtime/classes/envoltura.h"
#include "runtime/classes/eventos_wx.h"
#include "runtime/classes/imagen.h"
#include "runtime/classes/objetos_libro.h"
#include "runtime/classes/sonido.h"
#include "runtime/classes/temporizador.h"
#include "runtime/classes/valores.h"
#include "runtime/classes/ventanas.h"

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

// The second half, in order: the members of each family's classes, or globals at their
// point. A family that is not built yet has a null step.
void (*const kPasos[])() = {
    registrarObjetosLibro,     // zsobjeto and its kinds; obtobjeto
    registrarBaseDatos,        // database: zsbasedatos, zsresultado
    registrarBiblioteca,       // native library: zsbiblioteca; int, str, doub
    registrarSonido,           // sound: zssonido
    registrarCadena,           // zscc
    registrarFinalizadores,    // finalizers: wxacceleratortable, wxarrayint, wxicon, wxlog, wxregion
    registrarRectangulo,       // zsrect
    registrarFicherosEntorno,  // the environment and file routines
    registrarFinalizadoresAyudaMemoria,  // finalizers: wxtooltip, wxmemorybuffer
    registrarObjetoWx,         // wxobject
    registrarColor,            // zscolor
    registrarDibujo,           // drawing: wxgdiobject and below, wxdc and below, brush list, colour data
    registrarFuente,           // zsfuente
    registrarImagenes,         // images: zsimagenbase and its construction classes
    registrarGlobalesBitmap,   // zsNullBitmap, the bitmap-type constants
    registrarVentanas,         // windows: wxwindow and below, find/replace data
    registrarDatosFuente,      // wxfontdata
    registrarEventos,          // events: wxevent and below, wxtimerevent, the class of each event type
    registrarTemporizador,     // zstemporizador
    registrarDialogos,         // dialogs: the zsdialogo classes
    registrarPuntoYDim,        // zspunto, zsdim
    registrarGlobalesFinales,  // fonts, zsPosicionPorDefecto, zsNO_EXISTE, proyector, ventana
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
    for (void (*paso)() : kPasos)
        if (paso) paso();
}
