// The html object (kind 4): an HTML page inside a rectangle of the page, shown by a real
// toolkit HTML window whose top-left corner is the object's point. In design state (the
// editor's canvas) only a placeholder picture of its size shows; live, that picture is
// hidden and the window shows.
//
// The page comes from a location (a path, or any address the toolkit's file systems take),
// a file, or source text from a script. The window keeps the pages loaded in a history.
// Following links can be switched off. A page without a charset declaration is read as
// CP1252, unless it is valid UTF-8.
//
// Source text is checked here before the window lays it out (player/revision_html.h): text
// that would make a page past the bounds shows a short notice instead, with a warning line
// that names the object.
//
// In the runtime, loading, appending and going through the history raise "change"; a
// click in the page raises "mouseclick", the pointer over it "mouseover", a link clicked
// "linkclick" with the link's target.
//
// This is the html object's state, with no toolkit: its page, history and selection live in
// the html window, which its window side (objects/vista_html.h) owns and answers for
// through LadoHtml.
#pragma once

#include <cstdint>
#include <string>

#include "objects/control.h"

// What the html object's state asks of its window side: the html window's live answers
// and changes. Texts and paths are CP1252.
class LadoHtml : public LadoControl {
public:
    // A location (a path or an address) or a file, loaded into the window and its history.
    virtual void cargarPagina(const std::string &ubicacion) = 0;
    virtual void cargarFichero(const std::string &ruta) = 0;
    // Source text already checked, shown as the page or after the page shown.
    virtual void mostrarCodigo(const std::string &codigo) = 0;
    virtual void adicionarCodigo(const std::string &codigo) = 0;
    // The source of the page shown ("" for none).
    virtual std::string codigo() const = 0;
    virtual std::string pagina() const = 0;
    virtual std::string titulo() const = 0;
    virtual std::string textoSeleccionado() const = 0;
    virtual void atras() = 0;
    virtual void adelante() = 0;
    virtual bool puedeAtras() const = 0;
    virtual bool puedeAdelante() const = 0;
    virtual void borrarHistorial() = 0;
    // The whole page selected; nothing while no page is laid out.
    virtual void seleccionarTodo() = 0;
};

class PHtml : public ObjetoConLado<LadoHtml> {
public:
    // At its size; the creator gives it its window side.
    PHtml(Escena &escena, const char *nombre, int x, int y, int ancho, int alto);

    void estPagina(const std::string &ubicacion);
    void estFichero(const std::string &ruta);
    void estCodigo(const std::string &codigo);
    void adicionarCodigo(const std::string &codigo);
    std::string obtPagina() const;
    std::string obtTituloPagina() const;
    std::string obtTextoSeleccionado() const;
    void atras();
    void adelante();
    bool puedeAtras() const;
    bool puedeAdelante() const;
    void borrarHistorial();
    void seleccionarTodo();
    void estVinculosDesconectados(int n) { vinculosDesconectados = n; }

    int32_t vinculosDesconectados = 0;  // while not 0, clicked links are not followed

private:
    // The source checked and shown (after the page shown, when adicionar), or the notice.
    void mostrarCodigo(const std::string &codigo, bool adicionar);
    void avisarCambio();
};

// The family: the 14 zshtml rows.
void vincularBuiltinsHtml();
