/*
 * Brings one page file into a book in separate steps that share no state. A trial read accepts or
 * refuses the file, its name is cut from the path, and its text is rebuilt around that name. Once
 * the page has been read into the real book, its file references are tested and, where needed,
 * pointed at the source folder. That last step changes the book through its setters, so it needs
 * the page's objects already loaded.
 */
#include "editor/shell/importacion.h"

#include <sys/stat.h>

#include "book/lector_libro.h"
#include "book/registro_libro.h"
#include "engine/text.h"

namespace {

bool esFichero(const std::string &rutaCp) {
    struct stat st;
    return stat(wCp1252ToUtf8(rutaCp).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The path as it should be stored after an import; the same path when nothing changes.
std::string resuelta(const char *ruta, const std::string &origen) {
    const std::string r = ruta ? ruta : "";
    // A file found from the working folder wins over one in the source folder. With origin
    // "/dos/", "fotos/a.png" becomes "/dos/fotos/a.png" only when it is missing here and present
    // there; missing in both, it stays as written.
    if (r.empty() || esFichero(r) || !esFichero(origen + r)) return r;
    return origen + r;
}

std::string minusculasAscii(std::string s) {
    for (char &c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

bool esFicheroPagina(const std::string &ruta) {
    RegistroLibro prueba;
    return importarPaginaLibro(prueba, ruta.c_str(), "importada") && prueba.obtCantidadPaginas() == 1;
}

std::string nombrePaginaDeFichero(const std::string &ruta) {
    const size_t p = ruta.rfind('/');
    return minusculasAscii(p == std::string::npos ? ruta : ruta.substr(p + 1));
}

std::string renombrarFicheroPagina(const std::string &bytes, const std::string &nombre) {
    size_t inicio = 0;
    // Passes three line ends: in "a\nb\nc\nviejo\r\n" `inicio` ends at 6, the "v".
    for (int linea = 1; linea < 4; ++linea) {
        const size_t fin = bytes.find('\n', inicio);
        if (fin == std::string::npos) return std::string();
        inicio = fin + 1;
    }
    size_t fin = bytes.find('\n', inicio);
    if (fin == std::string::npos) fin = bytes.size();
    // A "\r" before the line end belongs to the ending, so it is kept; `fin > inicio` keeps the
    // test inside the fourth line when that line is empty.
    const size_t finTexto = fin > inicio && bytes[fin - 1] == '\r' ? fin - 1 : fin;
    return bytes.substr(0, inicio) + nombre + bytes.substr(finTexto);
}

void resolverRecursosPagina(RegistroLibro &libro, RegistroPagina *pagina, const std::string &origen) {
    if (!pagina) return;
    libro.estFondoPagina(pagina, resuelta(pagina->fondo.c_str(), origen).c_str());
    for (int n = 1; n <= libro.obtCantidadObjetos(pagina); ++n) {
        RegistroObjeto *o = libro.obtObjeto(pagina, n);
        if (auto *p = o->propiedadesDe<PropiedadesImagen>()) {
            libro.estImagen1Imagen(o, resuelta(p->imagen1.c_str(), origen).c_str());
            libro.estImagen2Imagen(o, resuelta(p->imagen2.c_str(), origen).c_str());
        } else if (auto *b = o->propiedadesDe<PropiedadesBoton>()) {
            libro.estImagen1Boton(o, resuelta(b->imagen1.c_str(), origen).c_str());
            libro.estImagen2Boton(o, resuelta(b->imagen2.c_str(), origen).c_str());
            libro.estImagen3Boton(o, resuelta(b->imagen3.c_str(), origen).c_str());
        } else if (auto *h = o->propiedadesDe<PropiedadesHtml>()) {
            libro.estPaginaHtml(o, resuelta(h->pagina.c_str(), origen).c_str());
        } else if (auto *v = o->propiedadesDe<PropiedadesVideo>()) {
            libro.estFicheroVideo(o, resuelta(v->video.c_str(), origen).c_str());
        }
    }
}
