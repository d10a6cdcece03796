#include "player/texto_ayuda.h"

#include <string_view>

#include "engine/text.h"

// The bytes of texto_ayuda.txt, put here at build time (cmake/incrustar.cmake).
extern const unsigned char kTextoAyudaUtf8[];
extern const unsigned long kTextoAyudaUtf8_tamano;

const std::string &textoAyuda() {
    static const std::string texto = wUtf8ToCp1252(std::string_view(reinterpret_cast<const char *>(kTextoAyudaUtf8), kTextoAyudaUtf8_tamano));
    return texto;
}
