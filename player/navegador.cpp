#include "player/navegador.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/host.h"
#include "engine/memory.h"
#include "engine/source.h"
#include "engine/symbol.h"
#include "engine/text.h"
#include "book/rutas.h"

unsigned char paginaCambiada = 0;

namespace {

// The wait cursor while a page is built, put back on every way out.
struct CursorEspera {
    VistaPaginas &vista;
    explicit CursorEspera(VistaPaginas &v) : vista(v) { vista.cursorEspera(true); }
    ~CursorEspera() { vista.cursorEspera(false); }
    CursorEspera(const CursorEspera &) = delete;
    CursorEspera &operator=(const CursorEspera &) = delete;
};

// Kinds that make no object and say nothing: 6 is no kind, and a group is made by scripts.
bool tipoSinAviso(int32_t tipo) { return tipo == 6 || tipo == TIPO_GRUPO; }

void avisarSinObjeto(const RegistroObjeto *r) {
    std::string t = "Aviso: el objeto \"";
    t += r->nombre.c_str();
    t += "\" de tipo " + std::to_string(r->tipo) + " no se muestra\n";
    std::fflush(stdout);
    wConsoleWrite(stderr, t);
}

}  // namespace

int Navegador::existePagina(int n) const { return n >= 1 && n <= libro_.obtCantidadPaginas() ? 1 : 0; }

int Navegador::irAPagina(int n, int modo, int efecto, int velocidad) {
    (void)efecto;  // an effect shows the page at once until transitions exist
    (void)velocidad;
    if (!existePagina(n)) return 0;
    RegistroPagina *pagina = libro_.obtPagina(n);
    if (!pagina) return 0;
    const int anterior = libro_.buscarPagina(wCurrentPage ? wCurrentPage : "");
    const std::string nombreAnterior = anterior > 0 ? libro_.obtPagina(anterior)->nombre.c_str() : "";

    if (modoProyecto && !primera_ && anterior != -1) {
        const uint64_t antes = vista_.limpiezas();
        DatosEvento d;
        d.pagina = pagina->nombre.c_str();
        vista_.dispararEvento(anterior, EV_PAGELEAVE, &d);
        // The leave routine went to another page itself: that navigation stands.
        if (vista_.limpiezas() != antes) {
            primera_ = false;
            return 0;
        }
    }

    vista_.limpiar(false);
    wSymbolSetPage(pagina->nombre.c_str());
    const uint64_t limpiezas = vista_.limpiezas();
    int resultado = mostrarPagina(pagina, modo);
    if (resultado && modoProyecto && anterior != -1 && vista_.limpiezas() == limpiezas) {
        DatosEvento d;
        d.pagina = primera_ ? "" : nombreAnterior;
        vista_.dispararEvento(n, EV_PAGEENTER, &d);
    }
    primera_ = false;
    return resultado;
}

int Navegador::irAPaginaVecina(int paso, int modo, int efecto, int velocidad) {
    if (!wCurrentPage || !*wCurrentPage) return 0;
    const int k = libro_.buscarPagina(wCurrentPage);
    // A namespace that names no page gives k = -1, whose neighbours -2 and 0 do not exist.
    const int destino = k + paso;
    if (!existePagina(destino)) return 0;
    return irAPagina(destino, modo, efecto, velocidad);
}

int Navegador::irAPaginaAnterior(int modo, int efecto, int velocidad) {
    return irAPaginaVecina(-1, modo, efecto, velocidad);
}

int Navegador::irAPaginaSiguiente(int modo, int efecto, int velocidad) {
    return irAPaginaVecina(1, modo, efecto, velocidad);
}

bool Navegador::cargarFondoPagina(const RegistroPagina *pagina) {
    if (pagina->fondo.vacia()) return false;
    char *ruta = normalizarRuta(pagina->fondo);
    bool cargado = vista_.cargarFondo(ruta);
    // A relative path absent from the working folder is looked for in the script folder.
    if (!cargado && ruta[0] != SEPARADOR_RUTA && wScriptFolder && *wScriptFolder) {
        std::string enCarpeta = wScriptFolder;
        if (enCarpeta.back() != SEPARADOR_RUTA) enCarpeta += SEPARADOR_RUTA;
        enCarpeta += ruta;
        cargado = vista_.cargarFondo(enCarpeta.c_str());
    }
    wMemFree(ruta);
    return cargado;
}

int Navegador::mostrarPagina(RegistroPagina *pagina, int modo) {
    if (!pagina) return 0;
    CursorEspera espera(vista_);

    // Every object is built before any is placed, each paired with its own record: a
    // record that makes no object shifts nothing.
    struct Construido {
        int numero;
        const RegistroObjeto *registro;
    };
    std::vector<Construido> construidos;
    construidos.reserve(static_cast<size_t>(pagina->objetos.cantidad()));
    for (RegistroObjeto *r : pagina->objetos) {
        const int numero = vista_.crearObjeto(pagina, r, modo);
        if (numero > 0) construidos.push_back({numero, r});
        else if (!tipoSinAviso(r->tipo)) avisarSinObjeto(r);
    }

    if (!cargarFondoPagina(pagina)) vista_.fondoBlanco();
    vista_.refrescar();

    const uint64_t limpiezas = vista_.limpiezas();
    for (const Construido &c : construidos) {
        vista_.colocarObjeto(c.numero, c.registro->x, c.registro->y);
        vista_.dispararEvento(c.numero, EV_LOAD, nullptr);
        // A "load" routine that went to another page ends this one's building.
        if (vista_.limpiezas() != limpiezas) return 0;
    }
    return 1;
}
