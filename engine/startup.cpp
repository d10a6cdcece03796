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
