// The multi-line text (kind 12): an editable, styled text of several lines, shown by a real
// toolkit control (a rich multi-line text control in the panel PanelBaseTexto) with its
// top-left corner at the object's point. A bitmap shape 10 pixels larger on every side is
// the frame by which the editor's canvas drags the object; the runtime hides it.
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
#pragma once

#include <string>
#include <vector>

#include <wx/textctrl.h>

#include "book/registros.h"
#include "objects/panel_base.h"

class DragShape;
class PanelBaseTexto;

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

class PTexto : public ObjetoDePanel {
public:
    PTexto(Proyector &vista, const char *nombre, int x, int y, int ancho, int alto);
    ~PTexto() override;

    void estActivo(bool activo) override;
    void estVisible(bool v) override;
    void estDimensiones(int ancho, int alto) override;
    void redibujar() override;
    bool Destroy() override;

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
    void estFuente(const RegistroFuente &fuente);
    // The font last set (not the toolkit's guess of its face).
    const RegistroFuente &obtFuente() const { return fuente_; }
    void estColorFondo(RegistroColor color);

    // ---- From the panel ----
    // The user changed the text: the limit, the history, "change" and "maxlen".
    void alEditarUsuario();
    // True while an operation of the object changes the text itself.
    bool cambiandoTexto() const { return enOperacion_ > 0; }

    PanelBaseTexto *panel = nullptr;
    DragShape *forma = nullptr;
    int32_t anchoForma = 0;
    int32_t altoForma = 0;
    int32_t xForma = 0;
    int32_t yForma = 0;

private:
    struct Paso {
        std::string texto;
        long punto = 0;
    };
    // Runs a change of the text made by the object: no text-updated event is taken as the
    // user's, and the known text is read again afterwards.
    template <class F>
    void cambiar(F &&f);
    wxTextCtrl &control() const;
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

// Creates a multi-line text in live (modo 1) or design state.
PTexto *crearTexto(Proyector &vista, const char *nombre, int x, int y, int ancho, int alto, int modo);
// The page builder's road for a multi-line text record.
Objeto *textoDesdeRegistro(Proyector &vista, RegistroObjeto &registro, int modo);
// The family: the 38 zstexto rows.
void vincularBuiltinsTexto();
// zscreartexto's creator (objects/creacion.h): pops name, x, y, width, height.
Objeto *textoDesdeScript(Proyector &vista);
