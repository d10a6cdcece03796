// The builtin family of the html object: the 14 zshtml rows (two of them spelt
// "selecionar"). Every row takes the object's name first; the texts the view answers are
// pushed whole.
#include "engine/library.h"
#include "objects/familia.h"
#include "objects/html.h"

namespace {

using H = PHtml;
constexpr int32_t K = TIPO_HTML;

const wBuiltinBinding kBuiltinsHtml[] = {
    {"zshtmlestpagina", bTexto<H, K, &H::estPagina>},
    {"zshtmlestfichero", bTexto<H, K, &H::estFichero>},
    {"zshtmlestcodigo", bTexto<H, K, &H::estCodigo>},
    {"zshtmladicionarcodigo", bTexto<H, K, &H::adicionarCodigo>},
    {"zshtmlobtpagina", bObtTextoEntero<H, K, &H::obtPagina>},
    {"zshtmlobttitulopagina", bObtTextoEntero<H, K, &H::obtTituloPagina>},
    {"zshtmlobttextoselecionado", bObtTextoEntero<H, K, &H::obtTextoSeleccionado>},
    {"zshtmlatras", bOperacion<H, K, &H::atras>},
    {"zshtmladelante", bOperacion<H, K, &H::adelante>},
    {"zshtmlpuedeatras", bObt<H, K, &H::puedeAtras>},
    {"zshtmlpuedeadelante", bObt<H, K, &H::puedeAdelante>},
    {"zshtmlborrarhistorial", bOperacion<H, K, &H::borrarHistorial>},
    {"zshtmlselecionartodo", bOperacion<H, K, &H::seleccionarTodo>},
    {"zshtmldesconectarvinculos", bEntero<H, K, &H::estVinculosDesconectados>},
    {nullptr, nullptr},
};

}  // namespace

void vincularBuiltinsHtml() { wBindBuiltins(kBuiltinsHtml); }
