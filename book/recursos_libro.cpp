/*
 * Gathers the files that a book's records point at, or copies them to another folder, handling
 * paths as CP1252 text and turning them into UTF-8 for std::filesystem and chdir. Object files are
 * reached through the property table of the object's kind, so one loop serves images, HTML pages
 * and videos. A path read from a record passes an existence test, then copiarFichero, and in the
 * collecting operations a setter then stores the new path. Relative paths depend on the working
 * folder, which is shared by the whole process, so EnCarpeta and fallarEn take care of going back.
 */
#include "book/recursos_libro.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "book/fichero_atomico.h"
#include "book/descripcion_propiedad.h"
#include "book/mensajes.h"
#include "engine/files.h"
#include "engine/source.h"
#include "engine/text.h"
#include "engine/text_lines.h"

namespace {

namespace fs = std::filesystem;

const char *const kCarpetaDatos = "datos";
const char *const kCarpetaInclude = "datos/include";
// Begins with the quote that closes the file name and ends with the one that opens the page name,
// so callers put the two names directly around it.
const char *const kDelFondo = "\" perteneciente al fondo de la página \""_cp;

// Adds a separator only where one is missing. An empty folder gives the bare name, which is then
// relative to the working folder.
std::string unir(const std::string &carpeta, const char *nombre) {
    if (carpeta.empty() || carpeta.back() == SEPARADOR_RUTA) return carpeta + nombre;
    return carpeta + SEPARADOR_RUTA + nombre;
}

bool existe(const std::string &ruta) { return wFileExists(ruta.c_str()); }

fs::path rutaSistema(const std::string &rutaCp) { return fs::path(wCp1252ToUtf8(rutaCp)); }

// The error_code overload makes an unreadable or absent path answer false instead of throwing.
bool esCarpeta(const std::string &rutaCp) {
    std::error_code ec;
    return !rutaCp.empty() && fs::is_directory(rutaSistema(rutaCp), ec);
}

// A folder of the working folder, created with the permissions the umask allows.
bool asegurarCarpeta(const char *carpeta) {
    // Tested first because create_directory answers false for a folder that is already there,
    // which would look like a failure.
    if (esCarpeta(carpeta)) return true;
    std::error_code ec;
    return fs::create_directory(rutaSistema(carpeta), ec) && !ec;
}

// Copies a file whole; the target is replaced only once the copy is complete. A source
// that is the target itself is already in place. A target whose file name is empty, "."
// or ".." is refused, so nothing is written outside the folder the caller chose.
bool copiarFichero(const std::string &origen, const std::string &destino) {
    const char *nombre = nombreFicheroRuta(destino.c_str());
    if (!*nombre || std::strcmp(nombre, ".") == 0 || std::strcmp(nombre, "..") == 0) return false;
    if (origen.empty()) return false;
    // The resolved text is a buffer this function must free, so it is copied into a string before
    // wMemFree.
    char *resuelto = wFileResolvePath(origen.c_str());
    const std::string fuente = resuelto;
    wMemFree(resuelto);
    std::error_code ec;
    // Compares the files themselves, so two spellings of one path count as the same file. A target
    // that does not exist yet gives false or an error, and both lead on to the copy.
    if (fs::equivalent(rutaSistema(fuente), rutaSistema(destino), ec) && !ec) return true;
    std::string bytes;
    // The whole file is held in memory, and a failed read stops before the write, so the target is
    // not touched.
    return wReadFile(fuente, bytes) && escribirFicheroEntero(destino, bytes);
}

void informar(const std::string &linea) { textoMensajes += linea; }

std::string lineaCopiado(const char *origen) { return std::string("Copiado: \"") + origen + "\"\n"; }

// The working folder as a CP1252 text ("" when it cannot be known).
std::string carpetaTrabajo() {
    std::error_code ec;
    fs::path actual = fs::current_path(ec);
    return ec ? std::string() : wUtf8ToCp1252(actual.string());
}

// An empty folder is refused without calling chdir. A change here affects relative paths in the
// whole process, not just in this module.
bool entrarEn(const std::string &carpeta) {
    return !carpeta.empty() && chdir(wCp1252ToUtf8(carpeta).c_str()) == 0;
}

// The working folder is made `carpeta` while the object lives and put back when it goes.
class EnCarpeta {
public:
    // Members are initialised in the order they are declared, so anterior_ must stay declared
    // before dentro_: the other way round it would record the folder just entered.
    explicit EnCarpeta(const std::string &carpeta) : anterior_(carpetaTrabajo()), dentro_(entrarEn(carpeta)) {}
    ~EnCarpeta() {
        if (!anterior_.empty()) entrarEn(anterior_);
    }
    // A copy would put the working folder back a second time, at the end of its own life.
    EnCarpeta(const EnCarpeta &) = delete;
    EnCarpeta &operator=(const EnCarpeta &) = delete;
    bool dentro() const { return dentro_; }

private:
    std::string anterior_;
    bool dentro_;
};

// The file fields of an object, in the order every operation visits them: the path-valued
// keys of its kind in the book format's order (image 1 and 2; button 1 to 3; the HTML page;
// the video).
std::vector<const DescripcionPropiedad *> camposFichero(const RegistroObjeto *objeto) {
    std::vector<const DescripcionPropiedad *> r;
    // The kind of the block is compared with that of the object because estTipoObjeto keeps the
    // earlier block when the new kind has none, and the table's readers would then meet the wrong
    // block.
    if (!objeto || !objeto->propiedades || objeto->propiedades->tipoBloque != objeto->tipo) return r;
    // The result points at the table's own entries, so it relies on that table outliving it.
    for (const DescripcionPropiedad &campo : propiedadesDeTipo(objeto->tipo))
        if (!campo.contar && campo.valor == TipoValor::Fichero) r.push_back(&campo);
    return r;
}

std::string leerCampo(const RegistroObjeto *objeto, const DescripcionPropiedad *campo) {
    ValorClave v;
    campo->leer(*objeto, 1, v);
    return v.textos[0].c_str();
}

void fijarCampo(RegistroLibro &libro, RegistroObjeto *objeto, const DescripcionPropiedad *campo, const std::string &ruta) {
    ValorClave v;
    v.textos[0] = ruta.c_str();
    campo->fijar(libro, objeto, v);
}

// Its false becomes the callers' 0, so leaving the folder and failing fit in one return. An empty
// folder leaves the working folder as it is.
bool fallarEn(const std::string &carpetaRetorno) {
    entrarEn(carpetaRetorno);
    return false;
}

// Entry i of a resource list collected into a folder: copied unless its target exists,
// then replaced by the target. False after the failure line.
bool recogerEntrada(ListaTextos &lista, int i, const char *carpeta) {
    const std::string origen = lista.obt(i);
    const std::string destino = unir(carpeta, nombreFicheroRuta(origen.c_str()));
    // A file already in the folder is kept without comparing contents. On a second run the entry
    // already names its target, so nothing is copied and the list keeps the same path.
    if (!existe(destino)) {
        if (!copiarFichero(origen, destino)) {
            informar("Problemas copiando...\"" + origen + "\" en " + destino + "\n");
            return false;
        }
        informar(lineaCopiado(origen.c_str()));
    }
    lista.reemplazar(i, destino.c_str());
    return true;
}

}  // namespace

