// `zstemporizador`: a named repeating timer that belongs to no page object. Each tick runs
// the routine "temporizador_" + its name (only while a book plays; the name is used as
// given, so a name with a capital finds no routine). A timer outlives its script instance
// and every page change: the class has no finalize, and a timer lives, and ticks while
// started, until the program ends.
#pragma once

// The members of zstemporizador (a registration step).
void registrarTemporizador();
