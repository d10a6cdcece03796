// The book writer: the text of the book file, of each page file or of the single file,
// in the exact key order of the format, then written so that every file is replaced whole
// or not at all.
#include <cstring>
#include <span>
#include <vector>

#include "engine/builtin_table.h"
#include "book/codificar.h"
#include "book/descripcion_propiedad.h"
#include "book/fichero_atomico.h"
#include "book/formato.h"
#include "book/mensajes.h"
#include "book/registro_libro.h"
#include "engine/text.h"

namespace {

// The text of one file, every line ended by LF.
class TextoFichero {
public:
    explicit TextoFichero(int forma) : forma_(forma) {}

    std::string texto;

    void etiqueta(int e) { texto += tablaEtiquetas[e]; }
    void linea(std::string_view s) {
        texto += s;
        texto += '\n';
    }
    void entero(int32_t v) { linea(textoEntero(v)); }
    void dosEnteros(int32_t a, int32_t b) {
        entero(a);
        entero(b);
    }
    void color(const RegistroColor &c) {
        entero(c.rojo);
        entero(c.verde);
        entero(c.azul);
    }
    void fuente(const RegistroFuente &f) {
        entero(f.puntos);
        entero(f.estilo);
        entero(f.peso);
        entero(f.subrayado != 0 ? 1 : 0);
        linea(f.cara.c_str());
    }
    // A path as stored, or under "datos" in the single-file form.
    void ruta(const char *r, bool include = false) {
        linea(forma_ == FORMA_FICHERO_UNICO ? rutaFicheroUnico(r, include) : std::string(r));
    }
    // A script keeps no trailing blank lines: whatever white space ends the text so far
    // becomes one LF.
    void script(const char *s) {
        if (!s || !*s) return;
        etiqueta(K_SCRIPT);
        texto += s;
        quitarBlancosFinales(texto);
        texto += '\n';
    }
    void variables(const ListaRegistros<RegistroVariable> &lista) {
        for (const RegistroVariable *v : lista) {
            etiqueta(K_VARIABLE);
            linea(v->nombre.c_str());
            linea(v->tipo.c_str());
            linea(v->valor.c_str());
        }
    }
    // The action blocks of the events of an event row, in row order.
    void acciones(const AccionesEventos &listas, int fila) {
        const int n = CatalogoEventos::contarEventos(fila);
        for (int k = 1; k <= n; ++k) {
            const int e = CatalogoEventos::evento(fila, k);
            if (e < 0 || e >= NUM_LISTAS_EVENTOS) continue;
            for (const RegistroAccion *a : listas[e]) {
                if (a->fila < 0 || a->fila >= wBuiltinCount) continue;  // no routine to name
                etiqueta(K_ICONICO);
                linea(nombresEventos[e]);
                linea(wBuiltinTable[a->fila].name);
                for (int j = 1; j <= a->numParametros; ++j) {
                    etiqueta(K_SEPARADOR);
                    std::string p = a->parametro(j);
                    quitarBlancosFinales(p);
                    linea(p);
                }
            }
        }
    }
    // The keys and value lines of the properties written in that place of an object's block,
    // each entry of a repeated one under its own key.
    void propiedades(const RegistroObjeto &o, std::span<const DescripcionPropiedad> lista, Escritura donde) {
        for (const DescripcionPropiedad &p : lista) {
            if (p.escritura != donde) continue;
            const int n = p.contar ? p.contar(o) : 1;
            for (int i = 1; i <= n; ++i) {
                ValorClave v;
                p.leer(o, i, v);
                etiqueta(p.clave);
                valor(p.clave, v);
            }
        }
    }
    // The value lines of a key.
    void valor(int clave, const ValorClave &v) {
        using V = CodificacionValor;
        switch (descripcionesClaves[clave].valor) {
        case V::Linea: linea(v.textos[0].c_str()); break;
        case V::Ruta: ruta(v.textos[0].c_str(), clave == K_FICHEROINCLUDE); break;
        case V::Entero: entero(v.enteros[0]); break;
        case V::DosEnteros: dosEnteros(v.enteros[0], v.enteros[1]); break;
        case V::Color: color(v.colores[0]); break;
        case V::Fuente: fuente(v.fuente); break;
        case V::Rotacion: linea(textoRotacion(v.real)); break;
        case V::Volumen: linea(textoVolumen(v.real)); break;
        case V::Bloque:
        case V::BloqueRecortado: linea(v.textos[0].c_str()); break;
        case V::Celda:
            dosEnteros(v.enteros[0], v.enteros[1]);
            color(v.colores[0]);
            color(v.colores[1]);
            fuente(v.fuente);
            linea(v.textos[0].c_str());
            break;
        case V::Ninguna:
        case V::Variable:
        case V::ListaPaginas:
        case V::Accion: break;
        }
    }
    // "<endfile>" without its LF: the platform's line end is added when the file is written.
    void finFichero() { texto.append(tablaEtiquetas[S_ENDFILE], std::strlen(tablaEtiquetas[S_ENDFILE]) - 1); }

private:
    int forma_;
};

// What a file holds: its text, scrambled when asked, and the platform's line end.
std::string contenido(const TextoFichero &t, bool codificar) {
    return (codificar ? codificarTexto(t.texto, claveLibro, MODO_CODIFICAR) : t.texto) + "\n";
}

void fallo(const char *mensaje) { comunicarMensaje(ClaseMensaje::ErrorEscritura, mensaje); }

const char *const kErrorLibro = "Error de escritura del libro";
const char *const kErrorPagina = "Error de escritura de página"_cp;
const char *const kErrorFichero = "Error de escritura de fichero";

}  // namespace

