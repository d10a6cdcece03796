// The book model: one RegistroLibro holds a whole book (pages, objects, variables,
// recorded actions, resources). It owns every record reachable from it.
//
// Operations answer 1 or 0 (or a record, or null) and never raise: the caller chooses the
// message. Null records and out-of-range positions change nothing.
//
// Records taken out of the book (a removed page or object, an object replaced by its copy
// when it moves, the pages dropped by limpiar) are not freed at once: windows may still
// hold them. They stay valid, outside the book, until the book is destroyed or
// liberarRetirados is called.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "book/registros.h"
#include "book/rutas.h"

struct DimensionesLibro {
    int32_t ancho;
    int32_t alto;
};

// A page name becomes a file name when the book is saved in its folder: it must be one
// file-name component. Refused: "", ".", "..", and names holding "/", "\" or a byte below 32;
// and a name that, as a line of a book file, would read as one of the format's tags.
bool nombrePaginaValido(const char *nombre);
// True when the name is a valid page name and no page of the book but `salvo` (may be
// null) bears it once lower-cased, so that each page keeps a file of its own.
class RegistroLibro;
bool nombrePaginaLibre(const RegistroLibro &libro, const char *nombre, const RegistroPagina *salvo);

class LectorLibro;

class RegistroLibro {
public:
    ListaTextos recursosCodigo;  // include-file paths, normalised
    ListaTextos recursosDatos;   // data-resource paths, normalised
    CadenaC nombre;              // lower-cased
    CadenaC script;              // the book's global script
    ListaRegistros<RegistroPagina> paginas;
    ListaRegistros<RegistroVariable> variables;
    int32_t ancho = 0;  // page size in pixels
    int32_t alto = 0;
    // The reader of this book (lector_libro.h); limpiar gives the book a new one.
    std::unique_ptr<LectorLibro> lector;

    RegistroLibro();
    ~RegistroLibro();
    RegistroLibro(const RegistroLibro &) = delete;
    RegistroLibro &operator=(const RegistroLibro &) = delete;

    // Empties the book: no pages, variables or resources, empty name and script, size 0 x 0,
    // and a new reader.
    void limpiar();

    // Frees the records taken out of the book so far; no pointer to them may remain.
    void liberarRetirados();

    // ---- Book files (formato.h) ----
    // Reads a book file with its page files, or a single file (unscrambled when asked),
    // into this book; false after a report. Call limpiar first.
    bool abrir(const char *ruta, bool descodificar);
    // Writes the book: FORMA_FICHERO_UNICO and FORMA_INSTANTANEA one file, any other form
    // the book file at the path and one file per page beside it. Scrambled when asked. Every file is replaced
    // whole or not at all; false after a report.
    bool guardar(const char *ruta, int forma, bool codificar) const;
    // The block of one object, from "<objeto>" to the "#visible" value line.
    std::string serializarObjeto(const RegistroObjeto *objeto, int forma) const;

    // ---- Origin of a program line (origen_codigo.h) ----
    std::string buscarOrigenCodigo(const char *linea) const;
    // The origin the runtime reported with the line (textoOrigen) first; the search by
    // text when there is none or it does not fit this book.
    std::string buscarOrigenCodigo(const char *linea, const char *origen) const;
    std::string buscarEnIncluidos(const char *linea) const;
    static int buscarEnScript(const char *script, const char *linea);

    // ---- Creation ----
    RegistroPagina *agregarPagina();
    // A new page before position n (1..page count). Outside that range the page is made
    // and returned but is not part of the book.
    RegistroPagina *insertarPagina(int n);
    // A new object at the end of the page: no name, kind -1, visible, arrow cursor,
    // opacity 100, hue 50, no kind block.
    RegistroObjeto *crearObjeto(RegistroPagina *pagina);
    // Stores the kind code; a kind with a block gets a new block with its defaults (a timer
    // also becomes 32 x 32). Codes without a block (6, 11, others) leave the block as it was.
    int estTipoObjeto(RegistroObjeto *objeto, int32_t tipo);
    // Position, size (through estDimensionesObjeto), visible, no script, unlocked, arrow
    // cursor, opacity 100, rotation 0.
    int iniciarObjeto(RegistroObjeto *objeto, int32_t x, int32_t y, int32_t ancho, int32_t alto);

