/*
 * Colours the control's text on demand and translates between its UTF-8 byte positions and CP1252
 * text. The control asks for styles, and estilar goes line by line: it converts the line, has
 * estilarTexto give one style per character, and spreads those over the bytes. The state saved
 * with each line tells the next one whether a block comment is still open. TextoControl offers the
 * same control to the search loops.
 */
#include "editor/script/editor_qx.h"

#include <algorithm>
#include <vector>

#include "editor/script/texto_control.h"
#include "player/texto_wx.h"

EditorQx::EditorQx(wxWindow *padre, wxWindowID id, const wxPoint &posicion, const wxSize &tamano, long estilo)
    : wxStyledTextCtrl(padre, id, posicion, tamano, estilo, wxString::FromAscii("stcwindow")) {
    SetEOLMode(wxSTC_EOL_LF);
    SetLexer(wxSTC_LEX_CONTAINER);
    Bind(wxEVT_STC_STYLENEEDED, &EditorQx::alNecesitarEstilo, this);
}

// Only the pointer is kept, so the sets must outlive the control, and a change to their words
// shows once this is called again. With null, estilar does nothing.
void EditorQx::estConjuntos(const ConjuntosPalabras *conjuntos) {
    conjuntos_ = conjuntos;
    // Everything is styled again when next shown or asked for.
    StartStyling(0);
    SetStyling(0, 0);
    Colourise(0, -1);
}

void EditorQx::alNecesitarEstilo(wxStyledTextEvent &evento) { estilar(evento.GetPosition()); }

void EditorQx::estilar(int hasta) {
    if (!conjuntos_) return;
    // Starts again at the beginning of the line where styling stopped, since the styler needs
    // whole lines and the saved state is per line.
    const int primera = LineFromPosition(GetEndStyled());
    const int ultima = LineFromPosition(hasta);
    int estado = primera > 0 ? GetLineState(primera - 1) : ESTADO_NORMAL;
    std::vector<int> largos;
    std::vector<uint8_t> estilos;
    std::string bytes;
    for (int l = primera; l <= ultima; ++l) {
        const int a = PositionFromLine(l);
        const int b = l + 1 < GetLineCount() ? PositionFromLine(l + 1) : GetLength();
        const wxCharBuffer crudo = GetTextRangeRaw(a, b);
        const std::string cp = utf8ACp(std::string_view(crudo.data(), static_cast<size_t>(b - a)), &largos);
        estilos.resize(cp.size());
        estado = estilarTexto(cp, estado, *conjuntos_, estilos.data());
        bytes.clear();
        // Styles are set per byte: "ñ" is one CP1252 character but two UTF-8 bytes, so its style
        // is written twice.
        for (size_t i = 0; i < cp.size(); ++i) bytes.append(static_cast<size_t>(largos[i]), static_cast<char>(estilos[i]));
        StartStyling(a);
        if (!bytes.empty()) SetStyleBytes(static_cast<int>(bytes.size()), bytes.data());
        SetLineState(l, estado);
    }
}

std::string EditorQx::lineaCp(int linea) {
    if (linea < 0 || linea >= GetLineCount()) return {};
    const int a = PositionFromLine(linea), b = GetLineEndPosition(linea);
    return rangoCp(a, b);
}

std::string EditorQx::deWx() { return rangoCp(0, GetLength()); }

void EditorQx::estTextoCp(const std::string &texto) { SetText(aWx(texto)); }

// An empty or reversed range gives an empty string. Both ends must fall between characters, or the
// conversion would see half of one.
std::string EditorQx::rangoCp(int desde, int hasta) {
    if (hasta <= desde) return {};
    const wxCharBuffer crudo = GetTextRangeRaw(desde, hasta);
    return utf8ACp(std::string_view(crudo.data(), static_cast<size_t>(hasta - desde)));
}

// In a line "año" that starts at 10, column 2 is position 13. Columns past the end give the line's
// end. Column 0 is answered first because 0 is also the control's failure value.
int EditorQx::posicionDeColumna(int linea, size_t columna) {
    const int inicio = PositionFromLine(linea), fin = GetLineEndPosition(linea);
    if (columna == 0) return inicio;
    // The control answers 0 for a place past the end of the text.
    const int p = PositionRelative(inicio, static_cast<int>(columna));
    return p == 0 || p > fin ? fin : p;
}

size_t EditorQx::columnaDe(int posicion) {
    const int inicio = PositionFromLine(LineFromPosition(posicion));
    return static_cast<size_t>(CountCharacters(inicio, posicion));
}

int EditorQx::estiloEn(int posicion) {
    if (posicion < 0 || posicion >= GetLength()) return ESTILO_DEFECTO;
    // Makes the control ask for the missing styles now; otherwise text not yet shown would return
    // an old style.
    if (posicion >= GetEndStyled()) Colourise(GetEndStyled(), std::min(posicion + 1, GetLength()));
    return GetStyleAt(posicion);
}

// The match's end comes from the control, because the CP1252 length of the text can be shorter
// than its length in bytes.
std::optional<Coincidencia> TextoControl::buscar(int desde, int hasta, const std::string &texto, int banderas) const {
    int fin = -1;
    const int inicio = c_.FindText(desde, hasta, aWx(texto), banderas, &fin);
    if (inicio < 0) return std::nullopt;
    return Coincidencia{inicio, fin};
}

void TextoControl::reemplazarSeleccion(const std::string &texto) { c_.ReplaceSelection(aWx(texto)); }

int TextoControl::reemplazarRango(int desde, int hasta, const std::string &texto) {
    c_.SetTargetStart(desde);
    c_.SetTargetEnd(hasta);
    return desde + c_.ReplaceTarget(aWx(texto));
}
