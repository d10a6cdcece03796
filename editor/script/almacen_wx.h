// The configuration store of the script editor on this platform: the toolkit's file
// configuration "~/.EditorQx" ($HOME decides), opened for one read or write and released
// at once, which writes it back through a temporary file and a rename.
#pragma once

#include <memory>

#include "editor/script/preferencias.h"

std::unique_ptr<AlmacenOpciones> abrirAlmacenWx();