    // ---- Look-ups (names compare byte for byte: pass the lower-case form) ----
    int obtCantidadPaginas() const;
    RegistroPagina *obtPagina(int n) const;
    int buscarPagina(const char *nombre) const;  // 1-based position of the first match, or -1
    int obtCantidadObjetos(const RegistroPagina *pagina) const;
    RegistroObjeto *obtObjeto(const RegistroPagina *pagina, int n) const;
    int buscarObjeto(const RegistroPagina *pagina, const char *nombre) const;
    DimensionesLibro obtDimensiones() const;
    // A copy of variable n of the book (flag 0) or of the page (flag not 0); null outside.
    std::unique_ptr<RegistroVariable> obtVariable(int flag, const RegistroPagina *pagina, int n) const;
    // A copy of the first cell of the table at (fila, columna); null when none or not a table.
    std::unique_ptr<RegistroCelda> obtCeldaTabla(const RegistroObjeto *objeto, int32_t fila, int32_t columna) const;

    // ---- Book setters ----
    int estNombre(const char *texto);
    int estDimensiones(int32_t ancho, int32_t alto);
    int estScript(const char *texto);
    int agregarVariable(const char *nombre, const char *tipo, const char *valor);

    // ---- Page setters ----
    // 0, and the name unchanged, when the name is not a valid page name.
    int estNombrePagina(RegistroPagina *pagina, const char *texto);
    int estScriptPagina(RegistroPagina *pagina, const char *texto);
    int estFondoPagina(RegistroPagina *pagina, const char *ruta);
    int estFondoHeredablePagina(RegistroPagina *pagina, int32_t valor);
    int agregarVariablePagina(RegistroPagina *pagina, const char *nombre, const char *tipo, const char *valor);

    // ---- Object setters (common fields) ----
    int estNombreObjeto(RegistroPagina *pagina, RegistroObjeto *objeto, const char *texto);
    int estPosicionObjeto(RegistroObjeto *objeto, int32_t x, int32_t y);
    int estDimensionesObjeto(RegistroObjeto *objeto, int32_t ancho, int32_t alto);  // a timer keeps 32 x 32
    int estVisibleObjeto(RegistroObjeto *objeto, int32_t valor);
    int estCursorObjeto(RegistroObjeto *objeto, int32_t valor);
    int estOpacidadObjeto(RegistroObjeto *objeto, int32_t valor);
    int estBloqueadoObjeto(RegistroObjeto *objeto, int32_t valor);
    int estAnguloHueObjeto(RegistroObjeto *objeto, int32_t valor);
    int estRotacionObjeto(RegistroObjeto *objeto, float valor);
    int estScriptObjeto(RegistroObjeto *objeto, const char *texto);

    // ---- Kind-block setters ----
    // Each writes one field of the block when the object is of the setter's kind and
    // answers 1; for another kind, a group or an object without kind it changes nothing
    // and still answers 1 (a book file may carry such keys). Paths are stored normalised.
    int estImagen1Imagen(RegistroObjeto *objeto, const char *ruta);
    int estImagen2Imagen(RegistroObjeto *objeto, const char *ruta);
    int estTipoImagen(RegistroObjeto *objeto, int32_t valor);

    int estImagen1Boton(RegistroObjeto *objeto, const char *ruta);
    int estImagen2Boton(RegistroObjeto *objeto, const char *ruta);
    int estImagen3Boton(RegistroObjeto *objeto, const char *ruta);
    int estTextoBoton(RegistroObjeto *objeto, const char *texto);
    int estFuenteBoton(RegistroObjeto *objeto, const RegistroFuente &fuente);
    int estColorFuente1Boton(RegistroObjeto *objeto, RegistroColor color);
    int estColorFuente2Boton(RegistroObjeto *objeto, RegistroColor color);
    int estColorFuente3Boton(RegistroObjeto *objeto, RegistroColor color);

    int estTextoEtiqueta(RegistroObjeto *objeto, const char *texto);
    int estColorFuente1Etiqueta(RegistroObjeto *objeto, RegistroColor color);
    int estColorFuente2Etiqueta(RegistroObjeto *objeto, RegistroColor color);
    int estColorFuente3Etiqueta(RegistroObjeto *objeto, RegistroColor color);
    int estFuenteEtiqueta(RegistroObjeto *objeto, const RegistroFuente &fuente);

