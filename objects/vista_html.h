// The html object's window side: the html window on its panel and the picture that stands
// for it in design state, which answer and do what the html object's state
// (objects/html.h) asks through LadoHtml, and the roads that make an html object on the page
// view (a record, a script, the script class).
#pragma once

#include <string>

#include "objects/html.h"
#include "objects/vista_control.h"

class PanelBaseHtml;

class VistaHtml : public VistaControl<LadoHtml, PHtml, PanelBaseHtml> {
public:
    // Makes the picture and the panel (hidden) at the object's corner and size, loading the
    // page when the path names a file there is.
    VistaHtml(Proyector &vista, PHtml &html, const std::string &pagina);
    // The page view frees the object only once none of its events runs: the panel is in
    // none of its handlers.
    ~VistaHtml() override;

    void cargarPagina(const std::string &ubicacion) override;
    void cargarFichero(const std::string &ruta) override;
    void mostrarCodigo(const std::string &codigo) override;
    void adicionarCodigo(const std::string &codigo) override;
    std::string codigo() const override;
    std::string pagina() const override;
    std::string titulo() const override;
    std::string textoSeleccionado() const override;
    void atras() override;
    void adelante() override;
    bool puedeAtras() const override;
    bool puedeAdelante() const override;
    void borrarHistorial() override;
    void seleccionarTodo() override;
    void mostrarActivo(bool activo) override;
    void mostrarVisible(bool visible) override;
    void dimensionar() override;
    void redibujar() override;
    void destruir() override;
};

// The window side of an html object made on the page view.
inline VistaHtml &vistaHtml(const PHtml &h) { return static_cast<VistaHtml &>(*h.lado); }

// Creates an html object in live (modo 1) or design state.
PHtml *crearHtml(Proyector &vista, const char *nombre, const std::string &pagina, int x, int y, int ancho, int alto,
                 int modo);
// The page builder's road for an html record.
Objeto *htmlDesdeRegistro(Proyector &vista, RegistroObjeto &registro, int modo);
// zscrearhtml's creator (objects/creacion.h): pops name, page, x, y, width, height.
Objeto *htmlDesdeScript(Proyector &vista);
