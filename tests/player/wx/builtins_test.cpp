// The player's builtins that act on the page view as a whole and on objects by name, called
// as a script calls them.
#include <variant>

#include <wx/image.h>

#include "engine/call.h"
#include "engine/object.h"
#include "engine/stack.h"
#include "engine/symbol.h"
#include "objects/vista_boton.h"
#include "player/proyector.h"
#include "tests/player/wx/entorno.h"
#include "tests/player/wx/figura.h"
#include "tests/support/temp_folder.h"

namespace {

using Argumento = std::variant<float, const char *>;

// The number the builtin leaves (its result, or 0 for the empty value of a builtin that
// gives none).
float llamar(const char *nombre, std::initializer_list<Argumento> args) {
    wSymbol *rutina = wSymbolFind(nombre, wGlobalScope);
    EXPECT_NE(rutina, nullptr) << nombre;
    if (!rutina) return -1;
    for (const Argumento &a : args) {
        if (std::holds_alternative<float>(a)) wStackPushNumber(std::get<float>(a));
        else wStackPushString(std::get<const char *>(a));
    }
    wCallRoutine(rutina, static_cast<int32_t>(args.size()), 1, nullptr, nullptr);
    const wCell *c = wStackPeek(0);
    const float r = c->type == W_NUMBER ? c->number : 0;
    wStackDrop(1);
    return r;
}

using Builtins = ConVista;

TEST_F(Builtins, DraggableByExactNameAndOwner) {
    PBoton *a = crearBoton(*vista, "", "a", 10, 10, 1, 5, 5);
    PBoton *otro = crearBoton(*vista, "", "a", 20, 20, 1, 5, 5);
    const wSymbol *clase = wSymbolFind("dueno", wGlobalScope);
    otro->instanciaScript = wObjectNew(clase->number, 0);
    EXPECT_EQ(a->arrastrable, 0);
    llamar("zsobjetoestarrastrado", {"A", 1.0f});  // names are kept in lower case
    EXPECT_EQ(a->arrastrable, 0);
    llamar("zsobjetoestarrastrado", {"a", 1.9f});
    EXPECT_EQ(a->arrastrable, 1);
    EXPECT_EQ(otro->arrastrable, 0);  // another owner's object is out of reach
}

TEST_F(Builtins, PageBackgroundFromAFile) {
    TempFolder carpeta;
    wxImage roja(400, 300);
    roja.SetRGB(wxRect(0, 0, 400, 300), 255, 0, 0);
    roja.SaveFile(wxString::FromUTF8((carpeta.folder() + "roja.png").c_str()), wxBITMAP_TYPE_PNG);
    carpeta.write("texto.png", "no es una imagen");
    const std::string roja_ = carpeta.folder() + "roja.png";
    const std::string texto = carpeta.folder() + "texto.png";
    const std::string falta = carpeta.folder() + "falta.png";

    EXPECT_EQ(llamar("zspaginaestfondo", {falta.c_str()}), 0);
    EXPECT_EQ(llamar("zspaginaestfondo", {texto.c_str()}), 1);  // there, but no image: unchanged
    EXPECT_EQ(vista->obtBitmapFondo().ConvertToImage().GetRed(5, 5), 255);
    EXPECT_EQ(vista->obtBitmapFondo().ConvertToImage().GetGreen(5, 5), 255);
    EXPECT_EQ(llamar("zspaginaestfondo", {roja_.c_str()}), 1);
    EXPECT_EQ(vista->obtBitmapFondo().ConvertToImage().GetGreen(5, 5), 0);
    // The stored page keeps its own background.
    EXPECT_EQ(sesion.libro().obtCantidadPaginas(), 0);
}

TEST_F(Builtins, FlatteningKeepsThePageAsItShowsAtTheViewsSize) {
    vista->crearFondoBlanco(100, 100);
    new Figura(*vista, "f", bitmapDe(20, 20, 0, 0, 255), 150, 150);
    llamar("estfondoobjeto", {});
    const wxImage fondo = vista->obtBitmapFondo().ConvertToImage();
    ASSERT_EQ(fondo.GetSize(), wxSize(400, 300));
    EXPECT_EQ(fondo.GetBlue(155, 155), 255);  // the object, now in the background
    EXPECT_EQ(fondo.GetRed(155, 155), 0);
    EXPECT_EQ(fondo.GetGreen(50, 50), 255);   // the white page
    EXPECT_EQ(vista->obtNumObjetos(), 1);     // the objects stay where they are
}

TEST_F(Builtins, ClearingThePageLeavesAWhitePage) {
    crearBoton(*vista, "", "a", 10, 10, 1, 5, 5);
    llamar("reglimpiaproyector", {});
    EXPECT_EQ(vista->obtNumObjetos(), 0);
    const wxImage fondo = vista->obtBitmapFondo().ConvertToImage();
    EXPECT_EQ(fondo.GetSize(), wxSize(400, 300));
    EXPECT_EQ(fondo.GetRed(10, 10) + fondo.GetGreen(10, 10) + fondo.GetBlue(10, 10), 3 * 255);
}

}  // namespace
