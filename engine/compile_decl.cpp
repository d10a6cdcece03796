// Declarations: the declaration scan, the main pass, routine and class definitions and the
// "pag" namespace switch. The scan reads only the first tokens of each line and enters the
// routines and classes into the symbol table; the main pass compiles routines into their
// own symbols, so they contribute no code to the main program.
#include <cstring>
#include <string>

#include "engine/compile_internal.h"
#include "engine/error.h"
#include "engine/symbol.h"
#include "engine/text.h"

namespace {

void expectOpenParen() { wExpectToken('(', "un paréntesis abierto \"(\""_cp); }

[[noreturn]] void notSubOrFunction() {
    wErrorRaise(W_ERR_SYNTAX, "Se esperaba \"Sub\" o \"Function\", no \"%s\"", wTokenText);
}

int32_t routineKind() {
    if (wToken == wTok::SubKw) return W_KIND_SUB;
    if (wToken == wTok::FunctionKw) return W_KIND_FUNCTION;
    notSubOrFunction();
}

// The class starts with its superclass's properties, which keep their numbers.
void inheritProperties(wSymbol *cls, const wSymbol *super) {
    wPtrArrayFree(cls->children);
    cls->children = super->children ? wPtrArrayCopy(super->children) : wPtrArrayNew(8);
}

// The superclass named after "Inherits".
wSymbol *superclassName() {
    if (wToken != wTok::Class || !wSymbolIsClass(wTokenSymbol))
        wErrorRaise(W_ERR_SYNTAX, "Se esperaba un nombre de clase, no \"%s\"", wTokenText);
    return wTokenSymbol;
}

// ---- declaration scan ----

// The token that names a routine or class being declared.
void requireName() {
    if (!wIsNameToken(wToken)) wErrorRaise(W_ERR_SYNTAX, "\"%s\" no es un nombre valido", wTokenText);
}

// A routine header: its symbol and its argument counts.
void scanRoutine() {
    wSymbol *cls = wSymbolAt(wCurrentClass);
    int32_t flags = 0;
    if (wToken == wTok::Abstract) {
        if (!cls || !(cls->flags & W_SYM_ABSTRACT))
            wErrorRaiseText(W_ERR_SYNTAX, "Los métodos abstractos solo pueden ser definidos en clases abstractas"_cp);
        flags = W_SYM_ABSTRACT;
        wNextToken();
    } else if (wToken == wTok::Virtual) {
        flags = W_SYM_VIRTUAL;
        wNextToken();
    }
    const int32_t kind = routineKind();
    wNextToken();
    if (wToken == wTok::New && !cls) wErrorRaiseText(W_ERR_SYNTAX, "No se puede definir un método New fuera de una clase"_cp);
    requireName();
    const std::string name = wTokenText;
    if (cls && cls->superclass) {
        // An override of an abstract or virtual method keeps only its own virtual mark.
        const wSymbol *inherited = wSymbolFindMember(wSymbolAt(cls->superclass), name.c_str());
        if (inherited && (inherited->flags & (W_SYM_ABSTRACT | W_SYM_VIRTUAL))) flags &= W_SYM_VIRTUAL;
    }
    wSymbol *routine = wSymbolNew(name.c_str(), wCurrentScope, kind);
    routine->flags = flags;
    if (cls) wClassAddMember(cls, routine);
    wNextToken();
    expectOpenParen();
    while (wToken != ')') {
        if (wToken == wTok::Ellipsis) {
            routine->varArgs = -1;
            wNextToken();
            break;
        }
        if (wToken == wTok::Eol || wToken == wTok::Eof) break;  // reported as a missing ")"
        wNextToken();  // the parameter's name
        if (wToken == wTok::As) {
            wNextToken();
            wNextToken();
        }
        if (wToken == wTok::Eq) {
            wNextToken();
            wSkipScanExpression();
            ++routine->optional;
        } else if (routine->optional) {
            wErrorRaise(W_ERR_SYNTAX, "Se esperaba un \"=\"");
        } else {
            ++routine->required;
        }
        if (wToken != ',') break;
        wNextToken();
    }
    wExpectToken(')', "un paréntesis cerrado \")\""_cp);
}

// A class header: the class symbol, its superclass and the start of its scope.
void scanClass() {
    int32_t flags = 0;
    if (wToken == wTok::Abstract) {
        flags = W_SYM_ABSTRACT;
        wNextToken();
    }
    wExpectToken(wTok::ClassKw, "\"Class\"");
    requireName();
    wSymbol *cls = wSymbolNew(wTokenText, wGlobalScope, W_KIND_CLASS);
    cls->flags = flags;
    wCurrentClass = wCurrentScope = cls->number;
    wNextToken();
    if (wToken != wTok::Inherits) return;
    wNextToken();
    wSymbol *super = superclassName();
    // A class cannot be its own ancestor: its properties would be copied from themselves.
    if (super == cls || wClassIsA(super, cls->number))
        wErrorRaise(W_ERR_SYNTAX, "La clase %s no puede heredar de sí misma"_cp, cls->name);
    if ((flags & W_SYM_ABSTRACT) && !(super->flags & W_SYM_ABSTRACT))
        wErrorRaise(W_ERR_SYNTAX, "La clase abstracta %s no puede ser inherit de la clase no abstracta %s", cls->name,
                    super->name);
    cls->superclass = super->number;
    inheritProperties(cls, super);
}

void leaveClass() {
    wCurrentClass = 0;
    wCurrentScope = wGlobalScope;
}

// ---- main pass ----

// The symbol the scan made for the routine being defined.
wSymbol *scannedRoutine(int32_t kind) {
    wSymbol *found = nullptr;
    const char *name = wToken == wTok::New ? "new" : wTokenText;
    if (const wSymbol *cls = wSymbolAt(wCurrentClass)) {
        for (int32_t i = 1; cls->members && i <= cls->members->count && !found; ++i) {
            wSymbol *m = wSymbolAt(static_cast<int32_t>(wPtrToInt(cls->members->slots[i - 1])));
            if (m && std::strcmp(m->name, name) == 0) found = m;
        }
    } else if ((wToken == wTok::Sub || wToken == wTok::Function) && wTokenSymbol->parent == wGlobalScope) {
        found = wTokenSymbol;
    }
    if (!found || found->kind != kind)
        wErrorRaise(W_ERR_SYNTAX, "Fallo del escaner de recursos al registrar la rutina \"%s\"", name);
    return found;
}

// The parameters: locals 1, 2 ... in order. A default value is computed at the start of
// the body when its argument was not passed.
wCodePtr parameters(wSymbol *routine) {
    wCodePtr defaults = wCodeMake();
    expectOpenParen();
    int32_t position = 0;
    while (wToken != ')') {
        if (wToken == wTok::Ellipsis) {
            routine->varArgs = -1;  // further arguments arrive in locals after the declared ones
            wNextToken();
            break;
        }
        if (!wIsNameToken(wToken))
            wErrorRaise(W_ERR_SYNTAX, "Se esperaba un nombre de variable, no \"%s\"", wTokenText);
        wSymbol *parameter = wSymbolNewVariable(wTokenText, 0);
        ++position;
        wNextToken();
        if (wToken == wTok::As) {
            wNextToken();
            parameter->declaredType = wParseTypeName();
        }
        if (wToken == wTok::Eq) {
            wNextToken();
            ++routine->optional;
            wCode *c = defaults.get();
            wCodeOp1(c, wOp::MISSING, position);
            wLabelNew(wShortCircuitLabels);
            wCodeJumpTo(c, wOp::JMPF, wShortCircuitLabels);
            wCodeAdd(c, wParseExpression(0));
            wCodeOp1(c, wOp::VARIABLE, position);
            wCodeEmit(c, wOp::SET);
            wLabelHere(c, wShortCircuitLabels);
        } else if (routine->optional) {
            wErrorRaise(W_ERR_SYNTAX, "Se esperaba un \"=\"");
        } else {
            ++routine->required;
        }
        if (wToken != ',') break;
        wNextToken();
    }
    wExpectToken(')', "un parentesis cerrado \")\"");
    return defaults;
}

// A routine's stacks, emptied, wait here for the next routine: routines do not nest, and a
// book defines thousands of small ones.
wLoopStacks spareStacks{};

// Gives a routine empty loop and Try stacks while its body is compiled, so that a
// definition inside a block of the main program does not see that block.
struct FreshLoopStacks {
    wLoopStacks saved;
    FreshLoopStacks() {
        wLoopStacks mine = spareStacks;
        spareStacks = {};
        if (!mine.blocks) mine = {wPtrArrayNew(10), wPtrArrayNew(10), wPtrArrayNew(10), wPtrArrayNew(10), wPtrArrayNew(10)};
        saved = wLoopStacksSwap(mine);
    }
    ~FreshLoopStacks() {
        wLoopStacks mine = wLoopStacksSwap(saved);
        // A routine that failed half-way may leave entries behind.
        for (wPtrArray *stack : {mine.blocks, mine.breaks, mine.continues, mine.redos, mine.finallies}) {
            if (spareStacks.blocks) wPtrArrayFree(stack);
            else wPtrArrayDrop(stack, stack->count);
        }
        if (!spareStacks.blocks) spareStacks = mine;
    }
};

}  // namespace

