// The list's window side: the list box on its panel and the picture that stands for it in
// design state, which answer and do what the list's state (objects/lista.h) asks through
// LadoLista, and the roads that make a list on the page view (a record, a script, the
// script class).
#pragma once

#include "objects/lista.h"
#include "objects/vista_control.h"

class PanelBaseLista;

class VistaLista : public VistaControl<LadoLista, PLista, PanelBaseLista> {
public:
    // Makes the panel in one of the four styles (panel_lista.h) at the list's corner and
    // the picture around it; the list takes the list box's colours and shows the kinds'
    // default font, the one it answers with.
    VistaLista(Proyector &vista, PLista &lista, int estilo);

    int contar() const override;
    std::string texto(int n) const override;
    void adicionar(const std::string &texto) override;
    void insertar(const std::string &texto, int n) override;
    void eliminar(int n) override;
    void cambiarTexto(int n, const std::string &texto) override;
    void vaciar() override;
    int buscar(const std::string &texto) const override;
    bool ordenada() const override;
    void seleccionar(int n) override;
    void quitarSeleccion() override;
    void llenar(char separador, const std::string &texto) override;
    std::string textosSeleccionados(const std::string &separador) const override;
    std::string indicesSeleccionados() const override;
    void mostrarFuente(const RegistroFuente &f) override;
    void mostrarColorFondo(RegistroColor c) override;
    void mostrarColorFuente(RegistroColor c) override;
    void ponerTooltip(const std::string &texto) override;
    std::string tooltip() const override;
    void mostrarPuntero(int numero) override;
    void refrescar() override;
    void mostrarActivo(bool activo) override;
    void mostrarVisible(bool visible) override;
    void dimensionar() override;
    void redibujar() override;
    void destruir() override;
};

// The window side of a list made on the page view.
inline VistaLista &vistaLista(const PLista &l) { return static_cast<VistaLista &>(*l.lado); }

PLista *crearLista(Proyector &vista, const char *nombre, int x, int y, int ancho, int alto, int modo, int estilo);
// The page builder's road for a list record: its items only when its items text is not empty.
Objeto *listaDesdeRegistro(Proyector &vista, RegistroObjeto &registro, int modo);
// zscrearlista (creacion.h): pops name, x, y, width, height [, style].
Objeto *listaDesdeScript(Proyector &vista);