std::string RegistroLibro::serializarObjeto(const RegistroObjeto *o, int forma) const {
    if (!o) return {};
    TextoFichero t(forma);
    t.etiqueta(S_OBJETO);
    t.propiedades(*o, propiedadesGenerales(), Escritura::Cabecera);
    t.acciones(o->acciones, CatalogoEventos::filaDeTipo(o->tipo));
    t.script(o->script.c_str());
    if (o->propiedades) t.propiedades(*o, propiedadesDeTipo(o->tipo), Escritura::Bloque);
    t.propiedades(*o, propiedadesGenerales(), Escritura::Cierre);
    return std::move(t.texto);
}

bool RegistroLibro::guardar(const char *rutaDada, int forma, bool codificar) const {
    char *normal = normalizarRuta(rutaDada);
    const std::string ruta = normal;
    wMemFree(normal);
    const bool unico = forma == FORMA_FICHERO_UNICO || forma == FORMA_INSTANTANEA;
    if (!unico) forma = FORMA_CARPETA;

    TextoFichero libro(forma);
    libro.etiqueta(S_FILE);
    libro.etiqueta(S_LIBRO);
    libro.etiqueta(K_NOMBRE);
    libro.linea(nombre.c_str());
    libro.etiqueta(K_DIMENSIONES);
    libro.dosEnteros(ancho, alto);
    for (int i = 1; i <= recursosCodigo.cantidad(); ++i) {
        libro.etiqueta(K_FICHEROINCLUDE);
        libro.ruta(recursosCodigo.obt(i), true);
    }
    for (int i = 1; i <= recursosDatos.cantidad(); ++i) {
        libro.etiqueta(K_RECURSODATO);
        libro.linea(recursosDatos.obt(i));
    }
    libro.script(script.c_str());
    libro.variables(variables);
    if (!unico) {
        libro.etiqueta(K_LISTAPAGINAS);
        for (const RegistroPagina *p : paginas) libro.linea(p->nombre.c_str());
        libro.finFichero();
    }

    // The pages: each in a file of its own beside the book file, or after the book.
    std::vector<TextoFichero> textosPaginas;
    for (const RegistroPagina *p : paginas) {
        TextoFichero propio(forma);
        TextoFichero &t = unico ? libro : propio;
        if (!unico) t.etiqueta(S_FILE);
        t.etiqueta(S_PAGINA);
        t.etiqueta(K_NOMBRE);
        t.linea(p->nombre.c_str());
        t.etiqueta(K_FONDOPAGINA);
        t.ruta(p->fondo.c_str());
        t.script(p->script.c_str());
        t.variables(p->variables);
        t.acciones(p->acciones, FILA_EVENTOS_PAGINA);
        for (const RegistroObjeto *o : p->objetos) t.texto += serializarObjeto(o, forma);
        if (!unico) {
            t.finFichero();
            textosPaginas.push_back(std::move(propio));
        }
    }

    if (unico) {
        libro.finFichero();
        if (!escribirFicheroEntero(ruta, contenido(libro, codificar))) {
            fallo(kErrorFichero);
            return false;
        }
        return true;
    }

    // Every file is written before any is replaced, and the book file is replaced last:
    // a failure leaves the old book whole and readable (a file not confirmed is removed).
    FicheroPendiente fLibro;
    if (!fLibro.preparar(ruta, contenido(libro, codificar))) {
        fallo(kErrorLibro);
        return false;
    }
    std::vector<FicheroPendiente> pendientes;
    const size_t p = ruta.rfind('/');
    const std::string carpeta = p == std::string::npos ? std::string() : ruta.substr(0, p + 1);
    for (size_t i = 0; i < textosPaginas.size(); ++i) {
        const char *nombrePagina = paginas.obt(static_cast<int>(i) + 1)->nombre.c_str();
        FicheroPendiente f;
        if (!nombrePaginaValido(nombrePagina) ||
            !f.preparar(carpeta + nombrePagina, contenido(textosPaginas[i], codificar))) {
            fallo(kErrorPagina);
            return false;
        }
        pendientes.push_back(std::move(f));
    }
    for (FicheroPendiente &f : pendientes) {
        if (!f.confirmar()) {
            fallo(kErrorPagina);
            return false;
        }
    }
    if (!fLibro.confirmar()) {
        fallo(kErrorLibro);
        return false;
    }
    fLibro.sincronizarCarpeta();
    avisarLibroGuardado(ruta.c_str());
    return true;
}
