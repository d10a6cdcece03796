/*
 * Converts parameter texts between their stored and shown forms. The input is left untouched: each
 * function returns a new string, except leerEntero, which returns a number. quitarComillas builds
 * on recortarFinal, and textoEnlace joins the builtin table's name with the action's own texts.
 */
#include "editor/behaviour/textos_parametros.h"

#include <climits>

#include "book/formato.h"
#include "engine/builtin_table.h"

std::string entrecomillar(std::string_view texto) {
    std::string t;
    t.reserve(texto.size() + 2);
    t += '"';
    t += texto;
    t += '"';
    return t;
}

std::string recortarFinal(std::string_view texto) {
    std::string t(texto);
    quitarBlancosFinales(t);
    return t;
}

std::string quitarComillas(std::string_view texto) {
    std::string t = recortarFinal(texto);
    // Trailing blanks are already gone, so a closing quote is the last character. The second
    // emptiness test covers a lone quote, which this step has used up.
    if (!t.empty() && t.front() == '"') t.erase(0, 1);
    if (!t.empty() && t.back() == '"') t.pop_back();
    return t;
}

int leerEntero(std::string_view texto) {
    size_t i = 0;
    auto blanco = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (i < texto.size() && blanco(texto[i])) ++i;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) negativo = texto[i++] == '-';
    long long valor = 0;
    for (; i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; ++i) {
        valor = valor * 10 + (texto[i] - '0');
        // Clamping at each digit keeps long input from overflowing. The limit is one above INT_MAX
        // so that -2147483648 survives the sign change; a positive 2147483648 is lowered
        // afterwards.
        if (valor > static_cast<long long>(INT_MAX) + 1) valor = static_cast<long long>(INT_MAX) + 1;
    }
    if (negativo) valor = -valor;
    if (valor > INT_MAX) valor = INT_MAX;
    return static_cast<int>(valor);
}

std::string barraNASaltos(std::string_view texto) {
    std::string t;
    t.reserve(texto.size());
    for (size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\\' && i + 1 < texto.size() && texto[i + 1] == 'n') {
            t += '\n';
            ++i;
        } else {
            t += texto[i];
        }
    }
    return t;
}

std::string saltosABarraN(std::string_view texto) {
    std::string t;
    t.reserve(texto.size() + 8);
    for (char c : texto) {
        if (c == '\n') t += "\\n";
        else t += c;
    }
    return t;
}

std::string barrasNormales(std::string_view texto) {
    std::string t(texto);
    for (char &c : t)
        if (c == '\\') c = '/';
    return t;
}

std::string textoEnlace(std::string_view nombreEvento, const RegistroAccion &accion) {
    std::string t(nombreEvento);
    t += " ===> ";
    // A row outside the table leaves the name blank, and any parameters still follow.
    if (accion.fila >= 0 && accion.fila < wBuiltinCount) t += wBuiltinTable[accion.fila].name;
    if (accion.numParametros > 0) {
        t += ": ";
        for (int j = 1; j <= accion.numParametros; ++j) {
            if (j > 1) t += ", ";
            t += accion.parametro(j);
        }
    }
    return t;
}
