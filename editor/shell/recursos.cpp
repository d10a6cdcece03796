/*
 * Prepares the book's resource folders, copies listed libraries into them and runs resource
 * management. The folders must be made before libraries are imported, because the copy goes to
 * "datos/include" and the import does not create it. Results come back as codes or counts, and the
 * management run leaves its report in textoMensajes.
 */
#include "editor/shell/recursos.h"

#include <filesystem>
#include <vector>

#include "book/mensajes.h"
#include "book/recursos_libro.h"
#include "book/registro_libro.h"
#include "book/rutas.h"
#include "engine/memory.h"
#include "engine/text.h"
#include "engine/text_lines.h"

namespace fs = std::filesystem;

namespace {

fs::path rutaSistema(const std::string &rutaCp) { return fs::path(wCp1252ToUtf8(rutaCp)); }

bool esCarpeta(const std::string &rutaCp) {
    std::error_code e;
    return fs::is_directory(rutaSistema(rutaCp), e);
}

bool asegurarCarpeta(const std::string &rutaCp) {
    if (esCarpeta(rutaCp)) return true;
    std::error_code e;
    // create_directory makes one level only, which is why "datos" is made before "datos/include".
    return fs::create_directory(rutaSistema(rutaCp), e) && !e;
}

std::string normalizada(const std::string &ruta) {
    char *n = normalizarRuta(ruta.c_str());
    // Copied before the buffer is released; normalizarRuta's result belongs to the caller.
    std::string r = n;
    wMemFree(n);
    return r;
}

}  // namespace

CarpetasRecursos prepararCarpetasRecursos(const std::string &carpetaLibro) {
    if (!asegurarCarpeta(carpetaLibro + "datos")) return CarpetasRecursos::SinDatos;
    if (!asegurarCarpeta(carpetaLibro + "datos/include")) return CarpetasRecursos::SinInclude;
    return CarpetasRecursos::Hechas;
}

int importarLibrerias(RegistroLibro &libro, const std::string &carpetaLibro, const std::string &configuracion) {
    std::vector<std::string> lineas;
    if (!wReadTextLines(configuracion, lineas)) return 0;
    const size_t barra = configuracion.rfind(SEPARADOR_RUTA);
    const std::string carpetaConf = barra == std::string::npos ? std::string() : configuracion.substr(0, barra + 1);
    // With "/libros/libs.conf" and a folder "/libros/libzs", the line "graf/uno.lib" is read from
    // "/libros/libzs/graf/uno.lib" and stored as "datos/include/uno.lib". Two lines ending in the
    // same file name share that destination, and the later copy stays.
    const std::string base = esCarpeta(carpetaConf + "libzs") ? carpetaConf + "libzs/" : carpetaConf;
    int copiadas = 0;
    for (const std::string &linea : lineas) {
        const std::string ruta = normalizada(linea);
        if (ruta.empty()) continue;
        const std::string origen = ruta.front() == SEPARADOR_RUTA ? ruta : base + ruta;
        const std::string relativa = std::string("datos/include/") + nombreFicheroRuta(ruta.c_str());
        // Only a library that was copied is added to the book, so a failed line leaves no
        // reference behind.
        if (!copiarFicheroRecurso(origen, carpetaLibro + relativa)) continue;
        libro.agregarRecursoCodigo(relativa.c_str());
        ++copiadas;
    }
    return copiadas;
}

int gestionarRecursosLibro(RegistroLibro &libro) {
    // Emptied first, so the report holds this run's messages alone.
    textoMensajes.clear();
    if (!gestionarRecursosEnCarpetaLibro(libro)) return 0;
    textoMensajes += "Gestión de recursos finalizada con éxito."_cp;
    return 1;
}
