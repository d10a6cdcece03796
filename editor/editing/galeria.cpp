/*
 * Builds and parses the short text descriptions of gallery items and gathers those of a folder
 * into a list. The two writers put the fields in the same order in which the parser takes them
 * back, so a change to one side needs the same change on the other. Folder reading sorts the files
 * first, which fixes the order of the items and, through it, that of the categories.
 */
#include "editor/editing/galeria.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "book/descripcion_propiedad.h"
#include "book/descripcion_tipo.h"
#include "editor/editing/exportacion.h"
#include "engine/text.h"

namespace {

// Lines of a description made on Windows hold backslashes.
std::string normalizada(std::string ruta) {
    std::replace(ruta.begin(), ruta.end(), '\\', '/');
    return ruta;
}

}  // namespace

const char *categoriaGaleria(int32_t tipo) {
    const DescripcionTipo *d = buscarDescripcionTipo(tipo);
    return d && d->categoriaGaleria ? d->categoriaGaleria : "Otros objetos";
}

std::string descripcionObjetoGaleria(const std::string &item, int32_t tipo, const char *imagen1) {
    // A kind that stores a first picture shows it.
    const bool conImagen = buscarPropiedad(tipo, K_IMAGEN1) != nullptr;
    // Item "b1" with picture "C:\img\a.png" gives "/b1/a.png"; a kind without that property gets
    // two blanks. The null check is needed because a std::string cannot be built from null.
    const std::string vista = conImagen ? "/" + item + "/" + ficheroDeRuta(imagen1 ? imagen1 : "") : "  ";
    return std::string(categoriaGaleria(tipo)) + "\n" + item + "\n" + vista + "\n/" + item + "/" + item + "\nobj\n";
}

std::string descripcionPaginaGaleria(const std::string &item, const std::string &pagina) {
    // The preview line stays empty, but its line break must remain or the file would be read as
    // the preview.
    return "Páginas\n"_cp + item + "\n\n/" + item + "/" + pagina + "\npag\n";
}

ElementoGaleria leerDescripcionGaleria(const std::string &texto) {
    std::istringstream in(texto);
    std::string lineas[5];
    for (std::string &l : lineas) {
        if (!std::getline(in, l)) break;
        // Files are opened in binary, so a Windows line ending leaves its carriage return here;
        // kept, it would make "obj" compare unequal.
        if (!l.empty() && l.back() == '\r') l.pop_back();
    }
    return {lineas[0], lineas[1], normalizada(lineas[2]), normalizada(lineas[3]), lineas[4]};
}

std::vector<ElementoGaleria> leerElementosGaleria(const std::string &carpeta) {
    namespace fs = std::filesystem;
    std::vector<fs::path> ficheros;
    std::error_code ec;
    // The error code keeps iteration from throwing: a folder that cannot be opened gives an empty
    // list, and a later failure keeps what was found.
    for (fs::directory_iterator it(wCp1252ToUtf8(carpeta), ec), fin; !ec && it != fin; it.increment(ec))
        if (it->path().extension() == ".ini" && it->is_regular_file(ec)) ficheros.push_back(it->path());
    std::sort(ficheros.begin(), ficheros.end(),
              [](const fs::path &a, const fs::path &b) { return a.filename().native() < b.filename().native(); });
    std::vector<ElementoGaleria> elementos;
    for (const fs::path &p : ficheros) {
        std::ifstream in(p, std::ios::binary);
        if (!in) continue;
        std::ostringstream texto;
        texto << in.rdbuf();
        elementos.push_back(leerDescripcionGaleria(texto.str()));
    }
    return elementos;
}

std::vector<std::string> categoriasGaleria(const std::vector<ElementoGaleria> &elementos) {
    std::vector<std::string> r;
    for (const ElementoGaleria &e : elementos)
        if (std::find(r.begin(), r.end(), e.categoria) == r.end()) r.push_back(e.categoria);
    return r;
}

// A 300 x 100 picture in a 150 x 146 control gives 150 x 100.
PuntoLienzo tamanoVistaPrevia(int w, int h, int W, int H) { return {std::min(w, W), std::min(h, H)}; }
