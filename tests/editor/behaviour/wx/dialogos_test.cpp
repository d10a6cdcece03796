// The parameter dialogs opened by "Enlazar" and "Editar" in the real behaviour editor:
// what they show, the texts they store and the error boxes they answer with.

#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "player/texto_wx.h"
#include "engine/builtin_table.h"
#include "tests/editor/behaviour/wx/ventanas.h"
#include "tests/support/process.h"

namespace {

using Textos = std::vector<std::string>;
// Drives the behaviour editor by clicks and typed texts, then compares what each dialog shows and
// what reaches the book. A test picks event and action with preparar and opens the dialog. A modal
// one blocks the button press, so its handling is queued in contestador beforehand, mostly through
// abrir; a modeless one is looked up with modeless after the press. The stored texts are read back
// from the book with ultimo. Expected error boxes also have to be queued before the press that
// causes them.
constexpr int kPageEnter = 24;

// Adds to EditorPrueba the steps these tests repeat: choosing what to link, working inside a modal
// dialog, finding a modeless one and reading the last stored link.
class Dialogos : public EditorPrueba {
protected:
    // The page's PageEnter chosen, with the action; `guardados` not empty: a link of that
    // action with those texts is stored first and selected for "Editar".
    void preparar(const char *accion, const Textos &guardados = {}) {
        mostrarPagina();
        elegirEvento("PageEnter");
        const int fila = wBuiltinFind(accion);
        // Guards the table index below. A failed ASSERT leaves only this helper, so the test
        // itself would carry on.
        ASSERT_GE(fila, 0) << accion;
        elegirAccion(wBuiltinTable[fila].category, accion);
        if (!guardados.empty()) {
            RegistroAccion a(fila);
            for (const std::string &t : guardados) a.agregarParametro(t.c_str());
            libro.agregarAccion(nullptr, libro.obtPagina(1), kPageEnter, a);
            // The link went straight into the book, so the editor's list has to be reloaded before
            // its row can be clicked.
            editor->cargarEnlaces();
            auto *enlaces = static_cast<wxListCtrl *>(hijo(editor, 111));
            // A new link goes to the end. List rows count from 0, while positions in ListaAcciones
            // count from 1.
            clicFila(enlaces, enlaces->GetItemCount() - 1);
        }
    }
    // Opens the modal dialog with "Enlazar" (or "Editar") and runs `manejar` inside it.
    void abrir(bool editar, std::function<void(wxDialog *)> manejar) {
        // Tests queue esperarMensaje before calling abrir, yet the parameter dialog appears before
        // the error box, so its answer has to go to the front.
        contestador.esperarPrimero([manejar](wxDialog *d) {
            // Postponed until the dialog's own event loop runs; only then can its buttons be
            // pressed and further boxes opened. `manejar` is captured by value because it runs
            // later, and wxID_NONE leaves the dialog open for it.
            d->CallAfter([d, manejar] { manejar(d); });
            return wxID_NONE;
        });
        // Returns once the modal dialog has closed, so callers can check the book right after
        // abrir.
        pulsarEditor(editar ? 101 : 109);
    }
    // Texts of the last link of PageEnter; empty when there is none.
    Textos ultimo() {
        Textos t;
        ListaAcciones &l = accionesPagina(kPageEnter);
        // With an empty list this asks for position 0 and relies on obt giving null.
        if (const RegistroAccion *a = l.obt(l.cantidad()))
            for (int j = 1; j <= a->numParametros; ++j) t.push_back(a->parametro(j));
        return t;
    }
    // The top-level dialog opened modeless last.
    wxDialog *modeless() {
        wxDialog *d = nullptr;
        // The last match wins. Hidden windows are passed over, so a closed dialog still waiting
        // for its deletion does not count, and a null result serves as the check that the dialog
        // has gone.
        for (wxWindow *w : wxTopLevelWindows)
            if (w != editor && w->IsShown()) d = dynamic_cast<wxDialog *>(w);
        return d;
    }
};

// The casts here and in caja are unchecked: the id has to belong to a control of that type.
wxListBox *selector(wxDialog *d, int id) { return static_cast<wxListBox *>(hijo(d, id)); }
wxTextCtrl *caja(wxDialog *d, int id) { return static_cast<wxTextCtrl *>(hijo(d, id)); }
// The UTF-8 buffer is temporary; its text is copied into the returned string before it goes away.
std::string texto(wxWindow *w) { return w->GetLabel().utf8_str().data(); }
std::string valor(wxTextCtrl *c) { return c->GetValue().utf8_str().data(); }

}  // namespace

