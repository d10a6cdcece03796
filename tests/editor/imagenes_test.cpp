// The editor's pictures on the real main window (Xvfb): the tools of the object toolbar each
// show a picture of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <wx/uiaction.h>

#include "editor/shell/barras.h"
#include "tests/editor/entorno.h"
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

TEST_F(Imagenes, ObjectToolsEachShowTheirOwnPicture) {
    v->habilitarBarraObjetos(true);
    wxUIActionSimulator().MouseMove(v->GetScreenPosition() + wxPoint(40, 200));
    procesar(150);
    const std::vector<wxRect> lugares = herramientasEnPantalla(*v->barraObjetos);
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

}  // namespace
