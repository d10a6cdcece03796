/*
 * Holds the text object's own copy of its text, its undo and redo steps and its current file,
 * while the window side does the editing. Changes made by the program go through cambiar, which
 * copies the control's text back into actual_; edits by the user arrive afterwards in
 * alEditarUsuario, which finds them by comparing the control with actual_. Both ways rely on
 * actual_ matching the control between operations, and a step must be recorded before actual_ is
 * overwritten.
 */
#include "objects/texto.h"

#include <algorithm>

#include "book/fichero_atomico.h"
#include "book/tipo_objeto.h"
#include "engine/text.h"
#include "engine/text_lines.h"
#include "player/construccion.h"

PTexto::PTexto(Escena &e, const char *n, int px, int py, int w, int h) : ObjetoConLado(e, n, px, py, w, h, TIPO_TEXTO) {}

// The window side is released while this class's members still exist; left to the base class, it
// would go after them.
PTexto::~PTexto() { lado.reset(); }

void PTexto::estVisible(bool v) {
    mostrar(v);
    if constexpr (!kConstruccionEditor) dispararEvento(v ? EV_SHOW : EV_HIDE);
}

void PTexto::estDimensiones(int w, int h) {
    redimensionar(w, h);
    if constexpr (!kConstruccionEditor) dispararEvento(EV_RESIZE);
}

// ---- Changes of the text ----

template <class F>
void PTexto::cambiar(F &&f) {
    // The counter stays above zero while f runs, which marks changes to the control as the
    // object's own. The text is then read back from the control, and finTecleo_ is reset so that
    // the next typed character starts a new step.
    ++enOperacion_;
    f();
    --enOperacion_;
    actual_ = lado->valor();
    finTecleo_ = -1;
}

void PTexto::avisarCambio() {
    if constexpr (!kConstruccionEditor) dispararEvento(EV_CHANGE);
}

// With a text of length 10, -3 becomes 0 and 25 becomes 10.
long PTexto::recortar(long posicion) const { return std::clamp(posicion, 0L, longitud()); }

void PTexto::empujarPaso() {
    // Call this before cambiar, while actual_ still holds the text to return to. A new step makes
    // the undone ones unreachable, so the redo list is emptied.
    deshacer_.push_back({actual_, lado->puntoInsercion()});
    rehacer_.clear();
}

void PTexto::vaciarHistoria() {
    deshacer_.clear();
    rehacer_.clear();
}

void PTexto::restaurar(const Paso &paso) {
    cambiar([&] {
        lado->cambiarValor(paso.texto);
        // Clamped after the value is restored, because the last valid position depends on the
        // restored text.
        lado->estPuntoInsercion(std::clamp(paso.punto, 0L, lado->ultimaPosicion()));
    });
}

void PTexto::estTexto(const std::string &t) {
    cambiar([&] { lado->ponerValor(t); });
    // Replacing the whole text is not a step: nothing before it can be undone.
    vaciarHistoria();
    avisarCambio();
}

void PTexto::cambiarTexto(const std::string &t) {
    cambiar([&] { lado->cambiarValor(t); });
    vaciarHistoria();
    avisarCambio();
}

void PTexto::adicionarTexto(const std::string &t) {
    empujarPaso();
    cambiar([&] { lado->adicionar(t); });
    avisarCambio();
}

void PTexto::escribir(const std::string &t) {
    empujarPaso();
    cambiar([&] { lado->escribir(t); });
    avisarCambio();
}

void PTexto::reemplazar(long inicio, long fin, const std::string &t) {
    inicio = recortar(inicio);
    fin = recortar(fin);
    // Ends given backwards are swapped, so (8, 3) replaces the same range as (3, 8).
    if (fin < inicio) std::swap(inicio, fin);
    empujarPaso();
    cambiar([&] { lado->reemplazar(inicio, fin, t); });
    avisarCambio();
}

void PTexto::vaciar() {
    cambiar([this] { lado->vaciar(); });
    vaciarHistoria();
    avisarCambio();
}

void PTexto::descartarEdicion() { lado->descartarEdicion(); }

