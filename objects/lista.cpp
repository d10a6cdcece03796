/*
 * Turns list operations into calls on the window side, lado, whose list box holds the items and
 * the selection. Positions are checked here first, because lado expects them to be within the
 * items, and null texts become empty ones. Font, colours and cursor number are also stored in the
 * object, so the getters for font and colours answer without asking the list box.
 */
#include "objects/lista.h"

#include "book/tipo_objeto.h"

PLista::PLista(Escena &e, const char *n, int px, int py, int w, int h) : ObjetoConLado(e, n, px, py, w, h, TIPO_LISTA) {}

// ---- State ----

void PLista::estVisible(bool v) {
    mostrar(v);
    dispararEvento(v ? EV_SHOW : EV_HIDE);
}

void PLista::estDimensiones(int w, int h) {
    redimensionar(w, h);
    dispararEvento(EV_RESIZE);
}

// ---- Items ----

void PLista::adicionarElemento(const char *t) {
    lado->adicionar(t ? t : "");
    lado->refrescar();
}

void PLista::insertarElemento(const char *t, int n) {
    // enRango would not do here, as it rejects n equal to the count. With 3 items, 0 to 2 insert,
    // 3 appends and 4 adds nothing.
    if (n >= 0 && n <= contar()) {
        if (lado->ordenada() || n == contar()) lado->adicionar(t ? t : "");
        else lado->insertar(t ? t : "", n);
    }
    lado->refrescar();
}

void PLista::eliminarElemento(int n) {
    if (enRango(n)) lado->eliminar(n);
    lado->refrescar();
}

void PLista::estTexto(const char *t, int n) {
    if (enRango(n)) lado->cambiarTexto(n, t ? t : "");
    lado->refrescar();
}

std::string PLista::obtTexto(int n) const { return enRango(n) ? lado->texto(n) : std::string(); }

int32_t PLista::contar() const { return lado->contar(); }

void PLista::vaciar() {
    lado->vaciar();
    lado->refrescar();
}

int32_t PLista::buscar(const char *t) const { return lado->buscar(t ? t : ""); }

void PLista::estSeleccion(int n) {
    // -1 has to be tested first, since enRango refuses it like any other negative number.
    if (n == -1) lado->quitarSeleccion();
    else if (enRango(n)) lado->seleccionar(n);
}

void PLista::estValor(char separador, const std::string &texto) { lado->llenar(separador, texto); }

std::string PLista::obtTextosSeleccionados(const std::string &separador) const {
    return lado->textosSeleccionados(separador);
}

std::string PLista::obtIndicesSeleccionados() const { return lado->indicesSeleccionados(); }

// ---- Look ----

void PLista::estFuente(const RegistroFuente &f) {
    // Checked before storing, so obtFuente keeps answering with the last valid font.
    if (!escena->fuenteValida(f)) return;
    fuente = f;
    lado->mostrarFuente(f);
    lado->refrescar();
}

void PLista::estColorFondo(RegistroColor c) {
    colorFondo = c;
    lado->mostrarColorFondo(c);
    lado->refrescar();
}

void PLista::estColorFuente(RegistroColor c) {
    colorFuente = c;
    lado->mostrarColorFuente(c);
}

void PLista::estTooltip(const char *t) {
    if (t && *t) lado->ponerTooltip(t);
}

std::string PLista::obtTooltip() const { return lado->tooltip(); }

void PLista::estPuntero(int numero) {
    cursor = numero;
    // -1 is stored in cursor but not passed on, so the list box keeps its pointer.
    if (numero != -1) lado->mostrarPuntero(numero);
}
