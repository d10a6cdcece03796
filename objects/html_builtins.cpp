// The builtin family of the html object: the 14 zshtml rows (two of them
// spelt "selecionar"). Every row takes the object's name first.
#include <string>

#include "engine/library.h"
#include "engine/memory.h"
#include "engine/stack.h"
#include "book/rutas.h"
#include "book/tipo_objeto.h"
#include "objects/familia.h"
#include "objects/html.h"

namespace {

template <class F>
void paraCada(const std::string &nombre, F &&f) {
    paraCada<PHtml>(TIPO_HTML, nombre, f);
}

PHtml *primero(const std::string &nombre) { return primero<PHtml>(TIPO_HTML, nombre); }

// name
template <void (PHtml::*Op)()>
void bAccion() {
    const std::string nombre = popNombre();
    paraCada(nombre, [](PHtml &h) { (h.*Op)(); });
}

// name, text
template <void (PHtml::*Op)(const std::string &)>
void bConTexto() {
    const std::string texto = wStackPopString();
    const std::string nombre = popNombre();
    paraCada(nombre, [&](PHtml &h) { (h.*Op)(texto); });
}

// name -> a text of the first
template <std::string (PHtml::*Op)() const>
void bObtTexto() {
    const std::string nombre = popNombre();
    if (PHtml *h = primero(nombre)) pushTexto((h->*Op)());
}

// name -> 1 or 0 for the first
template <bool (PHtml::*Op)() const>
void bPuede() {
    const std::string nombre = popNombre();
    if (PHtml *h = primero(nombre)) wStackPushNumber((h->*Op)() ? 1 : 0);
}

void bDesconectarVinculos() {
    const int n = wStackPopInt();
    const std::string nombre = popNombre();
    paraCada(nombre, [&](PHtml &h) { h.estVinculosDesconectados(n); });
}

const wBuiltinBinding kBuiltinsHtml[] = {
    {"zshtmlestpagina", bConTexto<&PHtml::estPagina>},
    {"zshtmlestfichero", bConTexto<&PHtml::estFichero>},
    {"zshtmlestcodigo", bConTexto<&PHtml::estCodigo>},
    {"zshtmladicionarcodigo", bConTexto<&PHtml::adicionarCodigo>},
    {"zshtmlobtpagina", bObtTexto<&PHtml::obtPagina>},
    {"zshtmlobttitulopagina", bObtTexto<&PHtml::obtTituloPagina>},
    {"zshtmlobttextoselecionado", bObtTexto<&PHtml::obtTextoSeleccionado>},
    {"zshtmlatras", bAccion<&PHtml::atras>},
    {"zshtmladelante", bAccion<&PHtml::adelante>},
    {"zshtmlpuedeatras", bPuede<&PHtml::puedeAtras>},
    {"zshtmlpuedeadelante", bPuede<&PHtml::puedeAdelante>},
    {"zshtmlborrarhistorial", bAccion<&PHtml::borrarHistorial>},
    {"zshtmlselecionartodo", bAccion<&PHtml::seleccionarTodo>},
    {"zshtmldesconectarvinculos", bDesconectarVinculos},
    {nullptr, nullptr},
};

}  // namespace

void vincularBuiltinsHtml() { wBindBuiltins(kBuiltinsHtml); }

Objeto *htmlDesdeScript(Proyector &vista) {
    const int alto = wStackPopInt();
    const int ancho = wStackPopInt();
    const int y = wStackPopInt();
    const int x = wStackPopInt();
    char *pagina = normalizarRuta(wStackPopString());
    const std::string nombre = wStackPopString();
    Objeto *o = crearHtml(vista, nombre.c_str(), pagina, x, y, ancho, alto, 1);
    wMemFree(pagina);
    return o;
}