    int estTextoCajaTexto(RegistroObjeto *objeto, const char *texto);
    // The maximum length, which is also the box's width.
    int estLargoCajaTexto(RegistroObjeto *objeto, int32_t valor);
    int estFuenteCajaTexto(RegistroObjeto *objeto, const RegistroFuente &fuente);
    int estColorFuenteCajaTexto(RegistroObjeto *objeto, RegistroColor color);
    int estColorMarcoCajaTexto(RegistroObjeto *objeto, RegistroColor color);
    int estColorLineaCajaTexto(RegistroObjeto *objeto, RegistroColor color);  // the border too
    int estMarcoVisibleCajaTexto(RegistroObjeto *objeto, int32_t valor);

    int estPaginaHtml(RegistroObjeto *objeto, const char *ruta);

    int estFicheroVideo(RegistroObjeto *objeto, const char *ruta);
    int estEstiloVideo(RegistroObjeto *objeto, int32_t valor);
    int estVolumenVideo(RegistroObjeto *objeto, float valor);

    int estEstiloPoligono(RegistroObjeto *objeto, int32_t valor);
    int estEntramadoPoligono(RegistroObjeto *objeto, int32_t valor);
    int estEstiloLineaPoligono(RegistroObjeto *objeto, int32_t valor);
    int estGrosorPoligono(RegistroObjeto *objeto, int32_t valor);
    int estColorFondoPoligono(RegistroObjeto *objeto, RegistroColor color);
    int estColorLineaPoligono(RegistroObjeto *objeto, RegistroColor color);
    int agregarPuntoPoligono(RegistroObjeto *objeto, int32_t x, int32_t y);
    // Replace or remove point n; 0 and nothing changed when n is outside 1..count.
    int estPuntoPoligono(RegistroObjeto *objeto, int32_t x, int32_t y, int n);
    int eliminarPuntoPoligono(RegistroObjeto *objeto, int n);

    int estFilasColumnasTabla(RegistroObjeto *objeto, int32_t filas, int32_t columnas);
    int estFilasTabla(RegistroObjeto *objeto, int32_t valor);
    int estColumnasTabla(RegistroObjeto *objeto, int32_t valor);
    int estColorLineaTabla(RegistroObjeto *objeto, RegistroColor color);
    int estColorFuenteTabla(RegistroObjeto *objeto, RegistroColor color);
    int estColorFondoTabla(RegistroObjeto *objeto, RegistroColor color);
    int estFuenteTabla(RegistroObjeto *objeto, const RegistroFuente &fuente);
    int estEditableTabla(RegistroObjeto *objeto, int32_t valor);
    // Appends a copy of the cell (a cell of the same row and column may already be there).
    int agregarCeldaTabla(RegistroObjeto *objeto, const RegistroCelda &celda);
    // Removes every cell of the same row and column, then appends a copy of the cell.
    int estCeldaTabla(RegistroObjeto *objeto, const RegistroCelda &celda);
    int agregarDimensionFilaTabla(RegistroObjeto *objeto, RegistroDimension dimension);
    int agregarDimensionColumnaTabla(RegistroObjeto *objeto, RegistroDimension dimension);

    int estIntervaloReloj(RegistroObjeto *objeto, int32_t valor);

    int estElementosLista(RegistroObjeto *objeto, const char *texto);
    int estTooltipLista(RegistroObjeto *objeto, const char *texto);
    int estFuenteLista(RegistroObjeto *objeto, const RegistroFuente &fuente);
    int estColorFondoLista(RegistroObjeto *objeto, RegistroColor color);
    int estColorFuenteLista(RegistroObjeto *objeto, RegistroColor color);
    int estEstiloLista(RegistroObjeto *objeto, int32_t valor);

    int estTextoTexto(RegistroObjeto *objeto, const char *texto);
    int estFuenteTexto(RegistroObjeto *objeto, const RegistroFuente &fuente);
    int estEditableTexto(RegistroObjeto *objeto, int32_t valor);
    int estColorFuenteTexto(RegistroObjeto *objeto, RegistroColor color);
    int estColorFondoTexto(RegistroObjeto *objeto, RegistroColor color);

