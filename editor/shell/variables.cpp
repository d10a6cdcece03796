/*
 * Picks the variable list of a scope, adds checked new variables to it and looks up the four
 * variable types by their exact, case-sensitive stored text.
 */
#include "editor/shell/variables.h"

#include "engine/text.h"

namespace {

const TipoVariable kTipos[] = {
    {"variant", "Variant", ""},
    {"integer", "Integer", "0"},
    {"number", "Number", "0"},
    {"string", "String", "\"\""},
};

}  // namespace

std::span<const TipoVariable> tiposVariable() { return kTipos; }

const TipoVariable *buscarTipoVariable(const std::string &tipo) {
    for (const TipoVariable &t : kTipos)
        if (tipo == t.tipo) return &t;
    return nullptr;
}

// Any scope other than 0 counts as the page's. The list still belongs to the book or page, so the
// pointer must not outlive it.
ListaRegistros<RegistroVariable> *variablesAmbito(RegistroLibro &libro, int ambito, RegistroPagina *pagina) {
    if (ambito == 0) return &libro.variables;
    return pagina ? &pagina->variables : nullptr;
}

const char *agregarVariableAmbito(RegistroLibro &libro, int ambito, RegistroPagina *pagina, const std::string &nombre) {
    if (nombre.empty()) return "Debe introducir un nombre para la variable";
    ListaRegistros<RegistroVariable> *lista = variablesAmbito(libro, ambito, pagina);
    // Leaving here when there is no page also keeps a null page from reaching existeVariablePagina
    // below.
    if (!lista) return "Debe introducir un nombre para la variable";
    const bool existe = ambito == 0 ? libro.existeVariable(nombre.c_str()) : libro.existeVariablePagina(pagina, nombre.c_str());
    if (existe) return "La variable ya existe para este ámbito"_cp;
    // The list changes only after every check has passed, so a refused name leaves it as it was.
    lista->agregar(std::make_unique<RegistroVariable>(nombre.c_str(), "variant", ""));
    return nullptr;
}
