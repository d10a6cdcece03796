// The text box's window side: its text-box shape on the page view and the editing control
// made for its first edit, which do what the box's state (objects/input.h) asks through
// LadoInput, and the roads that make a box on the page view (a record, a script, the
// script class).
#pragma once

#include <wx/gdicmn.h>

#include "objects/input.h"
#include "objects/vista_control.h"

class PanelBaseInput;

// Its panel is made by the box's first edit.
class VistaInput : public VistaControl<LadoInput, PInput, PanelBaseInput> {
public:
    // Makes the shape at the box's width, places it by the box's corner, gives the box the
    // shape's size, and registers the box's reactions to the mouse on it.
    VistaInput(Proyector &vista, PInput &caja);

    void mostrarTexto(const std::string &texto) override;
    Tamano mostrarFuente(const RegistroFuente &f) override;
    Tamano dimensionar(int ancho) override;
    void mostrarColorTexto(RegistroColor c) override;
    void mostrarColorMarco(RegistroColor c) override;
    void mostrarMarco(bool visible) override;
    void mostrarVisible(bool visible) override;
    void actualizar() override;
    void refrescarPagina() override;
    void iniciarEdicion() override;
    bool editando() const override;
    std::string terminarEdicion() override;
    void olvidarEdicion() override;
    void destruir() override;

    wxSize obtDimensionesForma() const;
};

// The window side of a box made on the page view.
inline VistaInput &vistaInput(const PInput &c) { return static_cast<VistaInput &>(*c.lado); }

// Creates a box `ancho` pixels wide in live (modo 1) or design state.
PInput *crearCajaTexto(Proyector &vista, const char *nombre, int x, int y, int modo, int ancho);
// The page builder's road for a text box record (its width is the record's "largo"); the
// record's size becomes the box's.
Objeto *cajaTextoDesdeRegistro(Proyector &vista, RegistroObjeto &registro, int modo);
// zscrearctexto (creacion.h): pops name, x, y, width.
Objeto *cajaTextoDesdeScript(Proyector &vista);
