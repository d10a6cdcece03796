// The multi-line text's window side: the rich text control on its panel
// (objects/panel_texto.h) and the frame picture that stands around it in design state, which
// answer and do what the multi-line text's state (objects/texto.h) asks through LadoTexto,
// and the roads that make a multi-line text on the page view (a record, a script, the script
// class).
#pragma once

#include <cstdint>

#include <wx/string.h>

#include "objects/texto.h"
#include "objects/vista_control.h"

class PanelBaseTexto;
class wxTextCtrl;

class VistaTexto : public VistaControl<LadoTexto, PTexto, PanelBaseTexto> {
public:
    // Makes the frame picture, 10 pixels larger than the text on every side, and the panel
    // at the text's corner, the control showing the text's font.
    VistaTexto(Proyector &vista, PTexto &texto);
    // The page view frees the object only once none of its events runs: the panel is in
    // none of its handlers.
    ~VistaTexto() override;

    std::string valor() const override;
    void ponerValor(const std::string &texto) override;
    void cambiarValor(const std::string &texto) override;
    void adicionar(const std::string &texto) override;
    void escribir(const std::string &texto) override;
    void reemplazar(long inicio, long fin, const std::string &texto) override;
    void quitar(long inicio, long fin) override;
    void vaciar() override;
    long ultimaPosicion() const override;
    long puntoInsercion() const override;
    void estPuntoInsercion(long posicion) override;
    void estPuntoInsercionFinal() override;
    void seleccionar(long inicio, long fin) override;
    std::string seleccion() const override;
    void mostrarPosicion(long posicion) override;
    int lineas() const override;
    long longitudLinea(long linea) const override;
    std::string textoLinea(long linea) const override;
    void descartarEdicion() override;
    void estEditable(bool editable) override;
    void copiar() override;
    void cortar() override;
    bool tomarPortapapeles() override;
    void pegarTomado() override;
    bool puedeCopiar() const override;
    bool puedeCortar() const override;
    bool puedePegar() const override;
    bool ponerEstilo(long inicio, long fin, const EstiloTexto &estilo) override;
    bool ponerEstiloPorDefecto(const EstiloTexto &estilo) override;
    EstiloTexto estilo(long posicion) const override;
    void mostrarFuente(const RegistroFuente &fuente) override;
    void mostrarColorFondo(RegistroColor color) override;
    void mostrarActivo(bool activo) override;
    void mostrarVisible(bool visible) override;
    void dimensionar() override;
    void redibujar() override;
    void destruir() override;

    // The frame picture: where it was made, and its size.
    int32_t anchoForma = 0;
    int32_t altoForma = 0;
    int32_t xForma = 0;
    int32_t yForma = 0;

private:
    wxTextCtrl &control() const;

    wxString tomado_;  // the clipboard's text, between the two steps of a paste
};

// The window side of a multi-line text made on the page view.
inline VistaTexto &vistaTexto(const PTexto &t) { return static_cast<VistaTexto &>(*t.lado); }

// Creates a multi-line text in live (modo 1) or design state.
PTexto *crearTexto(Proyector &vista, const char *nombre, int x, int y, int ancho, int alto, int modo);
// The page builder's road for a multi-line text record.
Objeto *textoDesdeRegistro(Proyector &vista, RegistroObjeto &registro, int modo);
// zscreartexto's creator (objects/creacion.h): pops name, x, y, width, height.
Objeto *textoDesdeScript(Proyector &vista);
