// The main window's book commands in process (Xvfb), their questions answered by a script
// (respuestas.h): new, open, recent, save, save as, close, undo and the explorer, checked
// on the files written, the messages pane, the tree and the editor's state.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <wx/menu.h>
#include <wx/treectrl.h>

#include "book/mensajes.h"
#include "book/registro_libro.h"
#include "editor/common/ids_comandos.h"
#include "editor/editing/publicacion_libro.h"
#include "editor/editing/ventana_script_principal.h"
#include "editor/shell/explorador.h"
#include "engine/text.h"
#include "player/proyector.h"
#include "player/texto_wx.h"
#include "tests/editor/shell/wx/entorno.h"
#include "tests/editor/shell/wx/respuestas.h"

namespace fs = std::filesystem;

namespace {

// The source of the copies and the reference for byte comparisons. Tests open a copy, since
// opening and saving change the book's folder.
const fs::path kCuento = fs::path(TARVO_TEST_DATA) / "book/fixtures/cuento";

// Runs book commands with their answers queued beforehand: texts for names and paths, buttons for
// message boxes. A command may ask several questions before it returns, so the answers have to be
// in the queues, in the order of the questions, before it is run.
class Ficheros : public VentanaPrueba {
protected:
    // Not owned: the window holds the object once SetUp has handed it over.
    Respuestas *r = nullptr;
    TempFolder libros;

