// The launcher's job, without any window: find the folder of the running launcher and
// start the runtime there on the bound book "pro", without waiting for it.
//
//     std::string razon;
//     if (!iniciarRuntime(carpetaPrograma(), razon)) ... mensajeFallo(carpeta, razon) ...
#pragma once

#include <string>

// The folder of the running program as the system reports it (a symbolic link to the
// launcher names the launcher's own folder), without a trailing separator; "" when the
// system does not say.
std::string carpetaPrograma();

// Starts <carpeta>/runtime with the arguments "-p" and <carpeta>/pro, in <carpeta> as its
// working folder, in a session of its own, with this process's environment and standard
// streams. Does not wait. False with the reason (Spanish) when the runtime is missing, is
// not a regular file, is not executable, or cannot be started.
bool iniciarRuntime(const std::string &carpeta, std::string &razon);

// The text shown when the runtime cannot be started.
std::string mensajeFallo(const std::string &carpeta, const std::string &razon);
