// Previews, assistant runs and binding from the real main window, with the real runtime
// started from the preview copy in the book folder (an application folder whose "run" is
// the built runtime). The book is put into the window as opening it leaves it.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <system_error>
#include <thread>

#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "book/mensajes.h"
#include "book/registro_libro.h"
#include "editor/common/estado_editor.h"
#include "editor/common/ids_comandos.h"
#include "editor/editing/ayudantes.h"
#include "editor/editing/proceso_runtime.h"
#include "editor/editing/publicacion_libro.h"
#include "editor/editing/ventana_exportar.h"
#include "editor/editing/ventana_script_principal.h"
#include "editor/shell/ventana_errores.h"
#include "engine/text.h"
#include "player/proyector.h"
#include "player/texto_wx.h"
#include "tests/editor/shell/wx/entorno.h"
#include "tests/support/process.h"

namespace {

namespace fs = std::filesystem;

// A page that fails as it is entered, and one that plays on.
const char *const kPaginaRota =
    "<file>\n<pagina>\n#nombre\nrompe\n#script\nsub pageenter_rompe(desde)\n  dim l as list\n"
    "  print \"antes del error\"\n  print l[3]\nend sub\n<endfile>\n";
const char *const kPaginaBien = "<file>\n<pagina>\n#nombre\nbien\n<endfile>\n";

std::string libroCon(const char *nombre, const char *pagina) {
    return std::string("<file>\n<libro>\n#nombre\n") + nombre + "\n#dimensiones\n300\n200\n#listapaginas\n" + pagina +
           "\n<endfile>\n";
}

bool vivo(long pid) { return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0; }

class Publicacion : public VentanaPrueba {
protected:
    TempFolder libros;
    std::string carpetaInicial = carpetaActual();

    void SetUp() override {
        aplicacion.write("ayudantes/agrega.ayt",
                         "libro = command(command())\nregabrirlibro(libro)\nregagregarpag(\"nueva\")\n"
                         "regguardar(libro)\nactualizar()\n");
        aplicacion.write("ayudantes/falla.ayt", "dim l as list\nprint l[3]\n");
        aplicacion.write("ayudantes/otra.AYT", "");
        libros.write("errores/errores.qbk", libroCon("errores", "rompe"));
        libros.write("errores/rompe", kPaginaRota);
        libros.write("mi libro/bien.qbk", libroCon("bien", "bien"));
        libros.write("raiz/raiz.qbk", "<file>\n<libro>\n#nombre\nraiz\n#dimensiones\n300\n200\n#script\n"
                                      "dim l as list\nprint l[3]\n#listapaginas\nbien\n<endfile>\n");
        libros.write("raiz/bien", kPaginaBien);
        libros.write("mi libro/bien", kPaginaBien);
        VentanaPrueba::SetUp();
    }
    void TearDown() override {
        if (v && v->publicacion->vistaPrevia) v->publicacion->vistaPrevia->terminar();
        VentanaPrueba::TearDown();
        carpetaLibro.clear();
        rutaLibro.clear();
        fs::current_path(wCp1252ToUtf8(carpetaInicial));
    }

    // The book as opening it leaves the editor: its folder current, page 1 selected, the
    // preview copy of the runtime beside it.
    void abrir(const std::string &carpeta, const std::string &nombre) {
        carpetaLibro = libros.folder() + carpeta + "/";
        rutaLibro = carpetaLibro + nombre + ".qbk";
        RegistroLibro &libro = v->sesion.libro();
        libro.limpiar();
        ASSERT_TRUE(libro.abrir(rutaLibro.c_str(), false));
        v->estado.libroAbierto = 1;
        v->estado.carpetaLibroAbierto = carpetaLibro;
        v->estado.paginaActual = libro.obtPagina(1);
        v->estado.objetoActual = nullptr;
        v->publicacion->copiarRuntime();
    }

    // Lets the toolkit work until the condition holds, at most 20 s (the runtime starts).
    bool esperar(const std::function<bool()> &condicion) { return esperarQue(condicion, 20000); }

