// The script services that reach outside the book: the class `zsbiblioteca` (a native shared
// library loaded by name, its functions found and called), the readers `int`, `str` and
// `doub` of what such a call returned (nativo.cpp), the one file listing of the runtime, the
// file name of a path, file dates and the environment. File names and environment texts
// cross to the system as UTF-8, and come back as CP1252.
#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <wx/dir.h>
#include <wx/dynlib.h>
#include <wx/log.h>

#include "engine/text.h"
#include "player/texto_wx.h"
#include "runtime/classes/enlace.h"
#include "runtime/classes/miembros.h"
#include "runtime/classes/nativo.h"

namespace {

// ---- zsbiblioteca ----

// A loaded library (none when loading failed) and the boxes of the arguments its functions
// were given, which live as long as it does.
struct Biblioteca {
    wxDynamicLibrary libreria;
    CajasNativas cajas;
};

void bibliotecaNueva() {
    Metodo m;
    auto b = std::make_unique<Biblioteca>();
    {
        // A library that cannot be loaded leaves the holder without a handle, silently.
        wxLogNull sinRegistro;
        b->libreria.Load(aWx(m.texto(1)), wxDL_NOW | wxDL_QUIET);
    }
    m.enlazar(b.release());
    m.sinResultado();
}

void bibliotecaSimbolo() {
    Metodo m;
    Biblioteca &b = m.yo<Biblioteca>();
    void *direccion = nullptr;
    if (b.libreria.IsLoaded()) {
        wxLogNull sinRegistro;
        bool hallado = false;
        direccion = b.libreria.GetSymbol(aWx(m.texto(1)), &hallado);
        if (!hallado) direccion = nullptr;
    }
    m.sinResultado();
    apilarValorNativo(direccion);
}

// The function, then up to eleven arguments: the first ten are passed, an eleventh is
// boxed and dropped; places the script did not fill are null.
void bibliotecaEjecutar() {
    Metodo m;
    Biblioteca &b = m.yo<Biblioteca>();
    void *funcion = direccionNativa(m.celda(1));
    void *argumentos[kArgumentosNativos] = {};
    for (int i = 2; i <= m.cuenta() && i <= kArgumentosNativos + 2; ++i) {
        void *caja = b.cajas.caja(m.celda(i), i);
        if (i - 2 < kArgumentosNativos) argumentos[i - 2] = caja;
    }
    void *resultado = llamarNativa(funcion, argumentos);
    m.sinResultado();
    apilarValorNativo(resultado);
}

}  // namespace

const MiembroClase kMiembrosBiblioteca[] = {
    {"finalize", liberarNativo<Biblioteca>, 0, 0, ""},
    {"new", bibliotecaNueva, 1, 0, "nombre as string"},
    {"obtsimbolo", bibliotecaSimbolo, 1, 0, "simbolo as string"},
    {"ejecutar", bibliotecaEjecutar, 1, 11, "funcion as object, ..."},
    {},
};

const MiembroClase kLectoresNativos[] = {
    {"int", rutinaInt, 1, 0, ""},
    {"str", rutinaStr, 1, 0, ""},
    {"doub", rutinaDoub, 1, 0, ""},
    {},
};

namespace {

// ---- files and environment ----

std::string alSistema(std::string_view cp1252) { return wCp1252ToUtf8(cp1252); }

std::string delSistema(std::string_view bytes) {
    return wIsValidUtf8(bytes) ? wUtf8ToCp1252(bytes) : std::string(bytes);
}

// The runtime's one listing: the folder being read, as the script wrote it, and its reader.
struct Listado {
    std::string carpeta;
    std::unique_ptr<wxDir> dir;
};
Listado listado;

// The folder, a "/" unless it ends in one, and the name.
std::string entradaListada(const wxString &nombre) {
    std::string r = listado.carpeta;
    if (r.empty() || r.back() != '/') r += '/';
    return r + deWx(nombre);
}

void buscarPrimerFichero() {
    Metodo m;
    const std::string ruta(m.texto(1));
    const size_t barra = ruta.rfind('/');
    std::string carpeta = barra == std::string::npos ? "." : barra == 0 ? "/" : ruta.substr(0, barra);
    const std::string patron = barra == std::string::npos ? ruta : ruta.substr(barra + 1);
    listado = Listado{};
    wxString nombre;
    {
        wxLogNull sinRegistro;
        auto dir = std::make_unique<wxDir>();
        if (wxDir::Exists(aWx(carpeta)) && dir->Open(aWx(carpeta))) {
            listado.carpeta = std::move(carpeta);
            const bool hay = dir->GetFirst(&nombre, aWx(patron), wxDIR_FILES | wxDIR_DIRS);
            listado.dir = std::move(dir);
            if (hay) return m.devolverTexto(entradaListada(nombre));
        }
    }
    m.devolverTexto("");
}

void buscarProximoFichero() {
    Metodo m;
    wxString nombre;
    if (listado.dir && listado.dir->IsOpened() && listado.dir->GetNext(&nombre))
        return m.devolverTexto(entradaListada(nombre));
    // After the last entry the listing is over.
    listado = Listado{};
    m.devolverTexto("");
}

void ficheroDeRuta() {
    Metodo m;
    const std::string_view ruta = m.texto(1);
    const size_t barra = ruta.rfind('/');
    m.devolverTexto(barra == std::string_view::npos ? ruta : ruta.substr(barra + 1));
}

void obtVarAmbiente() {
    Metodo m;
    const char *valor = std::getenv(alSistema(m.texto(1)).c_str());
    m.devolverTexto(valor ? delSistema(valor) : std::string());
}

void estVarAmbiente() {
    Metodo m;
    const std::string nombre = alSistema(m.texto(1));
    const std::string valor = alSistema(m.texto(2));
    m.devolverBandera(!nombre.empty() && ::setenv(nombre.c_str(), valor.c_str(), 1) == 0);
}

void eliminarVarAmbiente() {
    Metodo m;
    const std::string nombre = alSistema(m.texto(1));
    m.devolverBandera(!nombre.empty() && ::unsetenv(nombre.c_str()) == 0);
}

void fechaModificacionFichero() {
    Metodo m;
    struct stat estado {};
    const bool leido = ::stat(alSistema(m.texto(1)).c_str(), &estado) == 0;
    m.sinResultado();
    wStackPushDateTime(leido ? static_cast<wTime>(estado.st_mtime) : -1);
}

}  // namespace

const MiembroClase kFicherosEntorno[] = {
    {"builtin_getenvvalue", obtVarAmbiente, 1, 1, ""},
    {"zsobtvarambiente", obtVarAmbiente, 1, 1, "nombre as string"},
    {"zsestvarambiente", estVarAmbiente, 2, 2, "nombre as string, valor as variant"},
    {"zseliminarvarambiente", eliminarVarAmbiente, 1, 1, "nombre as string"},
    {"zsfechamodificacionfichero", fechaModificacionFichero, 1, 1, "fichero as string"},
    {"zsficheroderuta", ficheroDeRuta, 1, 1, "ruta as string"},
    {"zsbuscarprimerfichero", buscarPrimerFichero, 1, 1, "ruta as string"},
    {"zsbuscarproximofichero", buscarProximoFichero, 0, 0, "ruta as string"},
    {},
};
