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
    if (!existePagina(n)) return 0;
    RegistroPagina *pagina = libro_.obtPagina(n);
    if (!pagina) return 0;
    const int anterior = libro_.buscarPagina(wCurrentPage ? wCurrentPage : "");
    const RegistroPagina *paginaAnterior = anterior > 0 ? libro_.obtPagina(anterior) : nullptr;
    const std::string nombreAnterior = paginaAnterior ? paginaAnterior->nombre.c_str() : "";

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

    if (efecto != 0) {
        vista_.fondoDePagina(paginaAnterior);
        vista_.limpiar(false);
        wSymbolSetPage(pagina->nombre.c_str());
        // The first page, and a page of a plain script, show at once (no enter event on the
        // first page; a plain script has none).
        if (primera_ || !modoProyecto) {
            primera_ = false;
            return mostrarPagina(pagina, modo);
        }
        DatosEvento entrada;
        entrada.pagina = nombreAnterior;
        vista_.iniciarTransicion(n, paginaAnterior, pagina, efecto, velocidad, &entrada);
        primera_ = false;
        return 1;
    }

    // A transition still running would show its own page over this one when it ends.
    vista_.detenerTransicion();
    vista_.limpiar(false);
    wSymbolSetPage(pagina->nombre.c_str());
    const uint64_t limpiezas = vista_.limpiezas();
    const int resultado = mostrarPagina(pagina, modo);
    // Once the first page shows, a navigation made by its enter routine is an ordinary one
    // (it leaves the first page, and animates).
    const bool primera = primera_;
    primera_ = false;
    if (resultado && modoProyecto && anterior != -1 && vista_.limpiezas() == limpiezas) {
        DatosEvento d;
        d.pagina = primera ? "" : nombreAnterior;
        vista_.dispararEvento(n, EV_PAGEENTER, &d);
    }
    return resultado;
}

void Navegador::terminarTransicion(int destino, const DatosEvento *entrada) {
    RegistroPagina *pagina = destino >= 1 ? libro_.obtPagina(destino) : nullptr;
    if (!pagina) return;
    const uint64_t limpiezas = vista_.limpiezas();
    // A "load" routine that went elsewhere ends this page's showing, and its enter event.
    if (!mostrarPagina(pagina, 1) || vista_.limpiezas() != limpiezas) return;
    if (entrada) vista_.dispararEvento(destino, EV_PAGEENTER, entrada);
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

std::vector<std::string> rutasFondoPagina(const RegistroPagina *pagina) {
    std::vector<std::string> rutas;
    if (!pagina || pagina->fondo.vacia()) return rutas;
    char *ruta = normalizarRuta(pagina->fondo);
    rutas.emplace_back(ruta);
    // A relative path absent from the working folder is looked for in the script folder.
    if (ruta[0] != SEPARADOR_RUTA && wScriptFolder && *wScriptFolder) {
        std::string enCarpeta = wScriptFolder;
        if (enCarpeta.back() != SEPARADOR_RUTA) enCarpeta += SEPARADOR_RUTA;
        enCarpeta += ruta;
        rutas.push_back(std::move(enCarpeta));
    }
    wMemFree(ruta);
    return rutas;
}

bool Navegador::cargarFondoPagina(const RegistroPagina *pagina) {
    for (const std::string &ruta : rutasFondoPagina(pagina))
        if (vista_.cargarFondo(ruta.c_str())) return true;
    return false;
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
