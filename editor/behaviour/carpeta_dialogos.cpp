#include "editor/behaviour/carpeta_dialogos.h"

#include <filesystem>
#include <system_error>

#include <wx/filefn.h>
#include <wx/utils.h>

#include "book/mensajes.h"
#include "player/texto_wx.h"

wxString carpetaInicialDialogos() {
    if (!carpetaLibro.empty()) {
        const wxString libro = aWx(carpetaLibro);
        if (wxDirExists(libro)) return libro;
    }
    // Asked of the system without the toolkit, which would log a working folder that is gone.
    std::error_code error;
    const std::filesystem::path trabajo = std::filesystem::current_path(error);
    if (!error) {
        const wxString carpeta(trabajo.c_str(), *wxConvFileName);
        if (wxDirExists(carpeta)) return carpeta;
    }
    return wxGetHomeDir();
}
