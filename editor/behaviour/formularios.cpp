/*
 * Converts between stored parameter texts and what the dialogs show or receive. On accepting, the
 * kinds that differ only in their checks share aceptarValores and its table, while cursor, colour
 * and navigation kinds have functions of their own. The results come from error or guardar, so a
 * refusal never carries texts to store, and a default result means that nothing happens. The texts
 * are positional, with the object or page first where there is one. No state is kept between
 * calls.
 */
#include "editor/behaviour/formularios.h"

#include "editor/behaviour/tablas_comportamiento.h"
#include "editor/behaviour/textos_parametros.h"
#include "engine/text.h"

// These stay above kReglas, which copies the pointers when it is initialised.
const char *const ERROR_OBJETO = "Debe seleccionar un objeto";
const char *const ERROR_PARAMETRO = "Existe un parámetro sin valor"_cp;
const char *const ERROR_PARAMETRO_DOBLE = "Existe un parámetro  sin valor"_cp;
const char *const ERROR_NUMERO_PAGINA = "Debe entrar un número de página"_cp;
const char *const ERROR_SIN_ELECCION = "Debe seleccionar un evento y una acción para esta operación"_cp;

namespace {

// How Aceptar of a value kind reads its input.
struct ReglaValores {
    int forma;
    bool conObjeto;          // text 1 is the chosen object, quoted
    bool silencioSinObjeto;  // no object: nothing happens instead of the error box
    const char *errorVacio;  // an empty value refused with this text; null: never empty
    bool saltos;             // line breaks stored as backslash-n
    bool barras;             // backslashes turned into slashes
};

// Rows are found by forma, so their order is free; a kind without a row gets the empty result from
// aceptarValores.
const ReglaValores kReglas[] = {
    {0, true, true, nullptr, false, false},
    {1, true, false, ERROR_PARAMETRO, true, false},
    {2, true, false, nullptr, false, false},
    {3, true, false, ERROR_PARAMETRO_DOBLE, false, false},
    {4, true, false, ERROR_PARAMETRO_DOBLE, false, false},
    {5, true, false, ERROR_PARAMETRO_DOBLE, false, false},
    {9, false, false, ERROR_PARAMETRO_DOBLE, false, true},
    {10, false, false, ERROR_PARAMETRO_DOBLE, false, false},
    {11, true, false, ERROR_PARAMETRO_DOBLE, false, true},
};

ResultadoAceptar error(const char *texto) {
    ResultadoAceptar r;
    r.error = texto;
    return r;
}

ResultadoAceptar guardar(std::vector<std::string> textos) {
    ResultadoAceptar r;
    r.guardar = true;
    r.textos = std::move(textos);
    return r;
}

}  // namespace

// The size checks let a list with too few texts through unchanged.
std::vector<std::string> prepararTextos(int forma, std::vector<std::string> textos) {
    if (forma == 1) {
        if (textos.size() > 1) textos[1] = barraNASaltos(textos[1]);
        return textos;
    }
    if (forma == 7) {
        if (!textos.empty()) textos[0] = recortarFinal(textos[0]);
        return textos;
    }
    for (std::string &t : textos) t = recortarFinal(t);
    return textos;
}

ResultadoAceptar aceptarValores(int forma, const EntradaFormulario &entrada) {
    const ReglaValores *regla = nullptr;
    for (const ReglaValores &r : kReglas)
        if (r.forma == forma) regla = &r;
    if (!regla) return {};
    std::vector<std::string> textos;
    if (regla->conObjeto) {
        // The object is checked before the values, so when both are missing the author is told
        // about the object.
        if (!entrada.objeto) return regla->silencioSinObjeto ? ResultadoAceptar{} : error(ERROR_OBJETO);
        textos.push_back(entrecomillar(*entrada.objeto));
    }
    for (const std::string &v : entrada.valores) {
        // Only a text of length zero is refused; a single space passes. Texts gathered so far are
        // dropped with the refusal.
        if (regla->errorVacio && v.empty()) return error(regla->errorVacio);
        // Line breaks win over slashes if a row asks for both; no present row does.
        textos.push_back(regla->saltos ? saltosABarraN(v) : regla->barras ? barrasNormales(v) : v);
    }
    return guardar(std::move(textos));
}

ResultadoAceptar aceptarCursor(const std::optional<std::string> &objeto, const std::string &filaCursor) {
    if (!objeto) return error(ERROR_OBJETO);
    return guardar({entrecomillar(*objeto), std::to_string(numeroCursorDeFila(filaCursor))});
}

ResultadoAceptar aceptarCursorSimple(const std::string &filaCursor) {
    return guardar({std::to_string(numeroCursorDeFila(filaCursor))});
}

ResultadoAceptar aceptarColor(const std::optional<std::string> &objeto, const std::string &rojo,
                              const std::string &verde, const std::string &azul) {
    if (!objeto) return error(ERROR_OBJETO);
    return guardar({entrecomillar(*objeto), rojo, verde, azul});
}

// Kind 13 with page "5" gives three texts: 5 unquoted, the transition and the speed. Kind 14
// quotes its page name and accepts an empty one, and kind 15 gives the last two texts alone.
ResultadoAceptar aceptarNavegacion(int forma, const std::string &pagina, int filaEfecto, int velocidad) {
    std::vector<std::string> textos;
    if (forma == 13) {
        if (pagina.empty()) return error(ERROR_NUMERO_PAGINA);
        textos.push_back(pagina);
    } else if (forma == 14) {
        textos.push_back(entrecomillar(pagina));
    }
    textos.push_back(constanteTransicion(filaEfecto));
    textos.push_back(constanteVelocidad(velocidad));
    return guardar(std::move(textos));
}

bool leerBooleano(const std::string &texto) { return leerEntero(texto) != 0; }

// Values outside 0 to 255 wrap instead of being clamped: 300 gives 44 and -1 gives 255.
int componenteColor(const std::string &texto) { return leerEntero(texto) & 0xFF; }