TEST_F(Dialogos, UnValorEditadoYEnlazado) {
    preparar("zsobjetorotar", {"\"boton2\"", "45   "});
    abrir(true, [](wxDialog *d) {
        EXPECT_EQ(texto(d), "Parámetros");
        EXPECT_EQ(selector(d, 130)->GetStringSelection(), aWx("boton2"));
        // The trailing blanks of the stored "45   " are dropped before the box is filled.
        EXPECT_EQ(valor(caja(d, 129)), "45");
        EXPECT_EQ(wxWindow::FindFocus(), caja(d, 129));
        pulsar(d, 127);
    });
    // Confirming without a change still rewrites the link, now with the trimmed text.
    EXPECT_EQ(ultimo(), (Textos{"\"boton2\"", "45"}));

    // "Enlazar" selects the first object and leaves the box empty: refused, then cancelled.
    contestador.esperarMensaje();
    abrir(false, [](wxDialog *d) {
        EXPECT_EQ(selector(d, 130)->GetSelection(), 0);
        pulsar(d, 127);
        // A refusal leaves the dialog open, so it has to be closed by a second button or abrir
        // would not return.
        EXPECT_TRUE(d->IsModal());
        pulsar(d, 128);
    });
    EXPECT_EQ(contestador.mensajes, (Textos{"Error|Existe un parámetro  sin valor"}));
    EXPECT_EQ(accionesPagina(kPageEnter).cantidad(), 1);
}

TEST_F(Dialogos, TextoDeVariasLineas) {
    preparar("zstextoadicionartexto");
    contestador.esperarMensaje();
    abrir(false, [](wxDialog *d) {
        // Unlike the one-value dialog, this one starts with no object selected.
        EXPECT_EQ(selector(d, 119)->GetSelection(), wxNOT_FOUND);
        pulsar(d, 116);  // no object: refused
        selector(d, 119)->SetSelection(0);
        caja(d, 118)->SetValue(aWx("uno\ndos"));
        pulsar(d, 116);
    });
    EXPECT_EQ(contestador.mensajes, (Textos{"Error|Debe seleccionar un objeto"}));
    // The break in the box is stored as the two characters backslash and n, and turns into a break
    // again when the link is edited below.
    EXPECT_EQ(ultimo(), (Textos{"\"texto1\"", "uno\\ndos"}));
    clicFila(static_cast<wxListCtrl *>(hijo(editor, 111)), 0);
    abrir(true, [](wxDialog *d) {
        EXPECT_EQ(valor(caja(d, 118)), "uno\ndos");
        pulsar(d, 117);
    });
}