void PTexto::estEditable(bool editable) {
    lado->estEditable(editable);
    avisarCambio();
}

void PTexto::estPuntoInsercion(long posicion) { lado->estPuntoInsercion(recortar(posicion)); }

void PTexto::estPuntoInsercionFinal() { lado->estPuntoInsercionFinal(); }

void PTexto::seleccionar(long inicio, long fin) {
    // Both ends are clamped but keep the order they were given in.
    lado->seleccionar(recortar(inicio), recortar(fin));
    avisarCambio();
}

void PTexto::mostrarPosicion(long posicion) { lado->mostrarPosicion(recortar(posicion)); }

void PTexto::deshacer() {
    if (!deshacer_.empty()) {
        // The present text is saved for redo before restaurar overwrites actual_. The step is
        // moved out and removed from its list before it is applied.
        rehacer_.push_back({actual_, lado->puntoInsercion()});
        const Paso paso = std::move(deshacer_.back());
        deshacer_.pop_back();
        restaurar(paso);
    }
    avisarCambio();
}

void PTexto::rehacer() {
    if (!rehacer_.empty()) {
        // The mirror of deshacer. It pushes the step directly instead of calling empujarPaso,
        // which would empty the redo list being walked.
        deshacer_.push_back({actual_, lado->puntoInsercion()});
        const Paso paso = std::move(rehacer_.back());
        rehacer_.pop_back();
        restaurar(paso);
    }
    avisarCambio();
}

void PTexto::copiar() { lado->copiar(); }

void PTexto::cortar() {
    // Tested first, so that a cut that cannot happen leaves no empty step in the history. The
    // change event is raised in both cases.
    if (puedeCortar()) {
        empujarPaso();
        cambiar([this] { lado->cortar(); });
    }
    avisarCambio();
}

void PTexto::pegar() {
    // The clipboard is taken before the step is recorded, so a failed paste adds nothing to undo.
    if (lado->tomarPortapapeles()) {
        empujarPaso();
        cambiar([this] { lado->pegarTomado(); });
    }
    avisarCambio();
}

bool PTexto::puedeCopiar() const { return lado->puedeCopiar(); }
bool PTexto::puedeCortar() const { return lado->puedeCortar(); }
bool PTexto::puedePegar() const { return lado->puedePegar(); }

bool PTexto::cargar(const std::string &ruta) {
    std::string bytes;
    // A failed read returns before anything is touched: text, history and file name stay as they
    // were.
    if (!wReadFile(ruta, bytes)) return false;
    const std::string texto = wFileTextToCp1252(bytes);
    cambiar([&] { lado->cambiarValor(texto); });
    fichero_ = ruta;
    vaciarHistoria();
    avisarCambio();
    return true;
}

bool PTexto::guardar(const std::string &ruta) {
    // An empty path means the file last loaded or saved; with neither, the save fails. The new
    // name is remembered only after the write succeeds.
    const std::string destino = ruta.empty() ? fichero_ : ruta;
    if (destino.empty()) return false;
    if (!escribirFicheroEntero(destino, actual_)) return false;
    fichero_ = destino;
    return true;
}

// ---- Reading ----

std::string PTexto::obtValor() const { return actual_; }

std::string PTexto::obtSeleccion() const { return lado->seleccion(); }

long PTexto::obtPuntoInsercion() const { return lado->puntoInsercion(); }

int PTexto::contarLineas() const { return lado->lineas(); }

long PTexto::obtLongitudLinea(long linea) const {
    // A line outside the text gives -1, which keeps it apart from an empty line.
    if (linea < 0 || linea >= contarLineas()) return -1;
    return lado->longitudLinea(linea);
}

std::string PTexto::obtTextoLinea(long linea) const {
    if (linea < 0 || linea >= contarLineas()) return {};
    return lado->textoLinea(linea);
}

// ---- Styles ----

bool PTexto::estEstilo(long inicio, long fin, const EstiloTexto &estilo) {
    inicio = recortar(inicio);
    fin = recortar(fin);
    if (fin < inicio) std::swap(inicio, fin);
    const bool r = lado->ponerEstilo(inicio, fin, estilo);
    avisarCambio();
    return r;
}

