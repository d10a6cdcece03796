// The script editor window: building with the metadata run, loading and applying the
// scopes' scripts, closing, files, comments, the events list, the error line.
#include <fstream>
#include <functional>

#include <wx/aui/aui.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "editor/script/esqueleto.h"
#include "editor/script/panel_eventos.h"
#include "engine/text.h"
#include "tests/editor/script/wx/entorno.h"
#include "tests/editor/script/wx/espera.h"

namespace {

const char *const kPregunta = "El script ha sido modificado, ¿Desea guardar?"_cp;

std::string leer(const std::string &ruta) {
    std::ifstream in(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool panelMostrado(VentanaParaEditor *v, const char *nombre) {
    return wxAuiManager::GetManager(v->control())->GetPane(wxString::FromAscii(nombre)).IsShown();
}

}  // namespace

TEST_F(EditorScriptPrueba, ConstruirLeeLosMetadatosDelRuntimeYBorraElFichero) {
    crearVentana();
    EXPECT_FALSE(std::filesystem::exists(carpeta + "datamet"));
    EXPECT_FALSE(ventana->IsShown());
    EXPECT_EQ(deWx(ventana->GetTitle()), "ZSEditor");
    const AsistenteCodigo &a = ventana->asistente();
    EXPECT_TRUE(contienePalabra("dim", a.meta.palabrasClave, true));
    EXPECT_TRUE(contienePalabra("mousedown", a.meta.palabrasEventos, true));
    EXPECT_FALSE(a.meta.ayuda.obt("abs").empty());
    EXPECT_NE(a.listaBase.find("Variant?1"), std::string::npos);

    // Keywords of the runtime are coloured as keywords, whatever their case.
    control().SetText(wxString::FromAscii("DIM x = abs(1) ' nota"));
    control().Colourise(0, -1);
    EXPECT_EQ(control().GetStyleAt(0), ESTILO_PALABRA_CLAVE);
    EXPECT_EQ(control().GetStyleAt(4), ESTILO_IDENTIFICADOR);
    EXPECT_EQ(control().GetStyleAt(8), ESTILO_METODO);
    EXPECT_EQ(control().GetStyleAt(16), ESTILO_COMENTARIO);
}

TEST_F(EditorScriptPrueba, SinRunUnaCajaDeErrorYSoloLosTiposDelLenguaje) {
    wxTEST_DIALOG(crearVentana(false),
                  EsperaMensaje("Error cargando autocompletamiento y resaltado de sintaxis", wxOK, "Error"));
    const AsistenteCodigo &a = ventana->asistente();
    EXPECT_TRUE(a.meta.palabrasRutinas.empty());
    EXPECT_TRUE(contienePalabra("DateTime", a.listaBase, true));
    EXPECT_TRUE(contienePalabra("appkeyup", a.listaBase, true));
}

// At its default size (600 x 400, nothing stored) every control of the window shows within
// it: the tools, the quick search and "Ap&licar" beside the code and the events list, and
// the state texts in their field of the status bar.
TEST_F(EditorScriptPrueba, TamanoInicialMuestraCadaControl) {
    crearLibro();
    crearVentana();
    mostrar(AMBITO_PAGINA);
    ASSERT_TRUE(esperarQue([&] { return ventana->GetSize() == wxSize(600, 400); }));
    // Laid out at that size: every control shown within the window.
    std::function<bool(wxWindow *)> dentro = [&](wxWindow *w) {
        for (wxWindow *h : w->GetChildren())
            if (!h->IsTopLevel() && h->IsShownOnScreen() && (!ventana->GetScreenRect().Contains(h->GetScreenRect()) || !dentro(h)))
                return false;
        return true;
    };
    esperarQue([&] { return dentro(ventana); });
    const wxRect marco = ventana->GetScreenRect();
    std::function<void(wxWindow *)> recorrer = [&](wxWindow *w) {
        for (wxWindow *h : w->GetChildren()) {
            if (h->IsTopLevel() || !h->IsShownOnScreen()) continue;
            EXPECT_TRUE(marco.Contains(h->GetScreenRect()))
                << h->GetClassInfo()->GetClassName() << " " << h->GetName() << " at " << h->GetScreenRect().x << ", "
                << h->GetScreenRect().y << " size " << h->GetSize().x << " x " << h->GetSize().y;
            recorrer(h);
        }
    };
    recorrer(ventana);
    for (wxWindow *w : {static_cast<wxWindow *>(ventana->cajaBuscar()), static_cast<wxWindow *>(ventana->botonAplicar()),
                        static_cast<wxWindow *>(ventana->control()), static_cast<wxWindow *>(ventana->panelEventos())})
        EXPECT_TRUE(w->IsShownOnScreen()) << w->GetName();
    // The tools are no windows of their own: the toolbar's natural width holds them all.
    EXPECT_LE(ventana->GetToolBar()->GetBestSize().x, marco.width);
    wxStatusBar *estado = ventana->GetStatusBar();
    for (const char *texto : {"Listo", "Guardado", "Modificado"}) {
        wxRect campo;
        ASSERT_TRUE(estado->GetFieldRect(2, campo));
        EXPECT_LE(estado->GetTextExtent(wxString::FromAscii(texto)).x, campo.width) << texto;
    }
    for (int i = 0; i < 2; ++i) {
        wxRect campo;
        ASSERT_TRUE(estado->GetFieldRect(i, campo));
        EXPECT_LE(estado->GetTextExtent(estado->GetStatusText(i)).x, campo.width) << deWx(estado->GetStatusText(i));
    }
}

TEST_F(EditorScriptPrueba, CargarYAplicarCadaAmbito) {
    crearLibro();
    anfitrion.libro.estScript("dim libro1\n");
    anfitrion.libro.estScriptPagina(anfitrion.pagina, "' pagina\n");
    crearVentana();

    mostrar(AMBITO_LIBRO);
    EXPECT_EQ(deWx(ventana->GetTitle()), "Editor de script: Libro");
    EXPECT_EQ(control().deWx(), "dim libro1\n");
    EXPECT_FALSE(control().IsModified());
    EXPECT_FALSE(ventana->botonAplicar()->IsEnabled());
    EXPECT_FALSE(panelMostrado(ventana, "Lista de eventos"));
    EXPECT_EQ(leer(carpeta + "tempScript"), "dim libro1\n");
    EXPECT_EQ(deWx(ventana->GetStatusBar()->GetStatusText(2)), "Listo");

    control().AppendText(wxString::FromAscii("x = 1\n"));
    esperarQue([&] { return ventana->botonAplicar()->IsEnabled(); });
    EXPECT_TRUE(ventana->botonAplicar()->IsEnabled());
    ventana->aplicar();
    EXPECT_STREQ(anfitrion.libro.script.c_str(), "dim libro1\nx = 1\n");
    EXPECT_TRUE(anfitrion.modificado);
    EXPECT_FALSE(control().IsModified());
    EXPECT_EQ(deWx(ventana->GetStatusBar()->GetStatusText(2)), "Guardado");

    // The page: its script, its events, the pane shown again.
    mostrar(AMBITO_PAGINA);
    EXPECT_EQ(deWx(ventana->GetTitle()), "Editor de script: portada");
    EXPECT_EQ(control().deWx(), "' pagina\n");
    EXPECT_TRUE(panelMostrado(ventana, "Lista de eventos"));
    EXPECT_EQ(ventana->panelEventos()->GetItemCount(), CatalogoEventos::contarEventos(FILA_EVENTOS_PAGINA));
    EXPECT_EQ(deWx(ventana->panelEventos()->GetItemText(0)), "PageEnter");

    // The object: typed text applied through the model.
    anfitrion.objeto = anfitrion.libro.obtObjeto(anfitrion.pagina, 1);
    mostrar(AMBITO_OBJETO);
    EXPECT_EQ(deWx(ventana->GetTitle()), "Editor de script: boton1");
    EXPECT_EQ(deWx(ventana->panelEventos()->GetItemText(0)), "MouseDown");
    control().SetText(aWx("print \"canción\"\n"_cp));
    ventana->aplicar();
    EXPECT_STREQ(anfitrion.objeto->script.c_str(), "print \"canción\"\n"_cp);

    // An object removed meanwhile takes nothing; the book is still marked modified.
    anfitrion.libro.eliminarObjeto(anfitrion.pagina, "boton1");
    anfitrion.modificado = false;
    control().SetText(wxString::FromAscii("perdido\n"));
    ventana->aplicar();
    EXPECT_TRUE(anfitrion.modificado);
    for (const RegistroObjeto *o : anfitrion.pagina->objetos) EXPECT_STRNE(o->script.c_str(), "perdido\n");
}

TEST_F(EditorScriptPrueba, CerrarConCambiosPreguntaSiGuardar) {
    anfitrion.libro.estScript("original\n");
    crearVentana();
    mostrar(AMBITO_LIBRO);

    // Cancel: the window stays with the text modified.
    control().AppendText(wxString::FromAscii("cambio\n"));
    wxTEST_DIALOG(ventana->Close(), EsperaMensaje(kPregunta, wxCANCEL, "Guardar"));
    EXPECT_TRUE(ventana->IsShown());
    EXPECT_TRUE(control().IsModified());

    // No: hidden, the last loaded text back, the book as it was.
    wxTEST_DIALOG(ventana->Close(), EsperaMensaje(kPregunta, wxNO, "Guardar"));
    EXPECT_FALSE(ventana->IsShown());
    EXPECT_EQ(control().deWx(), "original\n");
    EXPECT_STREQ(anfitrion.libro.script.c_str(), "original\n");
    EXPECT_FALSE(anfitrion.modificado);

    // Yes: applied, then hidden. The geometry is written at every close.
    mostrar(AMBITO_LIBRO);
    control().AppendText(wxString::FromAscii("nuevo\n"));
    wxTEST_DIALOG(ventana->Close(), EsperaMensaje(kPregunta, wxYES, "Guardar"));
    EXPECT_FALSE(ventana->IsShown());
    EXPECT_STREQ(anfitrion.libro.script.c_str(), "original\nnuevo\n");
    EXPECT_NE(leer(temporal.folder() + "home/.EditorQx").find("xpos="), std::string::npos);

    // Not modified: hidden at once, no question.
    mostrar(AMBITO_LIBRO);
    ventana->Close();
    EXPECT_FALSE(ventana->IsShown());
}

TEST_F(EditorScriptPrueba, AbrirYGuardarFicheros) {
    anfitrion.libro.estScript("del libro\n");
    crearVentana();
    mostrar(AMBITO_LIBRO);
    const std::string fichero = temporal.write("entrada.zs", "print \"a\xc3\xb1o\"\n");  // UTF-8 with an accent

    wxTEST_DIALOG(ventana->ProcessCommand(wxID_OPEN), wxExpectModal<wxFileDialog>(aWx(fichero)));
    EXPECT_EQ(control().deWx(), "print \"a\xf1o\"\n");
    EXPECT_FALSE(control().IsModified());
    EXPECT_FALSE(anfitrion.modificado);
    EXPECT_STREQ(anfitrion.libro.script.c_str(), "del libro\n");
    // "Aplicar" stores the opened text.
    ventana->ProcessCommand(ID_APLICAR);
    EXPECT_STREQ(anfitrion.libro.script.c_str(), "print \"a\xf1o\"\n");

    // A file that does not exist is refused.
    wxTEST_DIALOG(ventana->ProcessCommand(wxID_OPEN), wxExpectModal<wxFileDialog>(aWx(temporal.folder() + "nada")),
                  EsperaMensaje("El fichero no existe", wxOK, "Error"));

    // Saving writes CP1252 and leaves the text not modified; a folder that cannot take the
    // file is reported and the text stays modified.
    control().AppendText(wxString::FromAscii("x\n"));
    const std::string salida = temporal.folder() + "salida.zs";
    wxTEST_DIALOG(ventana->ProcessCommand(ID_GUARDAR_COMO), wxExpectModal<wxFileDialog>(aWx(salida)));
    EXPECT_EQ(leer(salida), "print \"a\xf1o\"\nx\n");
    EXPECT_FALSE(control().IsModified());
    EXPECT_EQ(deWx(ventana->GetStatusBar()->GetStatusText(2)), "Guardado");

    control().AppendText(wxString::FromAscii("y\n"));
    class EsperaError : public wxExpectModalBase<wxMessageDialog, EsperaError> {
    protected:
        int OnInvoked(wxMessageDialog *d) const override {
            EXPECT_EQ(deWx(d->GetTitle()), "Error");
            EXPECT_NE(deWx(d->GetMessage()).find("No se puede guardar"), std::string::npos);
            return wxID_OK;
        }
    };
    wxTEST_DIALOG(ventana->ProcessCommand(ID_GUARDAR_COMO),
                  wxExpectModal<wxFileDialog>(aWx(temporal.folder() + "no/existe/salida.zs")), EsperaError());
    EXPECT_TRUE(control().IsModified());
}

TEST_F(EditorScriptPrueba, ComentarYQuitarComentario) {
    crearVentana();
    mostrar(AMBITO_LIBRO);
    control().SetText(wxString::FromAscii("a = 1 // x // y\nprint \"http://x\"\nb = 2\nc = 3\n"));
    // Uncommenting leaves strings alone.
    control().SetSelection(0, control().PositionFromLine(2));
    ventana->ProcessCommand(ID_QUITAR_COMENTARIO);
    EXPECT_EQ(control().deWx(), "a = 1  x // y\nprint \"http://x\"\nb = 2\nc = 3\n");
    // A selection ending at the start of a line comments that line too.
    control().SetSelection(control().PositionFromLine(2), control().PositionFromLine(3));
    ventana->ProcessCommand(ID_COMENTAR);
    EXPECT_EQ(control().deWx(), "a = 1  x // y\nprint \"http://x\"\n//b = 2\n//c = 3\n");
}

TEST_F(EditorScriptPrueba, EventosDeLaPaginaYEsqueletoDeUnBoton) {
    crearLibro();
    crearVentana();
    anfitrion.objeto = anfitrion.libro.obtObjeto(anfitrion.pagina, 1);
    mostrar(AMBITO_OBJETO);
    PanelEventosEditor &panel = *ventana->panelEventos();
    ASSERT_EQ(panel.GetItemCount(), CatalogoEventos::contarEventos(TIPO_BOTON));
    for (int veces = 0; veces < 2; ++veces) panel.insertarRutina(0);  // MouseDown, twice
    EXPECT_EQ(control().deWx(), "\nsub mousedown_boton1(par1)\n    \nend sub\n");
    EXPECT_EQ(control().GetCurrentLine(), 2);
    EXPECT_EQ(control().GetCurrentPos(), control().GetLineEndPosition(2));

    // The page: row 13, routines named after the page.
    anfitrion.objeto = nullptr;
    wxTEST_DIALOG(mostrar(AMBITO_PAGINA), EsperaMensaje(kPregunta, wxNO));
    ASSERT_EQ(panel.GetItemCount(), 10);
    panel.insertarRutina(1);  // PageLeave
    std::string esperado = esqueletoRutina("pageleave_portada", numParametrosEventos[25]);
    esperado.insert(esperado.find("\n\nend"), "\n    ");
    esperado.erase(esperado.find("\n    \n") + 6, 1);
    EXPECT_EQ(control().deWx(), esperado);
}

TEST_F(EditorScriptPrueba, LineaDeErrorEnRojoHastaUnClic) {
    anfitrion.libro.estScript("dim a\ndim b\ndim c\ndim d\n");
    crearVentana();
    mostrar(AMBITO_LIBRO);
    ventana->marcarLineaError(2);
    // A point of line 2 right of its text shows the caret line's colour.
    const int alto = control().TextHeight(2);
    auto puntoDeLaLinea = [&] {
        return control().ClientToScreen(control().PointFromPosition(control().GetLineEndPosition(2)) + wxPoint(40, alto / 2));
    };
    esperarQue([&] {
        return control().GetCurrentLine() == 2 && colorCercano(pixelPantalla(puntoDeLaLinea()), wxColour(255, 109, 109));
    });
    EXPECT_EQ(control().GetCurrentLine(), 2);
    const wxPoint p = puntoDeLaLinea();
    EXPECT_TRUE(colorCercano(pixelPantalla(p), wxColour(255, 109, 109))) << pixelPantalla(p).GetAsString().utf8_str();
    // A keyword on screen is drawn in the reserved-word colour.
    bool rojo = false;
    const wxPoint d = control().ClientToScreen(control().PointFromPosition(0));
    for (int x = 0; x < 20 && !rojo; ++x)
        for (int y = 0; y < alto && !rojo; ++y) rojo = colorCercano(pixelPantalla(d + wxPoint(x, y)), wxColour(150, 0, 0));
    EXPECT_TRUE(rojo);

    wxUIActionSimulator sim;
    sim.MouseMove(p);
    sim.MouseClick();
    esperarQue([&] { return !control().GetCaretLineVisible() && !colorCercano(pixelPantalla(p), wxColour(255, 109, 109)); });
    EXPECT_FALSE(control().GetCaretLineVisible());
    EXPECT_FALSE(colorCercano(pixelPantalla(p), wxColour(255, 109, 109)));
}
