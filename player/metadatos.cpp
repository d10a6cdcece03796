/*
 * Composes the metadata text from the engine's symbol table and the event catalogue, finds the
 * folder for it and writes it out. One pass over the symbols sorts them by kind into separate
 * strings, which are then joined in the file's section order with their case mapped. The symbols
 * must therefore exist before textoMetadatos runs. guardarMetadatos takes the finished text and
 * reports failure through its return value.
 */
#include "player/metadatos.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "book/catalogo_eventos.h"
#include "book/descripcion_tipo.h"
#include "engine/memory.h"
#include "engine/symbol.h"
#include "engine/text.h"
#include "player/texto_ayuda.h"

namespace {

// Rows of the event catalogue that the file lists: the row of every kind that offers events
// (a group offers none), in code order, and the page's; the application's is not listed.
std::vector<int> filasListadas() {
    std::vector<int> filas;
    for (const DescripcionTipo &d : descripcionesTipos())
        if (CatalogoEventos::contarEventos(d.filaEventos) > 0) filas.push_back(d.filaEventos);
    filas.push_back(FILA_EVENTOS_PAGINA);
    return filas;
}

// Member slots hold symbol numbers stored in pointers, not addresses, so each is converted back
// and looked up in the table.
const wSymbol *simbolo(const void *numero) {
    return wSymbolAt(static_cast<int32_t>(wPtrToInt(numero)));
}

bool esDeToolkit(const char *nombre) { return std::strncmp(nombre, "wx", 2) == 0; }

// Case mapping as the C library does it (LC_CTYPE stays "C": ASCII letters only).
std::string enMinusculas(std::string s) {
    wCStrLower(s.data());
    return s;
}

std::string enMayusculas(std::string s) {
    // The cast to unsigned char matters: CP1252 bytes above 127 may be negative as char, which
    // toupper does not accept.
    for (char &c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

void anadirMetodo(std::string &linea, const wSymbol *metodo) {
    ((linea += metodo->name) += '@') += metodo->paramText;
    linea += '@';
}

// Section 4's line of a builtin class: its own methods, then its direct superclass's,
// all of them but the constructor and the finalizer.
std::string lineaClase(const wSymbol *clase) {
    // A class "a" with a method "b" taking "x" gives "a@b@x@"; a method without parameters still
    // leaves its empty field, so names and parameters keep alternating.
    std::string linea = clase->name;
    linea += '@';
    if (const wPtrArray *m = clase->members)
        for (int i = 0; i < m->count; ++i) anadirMetodo(linea, simbolo(m->slots[i]));
    // A superclass number of 0 means there is none.
    const wSymbol *base = clase->superclass ? wSymbolAt(clase->superclass) : nullptr;
    if (base && base->members && !esDeToolkit(base->name)) {
        // The constructor and finalizer are skipped only here; the class's own list goes out
        // whole.
        for (int i = 0; i < base->members->count; ++i) {
            const wSymbol *metodo = simbolo(base->members->slots[i]);
            if (std::strcmp(metodo->name, "finalize") == 0 || std::strcmp(metodo->name, "new") == 0) continue;
            anadirMetodo(linea, metodo);
        }
    }
    return linea + '\n';
}

bool escribirTodo(int fd, const std::string &texto) {
    size_t hecho = 0;
    while (hecho < texto.size()) {
        // write may take only part of the text, so each round goes on from the bytes already
        // written, and an interrupted call is repeated.
        ssize_t n = write(fd, texto.data() + hecho, texto.size() - hecho);
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure too, since retrying without progress could loop for ever.
        if (n <= 0) return false;
        hecho += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::string textoMetadatos() {
    std::string claves, constantes, nombresRutinas, clases, rutinas;
    std::unordered_set<std::string> rutinasListadas;
    // Symbol numbers start at 1, and a number may have no symbol.
    for (int32_t n = 1; n <= wSymbolCount(); ++n) {
        const wSymbol *s = wSymbolAt(n);
        if (!s) continue;
        switch (s->kind) {
        case W_KIND_KEYWORD: (claves += s->name) += "?1 "; break;
        case W_KIND_PREDEFINED: (constantes += s->name) += "?3 "; break;
        case W_KIND_BUILTIN:
            // Builtin methods belong to their class and are listed with it.
            if (s->parent != wGlobalScope) break;
            (nombresRutinas += s->name) += "?2 ";
            // A repeated name is added again to the list of names above, but only its first
            // parameter text is kept here.
            if (rutinasListadas.insert(s->name).second) (((rutinas += s->name) += '@') += s->paramText) += '\n';
            break;
        case W_KIND_BUILTIN_CLASS:
            if (!esDeToolkit(s->name)) clases += lineaClase(s);
            break;
        default: break;
        }
    }

    std::string filas;
    for (int fila : filasListadas()) {
        filas += std::to_string(fila);
        // Events within a row count from 1; evento turns the position into the index of the name
        // table.
        for (int k = 1; k <= CatalogoEventos::contarEventos(fila); ++k)
            (filas += '@') += nombresEventos[static_cast<size_t>(CatalogoEventos::evento(fila, k))];
        filas += '\n';
    }

    std::string eventos;
    for (int e = 0; e < NUM_LISTAS_EVENTOS; ++e)
        (((eventos += nombresEventos[static_cast<size_t>(e)]) += '@') += parametrosEventos[static_cast<size_t>(e)]) += '\n';

    std::string t;
    // The first three sections are single lines without an end of their own, hence the extra line
    // break before "#"; the later ones already end each line with one.
    t += enMinusculas(claves) + "\n#\n";
    t += enMayusculas(constantes) + "\n#\n";
    t += enMinusculas(nombresRutinas) + "\n#\n";
    t += enMinusculas(clases) + "#\n";
    t += enMinusculas(filas) + "#\n";
    // No "#" follows the events: the routines come straight after them.
    t += enMinusculas(eventos);
    t += enMinusculas(rutinas) + "#\n";
    t += textoAyuda();
    return t;
}

std::string rutaMetadatos(const char *programa) {
    std::string ruta = programa ? programa : "";
    size_t corte = ruta.rfind('/');
    std::string carpeta;
    if (corte != std::string::npos) {
        carpeta = ruta.substr(0, corte + 1);
    } else {
        // Found through PATH: the folder is the running executable's, not the current one.
        char exe[4096];
        // readlink adds no terminating zero, so the text is built from the returned length.
        ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
        std::string propio = n > 0 ? wUtf8ToCp1252(std::string_view(exe, static_cast<size_t>(n))) : "";
        size_t c = propio.rfind('/');
        if (c != std::string::npos) carpeta = propio.substr(0, c + 1);
    }
    // From "/home/a", the program "bin/p" gives "/home/a/bin/datamet". An empty folder, left when
    // the executable's path could not be read, becomes the current one.
    if (carpeta.empty() || carpeta.front() != '/') {
        char actual[4096];
        std::string cwd = getcwd(actual, sizeof actual) ? wUtf8ToCp1252(actual) : "";
        if (cwd.empty() || cwd.back() != '/') cwd += '/';
        carpeta = cwd + carpeta;
    }
    return carpeta + "datamet";
}

int guardarMetadatos(const std::string &ruta) {
    // The text is complete before the old file is removed.
    const std::string texto = textoMetadatos();
    const std::string sistema = wCp1252ToUtf8(ruta);
    unlink(sistema.c_str());
    // With O_EXCL the open succeeds only if it creates the file, so whatever appears at the path
    // after the unlink is not overwritten.
    int fd = open(sistema.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    bool hecho = fd >= 0 && escribirTodo(fd, texto);
    // A delayed write error may show only at close, so that counts as failure as well.
    if (fd >= 0 && close(fd) != 0) hecho = false;
    if (!hecho) {
        // Only a file created here is removed; when open failed, whatever stands at the path
        // stays.
        if (fd >= 0) unlink(sistema.c_str());
        wConsoleWrite(stderr, "No se puede escribir el fichero de metadatos \"" + ruta + "\"\n");
        return 1;
    }
    return 0;
}
