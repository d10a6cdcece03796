// The builtin table is read by row number (recorded actions), by name (scripts, book files)
// and by its catalogue columns (behaviour editor, metadata file): these tests pin all three.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/builtin_table.h"
#include "engine/text.h"

namespace {

// Every row name in table order.
const char *const kNames =
    "abs acos andbits append append$ argc argv asc asin atan chdir chr chr$ clone command connect "
    "count cos date date$ datevalue day hasdir direxists disconnect eof exp fclose fgets "
    "fileexists fix floor fopen format format$ fputs frac freefile gettype getwxapp getwxhandle "
    "haskey hex hour indexes insert isnothing isnumeric insertat instr instr$ intconv kill lcase "
    "lcase$ left left$ len length loc lof log lbound ltrim ltrim$ mid mid$ minute mkdir month "
    "monthname monthname$ notbits now orbits prepend quicksort randomize readbyte rename repeat "
    "repeat$ replace replace$ reverse reverse$ rinstrev right right$ rinstr rmdir rnd round rtrim "
    "rtrim$ run second seek sgn shell sin slice space space$ sqr sqrt strconv str$ strf substr "
    "tally tan ticks time tostring tostring$ timevalue trace trim trim$ typeof ubound ucase "
    "ucase$ val weekday weekdayname weekdayname$ writebyte xorbits year zscargarrecurso zsllamada "
    "zsredibujar zsredibujarrectangulo zsnavegar zsnavegarapagina zsnavegarsiguiente "
    "zsnavegaranterior zsexistepagina zsobtposicionpagina zsnavegaambitopagina "
    "zsaplicacionesttitulo zsaplicacionestpuntero zspantallacompleta zsmostrarmarco "
    "zsmarcoestcolor zsaplicacionestmascara zsaplicacionmostrar zsaplicacionocultar "
    "zsaplicacionestilomascara zsaplicacioncentrar zsaplicacionestposicion "
    "zsaplicacionestdimensiones zsaplicacionobtposicion zsaplicacionsalir actualizar zsversionso "
    "zsreproducirwav zspunteroestposicion zsespera zsmensaje zsestmodovideo zsejecutar "
    "zsresultadoejecucion zsconsola zslanzarnavegador zsobtmodovideo zsaplicacionestcolor "
    "zsconcatenarficheros zscopiarfichero zsexistedirectorio zssolodirectorio "
    "zsdirectorioabsoluto zsdirectorioso zsobthome zsestdirectoriotrabajo zsobtdirectoriotrabajo "
    "zsobjetoestposicion zsobjetoobtposicion zsobjetoobtposicionx zsobjetoobtposiciony "
    "zsobjetorotar zsobjetoobtangulo zsobjetomostrar zsobjetoocultar zsobjetoestvisible "
    "zsobjetoobtvisible zsobjetoestdimensiones zsobjetoestpuntero zsobjetoestimgenpuntero "
    "zsobjetoobtpuntero zsobjetodestruir zsobjetoexiste zsobjetoestnombre zsobjetoobtdimensiones "
    "zsobjetoobtancho zsobjetoobtaltura zsobjetoestopacidad zsobjetoestarrastrado "
    "zspaginaestfondo zspunteroobtposicion zscreartabla zstablaadicionarcolumna "
    "zstablaadicionarfila zstablaeliminarcolumna zstablaeliminarfila zstablaestedicion "
    "zstablavaciar zstablaestvalorcelda zstablaestcolorlinea zstablaestfuentecelda "
    "zstablaestfuente zstablaestcolorfuente zstablaestcolorfuentecelda zstablaestcolorfondocelda "
    "zstablaestcolorfondo zstablaestdimensioncolumna zstablaestdimensionfila "
    "zstablaobtfuentecelda zstablaobtcolorfuentecelda zstablaobtnumerocolumnas "
    "zstablaobtnumerofilas zstablaobtdimensioncolumna zstablaobtdimensionfila "
    "zstablaobtcolorlinea zstablaobtvalorcelda zscrearboton zsbotonestimagen1 zsbotonestimagen2 "
    "zsbotonestimagen3 zsbotonestimage1 zsbotonestimage2 zsbotonestimage3 zsbotonesttexto "
    "zsbotonestfuente zsbotonestnombrefuente zsbotonestsubrayadofuente zsbotonestgrosorfuente "
    "zsbotonestestilofuente zsbotonestdimensionfuente zsbotonobttexto zsbotonobtfuente "
    "zsbotonobtcolor1 zsbotonobtcolor2 zsbotonobtcolor3 zsbotonestcolor1 zsbotonestcolor2 "
    "zsbotonestcolor3 zscrearetiqueta zsetiquetaestcolor1 zsetiquetaestcolor2 zsetiquetaestcolor3 "
    "zsetiquetaesttexto zsetiquetaestfuente zsetiquetaestnombrefuente "
    "zsetiquetaestsubrayadofuente zsetiquetaestgrosorfuente zsetiquetaestestilofuente "
    "zsetiquetaestdimensionfuente zscrearpoligono zspoligonoadicionarpunto "
    "zspoligonoinsertarpunto zspoligonoeliminarpunto zspoligonoestestilo zspoligonoestestilolinea "
    "zspoligonoestentramado zspoligonoestcolorfondo zspoligonoestcolorlinea "
    "zspoligonoestgrosorlinea zspoligonoestpunto zspoligonoobtpunto zscrearctexto "
    "zsctextoesttexto zsctextoobttexto zsctextoestfuente zsctextoobtfuente zsctextoestcolorfuente "
    "zsctextoobtcolorfuente zsctextoestestilofuente zsctextoobtestilofuente "
    "zsctextoestsubrayadofuente zsctextoobtsubrayadofuente zsctextoestnombrefuente "
    "zsctextoobtnombrefuente zsctextoestgrosorfuente zsctextoobtgrosorfuente "
    "zsctextoestdimensionfuente zsctextoobtdimensionfuente zsctextovaciar zsctextovacia "
    "zsctextoestcolormarco zsctextoobtcolormarco zsctextoestmarcovisible zscrearimagen "
    "zsimagenestimagen zsimagenestimagen2 zsimagenesttipoimagen zsimagenobttipoimagen "
    "zsimagenobtestado zsimagenestestado zsimagenestimage zsimagenestimage2 zscrearhtml "
    "zshtmlestfichero zshtmlestpagina zshtmladicionarcodigo zshtmlobtpagina zshtmlobttitulopagina "
    "zshtmlatras zshtmlborrarhistorial zshtmladelante zshtmlpuedeadelante zshtmlpuedeatras "
    "zshtmlselecionartodo zshtmlobttextoselecionado zshtmlestcodigo zshtmldesconectarvinculos "
    "zscrearlista zslistaadicionarelemento zslistainsertarelemento zslistaeliminarelemento "
    "zslistaesttexto zslistaobttexto zslistaobtseleccion zslistacontar zslistavacia zslistavaciar "
    "zslistaobttextoseleccionado zslistaestcolorfuente zslistaestfuente zslistaestnombrefuente "
    "zslistaestsubrayadofuente zslistaestgrosorfuente zslistaestestilofuente "
    "zslistaestdimensionfuente zslistaestcolorfondo zslistaesttooltip "
    "zslistaobtindicesseleccionados zslistaobttextosseleccionados zslistaobttooltip "
    "zslistaobtcolorfondo zslistaobtfuente zslistaobtnombrefuente zslistaobtsubrayadofuente "
    "zslistaobtgrosorfuente zslistaobtestilofuente zslistaobtdimensionfuente "
    "zslistaobtcolorfuente zslistaestvalor zslistabuscar zslistaestseleccion zscreargrupo "
    "zsgrupoadicionarobjeto zscrearreloj zsrelojiniciar zsrelojdetener zsrelojobtintervalo "
    "zsrelojactivo zsrelojestintervalo zscrearvideo zsvideoreproducir "
    "zsvideoobtdimensionesoptimas zsvideoobttasareproduccion zsvideoobtvolumen zsvideoobtestado "
    "zsvideocargar zsvideopausar zsvideoposicionar zsvideoesttasareproduccion zsvideoestvolumen "
    "zsvideomostrarcontroles zsvideodetener zsvideoobtposicion zsvideoobtduracion zscreartexto "
    "zstextoadicionartexto zstextovaciar zstextodescartaredicion zstextoeditable "
    "zstextoestpuntoinsercion zstextoestpuntoinsercionfinal zstextoestmaximalongitudtexto "
    "zstextoseleccionar zstextoesttexto zstextocambiartexto zstextomostrarposicion "
    "zstextoescribir zstextodeshacer zstextoguardar zstextoreemplazar zstextorehacer zstextopegar "
    "zstextocargar zstextocopiar zstextocortar zstextopuedecopiar zstextopuedecortar "
    "zstextopuedepegar zstextopuederehacer zstextopuededeshacer zstextoobtpuntoinsercion "
    "zstextoobtlongitudlinea zstextoobttextolinea zstextocontarlineas zstextoobtseleccion "
    "zstextoobtvalor zstextoestcolortextoseleccionado zstextoestcolorfondoseleccionado "
    "zstextoestestiloseleccion zstextoestestilo zstextoobtestiloseleccion zstextoestfuente "
    "zstextoobtfuente zscodigo zsestvalorvariable regcrearlibronuevo regfuente regagregarpag "
    "reggestionarrecursos regestdimensioneslibro regguardar regabrirlibro regcerrarlibro "
    "regimportarobj regagregarvarlibro regestscriptlibro regagregarscriptlibro regestscriptpag "
    "regagregarscriptpag regagregarreccodigo regagregarrecdato reginsertarpag regimportarpag "
    "regduplicarpag regeliminarpag regagregarvarpag reglimpiaproyector setbackpage "
    "regestnombrepag regestfondopag regestfondosostenidopag regcambiarpospag regeliminarobj "
    "regestnombreobj regestscriptobj regagregarscriptobj regestposicionobj regestdimensionobj "
    "regestvisibleobj regestpunteroobj regestopacidadobj regestrotacionobj regcambiarposobj "
    "regcrearobjreloj regcrearobjboton regcrearobjlista regcrearobjctexto regcrearobjhtml "
    "regcrearobjvideo regcrearobjtexto regcrearobjetiqueta regcrearobjpoligono regcrearobjtabla "
    "regcrearobjimagen regobtcantidadobj reglistaestelementos reglistaestcolorfondo "
    "reglistaesttooltip reglistaestfuente regbotonestimagen1 regbotonestimagen2 "
    "regbotonestimagen3 regbotonesttexto regbotonestfuente regbotonestcolorfuente1 "
    "regbotonestcolorfuente2 regbotonestcolorfuente3 regetiquetaesttexto "
    "regetiquetaestcolorfuente1 regetiquetaestcolorfuente2 regetiquetaestcolorfuente3 "
    "regetiquetaestfuente regpoligonoestestilo regpoligonoaddpunto regpoligonoestentramado "
    "regpoligonoestpunto regpoligonoeliminarpunto regpoligonoestestilolinea "
    "regpoligonoestcolorfondo regpoligonoestcolorlinea regpoligonoestgrosor regtablaestfilcol "
    "regtablaestcolorlinea regtablaestfuente regtablaestcolorfuente regtablaestcolorfondo "
    "regtablaesteditable regtablaestdimfila regtablaestdimcolumna regtablaagregarinfofilas "
    "regtablaagregarinfocolumnas regtablaadicionainformacion regctextoesttexto regctextoestfuente "
    "regctextoestcolorfuente regctextoestcolorlinea regctextoestlargo regctextoestmarcovisible "
    "regimagenesrimagen1 regimagenestimagen2 regimagenesttipo reghtmlestpagina "
    "regtimerestintervalo regvideoestvideo regvideoestestilo regvideoestvolumen regtextoesttexto "
    "regtextoestfuente regtextoesteditable regtextoestcolorfuente regtextoestcolorfondo "
    "estfondoobjeto estfondopag zsconcat ";

// Splits kNames on whitespace, so an element's index in the result is the row number the table
// must have for that name. The compiler joins the adjacent literals into one string, and the space
// before each closing quote is what keeps the last name of one line apart from the first name of
// the next. Leave it out and two names fuse, which makes the list one short and fails the size
// check in RowsInOrder.
std::vector<std::string> names() {
    std::istringstream in(kNames);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Looks a row up by name for the tests that don't care about its number. An unknown name records a
// failure and then yields the end row at index wBuiltinCount instead of indexing with -1, so the
// caller can go on reading fields and the remaining names still get checked. The result refers
// into the table itself and is not a copy.
const wBuiltinEntry &row(const char *name) {
    int i = wBuiltinFind(name);
    EXPECT_GE(i, 0) << name;
    return wBuiltinTable[i < 0 ? wBuiltinCount : i];
}

// Makes a caption comparable by its text even when it is null. Comparing two `const char *` with
// EXPECT_EQ would compare addresses, and building a std::string from a null pointer is undefined,
// so null becomes a visible word on both sides of the comparison.
std::string str(const char *s) { return s ? s : "(null)"; }

// The action catalogue: rows offered to authors with counts, category, form, filter, captions.
struct Offered {
    // Zero-based index into wBuiltinTable, the same numbering as the order of kNames. It is
    // written out here so that a moved row fails under its own name.
    int row;
    const char *name;
    // `required` counts the object argument too: zsobjetoestposicion has 3, for the object, X and
    // Y. The number of captions does not follow from the counts: zsreproducirwav takes 1 + 1
    // arguments with one caption, and zstextoestpuntoinsercionfinal takes one with none. A
    // `filter` of 0 or more is an object kind, as in ObjectFamiliesCarryTheirKind; the negative
    // values are the W_FILTER_ constants, such as the -2 of the zsobjeto rows.
    int32_t required, optional, category, form, filter;
    // A plain array: a "..."_cp literal in the list that initialises a std::vector crashes
    // clang 14.
    const char *captions[4];
};

// A row that becomes offered needs an entry here, since the size of this list is compared with the
// number of offered rows in the table. Captions with accented letters carry the `_cp` suffix
// because the table holds CP1252 bytes; plain ASCII text has the same bytes either way. Slots of
// `captions` that an entry leaves out are null, which stands for "no caption here", and an entry
// has room for four.
const Offered kOffered[] = {
    {135, "zsnavegar", 1, 2, 5, 13, -1, {"Número de página"_cp, "Efectos", "Velocidad de la transición"_cp}},
    {136, "zsnavegarapagina", 1, 2, 5, 14, -3, {"Páginas"_cp, "Efectos", "Velocidad de la transición"_cp}},
    {137, "zsnavegarsiguiente", 0, 2, 5, 15, -1, {"Efectos", "Velocidad de la transición"_cp}},
    {138, "zsnavegaranterior", 0, 2, 5, 15, -1, {"Efectos", "Velocidad de la transición"_cp}},
    {142, "zsaplicacionesttitulo", 1, 0, 4, 10, -1, {"Título"_cp}},
    {143, "zsaplicacionestpuntero", 1, 0, 4, 12, -1, {"Puntero"}},
    {148, "zsaplicacionmostrar", 0, 0, 4, 16, -1, {}},
    {149, "zsaplicacionocultar", 0, 0, 4, 16, -1, {}},
    {151, "zsaplicacioncentrar", 0, 0, 4, 16, -1, {}},
    {155, "zsaplicacionsalir", 0, 0, 4, 16, -1, {}},
    {158, "zsreproducirwav", 1, 1, 4, 9, -1, {"Fichero de sonido"}},
    {160, "zsespera", 1, 0, 4, 10, -1, {"Milisegundos"}},  // the value is in milliseconds
    {163, "zsejecutar", 1, 1, 2, 9, -1, {"Fichero"}},
    {165, "zsconsola", 1, 0, 2, 10, -1, {"Línea de Comandos"_cp}},
    {166, "zslanzarnavegador", 1, 0, 2, 10, -1, {"Dirección"_cp}},
    {176, "zsestdirectoriotrabajo", 1, 0, 3, 10, -1, {"Directorio"}},
    {178, "zsobjetoestposicion", 3, 0, 0, 4, -2, {"Seleccione el objeto", "X", "Y"}},
    {182, "zsobjetorotar", 2, 0, 0, 3, -2, {"Seleccione el objeto", "Ángulo"_cp}},
    {184, "zsobjetomostrar", 1, 0, 0, 0, -2, {"Seleccione el objeto"}},
    {185, "zsobjetoocultar", 1, 0, 0, 0, -2, {"Seleccione el objeto"}},
    {188, "zsobjetoestdimensiones", 3, 0, 0, 4, -2, {"Seleccione el objeto", "Ancho", "Alto"}},
    {189, "zsobjetoestpuntero", 2, 0, 0, 6, -2, {"Seleccione el objeto", "Puntero"}},
    {190, "zsobjetoestimgenpuntero", 2, 0, 0, 11, -2, {"Seleccione el objeto", "Fichero"}},
    {200, "zspaginaestfondo", 1, 0, 1, 9, -3, {"Fichero"}},
    {207, "zstablaestedicion", 2, 0, 14, 2, 8, {"Seleccione la Tabla", "Edición"_cp}},
    {208, "zstablavaciar", 1, 0, 14, 0, 8, {"Seleccione la Tabla"}},
    {209, "zstablaestvalorcelda", 4, 0, 14, 5, 8, {"Seleccione la Tabla", "Columna", "Fila", "Valor"}},
    {234, "zsbotonesttexto", 2, 0, 8, 3, 1, {"Seleccione el Botón"_cp, "Texto"}},
    {253, "zsetiquetaesttexto", 2, 0, 9, 3, 2, {"Seleccione la Etiqueta", "Texto"}},
    {267, "zspoligonoestcolorfondo", 4, 0, 13, 7, 7, {"Seleccione el Polígono"_cp, "Rojo", "Verde", "Azul"}},
    {268, "zspoligonoestcolorlinea", 4, 0, 13, 7, 7, {"Seleccione el Polígono"_cp, "Rojo", "Verde", "Azul"}},
    {270, "zspoligonoestpunto", 4, 0, 13, 5, 7, {"Seleccione el Polígono"_cp, "Punto", "X", "Y"}},
    {273, "zsctextoesttexto", 2, 0, 10, 3, 3, {"Seleccione la Caja de texto", "Texto"}},
    {289, "zsctextovaciar", 1, 0, 10, 0, 3, {"Caja de texto"}},
    {295, "zsimagenestimagen", 2, 0, 7, 11, 0, {"Seleccione la Imagen", "Fichero"}},
    {304, "zshtmlestfichero", 2, 0, 11, 11, 4, {"Seleccione el contenedor Html", "Fichero"}},
    {309, "zshtmlatras", 1, 0, 11, 0, 4, {"Contenedor Html"}},
    {311, "zshtmladelante", 1, 0, 11, 0, 4, {"Contenedor Html"}},
    {319, "zslistaadicionarelemento", 2, 0, 16, 3, 10, {"Seleccione la Lista", "Texto"}},
    // The boxes are stored in caption order: text before position, as the routines take them.
    {320, "zslistainsertarelemento", 3, 0, 16, 4, 10, {"Seleccione la Lista", "Texto", "Posición"_cp}},
    {321, "zslistaeliminarelemento", 2, 0, 16, 3, 10, {"Seleccione la Lista", "Posición"_cp}},
    {322, "zslistaesttexto", 3, 0, 16, 4, 10, {"Seleccione la Lista", "Texto", "Posición"_cp}},
    {327, "zslistavaciar", 1, 0, 16, 0, 10, {"Seleccione la Lista"}},
    {355, "zsrelojiniciar", 1, 0, 15, 0, 9, {"Seleccione el Reloj"}},
    {356, "zsrelojdetener", 1, 0, 15, 0, 9, {"Seleccione el Reloj"}},
    {359, "zsrelojestintervalo", 2, 0, 15, 3, 9, {"Seleccione el Reloj", "Intervalo"}},
    {361, "zsvideoreproducir", 1, 0, 12, 0, 5, {"Seleccione el Video"}},
    {366, "zsvideocargar", 2, 0, 12, 11, 5, {"Seleccione el Video", "Fichero"}},
    {367, "zsvideopausar", 1, 0, 12, 0, 5, {"Seleccione el Video"}},
    {368, "zsvideoposicionar", 2, 0, 12, 3, 5, {"Seleccione el Video", "Posición"_cp}},
    {370, "zsvideoestvolumen", 2, 0, 12, 3, 5, {"Seleccione el Video", "Volumen"}},
    {372, "zsvideodetener", 1, 0, 12, 0, 5, {"Seleccione el Video"}},
    {376, "zstextoadicionartexto", 2, 0, 17, 1, 12, {"Seleccione el Texto", "Texto"}},
    {377, "zstextovaciar", 1, 0, 17, 0, 12, {"Seleccione el Texto"}},
    {379, "zstextoeditable", 2, 0, 17, 2, 12, {"Seleccione el Texto", "Editable"}},
    {381, "zstextoestpuntoinsercionfinal", 1, 0, 17, 0, 12, {}},
    {384, "zstextoesttexto", 2, 0, 17, 1, 12, {"Seleccione el Texto", "Texto"}},
    {389, "zstextoguardar", 2, 0, 17, 11, 12, {"Seleccione el Texto", "Fichero"}},
    {393, "zstextocargar", 2, 0, 17, 11, 12, {"Seleccione el Texto", "Fichero"}},
    {414, "zscodigo", 1, 0, 6, 10, -1, {"Línea de código"_cp}},
    {415, "zsestvalorvariable", 1, 0, 6, 10, -1, {"Variable = valor"}},
};

}  // namespace

// Fixes both the names and their positions. A row put in the middle shifts the number of every row
// after it, and with it the meaning of any number already stored, so this test fails from the
// first shifted row onwards.
TEST(BuiltinTable, RowsInOrder) {
    auto expected = names();
    // Has to stop the test when it fails: the loop below runs to wBuiltinCount and indexes
    // `expected` with the same number, which would read past the end of a shorter list.
    ASSERT_EQ(expected.size(), static_cast<size_t>(wBuiltinCount));
    for (int i = 0; i < wBuiltinCount; ++i) {
        // Checked with ASSERT because the next line compares the name with a std::string, and that
        // comparison must not be given a null pointer.
        ASSERT_NE(wBuiltinTable[i].name, nullptr) << "row " << i;
        // Compares text and not addresses, because `expected[i]` is a std::string.
        EXPECT_EQ(wBuiltinTable[i].name, expected[i]) << "row " << i;
    }
    // The table has one more row than wBuiltinCount says, and its null name marks the end. row()
    // also relies on this extra row as its fallback for unknown names.
    EXPECT_EQ(wBuiltinTable[wBuiltinCount].name, nullptr);
}

// Checks the catalogue from both sides. The count notices a row that is offered in the table but
// absent from kOffered, and the loop notices a listed row whose fields differ. Either check alone
// would let one of these slip by.
TEST(BuiltinTable, OfferedRowsMatchTheActionCatalogue) {
    int offered = 0;
    // A row is offered when its category lies below W_CATEGORY_NONE. The comparison gives 0 or 1,
    // so the sum is the number of such rows.
    for (int i = 0; i < wBuiltinCount; ++i) offered += wBuiltinTable[i].category < W_CATEGORY_NONE;
    EXPECT_EQ(offered, static_cast<int>(std::size(kOffered)));

    for (const auto &o : kOffered) {
        // Taken by number and not by name, so the name comparison below also proves that the
        // entry's row number is right.
        const wBuiltinEntry &e = wBuiltinTable[o.row];
        SCOPED_TRACE(o.name);
        EXPECT_STREQ(e.name, o.name);
        EXPECT_EQ(e.required, o.required);
        EXPECT_EQ(e.optional, o.optional);
        EXPECT_EQ(e.category, o.category);
        EXPECT_EQ(e.form, o.form);
        EXPECT_EQ(e.filter, o.filter);
        // Goes beyond the four captions an entry can hold, so that a surplus caption in the table
        // is noticed as well. For zsobjetorotar, slots 0 and 1 must match the two texts, slots 2
        // and 3 are null in the entry, and from slot 4 on the bounds test below supplies null.
        for (size_t k = 0; k < 16; ++k) {
            const char *want = k < std::size(o.captions) ? o.captions[k] : nullptr;
            EXPECT_EQ(str(e.captions[k]), str(want)) << "caption " << k + 1;
        }
    }
    // Captions are CP1252 bytes, as the dialogs and book files expect.
    EXPECT_STREQ(row("zsnavegar").captions[0], "N\xFAmero de p\xE1gina");
}

// Rows outside the catalogue must look the same: no category, no form, no caption. Looking at the
// first caption is enough, because FieldsInRange makes sure that no caption follows a null one.
TEST(BuiltinTable, HiddenRowsHaveNoFormNorCaptions) {
    for (int i = 0; i < wBuiltinCount; ++i) {
        const wBuiltinEntry &e = wBuiltinTable[i];
        if (e.category < W_CATEGORY_NONE) continue;
        // Not redundant after the `continue` above: that line lets through any category from
        // W_CATEGORY_NONE upwards, and this one rejects the values beyond it.
        EXPECT_EQ(e.category, W_CATEGORY_NONE) << e.name;
        EXPECT_EQ(e.form, W_FORM_NONE) << e.name;
        EXPECT_EQ(e.captions[0], nullptr) << e.name;
    }
}

// Bounds that hold for each row, whether offered or hidden. They catch a mistyped number in rows
// that no other test lists by name.
TEST(BuiltinTable, FieldsInRange) {
    for (int i = 0; i < wBuiltinCount; ++i) {
        const wBuiltinEntry &e = wBuiltinTable[i];
        SCOPED_TRACE(e.name);
        // Lookup is case-sensitive, as FindAndBind shows with "ABS", so a capital letter in the
        // table would make the row unreachable by its lower-case name. The cast is needed because
        // std::isupper is undefined for negative values, which a plain char can hold.
        for (const char *p = e.name; *p; ++p) EXPECT_FALSE(std::isupper(static_cast<unsigned char>(*p)));
        EXPECT_GE(e.required, 0);
        EXPECT_LE(e.required, 17);
        // Optional arguments are either a small fixed number or the open marker.
        // ArgumentCountsOfTheFamilies expects 20 for the same rows that are listed as open at the
        // end of this test, so the marker is 20 and a stray 4 to 19 is an error.
        EXPECT_TRUE((e.optional >= 0 && e.optional <= 3) || e.optional == W_OPTIONAL_OPEN);
        EXPECT_GE(e.category, 0);
        EXPECT_LE(e.category, W_CATEGORY_NONE);
        EXPECT_GE(e.form, 0);
        EXPECT_LE(e.form, W_FORM_NONE);
        EXPECT_NE(e.form, 8);  // no dialog exists for it
        // W_FILTER_PAGE is the lowest of the filter constants, so it serves as the lower bound; 12
        // is the highest object kind in the family list further down.
        EXPECT_GE(e.filter, W_FILTER_PAGE);
        EXPECT_LE(e.filter, 12);
        EXPECT_NE(e.filter, 6);  // no object kind 6
        // Rows without a parameter text hold an empty string and not null, since other tests
        // append or compare this field directly. A null here ends the whole test, so later rows
        // and the list of open rows stay unchecked until it is corrected.
        ASSERT_NE(e.paramText, nullptr);
        // Captions end at the first null.
        bool ended = false;
        // Walks all the slots of the row, and once a null has been seen any further text fails.
        // The sequence text, null, text fails at its third slot, a caption that a reader stopping
        // at the first null would not reach.
        for (const char *c : e.captions) {
            if (!c) ended = true;
            else EXPECT_FALSE(ended);
        }
    }
    // Collected in table order, so the comparison below fixes the order as well as the members. A
    // new open row has to be added to the expected list at the place its row number gives it.
    std::vector<std::string> open;
    for (int i = 0; i < wBuiltinCount; ++i)
        if (wBuiltinTable[i].optional == W_OPTIONAL_OPEN) open.push_back(wBuiltinTable[i].name);
    EXPECT_EQ(open, (std::vector<std::string>{"format", "format$", "zsllamada"}));
}

// Rows of one group must accept the same arguments and show the same parameter text. The routines
// are not compared, so being in a group says nothing about two builtins giving the same result;
// datevalue and timevalue share only the shape of the call here.
TEST(BuiltinTable, AliasesAgree) {
    const std::vector<std::vector<const char *>> groups = {
        {"append", "append$"}, {"chr", "chr$"}, {"date", "date$"}, {"datevalue", "timevalue"},
        {"fix", "floor"}, {"format", "format$"}, {"gettype", "typeof"}, {"insert", "insertat"},
        {"instr", "instr$"}, {"lcase", "lcase$"}, {"left", "left$"}, {"len", "length"},
        {"ltrim", "ltrim$"}, {"mid", "mid$"}, {"monthname", "monthname$"}, {"repeat", "repeat$"},
        {"replace", "replace$"}, {"reverse", "reverse$"}, {"right", "right$"},
        {"rinstr", "rinstrev"}, {"rtrim", "rtrim$"}, {"space", "space$"}, {"sqr", "sqrt"},
        {"strconv", "str$", "tostring", "tostring$"}, {"trim", "trim$"}, {"ucase", "ucase$"},
        {"weekdayname", "weekdayname$"}, {"zslistaobtseleccion", "zslistaobtindicesseleccionados"},
    };
    for (const auto &g : groups) {
        // The first name of a group is the reference for the rest. It is also compared with itself
        // in the inner loop, which costs nothing and keeps the loop simple. A misspelt name is
        // reported by row() before its fields are compared.
        const wBuiltinEntry &first = row(g[0]);
        for (const char *alias : g) {
            const wBuiltinEntry &e = row(alias);
            EXPECT_EQ(e.required, first.required) << alias;
            EXPECT_EQ(e.optional, first.optional) << alias;
            EXPECT_STREQ(e.paramText, first.paramText) << alias;
        }
    }
}

// Counts that the families fix for rows scripts call directly.
TEST(BuiltinTable, ArgumentCountsOfTheFamilies) {
    // `required` is the smallest number of arguments and `optional` how many more may follow:
    // {"mid", 2, 1} means two or three arguments, {"strf", 4, 0} exactly four.
    struct Count { const char *name; int32_t required, optional; };
    // A selection and not the whole table. Aliases need no entry of their own, because
    // AliasesAgree carries a count over to them: once mid is fixed here, mid$ is fixed too.
    const Count counts[] = {
        {"format", 1, 20}, {"zsllamada", 2, 20}, {"mid", 2, 1}, {"replace", 3, 1},
        {"instr", 2, 1}, {"rnd", 0, 1}, {"command", 0, 1}, {"seek", 1, 1}, {"connect", 4, 1},
        {"disconnect", 2, 1}, {"strf", 4, 0}, {"insertat", 3, 0}, {"hasdir", 0, 0},
        {"zsmensaje", 1, 3}, {"zsaplicacionestmascara", 5, 0}, {"zspantallacompleta", 0, 1},
        {"zsmostrarmarco", 0, 1}, {"zscopiarfichero", 2, 1}, {"zsobjetoestvisible", 1, 1},
        {"zsredibujarrectangulo", 4, 0}, {"zscreargrupo", 3, 0}, {"zscrearlista", 5, 1},
        {"zscreartabla", 7, 0}, {"zscreartexto", 5, 0}, {"zspoligonoadicionarpunto", 3, 0},
        {"zsbotonestfuente", 6, 0}, {"zsctextoestfuente", 6, 0}, {"zstablaestfuentecelda", 8, 0},
        {"zstextoestestiloseleccion", 15, 0}, {"zstextoestestilo", 13, 0},
        {"zslistaobttextosseleccionados", 1, 1}, {"regcambiarposobj", 4, 0},
        {"regtablaadicionainformacion", 16, 0}, {"regctextoestfuente", 7, 0},
        {"regagregarvarpag", 4, 0}, {"estfondopag", 1, 0}, {"zsconcat", 1, 0},
    };
    for (const auto &c : counts) {
        EXPECT_EQ(row(c.name).required, c.required) << c.name;
        EXPECT_EQ(row(c.name).optional, c.optional) << c.name;
    }
}

// A row whose filter is 0 or more belongs to one object kind. The test ties that number to the
// row's name in both directions: the name must suit the kind, and the number of rows of each kind
// must come out exactly.
TEST(BuiltinTable, ObjectFamiliesCarryTheirKind) {
    struct Family { int32_t kind; const char *prefix; const char *creator; int rows; };
    // `rows` leaves out the creator, whose name has a different beginning and is therefore given
    // separately. Kind 6 is absent because no object has it. Kind 11 has no prefix and 0 further
    // rows, since its creator is the only row that carries that kind.
    const Family families[] = {
        {0, "zsimagen", "zscrearimagen", 8},     {1, "zsboton", "zscrearboton", 21},
        {2, "zsetiqueta", "zscrearetiqueta", 10}, {3, "zsctexto", "zscrearctexto", 21},
        {4, "zshtml", "zscrearhtml", 14},         {5, "zsvideo", "zscrearvideo", 14},
        {7, "zspoligono", "zscrearpoligono", 11}, {8, "zstabla", "zscreartabla", 24},
        {9, "zsreloj", "zscrearreloj", 5},        {10, "zslista", "zscrearlista", 33},
        {11, nullptr, "zscreargrupo", 0},      {12, "zstexto", "zscreartexto", 38},
    };
    // Reading a kind that was never counted gives 0 through operator[], so a family that is
    // missing from the table shows up below as a wrong count.
    std::map<int32_t, int> perKind;
    for (int i = 0; i < wBuiltinCount; ++i) {
        const wBuiltinEntry &e = wBuiltinTable[i];
        // Negative filters are not object kinds; the zsobjeto rows and a few special ones are
        // checked at the end of this test.
        if (e.filter < 0) continue;
        ++perKind[e.filter];
        EXPECT_STREQ(e.paramText, "") << e.name;
        // Stays false when no family has the row's kind, so an unlisted kind fails just like a
        // name that doesn't suit its family. Each kind occurs once in the list, so the loop has at
        // most one verdict to set.
        bool belongs = false;
        for (const auto &f : families)
            if (f.kind == e.filter)
                belongs = std::strcmp(e.name, f.creator) == 0 ||
                          (f.prefix && std::strncmp(e.name, f.prefix, std::strlen(f.prefix)) == 0);
        EXPECT_TRUE(belongs) << e.name << " has kind " << e.filter;
    }
    // The added 1 is the creator: zsimagen has 8 rows, and with zscrearimagen 9 rows carry kind 0.
    // This also catches what the name check can't see, a zsimagen row that was given a different
    // filter, because the count then drops to 8.
    for (const auto &f : families) EXPECT_EQ(perKind[f.kind], f.rows + 1) << f.creator;

    for (int i = 0; i < wBuiltinCount; ++i) {
        const wBuiltinEntry &e = wBuiltinTable[i];
        // 8 is the length of "zsobjeto", so this compares only the beginning of the name. These
        // rows work on objects of more than one kind and so must not carry the number of a single
        // kind.
        if (std::strncmp(e.name, "zsobjeto", 8) == 0) {
            EXPECT_EQ(e.filter, W_FILTER_ANY_OBJECT) << e.name;
        }
    }
    // Two rows whose names could mislead: this one has the page filter, and zsgrupoadicionarobjeto
    // has none although it starts like the group family. Giving the latter kind 11 would also
    // upset the count of that family above.
    EXPECT_EQ(row("zspunteroobtposicion").filter, W_FILTER_PAGE);
    EXPECT_EQ(row("zsgrupoadicionarobjeto").filter, W_FILTER_NONE);
}

// Takes the rows as one unbroken block between two names, both ends included, so it depends on the
// order that RowsInOrder fixes. The block is chosen by position and not by prefix: setbackpage
// lies within it and has to meet the same rules, while estfondoobjeto comes right after it and is
// not covered.
TEST(BuiltinTable, BookModelRowsAreHiddenAndFixed) {
    for (int i = wBuiltinFind("regcrearlibronuevo"); i <= wBuiltinFind("regtextoestcolorfondo"); ++i) {
        const wBuiltinEntry &e = wBuiltinTable[i];
        EXPECT_EQ(e.category, W_CATEGORY_NONE) << e.name;
        EXPECT_EQ(e.form, W_FORM_NONE) << e.name;
        EXPECT_EQ(e.filter, W_FILTER_NONE) << e.name;
        // No optional arguments: `required` is the exact number of arguments for these rows.
        EXPECT_EQ(e.optional, 0) << e.name;
        EXPECT_STREQ(e.paramText, "") << e.name;
    }
}

// The metadata file lists a routine only when its name is not yet found anywhere in the
// list written so far; a parameter text must never be what hides a later routine.
TEST(BuiltinTable, ParameterTextsHideNoRoutineFromTheMetadataList) {
    // Rebuilds the list in memory by the same rule, row by row, so that at each step it holds just
    // what the rows before have written.
    std::string listed;
    for (int i = 0; i < wBuiltinCount; ++i) {
        const wBuiltinEntry &e = wBuiltinTable[i];
        // A plain substring search, so a name can be hidden by a longer one. "cos" comes after
        // "acos", is found inside it and gets no line of its own; the test accepts that case.
        // "chr$" after "chr" is not found there, because "chr" is followed by "@" in the list.
        if (listed.find(e.name) == std::string::npos) {
            listed += std::string(e.name) + "@" + e.paramText + "\n";
            continue;
        }
        // The name is already in the list, so the question is what contains it. Only names of
        // earlier rows count as an accepted reason, hence `j < i`: a longer name further down had
        // not been written yet and can't explain the match. If none of them contains it, the match
        // came from a parameter text.
        bool insideEarlierName = false;
        for (int j = 0; j < i && !insideEarlierName; ++j)
            insideEarlierName = std::strstr(wBuiltinTable[j].name, e.name) != nullptr;
        EXPECT_TRUE(insideEarlierName) << e.name << " is hidden by a parameter text";
    }
    // The parameter text shown for the sound builtin names its real default.
    EXPECT_STREQ(row("zsreproducirwav").paramText, "fichero as string[ , sinc as integer=ZS_SINCRONICO]");
}

// Covers lookup in both directions and the replacement of a routine by name, which is how the
// table gets its routines bound.
TEST(BuiltinTable, FindAndBind) {
    // Besides the lookup itself this proves that names are unique. Two rows with the same name
    // would get the same index back, and one of them would fail.
    for (int i = 0; i < wBuiltinCount; ++i) EXPECT_EQ(wBuiltinFind(wBuiltinTable[i].name), i);
    // The match must be exact: another case, a trailing space or one letter too many is not found.
    // "zsnavegarx" guards against a lookup that would be content with a matching beginning.
    for (const char *missing : {"ABS", "abs ", "", "nosuch", "zsnavegarx"})
        EXPECT_EQ(wBuiltinFind(missing), -1) << missing;
    // A null name is answered like an unknown one.
    EXPECT_EQ(wBuiltinFind(nullptr), -1);

    // Static because the lambda below must become a plain function pointer, which is possible only
    // without captures. It can use a static variable without capturing it.
    static int calls = 0;
    wBuiltinRoutine probe = [] { ++calls; };
    int i = wBuiltinFind("zsconcat");
    // The table is shared by the whole test binary, so the routine is kept before binding and put
    // back afterwards. Otherwise any later call of zsconcat would run the probe.
    wBuiltinRoutine saved = wBuiltinTable[i].routine;
    EXPECT_TRUE(wBindBuiltin("zsconcat", probe));
    // Called through the row and not through `probe`, to show that binding by name changed the
    // entry that the lookup returns.
    wBuiltinTable[i].routine();
    EXPECT_EQ(calls, 1);
    wBuiltinTable[i].routine = saved;
    // Binding an unknown name reports false, so a caller can notice a misspelt routine name.
    EXPECT_FALSE(wBindBuiltin("nosuch", probe));
}
