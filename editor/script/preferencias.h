// The script editor's preferences and the size and place of its window, kept in the
// configuration store under the group "Editorqxoptions". This file holds the keys, their
// defaults and the orders in which each reader and writer walks them, over a small store
// interface; the toolkit's configuration file is one implementation of it (almacen_wx.h).
//
// The store is opened for every read or write and released at once:
//
//     AbrirAlmacen abrir = abrirAlmacenWx;      // or a store of the tests
//     GeometriaEditor g = leerGeometriaEditor(abrir);
//     OpcionesEditor o;  leerOpcionesEditor(abrir, o);
//     guardarOpcion(abrir, CLAVE_NUMEROS_LINEA, 0);
//
// Readers read nothing unless the group exists; a missing key keeps the value it had.
// Booleans are stored as 1 and 0 and read as "not 0"; texts as they are.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// One opening of the store. Keys are full paths ("Editorqxoptions/xpos").
class AlmacenOpciones {
public:
    virtual ~AlmacenOpciones() = default;
    // True when "Editorqxoptions" exists as a group or, failing that, as an entry.
    virtual bool tieneGrupo() = 0;
    virtual long leerEntero(const std::string &clave, long defecto) = 0;
    virtual std::string leerTexto(const std::string &clave, const std::string &defecto) = 0;
    virtual void escribirEntero(const std::string &clave, long valor) = 0;
    virtual void escribirTexto(const std::string &clave, const std::string &valor) = 0;
};
using AbrirAlmacen = std::function<std::unique_ptr<AlmacenOpciones>()>;

extern const char *const GRUPO_OPCIONES;  // "Editorqxoptions"
// Keys written on their own by the window's toggles.
extern const char *const CLAVE_AUTOCOMPLETAR;  // "OpcAutocompletar"
extern const char *const CLAVE_NUMEROS_LINEA;  // "OpcNumDeLinea"
extern const char *const CLAVE_PANEL_EVENTOS;  // "Regverpanelevent"
// A key name that belongs to the group but that nothing reads or writes.
extern const char *const CLAVE_DIR_RUNTIME;  // "Regdirruntime"

struct ColorOpcion {
    int32_t rojo = 0;
    int32_t verde = 0;
    int32_t azul = 0;
    bool operator==(const ColorOpcion &) const = default;
};

// A colour as the code control takes it: each channel's low 8 bits (300 shows as 44).
inline uint8_t canalColor(int32_t valor) { return static_cast<uint8_t>(valor & 0xFF); }

struct OpcionesEditor {
    bool autocompletar = true;
    bool numerosLinea = true;
    ColorOpcion colorLineaCursor{255, 255, 255};
    ColorOpcion colorComentario{0, 125, 60};
    ColorOpcion colorCadena{200, 0, 0};
    ColorOpcion colorNumero{0, 0, 200};
    ColorOpcion colorPalabraReservada{150, 0, 0};
    ColorOpcion colorMetodo{0, 0, 0};
    ColorOpcion colorConstante{200, 100, 255};
    ColorOpcion colorClase{0, 0, 0};
    ColorOpcion colorOperador{10, 30, 120};
    std::string fuenteTipo = "Currier New";
    std::string fuenteTamano = "10";  // converted only where a font is built
    int32_t verPanelEventos = 1;      // 1 shown, 0 hidden
};

struct GeometriaEditor {
    int32_t xpos = 20;
    int32_t ypos = 40;
    int32_t ancho = 600;
    int32_t altura = 400;
};

GeometriaEditor leerGeometriaEditor(const AbrirAlmacen &abrir);
void guardarGeometriaEditor(const AbrirAlmacen &abrir, const GeometriaEditor &g);
// Every field to its default, then the keys read.
void leerOpcionesEditor(const AbrirAlmacen &abrir, OpcionesEditor &o);
// The keys of leerOpcionesEditor but "Regverpanelevent", over the current values; false
// (nothing read) when the group is missing.
bool recargarOpcionesEditor(const AbrirAlmacen &abrir, OpcionesEditor &o);
// The preferences dialog's read of the store, over the current values; false when the
// group is missing.
bool leerOpcionesDialogo(const AbrirAlmacen &abrir, OpcionesEditor &o);
// The two flags, the 27 colour channels and the font; no geometry, no events pane.
void guardarOpcionesEditor(const AbrirAlmacen &abrir, const OpcionesEditor &o);
// One key of the group, as the toggles write it.
void guardarOpcion(const AbrirAlmacen &abrir, const char *clave, long valor);

// Point size of the code font: the leading digits of the size text; a text that reads as
// 0 gives 10, since a 0-point font cannot be drawn.
int puntosFuenteCodigo(const std::string &tamano);
// True when the size text is wholly a whole number (the line-number style then takes it).
bool tamanoEntero(const std::string &tamano);

// ---- Categories of the preferences dialog's word colours ----

struct CeldaMuestra {
    int fila;
    int columna;
};

struct CategoriaColor {
    const char *nombre;  // CP1252, as the dialog's list shows it
    ColorOpcion OpcionesEditor::*campo;
    CeldaMuestra celdas[4];  // the sample cells coloured with it; the first is the main one
    int numCeldas;
};

constexpr int NUM_CATEGORIAS_COLOR = 8;
// In list order: Cadenas, Constantes, Comentarios, Números, Métodos, Operadores, Palabras
// reservadas, Clases (which has no sample cell).
extern const CategoriaColor categoriasColor[NUM_CATEGORIAS_COLOR];
// The category whose sample cells include the cell, or -1.
int categoriaDeCelda(int fila, int columna);
