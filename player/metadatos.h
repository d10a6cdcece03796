// The metadata file "datamet": what the script language offers once the engine has started
// (keywords, constants, global builtins with their parameter texts, builtin classes with
// their methods, the events of each object kind and of the page, every event with its
// parameters, and the help text). The runtime writes it in metadata mode ("-c"); the
// script editor reads it for highlighting, completion, routine tips, event skeletons and
// help.
//
//     wEngineStart();                 // and the runtime's script classes, when it has them
//     return guardarMetadatos(rutaMetadatos(argv[0]));
//
// The file is CP1252 text with "\n" line ends, in eight sections:
//   1 keywords     name + "?1 " each                             lower case
//   2 constants    name + "?3 " each                             upper case
//   3 routines     name + "?2 " each (global builtins)           lower case
//   4 classes      one line: name "@", then method "@" params "@" for its own methods and
//                  those of its direct superclass (not "finalize" nor "new"); classes and
//                  superclasses whose name begins with "wx" are left out   lower case
//   5 event rows   one line per row 0..13 but 6 and 11: the row number, "@" + each event
//   6 events       one line per event 0..57: name "@" parameters
//   7 routines     one line per global builtin: name "@" parameters (a name once)
//   8 help         textoAyuda() as it stands
// joined as: 1 "\n#\n" 2 "\n#\n" 3 "\n#\n" 4 "#\n" 5 "#\n" 6 7 "#\n" 8. Within sections 1
// to 4 and 7 the entries follow the order in which the engine created the symbols.
#pragma once

#include <string>

// The text of the file, from the symbol table as it stands now.
std::string textoMetadatos();

// Where "datamet" goes for a program path (CP1252, as the system gave it): the program's
// folder, made absolute against the current folder when the path is relative. A path
// without "/" (a program found through PATH) names the folder of the running executable.
std::string rutaMetadatos(const char *programa);

// Writes textoMetadatos() to the path (CP1252), replacing an existing file. Returns the
// exit code of metadata mode: 0 when the file is written; 1 when it cannot be, after
// saying so on standard error (no partial file is left).
int guardarMetadatos(const std::string &ruta);