TEST_F(Dialogos, ObjetoSoloSiNoYTresValores) {
    preparar("zsobjetomostrar");
    // Aceptar works at once because the first object is already selected.
    abrir(false, [](wxDialog *d) { pulsar(d, 113); });
    EXPECT_EQ(ultimo(), (Textos{"\"boton1\""}));

    // A page without tables: the object-only dialog opens disabled; the three-value one
    // opens enabled and refuses Aceptar.
    elegirAccion(wBuiltinTable[wBuiltinFind("zstablavaciar")].category, "zstablavaciar");
    abrir(false, [](wxDialog *d) {
        EXPECT_FALSE(selector(d, 115)->IsEnabled());
        EXPECT_FALSE(hijo(d, 113)->IsEnabled());
        EXPECT_TRUE(hijo(d, 114)->IsEnabled());
        pulsar(d, 114);
    });
    elegirAccion(wBuiltinTable[wBuiltinFind("zstablaestvalorcelda")].category, "zstablaestvalorcelda");
    contestador.esperarMensaje();
    abrir(false, [](wxDialog *d) {
        EXPECT_TRUE(hijo(d, 146)->IsEnabled());
        pulsar(d, 146);
        // The refused Aceptar left the dialog open; without this it would keep running.
        d->Close();  // the close box
    });
    EXPECT_EQ(contestador.mensajes, (Textos{"Error|Debe seleccionar un objeto"}));
    // Still just the link to boton1: neither table action stored anything.
    EXPECT_EQ(accionesPagina(kPageEnter).cantidad(), 1);

    elegirAccion(wBuiltinTable[wBuiltinFind("zstextoeditable")].category, "zstextoeditable");
    // Each turn appends a link with one stored text and edits it as the last row. Confirming
    // normalises it: "5" and "-1" are rewritten as "1", "letras" and the empty text as "0".
    for (const auto &[guardado, verdadero] : {std::pair{"5", true}, {"-1", true}, {"letras", false}, {"", false}}) {
        RegistroAccion a(wBuiltinFind("zstextoeditable"));
        a.agregarParametro("\"texto1\"");
        a.agregarParametro(guardado);
        libro.agregarAccion(nullptr, libro.obtPagina(1), kPageEnter, a);
        editor->cargarEnlaces();
        clicFila(static_cast<wxListCtrl *>(hijo(editor, 111)), accionesPagina(kPageEnter).cantidad() - 1);
        const bool esperado = verdadero;  // (a structured binding cannot be captured)
        abrir(true, [esperado](wxDialog *d) {
            EXPECT_EQ(static_cast<wxRadioButton *>(hijo(d, 123))->GetValue(), esperado);
            pulsar(d, 121);
        });
        EXPECT_EQ(ultimo(), (Textos{"\"texto1\"", verdadero ? "1" : "0"})) << guardado;
    }

    elegirAccion(wBuiltinTable[wBuiltinFind("zsobjetoestposicion")].category, "zsobjetoestposicion");
    abrir(false, [](wxDialog *d) {
        caja(d, 132)->SetValue(aWx(" 10"));
        caja(d, 133)->SetValue(aWx("   "));
        pulsar(d, 135);
    });
    // A box with nothing but blanks counts as filled, and leading blanks are kept.
    EXPECT_EQ(ultimo(), (Textos{"\"boton1\"", " 10", "   "}));
}

