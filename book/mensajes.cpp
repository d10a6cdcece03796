/*
 * Holds the process-wide message texts and two replaceable callbacks, one for reports and one for
 * saved books. Connecting swaps the stored function and returns the previous one; a report with
 * none connected does nothing.
 */
#include "book/mensajes.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

std::string textoMensajes;
std::string carpetaLibro;

namespace {

ReceptorMensajes &receptor() {
    static ReceptorMensajes r;
    return r;
}

AvisoLibroGuardado &avisoGuardado() {
    static AvisoLibroGuardado a;
    return a;
}

}  // namespace

ReceptorMensajes conectarReceptorMensajes(ReceptorMensajes nuevo) { return std::exchange(receptor(), std::move(nuevo)); }

void comunicarMensaje(ClaseMensaje clase, const std::string &texto) {
    if (receptor()) receptor()(clase, texto.c_str());
}

AvisoLibroGuardado conectarAvisoLibroGuardado(AvisoLibroGuardado nuevo) {
    return std::exchange(avisoGuardado(), std::move(nuevo));
}

void avisarLibroGuardado(const char *ruta) {
    if (avisoGuardado()) avisoGuardado()(ruta ? ruta : "");
}

std::string formatearTexto(const char *formato, ...) {
    va_list args;
    va_start(args, formato);
    va_list copia;
    va_copy(copia, args);
    // Measuring uses up the argument list, so it runs on the copy and args stays fresh for the
    // second pass.
    int n = std::vsnprintf(nullptr, 0, formato, copia);
    va_end(copia);
    std::string texto;
    if (n > 0) {
        // One extra byte takes the NUL, cut off again below.
        texto.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(texto.data(), texto.size(), formato, args);
        texto.resize(static_cast<size_t>(n));
    }
    va_end(args);
    return texto;
}
