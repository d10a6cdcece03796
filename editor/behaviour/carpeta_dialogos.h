// Where every file and folder dialog of the editor starts: the open book's folder, else the
// working folder. Each dialog is given it as its default folder, since a dialog given none
// opens this toolkit's "Recent" view, where nothing can be chosen and a typed name is not
// taken.
//
//     wxFileDialog d(padre, titulo, carpetaInicialDialogos(), wxString(), comodin, wxFD_OPEN);
#pragma once

#include <wx/string.h>

// The open book's folder (carpetaLibro) while it names a folder; else the working folder;
// else, with the working folder gone too, the home folder.
wxString carpetaInicialDialogos();
