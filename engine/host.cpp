/*
 * Defines the host's shared globals, all zero or null at load.
 */
#include "engine/host.h"

char textoVersion[255];
char textoFecha[255];
unsigned char wIdeMode = 0;
unsigned char modoProyecto = 0;
wPtrArray *wScriptArgs = nullptr;
char *wScriptFileName = nullptr;
