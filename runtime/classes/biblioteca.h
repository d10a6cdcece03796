// Registration steps of the native library class and of the file and environment routines
// (registro.cpp calls them at their points).
#pragma once

// zsbiblioteca's members, then the global routines int, str and doub.
void registrarBiblioteca();
// zsbuscarprimerfichero, zsbuscarproximofichero, zsficheroderuta, the environment routines
// and zsfechamodificacionfichero.
void registrarFicherosEntorno();
