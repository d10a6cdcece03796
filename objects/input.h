// The text box (kind 3): a one-line text field. It is drawn by a text-box shape: the text,
// cut to the box's width, inside a rounded frame. While the user edits it, a real text
// control (PanelBaseInput) stands over the hidden shape; ending the edit takes the typed
// text back into the shape (newlines become spaces) and hides the control again.
//
// Unlike the label and the button, a box is placed by its corner: its shape's centre lies
// at (x + w / 2, y + h / 2), (w, h) being the shape's size, so the editing panel's corner is
// the object's point. At most one box of a page is edited at a time (the page view's
// objetoEditando).
#pragma once

#include <string>

#include "book/registros.h"
#include "player/objeto_ventana.h"

class DragShape;
class PanelBaseInput;

class PInput : public ObjetoVentana {
public:
    // A box `ancho` pixels wide, empty, framed, 8-point default font, black.
    PInput(Proyector &vista, const char *nombre, int x, int y, int ancho);

    void estActivo(bool activo) override;
    void rotar(float) override {}
    void estOpacidad(int porcentaje) override;
    void estVisible(bool v) override;
    void operacionVacia() override {}
    void restaurarEstadoNormal() override;
    // The width is the box's; its height stays the font's.
    void estDimensiones(int ancho, int alto) override;
    void redibujar() override;
    void estBloqueado(bool bloqueado) override { arrastrable = !bloqueado; }
    bool Destroy() override;

    // Newlines are dropped: "a\nb" is "ab".
    void estTexto(const char *texto);
    // The whole text, as shown and edited (not cut to the width).
    const std::string &obtTexto() const;
    void vaciar();
    // True when the box holds no text (typed text counts).
    bool estaVacia() const;
    // An invalid font changes nothing; the box becomes as high as the font's text.
    void estFuente(const RegistroFuente &f);
    const RegistroFuente &obtFuente() const { return fuente; }
    void estColorFuente(RegistroColor c);
    RegistroColor obtColorFuente() const { return colorFuente; }
    void estColorMarco(RegistroColor c);
    RegistroColor obtColorMarco() const { return colorMarco; }
    void estMarcoVisible(bool visible);
    wxSize obtDimensionesForma() const;

    // Editing. An active box starts it on a mouse press, an inactive one on a double click;
    // Enter in the control, or a mouse release on the box, ends it.
    void alPulsarRaton();
    void alDobleClic();
    void alPasarRaton();
    void finalizarEdicion() override;
    bool editando() const;

    RegistroFuente fuente;
    RegistroColor colorFuente{0, 0, 0};
    RegistroColor colorMarco{0, 0, 0};
    DragShape *forma = nullptr;
    PanelBaseInput *panel = nullptr;  // made by the first edit

private:
    void iniciarEdicion();
    void vaciarSinAviso();
    void mostrarTexto(std::string texto);
};

// Creates a box `ancho` pixels wide in live (modo 1) or design state.
PInput *crearCajaTexto(Proyector &vista, const char *nombre, int x, int y, int modo, int ancho);
// The page builder's road for a text box record (its width is the record's "largo"); the
// record's size becomes the box's.
Objeto *cajaTextoDesdeRegistro(Proyector &vista, RegistroObjeto &registro, int modo);
// zscrearctexto (creacion.h): pops name, x, y, width.
Objeto *cajaTextoDesdeScript(Proyector &vista);
// The text box's builtins: the 21 zsctexto rows.
void vincularBuiltinsCajaTexto();
