// The resource panes and resource management in process over an open book (Xvfb): the
// panes' buttons pressed for real (add, remove, up, down with their selection rules, close
// hides), a resource configuration's libraries, and command 17 with its report, checked on
// the book's lists, the files in the book folder and the messages pane.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "book/registro_libro.h"
#include "editor/common/ids_comandos.h"
#include "editor/shell/ventana_recursos.h"
#include "engine/text.h"
#include "player/proyector.h"
#include "player/texto_wx.h"
#include "tests/editor/shell/wx/libro_abierto.h"

namespace fs = std::filesystem;

namespace {

enum : int { AGREGAR = 231, ELIMINAR = 230, LIBRERIAS = 226, SUBIR = 227, BAJAR = 225, CERRAR = 229 };

class Recursos : public LibroAbiertoPrueba {
protected:
    TempFolder fuera;  // files outside the book folder

    void SetUp() override {
        LibroAbiertoPrueba::SetUp();
        esperarQue([&] { return v->estado.libroAbierto; });
        r->cajas();
    }
    RegistroLibro &libro() { return v->sesion.libro(); }
    static std::vector<std::string> filas(const VentanaListaRecursos &d) {
        std::vector<std::string> n;
        for (const wxString &s : d.lista->GetStrings()) n.push_back(deWx(s));
        return n;
    }
    // A real click on a button of a pane, until what it does holds; a click that should do
    // nothing is given a fixed moment instead.
    void clic(wxDialog &d, int id, const std::function<bool()> &hecho = {}) {
        wxWindow *b = d.FindWindow(id);
        ASSERT_NE(b, nullptr) << id;
        const wxRect r = b->GetScreenRect();
        sim.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
        procesar(40);
        sim.MouseClick();
        if (hecho)
            esperarQue(hecho);
        else
            procesar(80);
    }
    std::string mensajes() const { return deWx(v->ventanaErrores->GetValue()); }

