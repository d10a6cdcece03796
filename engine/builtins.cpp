#include "engine/builtins.h"

#include <cstring>

#include "engine/error.h"
#include "engine/library.h"
#include "engine/memory.h"
#include "engine/stack.h"
#include "engine/symbol.h"
#include "engine/text.h"

namespace {

// Rows that stand for actions of the behaviour editor: the program generator writes them
// out as the code line or the assignment itself, so they have no routine of their own.
const char *const kEditorActions[] = {"zscodigo", "zsestvalorvariable"};

bool isEditorAction(const char *name) {
    for (const char *action : kEditorActions)
        if (std::strcmp(name, action) == 0) return true;
    return false;
}

const char *runningName() {
    const wSymbol *r = wCurrentFrame ? wCurrentFrame->routine : nullptr;
    return r && r->name ? r->name : "?";
}

}  // namespace

void wBuiltinUnavailable() {
    wErrorRaise(W_ERR_INTERNAL, "La rutina %s no está disponible en este programa"_cp, runningName());
}

void wBuiltinEditorOnly() {
    wErrorRaise(W_ERR_NOT_ALLOWED, "%s es una acción del editor de comportamientos y no se puede llamar desde un script"_cp,
                runningName());
}

wSymbol *wDefineBuiltin(const char *name, wBuiltinRoutine routine, int32_t required, int32_t optional,
                        const char *paramText) {
    if (!name) name = "";
    // Checked before the symbol is created, so a duplicate name raises an error and leaves the
    // earlier symbol as it was.
    if (const wSymbol *old = wSymbolFind(name, wGlobalScope))
        wErrorRaise(W_ERR_INTERNAL, "Función %s ya ha sido declarada como %s"_cp, name, wSymbolKindText(old->kind));
    wSymbol *s = wSymbolNew(name, wGlobalScope, W_KIND_BUILTIN);
    s->builtin = routine;
    s->required = required;
    s->optional = optional;
    wSymbolSetParamText(s, paramText);
    return s;
}

void wInitBuiltins() {
    for (const wBuiltinEntry *row = wBuiltinTable; row->name; ++row) {
        wBuiltinRoutine routine = row->routine;
        // A bound routine wins even for an editor action; with none, zscodigo gets
        // wBuiltinEditorOnly and other names wBuiltinUnavailable.
        if (!routine) routine = isEditorAction(row->name) ? wBuiltinEditorOnly : wBuiltinUnavailable;
        wDefineBuiltin(row->name, routine, row->required, row->optional, row->paramText);
    }
}

void wBindBuiltins(const wBuiltinBinding *rows) {
    // Rows end at a null name; an unknown name raises at once, with the rows before it already
    // bound.
    for (; rows->name; ++rows)
        if (!wBindBuiltin(rows->name, rows->routine))
            wErrorRaise(W_ERR_INTERNAL, "La rutina %s no existe en la tabla de rutinas predefinidas", rows->name);
}

void wBindClassicBuiltins() {
    wBindNumberBuiltins();
    wBindStringBuiltins();
    wBindDateBuiltins();
}
