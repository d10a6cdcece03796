// The multi-line text (kind 12): an editable, styled text of several lines, shown by a real
// toolkit control (a rich multi-line text control) with its top-left corner at the object's
// point. A picture 10 pixels larger on every side is the frame by which the editor's canvas
// drags the object; the runtime hides it.
//
// Positions are characters of the control, counted from 0: one CP1252 byte each, lines
// ended by "\n". Positions and lines outside the text are settled here, before the
// control: ranges are clipped to the text, a missing line has length -1 and no text.
//
// The control of this toolkit has no undo of its own and no maximum length on several
// lines, so the object keeps both: a history of plain-text steps (range styles of a
// restored text are not kept) and the limit that user insertions are cut to.
//
// In the runtime the operations that change the text, the selection, editability, styles or
// the font raise "change" once, after their effect; user edits raise it too, and "maxlen"
// when an insertion was cut.
//
// This is the multi-line text's state, with no toolkit: the text as last known, its history,
// limit, font and file. The text itself, the selection, the lines and the styles live in
// the control, which the object's window side (objects/vista_texto.h) owns and answers for
// through LadoTexto.
#pragma once

#include <string>
#include <vector>

#include "book/registros.h"
#include "objects/control.h"

// A style of a range, in the numbers scripts use (fonts as 90/93/94 and 90/91/92).
struct EstiloTexto {
    bool conColorFondo = false;
    RegistroColor colorFondo;
    bool conFuente = false;
    RegistroFuente fuente;
    bool conColorTexto = false;
    RegistroColor colorTexto;
    int alineacion = 0;  // 0 left (or not set), 1 centred, 2 right, 3 justified
    bool conAlineacion = false;
};

// What the multi-line text's state asks of its window side: the control's live answers and
// changes. Texts are CP1252; positions and lines are within the text.
class LadoTexto : public LadoControl {
public:
    // ---- The text ----
    virtual std::string valor() const = 0;
    // The whole text replaced, with the control's text-updated event or without it.
    virtual void ponerValor(const std::string &texto) = 0;
    virtual void cambiarValor(const std::string &texto) = 0;
    virtual void adicionar(const std::string &texto) = 0;
    // At the insertion point, over the selection.
    virtual void escribir(const std::string &texto) = 0;
    virtual void reemplazar(long inicio, long fin, const std::string &texto) = 0;
    virtual void quitar(long inicio, long fin) = 0;
    virtual void vaciar() = 0;
    virtual long ultimaPosicion() const = 0;
    virtual long puntoInsercion() const = 0;
    virtual void estPuntoInsercion(long posicion) = 0;
    virtual void estPuntoInsercionFinal() = 0;
    virtual void seleccionar(long inicio, long fin) = 0;
    virtual std::string seleccion() const = 0;
    virtual void mostrarPosicion(long posicion) = 0;
    virtual int lineas() const = 0;
    virtual long longitudLinea(long linea) const = 0;
    virtual std::string textoLinea(long linea) const = 0;
    // The control no longer counts itself modified.
    virtual void descartarEdicion() = 0;
    virtual void estEditable(bool editable) = 0;

    // ---- The clipboard ----
    virtual void copiar() = 0;
    virtual void cortar() = 0;
    // A paste in two steps: the clipboard's text taken, when the control is editable and
    // the clipboard holds text (false: nothing to paste); then the text taken written over
    // the selection at once.
    virtual bool tomarPortapapeles() = 0;
    virtual void pegarTomado() = 0;
    virtual bool puedeCopiar() const = 0;
    virtual bool puedeCortar() const = 0;
    virtual bool puedePegar() const = 0;

    // ---- Styles ----
    // Only the set parts of the style are applied; the control's answer.
    virtual bool ponerEstilo(long inicio, long fin, const EstiloTexto &estilo) = 0;
    virtual bool ponerEstiloPorDefecto(const EstiloTexto &estilo) = 0;
    // The style of the character at the position; nothing set where the control reports
    // nothing.
    virtual EstiloTexto estilo(long posicion) const = 0;
    // A font that can be made.
    virtual void mostrarFuente(const RegistroFuente &fuente) = 0;
    virtual void mostrarColorFondo(RegistroColor color) = 0;
};

