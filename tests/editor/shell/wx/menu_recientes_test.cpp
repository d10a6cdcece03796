// The recent entries in a real "Recientes" submenu of a frame's menu bar (under Xvfb).
#include "editor/shell/menu_recientes.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/menu.h>

#include "tests/book/ficheros_prueba.h"
#include "tests/editor/shell/wx/entorno.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace prueba;

// Each test gets its own folder, list file and frame, so entries written by one test cannot reach
// another.
struct Recientes : ::testing::Test {
    TempFolder carpeta;
    wxFrame *marco = nullptr;
    MenuRecientes menu;

    void SetUp() override {
        ASSERT_TRUE(iniciarToolkit()) << "no display";
        // The list file does not exist yet; a test creates it through escribir or lets the menu
        // code do so.
        menu.fichero = carpeta / "reciente.log";
        // The book menu as the editor builds it: "Recientes" holds "Borrar recientes".
        marco = new wxFrame(nullptr, wxID_ANY, wxString::FromAscii("Editor"));
        auto *libro = new wxMenu;
        libro->Append(1, wxString::FromAscii("&Nuevo"));
        menu.submenu = new wxMenu;
        menu.borrar = menu.submenu->Append(ID_BORRAR_RECIENTES, wxString::FromAscii("Borrar recientes"),
                                           wxString::FromAscii("Borra el menu reciente"));
        menu.borrar->Enable(false);
        // Ownership passes from submenu to menu, to bar, to frame. The pointers kept in `menu` own
        // nothing and are valid only while the frame lives.
        libro->AppendSubMenu(menu.submenu, wxString::FromAscii("Recientes"));
        auto *barra = new wxMenuBar;
        barra->Append(libro, wxString::FromAscii("&Libro"));
        marco->SetMenuBar(barra);
        marco->Show();
    }
    void TearDown() override {
        marco->Destroy();
        // Destroy only queues the frame for deletion; the idle pass carries it out before the next
        // test.
        wxTheApp->ProcessIdle();
    }

    // Binary mode keeps \r\n and single bytes such as \xE1 as given. The temporary stream closes
    // at the end of the statement, so the bytes are in the file before the menu code reads it.
    void escribir(const std::string &bytes) { std::ofstream(menu.fichero, std::ios::binary) << bytes; }

    // The submenu as "id label" lines, "-" for a separator, "(off)" for a disabled item.
    std::string submenu() const {
        std::string s;
        for (wxMenuItem *i : menu.submenu->GetMenuItems()) {
            if (i->IsSeparator()) {
                s += "-\n";
                continue;
            }
            // GetItemLabelText drops mnemonic marks and turns "&&" into "&", so an ampersand in a
            // path shows here only if the entry's label escaped it.
            s += std::to_string(i->GetId()) + " " + i->GetItemLabelText().utf8_string() + (i->IsEnabled() ? "" : " (off)") + "\n";
        }
        return s;
    }
};

}  // namespace

// Six lines with mixed endings give five entries, ids 4 to 8, and "/l/6.qbk" is left out. The byte
// \xE1 in the file must come out as "á" in UTF-8.
TEST_F(Recientes, EntriesGoAboveBorrarRecientesInListOrder) {
    escribir("/l/1.qbk\r\n/l/2.qbk\n/l/m\xE1s & m\xE1s.qbk\r\n/l/4.qbk\n/l/5.qbk\n/l/6.qbk\n");
    crearMenuRecientes(menu);
    const std::string cinco = "4 /l/1.qbk\n5 /l/2.qbk\n6 /l/más & más.qbk\n7 /l/4.qbk\n8 /l/5.qbk\n-\n9 Borrar recientes\n";
    EXPECT_EQ(submenu(), cinco);
    EXPECT_EQ(menu.submenu->FindItem(6)->GetHelp().utf8_string(), "Abre el libro reciente");

    // A refresh shows the list as it is now, with one separator.
    agregarLibroReciente(menu.fichero, "/l/4.qbk");
    // "/l/4.qbk" was already fourth, so adding it moves it to the top instead of listing it twice.
    // The second refresh must change nothing: no repeated entries and no second separator.
    refrescarMenuRecientes(menu);
    refrescarMenuRecientes(menu);
    EXPECT_EQ(submenu(), "4 /l/4.qbk\n5 /l/1.qbk\n6 /l/2.qbk\n7 /l/más & más.qbk\n8 /l/5.qbk\n-\n9 Borrar recientes\n");
}

TEST_F(Recientes, AnEmptyListLeavesOnlyTheDisabledItem) {
    const char *vacias[] = {"", "\r\n/l/a.qbk\r\n"};  // no line; an empty first line hides the rest
    for (const char *contenido : vacias) {
        escribir(contenido);
        refrescarMenuRecientes(menu);
        EXPECT_EQ(submenu(), "9 Borrar recientes (off)\n") << contenido;
    }
    // A missing file must give the same menu as an empty one.
    fs::remove(menu.fichero);
    refrescarMenuRecientes(menu);
    EXPECT_EQ(submenu(), "9 Borrar recientes (off)\n");
    EXPECT_TRUE(fs::exists(menu.fichero)) << "the list is created empty";
}

TEST_F(Recientes, BorrarRecientesEmptiesTheListAndTheMenu) {
    escribir("/l/a.qbk\r\n/l/b.qbk\r\n");
    crearMenuRecientes(menu);
    EXPECT_EQ(submenu(), "4 /l/a.qbk\n5 /l/b.qbk\n-\n9 Borrar recientes\n");
    // With true the file is emptied too, but stays on disk with no bytes in it.
    quitarMenuRecientes(menu, true);
    EXPECT_EQ(submenu(), "9 Borrar recientes (off)\n");
    EXPECT_EQ(leer(menu.fichero), "");
    EXPECT_TRUE(fs::exists(menu.fichero));
    quitarMenuRecientes(menu, false);  // nothing left to remove
    EXPECT_EQ(submenu(), "9 Borrar recientes (off)\n");
}
