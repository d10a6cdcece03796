/*
 * Defines the global page pointer, null until a program sets it.
 */
#include "player/escena.h"

Escena *escenaActual = nullptr;
