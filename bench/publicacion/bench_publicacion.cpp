// Times the two publishing jobs that grow with the book: finding the script that holds a
// failing line of a preview's report (a 200-page book with 2,000 object scripts, the line in
// the last one), and binding a 200-page book with 300 data resources (the whole bind, and
// the scrambled "pro" alone, so that the copies' disk time shows as the difference).
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "book/formato.h"
#include "book/mensajes.h"
#include "book/origen_codigo.h"
#include "book/registro_libro.h"
#include "editor/editing/encuadernado.h"
#include "editor/editing/informe_runtime.h"

namespace {

namespace fs = std::filesystem;
using Reloj = std::chrono::steady_clock;

// The double count keeps fractions of a millisecond, which a single search may need.
double ms(Reloj::time_point desde) {
    return std::chrono::duration<double, std::milli>(Reloj::now() - desde).count();
}

// Writes the page and object numbers into each of the six assignments, so that a line's text
// belongs to one object of the book. For page 200 and object 10 the last one reads "x5 = 200 * 10
// + 5" after two spaces.
std::string scriptObjeto(int p, int o) {
    std::string s;
    for (int l = 0; l < 6; ++l)
        s += "  x" + std::to_string(l) + " = " + std::to_string(p) + " * " + std::to_string(o) + " + " + std::to_string(l) + "\n";
    return "sub click_o" + std::to_string(o) + "()\n" + s + "end sub\n";
}

// Expects an empty book, since its pages are added to whatever is there. Object names start again
// at o1 on each page, so only the page and the object together tell two scripts apart.
void llenar(RegistroLibro &libro, int paginas, int objetosPorPagina) {
    libro.estNombre("grande");
    libro.estDimensiones(800, 600);
    libro.estScript("dim total as integer\n");
    for (int p = 1; p <= paginas; ++p) {
        RegistroPagina *pagina = libro.agregarPagina();
        libro.estNombrePagina(pagina, ("p" + std::to_string(p)).c_str());
        libro.estScriptPagina(pagina, "sub pageenter()\n  total = total + 1\nend sub\n");
        for (int o = 1; o <= objetosPorPagina; ++o) {
            RegistroObjeto *objeto = libro.crearObjeto(pagina);
            libro.estTipoObjeto(objeto, 1);
            libro.estNombreObjeto(pagina, objeto, ("o" + std::to_string(o)).c_str());
            libro.iniciarObjeto(objeto, 10 * o, 10, 80, 30);
            libro.estScriptObjeto(objeto, scriptObjeto(p, o).c_str());
        }
    }
}

}  // namespace

// Runs the two measurements in turn under one temporary folder, each on a book of its own.
int main() {
    // The process id keeps two runs at the same time out of each other's folder.
    const fs::path raiz = fs::temp_directory_path() / ("bench-publicacion-" + std::to_string(::getpid()));
    fs::create_directories(raiz / "libro");
    fs::create_directories(raiz / "aplicacion");

    {
        RegistroLibro libro;
        llenar(libro, 200, 10);
        // The failing line must match, spaces included, what scriptObjeto writes for page 200,
        // object 10 and l = 5. A change to either text needs the same change in the other.
        const std::string informe = "[Error]\nNo se puede indexar\n>  x5 = 200 * 10 + 5\nline->->  x5 = 200 * 10 + 5\n";
        const int vueltas = 50;
        const auto t = Reloj::now();
        int encontrados = 0;
        for (int i = 0; i < vueltas; ++i) {
            const InformeVistaPrevia r = leerInformeVistaPrevia(informe);
            reiniciarOrigenCodigo();
            // Cleared in each round, so that a search that finds nothing cannot count the result
            // of the round before.
            origenPagina = origenObjeto = origenLinea = -1;
            libro.buscarOrigenCodigo(r.lineaFallida.c_str());
            // Adds 1 only when both numbers match, so a full score is 50 of 50.
            encontrados += origenPagina == 200 && origenObjeto == 10;
        }
        std::printf("failing line in 200 pages, 2000 object scripts: %.3f ms a search (%d/%d found in the last object)\n",
                    ms(t) / vueltas, encontrados, vueltas);
    }

    {
        // The book's folder, current as while a book is open.
        carpetaLibro = (raiz / "libro").string() + "/";
        // The data files are written here and added to the book by bare name.
        fs::current_path(raiz / "libro");
        RegistroLibro libro;
        llenar(libro, 200, 10);
        for (int r = 1; r <= 300; ++r) {
            const std::string nombre = "dato" + std::to_string(r) + ".txt";
            // The temporary stream closes at the end of the statement, so the file is complete
            // before its resource is added. The letter goes round the alphabet: r = 300 gives 300
            // % 26 = 14, an "o".
            std::ofstream(raiz / "libro" / nombre) << std::string(2048, 'a' + r % 26);
            libro.agregarRecursoDato(nombre.c_str());
        }
        std::ofstream(raiz / "aplicacion" / "larran") << std::string(200000, 'l');
        std::ofstream(raiz / "aplicacion" / "run") << std::string(2000000, 'r');

        // The book and its files are ready by now, so making them counts in neither time.
        auto t = Reloj::now();
        libro.guardar((raiz / "pro-solo").string().c_str(), FORMA_FICHERO_UNICO, true);
        const double pro = ms(t);
        t = Reloj::now();
        int mensajes = 0;
        // Ordinary messages are only counted; the other two callbacks print to stderr, which
        // leaves stdout to the results.
        const AvisosEncuadernado avisos{[&](const std::string &) { ++mensajes; },
                                        [](const std::string &m) { std::fprintf(stderr, "%s\n", m.c_str()); },
                                        [](const char *m) { std::fprintf(stderr, "%s\n", m); }};
        const bool hecho = encuadernar(libro, {raiz.string(), "atado", SISTEMA_LINUX},
                                       (raiz / "aplicacion").string() + "/", avisos);
        const double todo = ms(t);
        // The last figure is a difference between two separate runs, so it carries the noise of
        // both.
        std::printf("bind of 200 pages, 2000 objects, 300 resources: %.1f ms in all (%s, %d messages); "
                    "\"pro\" alone %.1f ms, so copies and folders %.1f ms\n",
                    todo, hecho ? "bound" : "FAILED", mensajes, pro, todo - pro);
    }
    // Leaves the book's folder first, so that the process does not stay in a directory that has
    // been deleted.
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(raiz);
    return 0;
}
