// The engine for the fuzz targets: started afresh for every input and reset after it, in
// one process. The engine keeps its state in globals and a host starts it once; here the
// start-up runs before each input and every module is reset after it, so that one input
// cannot change the next.
#pragma once

#include <string>
#include <string_view>

// Once per process: the work folder (the script folder and working folder of every run,
// removed at exit).
void motorFuzzIniciar();
const std::string &motorFuzzCarpeta();
// Before each input: the engine's start-up.
void motorFuzzArrancar();
// The input as the script file "prueba.zs" of the work folder, which becomes the working
// folder, loaded with its include files. False when loading raised an error (a missing
// include file).
bool motorFuzzCargar(std::string_view texto);
// After each input: the engine's reset (every module back to its state before the
// start-up, data files closed), the work folder emptied, and the working folder the fuzzer
// started in again.
void motorFuzzParar();