void wScanDeclarations() {
    wCompilerStacksClear();
    leaveClass();
    const std::string page = wCurrentPage ? wCurrentPage : "";
    wLexerRewind();
    while (wScanLineStart()) {
        switch (wToken) {
        case wTok::Pag:
            wNextToken();
            if (!wAtEndOfStatement()) wSymbolSetPage(wTokenText);
            break;
        case wTok::SubKw: case wTok::FunctionKw: case wTok::Virtual:
            scanRoutine();
            break;
        case wTok::Abstract:
            if (wCurrentClass) scanRoutine();
            else scanClass();
            break;
        case wTok::ClassKw:
            scanClass();
            break;
        case wTok::End:
            wNextToken();
            if (wToken == wTok::ClassKw && wCurrentClass) {
                wClassCheckAbstract(wSymbolAt(wCurrentClass));
                leaveClass();
            }
            break;
        default:
            break;
        }
    }
    leaveClass();
    wSymbolSetPage(page.c_str());  // the main pass meets the same "pag" lines again
    wLexerRewind();
}

wCode *wCompileMain() {
    wCompilerStacksClear();
    leaveClass();
    wCodePtr code = wCodeMake();
    wLexerStart();  // skips a first line that begins with "#"
    while (wToken != wTok::Eof) wCodeAdd(code.get(), wParseStatement());
    return wCodeAddPrologue(code.release(), wGlobalScope, 1);
}

