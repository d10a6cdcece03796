// Highlighting of script text: one style number per character, as the code control paints
// them. A pure function of the text, the state it enters with and the four keyword sets,
// so that the control's styling handler and the code scan share it and the tests need no
// display.
//
//     ConjuntosPalabras sets;
//     sets.estConjunto(0, "dim if then");
//     std::vector<uint8_t> estilos(linea.size());
//     int estado = estilarTexto(linea, ESTADO_NORMAL, sets, estilos.data());
//
// Lexemes: "'" or "//" comment to the end of the line; "/*" to "*/" block comment across
// lines; a string from a double quote to the next one (a backslash skips the next
// character; a line end closes it); numbers; operators; words of the keyword sets matched
// ignoring case; other identifiers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

enum EstiloCodigo : uint8_t {
    ESTILO_DEFECTO = 0,
    ESTILO_COMENTARIO = 1,
    ESTILO_NUMERO = 2,
    ESTILO_PALABRA_CLAVE = 3,  // keyword set 0
    ESTILO_CADENA = 4,
    ESTILO_OPERADOR = 6,
    ESTILO_IDENTIFICADOR = 7,
    ESTILO_METODO = 10,     // keyword set 1
    ESTILO_CONSTANTE = 11,  // keyword set 2
    ESTILO_CLASE = 12,      // keyword set 3
    ESTILO_COMENTARIO_BLOQUE = 19,
};

// States at a line boundary.
constexpr int ESTADO_NORMAL = 0;
constexpr int ESTADO_COMENTARIO_BLOQUE = 1;

// True for the styles in which the typing aids and the scan see a comment or a string.
inline bool esComentarioOCadena(int estilo) {
    return estilo == ESTILO_COMENTARIO || estilo == ESTILO_COMENTARIO_BLOQUE || estilo == ESTILO_CADENA;
}

class ConjuntosPalabras {
public:
    // Set n (0..3) becomes the blank-separated words of the text (replacing what it held).
    void estConjunto(int n, std::string_view palabras);
    // The style of a word: the first set that holds it, ignoring case; else identifier.
    uint8_t estiloDe(std::string_view palabra) const;

private:
    std::unordered_map<std::string, int> conjuntoDe_;  // lower-case word -> lowest set
    std::array<std::string, 4> textos_;
    void reconstruir();
};

// Styles every character of the text (estilos has room for texto.size()) and gives the
// state at its end.
int estilarTexto(std::string_view texto, int estado, const ConjuntosPalabras &conjuntos, uint8_t *estilos);
