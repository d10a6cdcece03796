// `zsbasedatos` and `zsresultado`: scripts read and write SQLite database files.
#pragma once

// The members of both classes (a registration step).
void registrarBaseDatos();