bool copiarFicheroRecurso(const std::string &origen, const std::string &destino) { return copiarFichero(origen, destino); }

int subirElementoLista(ListaTextos &lista, int n) {
    // Position 1 has nothing above it. With three entries, n = 3 swaps 2 and 3, while n = 1 and n
    // = 4 answer 0.
    if (n < 2 || n > lista.cantidad()) return 0;
    lista.intercambiar(n - 1, n);
    return 1;
}

int bajarElementoLista(ListaTextos &lista, int n) {
    // The last entry cannot go down, and an empty list refuses any n because its count is 0.
    if (n < 1 || n >= lista.cantidad()) return 0;
    lista.intercambiar(n, n + 1);
    return 1;
}

int copiarRecursosObjeto(RegistroLibro &libro, RegistroObjeto *objeto, const char *carpetaDestino) {
    const std::string carpeta = carpetaDestino ? carpetaDestino : "";
    for (const DescripcionPropiedad *campo : camposFichero(objeto)) {
        const std::string ruta = leerCampo(objeto, campo);
        if (ruta.empty()) continue;
        if (!carpeta.empty()) {
            // The whole path is kept, not just the file name: "datos/a.png" with folder "gal"
            // becomes a.png inside gal/datos.
            fijarCampo(libro, objeto, campo, unir(carpeta, ruta.c_str()));
            continue;
        }
        const std::string destino = unir(kCarpetaDatos, nombreFicheroRuta(ruta.c_str()));
        if (!existe(destino)) {
            if (!copiarFichero(ruta, destino)) {
                // This line has no line end of its own: the next report follows on it.
                informar("Problemas copiando...\"" + ruta + "\" perteneciente al objeto \"" +
                         objeto->nombre.c_str() + "\"");
                // Fields handled before this one keep their new paths, so a failure can leave the
                // object partly re-pointed.
                return 0;
            }
            informar(lineaCopiado(ruta.c_str()));
        }
        // Outside the existence test on purpose of the result: a field whose file was already in
        // "datos" must be re-pointed as well.
        fijarCampo(libro, objeto, campo, destino);
    }
    return 1;
}

