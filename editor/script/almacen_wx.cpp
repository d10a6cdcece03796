/*
 * Answers the script editor's option reads and writes from a wxFileConfig held by the store
 * itself, converting keys and texts between std::string and wxString on the way.
 */
#include "editor/script/almacen_wx.h"

#include <wx/fileconf.h>

#include "player/texto_wx.h"

namespace {

class AlmacenWx : public AlmacenOpciones {
public:
    AlmacenWx()
        : config_(wxString::FromAscii("EditorQx"), wxString(), wxString(), wxString(), wxCONFIG_USE_LOCAL_FILE) {}

    // A plain entry with the group's name also counts as the group being present.
    bool tieneGrupo() override {
        const wxString grupo = wxString::FromAscii(GRUPO_OPCIONES);
        return config_.HasGroup(grupo) || config_.HasEntry(grupo);
    }
    long leerEntero(const std::string &clave, long defecto) override {
        long v = defecto;
        config_.Read(aWx(clave), &v, defecto);
        return v;
    }
    std::string leerTexto(const std::string &clave, const std::string &defecto) override {
        wxString v;
        if (!config_.Read(aWx(clave), &v)) return defecto;
        return deWx(v);
    }
    void escribirEntero(const std::string &clave, long valor) override { config_.Write(aWx(clave), valor); }
    void escribirTexto(const std::string &clave, const std::string &valor) override {
        config_.Write(aWx(clave), aWx(valor));
    }

private:
    // Writes only change memory; destroying the store flushes them to the file.
    wxFileConfig config_;
};

}  // namespace

std::unique_ptr<AlmacenOpciones> abrirAlmacenWx() { return std::make_unique<AlmacenWx>(); }
