// The html object (kind 4): an HTML page inside a rectangle of the page, shown by a real
// toolkit HTML window ("htmlWindow" in the panel PanelBaseHtml) whose top-left corner is
// the object's point. In design state (the editor's canvas) only a placeholder picture of
// its size shows; live, that picture is hidden and the window shows.
//
// The page comes from a location (a path, or any address the toolkit's file systems take),
// a file, or source text from a script. The window keeps the pages loaded in a history.
// Following links can be switched off. A page without a charset declaration is read as
// CP1252, unless it is valid UTF-8.
//
// In the runtime, loading, appending and going through the history raise "change"; a
// click in the page raises "mouseclick", the pointer over it "mouseover", a link clicked
// "linkclick" with the link's target.
#pragma once

#include <string>

#include "objects/panel_html.h"
#include "objects/panel_base.h"

class DragShape;

class PHtml : public ObjetoDePanel {
public:
    PHtml(Proyector &vista, const char *nombre, const std::string &pagina, int x, int y, int ancho, int alto);
    ~PHtml() override;

    void estActivo(bool activo) override;
    void estVisible(bool v) override;
    void estDimensiones(int ancho, int alto) override;
    void redibujar() override;
    bool Destroy() override;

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
    void estVinculosDesconectados(int n) { panel->vinculosDesconectados = n; }

    DragShape *forma = nullptr;
    PanelBaseHtml *panel = nullptr;

private:
    void avisarCambio();
};

// Creates an html object in live (modo 1) or design state.
PHtml *crearHtml(Proyector &vista, const char *nombre, const std::string &pagina, int x, int y, int ancho, int alto,
                 int modo);
// The page builder's road for an html record.
Objeto *htmlDesdeRegistro(Proyector &vista, RegistroObjeto &registro, int modo);
// The family: the 14 zshtml rows.
void vincularBuiltinsHtml();
// zscrearhtml's creator (objects/creacion.h): pops name, page, x, y, width, height.
Objeto *htmlDesdeScript(Proyector &vista);