    std::string panel() const { return deWx(v->ventanaErrores->GetValue()); }
};

TEST_F(Publicacion, UnErrorAlEntrarEnLaPaginaAbreSuScriptEnLaLineaQueFalla) {
    abrir("errores", "errores");
    v->ejecutarComando(ID_EJECUTAR);
    EXPECT_TRUE(fs::exists(libros.path / "errores" / "runtime.exe"));
    ASSERT_TRUE(esperar([&] { return !panel().empty(); })) << "no report";
    const std::string texto = panel();
    EXPECT_EQ(texto.rfind("Se ha detectado un error\nLugar probable del error: ", 0), 0u) << texto;
    EXPECT_NE(texto.find("[Error de índices]"_cp), std::string::npos) << texto;
    EXPECT_EQ(texto.find("line->->"), std::string::npos) << texto;
    wxWindow *script = marcoVentanaScript(v->publicacion->editorScript);
    EXPECT_TRUE(script->IsShown());
    EXPECT_EQ(deWx(script->GetLabel()), "Editor de script: rompe");
    EXPECT_EQ(lineaVentanaScript(v->publicacion->editorScript), 3);
    ASSERT_NE(v->estado.paginaActual, nullptr);
    EXPECT_STREQ(v->estado.paginaActual->nombre.c_str(), "rompe");

    // The preview copy goes with the window.
    v->Destroy();
    esperarQue([&] { return !fs::exists(libros.path / "errores" / "runtime.exe"); });
    v = nullptr;
    EXPECT_FALSE(fs::exists(libros.path / "errores" / "runtime.exe"));
}

// A failing line of the book's own script selects the book, in a rebuilt explorer too.
TEST_F(Publicacion, UnErrorEnElScriptDelLibroSeleccionaElLibro) {
    abrir("raiz", "raiz");
    v->cargarExplorador();
    v->seleccionarEnExplorador();
    ASSERT_NE(v->explorador->GetSelection(), v->explorador->GetRootItem());
    v->ejecutarComando(ID_EJECUTAR);
    ASSERT_TRUE(esperar([&] { return !panel().empty(); })) << "no report";
    EXPECT_EQ(panel().rfind("Se ha detectado un error\n", 0), 0u) << panel();
    EXPECT_EQ(v->estado.paginaActual, nullptr);
    EXPECT_EQ(v->estado.objetoActual, nullptr);
    EXPECT_TRUE(marcoVentanaScript(v->publicacion->editorScript)->IsShown());
    EXPECT_EQ(v->explorador->GetSelection(), v->explorador->GetRootItem());
}

// The books of tests/books/errores whose pages share the failing line's text: the runtime
// error of object b on page 2 ("  print l[3]" also stands in page 1's object b) and the
// syntax error on an "end sub" line of page 2 (page 1 has "end sub" lines too). The report's
// origin, not the first script with that text, chooses the script and its line.
TEST_F(Publicacion, UnaLineaQueTambienEstaEnLaPagina1LlevaALaPagina2) {
    fs::copy(fs::path(TARVO_TEST_DATA) / "books" / "errores" / "libro", libros.path / "gemelas");
    struct Caso {
        const char *libro;
        int comando;
        const char *titulo;
        bool conObjeto;
        std::string lugar;
    };
    const Caso casos[] = {
        {"gemelas", ID_EJECUTAR_PAGINA, "Editor de script: b", true,
         "Script de objeto \"b\" en la página: \"dos\""_cp},
        {"gemelas_compila", ID_EJECUTAR, "Editor de script: tres", false, "Script de página \"tres\""_cp},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.libro);
        abrir("gemelas", c.libro);
        RegistroLibro &libro = v->sesion.libro();
        RegistroPagina *pagina2 = libro.obtPagina(2);
        v->estado.paginaActual = pagina2;
        v->ejecutarComando(c.comando);
        ASSERT_TRUE(esperar([&] { return !panel().empty(); })) << "no report";
        EXPECT_NE(panel().find("Lugar probable del error: " + c.lugar + "\n"), std::string::npos) << panel();
        EXPECT_EQ(v->estado.paginaActual, pagina2);
        EXPECT_EQ(v->estado.objetoActual, c.conObjeto ? libro.obtObjeto(pagina2, 1) : nullptr);
        EXPECT_EQ(deWx(marcoVentanaScript(v->publicacion->editorScript)->GetLabel()), c.titulo);
        EXPECT_EQ(lineaVentanaScript(v->publicacion->editorScript), 2);
    }
}