TEST_F(Dialogos, FicherosYTextos) {
    preparar("zsreproducirwav");
    abrir(false, [](wxDialog *d) {
        EXPECT_EQ(wxWindow::FindFocus(), hijo(d, 189));
        // The dialog opens with the focus on the "..." button, so without this the simulated keys
        // would not reach the box.
        caja(d, 192)->SetFocus();
        wxUIActionSimulator sim;
        const std::string ruta = "C:\\libros\\sonido.wav";
        enviarEntrada(static_cast<int>(ruta.size()), [&] { sim.Text(ruta.c_str()); });
        pulsar(d, 190);
    });
    // The backslashes typed above are stored as slashes.
    EXPECT_EQ(ultimo(), (Textos{"C:/libros/sonido.wav"}));

    // "..." opens the toolkit's open-file chooser; a cancelled choice changes nothing, and
    // nothing is copied into the book's folder.
    contestador.esperar([](wxDialog *d) {
        d->CallAfter([d] {
            caja(d, 192)->SetValue(aWx("previo"));
            // Returns after the chooser has been answered, so the next line sees the box as the
            // cancelled choice left it.
            pulsar(d, 189);
            EXPECT_EQ(valor(caja(d, 192)), "previo");
            pulsar(d, 190);
        });
        return wxID_NONE;
    });
    contestador.esperar([](wxDialog *d) {
        auto *f = dynamic_cast<wxFileDialog *>(d);
        EXPECT_NE(f, nullptr);
        // EXPECT does not stop the lambda, and ASSERT cannot be used in one that returns a value,
        // so the null case leaves by hand.
        if (!f) return wxID_CANCEL;
        EXPECT_EQ(std::string(f->GetMessage().utf8_str()), "Abrir");
        EXPECT_EQ(f->GetWildcard(), aWx("Todos (*.*)|*.*|Todos (*)|*"));
        // The mask takes in both flags, so this also demands that wxFD_FILE_MUST_EXIST is absent:
        // a name with no file behind it can be chosen.
        EXPECT_EQ(f->GetWindowStyle() & (wxFD_OPEN | wxFD_FILE_MUST_EXIST), wxFD_OPEN);
        EXPECT_EQ(f->GetDirectory(), wxGetCwd());
        return wxID_CANCEL;
    });
    pulsarEditor(109);
    EXPECT_EQ(ultimo(), (Textos{"previo"}));

    elegirAccion(wBuiltinTable[wBuiltinFind("zsconsola")].category, "zsconsola");
    contestador.esperarMensaje();
    abrir(false, [](wxDialog *d) {
        EXPECT_EQ(hijo(d, 1005), nullptr);  // no Cancelar
        // The box is still empty, which brings up the queued error box; the second press then
        // stores.
        pulsar(d, 1003);
        caja(d, 1001)->SetValue(aWx(" \"C:\\a b\"\\n "));
        pulsar(d, 1003);
    });
    EXPECT_EQ(contestador.mensajes, (Textos{"Error|Existe un parámetro  sin valor"}));
    // This dialog keeps everything as typed: outer blanks, quotes, backslashes and the two
    // characters of backslash-n.
    EXPECT_EQ(ultimo(), (Textos{" \"C:\\a b\"\\n "}));

    elegirAccion(wBuiltinTable[wBuiltinFind("zsimagenestimagen")].category, "zsimagenestimagen");
    abrir(false, [](wxDialog *d) {  // no image on the page
        EXPECT_FALSE(hijo(d, 1004)->IsEnabled());
        EXPECT_FALSE(hijo(d, 1007)->IsEnabled());
        // With the object list empty and Aceptar disabled, cancelling is the way out.
        pulsar(d, 1005);
    });
    elegirAccion(wBuiltinTable[wBuiltinFind("zstextocargar")].category, "zstextocargar");
    abrir(false, [](wxDialog *d) {
        EXPECT_EQ(selector(d, 1001)->GetStringSelection(), aWx("texto1"));
        caja(d, 1003)->SetValue(aWx("\\d\\f.txt"));
        pulsar(d, 1007);
    });
    EXPECT_EQ(ultimo(), (Textos{"\"texto1\"", "/d/f.txt"}));
}

