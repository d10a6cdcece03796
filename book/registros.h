// The records of the stored book model: plain data, no window, no bitmap.
// Every text is CP1252; names of pages and objects are kept lower-cased by their setters
// (RegistroLibro). Lists are 1-based.
#pragma once

#include <cstdint>
#include <memory>

#include "book/catalogo_eventos.h"
#include "book/listas.h"
#include "book/tipo_objeto.h"

// Toolkit font codes as stored in books. The family is always the toolkit's default.
constexpr int32_t FUENTE_FAMILIA_DEFECTO = 70;
constexpr int32_t FUENTE_ESTILO_NORMAL = 90;
constexpr int32_t FUENTE_ESTILO_CURSIVA = 93;
constexpr int32_t FUENTE_ESTILO_INCLINADA = 94;
constexpr int32_t FUENTE_PESO_NORMAL = 90;
constexpr int32_t FUENTE_PESO_FINO = 91;
constexpr int32_t FUENTE_PESO_NEGRITA = 92;

// A colour (alpha is always opaque). Values read from a book keep their low 8 bits.
struct RegistroColor {
    uint8_t rojo = 0;
    uint8_t verde = 0;
    uint8_t azul = 0;

    constexpr RegistroColor() = default;
    constexpr RegistroColor(int r, int g, int b)
        : rojo(static_cast<uint8_t>(r)), verde(static_cast<uint8_t>(g)), azul(static_cast<uint8_t>(b)) {}
    bool operator==(const RegistroColor &) const = default;
};

// A font as books store it. A new font is the default of every kind block:
// 8 points, default family, normal style and weight, no underline, no face name.
struct RegistroFuente {
    int32_t puntos = 8;
    int32_t familia = FUENTE_FAMILIA_DEFECTO;
    int32_t estilo = FUENTE_ESTILO_NORMAL;
    int32_t peso = FUENTE_PESO_NORMAL;
    int32_t subrayado = 0;
    CadenaC cara;  // face name, possibly empty

    bool operator==(const RegistroFuente &o) const {
        return puntos == o.puntos && familia == o.familia && estilo == o.estilo && peso == o.peso &&
               subrayado == o.subrayado && cara == o.cara;
    }
};

// A polygon vertex, relative to the polygon's position.
struct RegistroPunto {
    int32_t x = 0;
    int32_t y = 0;
};

// A row height or a column width of a table.
struct RegistroDimension {
    int32_t indice = 0;     // row or column number (0-based)
    int32_t dimension = 0;  // pixels
};

// What a table stores about one cell.
struct RegistroCelda {
    int32_t fila = 0;
    int32_t columna = 0;
    CadenaC texto;
    RegistroColor colorFondo;
    RegistroColor colorFuente;
    RegistroFuente fuente;
};

struct RegistroRectangulo {
    int32_t x = 0;
    int32_t y = 0;
    int32_t ancho = 0;
    int32_t alto = 0;
};

// One recorded action: a row of the builtin table and its parameter texts.
struct RegistroAccion : EnMontonMotor {
    static constexpr int MAX_PARAMETROS = 15;

    int32_t fila = 0;                     // row index in wBuiltinTable
    CadenaC parametros[MAX_PARAMETROS];   // parameter j (1-based) is parametros[j - 1]
    int32_t numParametros = 0;            // meaningful parameters, 0..15

    RegistroAccion() = default;
    explicit RegistroAccion(int32_t filaBuiltin) : fila(filaBuiltin) {}
    // A copy holds the same row, the same count and copies of the texts 1..count.
    RegistroAccion(const RegistroAccion &o) { *this = o; }
    RegistroAccion &operator=(const RegistroAccion &o);

    // Parameter j (1-based); "" outside 1..numParametros.
    const char *parametro(int j) const;
    // Appends a copy of the text as the next parameter; false when 15 are held.
    bool agregarParametro(const char *texto);
};

// A declared variable of the book or of a page.
struct RegistroVariable {
    CadenaC nombre;
    CadenaC tipo;   // the type text, as in "integer"
    CadenaC valor;  // the initial value text

    RegistroVariable() = default;
    RegistroVariable(const char *n, const char *t, const char *v) : nombre(n), tipo(t), valor(v) {}
};

using ListaAcciones = ListaRegistros<RegistroAccion>;

