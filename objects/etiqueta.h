// The label (kind 2): one line of text drawn by a text shape centred on the label's point,
// in the label's font, turned by its angle. It has three colours: normal, under the mouse
// and pressed; while it is active the mouse moves it between them (the page view's mouse
// handling calls the reactions registered for its shape).
//
// Its size is the size of its first text in the default font, measured when it was built;
// later texts and fonts resize only the shape, and estDimensiones does nothing.
#pragma once

#include <string>

#include "book/registros.h"
#include "player/objeto.h"

class DragShape;

class PEtiqueta : public Objeto {
public:
    PEtiqueta(Proyector &vista, const char *nombre, const char *texto, int x, int y);

    void estActivo(bool activo) override;
    // Turns the text about the label's point; the caller repaints.
    void rotar(float grados) override;
    // Kept only: a label's text is always drawn opaque.
    void estOpacidad(int porcentaje) override;
    void estVisible(bool v) override;
    void operacionVacia() override {}
    void restaurarEstadoNormal() override;
    void estDimensiones(int, int) override {}
    void redibujar() override;
    void estBloqueado(bool bloqueado) override { arrastrable = !bloqueado; }
    bool Destroy() override;

    void estTexto(const char *texto);
    // An invalid font (a size below 1) changes nothing.
    void estFuente(const RegistroFuente &f);
    const RegistroFuente &obtFuente() const { return fuente; }
    // The normal colour shows at once; the other two at the next hover or press.
    void estColor1(RegistroColor c);
    void estColor2(RegistroColor c);
    void estColor3(RegistroColor c);

    // Built-in reactions to the mouse on the text (only while the label is active).
    void alPasarRaton();
    void alPulsarRaton();
    void alSoltarRaton();

    std::string texto;
    RegistroFuente fuente;
    RegistroColor color1{0, 0, 0};
    RegistroColor color2{0, 0, 255};
    RegistroColor color3{255, 0, 0};
    DragShape *formaTexto = nullptr;
    int32_t pulsado = 0;  // from a press until the release or the mouse leaving

private:
    void mostrarColor(RegistroColor c);
    void punteroAlPulsar();
};

// Creates a label and puts it in live (modo 1) or design state; a size other than -1, -1
// is passed on to estDimensiones (which a label ignores).
PEtiqueta *crearEtiqueta(Proyector &vista, const char *texto, const char *nombre, int x, int y, int modo, int ancho,
                         int alto);
// The page builder's road for a label record.
Objeto *etiquetaDesdeRegistro(Proyector &vista, RegistroObjeto &registro, int modo);
// zscrearetiqueta (creacion.h): pops name, text, x, y.
Objeto *etiquetaDesdeScript(Proyector &vista);
// The label's builtins: the ten zsetiqueta rows.
void vincularBuiltinsEtiqueta();
