/*
 * Defines the shared texts; the current folder falls back to "." when getcwd fails.
 */
#include "editor/common/estado_editor.h"

#include <unistd.h>

#include "engine/text.h"

std::string carpetaAplicacion;
std::string textoEstado;
std::string rutaLibro;

std::string carpetaActual() {
    char actual[4096];
    return getcwd(actual, sizeof actual) ? wUtf8ToCp1252(actual) : std::string(".");
}