// The action lists of a page or an object, by event index 0..57. Most objects have none and
// most of the rest one or two: a list is made when it is first asked for to be changed, and
// until then reads as empty. Lists are kept in a chain of their own nodes, so a list stays
// where it is while others are made.
class AccionesEventos {
public:
    const ListaAcciones &operator[](int e) const {
        const Nodo *n = buscar(e);
        return n ? n->lista : vacia();
    }
    ListaAcciones &operator[](int e) {
        if (Nodo *n = buscar(e)) return n->lista;
        auto nuevo = std::make_unique<Nodo>();
        nuevo->evento = e;
        nuevo->siguiente = std::move(primero_);
        primero_ = std::move(nuevo);
        return primero_->lista;
    }

private:
    struct Nodo : EnMontonMotor {
        int evento = 0;
        ListaAcciones lista;
        std::unique_ptr<Nodo> siguiente;
    };
    Nodo *buscar(int e) const {
        for (Nodo *n = primero_.get(); n; n = n->siguiente.get())
            if (n->evento == e) return n;
        return nullptr;
    }
    static const ListaAcciones &vacia() {
        static const ListaAcciones ninguna;
        return ninguna;
    }
    std::unique_ptr<Nodo> primero_;
};

// ---- Kind blocks ----

// Base of the block of properties of one object kind. `tipoBloque` names the kind the
// block was made for, so that a block is never read as another kind's.
struct PropiedadesObjeto : EnMontonMotor {
    const int32_t tipoBloque;

    explicit PropiedadesObjeto(int32_t tipo) : tipoBloque(tipo) {}
    PropiedadesObjeto(const PropiedadesObjeto &) = default;
    PropiedadesObjeto &operator=(const PropiedadesObjeto &) = delete;
    virtual ~PropiedadesObjeto() = default;

    // An independent copy: texts, fonts, colours and lists copied.
    virtual std::unique_ptr<PropiedadesObjeto> clonar() const = 0;
    // A new block of the kind with its defaults; null for a code that has no block
    // (6, the group 11, codes outside 0..12).
    static std::unique_ptr<PropiedadesObjeto> crear(int32_t tipo);
};

template <class Bloque, int32_t Tipo>
struct PropiedadesDe : PropiedadesObjeto {
    static constexpr int32_t kTipo = Tipo;
    PropiedadesDe() : PropiedadesObjeto(Tipo) {}
    std::unique_ptr<PropiedadesObjeto> clonar() const override {
        return std::make_unique<Bloque>(static_cast<const Bloque &>(*this));
    }
};

struct PropiedadesImagen : PropiedadesDe<PropiedadesImagen, TIPO_IMAGEN> {
    CadenaC imagen1;   // path
    CadenaC imagen2;   // path
    int32_t tipo = 0;  // image mode: 0 normal, 1 swap on mouse over, 2 swap on press
};

struct PropiedadesBoton : PropiedadesDe<PropiedadesBoton, TIPO_BOTON> {
    CadenaC imagen1;  // paths: normal, mouse over, pressed
    CadenaC imagen2;
    CadenaC imagen3;
    CadenaC caption = "Texto";
    RegistroFuente fuente;
    RegistroColor colorFuente1{255, 188, 66};
    RegistroColor colorFuente2{0, 0, 0};
    RegistroColor colorFuente3{0, 0, 0};
};

struct PropiedadesEtiqueta : PropiedadesDe<PropiedadesEtiqueta, TIPO_ETIQUETA> {
    CadenaC caption = "Etiqueta";
    RegistroColor colorFuente1{0, 0, 0};
    RegistroColor colorFuente2{0, 0, 0};
    RegistroColor colorFuente3{0, 0, 0};
    RegistroFuente fuente;
};

struct PropiedadesCajaTexto : PropiedadesDe<PropiedadesCajaTexto, TIPO_CTEXTO> {
    CadenaC caption = "Texto";
    int32_t largo = 0;  // maximum length
    RegistroFuente fuente;
    RegistroColor colorFuente{0, 0, 0};
    RegistroColor colorMarco{0, 0, 0};  // border
    int32_t marcoVisible = 1;
};

struct PropiedadesHtml : PropiedadesDe<PropiedadesHtml, TIPO_HTML> {
    CadenaC pagina;  // path
};

struct PropiedadesVideo : PropiedadesDe<PropiedadesVideo, TIPO_VIDEO> {
    CadenaC video;           // path
    double volumen = 100.0;  // percent
    int32_t estilo = 0;      // player controls: 0 none
};

struct PropiedadesPoligono : PropiedadesDe<PropiedadesPoligono, TIPO_POLIGONO> {
    int32_t estilo = 1;       // fill rule: overlapping fill
    int32_t entramado = 100;  // fill style: solid
    ListaRegistros<RegistroPunto> puntos;
    int32_t estiloLinea = 100;  // solid
    RegistroColor colorFondo{255, 128, 0};
    RegistroColor colorLinea{0, 0, 0};
    int32_t grosor = 2;
    RegistroRectangulo rectangulo;  // set by the page builder; not stored in books
};