int gestionarRecursos(RegistroLibro &libro, const char *carpetaRetorno) {
    const std::string retorno = carpetaRetorno ? carpetaRetorno : "";
    // The order matters: create_directory makes one level at a time, so "datos" has to exist
    // before "datos/include".
    for (const char *carpeta : {kCarpetaDatos, kCarpetaInclude}) {
        if (!asegurarCarpeta(carpeta)) {
            informar(std::string("No se ha podido crear la carpeta \"") + carpeta + "\"\n");
            return fallarEn(retorno);
        }
    }
    for (int i = 1; i <= libro.recursosCodigo.cantidad(); ++i)
        if (!recogerEntrada(libro.recursosCodigo, i, kCarpetaInclude)) return fallarEn(retorno);
    for (int i = 1; i <= libro.recursosDatos.cantidad(); ++i)
        if (!recogerEntrada(libro.recursosDatos, i, kCarpetaDatos)) return fallarEn(retorno);
    for (RegistroPagina *pagina : libro.paginas) {
        if (!pagina->fondo.vacia()) {
            // The path is copied out first because estFondoPagina replaces the record's text
            // further down, after origen has served the copy and the reports.
            const std::string origen = pagina->fondo.c_str();
            const std::string destino = unir(kCarpetaDatos, nombreFicheroRuta(origen.c_str()));
            if (!existe(destino)) {
                if (!copiarFichero(origen, destino)) {
                    informar("Problemas al copiar el fichero \"" + origen + kDelFondo + pagina->nombre.c_str() + "\"\n");
                    return fallarEn(retorno);
                }
                informar(lineaCopiado(origen.c_str()));
            }
            libro.estFondoPagina(pagina, destino.c_str());
        }
        // The empty folder selects the collecting mode of copiarRecursosObjeto.
        for (RegistroObjeto *objeto : pagina->objetos)
            if (!copiarRecursosObjeto(libro, objeto, "")) return fallarEn(retorno);
    }
    // On success carpetaRetorno is not entered, and the working folder is still the one the caller
    // set.
    return 1;
}

int gestionarRecursosEnCarpetaLibro(RegistroLibro &libro) {
    EnCarpeta enLibro(carpetaLibro);
    // Outside the book folder, "datos" would be made in another folder: nothing is done.
    if (!enLibro.dentro()) return 0;
    // On failure this goes back to carpetaLibro, and the destructor of enLibro then returns to the
    // folder the caller was in.
    return gestionarRecursos(libro, carpetaLibro.c_str());
}

