// What each parameter dialog does with its texts, without the dialog: how the stored texts
// are prepared for showing, and what Aceptar makes of the author's input (the texts to
// store, or the error box to show). The dialogs are thin views over these functions.
//
//   EntradaFormulario e{"boton2", {"45"}};
//   ResultadoAceptar r = aceptarValores(3, e);   // r.textos == {"\"boton2\"", "45"}
#pragma once

#include <optional>
#include <string>
#include <vector>

// Error texts of the dialogs and of "Enlazar" (CP1252).
extern const char *const ERROR_OBJETO;            // "Debe seleccionar un objeto"
extern const char *const ERROR_PARAMETRO;         // kind 1: one space before "sin"
extern const char *const ERROR_PARAMETRO_DOBLE;   // kinds 3, 4, 5, 9, 10, 11: two spaces
extern const char *const ERROR_NUMERO_PAGINA;     // kind 13, empty page number
extern const char *const ERROR_SIN_ELECCION;      // "Enlazar" without event or action

struct ResultadoAceptar {
    bool guardar = false;             // store `textos` and close the dialog
    std::string error;                // not empty: show it in an error box, stay open
    std::vector<std::string> textos;  // parameter texts 1..count when `guardar`
};
// Neither `guardar` nor an error: nothing happens (kind 0 without an object).

struct EntradaFormulario {
    std::optional<std::string> objeto;  // the chosen entry of the chooser, if any
    std::vector<std::string> valores;   // the value boxes in order (kind 2: "1" or "0")
};

// The stored texts made ready for the dialog's controls: trailing white space cut (kind 1
// cuts nothing and turns backslash-n into line breaks; kind 7 cuts only the object text).
std::vector<std::string> prepararTextos(int forma, std::vector<std::string> textos);

// Kinds 0 to 5 and 9 to 11 (kinds 9 and 10 have no chooser: their text is the one value).
ResultadoAceptar aceptarValores(int forma, const EntradaFormulario &entrada);
// Kind 6: the object and the chosen cursor row as decimal text.
ResultadoAceptar aceptarCursor(const std::optional<std::string> &objeto, const std::string &filaCursor);
// Kind 12: the chosen cursor row alone.
ResultadoAceptar aceptarCursorSimple(const std::string &filaCursor);
// Kind 7: the polygon and the red, green and blue texts, stored as they are.
ResultadoAceptar aceptarColor(const std::optional<std::string> &objeto, const std::string &rojo,
                              const std::string &verde, const std::string &azul);
// Kinds 13 (page number as typed), 14 (page name, quoted here) and 15 (no page), with the
// effects row and the speed item as the controls hold them.
ResultadoAceptar aceptarNavegacion(int forma, const std::string &pagina, int filaEfecto, int velocidad);

// Kind 2's initial choice: true ("Verdadero") when the text reads as a number other than 0.
bool leerBooleano(const std::string &texto);
// One colour component of kind 7: the text read as a number, its low 8 bits.
int componenteColor(const std::string &texto);