    void SetUp() override {
        VentanaPrueba::SetUp();
        auto respuestas = std::make_unique<Respuestas>();
        // Taken before the move, which leaves the unique_ptr null.
        r = respuestas.get();
        v->estDialogos(std::move(respuestas));
    }
    void TearDown() override {
        // Whatever the test left open closes without a question.
        if (v && v->estado.libroAbierto) {
            // With the flag cleared, closing asks only whether to close, and Yes does it. On a
            // modified book the same Yes would mean saving first.
            v->estModificado(false);
            r->botones.push_back(wxYES);
            v->ejecutarComando(ID_CERRAR);
        }
        // The folders of the test go: the process leaves them first.
        fs::current_path(fs::temp_directory_path());
        // Comes last because closing the book above still needs the window.
        VentanaPrueba::TearDown();
    }
    // A copy of the fixture book in a folder of `libros`; the path of its book file.
    std::string copiaCuento(const std::string &carpeta = "cuento") {
        // A second copy in the same test needs another folder name: without an overwrite option,
        // fs::copy throws when it meets a file that is already there.
        fs::copy(kCuento, libros.path / carpeta, fs::copy_options::recursive);
        return (libros.path / carpeta / "cuento.qbk").string();
    }
    // Answers the open command with `ruta`. The wait ends when the path has been taken, whether or
    // not the book loads, so failing opens use it too. If a book is already open, the caller
    // queues the button for the close question first.
    void abrir(const std::string &ruta) {
        r->textos.push_back(ruta);
        v->ejecutarComando(ID_ABRIR);
        esperarQue([&] { return r->textos.empty(); });
    }
    std::string mensajes() const { return deWx(v->ventanaErrores->GetValue()); }
    RegistroLibro &libro() { return v->sesion.libro(); }
    // Reads the history file, not the menu, so it shows what was really written; the latest book
    // comes first.
    std::vector<std::string> recientes() const {
        std::vector<std::string> l;
        for (const LineaReciente &x : leerLibrosRecientes(v->recientes.fichero)) l.push_back(x.texto);
        return l;
    }
    // The tree as "label(key)" lines, indented by depth.
    std::string arbol() const {
        std::string s;
        // A lambda cannot name itself, so it receives itself as `self`. The explicit void is
        // needed because the body calls itself before a return type could be deduced.
        auto recorrer = [&](wxTreeItemId n, int nivel, auto &&self) -> void {
            // The key is the page number, an underscore and the object number: object 2 of page 1
            // at depth 2 gives "    imagen1(1_2)", and a page alone gives "1_".
            s += std::string(static_cast<size_t>(nivel) * 2, ' ') + deWx(v->explorador->GetItemText(n)) + "(" +
                 v->explorador->claveDe(n) + ")\n";
            // Each level has its own cookie, so walking the children of one node does not disturb
            // the walk over its siblings.
            wxTreeItemIdValue c;
            for (wxTreeItemId h = v->explorador->GetFirstChild(n, c); h.IsOk(); h = v->explorador->GetNextChild(n, c))
                self(h, nivel + 1, self);
        };
        // Without a book the tree has no root and the result is "", which the tests compare with
        // after a close or a failed load.
        if (v->explorador->GetRootItem().IsOk()) recorrer(v->explorador->GetRootItem(), 0, recorrer);
        return s;
    }
    // Binary mode keeps the bytes as they are, so results can be compared with the fixture. A file
    // that cannot be opened gives "", just as an empty one does.
    static std::string leer(const fs::path &p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
};

// A new book starts modified, with one page of 800 by 600 already current. Its name is lowered,
// "MiLibro" to "milibro", and that form also names the book file.
TEST_F(Ficheros, NewBookThenSaveAsksForAFolderOnce) {
    r->textos = {"MiLibro"};
    v->ejecutarComando(ID_NUEVO);
    EXPECT_EQ(r->vistas.at(0).titulo, "Crear un nuevo libro");
    EXPECT_EQ(std::string(libro().nombre.c_str()), "milibro");
    ASSERT_EQ(libro().obtCantidadPaginas(), 1);
    EXPECT_EQ(std::string(libro().obtPagina(1)->nombre.c_str()), "nuevapag");
    EXPECT_EQ(std::make_pair(v->estado.anchoPagina, v->estado.altoPagina), std::make_pair(800, 600));
    EXPECT_EQ(v->estado.modificado, 1);
    EXPECT_EQ(v->estado.paginaActual, libro().obtPagina(1));
    EXPECT_TRUE(v->lienzo->IsShown());
    EXPECT_EQ(arbol(), "milibro(root)\n  nuevapag(1_)\n");

    // Forgets the questions of the new command, so that the count of 1 below is the save's alone.
    r->vistas.clear();
    r->textos = {libros.path.string()};
    v->ejecutarComando(ID_GUARDAR);
    ASSERT_EQ(r->vistas.size(), 1u);
    EXPECT_EQ(r->vistas[0].clase + " " + r->vistas[0].titulo, "carpeta Guardar proyecto");
    // The runtime's preview copy comes with the new folder.
    EXPECT_EQ(libros.files(), (std::vector<std::string>{"milibro.qbk", "nuevapag", "runtime.exe"}));
    EXPECT_EQ(v->estado.modificado, 0);
    // folder() ends with a slash, so names are appended to it directly.
    EXPECT_EQ(recientes().at(0), libros.folder() + "milibro.qbk");

    // The next save writes without a question.
    v->estModificado(true);
    // Any question of the second save would show up in the emptied list. The flag was raised just
    // before, so the 0 below is this save's doing.
    r->vistas.clear();
    v->ejecutarComando(ID_GUARDAR);
    EXPECT_TRUE(r->vistas.empty());
    EXPECT_EQ(v->estado.modificado, 0);
}

TEST_F(Ficheros, NewBookWithABadNameClosesTheOldOneAndMakesNone) {
    abrir(copiaCuento());
    ASSERT_TRUE(v->estado.libroAbierto);
    // One command uses both queues: Yes closes the old book, then "1libro" is refused for its
    // leading digit. The close comes before the name is checked, so the old book is gone even
    // though no new one is made.
    r->botones = {wxYES};
    r->textos = {"1libro"};
    v->ejecutarComando(ID_NUEVO);
    EXPECT_EQ(r->cajas(), (std::vector<std::string>{"Cerrar: ¿Realmente desea cerrar el libro?"_cp,
                                                    "Error: El \"Nombre\" no debe contener números\nal inicio"_cp}));
    EXPECT_FALSE(v->estado.libroAbierto);
    // Cancelling the close question asks nothing more.
    abrir(copiaCuento("otro"));
    r->botones = {wxNO};
    v->ejecutarComando(ID_NUEVO);
    EXPECT_TRUE(v->estado.libroAbierto);
    EXPECT_TRUE(r->textos.empty());
}

TEST_F(Ficheros, OpenReportsTheLoadAndDropsOldSnapshots) {
    const std::string ruta = copiaCuento();
    // Snapshots left over from earlier work, put there before the book is opened. The gap between
    // 1 and 7 shows that the cleanup does not stop at the first missing number.
    libros.write("cuento/.desh1", "x");
    libros.write("cuento/.desh7", "x");
    abrir(ruta);
    EXPECT_TRUE(r->cajas().empty());
    EXPECT_NE(mensajes().find("¡¡¡Carga de libro exitosa!!!"_cp), std::string::npos) << mensajes();
    EXPECT_NE(mensajes().find("#listapaginas"), std::string::npos) << "the reader's lines";
    EXPECT_EQ(deWx(v->GetTitle()), ruta);
    EXPECT_EQ(v->estado.carpetaLibroAbierto, libros.folder() + "cuento/");
    // Opening makes the first page current, without marking the book as modified.
    EXPECT_EQ(v->estado.paginaActual, libro().obtPagina(1));
    EXPECT_EQ(v->estado.modificado, 0);
    EXPECT_EQ(arbol(), "cuento(root)\n  portada(1_)\n    boton1(1_1)\n    imagen1(1_2)\n    etiqueta1(1_3)\n    ctexto1(1_4)\n"
                      "    grupo1(1_5)\n  final(2_)\n    html1(2_1)\n    video1(2_2)\n    poligono1(2_3)\n    tabla1(2_4)\n"
                      "    reloj1(2_5)\n    lista1(2_6)\n    texto1(2_7)\n");
    EXPECT_FALSE(fs::exists(libros.path / "cuento/.desh1"));
    EXPECT_FALSE(fs::exists(libros.path / "cuento/.desh7"));
    EXPECT_EQ(recientes().at(0), ruta);
    // Opening also moves the process into the book's folder, which is why TearDown has to leave
    // it.
    EXPECT_EQ(fs::current_path(), libros.path / "cuento");
}

TEST_F(Ficheros, ABrokenOrMissingBookLeavesNoBook) {
    libros.write("roto/roto.qbk", "esto no es un libro\n");
    abrir(libros.folder() + "roto/roto.qbk");
    EXPECT_EQ(r->cajas(), std::vector<std::string>{"Error: Error de formato de fichero"});
    EXPECT_NE(mensajes().find("¡¡¡Carga de libro fallida, error de formato de fichero!!!"_cp), std::string::npos);
    EXPECT_FALSE(v->estado.libroAbierto);
    EXPECT_EQ(deWx(v->GetTitle()), "Tarvo");
    EXPECT_EQ(arbol(), "");
    // files() lists only the folder's own entries, so the inside of "roto" is looked at
    // separately.
    EXPECT_EQ(libros.files(), std::vector<std::string>{"roto"});
    EXPECT_EQ(fs::directory_iterator(libros.path / "roto")->path().filename(), "roto.qbk");

    const std::string falta = libros.folder() + "no/esta.qbk";
    abrir(falta);
    // The exact match with a single box relies on the earlier cajas() call having taken the first
    // error out of the list.
    EXPECT_EQ(r->cajas(), std::vector<std::string>{"Error: Error de acceso a fichero"});
    EXPECT_NE(mensajes().find("no se encuentra o está corrupto"_cp), std::string::npos);
    // A path that could not be opened still goes to the top of the history; the next test shows
    // how such a line is removed.
    EXPECT_EQ(recientes().at(0), falta);
    EXPECT_FALSE(v->estado.libroAbierto);
}

TEST_F(Ficheros, RecentEntriesOpenOrForgetTheirBook) {
    const std::string uno = copiaCuento("uno"), dos = copiaCuento("dos");
    abrir(uno);
    // "uno" is open by now, so opening "dos" first asks whether to close it.
    r->botones = {wxYES};
    abrir(dos);
    // Drops the boxes of the preparation, so that later reads hold only those of the commands
    // under test.
    r->cajas();
    ASSERT_EQ(recientes(), (std::vector<std::string>{dos, uno}));
    // Entry 2 reopens "uno" (after the close question).
    r->botones = {wxYES};
    // Menu entries count from ID_PRIMER_LIBRO_RECIENTE, so + 1 is the second line. With the
    // history at dos, uno that is "uno", and reopening it moves it to the top: uno, dos.
    v->ejecutarComando(ID_PRIMER_LIBRO_RECIENTE + 1);
    EXPECT_EQ(v->estado.carpetaLibroAbierto, libros.folder() + "uno/");
    EXPECT_EQ(recientes(), (std::vector<std::string>{uno, dos}));
    // A recent book that is gone: answered Yes, its line leaves.
    fs::remove_all(libros.path / "dos");
    // Two answers for one command: the first for closing "uno", the second for the question about
    // the history, which is the last box shown.
    r->botones = {wxYES, wxYES};
    v->ejecutarComando(ID_PRIMER_LIBRO_RECIENTE + 1);
    EXPECT_EQ(r->cajas().back(), "Error al abrir libro: El libro seleccionado no existe.\n¿Desea borrarlo del historial?"_cp);
    EXPECT_EQ(recientes(), std::vector<std::string>{uno});
    // Only one line is left, so the menu must have lost its second entry too.
    EXPECT_EQ(v->recientes.submenu->FindItem(ID_PRIMER_LIBRO_RECIENTE + 1), nullptr);
    v->ejecutarComando(ID_BORRAR_RECIENTES);
    EXPECT_TRUE(recientes().empty());
    EXPECT_EQ(leer(v->recientes.fichero), "");
}

TEST_F(Ficheros, SaveAsWritesTheSameFilesAndRefusesAnotherBooksFolder) {
    abrir(copiaCuento());
    TempFolder destino;
    r->textos = {destino.path.string()};
    v->ejecutarComando(ID_GUARDAR_COMO);
    EXPECT_TRUE(r->cajas().empty());
    // Pages are files named after the page, without an extension, next to the book file and the
    // runtime's copy.
    EXPECT_EQ(destino.files(), (std::vector<std::string>{"cuento.qbk", "final", "portada", "runtime.exe"}));
    // The page shown on the canvas ("portada") may hold sizes its text box's control gave it;
    // the others are the originals, byte for byte.
    for (const char *f : {"cuento.qbk", "final"}) EXPECT_EQ(destino.read(f), leer(kCuento / f)) << f;
    // After saving elsewhere the editor works on the new copy: the open folder and the process's
    // current folder both follow.
    EXPECT_EQ(v->estado.carpetaLibroAbierto, destino.folder());
    EXPECT_EQ(fs::current_path(), destino.path);

    // Another book with a page "final": refused, nothing of it changes.
    TempFolder otro;
    // The book files have different names, so "final" is the only clash and must be enough to
    // refuse the save.
    otro.write("otro.qbk", "libro");
    otro.write("final", "pagina");
    r->textos = {otro.path.string()};
    v->estModificado(true);
    v->ejecutarComando(ID_GUARDAR_COMO);
    EXPECT_EQ(r->cajas(), std::vector<std::string>{"Error: No se pudo crear el fichero\nfinal"});
    // Neither "cuento.qbk" nor "portada" appears, so the refused save leaves no partial copy
    // behind.
    EXPECT_EQ(otro.files(), (std::vector<std::string>{"final", "otro.qbk"}));
    EXPECT_EQ(otro.read("final"), "pagina");
    // A refused save leaves the book attached to its previous folder and still modified.
    EXPECT_EQ(v->estado.carpetaLibroAbierto, destino.folder());
    EXPECT_EQ(v->estado.modificado, 1);
}

TEST_F(Ficheros, AFailedSaveKeepsTheBookModifiedAndOpen) {
    const std::string ruta = copiaCuento();
    const std::string antes = leer(ruta);
    abrir(ruta);
    fs::remove(libros.path / "cuento/final");
    // A directory in the place of the page file makes writing it fail whatever the user's
    // permissions are, which a read-only file would not do for root.
    fs::create_directory(libros.path / "cuento/final");
    // Changes what the book file would contain; otherwise a rewritten file could equal `antes` and
    // the comparison below would prove nothing.
    libro().estScript("x = 2\n");
    v->estModificado(true);
    v->ejecutarComando(ID_GUARDAR);
    const std::vector<std::string> cajas = r->cajas();
    ASSERT_EQ(cajas.size(), 1u);
    // rfind with position 0 tests only the start: the box must be an error, whatever its detail
    // says.
    EXPECT_EQ(cajas[0].rfind("Error: ", 0), 0u) << cajas[0];
    EXPECT_EQ(v->estado.modificado, 1);
    EXPECT_EQ(leer(ruta), antes);
    // Closing asks to save; Yes saves again, fails again, and the book stays.
    r->botones = {wxYES};
    // Yes means save and then close. As the save fails again, the close is given up, so the
    // unsaved changes are not lost.
    v->ejecutarComando(ID_CERRAR);
    EXPECT_EQ(r->cajas().at(0), "Cerrar: ¿Desea guardar los cambios antes de cerrar el libro?"_cp);
    EXPECT_TRUE(v->estado.libroAbierto);
    EXPECT_EQ(v->estado.modificado, 1);
}

TEST_F(Ficheros, CloseAsksAndLeavesTheEditorEmpty) {
    const std::string ruta = copiaCuento();
    abrir(ruta);
    // Opening puts the runtime's preview copy beside the book; closing takes it away.
    const fs::path copia = fs::path(ruta).parent_path() / "runtime.exe";
    EXPECT_TRUE(fs::is_regular_file(copia));
    // On an unmodified book the question is only whether to close, so No keeps it open.
    r->botones = {wxNO};
    v->ejecutarComando(ID_CERRAR);
    EXPECT_EQ(r->cajas(), std::vector<std::string>{"Cerrar: ¿Realmente desea cerrar el libro?"_cp});
    EXPECT_TRUE(v->estado.libroAbierto);
    v->estModificado(true);
    // On a modified book the question is about saving, and Cancel is the answer that keeps the
    // book open.
    r->botones = {wxCANCEL};
    v->ejecutarComando(ID_CERRAR);
    EXPECT_TRUE(v->estado.libroAbierto);
    // The script editor shows the book's script, copied to "tempScript" of the application
    // folder; closing hides it and takes the copy away.
    v->ejecutarComando(ID_SCRIPT_LIBRO);
    esperarQue([&] { return marcoVentanaScript(v->publicacion->editorScript)->IsShown(); });
    EXPECT_TRUE(marcoVentanaScript(v->publicacion->editorScript)->IsShown());
    EXPECT_TRUE(aplicacion.exists("tempScript"));
    // The book is still modified, so this No means close without saving, unlike the No given
    // first.
    r->botones = {wxNO};
    v->ejecutarComando(ID_CERRAR);
    EXPECT_FALSE(v->estado.libroAbierto);
    EXPECT_EQ(v->estado.modificado, 0);
    EXPECT_EQ(deWx(v->GetTitle()), "Tarvo");
    EXPECT_EQ(arbol(), "");
    EXPECT_FALSE(v->lienzo->IsShown());
    // The current page must be cleared together with the book, or the state would point at a page
    // that is gone.
    EXPECT_EQ(v->estado.paginaActual, nullptr);
    EXPECT_EQ(libro().obtCantidadPaginas(), 0);
    EXPECT_FALSE(v->barraMenus->IsEnabledTop(1)) << "menus of the state without a book";
    EXPECT_EQ(v->estado.carpetaLibroAbierto, "");
    EXPECT_FALSE(fs::exists(copia));
    EXPECT_FALSE(marcoVentanaScript(v->publicacion->editorScript)->IsShown());
    EXPECT_FALSE(aplicacion.exists("tempScript"));
}

TEST_F(Ficheros, UndoReturnsToTheBookBeforeAChange) {
    const std::string ruta = copiaCuento();
    abrir(ruta);
    RegistroPagina *portada = libro().obtPagina(1);
    const int antes = portada->variables.cantidad();
    // The snapshot is taken before the change: undo goes back to the book as it was at this
    // moment.
    v->tomarInstantanea();
    libro().agregarVariablePagina(portada, "primera", "variant", "");
    v->ejecutarComando(ID_DESHACER);
    // Fetched again, because undo puts the earlier book back and the pointer obtained before it
    // may no longer belong to it.
    portada = libro().obtPagina(1);
    EXPECT_EQ(v->estado.paginaActual, portada);
    EXPECT_EQ(portada->variables.cantidad(), antes);
    v->ejecutarComando(ID_REHACER);
    // Redo brings the undone variable back, hence one more than before the change.
    EXPECT_EQ(libro().obtPagina(1)->variables.cantidad(), antes + 1);
    v->ejecutarComando(ID_DESHACER);
    // Takes a new snapshot after an undo, so the history goes on from the book without "primera".
    // The saved page must then hold "segunda" alone.
    v->tomarInstantanea();
    libro().agregarVariablePagina(libro().obtPagina(1), "segunda", "variant", "");
    v->estModificado(true);
    v->ejecutarComando(ID_GUARDAR);
    const std::string pagina = leer(libros.path / "cuento/portada");
    EXPECT_EQ(pagina.find("primera"), std::string::npos);
    EXPECT_NE(pagina.find("segunda"), std::string::npos);
    // The book's paths stay as stored through a snapshot.
    EXPECT_EQ(leer(ruta).find("datos/include"), std::string::npos);
    r->botones = {wxYES};
    v->ejecutarComando(ID_CERRAR);
    // Closing removes the snapshots made above; rfind at position 0 matches only names that begin
    // with ".desh".
    for (const auto &e : fs::directory_iterator(libros.path / "cuento"))
        EXPECT_NE(e.path().filename().string().rfind(".desh", 0), 0u) << e.path();
}

TEST_F(Ficheros, ExplorerSelectionAndDrops) {
    abrir(copiaCuento());
    wxTreeCtrl &t = *v->explorador;
    // The book node: canvas hidden, no selection.
    t.SelectItem(t.GetRootItem());
    esperarQue([&] { return !v->lienzo->IsShown() && !v->estado.paginaActual; });
    EXPECT_FALSE(v->lienzo->IsShown());
    EXPECT_EQ(v->estado.paginaActual, nullptr);
    // A page node: canvas shown, that page current.
    const ExploradorLibro::NodoPagina final = v->explorador->nodos.at(2);
    // The entries of `nodos` go by page number, so at(2) belongs to obtPagina(2); `objetos` goes
    // by object number in the same way.
    t.SelectItem(final.nodo);
    esperarQue([&] { return v->lienzo->IsShown() && v->estado.paginaActual == libro().obtPagina(2); });
    EXPECT_TRUE(v->lienzo->IsShown());
    EXPECT_EQ(v->estado.paginaActual, libro().obtPagina(2));
    t.SelectItem(final.objetos.at(1).first);
    EXPECT_EQ(v->estado.objetoActual, libro().obtObjeto(libro().obtPagina(2), 1));
    // Programmatic selection runs no reaction.
    v->estado.objetoActual = nullptr;
    v->estado.paginaActual = libro().obtPagina(1);
    // Works from the state to the tree, the reverse of the selections above. The state now says
    // page 1 while the tree still stands on an object of page 2, so there is a selection to move.
    v->seleccionarEnExplorador();
    EXPECT_EQ(t.GetSelection(), v->explorador->nodos.at(1).nodo);
    EXPECT_EQ(v->estado.paginaActual, libro().obtPagina(1));
}

TEST_F(Ficheros, ImportAPageOfAnotherBook) {
    const std::string ruta = copiaCuento();
    copiaCuento("otro");
    // Lets the test tell apart an image found in the source folder from one in the open book's
    // folder.
    libros.write("otro/imagenes/b1.png", "imagen");  // only in the source folder
    const std::string fuente = leer(libros.path / "otro/portada");
    abrir(ruta);
    // "portada" is taken; a name with a digit first is refused, then one is accepted.
    r->textos = {libros.folder() + "otro/portada", "1abc", "Nueva"};
    // The path is followed by two names for the two times the editor asks: "portada" already
    // exists, "1abc" starts with a digit, and "Nueva" is accepted and lowered to "nueva".
    v->ejecutarComando(ID_IMPORTAR_PAGINA);
    EXPECT_EQ(r->cajas(), (std::vector<std::string>{"Error: Ya existe una página con el nombre \"portada\". Elija otro nombre"_cp,
                                                    "Error: El \"Nombre\" no debe contener números\nal inicio"_cp}));
    ASSERT_EQ(libro().obtCantidadPaginas(), 3);
    RegistroPagina *nueva = libro().obtPagina(3);
    EXPECT_EQ(std::string(nueva->nombre.c_str()), "nueva");
    EXPECT_EQ(v->estado.paginaActual, nueva);
    EXPECT_EQ(v->estado.modificado, 1);
    // The import has already written the page list to the book file, although the book counts as
    // modified.
    EXPECT_NE(leer(ruta).find("#listapaginas\nportada\nfinal\nnueva\n"), std::string::npos);
    const std::string pagina = leer(libros.path / "cuento/nueva");
    // The four lines take 7, 9, 8 and 6 bytes, 30 in all: the page file must carry the new name,
    // not "portada".
    EXPECT_EQ(pagina.substr(0, 30), "<file>\n<pagina>\n#nombre\nnueva\n");
    const auto *boton = libro().obtObjeto(nueva, 1)->propiedadesDe<PropiedadesBoton>();
    // Object 1 of the page must be a button; the test stops here on null, before the pointer is
    // used.
    ASSERT_NE(boton, nullptr);
    // The image is missing from the open book's folder, so the imported button refers to it by its
    // full path in the source folder.
    EXPECT_EQ(std::string(boton->imagen1.c_str()), libros.folder() + "otro/imagenes/b1.png");
    EXPECT_EQ(leer(libros.path / "otro/portada"), fuente) << "the source is untouched";
    EXPECT_NE(arbol().find("  nueva(3_)\n"), std::string::npos) << arbol();

    // A file that is no page: nothing changes.
    r->textos = {libros.folder() + "otro/include/util.inc"};
    v->ejecutarComando(ID_IMPORTAR_PAGINA);
    EXPECT_EQ(r->cajas(), std::vector<std::string>{"Error: Error importando página"_cp});
    EXPECT_EQ(libro().obtCantidadPaginas(), 3);
    // The same page again, renaming cancelled: nothing changes either.
    r->textos = {libros.folder() + "otro/portada", "<cancelar>"};
    v->ejecutarComando(ID_IMPORTAR_PAGINA);
    // The taken name is reported first, so the import error that follows the cancelled question is
    // the last box.
    EXPECT_EQ(r->cajas().back(), "Error: Error importando página"_cp);
    EXPECT_EQ(libro().obtCantidadPaginas(), 3);
}

}  // namespace
