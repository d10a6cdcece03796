// Editing a book from the main window: the property grid (fill, validate, apply), the
// canvas's mouse and keys, the page and object commands, object export and import and the
// resource gallery. One Edicion belongs to the editor's main window, which it knows only as
// its host (anfitrion_edicion.h); it changes the book only through the model's setters and
// operations and then shows the result (the page again through the navigator, the grid,
// the host's panes).
//
// Files: edicion.cpp (construction, the command table, refreshes, saving),
// edicion_propiedades.cpp (the grid), edicion_paginas.cpp (page commands),
// edicion_objetos.cpp (object commands and keys), edicion_lienzo.cpp (the canvas's mouse,
// its frames, the table and text controls' events), edicion_ficheros.cpp (export, import,
// sending to the gallery), galeria_recursos.cpp (the gallery dialog).
//
//     auto edicion = std::make_unique<Edicion>(anfitrion);   // the host's canvas and grid ready
//     edicion->ejecutar(ID_AGREGAR_PAGINA);
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "editor/common/estado_editor.h"
#include "editor/editing/anfitrion_edicion.h"
#include "editor/editing/arrastre.h"
#include "editor/editing/preguntas.h"
#include "player/proyector.h"

class DragShape;
class Objeto;
class wxCommandEvent;
class wxGridEvent;
class wxGridSizeEvent;
class wxPropertyGrid;
class wxPropertyGridEvent;
struct FilaPropiedad;
struct ValorFila;

class Edicion : public EdicionLienzo {
public:
    explicit Edicion(AnfitrionEdicion &anfitrion);
    ~Edicion() override;
    Edicion(const Edicion &) = delete;
    Edicion &operator=(const Edicion &) = delete;

    // The prompts and boxes (a test puts its own answers here).
    std::unique_ptr<Preguntas> preguntas;

    // ---- Canvas state ----
    MaquinaArrastre arrastre;
    Objeto *objetoSeleccionado = nullptr;  // the live object of the current object record
    DragShape *formaPulsada = nullptr;
    PuntoLienzo posicionRaton;

    // ---- Commands ----
    // Whether the id is an editing command, and running it.
    static bool esComando(int id);
    void ejecutar(int id);

    // ---- Refreshes ----
    // Shows the current page again (its objects rebuilt from the records); the selected
    // live object follows the current record. Hides the canvas when no page is current.
    void mostrarPagina();
    // The selected live object becomes the one built from the current object record.
    void seguirSeleccion();
    // Repaints the canvas; the selection frame is drawn around the current object.
    void pintarConSeleccion();
    // Menus, tools and panes after a command that leaves the page selected.
    void estadoPagina();
    // Save through the shell's command; true when the book was written.
    bool guardarLibro();

    // ---- Property grid (edicion_propiedades.cpp) ----
    void cargarPropiedades();
    // 1 when the value passes the class's rules, else 0 after the rule's box.
    int validarPropiedad(const char *clase, const std::string &texto, long long valor);

    // ---- Page commands (edicion_paginas.cpp) ----
    void agregarPagina();
    void insertarPagina();
    void duplicarPagina();
    void eliminarPagina();
    void renombrar();
    void seleccionarLibro();

    // ---- Object commands (edicion_objetos.cpp) ----
    // Creates the pending kind's object in the rectangle; 0 when no kind is pending.
    int crearObjetoEnRectangulo(RectLienzo r);
    void eliminarObjeto();
    void eliminarSeleccion();
    void copiarObjeto();
    void cortarObjeto();
    void pegarObjeto();
    void apilar(int comando);  // 39 to 42
    void agregarPunto();
    void eliminarPunto();

