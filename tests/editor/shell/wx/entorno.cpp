/*
 * Puts a real main window on the screen around a test and locates toolbar pictures by reading
 * screen pixels. SetUp links the build's resources and runtime into the temporary application
 * folder before it creates the window, then waits until the window is painted, so that later pixel
 * reads find it drawn. TearDown destroys the window and waits until the toolkit has let go of it.
 */
#include "tests/editor/shell/wx/entorno.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <tuple>

#include <wx/toolbar.h>

#include "tests/support/ventanas.h"

#ifndef TARVO_EDITOR_DIR
#error "TARVO_EDITOR_DIR names the editor's folder of the build"
#endif

void VentanaPrueba::SetUp() {
    ASSERT_TRUE(iniciarToolkit()) << "no display";
    std::filesystem::create_directory_symlink(std::string(TARVO_EDITOR_DIR) + "/recursos", aplicacion.path / "recursos");
    // The runtime beside the editor: the script editor window asks it for "datamet".
    std::filesystem::create_symlink(std::string(TARVO_EDITOR_DIR) + "/run", aplicacion.path / "run");
    carpetaAplicacion = aplicacion.folder();
    v = new VentanaPrincipal(wxASCII_STR("Tarvo"), wxPoint(0, 0), wxSize(1000, 740));
    v->Show();
    v->SetSize(0, 0, 1000, 740);
    // On the screen and painted: the canvas's grey container in its middle.
    const wxRect contenedor = v->contenedorLienzo->GetScreenRect();
    esperarQue([&] {
        const Rgb c = pixelPantalla(contenedor.x + contenedor.width / 2, contenedor.y + contenedor.height / 2);
        return v->IsShownOnScreen() && c.r == 112 && c.g == 112 && c.b == 112;
    });
}

void VentanaPrueba::TearDown() {
    // The framework calls TearDown even after a fatal failure in SetUp, where v is still null.
    if (!v) return;
    v->Destroy();
    // Destroy only schedules the deletion of a top-level window; the pointer is compared here, not
    // followed.
    esperarQue([&] { return !wxTopLevelWindows.Find(v); });
}

std::vector<wxRect> herramientasEnPantalla(const wxToolBar &barra) {
    const wxRect r = barra.GetScreenRect();
    const std::vector<Rgb> p = pixeles(ventanaRaiz(), r.x, r.y, r.width, r.height);
    // Without pixels the count would be empty and max_element would return end(), which must not
    // be dereferenced.
    if (p.empty()) return {};
    // The background is the colour most pixels have.
    std::map<std::tuple<int, int, int>, int> cuenta;
    for (const Rgb &c : p) ++cuenta[{c.r, c.g, c.b}];
    const auto fondo = std::max_element(cuenta.begin(), cuenta.end(), [](auto &a, auto &b) { return a.second < b.second; })->first;
    auto distinto = [&](int x, int y) {
        const Rgb &c = p[static_cast<size_t>(y * r.width + x)];
        // The channel differences are summed: against grey 240, grey 220 gives exactly 60 and is
        // still background, grey 219 gives 63 and is not.
        return std::abs(c.r - std::get<0>(fondo)) + std::abs(c.g - std::get<1>(fondo)) + std::abs(c.b - std::get<2>(fondo)) > 60;
    };
    std::vector<wxRect> tramos;
    wxRect actual;
    // Runs one row past the bottom: there x1 stays -1, which closes a run that reaches the last
    // row.
    for (int y = 0; y <= r.height; ++y) {
        int x0 = r.width, x1 = -1;
        for (int x = 0; y < r.height && x < r.width; ++x)
            if (distinto(x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x);
        if (x1 >= 0) {
            if (actual.height == 0) actual = wxRect(x0, y, x1 - x0 + 1, 1);
            actual.Union(wxRect(x0, y, x1 - x0 + 1, 1));
            continue;
        }
        // A run too thin for a picture is a line of the toolbar's own.
        if (actual.height >= 6) tramos.push_back(wxRect(actual.x + r.x, actual.y + r.y, actual.width, actual.height));
        actual = wxRect();
    }
    return tramos;
}
