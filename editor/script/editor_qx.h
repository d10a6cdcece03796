// The code control of the script editor: the toolkit's styled text control, highlighted
// by the editor's own styler (estilo_codigo.h) through the container lexer. Line ends are
// LF. Positions of the control are byte offsets of its UTF-8 text; the helpers below map
// them to the CP1252 lines and character columns the logic works with.
#pragma once

#include <string>

#include <wx/stc/stc.h>

#include "editor/script/buscar_texto.h"
#include "editor/script/estilo_codigo.h"
#include "editor/script/lineas_codigo.h"

class EditorQx : public wxStyledTextCtrl {
public:
    EditorQx(wxWindow *padre, wxWindowID id, const wxPoint &posicion, const wxSize &tamano, long estilo);

    // The keyword sets that the styler colours; restyles the whole text.
    void estConjuntos(const ConjuntosPalabras *conjuntos);

    // ---- CP1252 views of the text ----
    std::string lineaCp(int linea);              // without its line end
    std::string deWx();                       // the whole text
    void estTextoCp(const std::string &texto);   // the whole text replaced
    std::string rangoCp(int desde, int hasta);   // bytes desde..hasta of the control
    // Position of character `columna` of a line.
    int posicionDeColumna(int linea, size_t columna);
    // Character column of a position within its line.
    size_t columnaDe(int posicion);
    // The style at a position, styling the text up to it first.
    int estiloEn(int posicion);

private:
    const ConjuntosPalabras *conjuntos_ = nullptr;
    void alNecesitarEstilo(wxStyledTextEvent &evento);
    void estilar(int hasta);
};

// The control's lines as the code assistance reads them.
class LineasControl : public LineasCodigo {
public:
    explicit LineasControl(EditorQx &control) : c_(control) {}
    int numLineas() const override { return c_.GetLineCount(); }
    std::string linea(int n) const override { return c_.lineaCp(n); }
    int estiloEn(int n, size_t columna) const override { return c_.estiloEn(c_.posicionDeColumna(n, columna)); }

private:
    EditorQx &c_;
};

// The control as the find and replace loops search it (positions are the control's).
class TextoControl : public TextoBuscable {
public:
    explicit TextoControl(EditorQx &control) : c_(control) {}
    int longitud() const override { return c_.GetLength(); }
    int cursor() const override { return c_.GetCurrentPos(); }
    std::optional<Coincidencia> buscar(int desde, int hasta, const std::string &texto, int banderas) const override;
    void seleccionar(int ancla, int cursor) override { c_.SetSelection(ancla, cursor); }
    void reemplazarSeleccion(const std::string &texto) override;
    int reemplazarRango(int desde, int hasta, const std::string &texto) override;
    void irA(int posicion) override { c_.GotoPos(posicion); }
    int finDePalabra(int posicion) const override { return c_.WordEndPosition(posicion, true); }

private:
    EditorQx &c_;
};
