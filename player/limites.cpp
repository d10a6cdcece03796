/*
 * Brings page and object sizes within the limits and tells regular files from the rest, reporting
 * through avisarLimite.
 */
#include "player/limites.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "engine/text.h"

namespace {

std::string medida(int64_t ancho, int64_t alto) { return std::to_string(ancho) + " x " + std::to_string(alto); }

}  // namespace

void avisarLimite(const std::string &texto) {
    std::fflush(stdout);
    wConsoleWrite(stderr, "Aviso: " + texto + "\n");
    std::fflush(stderr);
}

void acotarPagina(int32_t &ancho, int32_t &alto) {
    // A 0 x 12000 page becomes 1 x 10000: the lower bound keeps zero or negative sides from
    // reaching the view.
    const int32_t w = std::clamp(ancho, 1, kLadoMaximo), h = std::clamp(alto, 1, kLadoMaximo);
    if (w == ancho && h == alto) return;
    avisarLimite("el libro mide " + medida(ancho, alto) + "; se muestra a " + medida(w, h));
    ancho = w;
    alto = h;
}

void acotarObjeto(const char *nombre, int &ancho, int &alto) {
    // Only the upper bound applies, so a side of 0 or -5 passes unchanged and without a warning.
    const int w = std::min(ancho, kLadoMaximo), h = std::min(alto, kLadoMaximo);
    if (w == ancho && h == alto) return;
    avisarLimite(std::string("el objeto \"") + (nombre ? nombre : "") + "\" mide " + medida(ancho, alto) +
                 "; se muestra a " + medida(w, h));
    ancho = w;
    alto = h;
}

bool ficheroLegible(const std::string &ruta) {
    struct stat st;
    // stat follows symbolic links, so a link to a regular file passes.
    if (ruta.empty() || stat(wCp1252ToUtf8(ruta).c_str(), &st) != 0) return false;
    if (S_ISREG(st.st_mode)) return true;
    // A directory is refused silently.
    if (!S_ISDIR(st.st_mode)) avisarLimite("el fichero \"" + ruta + "\" no es un fichero normal y no se lee");
    return false;
}