int copiarFicherosInclude(const RegistroLibro &libro, const char *carpetaDestino) {
    const std::string carpeta = carpetaDestino ? carpetaDestino : "";
    if (!esCarpeta(carpeta)) return 0;
    for (int i = 1; i <= libro.recursosCodigo.cantidad(); ++i) {
        std::string origen = libro.recursosCodigo.obt(i);
        const std::string destino = unir(carpeta, nombreFicheroRuta(origen.c_str()));
        // The entry is tried as written, then inside carpetaLibro. Missing from both, it ends the
        // operation with 0, and the files copied before it stay in the target folder.
        if (!existe(origen)) {
            origen = unir(carpetaLibro, origen.c_str());
            if (!existe(origen)) return 0;
        }
        copiarFichero(origen, destino);  // its outcome is not part of the answer
    }
    return 1;
}

int verificarFicherosObjeto(RegistroLibro &libro, RegistroObjeto *objeto, const char *carpetaDestino, int modo) {
    const std::string carpeta = carpetaDestino ? carpetaDestino : "";
    for (const DescripcionPropiedad *campo : camposFichero(objeto)) {
        const std::string ruta = leerCampo(objeto, campo);
        if (ruta.empty()) continue;
        if (!existe(ruta)) {
            comunicarMensaje(ClaseMensaje::ErrorRecurso, "El fichero \"" + ruta + "\" perteneciente al objeto \"" +
                                                             objeto->nombre.c_str() + "\" no existe");
            return 0;
        }
        // A failed copy answers 0 without a message, unlike a missing file.
        if (!copiarFichero(ruta, unir(carpeta, nombreFicheroRuta(ruta.c_str())))) return 0;
        // The bare name fits a book that sits beside its copies: "datos/a.png" becomes "a.png".
        if (modo == 1) fijarCampo(libro, objeto, campo, nombreFicheroRuta(ruta.c_str()));
    }
    return 1;
}

int verificarFicheros(RegistroLibro &libro, const char *carpetaDestino) {
    const std::string carpeta = carpetaDestino ? carpetaDestino : "";
    if (!esCarpeta(carpeta)) return 0;
    const std::string &destino = carpeta;
    EnCarpeta enLibro(carpetaLibro);
    for (RegistroPagina *pagina : libro.paginas) {
        if (!pagina->fondo.vacia()) {
            const std::string fondo = pagina->fondo.c_str();
            if (!existe(fondo)) {
                comunicarMensaje(ClaseMensaje::ErrorRecurso, "El fichero \"" + fondo +
                                                                 kDelFondo + pagina->nombre.c_str() + "\" no existe");
                return 0;
            }
            if (!copiarFichero(fondo, unir(destino, nombreFicheroRuta(fondo.c_str())))) return 0;
        }
        // Mode 0 keeps the object's fields as they are, so the book still points at its own files
        // after the export.
        for (RegistroObjeto *objeto : pagina->objetos)
            if (verificarFicherosObjeto(libro, objeto, destino.c_str(), 0) != 1) return 0;
    }
    for (int i = 1; i <= libro.recursosDatos.cantidad(); ++i) {
        std::string dato = libro.recursosDatos.obt(i);
        if (dato.empty()) continue;
        if (!existe(dato)) {
            dato = unir(carpetaLibro, dato.c_str());
            if (!existe(dato)) {
                // By now dato holds the path joined to carpetaLibro, so the message shows the last
                // place searched.
                comunicarMensaje(ClaseMensaje::ErrorRecurso,
                                 "El fichero \"" + dato + "\" de la lista de recursos de datos no existe");
                return 0;
            }
        }
        if (!copiarFichero(dato, unir(destino, nombreFicheroRuta(dato.c_str())))) return 0;
    }
    return 1;
}
