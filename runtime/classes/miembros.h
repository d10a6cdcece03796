// The member tables of the script classes, each ended by an empty row. The table of
// registration steps (registro.cpp) names each with its class; the families define them.
#pragma once

#include "runtime/classes/enlace.h"

// Book objects: the kinds' classes (<kind>_script.cpp); zsobjeto's own are in
// objetos_libro.cpp, which registers them with the kinds.
extern const MiembroClase kMiembrosBoton[];
extern const MiembroClase kMiembrosEtiqueta[];
extern const MiembroClase kMiembrosPoligono[];
extern const MiembroClase kMiembrosCajaTexto[];
extern const MiembroClase kMiembrosImagen[];
extern const MiembroClase kMiembrosLista[];
extern const MiembroClase kMiembrosReloj[];
extern const MiembroClase kMiembrosHtml[];
extern const MiembroClase kMiembrosVideo[];
extern const MiembroClase kMiembrosTexto[];
extern const MiembroClase kMiembrosTabla[];

// The database (basedatos.cpp): zsbasedatos, zsresultado.
extern const MiembroClase kMiembrosBaseDatos[];
extern const MiembroClase kMiembrosResultado[];

// The native library (biblioteca.cpp): zsbiblioteca; the global routines int, str and
// doub; the file listing, file name, file date and environment routines.
extern const MiembroClase kMiembrosBiblioteca[];
extern const MiembroClase kLectoresNativos[];
extern const MiembroClase kFicherosEntorno[];

// Sound, timer, mutable string (sonido.cpp, temporizador.cpp, cadena.cpp).
extern const MiembroClase kMiembrosSonido[];
extern const MiembroClase kMiembrosTemporizador[];
extern const MiembroClase kMiembrosCadena[];

// Values (valores.cpp): zspunto, zsdim, zsrect, zscolor, zsfuente.
extern const MiembroClase kMiembrosPunto[];
extern const MiembroClase kMiembrosDim[];
extern const MiembroClase kMiembrosRect[];
extern const MiembroClase kMiembrosColor[];
extern const MiembroClase kMiembrosFuente[];

// Windows (ventanas.cpp, ventana_metodos.cpp): the classes that have only a finalizer,
// wxobject, wxwindow and below, the find/replace data.
extern const MiembroClase kFinalizarAceleradores[];
extern const MiembroClase kFinalizarEnteros[];
extern const MiembroClase kFinalizarIcono[];
extern const MiembroClase kFinalizarLog[];
extern const MiembroClase kFinalizarRegion[];
extern const MiembroClase kFinalizarAyuda[];
extern const MiembroClase kFinalizarMemoria[];
extern const MiembroClase kMiembrosObjetoWx[];
extern const MiembroClase kMiembrosVentanaBase[];
extern const MiembroClase kMiembrosVentana[];
extern const MiembroClase kMiembrosPanel[];
extern const MiembroClase kMiembrosDialogo[];
extern const MiembroClase kMiembrosMarco[];
extern const MiembroClase kMiembrosMarcoMdi[];
extern const MiembroClase kMiembrosHijaMdi[];
extern const MiembroClase kMiembrosMiniMarco[];
extern const MiembroClase kMiembrosControl[];
extern const MiembroClase kMiembrosBotonWx[];
extern const MiembroClase kMiembrosDatosBuscar[];
extern const MiembroClase kMiembrosDialogoBuscar[];

// Drawing (dibujo.cpp): wxgdiobject, pens, palettes, brushes, bitmaps, the brush list, the
// colour and font dialogs' records; the `new` of each construction class.
extern const MiembroClase kMiembrosGdi[];
extern const MiembroClase kMiembrosLapiz[];
extern const MiembroClase kLapizDeColor[];
extern const MiembroClase kLapizDeNombre[];
extern const MiembroClase kLapizCopia[];
extern const MiembroClase kMiembrosPaleta[];
extern const MiembroClase kMiembrosPincel[];
extern const MiembroClase kPincelDeNombre[];
extern const MiembroClase kPincelDeBitmap[];
extern const MiembroClase kPincelCopia[];
extern const MiembroClase kMiembrosBitmap[];
extern const MiembroClase kBitmapCopia[];
extern const MiembroClase kBitmapVacio[];
extern const MiembroClase kMiembrosListaPinceles[];
extern const MiembroClase kMiembrosDatosColor[];
extern const MiembroClase kMiembrosDatosFuente[];

// Device contexts (lienzo.cpp): wxdc and the `new` of each kind of DC.
extern const MiembroClase kMiembrosDc[];
extern const MiembroClase kDcMemoria[];
extern const MiembroClase kDcVentana[];
extern const MiembroClase kDcCliente[];
extern const MiembroClase kDcPintura[];
extern const MiembroClase kDcPantalla[];

// Images (imagen.cpp): zsimagenbase and the `new` of each construction class.
extern const MiembroClase kMiembrosImagenBase[];
extern const MiembroClase kImagenVacia[];
extern const MiembroClase kImagenDeFichero[];
extern const MiembroClase kImagenDeTamano[];
extern const MiembroClase kImagenDeBitmap[];
extern const MiembroClase kImagenDeDatos[];

// Toolkit events (eventos_wx.cpp): wxevent and below.
extern const MiembroClase kMiembrosEvento[];
extern const MiembroClase kMiembrosEventoOrden[];
extern const MiembroClase kMiembrosEventoAviso[];
extern const MiembroClase kMiembrosEventoActivar[];
extern const MiembroClase kMiembrosEventoCalendario[];
extern const MiembroClase kMiembrosEventoDisposicion[];
extern const MiembroClase kMiembrosEventoCerrar[];
extern const MiembroClase kMiembrosEventoConexion[];
extern const MiembroClase kMiembrosEventoSoltar[];
extern const MiembroClase kMiembrosEventoBorrar[];
extern const MiembroClase kMiembrosEventoFoco[];
extern const MiembroClase kMiembrosEventoTecla[];
extern const MiembroClase kMiembrosEventoReposo[];
extern const MiembroClase kMiembrosEventoIniciarDialogo[];
extern const MiembroClase kMiembrosEventoTemporizador[];

// Dialogs (dialogos.cpp): zsdialogocolor ... zsdialogomensaje.
extern const MiembroClase kDialogoColor[];
extern const MiembroClase kDialogoFichero[];
extern const MiembroClase kDialogoDirectorio[];
extern const MiembroClase kDialogoTexto[];
extern const MiembroClase kDialogoFuente[];
extern const MiembroClase kDialogoMensaje[];
