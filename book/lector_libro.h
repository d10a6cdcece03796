// The book reader: loads book files (a book file with its page files, a single file, a
// file to import) into a list of lines, checks each file's frame, then walks the lines
// once and applies every key to the book through the model's setters.
//
// Every failure returns false. Reports go to the message sink (mensajes.h); a page file
// that cannot be loaded also replaces textoMensajes. Nothing read before a failure is
// rolled back: callers reset the book (RegistroLibro::limpiar) before they open one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text_lines.h"
#include "book/formato.h"
#include "book/registro_libro.h"

class LectorLibro {
public:
    explicit LectorLibro(RegistroLibro *libro);
    LectorLibro(const LectorLibro &) = delete;
    LectorLibro &operator=(const LectorLibro &) = delete;

    // Reads a whole file and appends its lines. A relative path names a file of
    // carpetaLibro, which also becomes the working folder and the engine's script folder.
    // False when the file cannot be opened (no report) or is not framed by "<file>" and
    // "<endfile>" (reported).
    bool cargarFichero(const char *ruta, bool descodificar);
    // Applies every loaded line, from the first, to the book. With a page given, every
    // "<objeto>" goes to that page (object import); otherwise to the page opened last.
    bool procesar(RegistroPagina *pagina);

    // Whether the walk appends the lines it reads to textoMensajes (mensajes.h), as the
    // editor shows them after a load; on unless a program that shows no log turns it off.
    void estAnotarLineas(bool anotar) { anotarLineas_ = anotar; }
    // Drops the loaded lines once they have been applied: nothing reads them again.
    void soltarLineas();

    // ---- Lines ----
    // A line of a loaded file is cut by the rule of engine/text_lines.h: its text ends with
    // one LF and is unscrambled when the file was scrambled. It lies in the block of its file.
    int cantidadLineas() const { return cantidadLineas_; }
    const char *obtLinea(int n) const;  // "" outside 1..count
    // The next line (the last one again once there), or the previous one (never before 1).
    const char *siguienteLinea();
    const char *lineaAnterior();
    static std::string quitarFinLinea(const char *texto);

    const ListaTextos &ficherosPaginas() const { return ficherosPaginas_; }
    const std::string &ruta() const { return ruta_; }

private:
    bool procesarSeccion();
    bool procesarClave(int clave);
    // The lines after the current one up to the next tag, joined with their LFs; the
    // current line stays on the last of them, so the tag is read next.
    std::string leerValor();
    // The next line without its LF, read in place.
    std::string_view lineaValor();
    // The same as a C string, in a buffer the reader keeps: valid until the next call.
    const char *lineaValorC() { return lineaC_.assign(lineaValor()).c_str(); }
    void leerValores(CodificacionValor codificacion, ValorClave &valor);
    bool leerAccion(int &evento, RegistroAccion &accion);
    bool cargarListaPaginas();
    bool aplicarAObjeto(int clave, const ValorClave &valor);
    // Reports the current line as an element the format does not allow here; false.
    bool rechazar();

    // The files read, each one block of lines, in reading order, and where the line asked
    // for last lies: its number in the walk (counted across the files, 0: none yet), its
    // block, its index there and its text.
    struct Cursor {
        int32_t numero = 0;
        size_t bloque = 0;
        size_t linea = 0;
        const char *texto = "";
    };
    std::vector<wTextBlock> bloques_;
    int32_t cantidadLineas_ = 0;
    mutable Cursor cursor_;
    bool anotarLineas_ = true;
    ListaTextos ficherosPaginas_;
    RegistroLibro *libro_;
    int32_t lineaActual_ = 0;
    std::string ruta_;
    std::string lineaC_;  // lineaValorC's buffer
    int seccionActual_ = 0;
    int claveActual_ = 0;
    RegistroPagina *paginaActual_ = nullptr;
    RegistroObjeto *objetoActual_ = nullptr;
    bool listaCargada_ = false;  // "#listapaginas" has been applied
};

// Adds the page of a page file to the book and names it; false when the file does not
// read. The builtin that imports a page answers with this.
bool importarPaginaLibro(RegistroLibro &libro, const char *fichero, const char *nombrePagina);
// Adds the object of an object file to the named page and names it; false when the page
// does not exist (the book is not changed) or the file does not read.
bool importarObjetoLibro(RegistroLibro &libro, const char *fichero, const char *nombrePagina,
                         const char *nombreObjeto);
