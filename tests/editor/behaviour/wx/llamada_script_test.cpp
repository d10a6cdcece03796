// The script call dialogs: reachable from no command, opened here by constructing them.
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "editor/behaviour/dialogos_llamada_script.h"
#include "player/texto_wx.h"
#include "tests/editor/behaviour/wx/ventanas.h"

namespace {
std::string titulo(wxDialog *d) { return d->GetTitle().utf8_str().data(); }
}  // namespace

TEST_F(EditorPrueba, DialogosDeLlamadaAScript) {
    mostrarPagina();
    contestador.esperar([](wxDialog *d) {
        EXPECT_EQ(titulo(d), "Llamar a Script");
        EXPECT_EQ(d->GetSize(), wxSize(320, 307));
        EXPECT_NE(hijoPorNombre(d, "WxEdit6"), nullptr);
        d->CallAfter([d] {
            static_cast<wxTextCtrl *>(hijo(d, 179))->SetValue(aWx("rutina"));
            pulsar(d, 171);  // "Aceptar" does nothing
            EXPECT_TRUE(d->IsModal());
            pulsar(d, 178);  // "..." opens the scope
            pulsar(d, 170);
        });
        return wxID_NONE;
    });
    contestador.esperar([](wxDialog *d) {
        EXPECT_EQ(titulo(d), "Ámbito");
        // (A GTK radio group always has one button set: the first one created.)
        auto *libro = static_cast<wxRadioButton *>(hijo(d, 187));
        EXPECT_FALSE(libro->GetValue());
        d->CallAfter([d, libro] {
            libro->SetValue(true);
            pulsar(d, 185);  // hides the scope and opens the script dialog
        });
        return wxID_NONE;
    });
    contestador.esperar([](wxDialog *d) {
        EXPECT_EQ(titulo(d), "Script");
        EXPECT_FALSE(d->GetParent()->IsShown());
        d->CallAfter([d] {
            pulsar(d, 182);  // "Seleccionar" does nothing
            EXPECT_TRUE(d->IsModal());
            d->Close();
        });
        return wxID_NONE;
    });
    {
        DialogoLlamadaScript d(editor, 1, aWx("Proyecto1"), wxDefaultPosition, wxDefaultSize,
                               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxDIALOG_NO_PARENT);
        d.ShowModal();
    }
    EXPECT_EQ(anfitrion.marcas, 0);
}
