// The editor's pictures on the real main window (Xvfb): the tools of the object toolbar each
// show a picture of their own, and a standard action shows the art provider's picture (the
// desktop's icon theme, or the toolkit's own) where it has one, its file where not. The
// second case also runs without an icon theme (tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <wx/artprov.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include "editor/common/ids_comandos.h"
#include "editor/shell/barras.h"
#include "player/texto_wx.h"
#include "tests/editor/shell/wx/entorno.h"
#include "tests/support/ventanas.h"

namespace {

using Imagenes = VentanaPrueba;

// The pixels of a stretch of the screen, the toolbar's width across, from a picture's top.
std::vector<Rgb> filasDesde(const wxRect &barra, int y, int alto) {
    return pixeles(ventanaRaiz(), barra.x, y, barra.width, alto);
}

int diferentes(const std::vector<Rgb> &a, const std::vector<Rgb> &b) {
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        n += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) > 24;
    return n;
}

// Two pictures alike to the pixel (a few units of rounding allowed where they are seen).
::testing::AssertionResult mismaImagen(const wxImage &a, const wxImage &b) {
    if (!a.IsOk() || !b.IsOk()) return ::testing::AssertionFailure() << "no picture";
    if (a.GetSize() != b.GetSize())
        return ::testing::AssertionFailure() << a.GetWidth() << "x" << a.GetHeight() << " against " << b.GetWidth()
                                             << "x" << b.GetHeight();
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x) {
            const int alfaA = a.HasAlpha() ? a.GetAlpha(x, y) : 255, alfaB = b.HasAlpha() ? b.GetAlpha(x, y) : 255;
            const bool visto = alfaA > 0 && !(a.HasMask() && a.IsTransparent(x, y));
            if (std::abs(alfaA - alfaB) > 2 ||
                (visto && std::abs(a.GetRed(x, y) - b.GetRed(x, y)) + std::abs(a.GetGreen(x, y) - b.GetGreen(x, y)) +
                                  std::abs(a.GetBlue(x, y) - b.GetBlue(x, y)) > 6))
                return ::testing::AssertionFailure() << "differ at " << x << "," << y;
        }
    return ::testing::AssertionSuccess();
}

TEST_F(Imagenes, ObjectToolsEachShowTheirOwnPicture) {
    v->habilitarBarraObjetos(true);
    wxUIActionSimulator().MouseMove(v->GetScreenPosition() + wxPoint(40, 200));
    // Every tool painted as enabled (in colour), none lit by the pointer.
    std::vector<wxRect> lugares;
    esperarQue([&] {
        const wxRect r = v->barraObjetos->GetScreenRect();
        const std::vector<Rgb> p = pixeles(ventanaRaiz(), r.x, r.y, r.width, r.height);
        const bool enColor = std::any_of(p.begin(), p.end(), [](const Rgb &c) {
            return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 30;
        });
        lugares = herramientasEnPantalla(*v->barraObjetos);
        return enColor && lugares.size() == herramientasObjetos().size();
    });
    ASSERT_EQ(lugares.size(), herramientasObjetos().size()) << "a tool without a picture, or two run together";
    const wxRect barra = v->barraObjetos->GetScreenRect();
    int alto = 0;
    for (const wxRect &l : lugares) alto = std::max(alto, l.height);
    std::vector<std::vector<Rgb>> vistas;
    for (const wxRect &l : lugares) vistas.push_back(filasDesde(barra, l.y, alto));
    for (size_t i = 0; i < vistas.size(); ++i)
        for (size_t j = i + 1; j < vistas.size(); ++j)
            EXPECT_GT(diferentes(vistas[i], vistas[j]), 20)
                << herramientasObjetos()[i].etiqueta << " and " << herramientasObjetos()[j].etiqueta << " look alike";
}

TEST_F(Imagenes, StandardActionsComeFromTheArtProvider) {
    struct Caso {
        int id;
        const char *arte;  // null: a picture of the editor's own
        const char *fichero;
    };
    const Caso casos[] = {
        {ID_NUEVO, wxART_NEW, "recursos/nuevo"},
        {ID_COPIAR, wxART_COPY, "recursos/copiar"},
        {ID_EJECUTAR, "media-playback-start", "recursos/ejecutar"},
        {ID_EXPLORADOR, nullptr, "recursos/exploradorlib"},
    };
    for (const Caso &c : casos) {
        const wxBitmap arte = c.arte ? wxArtProvider::GetBitmap(wxASCII_STR(c.arte), wxASCII_STR(wxART_TOOLBAR),
                                                                wxSize(LADO_HERRAMIENTA, LADO_HERRAMIENTA))
                                     : wxBitmap();
        wxImage esperada = arte.IsOk() ? arte.ConvertToImage() : wxImage();
        if (!arte.IsOk()) {
            wxLogNull sinAvisos;  // a missing file fails below, not in a box
            esperada.LoadFile(aWx(std::string(TARVO_EDITOR_DIR) + "/" + c.fichero));
        }
        EXPECT_TRUE(mismaImagen(v->barraHerramientas->FindById(c.id)->GetNormalBitmap().ConvertToImage(), esperada))
            << "tool of " << c.fichero << (arte.IsOk() ? " (art provider)" : " (file)");
        if (c.arte) {
            const wxMenuItem *item = v->barraMenus->FindItem(c.id);
            ASSERT_NE(item, nullptr);
            EXPECT_TRUE(mismaImagen(item->GetBitmap().ConvertToImage(), esperada)) << "menu item of " << c.fichero;
        }
    }
}

}  // namespace
