#include "book/lector_libro.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "engine/builtin_table.h"
#include "book/codificar.h"
#include "book/descripcion_propiedad.h"
#include "book/mensajes.h"
#include "engine/source.h"
#include "engine/text.h"
#include "engine/text_lines.h"

namespace {


std::string unirRuta(const std::string &carpeta, const std::string &nombre) {
    if (carpeta.empty() || carpeta.back() == SEPARADOR_RUTA) return carpeta + nombre;
    return carpeta + SEPARADOR_RUTA + nombre;
}

// The folder part of a path, with its separator; "" when the path names no folder.
std::string carpetaDe(const std::string &ruta) {
    size_t p = ruta.rfind(SEPARADOR_RUTA);
    return p == std::string::npos ? std::string() : ruta.substr(0, p + 1);
}

// Relative paths of a book name files of its folder: for the reader, for the engine's
// include files and for the files a script opens.
void entrarEnCarpetaLibro() {
    wScriptFolder = static_cast<char *>(wMemFree(wScriptFolder));
    if (carpetaLibro.empty()) return;
    wScriptFolder = wCStrDup(carpetaLibro.c_str());
    if (chdir(wCp1252ToUtf8(carpetaLibro).c_str()) != 0) {
        // Not fatal: the reader also joins relative paths with the folder itself.
    }
}

const char *const kNoRegistrado = "Sección o elemento no registrado\n"_cp;

// Whether a file stays inside its folder: a file that is no symbolic link does; a link
// must lead to a file of that folder or of one under it. A link that leads nowhere is
// refused like one that leads outside.
bool dentroDeSuCarpeta(const std::string &ruta) {
    const std::string sistema = wCp1252ToUtf8(ruta);
    struct stat st;
    if (lstat(sistema.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    const std::string carpeta = carpetaDe(ruta);
    char *destino = realpath(sistema.c_str(), nullptr);
    char *base = realpath(carpeta.empty() ? "." : wCp1252ToUtf8(carpeta).c_str(), nullptr);
    bool dentro = false;
    if (destino && base) {
        std::string prefijo = base;
        if (prefijo.back() != '/') prefijo += '/';
        dentro = std::strncmp(destino, prefijo.c_str(), prefijo.size()) == 0;
    }
    std::free(destino);
    std::free(base);
    return dentro;
}

// A page file named in "#listapaginas" (one name component), in the folder of the book file:
// both paths the loader may open (as joined, and inside the book's folder) stay inside.
bool paginaDentroDeCarpeta(const std::string &carpeta, const std::string &nombre) {
    const std::string ruta = unirRuta(carpeta, nombre);
    return dentroDeSuCarpeta(ruta) && (carpetaLibro.empty() || dentroDeSuCarpeta(unirRuta(carpetaLibro, ruta)));
}

}  // namespace

LectorLibro::LectorLibro(RegistroLibro *libro) : libro_(libro) {}

// ---- Lines ----

void LectorLibro::soltarLineas() {
    bloques_.clear();
    bloques_.shrink_to_fit();
    cantidadLineas_ = 0;
    cursor_ = {};
    lineaActual_ = 0;
}

namespace {

// The line before the NUL at `fin` in its block: it starts after the NUL before it, or at
// the block's start (a line holds no NUL).
const char *lineaQueAcabaEn(const char *inicio, const char *fin) {
    while (fin > inicio && fin[-1] != '\0') --fin;
    return fin;
}

}  // namespace

const char *LectorLibro::obtLinea(int n) const {
    if (n < 1 || n > cantidadLineas_) return "";
    // The walk asks for the line it stands on or one beside it: the cursor steps there.
    Cursor &c = cursor_;
    if (c.numero == n) return c.texto;
    if (c.numero == 0) c = {1, 0, 0, ""};
    while (c.numero < n) {
        ++c.numero;
        if (++c.linea >= bloques_[c.bloque].count) {
            ++c.bloque;
            c.linea = 0;
        }
    }
    while (c.numero > n) {
        --c.numero;
        if (c.linea > 0) {
            --c.linea;
        } else {
            c.linea = bloques_[--c.bloque].count - 1;
        }
    }
    c.texto = bloques_[c.bloque].lines[c.linea];
    return c.texto;
}

const char *LectorLibro::siguienteLinea() {
    if (lineaActual_ < cantidadLineas()) ++lineaActual_;
    return obtLinea(lineaActual_);
}

const char *LectorLibro::lineaAnterior() {
    if (lineaActual_ > 1) --lineaActual_;
    return obtLinea(lineaActual_);
}

std::string LectorLibro::quitarFinLinea(const char *texto) {
    std::string s = texto ? texto : "";
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}

std::string LectorLibro::leerValor() {
    // One walk forward: the lines are joined as they are met.
    std::string bloque;
    int fin = lineaActual_ + 1;
    for (; fin <= cantidadLineas(); ++fin) {
        const char *linea = obtLinea(fin);
        if (esEtiqueta(linea)) break;
        bloque += linea;
    }
    if (fin - 1 > lineaActual_) lineaActual_ = fin - 1;
    return bloque;
}

// ---- Loading ----

bool LectorLibro::cargarFichero(const char *ruta, bool descodificar) {
    entrarEnCarpetaLibro();
    std::string camino = ruta ? ruta : "";
    // The file is read as one block of lines, each ending in its LF, with the list of
    // where each starts: the walk steps from line to line by it.
    wTextBlock bloque;
    if (!wReadTextLines(camino, bloque, 0, wLineList::Listed)) {
        if (carpetaLibro.empty()) return false;
        camino = unirRuta(carpetaLibro, camino);
        if (!wReadTextLines(camino, bloque, 0, wLineList::Listed)) return false;
    }
    ruta_ = camino;
    // The scrambler leaves line ends and NULs as they are: the block unscrambles whole.
    if (descodificar) codificarBytes(bloque.bytes.get(), bloque.size, claveLibro, MODO_DESCODIFICAR);

    const char *primera = bloque.bytes.get();
    if (bloque.count > 0 && std::strcmp(primera, tablaEtiquetas[S_FILE]) != 0) {
        comunicarMensaje(ClaseMensaje::ErrorLectura,
                         formatearTexto("No se ha encontrado la sección de inicio del fichero de proyecto \"%s\" "_cp,
                                        ruta_.c_str()));
        return false;
    }
    const char *ultima = bloque.count > 0 ? lineaQueAcabaEn(primera, primera + bloque.size - 1) : "";
    if (bloque.count > 0) {
        cantidadLineas_ += static_cast<int32_t>(bloque.count);
        bloques_.push_back(std::move(bloque));
    }
    if (std::strcmp(ultima, tablaEtiquetas[S_ENDFILE]) != 0) {
        comunicarMensaje(ClaseMensaje::ErrorLectura,
                         formatearTexto("No se ha encontrado la sección de cierre del fichero de proyecto \"%s\" "_cp,
                                        ruta_.c_str()));
        return false;
    }
    return true;
}

// ---- Walking the lines ----

bool LectorLibro::procesar(RegistroPagina *pagina) {
    lineaActual_ = 0;
    seccionActual_ = 0;
    claveActual_ = 0;
    paginaActual_ = nullptr;
    objetoActual_ = nullptr;
    while (lineaActual_ < cantidadLineas()) {
        const int seccion = buscarSeccion(siguienteLinea());
        if (seccion < 0) continue;
        if (seccion == S_PAGINA) {
            paginaActual_ = libro_->agregarPagina();
            objetoActual_ = nullptr;  // an object belongs to the page it was opened in
        } else if (seccion == S_OBJETO) {
            if (pagina) paginaActual_ = pagina;
            if (!paginaActual_) return rechazar();  // no page to put the object in
            objetoActual_ = libro_->crearObjeto(paginaActual_);
        }
        seccionActual_ = seccion;
        if (!procesarSeccion()) return false;
    }
    return true;
}

bool LectorLibro::procesarSeccion() {
    while (lineaActual_ < cantidadLineas()) {
        const char *linea = siguienteLinea();
        if (anotarLineas_) textoMensajes += linea;
        if (std::strcmp(linea, tablaEtiquetas[S_ENDFILE]) == 0) return true;
        const int clave = buscarClave(linea);
        if (clave >= 0) {
            claveActual_ = clave;
            if (!procesarClave(clave)) return false;
        } else if (buscarSeccion(linea) >= 0) {
            lineaAnterior();  // the walk reads the tag again and opens its section
            return true;
        }
        // Any other line is a stray value line: skipped.
    }
    return true;
}

bool LectorLibro::rechazar() {
    comunicarMensaje(ClaseMensaje::ErrorLectura, std::string(kNoRegistrado) + obtLinea(lineaActual_));
    return false;
}

std::string_view LectorLibro::lineaValor() {
    std::string_view linea = siguienteLinea();
    if (!linea.empty() && linea.back() == '\n') linea.remove_suffix(1);
    return linea;
}

void LectorLibro::leerValores(CodificacionValor codificacion, ValorClave &v) {
    // Numbers are read from the line as it stands: its LF ends the digits as its end would.
    auto entero = [this] { return leerEntero(siguienteLinea()); };
    auto color = [&entero] {
        int r = entero();
        int g = entero();
        int b = entero();
        return RegistroColor(r, g, b);  // the low 8 bits of each
    };
    auto fuente = [this, &entero] {
        RegistroFuente f;
        f.puntos = entero();
        f.estilo = entero();
        f.peso = entero();
        f.subrayado = entero() != 0 ? 1 : 0;
        f.cara.copiar(lineaValor());
        f.familia = FUENTE_FAMILIA_DEFECTO;
        return f;
    };
    auto bloqueRecortado = [this] {
        std::string b = leerValor();
        quitarBlancosFinales(b);
        return b;
    };

    using V = CodificacionValor;
    switch (codificacion) {
    case V::Linea:
    case V::Ruta: v.textos[0].copiar(lineaValor()); break;
    case V::Entero: v.enteros[0] = entero(); break;
    case V::DosEnteros:
        v.enteros[0] = entero();
        v.enteros[1] = entero();
        break;
    case V::Color: v.colores[0] = color(); break;
    case V::Fuente: v.fuente = fuente(); break;
    case V::Rotacion:
    case V::Volumen: v.real = leerReal(siguienteLinea()); break;
    case V::Bloque: v.textos[0] = leerValor().c_str(); break;
    case V::BloqueRecortado: v.textos[0] = bloqueRecortado().c_str(); break;
    case V::Variable:
        for (CadenaC &t : v.textos) t.copiar(lineaValor());
        break;
    case V::Celda:
        v.enteros[0] = entero();
        v.enteros[1] = entero();
        v.colores[0] = color();
        v.colores[1] = color();
        v.fuente = fuente();
        v.textos[0] = bloqueRecortado().c_str();
        break;
    case V::Ninguna:
    case V::ListaPaginas:
    case V::Accion: break;
    }
}

bool LectorLibro::leerAccion(int &evento, RegistroAccion &accion) {
    evento = CatalogoEventos::buscarEvento(lineaValorC());
    if (evento < 0) return false;
    const int fila = wBuiltinFind(lineaValorC());
    if (fila < 0) return false;
    // The row, and no parameters yet (what RegistroAccion(fila) holds, without a copy).
    accion.fila = fila;
    accion.numParametros = 0;
    const int maximo = wBuiltinTable[fila].required + wBuiltinTable[fila].optional;
    for (int j = 1; j <= maximo; ++j) {
        // The block ends at the first line that is not "#separador"; that line is read
        // next as it stands (a key, an object ...).
        if (std::strcmp(obtLinea(lineaActual_ + 1), tablaEtiquetas[K_SEPARADOR]) != 0) break;
        siguienteLinea();
        if (j > RegistroAccion::MAX_PARAMETROS) return rechazar();  // more than an action holds
        std::string parametro = leerValor();
        if (!parametro.empty() && parametro.back() == '\n') parametro.pop_back();
        accion.agregarParametro(parametro.c_str());
    }
    return true;
}

bool LectorLibro::cargarListaPaginas() {
    // One list per reader: a page file that named pages again (itself, say) would make
    // the walk load files without end.
    if (listaCargada_) return rechazar();
    listaCargada_ = true;
    const int primero = ficherosPaginas_.cantidad() + 1;
    // Page files live beside the book file that names them.
    const std::string carpeta = carpetaDe(ruta_);
    std::set<std::string> vistas;
    while (lineaActual_ < cantidadLineas()) {
        const char *linea = siguienteLinea();
        if (std::strcmp(linea, tablaEtiquetas[S_ENDFILE]) == 0) break;
        const std::string nombre = quitarFinLinea(linea);
        // A page is a file of the book's folder, named by its page name: nothing else is
        // read (no "../secreto", no link to a file elsewhere), and the report is the same
        // whatever lies outside. Page names are unique in a book.
        if (!nombrePaginaValido(nombre.c_str()) || !paginaDentroDeCarpeta(carpeta, nombre)) {
            comunicarMensaje(ClaseMensaje::ErrorLectura,
                             formatearTexto("Nombre de página no válido en la lista de páginas: \"%s\""_cp, nombre.c_str()));
            return false;
        }
        if (!vistas.insert(nombre).second) {
            comunicarMensaje(ClaseMensaje::ErrorLectura,
                             formatearTexto("Página repetida en la lista de páginas: \"%s\""_cp, nombre.c_str()));
            return false;
        }
        ficherosPaginas_.agregar(nombre.c_str());
    }
    for (int i = primero; i <= ficherosPaginas_.cantidad(); ++i) {
        const char *nombre = ficherosPaginas_.obt(i);
        if (!cargarFichero(unirRuta(carpeta, nombre).c_str(), false)) {
            textoMensajes = std::string("Error en la carga de la página: \""_cp) + nombre + "\"\n";
            comunicarMensaje(ClaseMensaje::ErrorLectura, textoMensajes);
            return false;
        }
    }
    return true;
}

bool LectorLibro::aplicarAObjeto(int clave, const ValorClave &v) {
    const DescripcionPropiedad *p = buscarPropiedadGeneral(clave);
    if (!p) return rechazar();
    return p->fijar(*libro_, objetoActual_, v) != 0;
}

bool LectorLibro::procesarClave(int clave) {
    const DescripcionClave &d = descripcionesClaves[clave];
    const int seccion = seccionActual_;

    if (d.valor == CodificacionValor::ListaPaginas) return cargarListaPaginas();
    if (d.valor == CodificacionValor::Accion) {
        int evento = -1;
        auto accion = std::make_unique<RegistroAccion>();
        if (!leerAccion(evento, *accion)) return false;
        if (seccion == S_OBJETO) return libro_->agregarAccion(objetoActual_, nullptr, evento, std::move(accion)) != 0;
        if (seccion == S_PAGINA) return libro_->agregarAccion(nullptr, paginaActual_, evento, std::move(accion)) != 0;
        return rechazar();
    }

    // Value lines are read first: a rejected key has consumed them.
    ValorClave v;
    leerValores(d.valor, v);
    const char *texto = v.textos[0].c_str();

    switch (d.ambito) {
    case AmbitoClave::Seccion:
    case AmbitoClave::Rechazada: return rechazar();
    case AmbitoClave::Separador: return true;
    case AmbitoClave::Libro:
        return (clave == K_FICHEROINCLUDE ? libro_->agregarRecursoCodigo(texto) : libro_->agregarRecursoDato(texto)) != 0;
    case AmbitoClave::Pagina:
        if (!paginaActual_) return rechazar();
        return libro_->estFondoPagina(paginaActual_, texto) != 0;
    case AmbitoClave::SoloPagina:
        if (seccion != S_PAGINA) return rechazar();
        return libro_->estFondoHeredablePagina(paginaActual_, v.enteros[0]) != 0;
    case AmbitoClave::PorSeccion:
        if (seccion == S_LIBRO) return (clave == K_SCRIPT ? libro_->estScript(texto) : libro_->estNombre(texto)) != 0;
        if (seccion == S_PAGINA)
            return (clave == K_SCRIPT ? libro_->estScriptPagina(paginaActual_, texto)
                                      : libro_->estNombrePagina(paginaActual_, texto)) != 0;
        if (seccion == S_OBJETO)
            return (clave == K_SCRIPT ? libro_->estScriptObjeto(objetoActual_, texto)
                                      : libro_->estNombreObjeto(paginaActual_, objetoActual_, texto)) != 0;
        return rechazar();
    case AmbitoClave::LibroPagina:
        if (seccion == S_LIBRO) return libro_->agregarVariable(v.textos[0], v.textos[1], v.textos[2]) != 0;
        if (seccion == S_PAGINA)
            return libro_->agregarVariablePagina(paginaActual_, v.textos[0], v.textos[1], v.textos[2]) != 0;
        return rechazar();
    case AmbitoClave::LibroObjeto:
        if (seccion == S_LIBRO) return libro_->estDimensiones(v.enteros[0], v.enteros[1]) != 0;
        if (seccion == S_OBJETO) return aplicarAObjeto(clave, v);
        return rechazar();
    case AmbitoClave::PaginaObjeto: return rechazar();  // only action blocks, handled above
    case AmbitoClave::Objeto:
        if (!objetoActual_) return rechazar();
        return aplicarAObjeto(clave, v);
    case AmbitoClave::Tipo:
    case AmbitoClave::TipoSinPrueba: {
        if (!objetoActual_) return rechazar();
        const DescripcionPropiedad *p = buscarPropiedad(objetoActual_->tipo, clave);
        if (!p) return d.ambito == AmbitoClave::TipoSinPrueba ? true : rechazar();
        return p->fijar(*libro_, objetoActual_, v) != 0;
    }
    }
    return rechazar();
}

// ---- Opening and importing ----

bool RegistroLibro::abrir(const char *ruta, bool descodificar) {
    char *normal = normalizarRuta(ruta);
    const bool ok = lector->cargarFichero(normal, descodificar) && lector->procesar(nullptr);
    lector->soltarLineas();
    wMemFree(normal);
    return ok;
}

bool importarPaginaLibro(RegistroLibro &libro, const char *fichero, const char *nombrePagina) {
    LectorLibro lector(&libro);
    const int antes = libro.obtCantidadPaginas();
    if (!lector.cargarFichero(fichero, false) || !lector.procesar(nullptr)) return false;
    // Only a page the file added is named; a file without a page renames nothing.
    if (libro.obtCantidadPaginas() > antes)
        return libro.estNombrePagina(libro.obtPagina(libro.obtCantidadPaginas()), nombrePagina) != 0;
    return true;
}

bool importarObjetoLibro(RegistroLibro &libro, const char *fichero, const char *nombrePagina,
                         const char *nombreObjeto) {
    LectorLibro lector(&libro);
    if (!lector.cargarFichero(fichero, false)) return false;
    RegistroPagina *pagina = libro.obtPagina(libro.buscarPagina(nombrePagina));
    if (!pagina) return false;
    const int antes = libro.obtCantidadObjetos(pagina);
    if (!lector.procesar(pagina)) return false;
    if (libro.obtCantidadObjetos(pagina) > antes)
        return libro.estNombreObjeto(pagina, libro.obtObjeto(pagina, libro.obtCantidadObjetos(pagina)), nombreObjeto) != 0;
    return true;
}