class PTexto : public ObjetoConLado<LadoTexto> {
public:
    // At its size; the creator gives it its window side.
    PTexto(Escena &escena, const char *nombre, int x, int y, int ancho, int alto);
    // The window side goes first, while the state it may still tell of a change is whole.
    ~PTexto() override;

    // "show" or "hide" alone; "resize" alone.
    void estVisible(bool v) override;
    void estDimensiones(int ancho, int alto) override;

    // ---- Text (the ones that change it raise "change") ----
    void estTexto(const std::string &texto);     // empties the history
    void cambiarTexto(const std::string &texto); // the same, without a text-updated event
    void adicionarTexto(const std::string &texto);
    void escribir(const std::string &texto);     // at the insertion point
    void reemplazar(long inicio, long fin, const std::string &texto);
    void vaciar();
    void descartarEdicion();
    void estEditable(bool editable);
    void estPuntoInsercion(long posicion);
    void estPuntoInsercionFinal();
    // 0: no limit. Only what the user types or pastes is held to it.
    void estMaximaLongitudTexto(long longitud) { maximo_ = longitud > 0 ? longitud : 0; }
    void seleccionar(long inicio, long fin);
    void mostrarPosicion(long posicion);
    void deshacer();
    void rehacer();
    void copiar();
    void cortar();
    // The clipboard's text replaces the selection at once.
    void pegar();
    bool puedeCopiar() const;
    bool puedeCortar() const;
    bool puedePegar() const;
    bool puedeDeshacer() const { return !deshacer_.empty(); }
    bool puedeRehacer() const { return !rehacer_.empty(); }
    // A file read as source files are (UTF-8 becomes CP1252); empties the history.
    bool cargar(const std::string &ruta);
    // CP1252 bytes, through a temporary file renamed over the old one; the empty path is the
    // file last loaded or saved here (none: nothing is saved).
    bool guardar(const std::string &ruta);

    std::string obtValor() const;
    std::string obtSeleccion() const;
    long obtPuntoInsercion() const;
    int contarLineas() const;
    long obtLongitudLinea(long linea) const;
    std::string obtTextoLinea(long linea) const;

    // ---- Styles ----
    bool estEstilo(long inicio, long fin, const EstiloTexto &estilo);
    // The style of the character at the position; nothing set where the control reports
    // nothing (outside the text, or a character no style touched).
    EstiloTexto obtEstilo(long posicion) const;
    bool estEstiloPorDefecto(const EstiloTexto &estilo);
    // A font that cannot be made changes nothing (the change is raised all the same).
    void estFuente(const RegistroFuente &fuente);
    // The font last set (not the toolkit's guess of its face).
    const RegistroFuente &obtFuente() const { return fuente_; }
    void estColorFondo(RegistroColor color);

    // ---- From the control ----
    // The user changed the text: the limit, the history, "change" and "maxlen".
    void alEditarUsuario();
    // True while an operation of the object changes the text itself.
    bool cambiandoTexto() const { return enOperacion_ > 0; }

private:
    struct Paso {
        std::string texto;
        long punto = 0;
    };
    // Runs a change of the text made by the object: no text-updated event is taken as the
    // user's, and the known text is read again afterwards.
    template <class F>
    void cambiar(F &&f);
    long longitud() const { return static_cast<long>(actual_.size()); }
    long recortar(long posicion) const;
    void empujarPaso();
    void vaciarHistoria();
    void restaurar(const Paso &paso);
    void avisarCambio();

    std::vector<Paso> deshacer_;
    std::vector<Paso> rehacer_;
    std::string actual_;     // the text as last known
    long finTecleo_ = -1;    // where the last typed character ended, while typing goes on
    long maximo_ = 0;
    int enOperacion_ = 0;
    RegistroFuente fuente_;
    std::string fichero_;    // the file last loaded or saved
};

// The family: the 38 zstexto rows.
void vincularBuiltinsTexto();
