// The state rows of every kind's `zs` builtins, one table, a block per kind. The blocks
// follow the kinds' order of binding (objects/tipos.cpp), each ended by a null row, and
// within a block the rows keep their order of binding. A row is the kit of
// objects/familia.h on the kind's class and code, or a routine of the kind's own
// (objects/builtins_tipos.h).
#include "objects/builtins_tipos.h"

#include <cstddef>
#include <iterator>

#include "book/tipo_objeto.h"
#include "engine/library.h"
#include "objects/boton.h"
#include "objects/etiqueta.h"
#include "objects/familia.h"
#include "objects/grupo.h"
#include "objects/html.h"
#include "objects/imagen.h"
#include "objects/input.h"
#include "objects/timer.h"

namespace {

// Each row pairs a script name with a routine. A kit row names the class, the kind's code and the
// member to run, and class and code must both belong to the block's kind. The null row is the only
// mark between blocks, so a new row goes above its kind's null row. The table is constexpr because
// contarBloques reads it while compiling. Routines such as bListaTextoEn are templates written in
// the kind's own file, so a new argument for one here needs an explicit instantiation there, or
// the link fails.
constexpr wBuiltinBinding kBuiltinsTipos[] = {
    // The image (objects/imagen.h).
    // A missing file changes nothing.
    {"zsimagenestimagen", bFichero<PImagen, TIPO_IMAGEN, &PImagen::estImagen1>},
    {"zsimagenestimagen2", bFichero<PImagen, TIPO_IMAGEN, &PImagen::estImagen2>},
    {"zsimagenesttipoimagen", bEntero<PImagen, TIPO_IMAGEN, &PImagen::estTipoImagen>},
    {"zsimagenobttipoimagen", bObtEntero<PImagen, TIPO_IMAGEN, &PImagen::obtTipoImagen>},
    {"zsimagenestestado", bImagenEstEstado},
    {"zsimagenobtestado", bObtEntero<PImagen, TIPO_IMAGEN, &PImagen::obtEstado>},
    {nullptr, nullptr},
    // The button (objects/boton.h).
    {"zsbotonesttexto", bTexto<PBoton, TIPO_BOTON, &PBoton::estTexto>},
    // A file that is not there changes nothing.
    {"zsbotonestimagen1", bFichero<PBoton, TIPO_BOTON, &PBoton::estImagen1>},
    {"zsbotonestimagen2", bFichero<PBoton, TIPO_BOTON, &PBoton::estImagen2>},
    {"zsbotonestimagen3", bFichero<PBoton, TIPO_BOTON, &PBoton::estImagen3>},
    {"zsbotonestfuente", bFuente<PBoton, TIPO_BOTON>},
    // One part of each button's own font: the others stay as each button has them.
    {"zsbotonestnombrefuente", bParteFuente<PBoton, TIPO_BOTON, ParteFuente::Cara>},
    {"zsbotonestsubrayadofuente", bParteFuente<PBoton, TIPO_BOTON, ParteFuente::Subrayado>},
    {"zsbotonestgrosorfuente", bParteFuente<PBoton, TIPO_BOTON, ParteFuente::PesoDesde90>},
    {"zsbotonestestilofuente", bParteFuente<PBoton, TIPO_BOTON, ParteFuente::Estilo>},
    {"zsbotonestdimensionfuente", bParteFuente<PBoton, TIPO_BOTON, ParteFuente::Puntos>},
    {"zsbotonobttexto", bObtTexto<PBoton, TIPO_BOTON, &PBoton::texto>},
    {"zsbotonobtfuente", bBotonObtFuente},
    {"zsbotonobtcolor1", bObtColor<PBoton, TIPO_BOTON, &PBoton::color1>},
    {"zsbotonobtcolor2", bObtColor<PBoton, TIPO_BOTON, &PBoton::color2>},
    {"zsbotonobtcolor3", bObtColor<PBoton, TIPO_BOTON, &PBoton::color3>},
    {"zsbotonestcolor1", bColor<PBoton, TIPO_BOTON, &PBoton::estColor1>},
    {"zsbotonestcolor2", bColor<PBoton, TIPO_BOTON, &PBoton::estColor2>},
    {"zsbotonestcolor3", bColor<PBoton, TIPO_BOTON, &PBoton::estColor3>},
    {nullptr, nullptr},
    // The label (objects/etiqueta.h).
    {"zsetiquetaesttexto", bTexto<PEtiqueta, TIPO_ETIQUETA, &PEtiqueta::estTexto>},
    {"zsetiquetaestcolor1", bColor<PEtiqueta, TIPO_ETIQUETA, &PEtiqueta::estColor1>},
    {"zsetiquetaestcolor2", bColor<PEtiqueta, TIPO_ETIQUETA, &PEtiqueta::estColor2>},
    {"zsetiquetaestcolor3", bColor<PEtiqueta, TIPO_ETIQUETA, &PEtiqueta::estColor3>},
    {"zsetiquetaestfuente", bFuente<PEtiqueta, TIPO_ETIQUETA>},
    {"zsetiquetaestnombrefuente", bParteFuente<PEtiqueta, TIPO_ETIQUETA, ParteFuente::Cara>},
    {"zsetiquetaestsubrayadofuente", bParteFuente<PEtiqueta, TIPO_ETIQUETA, ParteFuente::Subrayado>},
    {"zsetiquetaestgrosorfuente", bParteFuente<PEtiqueta, TIPO_ETIQUETA, ParteFuente::PesoDesde90>},
    {"zsetiquetaestestilofuente", bParteFuente<PEtiqueta, TIPO_ETIQUETA, ParteFuente::Estilo>},
    {"zsetiquetaestdimensionfuente", bParteFuente<PEtiqueta, TIPO_ETIQUETA, ParteFuente::Puntos>},
    {nullptr, nullptr},
    // The text box (objects/input.h): its weight setter takes 90, 91 or 92 itself.
    {"zsctextoesttexto", bTexto<PInput, TIPO_CTEXTO, &PInput::estTexto>},
    {"zsctextoobttexto", bObtTexto<PInput, TIPO_CTEXTO, &PInput::obtTexto>},
    {"zsctextovaciar", bOperacion<PInput, TIPO_CTEXTO, &PInput::vaciar>},
    {"zsctextovacia", bObt<PInput, TIPO_CTEXTO, &PInput::estaVacia>},
    {"zsctextoestfuente", bFuente<PInput, TIPO_CTEXTO>},
    {"zsctextoobtfuente", bObtFuente<PInput, TIPO_CTEXTO>},
    {"zsctextoestdimensionfuente", bParteFuente<PInput, TIPO_CTEXTO, ParteFuente::Puntos>},
    {"zsctextoobtdimensionfuente", bObtParteFuente<PInput, TIPO_CTEXTO, ParteFuente::Puntos>},
    {"zsctextoestestilofuente", bParteFuente<PInput, TIPO_CTEXTO, ParteFuente::Estilo>},
    {"zsctextoobtestilofuente", bObtParteFuente<PInput, TIPO_CTEXTO, ParteFuente::Estilo>},
    {"zsctextoestgrosorfuente", bParteFuente<PInput, TIPO_CTEXTO, ParteFuente::Peso>},
    {"zsctextoobtgrosorfuente", bObtParteFuente<PInput, TIPO_CTEXTO, ParteFuente::Peso>},
    {"zsctextoestsubrayadofuente", bParteFuente<PInput, TIPO_CTEXTO, ParteFuente::Subrayado>},
    {"zsctextoobtsubrayadofuente", bObtParteFuente<PInput, TIPO_CTEXTO, ParteFuente::Subrayado>},
    {"zsctextoestnombrefuente", bParteFuente<PInput, TIPO_CTEXTO, ParteFuente::Cara>},
    {"zsctextoobtnombrefuente", bObtParteFuente<PInput, TIPO_CTEXTO, ParteFuente::Cara>},
    {"zsctextoestcolorfuente", bColor<PInput, TIPO_CTEXTO, &PInput::estColorFuente>},
    {"zsctextoobtcolorfuente", bObtColor<PInput, TIPO_CTEXTO, &PInput::obtColorFuente>},
    {"zsctextoestcolormarco", bColor<PInput, TIPO_CTEXTO, &PInput::estColorMarco>},
    {"zsctextoobtcolormarco", bObtColor<PInput, TIPO_CTEXTO, &PInput::obtColorMarco>},
    {"zsctextoestmarcovisible", bEst<PInput, TIPO_CTEXTO, &PInput::estMarcoVisible, forma::Bandera>},
    {nullptr, nullptr},
    // The html object (objects/html.h), two rows spelt "selecionar".
    {"zshtmlestpagina", bTexto<PHtml, TIPO_HTML, &PHtml::estPagina>},
    {"zshtmlestfichero", bTexto<PHtml, TIPO_HTML, &PHtml::estFichero>},
    {"zshtmlestcodigo", bTexto<PHtml, TIPO_HTML, &PHtml::estCodigo>},
    {"zshtmladicionarcodigo", bTexto<PHtml, TIPO_HTML, &PHtml::adicionarCodigo>},
    {"zshtmlobtpagina", bObtTextoEntero<PHtml, TIPO_HTML, &PHtml::obtPagina>},
    {"zshtmlobttitulopagina", bObtTextoEntero<PHtml, TIPO_HTML, &PHtml::obtTituloPagina>},
    {"zshtmlobttextoselecionado", bObtTextoEntero<PHtml, TIPO_HTML, &PHtml::obtTextoSeleccionado>},
    {"zshtmlatras", bOperacion<PHtml, TIPO_HTML, &PHtml::atras>},
    {"zshtmladelante", bOperacion<PHtml, TIPO_HTML, &PHtml::adelante>},
    {"zshtmlpuedeatras", bObt<PHtml, TIPO_HTML, &PHtml::puedeAtras>},
    {"zshtmlpuedeadelante", bObt<PHtml, TIPO_HTML, &PHtml::puedeAdelante>},
    {"zshtmlborrarhistorial", bOperacion<PHtml, TIPO_HTML, &PHtml::borrarHistorial>},
    {"zshtmlselecionartodo", bOperacion<PHtml, TIPO_HTML, &PHtml::seleccionarTodo>},
    {"zshtmldesconectarvinculos", bEntero<PHtml, TIPO_HTML, &PHtml::estVinculosDesconectados>},
    {nullptr, nullptr},
    // The video (objects/video.h).
    {"zsvideoreproducir", bOperacion<PVideo, TIPO_VIDEO, &PVideo::reproducir>},
    {"zsvideopausar", bOperacion<PVideo, TIPO_VIDEO, &PVideo::pausar>},
    {"zsvideodetener", bOperacion<PVideo, TIPO_VIDEO, &PVideo::detener>},
    {"zsvideocargar", bVideoCargar},
    {"zsvideoposicionar", bVideoPosicionar},
    {"zsvideoestvolumen", bVideoEstVolumen},
    // A whole rate, cut toward zero.
    {"zsvideoesttasareproduccion", bEntero<PVideo, TIPO_VIDEO, &PVideo::estTasaReproduccion>},
    {"zsvideomostrarcontroles", bEntero<PVideo, TIPO_VIDEO, &PVideo::mostrarControles>},
    {"zsvideoobtestado", bObt<PVideo, TIPO_VIDEO, &PVideo::obtEstado>},
    {"zsvideoobtposicion", bObt<PVideo, TIPO_VIDEO, &videoPosicion>},
    {"zsvideoobtduracion", bVideoObtDuracion},
    {"zsvideoobtvolumen", bObt<PVideo, TIPO_VIDEO, &videoVolumen>},
    {"zsvideoobttasareproduccion", bObt<PVideo, TIPO_VIDEO, &videoTasa>},
    {"zsvideoobtdimensionesoptimas", bVideoObtDimensionesOptimas},
    {nullptr, nullptr},
    // The polygon (objects/poligono.h).
    {"zspoligonoadicionarpunto", bPoligonoAdicionarPunto},
    {"zspoligonoinsertarpunto", bPoligonoPuntoN<&PPoligono::insertarPunto>},
    {"zspoligonoestpunto", bPoligonoPuntoN<&PPoligono::estPunto>},
    {"zspoligonoeliminarpunto", bEntero<PPoligono, TIPO_POLIGONO, &PPoligono::eliminarPunto>},
    {"zspoligonoobtpunto", bPoligonoObtPunto},
    {"zspoligonoestestilo", bEntero<PPoligono, TIPO_POLIGONO, &PPoligono::estEstilo>},
    {"zspoligonoestentramado", bEntero<PPoligono, TIPO_POLIGONO, &PPoligono::estEntramado>},
    {"zspoligonoestestilolinea", bEntero<PPoligono, TIPO_POLIGONO, &PPoligono::estEstiloLinea>},
    {"zspoligonoestcolorfondo", bColor<PPoligono, TIPO_POLIGONO, &PPoligono::estColorFondo>},
    {"zspoligonoestcolorlinea", bColor<PPoligono, TIPO_POLIGONO, &PPoligono::estColorLinea>},
    {"zspoligonoestgrosorlinea", bEntero<PPoligono, TIPO_POLIGONO, &PPoligono::estGrosorLinea>},
    {nullptr, nullptr},
    // The table (objects/tabla.h): where a row takes a cell, the column comes first.
    {"zstablaestedicion", bEst<PTabla, TIPO_TABLA, &PTabla::estEdicion, forma::Bandera>},
    {"zstablavaciar", bOperacion<PTabla, TIPO_TABLA, &PTabla::vaciar>},
    {"zstablaestvalorcelda", bTablaEstValorCelda},
    {"zstablaobtvalorcelda", bTablaObtValorCelda},
    {"zstablaestfuentecelda", bTablaEstFuenteCelda},
    {"zstablaobtfuentecelda", bTablaObtFuenteCelda},
    {"zstablaestfuente", bFuente<PTabla, TIPO_TABLA>},
    {"zstablaestcolorfuente", bColor<PTabla, TIPO_TABLA, &PTabla::estColorFuente>},
    {"zstablaestcolorfondo", bColor<PTabla, TIPO_TABLA, &PTabla::estColorFondo>},
    {"zstablaestcolorfuentecelda", bTablaColorCelda<&PTabla::estColorFuenteCelda>},
    {"zstablaestcolorfondocelda", bTablaColorCelda<&PTabla::estColorFondoCelda>},
    {"zstablaobtcolorfuentecelda", bTablaObtColorFuenteCelda},
    {"zstablaestcolorlinea", bColor<PTabla, TIPO_TABLA, &PTabla::estColorLinea>},
    {"zstablaobtcolorlinea", bObtColor<PTabla, TIPO_TABLA, &PTabla::obtColorLinea>},
    {"zstablaestdimensionfila", bTablaDimension<&PTabla::estDimensionFila>},
    {"zstablaestdimensioncolumna", bTablaDimension<&PTabla::estDimensionColumna>},
    {"zstablaobtdimensionfila", bTablaObtDimension<&PTabla::obtDimensionFila>},
    {"zstablaobtdimensioncolumna", bTablaObtDimension<&PTabla::obtDimensionColumna>},
    {"zstablaadicionarfila", bEntero<PTabla, TIPO_TABLA, &PTabla::adicionarFila>},
    {"zstablaadicionarcolumna", bEntero<PTabla, TIPO_TABLA, &PTabla::adicionarColumna>},
    {"zstablaeliminarfila", bEntero<PTabla, TIPO_TABLA, &PTabla::eliminarFila>},
    {"zstablaeliminarcolumna", bEntero<PTabla, TIPO_TABLA, &PTabla::eliminarColumna>},
    {"zstablaobtnumerofilas", bObtEntero<PTabla, TIPO_TABLA, &PTabla::obtNumeroFilas>},
    {"zstablaobtnumerocolumnas", bObtEntero<PTabla, TIPO_TABLA, &PTabla::obtNumeroColumnas>},
    {nullptr, nullptr},
    // The timer (objects/timer.h).
    {"zsrelojiniciar", bOperacion<PTimer, TIPO_RELOJ, &PTimer::iniciar>},
    {"zsrelojdetener", bOperacion<PTimer, TIPO_RELOJ, &PTimer::detener>},
    {"zsrelojestintervalo", bEntero<PTimer, TIPO_RELOJ, &PTimer::estIntervalo>},
    {"zsrelojobtintervalo", bObtEntero<PTimer, TIPO_RELOJ, &PTimer::obtIntervalo>},
    {"zsrelojactivo", bObtEntero<PTimer, TIPO_RELOJ, &PTimer::enMarcha>},
    {nullptr, nullptr},
    // The list (objects/lista.h): items numbered from 0 (-1: none).
    {"zslistaadicionarelemento", bTexto<PLista, TIPO_LISTA, &PLista::adicionarElemento>},
    {"zslistainsertarelemento", bListaTextoEn<&PLista::insertarElemento>},
    {"zslistaeliminarelemento", bEntero<PLista, TIPO_LISTA, &PLista::eliminarElemento>},
    {"zslistaesttexto", bListaTextoEn<&PLista::estTexto>},
    {"zslistaobttexto", bListaObtTexto},
    {"zslistaobtseleccion", bObtTexto<PLista, TIPO_LISTA, &PLista::obtIndicesSeleccionados>},
    {"zslistaobtindicesseleccionados", bObtTexto<PLista, TIPO_LISTA, &PLista::obtIndicesSeleccionados>},
    {"zslistacontar", bObtEntero<PLista, TIPO_LISTA, &PLista::contar>},
    {"zslistavacia", bObtEntero<PLista, TIPO_LISTA, &PLista::vacia>},
    {"zslistavaciar", bOperacion<PLista, TIPO_LISTA, &PLista::vaciar>},
    {"zslistaobttextoseleccionado", bListaObtTextoSeleccionado},
    {"zslistaobttextosseleccionados", bListaObtTextosSeleccionados},
    {"zslistaestcolorfuente", bColor<PLista, TIPO_LISTA, &PLista::estColorFuente>},
    {"zslistaobtcolorfuente", bObtColor<PLista, TIPO_LISTA, &PLista::obtColorFuente>},
    {"zslistaestcolorfondo", bColor<PLista, TIPO_LISTA, &PLista::estColorFondo>},
    {"zslistaobtcolorfondo", bObtColor<PLista, TIPO_LISTA, &PLista::obtColorFondo>},
    {"zslistaestfuente", bFuente<PLista, TIPO_LISTA>},
    {"zslistaobtfuente", bListaObtFuente},
    {"zslistaestdimensionfuente", bParteFuente<PLista, TIPO_LISTA, ParteFuente::Puntos>},
    {"zslistaobtdimensionfuente", bObtParteFuente<PLista, TIPO_LISTA, ParteFuente::Puntos>},
    {"zslistaestestilofuente", bParteFuente<PLista, TIPO_LISTA, ParteFuente::Estilo>},
    {"zslistaobtestilofuente", bObtParteFuente<PLista, TIPO_LISTA, ParteFuente::Estilo>},
    {"zslistaestgrosorfuente", bParteFuente<PLista, TIPO_LISTA, ParteFuente::PesoDesde90>},
    {"zslistaobtgrosorfuente", bObtParteFuente<PLista, TIPO_LISTA, ParteFuente::PesoDesde90>},
    {"zslistaestsubrayadofuente", bParteFuente<PLista, TIPO_LISTA, ParteFuente::Subrayado>},
    {"zslistaobtsubrayadofuente", bObtParteFuente<PLista, TIPO_LISTA, ParteFuente::Subrayado>},
    {"zslistaestnombrefuente", bParteFuente<PLista, TIPO_LISTA, ParteFuente::Cara>},
    {"zslistaobtnombrefuente", bObtParteFuente<PLista, TIPO_LISTA, ParteFuente::Cara>},
    {"zslistaesttooltip", bTexto<PLista, TIPO_LISTA, &PLista::estTooltip>},
    {"zslistaobttooltip", bObtTexto<PLista, TIPO_LISTA, &PLista::obtTooltip>},
    {"zslistaestvalor", bListaEstValor},
    {"zslistabuscar", bListaBuscar},
    {"zslistaestseleccion", bEntero<PLista, TIPO_LISTA, &PLista::estSeleccion>},
    {nullptr, nullptr},
    // The group (objects/grupo.h).
    {"zsgrupoadicionarobjeto", bGrupoAdicionarObjeto},
    {nullptr, nullptr},
    // The multi-line text (objects/texto.h).
    {"zstextoesttexto", bTexto<PTexto, TIPO_TEXTO, &PTexto::estTexto>},
    {"zstextocambiartexto", bTexto<PTexto, TIPO_TEXTO, &PTexto::cambiarTexto>},
    {"zstextoadicionartexto", bTexto<PTexto, TIPO_TEXTO, &PTexto::adicionarTexto>},
    {"zstextoescribir", bTexto<PTexto, TIPO_TEXTO, &PTexto::escribir>},
    {"zstextoreemplazar", bTextoReemplazar},
    {"zstextovaciar", bOperacion<PTexto, TIPO_TEXTO, &PTexto::vaciar>},
    {"zstextodescartaredicion", bOperacion<PTexto, TIPO_TEXTO, &PTexto::descartarEdicion>},
    {"zstextoeditable", bEst<PTexto, TIPO_TEXTO, &PTexto::estEditable, forma::Bandera>},
    {"zstextoestmaximalongitudtexto", bEntero<PTexto, TIPO_TEXTO, &PTexto::estMaximaLongitudTexto>},
    {"zstextoestpuntoinsercion", bEntero<PTexto, TIPO_TEXTO, &PTexto::estPuntoInsercion>},
    {"zstextoestpuntoinsercionfinal", bOperacion<PTexto, TIPO_TEXTO, &PTexto::estPuntoInsercionFinal>},
    {"zstextoseleccionar", bTextoSeleccionar},
    {"zstextomostrarposicion", bEntero<PTexto, TIPO_TEXTO, &PTexto::mostrarPosicion>},
    {"zstextodeshacer", bOperacion<PTexto, TIPO_TEXTO, &PTexto::deshacer>},
    {"zstextorehacer", bOperacion<PTexto, TIPO_TEXTO, &PTexto::rehacer>},
    {"zstextocopiar", bOperacion<PTexto, TIPO_TEXTO, &PTexto::copiar>},
    {"zstextocortar", bOperacion<PTexto, TIPO_TEXTO, &PTexto::cortar>},
    {"zstextopegar", bOperacion<PTexto, TIPO_TEXTO, &PTexto::pegar>},
    // A file is loaded only when it is there.
    {"zstextocargar", bFichero<PTexto, TIPO_TEXTO, &PTexto::cargar>},
    // The path as given; the empty path saves to the file last loaded or saved.
    {"zstextoguardar", bTexto<PTexto, TIPO_TEXTO, &PTexto::guardar>},
    {"zstextoobtvalor", bObtTextoEntero<PTexto, TIPO_TEXTO, &PTexto::obtValor>},
    {"zstextoobtseleccion", bObtTextoEntero<PTexto, TIPO_TEXTO, &PTexto::obtSeleccion>},
    {"zstextoobttextolinea", bTextoObtTextoLinea},
    {"zstextoobtlongitudlinea", bTextoObtLongitudLinea},
    {"zstextocontarlineas", bObt<PTexto, TIPO_TEXTO, &PTexto::contarLineas>},
    {"zstextoobtpuntoinsercion", bObt<PTexto, TIPO_TEXTO, &PTexto::obtPuntoInsercion>},
    {"zstextopuedecopiar", bObt<PTexto, TIPO_TEXTO, &PTexto::puedeCopiar>},
    {"zstextopuedecortar", bObt<PTexto, TIPO_TEXTO, &PTexto::puedeCortar>},
    {"zstextopuedepegar", bObt<PTexto, TIPO_TEXTO, &PTexto::puedePegar>},
    {"zstextopuededeshacer", bObt<PTexto, TIPO_TEXTO, &PTexto::puedeDeshacer>},
    {"zstextopuederehacer", bObt<PTexto, TIPO_TEXTO, &PTexto::puedeRehacer>},
    {"zstextoestcolortextoseleccionado",
     bTextoColorSeleccionado<&EstiloTexto::conColorTexto, &EstiloTexto::colorTexto, 0>},
    {"zstextoestcolorfondoseleccionado",
     bTextoColorSeleccionado<&EstiloTexto::conColorFondo, &EstiloTexto::colorFondo, 1>},
    {"zstextoestestiloseleccion", bTextoEstEstiloSeleccion},
    {"zstextoestestilo", bTextoEstEstilo},
    {"zstextoobtestiloseleccion", bTextoObtEstiloSeleccion},
    {"zstextoestfuente", bFuente<PTexto, TIPO_TEXTO>},
    {"zstextoobtfuente", bTextoObtFuente},
    {nullptr, nullptr},
};

// The kind of each block of kBuiltinsTipos, in the table's order.
constexpr int32_t kBloques[] = {
    TIPO_IMAGEN,   TIPO_BOTON, TIPO_ETIQUETA, TIPO_CTEXTO, TIPO_HTML,  TIPO_VIDEO,
    TIPO_POLIGONO, TIPO_TABLA, TIPO_RELOJ,    TIPO_LISTA,  TIPO_GRUPO, TIPO_TEXTO,
};

// Counts the blocks by their ends: one for each row whose name is null. It is constexpr so that
// the assertion below can call it during compilation, which also requires the table to be
// constexpr. It knows nothing of kinds, so it can tell how many blocks there are but not whether
// they stand in the order of kBloques.
constexpr std::size_t contarBloques() {
    // The same unsigned type that std::size returns, so the assertion compares two counts without
    // a sign conversion. The starting value is needed too: constant evaluation may not read an
    // uninitialised variable.
    std::size_t n = 0;
    // Goes over the whole array, null rows included, unlike the walk in vincularBuiltinsEstado,
    // which halts at each of them. Just the name is tested, so a row with a null name ends a block
    // whatever its routine is. Since ends are counted and not beginnings, a last block without its
    // null row would be missed: the total would be 11 instead of 12.
    for (const wBuiltinBinding &fila : kBuiltinsTipos)
        if (!fila.name) ++n;
    // Twelve for the table above, however long the blocks are: the group's block, with a single
    // named row, adds one just as the button's does with eighteen. Two null rows in succession
    // would count as two blocks, the second of them empty.
    return n;
}
// Stops the build when the table and kBloques disagree in length, 12 against 12 at present. A null
// row left out would join two blocks and give 11; a stray one inside a block would split it and
// give 13. With more kinds than blocks, the walk below could read past the end of the table; with
// fewer, the last block could not be reached. Order is not checked: two kinds swapped in kBloques
// still compile, and each would then bind the other's rows, so a new kind takes the same place in
// both.
static_assert(contarBloques() == std::size(kBloques), "one kind for each block of the table");

}  // namespace

