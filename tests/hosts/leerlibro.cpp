// leerlibro [-d] book-file
//
// The book reader alone, as a program: opens a book (its book file and page files, or with
// -d a scrambled single file) and prints how many pages and objects it read. Exit code 0
// when it opened, 1 after a report (the reader's messages on standard error). Used by the
// book tests and by the benchmark's memory figures; it is not installed.
#include <cstdio>
#include <cstring>

#include "book/mensajes.h"
#include "book/registro_libro.h"
#include "engine/text.h"

int main(int argc, char **argv) {
    const bool descodificar = argc > 2 && std::strcmp(argv[1], "-d") == 0;
    if (argc < 2 || (descodificar && argc < 3)) {
        std::fputs("uso: leerlibro [-d] fichero-de-libro\n", stderr);
        return 2;
    }
    conectarReceptorMensajes([](ClaseMensaje, const char *texto) { wConsoleWrite(stderr, std::string(texto) + "\n"); });
    RegistroLibro libro;
    if (!libro.abrir(wUtf8ToCp1252(argv[descodificar ? 2 : 1]).c_str(), descodificar)) return 1;
    int objetos = 0;
    for (int i = 1; i <= libro.obtCantidadPaginas(); ++i) objetos += libro.obtCantidadObjetos(libro.obtPagina(i));
    std::printf("paginas %d objetos %d\n", libro.obtCantidadPaginas(), objetos);
    return 0;
}
