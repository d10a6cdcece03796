// The model builtins on the book and its pages, its files and its resources, and the call
// that every model builtin goes through.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "book/lector_libro.h"
#include "book/mensajes.h"
#include "book/recursos_libro.h"
#include "engine/host.h"
#include "engine/source.h"
#include "engine/text.h"
#include "engine/wstring.h"
#include "player/registro_builtins.h"
#include "player/registro_filas.h"

namespace registro {

namespace {

RegistroLibro *libroActivo = nullptr;

std::string textoArgumento(const wArgs &a, int i) {
    const wCell *c = a.string(i);
    return std::string(wStringChars(c), static_cast<size_t>(wStringLength(c)));
}

// Reads the arguments by the row's kinds, from the first.
void leerArgumentos(const wArgs &a, Llamada &ll) {
    int i = 1;
    for (const char *k = ll.fila.argumentos; *k; ++k) {
        switch (*k) {
        case 't': ll.textos.push_back(textoArgumento(a, i++)); break;
        case 'n': ll.enteros.push_back(a.integer(i++)); break;
        case 'c':
            ll.colores.emplace_back(a.integer(i), a.integer(i + 1), a.integer(i + 2));
            i += 3;
            break;
        case 'f': {
            RegistroFuente f;
            f.puntos = a.integer(i);
            f.estilo = a.integer(i + 1);
            f.peso = a.integer(i + 2);
            f.subrayado = a.integer(i + 3) != 0 ? 1 : 0;
            f.cara = textoArgumento(a, i + 4).c_str();
            ll.fuentes.push_back(std::move(f));
            i += 5;
            break;
        }
        }
    }
}

// ---- Book ----

void crearLibroNuevo(Llamada &ll) {
    ll.libro.limpiar();
    ll.libro.estNombre(ll.t(0));
    ll.libro.estDimensiones(ll.n(0), ll.n(1));
}

void agregarAlScript(CadenaC &script, const char *texto) { script = (std::string(script.c_str()) + texto).c_str(); }

// The file argument of the command line, as given; "" when there was none.
void fuente(Llamada &ll) {
    const char *ruta = wScriptArgs && wPtrArrayCount(wScriptArgs) >= 2
                           ? static_cast<const char *>(wPtrArrayGet(wScriptArgs, 2))
                           : "";
    ll.texto = ruta;
}

// ---- Pages ----

// A new page named `nombre`, at the end or before position n: none when the name is not a
// page name or another page has it, or n is outside 1..count.
void nuevaPagina(Llamada &ll, const char *nombre, std::optional<int> n) {
    if (!nombrePaginaLibre(ll.libro, nombre, nullptr)) return;
    if (n && (*n < 1 || *n > ll.libro.obtCantidadPaginas())) return;
    RegistroPagina *p = n ? ll.libro.insertarPagina(*n) : ll.libro.agregarPagina();
    ll.libro.estNombrePagina(p, nombre);
}

template <int (RegistroLibro::*Fijar)(RegistroPagina *, const char *)>
void textoPagina(Llamada &ll) {
    if (RegistroPagina *p = ll.pagina(0)) (ll.libro.*Fijar)(p, ll.t(1));
}

void agregarScriptPagina(Llamada &ll) {
    if (RegistroPagina *p = ll.pagina(0)) agregarAlScript(p->script, ll.t(1));
}

void estNombrePagina(Llamada &ll) {
    RegistroPagina *p = ll.pagina(0);
    if (p && nombrePaginaLibre(ll.libro, ll.t(1), p)) ll.libro.estNombrePagina(p, ll.t(1));
}

void duplicarPagina(Llamada &ll) {
    RegistroPagina *p = ll.pagina(0);
    if (p && nombrePaginaLibre(ll.libro, ll.t(1), nullptr)) ll.libro.duplicarPagina(ll.t(1), p);
}

void cantidadObjetos(Llamada &ll) {
    RegistroPagina *p = ll.pagina(0);
    ll.numero = p ? static_cast<float>(ll.libro.obtCantidadObjetos(p)) : -1.0f;
}

// ---- Files ----

std::string rutaNormal(const char *ruta) {
    char *normal = normalizarRuta(ruta);
    std::string r = normal;
    wMemFree(normal);
    return r;
}

std::string carpetaTrabajo() {
    char actual[4096];
    const char *cwd = getcwd(actual, sizeof actual);
    return cwd ? wUtf8ToCp1252(cwd) : std::string();
}

// A book in another folder makes that folder the book folder, the script folder and the
// working folder before it is read, as the editor's open does: the reader looks for the
// page files there. A relative path names a file of the current book folder, as the
// reader takes it; so does a bare file name, which changes no folder.
void abrirLibro(Llamada &ll) {
    std::string ruta = rutaNormal(ll.t(0));
    const size_t corte = ruta.rfind(SEPARADOR_RUTA);
    if (corte != std::string::npos) {
        std::string carpeta = ruta.substr(0, corte + 1);
        if (carpeta[0] != SEPARADOR_RUTA)
            carpeta = (carpetaLibro.empty() ? carpetaTrabajo() + SEPARADOR_RUTA : carpetaLibro) + carpeta;
        ruta = carpeta + ruta.substr(corte + 1);
        carpetaLibro = carpeta;
        wMemFree(wScriptFolder);
        wScriptFolder = wCStrDup(carpeta.c_str());
        if (chdir(wCp1252ToUtf8(carpeta).c_str()) != 0) {
            // The read then fails: the book is not there.
        }
    }
    ll.libro.limpiar();
    ll.numero = ll.libro.abrir(ruta.c_str(), false) ? 1.0f : 0.0f;
}

void importarPagina(Llamada &ll) { ll.numero = importarPaginaLibro(ll.libro, ll.t(0), ll.t(1)) ? 1.0f : 0.0f; }

void importarObjeto(Llamada &ll) {
    ll.numero = importarObjetoLibro(ll.libro, ll.t(0), ll.t(1), ll.t(2)) ? 1.0f : 0.0f;
}

// The folder of the path becomes the working folder (left so afterwards); the book file
// and its page files are written there, by their full path, so that a folder that cannot
// be entered fails the save instead of saving into another folder. 1 when every file was
// written.
void guardar(Llamada &ll) {
    std::string ruta = rutaNormal(ll.t(0));
    const size_t corte = ruta.rfind(SEPARADOR_RUTA);
    if (corte != std::string::npos) {
        if (ruta[0] != SEPARADOR_RUTA) ruta = carpetaTrabajo() + SEPARADOR_RUTA + ruta;
        if (chdir(wCp1252ToUtf8(ruta.substr(0, ruta.rfind(SEPARADOR_RUTA) + 1)).c_str()) != 0) {
            // The save below fails: the folder is not there.
        }
    }
    ll.numero = ll.libro.guardar(ruta.c_str(), FORMA_CARPETA, false) ? 1.0f : 0.0f;
}

void gestionarRecursos(Llamada &ll) { ll.numero = static_cast<float>(gestionarRecursosEnCarpetaLibro(ll.libro)); }

constexpr Fila kFilas[] = {
    {"regcrearlibronuevo", "tnn", TIPO_SIN_DEFINIR, crearLibroNuevo},
    {"regcerrarlibro", "", TIPO_SIN_DEFINIR, [](Llamada &ll) { ll.libro.limpiar(); }},
    {"regestdimensioneslibro", "nn", TIPO_SIN_DEFINIR, [](Llamada &ll) { ll.libro.estDimensiones(ll.n(0), ll.n(1)); }},
    {"regestscriptlibro", "t", TIPO_SIN_DEFINIR, [](Llamada &ll) { ll.libro.estScript(ll.t(0)); }},
    {"regagregarscriptlibro", "t", TIPO_SIN_DEFINIR, [](Llamada &ll) { agregarAlScript(ll.libro.script, ll.t(0)); }},
    // name, value, type
    {"regagregarvarlibro", "ttt", TIPO_SIN_DEFINIR, [](Llamada &ll) { ll.libro.agregarVariable(ll.t(0), ll.t(2), ll.t(1)); }},
    {"regagregarreccodigo", "t", TIPO_SIN_DEFINIR, [](Llamada &ll) { ll.libro.agregarRecursoCodigo(ll.t(0)); }},
    {"regagregarrecdato", "t", TIPO_SIN_DEFINIR, [](Llamada &ll) { ll.libro.agregarRecursoDato(ll.t(0)); }},
    {"regfuente", "", TIPO_SIN_DEFINIR, fuente},

    {"regagregarpag", "t", TIPO_SIN_DEFINIR, [](Llamada &ll) { nuevaPagina(ll, ll.t(0), std::nullopt); }},
    {"reginsertarpag", "tn", TIPO_SIN_DEFINIR, [](Llamada &ll) { nuevaPagina(ll, ll.t(0), ll.n(0)); }},
    {"regduplicarpag", "tt", TIPO_SIN_DEFINIR, duplicarPagina},
    {"regeliminarpag", "t", TIPO_SIN_DEFINIR, [](Llamada &ll) { ll.libro.eliminarPagina(ll.t(0)); }},
    {"regestnombrepag", "tt", TIPO_SIN_DEFINIR, estNombrePagina},
    {"regestscriptpag", "tt", TIPO_SIN_DEFINIR, textoPagina<&RegistroLibro::estScriptPagina>},
    {"regagregarscriptpag", "tt", TIPO_SIN_DEFINIR, agregarScriptPagina},
    // page, value, type, name
    {"regagregarvarpag", "tttt", TIPO_SIN_DEFINIR,
     [](Llamada &ll) {
         if (RegistroPagina *p = ll.pagina(0)) ll.libro.agregarVariablePagina(p, ll.t(3), ll.t(2), ll.t(1));
     }},
    {"regestfondopag", "tt", TIPO_SIN_DEFINIR, textoPagina<&RegistroLibro::estFondoPagina>},
    {"regestfondosostenidopag", "tn", TIPO_SIN_DEFINIR,
     [](Llamada &ll) {
         if (RegistroPagina *p = ll.pagina(0)) ll.libro.estFondoHeredablePagina(p, ll.n(0));
     }},
    {"regcambiarpospag", "tt", TIPO_SIN_DEFINIR, [](Llamada &ll) { ll.libro.cambiarPosicionPagina(ll.t(0), ll.t(1)); }},
    {"regobtcantidadobj", "t", TIPO_SIN_DEFINIR, cantidadObjetos},

    {"regabrirlibro", "t", TIPO_SIN_DEFINIR, abrirLibro},
    {"regimportarpag", "tt", TIPO_SIN_DEFINIR, importarPagina},
    {"regimportarobj", "ttt", TIPO_SIN_DEFINIR, importarObjeto},
    {"regguardar", "t", TIPO_SIN_DEFINIR, guardar},
    {"reggestionarrecursos", "", TIPO_SIN_DEFINIR, gestionarRecursos},
};

}  // namespace

RegistroObjeto *Llamada::objeto() const {
    RegistroPagina *p = pagina(0);
    RegistroObjeto *o = libro.obtObjeto(p, libro.buscarObjeto(p, t(1)));
    if (!o || (fila.tipo != TIPO_SIN_DEFINIR && o->tipo != fila.tipo)) return nullptr;
    return o;
}

void ejecutarFila(const Fila &fila) {
    wArgs a;
    Llamada ll{*libroActivo, fila, {}, {}, {}, {}, {}, {}};
    leerArgumentos(a, ll);
    fila.hacer(ll);
    wStackDropCells(wStackHeight() - a.base);
    if (ll.numero) wStackPushNumber(*ll.numero);
    if (ll.texto) wStackPushBytes(ll.texto->data(), static_cast<int32_t>(ll.texto->size()));
}

void vincularFilasLibro() { vincularFilas<kFilas>(); }

}  // namespace registro

void escribirMensajeLibro(ClaseMensaje, const char *texto) {
    std::string linea = texto ? texto : "";
    if (linea.empty() || linea.back() != '\n') linea += '\n';
    std::fflush(stdout);
    wConsoleWrite(stderr, linea);
}

void vincularBuiltinsRegistro(RegistroLibro &libro) {
    registro::libroActivo = &libro;
    registro::vincularFilasLibro();
    registro::vincularFilasObjeto();
}
