// Fuzz target: source text -> compile and run.
//
// The input is one script file, compiled and run the way the driver runs a script, with
// three bounds so that a script ends its run instead of the fuzzer:
//  - time: a CPU-time timer sets the machine's halt flag, which stops every active run
//    after its current instruction (an endless loop or recursion ends like END);
//  - memory: a ceiling on the engine heap turns a huge string, array or list into a
//    memory error;
//  - the disk: the process may write only beneath its own work folder and the folders
//    libFuzzer writes (Landlock), and the builtins that start other programs are
//    unavailable, so that no script can touch anything else.
// Standard input is empty and what scripts print is dropped (TARVO_FUZZ_PRINT=1 keeps it).
//
// Errors the script does not catch are the expected outcome: they end the run, and
// nothing ends the process.
#include <signal.h>
#include <sys/time.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "builtins.h"
#include "call.h"
#include "code.h"
#include "compiler.h"
#include "engine_fuzz.h"
#include "error.h"
#include "memory.h"
#include "opcodes.h"
#include "sandbox.h"
#include "startup.h"
#include "symbol.h"
#include "vm.h"

namespace {

constexpr long kMicrosegundosCpu = 50000;             // per run
constexpr size_t kMemoriaScript = size_t(64) << 20;  // engine heap a run may add
// Runaway recursion still ends in the depth error, sooner: under the sanitizers the error's
// report of a thousand frames takes seconds.
constexpr int32_t kProfundidadLlamadas = 200;

// Builtins that start programs: they could wait for ever and escape the time bound.
const char *const kRutinasNoDisponibles[] = {"shell", "run"};

bool mostrar = false;  // TARVO_FUZZ_PRINT=1: output and errors shown, to study one input

void alarmaCpu(int) { wHalt = 1; }

void temporizador(long microsegundos) {
    itimerval t{};
    t.it_value.tv_sec = microsegundos / 1000000;
    t.it_value.tv_usec = microsegundos % 1000000;
    setitimer(ITIMER_VIRTUAL, &t, nullptr);
}

// As the start-up's compile-and-run, without its crash handlers (the sanitizers report
// crashes here). The timer starts once the program is compiled: every run of code clears
// a halt that was set before it started.
void compilarYCorrer() {
    wSymbol *principal = wCompileProgram();
    temporizador(kMicrosegundosCpu);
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

    struct sigaction sa {};
    sa.sa_handler = alarmaCpu;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGVTALRM, &sa, nullptr);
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
        temporizador(0);
        wMemSetLimit(0);
        std::fflush(stdout);
    }
    motorFuzzParar();
    return 0;
}