TEST_F(Dialogos, CursoresYColor) {
    preparar("zsobjetoestpuntero", {"\"boton2\"", "20"});
    abrir(true, [](wxDialog *d) {
        auto *cursores = static_cast<wxListCtrl *>(hijo(d, 165));
        EXPECT_EQ(cursores->GetItemCount(), 14);
        // Cursor 20 is in row 7 of the table, counted from 1, which is row 6 of the list control
        // and carries the label "Cursor 7".
        EXPECT_EQ(cursores->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 6);
        EXPECT_EQ(cursores->GetItemText(6), aWx("Cursor 7"));
        pulsar(d, 168);
    });
    EXPECT_EQ(ultimo(), (Textos{"\"boton2\"", "20"}));
    abrir(false, [](wxDialog *d) { pulsar(d, 168); });
    // With nothing stored, the dialog offers the first object and cursor 1.
    EXPECT_EQ(ultimo(), (Textos{"\"boton1\"", "1"}));

    elegirAccion(wBuiltinTable[wBuiltinFind("zspoligonoestcolorfondo")].category, "zspoligonoestcolorfondo");
    contestador.esperarMensaje();
    abrir(false, [](wxDialog *d) {
        pulsar(d, 159);  // no polygon chosen
        selector(d, 162)->SetSelection(0);
        pulsar(d, 159);
    });
    EXPECT_EQ(contestador.mensajes, (Textos{"Error|Debe seleccionar un objeto"}));
    // Black is the starting colour when none was stored or chosen.
    EXPECT_EQ(ultimo(), (Textos{"\"poligono1\"", "0", "0", "0"}));

    // A stored 300 shows red 44 and is stored back as it was unless a colour is chosen.
    RegistroAccion a(wBuiltinFind("zspoligonoestcolorfondo"));
    for (const char *t : {"\"poligono1\"", "300", "0", "0"}) a.agregarParametro(t);
    libro.agregarAccion(nullptr, libro.obtPagina(1), kPageEnter, a);
    editor->cargarEnlaces();
    clicFila(static_cast<wxListCtrl *>(hijo(editor, 111)), accionesPagina(kPageEnter).cantidad() - 1);
    abrir(true, [](wxDialog *d) {
        // Only the swatch is reduced to a valid component, 300 - 256 = 44; the stored text stays
        // behind it until a colour is chosen.
        EXPECT_EQ(hijo(d, 160)->GetBackgroundColour(), wxColour(44, 0, 0));
        pulsar(d, 159);
    });
    EXPECT_EQ(ultimo(), (Textos{"\"poligono1\"", "300", "0", "0"}));
    // The chooser starts from that colour; what it answers replaces the three texts.
    contestador.esperar([](wxDialog *d) {
        d->CallAfter([d] {
            pulsar(d, 160);
            pulsar(d, 159);
        });
        return wxID_NONE;
    });
    contestador.esperar([](wxDialog *d) {
        auto *c = dynamic_cast<wxColourDialog *>(d);
        EXPECT_NE(c, nullptr);
        if (c) {
            EXPECT_EQ(c->GetColourData().GetColour(), wxColour(44, 0, 0));
        }
        // The chooser is confirmed without touching its colour, so it answers with the 44 it was
        // given and that replaces the stored 300.
        return wxID_OK;
    });
    pulsarEditor(101);
    EXPECT_EQ(ultimo(), (Textos{"\"poligono1\"", "44", "0", "0"}));

    // The pointer of the application: modeless; the editor stays usable meanwhile.
    elegirAccion(wBuiltinTable[wBuiltinFind("zsaplicacionestpuntero")].category, "zsaplicacionestpuntero");
    // No answer is queued: this dialog is modeless, so the press returns with it still open.
    pulsarEditor(109);
    wxDialog *d = modeless();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->IsModal());
    EXPECT_TRUE(editor->IsEnabled());
    // Row 6 counted from 0 is table row 7, hence the "20" stored below.
    clicFila(static_cast<wxListCtrl *>(hijo(d, 165)), 6);
    wxWindow *aceptar = wxWindow::FindWindowByLabel(aWx("Aceptar"), d);
    ASSERT_NE(aceptar, nullptr);
    clic(aceptar);
    esperarQue([&] { return !modeless(); });
    EXPECT_EQ(ultimo(), (Textos{"20"}));
    EXPECT_EQ(modeless(), nullptr);
}

