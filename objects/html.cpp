/*
 * Passes page, history and selection requests to the html window through `lado`, keeping no copy
 * of the page here. Script source takes a longer path: estCodigo and adicionarCodigo go through
 * mostrarCodigo, which checks the text before the window gets it.
 */
#include "objects/html.h"

#include "book/tipo_objeto.h"
#include "engine/text.h"
#include "player/construccion.h"
#include "player/limites.h"
#include "player/revision_html.h"

PHtml::PHtml(Escena &e, const char *n, int px, int py, int w, int h) : ObjetoConLado(e, n, px, py, w, h, TIPO_HTML) {}

void PHtml::avisarCambio() {
    // In an editor build the call is compiled out, so no event is raised.
    if constexpr (!kConstruccionEditor) dispararEvento(EV_CHANGE);
}

// ---- The page ----

void PHtml::estPagina(const std::string &ubicacion) {
    lado->cargarPagina(ubicacion);
    avisarCambio();
}

void PHtml::estFichero(const std::string &ruta) {
    lado->cargarFichero(ruta);
    avisarCambio();
}

void PHtml::mostrarCodigo(const std::string &codigo, bool adicionar) {
    std::string pagina = codigo;
    FalloHtml f;
    if (adicionar) {
        // What the window would lay out is the page shown and the source after it.
        std::string total = lado->codigo() + codigo;
        f = revisarHtml(total);
        // The verdict comes from the joined text, but only the new piece is handed on; a piece
        // that passes alone can still be refused because of what is already shown.
        if (f == FalloHtml::Ninguno) revisarHtml(pagina);
    } else {
        f = revisarHtml(pagina);
    }
    if (f != FalloHtml::Ninguno) {
        std::string aviso = "el código html del objeto \""_cp;
        aviso += nombre;
        aviso += "\" no se muestra: ";
        aviso += motivoFalloHtml(f);
        avisarLimite(aviso);
        // A refused append also replaces the page shown with the notice, and the callers raise the
        // change event even then.
        lado->mostrarCodigo(paginaAvisoHtml(f));
    } else if (adicionar) {
        lado->adicionarCodigo(pagina);
    } else {
        lado->mostrarCodigo(pagina);
    }
}

void PHtml::estCodigo(const std::string &codigo) {
    mostrarCodigo(codigo, false);
    avisarCambio();
}

void PHtml::adicionarCodigo(const std::string &codigo) {
    mostrarCodigo(codigo, true);
    avisarCambio();
}

std::string PHtml::obtPagina() const { return lado->pagina(); }

std::string PHtml::obtTituloPagina() const { return lado->titulo(); }

std::string PHtml::obtTextoSeleccionado() const { return lado->textoSeleccionado(); }

// ---- The history ----

void PHtml::atras() {
    // The change event follows even when there is no earlier page; puedeAtras is not consulted.
    lado->atras();
    avisarCambio();
}

void PHtml::adelante() {
    lado->adelante();
    avisarCambio();
}

bool PHtml::puedeAtras() const { return lado->puedeAtras(); }

bool PHtml::puedeAdelante() const { return lado->puedeAdelante(); }

void PHtml::borrarHistorial() { lado->borrarHistorial(); }

void PHtml::seleccionarTodo() { lado->seleccionarTodo(); }
