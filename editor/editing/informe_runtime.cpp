/*
 * Prepares the command lines for running the runtime and classifies what it leaves on its error
 * stream. Both readers first pass the raw bytes through the same trimming and conversion, so they
 * search and store converted text. The preview reader then looks for a failing line and its
 * origin, while the assistant reader looks for a reload request.
 */
#include "editor/editing/informe_runtime.h"

#include "editor/editing/copia_runtime.h"
#include "engine/error.h"
#include "engine/text.h"

const char *const MARCA_LINEA_FALLIDA = "line->->";
const char *const MARCA_ORIGEN = wOriginMarker;
const char *const MARCA_RECARGA = "<>r<>";

namespace {

// A report of this many characters or fewer is no report (an empty one when the author
// closed the runtime, or noise).
constexpr size_t kInformeMinimo = 30;

// The folder without its final "/" (the root stays "/").
std::string sinSeparador(std::string carpeta) {
    while (carpeta.size() > 1 && carpeta.back() == '/') carpeta.pop_back();
    return carpeta;
}

}  // namespace

std::vector<std::string> argumentosVistaPrevia(const std::string &carpeta, const std::string &nombreLibro,
                                               int pagina) {
    // Page 4 is passed as "-4", in an argument of its own.
    return {rutaCopiaRuntime(carpeta), "-i", "-pag", std::string("-").append(std::to_string(pagina)), "-p",
            conSeparador(carpeta) + nombreLibro + ".qbk"};
}

std::vector<std::string> argumentosAyudante(const std::string &carpeta, const std::string &ayudante,
                                            const std::string &rutaLibro) {
    return {rutaCopiaRuntime(carpeta), conSeparador(carpeta) + ayudante, sinSeparador(carpeta), rutaLibro};
}

std::string recortarInforme(std::string_view bytes) {
    if (bytes.size() > MAX_INFORME) bytes = bytes.substr(0, MAX_INFORME);
    const size_t nulo = bytes.find('\0');
    // A cut may fall after two bytes of a three-byte character: dropping 0 or 1 bytes leaves
    // invalid text, dropping 2 makes it valid. If no attempt succeeds, the bytes are returned
    // unconverted.
    if (nulo != std::string_view::npos) bytes = bytes.substr(0, nulo);
    // A cut inside a character leaves up to three bytes of it at the end.
    for (size_t quitar = 0; quitar <= 3 && quitar < bytes.size(); ++quitar) {
        const std::string_view parte = bytes.substr(0, bytes.size() - quitar);
        if (wIsValidUtf8(parte)) return wUtf8ToCp1252(parte);
    }
    return std::string(bytes);
}

InformeVistaPrevia leerInformeVistaPrevia(std::string_view bytes) {
    InformeVistaPrevia r;
    std::string texto = recortarInforme(bytes);
    // The length is measured after conversion, so an accented letter counts once although it takes
    // two bytes in UTF-8.
    if (texto.size() <= kInformeMinimo) return r;
    const size_t marca = texto.find(MARCA_LINEA_FALLIDA);
    if (marca == std::string::npos) {
        r.clase = ClaseInforme::Texto;
        r.texto = std::move(texto);
        return r;
    }
    const size_t inicio = marca + std::string_view(MARCA_LINEA_FALLIDA).size();
    const size_t fin = texto.find('\n', inicio);
    r.clase = ClaseInforme::Error;
    // Without a line break, the failing line runs to the end of the report.
    r.lineaFallida = texto.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
    // The origin counts only whole: a report cut inside its line gives none.
    const std::string_view marcaOrigen(MARCA_ORIGEN);
    // fin + 1 may equal the text's size, which compare accepts; it then finds no marker.
    if (fin != std::string::npos && texto.compare(fin + 1, marcaOrigen.size(), marcaOrigen) == 0) {
        const size_t desde = fin + 1 + marcaOrigen.size();
        const size_t hasta = texto.find('\n', desde);
        if (hasta != std::string::npos) r.origen = texto.substr(desde, hasta - desde);
    }
    // The pieces must be cut out before the text is moved into the result.
    r.antesDeMarca = texto.substr(0, marca);
    r.texto = std::move(texto);
    return r;
}

InformeAyudante leerInformeAyudante(std::string_view bytes) {
    InformeAyudante r;
    std::string texto = recortarInforme(bytes);
    if (texto.empty()) return r;
    // A reload request wins over any other output, and that output is dropped. The search sees the
    // trimmed report, so a marker beyond MAX_INFORME has no effect.
    if (texto.find(MARCA_RECARGA) != std::string::npos) {
        r.clase = ClaseInforme::Recarga;
        return r;
    }
    r.clase = ClaseInforme::Error;
    r.texto = std::move(texto);
    return r;
}