TEST_F(Dialogos, NavegarPorNumero) {
    preparar("zsnavegar");
    pulsarEditor(109);
    wxDialog *d = modeless();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->IsModal());
    auto *numero = static_cast<wxTextCtrl *>(hijoPorNombre(d, "ID_NUMPAG"));
    auto *efectos = static_cast<wxListCtrl *>(hijoPorNombre(d, "ID_LISTEFECTOS"));
    auto *velocidad = static_cast<wxComboBox *>(hijoPorNombre(d, "ID_VELOCANIM"));
    ASSERT_TRUE(numero && efectos && velocidad);
    EXPECT_EQ(valor(numero), "");
    // The controls open up step by step: a page number enables the transitions, and a transition
    // other than row 0 enables the speed.
    EXPECT_FALSE(efectos->IsEnabled());
    EXPECT_FALSE(velocidad->IsEnabled());
    EXPECT_EQ(efectos->GetItemCount(), 19);
    EXPECT_EQ(efectos->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 0);
    EXPECT_EQ(velocidad->GetStringSelection(), aWx("Media"));
    EXPECT_EQ(wxWindow::FindFocus(), numero);

    contestador.esperarMensaje();
    clic(hijoPorNombre(d, "ID_BUTTON2"));
    EXPECT_EQ(contestador.mensajes, (Textos{"Error|Debe entrar un número de página"}));
    // The refusal stored nothing and left the same dialog open, so the test goes on with its
    // controls.
    EXPECT_EQ(accionesPagina(kPageEnter).cantidad(), 0);

    numero->SetValue(aWx("3"));
    // SetValue sends a text event just as typing does, so the list is already enabled here.
    EXPECT_TRUE(efectos->IsEnabled());
    clicFila(efectos, 9);
    EXPECT_TRUE(velocidad->IsEnabled());
    velocidad->SetSelection(2);
    clic(hijoPorNombre(d, "ID_BUTTON2"));
    // Row 9 and speed index 2 are stored as constant names, not as numbers.
    EXPECT_EQ(ultimo(), (Textos{"3", "ZS_T_EMPUJAR_DERECHA", "ZS_VT_RAPIDO"}));
    EXPECT_EQ(modeless(), nullptr);

    // Editing shows the stored choices; "&Cancelar" closes and stores nothing.
    clicFila(static_cast<wxListCtrl *>(hijo(editor, 111)), 0);
    RegistroAccion a(wBuiltinFind("zsnavegar"));
    for (const char *t : {"5", "ZS_T_PERSIANAS_V", "ZS_VT_LENTO"}) a.agregarParametro(t);
    // Replaces the link at position 1, the row just clicked. The list is not reloaded, so the
    // dialog opened next has to take its texts from the book.
    libro.estAccion(nullptr, libro.obtPagina(1), kPageEnter, 1, a);
    pulsarEditor(101);
    d = modeless();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(valor(static_cast<wxTextCtrl *>(hijoPorNombre(d, "ID_NUMPAG"))), "5");
    // This is a new dialog with new controls; the earlier pointers belong to the closed one.
    efectos = static_cast<wxListCtrl *>(hijoPorNombre(d, "ID_LISTEFECTOS"));
    velocidad = static_cast<wxComboBox *>(hijoPorNombre(d, "ID_VELOCANIM"));
    EXPECT_EQ(efectos->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 18);
    EXPECT_EQ(velocidad->GetStringSelection(), aWx("Lenta"));
    EXPECT_TRUE(velocidad->IsEnabled());
    clic(hijoPorNombre(d, "ID_CANCELAR"));
    EXPECT_EQ(modeless(), nullptr);
    // Nothing was altered before cancelling, so this shows that closing does not rewrite the link.
    EXPECT_EQ(ultimo(), (Textos{"5", "ZS_T_PERSIANAS_V", "ZS_VT_LENTO"}));
}

TEST_F(Dialogos, NavegarAPaginaConNombresDesconocidos) {
    preparar("zsnavegarapagina", {"\"fin\"", "ZS_T_DESPLAZAR_DERECHA", "rapido"});
    pulsarEditor(101);
    wxDialog *d = modeless();
    ASSERT_NE(d, nullptr);
    auto *paginas = static_cast<wxListCtrl *>(hijoPorNombre(d, "ID_LISTCTRL1"));
    ASSERT_NE(paginas, nullptr);
    EXPECT_EQ(filas(paginas), (Textos{"portada", "fin"}));
    EXPECT_EQ(paginas->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 1);
    auto *efectos = static_cast<wxListCtrl *>(hijoPorNombre(d, "ID_LISTEFECTOS"));
    // A page is already selected, so the transitions are enabled from the start.
    EXPECT_TRUE(efectos->IsEnabled());
    // The stored transition is not in the table, so row 0 is shown; that in turn keeps the speed
    // disabled, at its middle value.
    EXPECT_EQ(efectos->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 0);
    auto *velocidad = static_cast<wxComboBox *>(hijoPorNombre(d, "ID_VELOCANIM"));
    EXPECT_EQ(velocidad->GetStringSelection(), aWx("Media"));
    EXPECT_FALSE(velocidad->IsEnabled());
    clic(hijoPorNombre(d, "ID_BUTTON2"));
    // Confirming replaces the unknown names with the defaults shown, even though the user changed
    // nothing.
    EXPECT_EQ(ultimo(), (Textos{"\"fin\"", "ZS_T_SINTRANSICION", "ZS_VT_MEDIO"}));
}

