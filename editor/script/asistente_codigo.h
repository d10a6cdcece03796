// Code assistance of the script editor: the completion lists, the scan of the book's
// scripts that fills them with the names they declare (routines, variables, classes,
// object variables), the local scope of the routine around the caret, and the triggers
// that run after a typed character (word completion, object lists, call tips).
// Window-free: the window hands in the caret's line and executes what a trigger answers.
//
//     AsistenteCodigo a;
//     leerMetadatos(texto, a.meta);  a.meta.completarTipos();  a.prepararMetadatos();
//     a.pagina = paginaActual;                      // may be null
//     a.reconstruir(libro, true);                   // after a load or an apply
//     CursorCodigo c{antesDelCursor, desdeElCursor};
//     if (auto lista = a.completarAlEscribir(c, true)) control.AutoCompShow(...);
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "editor/script/estilo_codigo.h"
#include "editor/script/lineas_codigo.h"
#include "editor/script/metadatos_editor.h"
#include "editor/script/palabras.h"

class RegistroLibro;
struct RegistroPagina;

// The caret as the triggers see it: its line before and after it (CP1252), and what the
// control shows.
struct CursorCodigo {
    std::string_view antes;
    std::string_view despues;
    bool listaAbierta = false;
    bool ayudaAbierta = false;
};

// A completion list to open: `escritos` characters before the caret are already typed
// (0: a list at the caret, whose choice is inserted there).
struct ListaCompletar {
    std::string palabras;
    int escritos = 0;
};

// What a call-tip trigger asks of the window. Offsets count characters of the tip text.
struct ReaccionAyuda {
    enum Tipo { Nada, Mostrar, Resaltar, Cerrar, ListaObjetos } tipo = Nada;
    std::string texto;  // Mostrar: the tip
    size_t desde = 0;   // Mostrar, Resaltar: the highlighted characters
    size_t hasta = 0;

    ReaccionAyuda() = default;
    explicit ReaccionAyuda(Tipo t, std::string tx = {}, size_t d = 0, size_t h = 0)
        : tipo(t), texto(std::move(tx)), desde(d), hasta(h) {}
};

class AsistenteCodigo {
public:
    MetadatosEditor meta;          // meta.parametros is the parameter table the scan extends
    ConjuntosPalabras conjuntos;   // keyword sets of the highlighter
    TablaPalabras tiposVariables;  // variable as declared -> class name
    TablaPalabras miembrosClases;  // class of the book script -> its members

    std::string listaBase, listaCompletar, listaScript, listaFiltrada, objetosPagina;
    std::string clasesUsuario, claseActual, miembrosClaseActual;
    bool dentroDeClase = false;
    std::string variablesObjeto, variablesObjetoScript, variablesObtObjeto, variablesConClase, miembrosVariables;
    std::string palabraEvento, palabraObjeto;
    int lineaCabecera = 0;
    bool fueraDeBloque = true;
    // Call tip: the text shown, the part up to the highlighted parameter, the parameters
    // after it, and scratch for the next highlight. All empty while no tip is open.
    std::string ayudaTexto, ayudaResaltada, ayudaRestante, ayudaTrabajo;

    // The current page of the main window (null without one); the scan and the object
    // lists read its objects.
    const RegistroPagina *pagina = nullptr;

    // After the metadata has been read: keyword sets and the base list of every word.
    void prepararMetadatos();

    // ---- Rebuilding ----
    // The working list from the base list; when `autocompletar`, the scan of the book,
    // then the list sorted and copied to the script-level lists.
    void reconstruir(const RegistroLibro *libro, bool autocompletar);
    void escanearLibro(const RegistroLibro *libro);
    void escanearScript(std::string_view texto, bool esLibro);
    // objetosPagina: the page (for a page event) and the objects whose kind has the event
    // `palabraEvento`, or all objects when `todos`; sorted by byte order, empty entries left out.
    void cargarObjetosPagina(bool todos);

    // ---- Per line ----
    void actualizarBloque(std::string_view linea);
    void buscarBloque(const LineasCodigo &lineas, int n);
    void registrarParametros(std::string_view clave, std::string_view linea);
    bool esCodigoEnLinea(const LineasCodigo &lineas, std::string_view palabra, int n) const;
    void registrarDeclaracion(const LineasCodigo &lineas, std::string_view linea, int n);
    void registrarObtObjeto(std::string_view linea);
    // The list from the script-level list, extended with the names of the enclosing routine.
    void actualizarAmbitoLocal(const LineasCodigo &lineas, int lineaActual);

    // ---- Triggers after a typed character ----
    std::optional<ListaCompletar> completarAlEscribir(const CursorCodigo &c, bool autocompletar);
    ReaccionAyuda mostrarAyudaLlamada(const CursorCodigo &c);
    ReaccionAyuda avanzarParametro(const CursorCodigo &c);
    ReaccionAyuda cerrarAyudaLlamada(const CursorCodigo &c);
    // Command "Completar Código": `estiloEnCursor` is the style at the caret.
    std::optional<ListaCompletar> completarCodigo(const CursorCodigo &c, int estiloEnCursor, bool autocompletar);
    // Empties the four call-tip texts (the tip was closed).
    void olvidarAyuda();

    // ---- Look-ups ----
    std::string filtrarPalabras(std::string_view prefijo, std::string_view lista) const;
    std::string listaMetodos(int clase) const;  // each method name + "?2 "
    int buscarMetodo(std::string_view nombre, int clase) const;

private:
    void registrarVariable(std::string_view variable, const std::string &clase);
};

// The class name of an object kind for object variables ("zsboton" for a button), or null.
const char *claseDeTipo(int32_t tipo);
// The image number of an object kind in the completion lists, or 0.
int imagenDeTipo(int32_t tipo);
