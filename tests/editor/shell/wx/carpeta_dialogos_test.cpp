// Where the editor's file and folder dialogs start: the open book's folder, else the working
// folder, else the home folder; and a real save dialog of the editing commands, shown on the
// test display, that takes its proposed name in the book's folder while the working folder
// is another.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>

#include <wx/timer.h>
#include <wx/utils.h>

#include "book/mensajes.h"
#include "editor/behaviour/carpeta_dialogos.h"
#include "editor/editing/preguntas.h"
#include "player/texto_wx.h"
#include "tests/editor/shell/wx/entorno.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ventanas.h"

namespace {

namespace fs = std::filesystem;

// The working folder and the book's folder as they were, put back when the test ends.
class CarpetaDialogos : public VentanaPrueba {
protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        antes = fs::current_path();
        libroAntes = carpetaLibro;
    }
    void TearDown() override {
        fs::current_path(antes);
        carpetaLibro = libroAntes;
        VentanaPrueba::TearDown();
    }
    fs::path antes;
    std::string libroAntes;
};

std::string elegida() { return deWx(carpetaInicialDialogos()); }

TEST_F(CarpetaDialogos, LibroAbiertoSinoCarpetaDeTrabajoSinoInicio) {
    TempFolder libro, trabajo;
    fs::current_path(trabajo.path);
    const std::string cwd = fs::current_path().string();
    const struct {
        std::string carpetaLibro;
        std::string esperada;
    } casos[] = {
        {libro.folder(), libro.folder()},          // a book open: its folder
        {"", cwd},                                 // none: the working folder
        {libro.folder() + "borrada/", cwd},        // its folder gone: the working folder
    };
    for (const auto &c : casos) {
        carpetaLibro = c.carpetaLibro;
        EXPECT_EQ(elegida(), c.esperada) << c.carpetaLibro;
    }
    // The working folder gone as well: the home folder.
    {
        TempFolder efimera;
        fs::current_path(efimera.path);
    }
    carpetaLibro.clear();
    EXPECT_EQ(elegida(), deWx(wxGetHomeDir()));
}

// Presses Enter in the process's window of that title once it shows, again now and then
// should a press come before the dialog takes keys; closes it as a window manager would when
// it has not taken one within a generous limit, so that the test fails instead of waiting.
class EnterEnDialogo : public wxTimer {
public:
    explicit EnterEnDialogo(std::string titulo) : titulo_(std::move(titulo)) {}
    void Notify() override {
        for (unsigned long w : ventanasDeProceso(getpid())) {
            if (tituloVentana(w) != titulo_) continue;
            if (++vistas_ > 200) enviarCierre(w);
            else if (vistas_ % 20 == 1) pulsarTeclas(w, "Return");
        }
    }

private:
    std::string titulo_;
    int vistas_ = 0;
};

TEST_F(CarpetaDialogos, GuardarPropuestoEnLaCarpetaDelLibro) {
    TempFolder libro, trabajo;
    carpetaLibro = libro.folder();
    fs::current_path(trabajo.path);
    // The chooser keeps its settings in memory, not in the user's store.
    setenv("GSETTINGS_BACKEND", "memory", 1);
    EnterEnDialogo enter("Seleccione el fichero");
    enter.Start(50);
    const std::optional<std::string> ruta = crearPreguntasToolkit(v)->ficheroGuardar("Seleccione el fichero", "objeto1");
    enter.Stop();
    ASSERT_TRUE(ruta.has_value()) << "the dialog took no Enter";
    EXPECT_EQ(*ruta, libro.folder() + "objeto1");
}

}  // namespace