// A book that goes from page to page by the dialog's action plays so in the runtime.
TEST_F(Dialogos, ElRuntimeNavegaPorLaAccion) {
    preparar("zsnavegarapagina");
    const int codigo = wBuiltinFind("zscodigo");
    // Linked before the navigation, so the first page prints its name before the book moves on.
    editor->agregarAccion(codigo, {"print \"portada\""});
    pulsarEditor(109);
    wxDialog *d = modeless();
    ASSERT_NE(d, nullptr);
    clicFila(static_cast<wxListCtrl *>(hijoPorNombre(d, "ID_LISTCTRL1")), 1);  // fin
    clicFila(static_cast<wxListCtrl *>(hijoPorNombre(d, "ID_LISTEFECTOS")), 9);
    clic(hijoPorNombre(d, "ID_BUTTON2"));
    // The speed was left alone, so the middle one is stored with the chosen transition.
    EXPECT_EQ(ultimo(), (Textos{"\"fin\"", "ZS_T_EMPUJAR_DERECHA", "ZS_VT_MEDIO"}));

    RegistroAccion linea(codigo);
    linea.agregarParametro("print \"fin\"");
    libro.agregarAccion(nullptr, libro.obtPagina(2), kPageEnter, linea);
    // Ends the runtime on the second page, so that runProcess gets an exit code.
    libro.agregarAccion(nullptr, libro.obtPagina(2), kPageEnter, RegistroAccion(wBuiltinFind("zsaplicacionsalir")));
    RegistroLibro leido;
    // Writes the book file that the runtime opens next.
    guardarYLeer(leido);
    ProcessResult r = runProcess({builtProgram("runtime"), "-i", "-p", (carpeta / "prueba.qbk").string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "portada\nfin\n");
    // Looked for separately, as an assertion message need not change the exit code.
    EXPECT_EQ(r.err.find("wx assertion"), std::string::npos) << r.err;
}

// A modeless dialog confirmed after the author chose another action or link stores only
// what its own routine can hold.
TEST_F(Dialogos, ConfirmarTrasOtraEleccion) {
    preparar("zsnavegarsiguiente");
    editor->agregarAccion(wBuiltinFind("zscodigo"), {"print 1"});
    pulsarEditor(109);
    wxDialog *d = modeless();
    ASSERT_NE(d, nullptr);
    // The editor now has another action chosen while the dialog still belongs to
    // zsnavegarsiguiente.
    elegirAccion(6, "zscodigo");
    clic(hijoPorNombre(d, "ID_BUTTON2"));
    ListaAcciones &l = accionesPagina(kPageEnter);
    ASSERT_EQ(l.cantidad(), 2);
    // The link stored is of the action the dialog was opened for, not of the one chosen meanwhile.
    EXPECT_EQ(l.obt(2)->fila, wBuiltinFind("zsnavegarsiguiente"));
    EXPECT_EQ(ultimo(), (Textos{"ZS_T_SINTRANSICION", "ZS_VT_MEDIO"}));

    // "Editar" of the navigation link, confirmed with the code line selected: nothing changes.
    auto *enlaces = static_cast<wxListCtrl *>(hijo(editor, 111));
    clicFila(enlaces, 1);
    pulsarEditor(101);
    d = modeless();
    ASSERT_NE(d, nullptr);
    // Moves the selection to the code line in row 0 after "Editar" was pressed for the navigation
    // link in row 1.
    clicFila(enlaces, 0);
    // A transition different from the stored one, so that a write to either link would show in the
    // checks below.
    clicFila(static_cast<wxListCtrl *>(hijoPorNombre(d, "ID_LISTEFECTOS")), 17);
    clic(hijoPorNombre(d, "ID_BUTTON2"));
    EXPECT_EQ(modeless(), nullptr);
    // The code line still has its single text; the two navigation texts did not land in it.
    EXPECT_EQ(l.obt(1)->numParametros, 1);
    EXPECT_STREQ(l.obt(1)->parametro(1), "print 1");
    EXPECT_EQ(ultimo(), (Textos{"ZS_T_SINTRANSICION", "ZS_VT_MEDIO"}));
}
