#include "book/texto_programa.h"

#include <cstring>

#include "engine/builtin_table.h"
#include "book/catalogo_eventos.h"
#include "book/formato.h"
#include "engine/source.h"

namespace {

// Calls f(line, n) for each line of a text, with its LF (the last may have none) and its
// 0-based number in the text, the empty lines of the text left out: the cut of every text
// the program copies.
template <class F>
void porLineasNoVacias(std::string_view resto, F &&f) {
    for (int32_t n = 0; !resto.empty(); ++n) {
        size_t fin = resto.find('\n');
        std::string_view linea = resto.substr(0, fin == std::string_view::npos ? resto.size() : fin + 1);
        resto.remove_prefix(linea.size());
        if (linea != "\n") f(linea, n);
    }
}

// Gives the engine's lines from `primera` on (an include file's, as its loader left them)
// their file and line as origin.
void marcarIncluidos(int32_t primera) {
    OrigenLinea o;
    o.tipo = TipoOrigen::Incluido;
    for (int32_t n = primera; n <= wSourceCount(); ++n) {
        const wSourceLine *l = wSourceGetLine(n);
        o.linea = l->number;
        o.fichero = l->fileName;
        wSourceSetOrigin(n, textoOrigen(o).c_str());
    }
}

}  // namespace

bool esAccionDeCodigo(int fila) {
    if (fila < 0 || fila >= wBuiltinCount) return false;
    const char *n = wBuiltinTable[fila].name;
    return std::strcmp(n, "zscodigo") == 0 || std::strcmp(n, "zsestvalorvariable") == 0;
}

TextoPrograma::TextoPrograma(RegistroLibro *libro) : libro_(libro) {}

TextoPrograma::~TextoPrograma() = default;

int TextoPrograma::obtCantidadLineas() const { return static_cast<int>(lineas_.size()); }

const char *TextoPrograma::obtLinea(int n) const {
    if (n < 1 || n > obtCantidadLineas()) return "";
    return datos_.c_str() + lineas_[static_cast<size_t>(n - 1)].text;
}

const char *TextoPrograma::obtOrigen(int n) const {
    if (n < 1 || n > obtCantidadLineas()) return nullptr;
    const int32_t o = lineas_[static_cast<size_t>(n - 1)].origin;
    return o < 0 ? nullptr : datos_.c_str() + o;
}

std::string TextoPrograma::texto() const {
    std::string t;
    for (int i = 1; i <= obtCantidadLineas(); ++i) t += obtLinea(i);
    return t;
}

void TextoPrograma::ponerLinea(size_t antesDe, std::string_view texto, int32_t origen) {
    const wSourceBlockLine l{static_cast<uint32_t>(datos_.size()), origen};
    datos_.append(texto);
    if (texto.empty() || texto.back() != '\n') datos_ += '\n';
    datos_ += '\0';
    if (antesDe >= lineas_.size()) lineas_.push_back(l);
    else lineas_.insert(lineas_.begin() + static_cast<std::ptrdiff_t>(antesDe), l);
}

int32_t TextoPrograma::guardarOrigen(const std::string &origen) {
    const auto o = static_cast<int32_t>(datos_.size());
    datos_.append(origen.c_str(), origen.size() + 1);
    return o;
}

void TextoPrograma::agregarLinea(const char *texto) { ponerLinea(lineas_.size(), texto ? texto : "", -1); }

void TextoPrograma::agregarLineaVacia() {
    // Every empty line is the same text: the lines share one copy of it.
    if (vacia_ < 0) {
        vacia_ = static_cast<int64_t>(datos_.size());
        datos_.append("\n", 2);  // the LF and its NUL
    }
    lineas_.push_back({static_cast<uint32_t>(vacia_), -1});
}

void TextoPrograma::agregarDeclaracion(const char *nombre, const char *tipo, const char *valor) {
    std::string l = "dim ";
    l += nombre ? nombre : "";
    l += " as ";
    l += tipo ? tipo : "";
    if (valor && *valor) {
        l += " = ";
        l += valor;
    } else {
        // "dim x as integer = " does not compile: an empty value is the type's empty value,
        // and a type without one (variant, containers, classes) gets no initialiser.
        std::string t = tipo ? tipo : "";
        for (char &c : t) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (t == "integer" || t == "number") l += " = 0";
        else if (t == "string") l += " = \"\"";
    }
    agregarLinea(l.c_str());
}

void TextoPrograma::agregarEncabezadoPagina(const char *nombre) {
    agregarLinea((std::string("pag ") + (nombre ? nombre : "")).c_str());
}

void TextoPrograma::agregarTexto(const char *texto, const OrigenLinea *origen) {
    if (!texto || !*texto) return;
    // The lines go before the line that is last now, in the order of the text.
    size_t posicion = lineas_.empty() ? 0 : lineas_.size() - 1;
    OrigenLinea deLinea = origen ? *origen : OrigenLinea{};
    porLineasNoVacias(texto, [&](std::string_view linea, int32_t n) {
        deLinea.linea = n;
        std::string o = origen ? textoOrigen(deLinea) : std::string();
        ponerLinea(posicion++, linea, o.empty() ? -1 : guardarOrigen(o));
    });
}