TEST_F(Publicacion, UnaSegundaVistaPreviaTerminaSoloLaPrimera) {
    abrir("mi libro", "bien");
    v->ejecutarComando(ID_EJECUTAR);
    ASSERT_TRUE(v->publicacion->vistaPrevia);
    const long primera = v->publicacion->vistaPrevia->pid();
    // The command returned while the book plays: the editor goes on taking commands.
    ASSERT_GT(primera, 0);
    procesar(1500);
    EXPECT_TRUE(vivo(primera));
    EXPECT_TRUE(panel().empty()) << panel();

    // Another program named "runtime.exe" that this editor did not start.
    ProcessOptions opciones;
    opciones.workDir = libros.folder() + "mi libro";
    RunningProcess ajeno({libros.folder() + "mi libro/runtime.exe", "-i", "-p", "bien.qbk"}, opciones);
    // Running under that name (started, not a copy of the test on its way to it).
    esperarQue([&] {
        std::error_code ec;
        return fs::read_symlink("/proc/" + std::to_string(ajeno.pid()) + "/exe", ec).filename() == "runtime.exe";
    });

    v->ejecutarComando(ID_EJECUTAR);
    const long segunda = v->publicacion->vistaPrevia->pid();
    EXPECT_NE(segunda, primera);
    EXPECT_TRUE(esperar([&] { return !vivo(primera); })) << "the first preview still runs";
    EXPECT_TRUE(vivo(ajeno.pid()));
    EXPECT_TRUE(vivo(segunda));

    // Ctrl-F5 with the book selected saves and copies, and starts nothing.
    v->estado.paginaActual = nullptr;
    v->ejecutarComando(ID_EJECUTAR_PAGINA);
    EXPECT_EQ(v->publicacion->vistaPrevia->pid(), segunda);
}

// Answers the one message box a command shows, checking its text and caption.
class CajaEsperada : public wxExpectModal<wxMessageDialog> {
public:
    CajaEsperada(std::string texto, std::string titulo)
        : wxExpectModal<wxMessageDialog>(wxID_OK), texto_(std::move(texto)), titulo_(std::move(titulo)) {}

protected:
    int OnInvoked(wxMessageDialog *caja) const override {
        EXPECT_EQ(deWx(caja->GetMessage()), texto_);
        EXPECT_EQ(deWx(caja->GetTitle()), titulo_);
        return wxID_OK;
    }

private:
    std::string texto_, titulo_;
};

TEST_F(Publicacion, LosAyudantesRecarganElLibroOMuestranSuError) {
    ASSERT_NE(v->publicacion->menuAyudantes, nullptr);
    ASSERT_EQ(v->publicacion->menuAyudantes->GetMenuItemCount(), 2u);
    EXPECT_EQ(deWx(v->publicacion->menuAyudantes->FindItemByPosition(0)->GetItemLabelText()), "agrega.ayt");
    EXPECT_EQ(v->publicacion->menuAyudantes->FindItemByPosition(1)->GetId(), ID_PRIMER_AYUDANTE + 1);

    // A book never saved.
    v->estado.libroAbierto = 1;
    v->estado.carpetaLibroAbierto.clear();
    wxTEST_DIALOG(v->ejecutarComando(ID_PRIMER_AYUDANTE), CajaEsperada("Se debe guardar el libro antes", "Message"));

    abrir("mi libro", "bien");
    v->ejecutarComando(ID_PRIMER_AYUDANTE);
    ASSERT_TRUE(esperar([&] { return v->sesion.libro().obtCantidadPaginas() == 2; })) << panel();
    EXPECT_EQ(v->estado.paginaActual, v->sesion.libro().obtPagina(1));
    EXPECT_EQ(v->estado.objetoActual, nullptr);
    EXPECT_TRUE(panel().empty()) << panel();
    EXPECT_NE(libros.read("mi libro/bien.qbk").find("nueva"), std::string::npos);
    EXPECT_TRUE(esperar([&] { return !fs::exists(libros.path / "mi libro" / "agrega.ayt"); }));

    v->ejecutarComando(ID_PRIMER_AYUDANTE + 1);
    ASSERT_TRUE(esperar([&] { return !panel().empty(); }));
    EXPECT_EQ(panel().rfind("[Error", 0), 0u) << panel();
    EXPECT_FALSE(fs::exists(libros.path / "mi libro" / "falla.ayt"));
}

// Fills the bind dialog and confirms it, or cancels it.
class Encuadernado : public wxExpectModalBase<Ventana_Exportar, Encuadernado> {
public:
    Encuadernado(std::string carpeta, std::string nombre, bool aceptar)
        : carpeta_(std::move(carpeta)), nombre_(std::move(nombre)), aceptar_(aceptar) {}

protected:
    int OnInvoked(Ventana_Exportar *d) const override {
        d->cajaDirectorio->SetValue(aWx(carpeta_));
        d->cajaNombre->SetValue(aWx(nombre_));
        return aceptar_ ? wxID_OK : wxID_CANCEL;
    }

private:
    std::string carpeta_, nombre_;
    bool aceptar_;
};

