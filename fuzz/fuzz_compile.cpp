// Fuzz target: source text -> lexer and compiler.
//
// The input is one script file, loaded with its include files. First the lexer alone reads
// every token; then the declaration scan and the main pass compile the script, and the
// listing of the main program's words is made. Nothing runs.
//
// Syntax and other engine errors are the expected outcome of most inputs.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/code.h"
#include "engine/compiler.h"
#include "fuzz/engine_fuzz.h"
#include "engine/error.h"
#include "engine/lexer.h"
#include "engine/memory.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    motorFuzzIniciar();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    motorFuzzArrancar();
    if (motorFuzzCargar(std::string_view(reinterpret_cast<const char *>(data), size))) {
        // The lexer alone: names are classified against keywords, builtins and constants.
        try {
            wLexerStart();
            while (wToken != wTok::Eof) wNextToken();
        } catch (const wError &) {
        }

        try {
            wLexerInit();
            wScanDeclarations();
            wPtrArray *words = wCodeFinish(wCompileMain());
            (void)wCodeListing(words);
            wPtrArrayFree(words);
        } catch (const wError &) {
        }
    }
    motorFuzzParar();
    return 0;
}
