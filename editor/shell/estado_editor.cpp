/*
 * Defines three global strings, empty until some other code sets them.
 */
#include "editor/shell/estado_editor.h"

std::string carpetaAplicacion;
std::string textoEstado;
std::string rutaLibro;
