#include "engine/startup.h"

#include "engine/builtins.h"
#include "engine/call.h"
#include "engine/code.h"
#include "engine/compiler.h"
#include "engine/error.h"
#include "engine/files.h"
#include "engine/keywords.h"
#include "engine/lexer.h"
#include "engine/lib_program.h"
#include "engine/library.h"
#include "engine/literal.h"
#include "engine/object.h"
#include "engine/source.h"
#include "engine/stack.h"
#include "engine/symbol.h"
#include "engine/vm.h"

namespace {

// The builtin families the engine itself carries.
void (*const kEngineFamilies[])() = {wBindClassicBuiltins, wBindProgramBuiltins, wBindFileBuiltins};

}  // namespace

void wBindEngineBuiltins() {
    for (auto bind : kEngineFamilies) bind();
}

void wEngineStart() {
    wBindEngineBuiltins();
    wStackInit(1024);
    wSymbolInit();
    // The type classes must be the first symbols after the global scope.
    wDefineTypeClasses();
    wInitTypes();
    wInitKeywords();
    wSourceInit();
    wLexerInit();
    wParserInit();
    wVmInit();
    wInitBuiltins();
    wInitConstants();
    wObjectStackInit();
    wJsrStackInit();
}

// The order matters, each step for the ones after it:
// - Instances unmanaged first: from then on a release runs no finalizer (which could
//   raise, or read globals of a frame being freed) and frees no instance that a frame, a
//   container or another instance (a cycle) still names. They are all freed together,
//   once nothing else holds them.
// - The data stack before the frames: what an error left there may point into them.
// - The frames, the global frame and the Try records; the data files; the literal pool,
//   whose object constants are instances too.
// - The instances; then the machine's prepared code and the event classes, which point to
//   symbols; then the symbols, which own the code.
// - Last the modules that hold no values: source lines, lexer, compiler, and the settings
//   a script can change.
void wEngineReset() {
    wObjectUnmanageAll();
    wStackDropCells(wStackHeight());
    wVmReset();
    try {
        wFileCloseAll();
    } catch (const wError &) {
        // A file that fails to close is closed all the same; nobody is left to tell.
    }
    wLiteralReset();
    wObjectReset();
    wVmForgetPrepared();
    wEventClassesClear();
    wSymbolReset();
    wSourceInit();
    wLexerInit();
    wParserInit();
    wMaxCallDepth = 1024;  // Option Stack
    wVmBudget = -1;
    wTraceSource = 0;
}

wSymbol *wCompileProgram() {
    wScanDeclarations();
    wCode *code = wCompileMain();
    // A program whose last statement is an expression still stops here.
    wCodeEmitOp(code, wOp::END);
    wSymbol *main = wSymbolAt(wCurrentScope);
    wPtrArrayFree(main->code);
    main->code = wCodeFinish(code);
    return main;
}

void wRunMain(wSymbol *main) {
    // At native depth 0 the main program's frame stays as the global frame, so the globals
    // outlive the main program for the routines the host calls later.
    wNativeCallDepth = 0;
    wCallRoutine(main, 0, 0, nullptr, nullptr);
}

void wCompileAndRun() {
    wSymbol *main = wCompileProgram();
    wInstallCrashHandlers();
    wRunMain(main);
}