    // ---- Files (edicion_ficheros.cpp) ----
    void exportarObjetoActual();
    // Writes the current object (galeria: as a gallery item named after `ruta`'s last part,
    // whose folder comes back in `carpeta`); false when nothing was written.
    bool exportarObjeto(std::string &ruta, std::string &carpeta, bool galeria);
    void importarObjetoDeFichero();
    void importarObjeto(const std::string &ruta);
    // A gallery page into the open book, through the host's page import.
    void importarPagina(const std::string &fichero);
    void mostrarGaleria();
    void enviarObjetoAGaleria();
    void enviarPaginaAGaleria();
    // A free item path of the gallery for the name (asking for another while taken); "" when
    // the author gives up.
    std::string obtNombreGaleria(const std::string &nombre, std::string &ruta);

    // ---- The canvas (edicion_lienzo.cpp) ----
    void alRaton(wxMouseEvent &evento) override;
    void alTecla(wxKeyEvent &evento) override;
    void pintarEncima(wxDC &dc) override;
    void alLimpiar() override;
    // A press in a multi-line text's control selects its object.
    void alPulsarPanel(Objeto &objeto) override;
    // A control edited on the canvas: the book is modified; a table's name is kept for the
    // grid events that follow up to the main window.
    void alEditarPanel(Objeto &objeto) override;
    // The text of a multi-line text typed into on the canvas, into its record.
    void guardarTextoEditado(Objeto &objeto);
    // The name of the table whose grid was last clicked or resized on the canvas.
    std::string nombreTablaEditada;

private:
    RegistroLibro &libro();
    // The live object built from the record; null when the canvas has none.
    Objeto *objetoDeRegistro(const RegistroObjeto *registro) const;
    // The selection frame: 10 pixels around the selected object as the canvas paints it (the
    // stored rectangle when nothing of it shows); empty without a current object.
    wxRect rectSeleccion() const;
    wxRect rectMarco(const RectLienzo &r) const;
    void mostrarError(const char *mensaje) { preguntas->error(mensaje); }
    // After a command that dropped records the holders of the current object follow.
    void soltarSeleccion();
    // The explorer rebuilt from the book, with the node of the selection selected.
    void recargarExplorador();
    // The default name of a new page, after the name rule and the clash check (their boxes).
    std::optional<std::string> nombrePaginaNueva();
    // What follows a change that replaced the current object's record (a polygon point
    // added or removed, a new stacking place): the book modified, the holders let go of
    // it, and the page and every view shown again.
    void trasReemplazarObjeto();
    // A page just added or inserted, named and made current, with every view refreshed.
    void mostrarPaginaNueva(RegistroPagina *p, const std::string &nombre);

    // Grid events (edicion_propiedades.cpp).
    void alCambiarPropiedad(wxPropertyGridEvent &evento);
    void alPulsarTeclaPropiedades(wxKeyEvent &evento);
    void alCrearEditorPropiedad(wxPropertyGridEvent &evento);
    void aplicarPagina(const std::string &clave, const ValorFila &valor);
    void aplicarLibro(const std::string &clave, const ValorFila &valor);
    // Renames the page or the book file: save under the new name, then remove the old file.
    void renombrarFichero(const std::string &viejo, const std::function<void()> &renombrarEnModelo);

    // Canvas helpers (edicion_lienzo.cpp).
    // The hit test: the topmost shape there of an object that can be hit, else a shape of the
    // selected object when the point lies inside its selection frame; null when none.
    DragShape *formaEnPunto(wxPoint p) const;
    int puntoBajoRaton(int x, int y) const;
    void seleccionar(Objeto *o);
    void alSeleccionarCelda(wxGridEvent &evento);
    void alCambiarTamanoFilaColumna(wxGridSizeEvent &evento);
    void alPulsarCelda(wxGridEvent &evento);
    void alCambiarCelda(wxGridEvent &evento);
    void alCambiarTextoObjeto(wxCommandEvent &evento);
    // The table last clicked or resized becomes the current object (none when the current
    // page has no object of its name); its live object, or null.
    Objeto *seleccionarTablaEditada();
    void moverSeleccion(int dx, int dy);

    AnfitrionEdicion &anfitrion_;
    // What the host lends for the editing's whole life.
    EstadoEditor &estado_;
    Sesion &sesion_;
    Proyector &lienzo_;
    wxPropertyGrid &rejilla_;
};
