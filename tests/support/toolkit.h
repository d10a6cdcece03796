// The toolkit inside a test binary: started once, on the test display, and driven by hand.
// Every in-process window test (the page view, the editor's main window, the behaviour
// editor, the script editor) starts it through here, so that all of them run under the same
// rules: a plain application whose start does nothing, numbers written with "." (the engine's
// conversions), every image handler, a toolkit assertion failing the test that raised it, and
// an active event loop that the tests run themselves between their steps.
//
//     TEST_F(MiVentana, Algo) {
//         ASSERT_TRUE(iniciarToolkit("test_mio")) << "no display";
//         marco->Show();
//         ASSERT_TRUE(esperarQue([&] { return marco->IsShownOnScreen(); }));
//     }
#pragma once

#include "tests/support/espera.h"

// Starts the toolkit the first time it is called (later calls only answer); false when it
// cannot start (no display). It ends on its own when the binary's tests are over.
bool iniciarToolkit(const char *nombrePrograma);
// True once iniciarToolkit has started it.
bool toolkitIniciado();
// Makes a toolkit assertion fail the running test again, after code under test installed a
// handler of its own (a program's start-up does).
void afirmacionesFallanPrueba();

// Lets the toolkit handle what is pending (events, idle work, deferred destruction) for
// about `ms` milliseconds.
void procesarToolkit(int ms);

// Handles events until the condition holds, at most `ms` milliseconds; the condition's last
// answer. A wait on what the test expects to see, in place of a fixed pause: it ends as soon
// as the toolkit got there, and a loaded machine gets all the time it needs. What is pending
// is handled once before the first look, so that a condition the test's last step met at
// once is read after the events that step queued.
template <class F>
bool esperarQue(F condicion, int ms = 5000) {
    procesarToolkit(0);
    return esperarCon(condicion, ms, [] { procesarToolkit(10); });
}

// The input the toolkit has handed to its windows so far: each key pressed (modifiers
// aside) and each mouse button released counts one.
long entradasRecibidas();

// Sends input through `enviar` (wxUIActionSimulator: it goes through XTest and arrives a
// while later) and handles events until the toolkit has received `cuantas` more of it (a
// click or a key is one; a text typed, one a character), then what its handlers queued.
// False when it did not all come within `ms` milliseconds.
//
//     ASSERT_TRUE(enviarEntrada(1, [&] { sim.MouseClick(); }));
template <class F>
bool enviarEntrada(int cuantas, F enviar, int ms = 5000) {
    const long antes = entradasRecibidas();
    enviar();
    const bool llegada = esperarQue([&] { return entradasRecibidas() >= antes + cuantas; }, ms);
    procesarToolkit(0);
    return llegada;
}