    wxUIActionSimulator sim;
};

TEST_F(Recursos, PanesEditTheBooksListsWithTheSelectionRules) {
    v->ejecutarComando(ID_RECURSOS_CODIGO);
    esperarQue([&] { return v->ventanaRecursos && v->ventanaRecursos->IsShownOnScreen(); });
    Ventana_Recursos &d = *v->ventanaRecursos;
    ASSERT_TRUE(d.IsShown());
    EXPECT_EQ(d.GetSize(), wxSize(371, 320));
    EXPECT_EQ(d.lista->GetPosition(), wxPoint(14, 17));
    EXPECT_EQ(filas(d), std::vector<std::string>{"include/util.inc"});

    // A file name already listed is not added (names compare byte for byte); the book is
    // marked modified all the same; nothing is copied.
    r->textos = {fuera.folder() + "a/util.inc", fuera.folder() + "b/mat.bas", fuera.folder() + "c/Util.inc"};
    // Each click asks for a file.
    for (size_t i = 1; i <= 3; ++i) clic(d, AGREGAR, [&] { return r->textos.size() == 3 - i; });
    const std::vector<std::string> tres{"include/util.inc", fuera.folder() + "b/mat.bas", fuera.folder() + "c/Util.inc"};
    EXPECT_EQ(filas(d), tres);
    EXPECT_EQ(libro().recursosCodigo.cantidad(), 3);
    EXPECT_EQ(v->estado.modificado, 1);
    EXPECT_FALSE(libros.exists("datos"));

    // Up on the first row and down on the last change nothing, not even the flag.
    v->estModificado(false);
    d.lista->SetSelection(0);
    clic(d, SUBIR);
    d.lista->SetSelection(2);
    clic(d, BAJAR);
    EXPECT_EQ(filas(d), tres);
    EXPECT_EQ(v->estado.modificado, 0);

    // The moved entry stays selected, so pressing again moves it on to the end.
    d.lista->SetSelection(0);
    clic(d, BAJAR, [&] { return d.lista->GetSelection() == 1; });
    clic(d, BAJAR, [&] { return d.lista->GetSelection() == 2; });
    EXPECT_EQ(filas(d).back(), "include/util.inc");
    EXPECT_EQ(d.lista->GetSelection(), 2);
    EXPECT_STREQ(libro().recursosCodigo.obt(3), "include/util.inc");
    clic(d, SUBIR, [&] { return d.lista->GetSelection() == 1; });
    EXPECT_EQ(d.lista->GetSelection(), 1);
    EXPECT_STREQ(libro().recursosCodigo.obt(2), "include/util.inc");
    EXPECT_EQ(v->estado.modificado, 1);

    // Removing: the last of three selects the new last row; a row a later entry moves into
    // stays selected; the only row leaves no selection.
    auto filasQuedan = [&](unsigned n) { return [&d, n] { return d.lista->GetCount() == n; }; };
    d.lista->SetSelection(2);
    clic(d, ELIMINAR, filasQuedan(2));
    EXPECT_EQ(d.lista->GetSelection(), 1);
    d.lista->SetSelection(0);
    clic(d, ELIMINAR, filasQuedan(1));
    EXPECT_EQ(d.lista->GetSelection(), 0);
    EXPECT_EQ(filas(d), std::vector<std::string>{"include/util.inc"});
    clic(d, ELIMINAR, filasQuedan(0));
    EXPECT_EQ(d.lista->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(libro().recursosCodigo.cantidad(), 0);

    // Undo brings the entry back into the book and the pane shown.
    v->ejecutarComando(ID_DESHACER);
    EXPECT_EQ(filas(d), std::vector<std::string>{"include/util.inc"});

    // "Cerrar" and the close box only hide the panes.
    clic(d, CERRAR, [&] { return !d.IsShown(); });
    EXPECT_FALSE(d.IsShown());
    v->ejecutarComando(ID_RECURSOS_DATOS);
    esperarQue([&] { return v->ventanaRecursosDatos && v->ventanaRecursosDatos->IsShownOnScreen(); });
    Ventana_Recursos_Datos &datos = *v->ventanaRecursosDatos;
    ASSERT_TRUE(datos.IsShown());
    EXPECT_EQ(datos.GetSize(), wxSize(371, 295));
    EXPECT_EQ(datos.FindWindow(SUBIR), nullptr);
    EXPECT_EQ(filas(datos), std::vector<std::string>{"datos/tabla.txt"});
    datos.Close();
    esperarQue([&] { return !datos.IsShown(); });
    EXPECT_FALSE(datos.IsShown());
    EXPECT_EQ(v->ventanaRecursosDatos, &datos);
}

TEST_F(Recursos, LibrariesOfAConfigurationAreCopiedIntoTheBookFolder) {
    fuera.write("conf/libzs/util.bas", "util");
    fuera.write("abs/mat.bas", "mat");
    fuera.write("conf/libs.conf", "util.bas\n\nfalta.bas\n" + fuera.folder() + "abs/mat.bas\n");
    v->ejecutarComando(ID_RECURSOS_CODIGO);
    esperarQue([&] { return v->ventanaRecursos && v->ventanaRecursos->IsShownOnScreen(); });
    Ventana_Recursos &d = *v->ventanaRecursos;
    const fs::path antes = fs::current_path();
    v->estModificado(false);
    // A file named "datos" in the book folder: the folder cannot be made, the import stops.
    libros.write("datos", "no es carpeta");
    EXPECT_EQ(d.importarLibrerias(), 0);
    EXPECT_EQ(r->cajas(), std::vector<std::string>{"Error: Error al crear el directorio de recursos de datos"});
    fs::remove(libros.path / "datos");

    for (int vez = 0; vez < 2; ++vez) {
        r->textos = {fuera.folder() + "conf/libs.conf"};
        clic(d, LIBRERIAS, [&] { return r->textos.empty(); });
    }
    EXPECT_EQ(fs::current_path(), antes);
    EXPECT_EQ(filas(d), (std::vector<std::string>{"include/util.inc", "datos/include/util.bas", "datos/include/mat.bas"}));
    EXPECT_EQ(libros.read("datos/include/util.bas"), "util");
    EXPECT_EQ(libros.read("datos/include/mat.bas"), "mat");
    EXPECT_TRUE(r->cajas().empty()) << "missing libraries are skipped silently";
    EXPECT_EQ(v->estado.modificado, 1);

    // Cancelling the dialog ends the import with nothing changed.
    r->textos = {"<cancelar>"};
    EXPECT_EQ(d.importarLibrerias(), 0);
    EXPECT_EQ(libro().recursosCodigo.cantidad(), 3);
}

TEST_F(Recursos, ManagingResourcesGathersEveryFileAndReports) {
    v->ejecutarComando(ID_RECURSOS_CODIGO);
    esperarQue([&] { return v->ventanaRecursos && v->ventanaRecursos->IsShownOnScreen(); });
    const fs::path antes = fs::current_path();
    // The fixture lists "datos/tabla.txt", which is missing: the model stops there.
    v->estModificado(false);
    v->ejecutarComando(ID_GESTIONAR_RECURSOS);
    EXPECT_EQ(r->cajas(), std::vector<std::string>{"Error: Ha ocurrido un error durante la gestión de los recursos"_cp});
    EXPECT_NE(mensajes().find("tabla.txt"), std::string::npos) << mensajes();
    EXPECT_EQ(mensajes().find("finalizada"), std::string::npos);
    EXPECT_EQ(v->estado.modificado, 0);
    EXPECT_EQ(fs::current_path(), antes);

    // Every other file the fixture's pages name, pictures as real ones (the canvas loads them).
    libros.write("datos/tabla.txt", "t");
    for (const char *imagen : {"imagenes/fondo.png", "imagenes/b1.png", "imagenes/b2.png", "imagenes/gato.png"}) {
        fs::create_directories(libros.path / "imagenes");
        fs::copy_file(fs::path(TARVO_TEST_DATA) / "../editor/recursos/abrir", libros.path / imagen);
    }
    libros.write("web/ayuda.html", "<html></html>");
    libros.write("media/intro.ogv", "v");
    const std::string externo = fuera.write("lejos/notas.txt", "n");
    libro().agregarRecursoDato(externo.c_str());
    v->ejecutarComando(ID_GESTIONAR_RECURSOS);
    EXPECT_TRUE(r->cajas().empty());
    EXPECT_EQ(libros.read("datos/include/util.inc"), libros.read("include/util.inc"));
    EXPECT_EQ(libros.read("datos/notas.txt"), "n");
    EXPECT_STREQ(libro().recursosDatos.obt(2), "datos/notas.txt");
    EXPECT_EQ(filas(*v->ventanaRecursos), std::vector<std::string>{"datos/include/util.inc"});
    const std::string m = mensajes();
    EXPECT_NE(m.find("Copiado: \"" + externo + "\""), std::string::npos) << m;
    EXPECT_NE(m.find("Gestión de recursos finalizada con éxito."_cp), std::string::npos) << m;
    EXPECT_EQ(libros.read("datos/fondo.png"), libros.read("imagenes/fondo.png"));
    EXPECT_STREQ(libro().obtPagina(1)->fondo.c_str(), "datos/fondo.png");
    EXPECT_EQ(v->estado.modificado, 1);
    EXPECT_EQ(fs::current_path(), antes);

    // Saved, the book file holds the new paths.
    v->ejecutarComando(ID_GUARDAR);
    const std::string qbk = libros.read("cuento.qbk");
    EXPECT_NE(qbk.find("datos/include/util.inc"), std::string::npos);
    EXPECT_NE(qbk.find("datos/notas.txt"), std::string::npos);
}

TEST_F(Recursos, ANeverSavedBookIsSavedFirst) {
    r->botones = {wxYES};
    v->ejecutarComando(ID_CERRAR);
    r->textos = {"nuevo"};
    v->ejecutarComando(ID_NUEVO);
    ASSERT_TRUE(v->estado.libroAbierto);
    const std::string externo = fuera.write("notas.txt", "n");
    libro().agregarRecursoDato(externo.c_str());
    v->ventanaErrores->limpiar();
    r->cajas();

    // Cancelling the folder dialog ends either operation without a word.
    r->textos = {"<cancelar>"};
    v->ejecutarComando(ID_GESTIONAR_RECURSOS);
    r->textos = {"<cancelar>"};
    EXPECT_EQ(v->ventanaRecursos->importarLibrerias(), 0);
    EXPECT_TRUE(r->cajas().empty());
    EXPECT_EQ(mensajes(), "");
    EXPECT_TRUE(fuera.files() == std::vector<std::string>{"notas.txt"});

    fs::create_directory(fuera.path / "nuevo");
    r->textos = {fuera.folder() + "nuevo"};
    v->ejecutarComando(ID_GESTIONAR_RECURSOS);
    EXPECT_TRUE(fuera.exists("nuevo/nuevo.qbk"));
    EXPECT_EQ(fuera.read("nuevo/datos/notas.txt"), "n");
    EXPECT_NE(mensajes().find("finalizada"), std::string::npos) << mensajes();
}

}  // namespace
