// The book file format, as data shared by the reader and the writer: the tag table, what
// value lines follow each key and where the reader applies it, and the value encodings.
// Which properties each object kind stores, and in which order, is told by the property
// descriptors (descripcion_propiedad.h).
//
// A file is lines ended by LF. Section tags (entries 0..6) open sections; keys (7..65) are
// followed by their value lines. A line is a tag only when it equals an entry exactly.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "book/registros.h"

constexpr int NUM_ETIQUETAS = 66;
constexpr int NUM_SECCIONES = 7;  // entries 0..6 are section tags

// The 66 tag and key texts, each ending in LF, in their fixed index order.
extern const std::array<const char *, NUM_ETIQUETAS> tablaEtiquetas;

enum Etiqueta : int {
    S_FILE = 0, S_ENDFILE, S_INFO, S_COLECCION, S_LIBRO, S_PAGINA, S_OBJETO,
    K_VERSIONPROYECTOR, K_NOMBREPROYECTO, K_LISTAPAGINAS, K_FONDOPAGINA, K_SCRIPT, K_VARIABLE,
    K_ACCION, K_NOMBRE, K_ELEMENTOSLISTA, K_COLORFUENTE, K_COLORFUENTE1, K_COLORFUENTE2,
    K_COLORFUENTE3, K_IMAGEN1, K_IMAGEN2, K_IMAGEN3, K_CODIGOICONICO, K_TIPOOBJETO, K_COLORFONDO,
    K_BLOQUEADO, K_CURSOR, K_TEXTO, K_CAPTION, K_ROTACION, K_FUENTE, K_VISIBLE, K_OPACIDAD,
    K_TOOLTIP, K_ESTILO, K_GROSOR, K_LARGO, K_ENTRAMADO, K_PUNTO, K_POSICION, K_COLORLINEA,
    K_MARCOVISIBLE, K_COLORMARCO, K_DIMENSIONES, K_LISTAPUNTOS, K_COLOR, K_VIDEO, K_VOLUMEN,
    K_DIMENSIONFILA, K_DIMENSIONCOLUMNA, K_COLUMNAS, K_FILAS, K_INFCELDA, K_PAGINA, K_ICONICO,
    K_INTERVALO, K_TIPO, K_EFECTO, K_ANGULOHUE, K_EDITABLE, K_FONDOHEREDABLE, K_FICHEROINCLUDE,
    K_SEPARADOR, K_RECURSODATO, K_ESTILOLINEA,
};
static_assert(K_ESTILOLINEA == NUM_ETIQUETAS - 1);

// The forms of a book on disk.
constexpr int FORMA_CARPETA = 0;        // a book file naming one file per page
constexpr int FORMA_FICHERO_UNICO = 1;  // book and pages in one file, paths under "datos"
constexpr int FORMA_INSTANTANEA = 2;    // book and pages in one file, paths as stored (undo)

// The value lines that follow a key.
enum class CodificacionValor : uint8_t {
    Ninguna,
    Linea,            // one text line
    Ruta,             // one text line holding a path (rewritten in the single-file form)
    Entero,           // one integer line
    DosEnteros,       // two integer lines (x and y, width and height, index and size)
    Color,            // red, green, blue
    Fuente,           // points, style, weight, underline, face name
    Rotacion,         // degrees, "%f"
    Volumen,          // percent, "%g"
    Bloque,           // lines up to the next tag, kept with their final LF
    BloqueRecortado,  // lines up to the next tag, trailing white space removed
    Variable,         // name, type, initial value
    Celda,            // row, column, background colour, text colour, font, text block
    ListaPaginas,     // page file names up to "<endfile>"
    Accion,           // event, routine, then "#separador" and a block per parameter
};

// Where the reader applies a key.
enum class AmbitoClave : uint8_t {
    Seccion,         // a section tag, not a key
    Rechazada,       // known but never valid: reading stops
    Separador,       // outside an action block it does nothing
    Libro,           // the book, in any section ("#ficheroinclude", "#recursodato", "#listapaginas")
    Pagina,          // the current page, in any section ("#fondopagina")
    SoloPagina,      // the current page, in "<pagina>" only ("#fondoheredable")
    PorSeccion,      // book, page or object by section; rejected elsewhere ("#script", "#nombre")
    LibroPagina,     // "#variable"
    LibroObjeto,     // "#dimensiones"
    PaginaObjeto,    // "#iconico"
    Objeto,          // the current object, whatever its kind
    Tipo,            // the current object, only for the kinds that store the field
    TipoSinPrueba,   // as Tipo, but another kind is accepted and left unchanged
};

struct DescripcionClave {
    CodificacionValor valor;
    AmbitoClave ambito;
};
extern const std::array<DescripcionClave, NUM_ETIQUETAS> descripcionesClaves;

// 0..6 for a section tag line, else -1 (the text is compared whole, LF included).
int buscarSeccion(const char *linea);
// 7..65 for a key line, else -1.
int buscarClave(const char *linea);
inline bool esEtiqueta(const char *linea) { return buscarSeccion(linea) >= 0 || buscarClave(linea) >= 0; }

// The values of one key, as read from or written to its value lines.
struct ValorClave {
    CadenaC textos[3];       // text line, path or block; the three lines of a variable
    int32_t enteros[2] = {0, 0};
    RegistroColor colores[2];  // a colour; a cell's background and text colours
    RegistroFuente fuente;
    double real = 0.0;

    void poner(int32_t v) { enteros[0] = v; }
    void poner(const RegistroColor &c) { colores[0] = c; }
    void poner(const RegistroFuente &f) { fuente = f; }
    void poner(const CadenaC &t) { textos[0] = t; }
    void poner(double v) { real = v; }

    template <class T>
    T como() const;
};

// ---- Value encodings ----

// As the C library's atoi: leading white space, an optional sign, the digits that follow;
// no digits give 0. Values beyond 32 bits keep their low 32 bits.
int32_t leerEntero(const char *texto);
// As the C library's atof in the "C" locale, whatever the process locale is.
double leerReal(const char *texto);
std::string textoEntero(int32_t v);    // "%d"
std::string textoRotacion(double v);  // "%f"
std::string textoVolumen(double v);   // "%g"

// A path in the single-file form: "datos", the separator and the path's file name
// ("datos/include/" and the file name for an include file); an empty path stays empty.
std::string rutaFicheroUnico(const char *ruta, bool include);

// White space that the format trims at the end of texts: blanks, tabs and line ends.
bool esBlancoFinal(char c);
void quitarBlancosFinales(std::string &texto);
