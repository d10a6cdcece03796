// The prompts and boxes of the editing commands, behind one interface so that a test can
// answer them (the main window's editing holds the real ones, modal toolkit dialogs over the
// main window). Texts are CP1252.
#pragma once

#include <memory>
#include <optional>
#include <string>

class wxWindow;

class Preguntas {
public:
    virtual ~Preguntas() = default;
    // A text-entry dialog (OK and Cancel): the typed text, nothing on Cancel.
    virtual std::optional<std::string> texto(const char *mensaje, const char *titulo, const std::string &inicial) = 0;
    // A number prompt within [minimo, maximo]: nothing on Cancel.
    virtual std::optional<long> numero(const char *mensaje, const char *indicacion, const char *titulo, long inicial,
                                       long minimo, long maximo) = 0;
    // A question with OK and Cancel, no icon: true for OK.
    virtual bool aceptar(const char *mensaje, const char *titulo) = 0;
    // A question with Yes and No: true for Yes.
    virtual bool si(const char *mensaje, const char *titulo) = 0;
    // A box titled "Error" with the error icon and OK.
    virtual void error(const char *mensaje) = 0;
    // File dialogs, wildcard "*", starting in the open book's folder: the chosen path,
    // nothing on Cancel.
    virtual std::optional<std::string> ficheroAbrir(const char *mensaje) = 0;
    virtual std::optional<std::string> ficheroGuardar(const char *mensaje, const std::string &propuesto) = 0;
};

// The toolkit's modal dialogs, parented to `padre`.
std::unique_ptr<Preguntas> crearPreguntasToolkit(wxWindow *padre);