void TextoPrograma::entregarAlMotor() {
    if (!lineas_.empty()) {
        auto *bloque = static_cast<char *>(wMemAllocBytes(datos_.size()));
        std::memcpy(bloque, datos_.data(), datos_.size());
        wSourceAdoptBlock(wBookSourceName, bloque, lineas_.data(), static_cast<int32_t>(lineas_.size()));
    }
    lineas_.clear();
    datos_.clear();
    vacia_ = -1;
}

std::string TextoPrograma::textoRutina(int evento, const char *nombre, const ListaAcciones &acciones) {
    std::string t;
    escribirRutina(t, evento, nombre, acciones);
    return t;
}

void TextoPrograma::escribirRutina(std::string &t, int evento, const char *nombre, const ListaAcciones &acciones) {
    t += "sub ";
    for (const char *p = nombresEventos[evento]; *p; ++p)
        t += (*p >= 'A' && *p <= 'Z') ? static_cast<char>(*p - 'A' + 'a') : *p;
    t += "_";
    t += nombre ? nombre : "";
    t += "(";
    for (int i = 1; i <= numParametrosEventos[evento]; ++i) {
        if (i > 1) t += ",";
        t += "par";
        t += std::to_string(i);
    }
    t += ")\n";
    for (const RegistroAccion *a : acciones) {
        if (a->fila < 0 || a->fila >= wBuiltinCount) continue;
        if (esAccionDeCodigo(a->fila)) {
            t += a->parametro(1);
            t += "\n";
            continue;
        }
        t += wBuiltinTable[a->fila].name;
        t += "(";
        for (int j = 1; j <= a->numParametros; ++j) {
            if (j > 1) t += ",";
            std::string p = a->parametro(j);
            quitarBlancosFinales(p);
            t += p;
        }
        t += ")\n";
    }
    t += "end sub\n";
}

void TextoPrograma::agregarEventos(const AccionesEventos &acciones, int fila, const char *nombre) {
    // The row is counted once (CatalogoEventos::evento counts it at every call).
    const int n = CatalogoEventos::contarEventos(fila);
    for (int k = 1; k <= n; ++k) {
        const int e = eventosPorTipo[fila][k - 1];
        if (e < 0 || e >= NUM_LISTAS_EVENTOS || acciones[e].cantidad() == 0) continue;
        // The routine's lines, then two empty lines (as agregarTexto puts a text before
        // the empty line that ends the program so far).
        rutina_.clear();
        escribirRutina(rutina_, e, nombre, acciones[e]);
        porLineasNoVacias(rutina_, [this](std::string_view linea, int32_t) { ponerLinea(lineas_.size(), linea, -1); });
        agregarLineaVacia();
        agregarLineaVacia();
    }
}

void TextoPrograma::generar() {
    if (!libro_) return;
    const RegistroLibro &b = *libro_;
    OrigenLinea origen;
    origen.tipo = TipoOrigen::Generado;
    const std::string generado = textoOrigen(origen);
    agregarLineaVacia();
    agregarLinea("pag global\n");
    if (b.recursosCodigo.cantidad() > 0) {
        // The include files come first in the engine's source, in the global section.
        wSourceAddLine(1, wBookSourceName, "pag global", generado.c_str());
        const int32_t primera = wSourceCount() + 1;
        for (int i = 1; i <= b.recursosCodigo.cantidad(); ++i) wSourceLoad(b.recursosCodigo.obt(i), 0);
        marcarIncluidos(primera);
    }
    for (const RegistroVariable *v : b.variables) agregarDeclaracion(v->nombre, v->tipo, v->valor);
    agregarLineaVacia();
    origen.tipo = TipoOrigen::Libro;
    agregarTexto(b.script, &origen);

    origen.pagina = 0;
    for (const RegistroPagina *p : b.paginas) {
        ++origen.pagina;
        agregarEncabezadoPagina(p->nombre);
        for (const RegistroVariable *v : p->variables) agregarDeclaracion(v->nombre, v->tipo, v->valor);
        agregarLineaVacia();
        origen.tipo = TipoOrigen::Pagina;
        origen.objeto = -1;
        agregarTexto(p->script, &origen);
        agregarLineaVacia();
        agregarEventos(p->acciones, FILA_EVENTOS_PAGINA, p->nombre);
        origen.tipo = TipoOrigen::Objeto;
        origen.objeto = 0;
        for (const RegistroObjeto *o : p->objetos) {
            ++origen.objeto;
            agregarLineaVacia();
            agregarTexto(o->script, &origen);
            agregarLineaVacia();
            agregarEventos(o->acciones, CatalogoEventos::filaDeTipo(o->tipo), o->nombre);
        }
    }
    // Every other line (headers, declarations, empty lines, action routines) is the
    // program text's own.
    const int32_t deGenerado = guardarOrigen(generado);
    for (wSourceBlockLine &l : lineas_)
        if (l.origin < 0) l.origin = deGenerado;
}