    // ---- Resource lists ----
    // Appends the normalised path; 0 (list unchanged) when a listed path has the same file
    // name, compared byte for byte.
    int agregarRecursoCodigo(const char *ruta);
    int agregarRecursoDato(const char *ruta);

    // ---- Pages ----
    int eliminarPagina(const char *nombre);
    // Moves page A so that it ends at the position page B had; 0 when nothing moved.
    int cambiarPosicionPagina(const char *nombreA, const char *nombreB);
    // A copy of the page right after it, named `nuevoNombre`: script, background, deep copies
    // of the objects, variables and page-event actions. 0 when the page is not in the book
    // or the name is not a valid page name.
    int duplicarPagina(const char *nuevoNombre, RegistroPagina *pagina);
    bool existePagina(const char *nombre) const;
    // "pagina" and the smallest k from 1 that no page has.
    CadenaC obtNombrePaginaNuevo() const;

    // ---- Objects ----
    int eliminarObjeto(RegistroPagina *pagina, const char *nombre);
    // Moves object n of page S to position m of page T (the same page changes the drawing
    // order). The object is replaced by a deep copy, which is returned; null when nothing
    // moved. m runs over 1..count of T + 1 for another page, 1..count for the same page.
    RegistroObjeto *cambiarPosicionObjeto(RegistroPagina *origen, RegistroPagina *destino, int n, int m);
    // Appends the record (a copy from copiarObjeto) to the page and answers it.
    RegistroObjeto *agregarCopiaObjeto(RegistroPagina *pagina, std::unique_ptr<RegistroObjeto> copia);
    bool existeObjeto(const RegistroPagina *pagina, const char *nombre) const;
    // The kind's word ("boton", "imagen" ...) and the smallest k from 1 that no object of
    // the page has; kinds without a word give the number alone.
    CadenaC obtNombreObjetoNuevo(const RegistroPagina *pagina, int32_t tipo) const;
    // An independent copy of object n of the page: header, script, kind block, and the
    // actions of the events of its kind. Null when n is outside 1..count.
    std::unique_ptr<RegistroObjeto> copiarObjeto(const RegistroPagina *pagina, int n) const;

    // ---- Variables ----
    bool existeVariable(const char *nombre) const;
    bool existeVariablePagina(const RegistroPagina *pagina, const char *nombre) const;

    // ---- Action lists ----
    // `e` is the catalogue's event index 0..57; positions are 1-based. With an object the
    // object's lists are used, else the page's. An event outside 0..57 changes nothing.
    int agregarAccion(RegistroObjeto *objeto, RegistroPagina *pagina, int e, const RegistroAccion &accion);
    // The same, the action itself given (the reader makes each one where the list keeps it).
    int agregarAccion(RegistroObjeto *objeto, RegistroPagina *pagina, int e, std::unique_ptr<RegistroAccion> accion);
    // Replaces action n; 0 and nothing changed when n is outside 1..count.
    int estAccion(RegistroObjeto *objeto, RegistroPagina *pagina, int e, int n, const RegistroAccion &accion);
    // A copy of action n, owned by the caller; null outside 1..count.
    std::unique_ptr<RegistroAccion> obtAccion(RegistroObjeto *objeto, RegistroPagina *pagina, int e, int n) const;
    std::unique_ptr<RegistroAccion> copiarAccion(RegistroObjeto *objeto, RegistroPagina *pagina, int e, int n) const {
        return obtAccion(objeto, pagina, e, n);
    }
    // One place up (n in 2..count) or down (n in 1..count - 1); 0 when nothing moved.
    int subirAccionObjeto(RegistroObjeto *objeto, int e, int n);
    int subirAccionPagina(RegistroPagina *pagina, int e, int n);
    int bajarAccionObjeto(RegistroObjeto *objeto, int e, int n);
    int bajarAccionPagina(RegistroPagina *pagina, int e, int n);
    // Removes action n (later ones move up); 0 when n is outside 1..count.
    int eliminarAccionObjeto(RegistroObjeto *objeto, int e, int n);
    int eliminarAccionPagina(RegistroPagina *pagina, int e, int n);

private:
    std::vector<std::unique_ptr<RegistroPagina>> paginasRetiradas_;
    std::vector<std::unique_ptr<RegistroObjeto>> objetosRetirados_;
};
