/*
 * Moves a single object between a page and a file of its own. Export renames and adjusts a copy
 * and then serializes that copy, so the object in the book stays as it was. Import lets the book
 * reader append to the page, then names the new object and settles its resources. A step that
 * fails ends the work early with false or null.
 */
#include "editor/editing/exportacion.h"

#include <cstdio>
#include <memory>

#include "book/lector_libro.h"
#include "book/recursos_libro.h"
#include "engine/text.h"

namespace {

std::string sinFinal(std::string t) {
    while (!t.empty() && (t.back() == ' ' || t.back() == '\n' || t.back() == '\r' || t.back() == '\t')) t.pop_back();
    return t;
}

struct CerrarFichero {
    void operator()(std::FILE *f) const { std::fclose(f); }
};

}  // namespace

std::string carpetaDeRuta(const std::string &ruta) {
    // "/tmp/exp/foto1" gives "/tmp/exp", while a bare "foto1" gives an empty folder.
    const size_t p = ruta.find_last_of("/\\");
    return p == std::string::npos ? std::string() : ruta.substr(0, p);
}

std::string ficheroDeRuta(const std::string &ruta) {
    const size_t p = ruta.find_last_of("/\\");
    return p == std::string::npos ? ruta : ruta.substr(p + 1);
}

std::string textoObjetoExportado(const RegistroLibro &libro, const RegistroObjeto *copia) {
    return sinFinal("<file>\n" + sinFinal(libro.serializarObjeto(copia, FORMA_CARPETA)) + "\n<endfile>");
}

bool exportarObjetoAFichero(RegistroLibro &libro, const RegistroPagina *pagina, int n, const std::string &ruta,
                            const std::string &carpeta) {
    std::unique_ptr<RegistroObjeto> copia = libro.copiarObjeto(pagina, n);
    if (!copia) return false;
    // An existing file is never replaced: the file is created only when it does not exist.
    std::unique_ptr<std::FILE, CerrarFichero> f(std::fopen(wCp1252ToUtf8(ruta).c_str(), "wbx"));
    if (!f) return false;
    // Name and paths have to be settled before the text is made, because it is serialized from
    // this same copy.
    copia->nombre = "0";
    verificarFicherosObjeto(libro, copia.get(), carpeta.c_str(), 1);
    const std::string texto = textoObjetoExportado(libro, copia.get());
    return std::fwrite(texto.data(), 1, texto.size(), f.get()) == texto.size();
}

RegistroObjeto *importarObjetoDeFichero(RegistroLibro &libro, RegistroPagina *pagina, const std::string &ruta,
                                        const std::string &nombre) {
    if (!pagina) return nullptr;
    const int antes = libro.obtCantidadObjetos(pagina);
    LectorLibro lector(&libro);
    if (!lector.cargarFichero(ruta.c_str(), false) || !lector.procesar(pagina)) return nullptr;
    // The reader can succeed without adding an object, so a grown count is required too.
    if (libro.obtCantidadObjetos(pagina) <= antes) return nullptr;
    // Objects are numbered from 1, so the new count is also the number of the last one appended.
    RegistroObjeto *o = libro.obtObjeto(pagina, libro.obtCantidadObjetos(pagina));
    libro.estNombreObjeto(pagina, o, nombre.c_str());
    copiarRecursosObjeto(libro, o, carpetaDeRuta(ruta).c_str());
    return o;
}