TEST_F(Publicacion, EncuadernarDesdeLaVentanaVuelveALaCarpetaDelLibro) {
    fs::create_symlink(builtProgram("larran"), aplicacion.path / "larran");
    abrir("mi libro", "bien");
    TempFolder destino;
    const std::string antes = carpetaActual();
    wxTEST_DIALOG(v->ejecutarComando(ID_ENCUADERNAR), Encuadernado(destino.folder(), "bien", true));
    EXPECT_TRUE(fs::exists(destino.path / "bien" / "pro"));
    EXPECT_TRUE(fs::exists(destino.path / "bien" / "runtime"));
    EXPECT_NE(panel().find("Exportación finalizada con éxito. "_cp), std::string::npos) << panel();
    EXPECT_EQ(carpetaActual(), antes);

    // The second bind to the same place stops at the folder; a cancel adds no error line.
    wxTEST_DIALOG(v->ejecutarComando(ID_ENCUADERNAR), Encuadernado(destino.folder(), "bien", true),
                  CajaEsperada("Ya existe el directorio", "Error"));
    EXPECT_NE(panel().find("¡¡¡Error  encuadernando!!!"_cp), std::string::npos) << panel();
    wxTEST_DIALOG(v->ejecutarComando(ID_ENCUADERNAR), Encuadernado(destino.folder(), "otro", false));
    EXPECT_TRUE(panel().empty()) << panel();
    EXPECT_FALSE(fs::exists(destino.path / "otro"));
    EXPECT_EQ(carpetaActual(), antes);
}

// A bind that cannot make its folder says why, in the error colour, before the error line,
// and leaves nothing behind.
TEST_F(Publicacion, UnEncuadernadoFallidoDiceElPasoYLaRazonEnRojo) {
    abrir("mi libro", "bien");
    TempFolder destino;
    destino.write("fichero", "no es una carpeta");
    wxTEST_DIALOG(v->ejecutarComando(ID_ENCUADERNAR), Encuadernado(destino.folder() + "fichero", "bien", true));
    const std::string fallo = "No se pudo crear el directorio \"" + destino.folder() + "fichero/bien/\": " +
                              std::generic_category().message(ENOTDIR);
    const std::string texto = panel();
    const size_t donde = texto.find("Creando directorio... \n" + fallo + "\n¡¡¡Error  encuadernando!!!"_cp);
    ASSERT_NE(donde, std::string::npos) << texto;
    wxTextAttr estilo;
    ASSERT_TRUE(v->ventanaErrores->GetStyle(static_cast<long>(texto.find(fallo) + 1), estilo));
    EXPECT_EQ(estilo.GetTextColour(), colorMensajeError());
    EXPECT_EQ(destino.files(), std::vector<std::string>{"fichero"});
}

// The bind dialog is walked in the order of its fields: the name, the folder, "...", the
// system, the buttons; each control has the room its label needs.
TEST_F(Publicacion, ElDialogoDeEncuadernarSeRecorreEnElOrdenDeSusCampos) {
    Ventana_Exportar *d = v->publicacion->ventanaExportar;
    d->Show();
    d->Raise();
    d->cajaNombre->SetFocus();
    auto enfocado = [] {
        wxWindow *w = wxWindow::FindFocus();
        return w ? w->GetId() : -1;
    };
    esperarQue([&] { return d->IsShownOnScreen() && enfocado() == d->cajaNombre->GetId(); });
    std::vector<int> orden = {enfocado()};
    wxUIActionSimulator sim;
    for (int i = 0; i < 6; ++i) {
        sim.Char(WXK_TAB);
        esperarQue([&] { return enfocado() != orden.back(); });
        orden.push_back(enfocado());
    }
    EXPECT_EQ(orden, (std::vector<int>{245, 243, 242, 240, 235, 234, 245}));
    for (int id : {242, 240, 239}) {
        wxWindow *w = d->FindWindow(id);
        ASSERT_NE(w, nullptr) << id;
        EXPECT_GE(w->GetSize().x, w->GetBestSize().x) << id;
        EXPECT_GE(w->GetSize().y, w->GetBestSize().y) << id;
    }
    d->Hide();
}

}  // namespace
