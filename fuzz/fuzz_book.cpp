// Fuzz target: bytes -> book reader.
//
// Each input is read twice:
//  - as a folder-form book: the input is cut at form feeds (0x0C); the first piece becomes
//    "libro.qbk" and every later piece a page file whose name is the piece's first line
//    (letters, digits, ".", "_" and "-" only), so that "#listapaginas" finds files to load;
//  - whole, as a scrambled single-file book.
// A book that opens is then written in both forms and the written folder form read again,
// and its program text is generated, so that the writer and the program generator see
// every shape the reader accepts.
//
// Reports and engine errors (a missing include file) are expected outcomes. Everything
// lives in the process's work folder (carpeta_fuzz.h), emptied before each input.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz/carpeta_fuzz.h"
#include "book/codificar.h"
#include "engine/error.h"
#include "book/formato.h"
#include "book/lector_libro.h"
#include "engine/memory.h"
#include "book/mensajes.h"
#include "book/origen_codigo.h"
#include "book/registro_libro.h"
#include "engine/source.h"
#include "book/texto_programa.h"

namespace fs = std::filesystem;

namespace {

fs::path carpetaTrabajo;  // the book's folder: what the input writes
fs::path carpetaSalida;   // what the writer writes
fs::path carpetaInicial;  // the working folder the fuzzer started in

void escribir(const fs::path &ruta, std::string_view bytes) {
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void vaciar(const fs::path &carpeta) {
    std::error_code ec;
    for (const auto &e : fs::directory_iterator(carpeta, ec)) fs::remove_all(e.path(), ec);
}

// A page file name taken from the first line of a piece; "" when it is not usable.
std::string nombreFichero(std::string_view linea) {
    if (linea.empty() || linea.size() > 64 || linea == "." || linea == "..") return {};
    for (char c : linea) {
        const bool bueno = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '_' || c == '-';
        if (!bueno) return {};
    }
    return std::string(linea);
}

// Every folder the reader may have moved into is set again for the next read.
void prepararLectura(const fs::path &carpeta) {
    textoMensajes.clear();
    carpetaLibro = carpeta.string() + "/";
    if (chdir(carpeta.c_str()) != 0) std::abort();
}

void ejercitarLibro(RegistroLibro &libro) {
    vaciar(carpetaSalida);
    const std::string salida = (carpetaSalida / "salida.qbk").string();
    if (libro.guardar(salida.c_str(), FORMA_CARPETA, false)) {
        RegistroLibro otra;
        prepararLectura(carpetaSalida);
        otra.abrir("salida.qbk", false);
    }
    libro.guardar((carpetaSalida / "unico").c_str(), FORMA_FICHERO_UNICO, true);

    // The program text; include files are loaded through the engine, which raises a file
    // error for a missing one.
    prepararLectura(carpetaTrabajo);
    wSourceInit();
    TextoPrograma programa(&libro);
    try {
        programa.generar();
    } catch (const wError &) {
    }
    if (programa.obtCantidadLineas() > 0) {
        reiniciarOrigenCodigo();
        libro.buscarOrigenCodigo(programa.obtLinea(programa.obtCantidadLineas()));
        // A line in the middle, through the origin it was generated with.
        const int n = programa.obtCantidadLineas() / 2 + 1;
        reiniciarOrigenCodigo();
        libro.buscarOrigenCodigo(programa.obtLinea(n), programa.obtOrigen(n));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    carpetaInicial = fs::current_path();
    const fs::path raiz = carpetaDeProcesoFuzz("tarvo-fuzz-libro");
    carpetaTrabajo = raiz / "libro";
    carpetaSalida = raiz / "salida";
    fs::create_directories(carpetaTrabajo);
    fs::create_directories(carpetaSalida);
    // Reports are dropped: nothing is connected.
    conectarReceptorMensajes({});
    wSourceInit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string_view entrada(reinterpret_cast<const char *>(data), size);
    vaciar(carpetaTrabajo);

    // ---- Folder form ----
    size_t inicio = entrada.find('\f');
    escribir(carpetaTrabajo / "libro.qbk", entrada.substr(0, inicio));
    while (inicio != std::string_view::npos) {
        const size_t fin = entrada.find('\f', inicio + 1);
        std::string_view pieza = entrada.substr(inicio + 1, fin == std::string_view::npos ? fin : fin - inicio - 1);
        const size_t salto = pieza.find('\n');
        const std::string nombre = nombreFichero(pieza.substr(0, salto));
        if (!nombre.empty() && salto != std::string_view::npos) escribir(carpetaTrabajo / nombre, pieza.substr(salto + 1));
        inicio = fin;
    }
    {
        RegistroLibro libro;
        prepararLectura(carpetaTrabajo);
        if (libro.abrir("libro.qbk", false)) ejercitarLibro(libro);
    }

    // ---- Scrambled single file ----
    escribir(carpetaTrabajo / "unico", entrada);
    {
        RegistroLibro libro;
        prepararLectura(carpetaTrabajo);
        if (libro.abrir("unico", true)) ejercitarLibro(libro);
    }

    textoMensajes.clear();
    carpetaLibro.clear();
    wScriptFolder = static_cast<char *>(wMemFree(wScriptFolder));
    // The reader moved into the book's folder; libFuzzer writes its corpus by relative paths.
    if (chdir(carpetaInicial.c_str()) != 0) std::abort();
    return 0;
}
