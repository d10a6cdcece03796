// `zscc`, the scripts' mutable string: its instances hold a std::string of CP1252 bytes,
// which their methods change in place. Another class gives one as a new instance:
//
//     m.devolverNuevo(clase::zscc, new std::string(bytes, n));
#pragma once

// The members of zscc (a registration step).
void registrarCadena();
