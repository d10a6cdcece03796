// The program text of a book: one script made of the book's variables and scripts, the
// page sections and a routine for every event that holds actions. The runtime hands its
// lines, numbered by position, to the engine under the file name "LIBRO" and compiles
// them once.
//
// Every line keeps where it was written (origen_codigo.h: the book, page or object script
// and its line there, or the program text itself), which the runtime hands to the engine
// with the line, so that the editor opens the right script at a failing line. Script lines
// are copied unchanged (empty lines dropped), so that a failing line can also be found again
// by its text alone (RegistroLibro::buscarOrigenCodigo).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/source.h"
#include "book/origen_codigo.h"
#include "book/registro_libro.h"

class TextoPrograma {
public:
    // The book is not owned; it must outlive generar().
    explicit TextoPrograma(RegistroLibro *libro);
    ~TextoPrograma();
    TextoPrograma(const TextoPrograma &) = delete;
    TextoPrograma &operator=(const TextoPrograma &) = delete;

    int obtCantidadLineas() const;
    // Line n (1-based); "" outside 1..count.
    const char *obtLinea(int n) const;
    // The origin of line n (textoOrigen); null outside 1..count and for a line given none.
    const char *obtOrigen(int n) const;
    // The whole program, line after line.
    std::string texto() const;

    // Appends a copy of the text as one line (given its "\n" when it lacks one).
    void agregarLinea(const char *texto);
    void agregarLineaVacia();
    // "dim <name> as <type> = <value>"; an empty value gives the type's empty value
    // (0 for integer and number, "" for string) or no initialiser.
    void agregarDeclaracion(const char *nombre, const char *tipo, const char *valor);
    // "pag <name>"
    void agregarEncabezadoPagina(const char *nombre);
    // The lines of a multi-line text, empty ones dropped, put before the line that is last
    // when the call begins (appended when there is none). A last line without "\n" counts.
    // With an origin, each line gets it with its own 0-based line in the text.
    void agregarTexto(const char *texto, const OrigenLinea *origen = nullptr);

    // Appends the whole program of the book: script lines with their script's origin, every
    // other line as generated. With include files, the engine's source table first receives
    // the marker line "pag global" of "LIBRO" and then the include files, through the
    // engine's loader, which raises its file error when one is missing; their lines there
    // get their file and line as origin.
    void generar();

    // Hands every line, numbered by position, and its origin to the engine's source table
    // under the file name "LIBRO", all texts and origins in one block of the engine heap
    // that the table keeps from then on; the program text is left empty.
    void entregarAlMotor();

    // The routine generated for the actions of one event of a page or an object:
    // "sub <event>_<name>(par1,...)", a call per action, "end sub".
    static std::string textoRutina(int evento, const char *nombre, const ListaAcciones &acciones);

private:
    void agregarEventos(const AccionesEventos &acciones, int fila, const char *nombre);
    // textoRutina appended to `t`: a book's start writes thousands of routines into one buffer.
    static void escribirRutina(std::string &t, int evento, const char *nombre, const ListaAcciones &acciones);

    // A line, given its "\n" when the text lacks one, with the origin of offset `origen`.
    void ponerLinea(size_t antesDe, std::string_view texto, int32_t origen);
    int32_t guardarOrigen(const std::string &origen);

    std::string rutina_;  // the buffer of agregarEventos

    // The program's lines in order, each where its text and its origin (-1: none) lie in
    // datos_, which holds NUL-ended texts and origins in the order they were added: a book's
    // start makes tens of thousands of lines, and they go to the engine as one block.
    std::vector<wSourceBlockLine> lineas_;
    std::string datos_;
    int64_t vacia_ = -1;  // where the text of every empty line lies in datos_, once there
    RegistroLibro *libro_;
};

// True for the rows that stand for written code rather than a call ("zscodigo",
// "zsestvalorvariable"): their first parameter is copied into the program as it is.
bool esAccionDeCodigo(int fila);