EstiloTexto PTexto::obtEstilo(long posicion) const {
    if (posicion < 0 || posicion > longitud()) return {};
    return lado->estilo(posicion);
}

bool PTexto::estEstiloPorDefecto(const EstiloTexto &estilo) {
    const bool r = lado->ponerEstiloPorDefecto(estilo);
    avisarCambio();
    return r;
}

void PTexto::estFuente(const RegistroFuente &f) {
    if (escena->fuenteValida(f)) {
        fuente_ = f;
        // The stored font gets the default family, while the control is shown the font as given.
        fuente_.familia = FUENTE_FAMILIA_DEFECTO;
        lado->mostrarFuente(f);
    }
    avisarCambio();
}

void PTexto::estColorFondo(RegistroColor color) { lado->mostrarColorFondo(color); }

// ---- The user's edits ----

void PTexto::alEditarUsuario() {
    std::string nuevo = lado->valor();
    // Events that left the text equal to the stored copy add no step and raise nothing.
    if (nuevo == actual_) return;
    // Where the texts differ: [inicio, finViejo) became [inicio, finNuevo).
    const size_t comun = std::min(nuevo.size(), actual_.size());
    // The common start and the common end enclose the edit. From "casa" to "casta", inicio is 3
    // and cola is 1, so [3, 3) became [3, 4), the inserted "t".
    size_t inicio = 0;
    while (inicio < comun && nuevo[inicio] == actual_[inicio]) ++inicio;
    // The end may not overlap the start already matched: from "aa" to "aaa" the start uses both
    // old letters, so cola stays 0 and finViejo does not fall below inicio.
    size_t cola = 0;
    while (cola < comun - inicio && nuevo[nuevo.size() - 1 - cola] == actual_[actual_.size() - 1 - cola]) ++cola;
    size_t finNuevo = nuevo.size() - cola;
    const size_t finViejo = actual_.size() - cola;

    bool cortado = false;
    // Applies to edits that lengthen the text, so one already past the limit can still be
    // shortened. A maximo_ of 0 or less sets no limit.
    if (maximo_ > 0 && nuevo.size() > actual_.size() && static_cast<long>(nuevo.size()) > maximo_) {
        // What the user inserted is cut so that the text keeps the limit (or its old length,
        // when it was past the limit already).
        const size_t sobra = nuevo.size() - std::max(static_cast<size_t>(maximo_), actual_.size());
        // With a limit of 5, "abcd" turned into "abXYZcd" has 2 too many; they are taken from the
        // end of the insertion, leaving "abXcd".
        const size_t quitar = std::min(sobra, finNuevo - inicio);
        // The control's removal counts as the object's own change, so it is not treated as another
        // user edit.
        ++enOperacion_;
        lado->quitar(static_cast<long>(finNuevo - quitar), static_cast<long>(finNuevo));
        --enOperacion_;
        nuevo.erase(finNuevo - quitar, quitar);
        finNuevo -= quitar;
        cortado = true;
    }
    if (nuevo != actual_) {
        // Characters typed one after another make one step of the history.
        const bool tecleo = finViejo == inicio && finNuevo == inicio + 1;
        // A character typed where the last one ended joins its step. Undo and redo reset
        // finTecleo_ through cambiar, so typing after them comes in here and clears the redo list.
        if (!(tecleo && finTecleo_ == static_cast<long>(inicio))) {
            deshacer_.push_back({actual_, static_cast<long>(inicio)});
            rehacer_.clear();
        }
        // A deletion also leaves its position here, so deleting a selection and typing the first
        // character in its place are undone together. Other edits, such as a longer paste, store
        // -1 and end the run.
        finTecleo_ = tecleo || finNuevo == inicio ? static_cast<long>(finNuevo) : -1;
        actual_ = std::move(nuevo);
        avisarCambio();
    }
    // Raised after the change event, and also when the whole insertion was cut and no change was
    // raised.
    if (cortado && vivo) {
        if constexpr (!kConstruccionEditor) dispararEvento(EV_MAXLEN);
    }
}
