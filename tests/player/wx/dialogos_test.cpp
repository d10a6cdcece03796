// The dialog classes answered through the toolkit's own dialog testing: each script
// routine below shows a dialog with `mostrar`, and the expectations answer it (no dialog is
// ever shown). What the script then reads back is what a user's answer would have left.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <wx/colordlg.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/fontdlg.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textdlg.h>

#include "engine/call.h"
#include "engine/error.h"
#include "engine/lib_program.h"
#include "engine/stack.h"
#include "engine/symbol.h"
#include "tests/player/wx/entorno.h"
#include "tests/support/temp_folder.h"

namespace {

const char *const kRutinas = R"(
Dim dlgmensaje, dlgtexto, dlgcolor, dlgfuente, dlgfichero, dlgcarpeta
Function dlg_mensaje()
  dlgmensaje = New zsdialogomensaje("Seguir?", "Pregunta", ZS_IPREGUNTA, ZS_BSINO)
  Return dlgmensaje.mostrar()
End Function
Function dlg_texto()
  If gettype(dlgtexto) = "nothing" Then dlgtexto = New zsdialogotexto("Escriba")
  Return dlgtexto.mostrar()
End Function
Function dlg_texto_valor()
  Return dlgtexto.obtvalor()
End Function
Function dlg_color()
  dlgcolor = New zsdialogocolor(zscolor(255, 0, 0))
  Return dlgcolor.mostrar()
End Function
Function dlg_color_valor()
  Dim c = dlgcolor.obtcolor()
  Return c.rojo() & "," & c.verde() & "," & c.azul()
End Function
Function dlg_fuente()
  dlgfuente = New zsdialogofuente(zsfuente(12, 70, 90, 90))
  Return dlgfuente.mostrar()
End Function
Function dlg_fuente_valor()
  Dim f = dlgfuente.obtfuente()
  Return f.obtdimension() & "," & f.obtgrosor()
End Function
Function dlg_fichero()
  dlgfichero = New zsdialogofichero("Abrir", "", "", "*.txt")
  Return dlgfichero.mostrar()
End Function
Function dlg_fichero_valor()
  Return dlgfichero.obtnombrefichero()
End Function
Function dlg_carpeta()
  dlgcarpeta = New zsdialogodirectorio()
  Return dlgcarpeta.mostrar()
End Function
)";

// Calls a global routine of no arguments and gives its result as text.
std::string llamar(const char *nombre) {
    std::string r;
    wErrorGuard([&] {
        wSymbol *rutina = wSymbolFind(nombre, wGlobalScope);
        if (!rutina) {
            ADD_FAILURE() << "no routine " << nombre;
            return;
        }
        wCallRoutine(rutina, 0, 1, nullptr, nullptr);
        r = wStackPopString();
    });
    return r;
}

// Typing into the text dialog, then OK.
class EscribirYAceptar : public wxExpectModalBase<wxTextEntryDialog, EscribirYAceptar> {
public:
    explicit EscribirYAceptar(const wxString &texto) : texto_(texto) {}

protected:
    int OnInvoked(wxTextEntryDialog *d) const override {
        d->SetValue(texto_);
        return wxID_OK;
    }

private:
    wxString texto_;
};

// A font chosen in the font dialog, then OK.
class ElegirFuente : public wxExpectModalBase<wxFontDialog, ElegirFuente> {
public:

protected:
    int OnInvoked(wxFontDialog *d) const override {
        d->GetFontData().SetChosenFont(wxFont(wxFontInfo(20).Bold()));
        return wxID_OK;
    }
};

class Dialogos : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!hayToolkit || cargadas_) return;
        TempFolder carpeta;
        const std::string ruta = (carpeta.path / "dialogos.zs").string();
        std::FILE *f = std::fopen(ruta.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(kRutinas, f);
        std::fclose(f);
        wErrorGuard([&] { cargadas_ = wLoadResource(ruta.c_str()); });
        ASSERT_TRUE(cargadas_);
    }
    void SetUp() override {
        if (!hayToolkit) GTEST_SKIP() << "no display";
    }
    static inline bool cargadas_ = false;
};

TEST_F(Dialogos, MensajeDaSiYNo) {
    wxTEST_DIALOG(EXPECT_EQ(llamar("dlg_mensaje"), "5103"), wxExpectModal<wxMessageDialog>(wxID_YES));
    wxTEST_DIALOG(EXPECT_EQ(llamar("dlg_mensaje"), "5104"), wxExpectModal<wxMessageDialog>(wxID_NO));
}

TEST_F(Dialogos, TextoEscritoYCanceladoGuardaElAnterior) {
    wxTEST_DIALOG(EXPECT_EQ(llamar("dlg_texto"), "5100"), EscribirYAceptar(wxString::FromAscii("x")));
    EXPECT_EQ(llamar("dlg_texto_valor"), "x");
    wxTEST_DIALOG(EXPECT_EQ(llamar("dlg_texto"), "5101"), wxExpectDismissableModal<wxTextEntryDialog>(wxID_CANCEL));
    EXPECT_EQ(llamar("dlg_texto_valor"), "x");
}

TEST_F(Dialogos, ColorCanceladoGuardaElRojo) {
    wxTEST_DIALOG(EXPECT_EQ(llamar("dlg_color"), "5101"), wxExpectDismissableModal<wxColourDialog>(wxID_CANCEL));
    EXPECT_EQ(llamar("dlg_color_valor"), "255,0,0");
}

// The empty font until OK; then the chosen one, bold as 92.
TEST_F(Dialogos, FuenteVaciaHastaAceptar) {
    wxTEST_DIALOG(EXPECT_EQ(llamar("dlg_fuente"), "5101"), wxExpectDismissableModal<wxFontDialog>(wxID_CANCEL));
    EXPECT_EQ(llamar("dlg_fuente_valor"), "0,0");
    wxTEST_DIALOG(EXPECT_EQ(llamar("dlg_fuente"), "5100"), ElegirFuente());
    EXPECT_EQ(llamar("dlg_fuente_valor"), "20,92");
}

// The name of the file chosen (the full path is the chooser's own, read only once it was
// really shown).
TEST_F(Dialogos, FicheroElegido) {
    wxTEST_DIALOG(EXPECT_EQ(llamar("dlg_fichero"), "5100"), wxExpectModal<wxFileDialog>(wxString::FromAscii("/tmp/uno.txt")));
    EXPECT_EQ(llamar("dlg_fichero_valor"), "uno.txt");
}

TEST_F(Dialogos, CarpetaCancelada) {
    wxTEST_DIALOG(EXPECT_EQ(llamar("dlg_carpeta"), "5101"), wxExpectDismissableModal<wxDirDialog>(wxID_CANCEL));
}

}  // namespace
