// What the editor's window tests share: the toolkit started once for the binary (only by the
// tests that need it, so that the tests of the program itself run without it), time for the
// toolkit to handle what is pending, and the real main window over an application folder of
// the test's own.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/gdicmn.h>

#include "editor/shell/explorador.h"
#include "editor/shell/ventana_principal.h"
#include "tests/support/temp_folder.h"
#include "tests/support/toolkit.h"

// Starts the toolkit the first time (tests/support/toolkit.h); false when there is no display.
inline bool iniciarToolkit() { return iniciarToolkit("test_editor"); }
// Lets the toolkit handle what is pending for about `ms` milliseconds.
inline void procesar(int ms = 100) { procesarToolkit(ms); }

class wxToolBar;

// Where the pictures of a vertical toolbar's tools lie on the screen, top to bottom, read
// from the screen itself (the toolkit tells no tool's place here): each run of rows that
// hold pixels well apart from the toolbar's background is one tool's picture (a blank
// one, a white square, is not seen). Read it while no tool is pressed and the pointer is
// elsewhere.
std::vector<wxRect> herramientasEnPantalla(const wxToolBar &barra);

// The real main window, shown at a fixed place and size, over a temporary application
// folder whose "recursos" is the build's.
class VentanaPrueba : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TempFolder aplicacion;
    VentanaPrincipal *v = nullptr;
};
