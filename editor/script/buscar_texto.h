// Searching the script: the find and replace dialog's find, replace-all loop and the
// toolbar's quick search, over a text that the code control (or a test) provides.
//
//     TextoMemoria t("x x");
//     int n = reemplazarTodo(t, "x", "xy", 0);   // t.texto() == "xy xy", n == 2
//
// Positions are the text's own (bytes of the control's UTF-8 text in the window): a match
// is selected from its start to the end the search reports, never start plus a length.
#pragma once

#include <optional>
#include <string>

// Search flags, as the code control numbers them.
constexpr int BUSCAR_PALABRA_COMPLETA = 2;
constexpr int BUSCAR_MAYUSCULAS = 4;

struct Coincidencia {
    int inicio;
    int fin;
};

class TextoBuscable {
public:
    virtual ~TextoBuscable() = default;
    virtual int longitud() const = 0;
    virtual int cursor() const = 0;
    // The first match of the text (CP1252) in [desde, hasta) with the flags.
    virtual std::optional<Coincidencia> buscar(int desde, int hasta, const std::string &texto, int banderas) const = 0;
    // Selects from `ancla` to `cursor`, the caret at `cursor`.
    virtual void seleccionar(int ancla, int cursor) = 0;
    // The selection becomes the text (CP1252); the caret ends after it.
    virtual void reemplazarSeleccion(const std::string &texto) = 0;
    // [desde, hasta) becomes the text, selection and caret left alone; gives the end of the
    // inserted text.
    virtual int reemplazarRango(int desde, int hasta, const std::string &texto) = 0;
    // The caret to the position, nothing selected.
    virtual void irA(int posicion) = 0;
    // End of the word (letters, digits, "_") that begins at the position.
    virtual int finDePalabra(int posicion) const = 0;
};

// The dialog's find: from the caret to the end, then from the start to the caret; selects
// the match. False (nothing changed) for an empty text or no match.
bool buscarYSeleccionar(TextoBuscable &t, const std::string &texto, int banderas);
// One forward pass from the start: every match replaced in place, the next search after the
// inserted text; the caret back at its offset, nothing selected. An empty find text, or a search that would match
// nothing, ends the pass. Gives the number of replacements.
int reemplazarTodo(TextoBuscable &t, const std::string &buscado, const std::string &reemplazo, int banderas);
// The quick search in [desde, hasta), case-sensitive: selects from the match to the end of
// the word it begins (at least the match itself). False when there is none.
bool buscarRapido(TextoBuscable &t, const std::string &texto, int desde, int hasta);

// A CP1252 text with a caret and a selection, searched by the same rules as the control.
class TextoMemoria : public TextoBuscable {
public:
    explicit TextoMemoria(std::string texto, int cursor = 0) : texto_(std::move(texto)), ancla_(cursor), cursor_(cursor) {}
    const std::string &texto() const { return texto_; }
    int ancla() const { return ancla_; }

    int longitud() const override { return static_cast<int>(texto_.size()); }
    int cursor() const override { return cursor_; }
    std::optional<Coincidencia> buscar(int desde, int hasta, const std::string &texto, int banderas) const override;
    void seleccionar(int ancla, int cursor) override;
    void reemplazarSeleccion(const std::string &texto) override;
    int reemplazarRango(int desde, int hasta, const std::string &texto) override;
    void irA(int posicion) override;
    int finDePalabra(int posicion) const override;

private:
    std::string texto_;
    int ancla_;
    int cursor_;
};
