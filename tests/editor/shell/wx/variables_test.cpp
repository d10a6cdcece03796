// The variables editor in process over an open book: listing by scope, new variables and
// their checks, types and their defaults, deletion, and undo of a new variable.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "book/registro_libro.h"
#include "editor/common/ids_comandos.h"
#include "editor/shell/editor_variables.h"
#include "engine/text.h"
#include "player/proyector.h"
#include "player/texto_wx.h"
#include "tests/editor/shell/wx/libro_abierto.h"

namespace {

// Drives the variables dialog by sending command events to its controls, then checks the result in
// the list box, the book's records and the saved files. Each test first runs a scope command, for
// the book or for the page, which fills the dialog; the helpers then act on whatever scope it
// shows. Questions the dialog asks are answered from the fixture's queues, so no modal loop ever
// waits.
class Variables : public LibroAbiertoPrueba {
protected:
    DialogoEditorVar *d = nullptr;

    void SetUp() override {
        LibroAbiertoPrueba::SetUp();
        d = v->editorVariables;
    }
    // ProcessEvent runs the handler before it returns, so a test can check the outcome at once
    // without pumping events. The control's own state is not touched, which is why tipo() sets the
    // radio button first.
    static void pulsar(wxWindow *w, wxEventType tipo) {
        wxCommandEvent e(tipo, w->GetId());
        e.SetEventObject(w);
        w->GetEventHandler()->ProcessEvent(e);
    }
    // "&Nueva", a name typed into the box, "&Aceptar".
    void nueva(const std::string &nombre) {
        // Must be in place before the button is pressed: the name box is shown and answered inside
        // that press. The return code stands for what a modal loop would have returned.
        r->responder = [this, nombre](wxDialog &) {
            // ChangeValue sends no text event, unlike SetValue.
            d->caja->nombre->ChangeValue(aWx(nombre));
            pulsar(d->caja->aceptar, wxEVT_BUTTON);
            return d->caja->GetReturnCode();
        };
        pulsar(d->botonNueva, wxEVT_BUTTON);
    }
    void tipo(int i) {
        d->radios[i]->SetValue(true);
        pulsar(d->radios[i], wxEVT_RADIOBUTTON);
    }
    std::vector<std::string> nombres() const {
        std::vector<std::string> n;
        for (const wxString &s : d->lista->GetStrings()) n.push_back(deWx(s));
        return n;
    }
    RegistroLibro &libro() { return v->sesion.libro(); }
};

TEST_F(Variables, BookVariablesAndTheChecksOfANewOne) {
    v->ejecutarComando(ID_VARIABLES_LIBRO);
    EXPECT_TRUE(d->IsShown());
    EXPECT_EQ(deWx(d->GetTitle()), "Editor de variables: cuento");
    EXPECT_EQ(v->estado.paginaActual, nullptr) << "the book is the selection";
    EXPECT_EQ(nombres(), (std::vector<std::string>{"puntos", "nombre"}));
    EXPECT_TRUE(d->radios[1]->GetValue()) << "\"puntos\" is an integer";
    EXPECT_EQ(v->estado.modificado, 0) << "filling is no edit";

    nueva("x");
    EXPECT_EQ(nombres().back(), "x");
    EXPECT_EQ(d->lista->GetSelection(), 2);
    EXPECT_TRUE(d->radios[0]->GetValue());
    EXPECT_EQ(deWx(d->valor->GetValue()), "");
    EXPECT_EQ(v->estado.modificado, 1);
    // Three attempts give two boxes: the repeated "x" and the empty name are refused, while "X" is
    // accepted because names differ by case.
    nueva("x");
    nueva("X");
    nueva("");
    EXPECT_EQ(r->cajas(), (std::vector<std::string>{"Error: La variable ya existe para este ámbito"_cp,
                                                    "Error: Debe introducir un nombre para la variable"}));
    EXPECT_EQ(nombres(), (std::vector<std::string>{"puntos", "nombre", "x", "X"}));

    v->ejecutarComando(ID_GUARDAR);
    // The two blocks must be adjacent, so the refused attempts left nothing between them.
    EXPECT_NE(libros.read("cuento.qbk").find("#variable\nx\nvariant\n\n#variable\nX\nvariant\n\n"), std::string::npos)
        << libros.read("cuento.qbk");
}

TEST_F(Variables, TypesFillAnEmptyValueWithTheirDefault) {
    v->ejecutarComando(ID_VARIABLES_LIBRO);
    struct Caso {
        int radio;
        const char *tipo, *valor;
    };
    // "variant" comes last, so the variable left selected after the loop starts with an empty
    // value.
    const Caso casos[] = {{1, "integer", "0"}, {3, "string", "\"\""}, {2, "number", "0"}, {0, "variant", ""}};
    for (const Caso &c : casos) {
        nueva(std::string("v") + c.tipo);
        tipo(c.radio);
        // Entries count from 1, so the index equal to the count is the variable just added.
        const RegistroVariable *var = libro().variables.obt(libro().variables.cantidad());
        EXPECT_EQ(std::string(var->tipo.c_str()), c.tipo);
        EXPECT_EQ(std::string(var->valor.c_str()), c.valor) << c.tipo;
    }
    // A typed value is stored; an emptied box keeps the last one.
    d->valor->SetValue(wxASCII_STR("7"));
    // SetValue sends a text event, so the dialog does see the box become empty.
    d->valor->SetValue(wxString());
    EXPECT_EQ(std::string(libro().variables.obt(libro().variables.cantidad())->valor.c_str()), "7");
}

TEST_F(Variables, PageScopeDeletingTheLastDisablesTheControls) {
    v->ejecutarComando(ID_VARIABLES_PAGINA);
    EXPECT_EQ(deWx(d->GetTitle()), "Editor de variables: portada");
    nueva("x");  // a page may hold a name the book's variables have too
    EXPECT_TRUE(r->cajas().empty());
    while (d->lista->GetCount() > 0) {
        d->lista->SetSelection(0);
        // Each deletion asks once and takes one answer; with none queued it would be cancelled and
        // the test would fail.
        r->botones.push_back(wxYES);
        pulsar(d->botonEliminar, wxEVT_BUTTON);
    }
    EXPECT_EQ(libro().obtPagina(1)->variables.cantidad(), 0);
    EXPECT_FALSE(d->lista->IsEnabled());
    EXPECT_FALSE(d->valor->IsEnabled());
    EXPECT_TRUE(d->radios[0]->GetValue());
    EXPECT_TRUE(d->botonNueva->IsEnabled());
}

TEST_F(Variables, UndoTakesANewVariableBack) {
    v->ejecutarComando(ID_VARIABLES_PAGINA);
    nueva("primera");
    v->ejecutarComando(ID_DESHACER);
    // Adding again after the undo shows that the dialog works on the restored list.
    nueva("segunda");
    v->ejecutarComando(ID_GUARDAR);
    // A page's variables are saved in the page's own file, not in the book file.
    const std::string pagina = libros.read("portada");
    EXPECT_EQ(pagina.find("primera"), std::string::npos);
    EXPECT_NE(pagina.find("segunda"), std::string::npos);
}

}  // namespace
