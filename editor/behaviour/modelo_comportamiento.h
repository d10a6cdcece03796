// The behaviour editor without its window: which page or object it edits, the chosen
// event, action and link, what its lists show, and the commands that link, edit, move and
// remove actions, all through the book model's operations. The window (EditorIconico) shows
// what this model answers and hands it the author's choices.
//
//   ModeloComportamiento m(anfitrion);
//   m.actualizar();                       // the main window's current page
//   m.elegirEvento(0, "PageEnter");
//   m.elegirAccion("zsaplicacionsalir");
//   m.enlazar();                          // no parameters: stored at once
//   m.textosEnlaces();                    // {"PageEnter ===> zsaplicacionsalir"}
#pragma once

#include <optional>
#include <string>
#include <vector>

class RegistroLibro;
struct RegistroPagina;
struct RegistroObjeto;
struct RegistroAccion;

// The main window's side, as the behaviour editor sees it.
class AnfitrionComportamiento {
public:
    virtual ~AnfitrionComportamiento() = default;
    // The book of the page canvas; null while no book is open.
    virtual RegistroLibro *libroAbierto() = 0;
    // The current page (null with no book) and object (null when the page itself is current).
    virtual RegistroPagina *paginaActual() = 0;
    virtual RegistroObjeto *objetoActual() = 0;
    // The book's modified state (the Save tool and menu item follow it).
    virtual void estModificado(bool modificado) = 0;
    // The editor program's folder, ending with "/": its pictures lie under "recursos".
    virtual std::string carpetaAplicacion() = 0;
};

// What a parameter dialog is opened with. Texts are CP1252.
struct PeticionDialogo {
    int fila = -1;             // builtin row the dialog completes
    int forma = -1;            // its parameter-form kind
    int editando = 0;          // 0 from "Enlazar", 1 from "Editar"
    std::string titulos[4];    // the row's first four captions ("" when absent)
    std::string valores[4];    // "Enlazar" defaults, or the stored texts 1..4
    int filtro = -1;           // the row's object filter
    bool modal = true;
};

class ModeloComportamiento {
public:
    explicit ModeloComportamiento(AnfitrionComportamiento &anfitrion) : anfitrion_(anfitrion) {}

    AnfitrionComportamiento &anfitrion() const { return anfitrion_; }

    // ---- Window state ----
    std::string nombreEvento;      // chosen event's name; "" none
    int posicionEvento = -1;       // its 1-based row in the events list; -1 none
    std::string nombreAccion;      // chosen action's name; "" none
    int posicionAccion = -1;       // -1 until an action is first chosen, then 0
    int posicionEnlace = -1;       // 0-based selected link; -1 none
    int seleccionObjetivo = -1;    // page-or-object combo: 0 the page, n object n
    std::string textoObjetivo;     // the combo's text

    // ---- Lists ----
    // "Página actual: " and the page name, then the page's object names; empty with no page.
    std::vector<std::string> entradasObjetivo() const;
    // Event indexes a kind offers (13 the page); none for kinds without a catalogue row.
    static std::vector<int> eventosDeTipo(int tipo);
    // Builtin rows of a category, in table order.
    static std::vector<int> accionesDeCategoria(int categoria);
    // Rows of the links list for the chosen event of the target.
    std::vector<std::string> textosEnlaces() const;
    // Description of the chosen event ("" for events without one).
    std::string descripcionEvento() const;

    // ---- Choices ----
    struct Refresco {
        int seleccion = -1;  // combo entry to select; -1 with no page
        int tipo = -1;       // kind whose events to list (13 the page); -1 list nothing
    };
    // The main window's current page or object becomes the target; the chosen event and
    // the selected link are forgotten, the chosen action and category stay.
    Refresco actualizar();
    // Combo entry n chosen: answers the kind whose events to list.
    int elegirObjetivo(int entrada, const std::string &texto);
    void elegirEvento(int fila, const std::string &nombre);  // fila 0-based
    void elegirAccion(const std::string &nombre);
    void elegirEnlace(int fila) { posicionEnlace = fila; }

    // 1-based catalogue index of the chosen event; -1 none.
    int obtIndiceEvento() const;
    // Builtin row of the chosen action; -1 none.
    int obtFilaAccion() const;

    // ---- Commands ----
    struct ResultadoEnlazar {
        const char *error = nullptr;            // show this box
        std::optional<PeticionDialogo> dialogo; // open this dialog
        bool guardada = false;                  // stored at once (no parameters)
    };
    ResultadoEnlazar enlazar();
    // The dialog for the selected link; none when there is nothing to edit.
    std::optional<PeticionDialogo> editar() const;
    // Each answers true when the links list must be refilled and row posicionEnlace selected.
    bool eliminar();
    bool subir();
    bool bajar();

    // ---- Stores called back by the dialogs ----
    // Appends an action of the row, with these texts, to the chosen event of the target.
    bool agregarAccion(int fila, const std::vector<std::string> &textos);
    // Replaces the selected link when its row has the row's parameter-form kind; the link
    // keeps its row and count, and a position the texts do not reach becomes empty.
    bool reemplazarAccion(int fila, const std::vector<std::string> &textos);

private:
    struct Objetivo {
        RegistroPagina *pagina = nullptr;
        RegistroObjeto *objeto = nullptr;
    };
    std::optional<Objetivo> objetivo() const;
    bool mover(bool arriba);
    PeticionDialogo peticion(int fila, int editando, const RegistroAccion *accion) const;

    AnfitrionComportamiento &anfitrion_;
};