wCodePtr wParseRoutine() {
    const int32_t line = wLineIndex;
    const bool abstract = wToken == wTok::Abstract;
    if (abstract || wToken == wTok::Virtual) wNextToken();
    const int32_t kind = routineKind();
    if (const wSymbol *outer = wSymbolAt(wCurrentScope); wCurrentScope != wGlobalScope)
        wErrorRaise(W_ERR_SYNTAX, "No se puede definir una rutina dentro de \"%s\"", outer ? outer->name : "");
    wNextToken();
    if (wToken == wTok::New && !wCurrentClass)
        wErrorRaiseText(W_ERR_SYNTAX, "No se puede definir un método New fuera de una clase"_cp);
    wSymbol *routine = scannedRoutine(kind);
    routine->required = routine->optional = routine->varArgs = 0;
    wCurrentScope = routine->number;
    wNextToken();
    FreshLoopStacks fresh;
    wCodePtr code = parameters(routine);
    if (abstract) {
        wCurrentScope = wGlobalScope;
        wEndStatement();
        return wCodeMake();
    }
    wEndStatement();
    wCodeAdd(code.get(), wParseBlock());
    wCodeEmitOp(code.get(), wOp::RETURN);
    wExpectToken(wTok::End, "\"End\"");
    if (kind == W_KIND_FUNCTION) wExpectToken(wTok::FunctionKw, "\"Function\"");
    else wExpectToken(wTok::SubKw, "\"Sub\"");
    // The first token after the routine is read, and its name looked up, in the scope
    // around the definition.
    wCurrentScope = wGlobalScope;
    wEndStatement();
    wCode *finished = wCodeAddPrologue(code.release(), routine->number, line);
    wPtrArrayFree(routine->code);
    routine->code = nullptr;
    routine->code = wCodeFinish(finished);
    return wCodeMake();
}

wCodePtr wParseClass() {
    if (wToken == wTok::Abstract) wNextToken();
    wExpectToken(wTok::ClassKw, "\"Class\"");
    if (wCurrentClass || wCurrentScope != wGlobalScope) {
        const wSymbol *outer = wSymbolAt(wCurrentClass ? wCurrentClass : wCurrentScope);
        wErrorRaise(W_ERR_SYNTAX, "Error en la declaracion de la clase \"%s\"", outer ? outer->name : "");
    }
    if (wToken != wTok::Class || !wTokenSymbol || wTokenSymbol->kind != W_KIND_CLASS)
        wErrorRaise(W_ERR_SYNTAX, "\"%s\" ya ha sido declarada", wTokenText);
    wSymbol *cls = wTokenSymbol;
    wNextToken();
    if (wToken == wTok::Inherits) {
        wNextToken();
        inheritProperties(cls, superclassName());
        wNextToken();
    }
    wEndStatement();
    wCurrentClass = cls->number;
    for (bool open = true; open;) {
        switch (wToken) {
        case wTok::Eol: case ':':
            wNextToken();
            break;
        case wTok::Dim:
            wParseDim(1);
            break;
        case wTok::SubKw: case wTok::FunctionKw: case wTok::Abstract: case wTok::Virtual:
            wParseRoutine();
            break;
        case wTok::End:
            wNextToken();
            wExpectToken(wTok::ClassKw, "\"Class\"");
            // The token after the class is read outside it, where its properties are unseen.
            wCurrentClass = 0;
            wEndStatement();
            open = false;
            break;
        default:
            wErrorRaise(W_ERR_SYNTAX, "Se esperaba \"Function\" or \"Sub\", no \"%s\"", wTokenText);
        }
    }
    if (!cls->code) cls->code = wPtrArrayNew(1);
    wCurrentClass = 0;
    return wCodeMake();
}

wCodePtr wParsePag() {
    wNextToken();
    if (wAtEndOfStatement()) wErrorRaise(W_ERR_SYNTAX, "Se esperaba un nombre de página, no \"%s\""_cp, wTokenText);
    wSymbolSetPage(wTokenText);
    wNextToken();
    wEndStatement();
    return wCodeMake();
}