struct PropiedadesTabla : PropiedadesDe<PropiedadesTabla, TIPO_TABLA> {
    int32_t filas = 3;
    int32_t columnas = 3;
    RegistroColor colorLinea{0, 0, 0};
    RegistroFuente fuente;
    RegistroColor colorFuente{0, 0, 0};
    RegistroColor colorFondo{255, 255, 255};
    int32_t editable = 1;
    ListaRegistros<RegistroCelda> celdas;
    ListaRegistros<RegistroDimension> dimensionesFilas;
    ListaRegistros<RegistroDimension> dimensionesColumnas;
    int32_t filaActual = 0;  // cell selected in the editor (0-based)
    int32_t columnaActual = 0;

    // A copy starts with no cell selected.
    std::unique_ptr<PropiedadesObjeto> clonar() const override;
};

struct PropiedadesReloj : PropiedadesDe<PropiedadesReloj, TIPO_RELOJ> {
    int32_t intervalo = 1000;  // milliseconds
};

struct PropiedadesLista : PropiedadesDe<PropiedadesLista, TIPO_LISTA> {
    RegistroFuente fuente;
    RegistroColor colorFondo{240, 240, 240};
    RegistroColor colorFuente{0, 0, 0};
    CadenaC tooltip;
    CadenaC elementos;   // the items text
    int32_t estilo = 1;  // normal list
};

struct PropiedadesTexto : PropiedadesDe<PropiedadesTexto, TIPO_TEXTO> {
    CadenaC texto;
    RegistroFuente fuente;
    int32_t editable = 1;
    RegistroColor colorFuente{0, 0, 0};
    RegistroColor colorFondo{255, 255, 255};
};

// Size a timer object always has.
constexpr int32_t DIMENSION_RELOJ = 32;

// ---- Objects and pages ----

struct RegistroObjeto : EnMontonMotor {
    CadenaC nombre;  // lower-cased
    int32_t tipo = TIPO_SIN_DEFINIR;
    int32_t x = 0;
    int32_t y = 0;
    int32_t ancho = 0;
    int32_t alto = 0;
    int32_t bloqueado = 0;  // locked in the editor
    int32_t visible = 1;
    int32_t cursor = 1;     // stock cursor number; 1 is the arrow
    int32_t opacidad = 100; // percent
    float rotacion = 0.0f;  // degrees
    int32_t anguloHue = 50; // 0..100, 50 leaves the hue unchanged
    std::unique_ptr<PropiedadesObjeto> propiedades;  // none until the kind is set; none for a group
    AccionesEventos acciones;                        // by event index 0..57
    CadenaC script;

    RegistroObjeto() = default;
    RegistroObjeto(const RegistroObjeto &) = delete;  // RegistroLibro::copiarObjeto copies
    RegistroObjeto &operator=(const RegistroObjeto &) = delete;

    // The kind block when the object is of that kind and holds its block, else null:
    //   if (auto *b = objeto->propiedadesDe<PropiedadesBoton>()) ...
    template <class Bloque>
    Bloque *propiedadesDe() const {
        if (tipo != Bloque::kTipo || !propiedades || propiedades->tipoBloque != Bloque::kTipo) return nullptr;
        return static_cast<Bloque *>(propiedades.get());
    }
    // Whether the object holds the block of its own kind (a broken book may hold none).
    bool tieneBloque() const { return propiedades && propiedades->tipoBloque == tipo; }
    // Action list of event e (0..57), null outside.
    ListaAcciones *listaAcciones(int e) {
        return (e >= 0 && e < NUM_LISTAS_EVENTOS) ? &acciones[e] : nullptr;
    }
};

struct RegistroPagina {
    CadenaC nombre;  // lower-cased; also the page's file name in a book folder
    CadenaC script;
    CadenaC fondo;  // background image path, normalised
    int32_t fondoHeredable = 0;
    ListaRegistros<RegistroObjeto> objetos;  // drawing order
    ListaRegistros<RegistroVariable> variables;
    AccionesEventos acciones;  // by event index 0..57

    RegistroPagina() = default;
    RegistroPagina(const RegistroPagina &) = delete;
    RegistroPagina &operator=(const RegistroPagina &) = delete;

    ListaAcciones *listaAcciones(int e) {
        return (e >= 0 && e < NUM_LISTAS_EVENTOS) ? &acciones[e] : nullptr;
    }
};
