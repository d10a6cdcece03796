/*
 * Checks a value against the rules of its class and returns the message of the first rule broken,
 * or null. Names are checked on their text by a function of their own, and the numeric classes
 * share one table of ranges.
 */
#include "editor/editing/reglas_propiedad.h"

#include "engine/text.h"

namespace {

// A class's rule on the integer: the closed range it must lie in.
struct ReglaRango {
    const char *clase;
    long long minimo;
    long long maximo;
    const char *mensaje;
};

// Both ends are valid: for "hw" 10000 passes and 10001 gives the message. A new numeric class
// needs only a row here.
const ReglaRango kRangos[] = {
    {"hw", 0, 10000, "El rango válido es de 0 a 10000"_cp},
    {"filacol", 0, 50, "El rango válido es de 0 a 50"_cp},
    {"vol_op", 0, 100, "El rango válido es de 0 a 100"_cp},
    {"gl", 1, 1000, "El rango válido es de 1 a 1000"_cp},
};

constexpr size_t kLargoMaximoNombre = 50;

bool esDigito(unsigned char c) { return c >= '0' && c <= '9'; }
bool esLetraAscii(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The empty test must come first, because front() needs at least one character. "1a" fails on its
// leading digit, "a b" on the space, and an accented letter fails too.
const char *comprobarNombre(std::string_view texto) {
    if (texto.empty()) return "Se debe establecer un nombre";
    if (texto.size() > kLargoMaximoNombre) return "Los nombres deben tener hasta 50 caracteres";
    if (esDigito(static_cast<unsigned char>(texto.front()))) return "El \"Nombre\" no debe contener números\nal inicio"_cp;
    for (const char c : texto) {
        const auto b = static_cast<unsigned char>(c);
        if (!esDigito(b) && !esLetraAscii(b)) return "El \"Nombre\"  debe contener solo caracteres alfanuméricos"_cp;
    }
    return nullptr;
}

}  // namespace

const char *comprobarPropiedad(std::string_view clase, std::string_view texto, long long valor) {
    if (clase == "nombre") return comprobarNombre(texto);
    for (const ReglaRango &r : kRangos)
        if (clase == r.clase) return valor < r.minimo || valor > r.maximo ? r.mensaje : nullptr;
    return nullptr;
}