// Finds a block by walking two arrays in step: one kind of kBloques for each block of the table.
// For TIPO_ETIQUETA, the image's block is passed over first (rows 0 to 5, null row at 6), then the
// button's (rows 7 to 24, null row at 25), and the label's is bound from row 26. No index of
// starting rows is kept, so rows can be added to a block without changing anything here. A kind
// absent from kBloques takes the walk to the end and binds nothing.
void vincularBuiltinsEstado(int32_t tipo) {
    // Begins at the image's first row, which is the block of the first kind in kBloques. The table
    // has static storage, so a pointer into it stays valid after this function returns, whatever
    // the engine does with it.
    const wBuiltinBinding *bloque = kBuiltinsTipos;
    // The order of kBloques is what gives each block its kind, since the rows carry no separate
    // kind field that this loop could read. At the top of each pass, bloque points to the first
    // row of the block that belongs to t; the two skipping steps at the bottom restore that for
    // the next kind.
    for (int32_t t : kBloques) {
        // The comparison comes before any skipping, while bloque is still at the start of this
        // kind's block. Made after the skip, it would pair each kind with the following block: the
        // image would get the button's rows, and the last kind would be handed a pointer past the
        // table.
        if (t == tipo) {
            // Just the block's address is passed, with no length, so the null row has to tell
            // where the rows stop. Without it, the block would run on into the next kind's rows.
            wBindBuiltins(bloque);
            // kBloques names each kind once, so there is nothing further to look for. Calling the
            // function again for the same kind would hand over the same block again, as no record
            // is kept here of what has been bound.
            return;
        }
        while (bloque->name) ++bloque;
        // Steps over the null row on which the inner loop stopped, from 6 to 7 after the image.
        // Without this step, bloque would stay on that row, the inner loop would end at once for
        // the later kinds, and each of them would be given an empty block. After the last block
        // the pointer is one past the end of the array, which C++ allows as long as it is not
        // read; the outer loop ends there because both counts agree.
        ++bloque;
    }
}
