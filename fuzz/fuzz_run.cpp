// Fuzz target: source text -> compile and run.
//
// The input is one script file, compiled and run the way the driver runs a script, with
// three bounds so that a script ends its run instead of the fuzzer:
//  - work: a budget of backward jumps and calls, after which the machine raises its budget
//    error, so an endless loop or recursion ends the same way on every run;
//  - memory: a ceiling on the engine heap turns a huge string, array or list into a
//    memory error;
//  - the disk: the process may write only beneath its own work folder and the folders
//    libFuzzer writes (Landlock), and the builtins that start other programs are
//    unavailable, so that no script can touch anything else.
// Standard input is empty and what scripts print is dropped (TARVO_FUZZ_PRINT=1 keeps it).
//
// Errors the script does not catch are the expected outcome: they end the run, and
// nothing ends the process.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/builtins.h"
#include "engine/call.h"
#include "engine/code.h"
#include "engine/compiler.h"
#include "fuzz/engine_fuzz.h"
#include "engine/error.h"
#include "engine/memory.h"
#include "engine/opcodes.h"
#include "fuzz/sandbox.h"
#include "engine/startup.h"
#include "engine/symbol.h"
#include "engine/vm.h"

namespace {

// Backward jumps and calls a run may make: endless loops and recursion end with the
// engine's budget error, the same way on every run of the same input.
constexpr int64_t kPresupuesto = 200000;
constexpr size_t kMemoriaScript = size_t(64) << 20;  // engine heap a run may add
// Runaway recursion still ends in the depth error, sooner: under the sanitizers the error's
// report of a thousand frames takes seconds.
constexpr int32_t kProfundidadLlamadas = 200;

// Builtins that start programs: they could wait for ever and escape the time bound.
const char *const kRutinasNoDisponibles[] = {"shell", "run"};

bool mostrar = false;  // TARVO_FUZZ_PRINT=1: output and errors shown, to study one input

// As the start-up's compile-and-run, without its crash handlers (the sanitizers report
// crashes here). The budget counts the run only, not the compilation.
void compilarYCorrer() {
    wSymbol *principal = wCompileProgram();
    wVmBudget = kPresupuesto;
    wRunMain(principal);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    motorFuzzIniciar();
    if (!std::freopen("/dev/null", "r", stdin)) std::abort();
    const char *salida = std::getenv("TARVO_FUZZ_PRINT");
    mostrar = salida && *salida == '1';
    if (!mostrar && !std::freopen("/dev/null", "w", stdout)) std::abort();

    std::vector<std::string> carpetas = carpetasDeLibFuzzer(*argc, *argv);
    carpetas.push_back(motorFuzzCarpeta());
    if (!esSupervisorLibFuzzer(*argc, *argv) && !confinarEscrituras(carpetas)) {
        std::fprintf(stderr, "fuzz_run: refusing to run scripts without the sandbox\n");
        std::exit(1);
    }

    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    motorFuzzArrancar();
    for (const char *nombre : kRutinasNoDisponibles)
        if (wSymbol *s = wSymbolFind(nombre, wGlobalScope)) s->builtin = wBuiltinUnavailable;
    wMaxCallDepth = kProfundidadLlamadas;  // Option Stack still changes it

    if (motorFuzzCargar(std::string_view(reinterpret_cast<const char *>(data), size))) {
        wMemSetLimit(wMemInUse() + kMemoriaScript);
        try {
            compilarYCorrer();
        } catch (const wError &e) {
            if (mostrar) std::fprintf(stderr, "[%d] %s\n", e.category, e.message);
        }
        wVmBudget = -1;
        wMemSetLimit(0);
        std::fflush(stdout);
    }
    motorFuzzParar();
    return 0;
}
