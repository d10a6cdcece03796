// The preferences in the configuration store (a temporary $HOME) and the dialog
// "Opciones del editor".
#include <algorithm>
#include <fstream>

#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/stattext.h>

#include "editor/script/almacen_wx.h"
#include "editor/script/dial_pref.h"
#include "player/texto_wx.h"
#include "engine/text.h"
#include "tests/editor/script/wx/entorno.h"
#include "tests/support/ventanas.h"

namespace {

class Opciones : public EditorScriptPrueba {
protected:
    std::string config() const { return temporal.folder() + "home/.EditorQx"; }
    std::string leerConfig() const {
        std::ifstream in(config());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void escribirConfig(const std::string &texto) const { std::ofstream(config()) << texto; }
    using EditorScriptPrueba::control;
    template <class T>
    T *control(DialPref &d, int id) {
        return dynamic_cast<T *>(d.FindWindow(id));
    }
};

// What guardarOpcionesEditor writes for the defaults, in its order.
const char *const kDefectoEscrito =
    "OpcAutocompletar=1\nOpcNumDeLinea=1\n"
    "Rojolineacursor=255\nVerdelineacursor=255\nAzullineacursor=255\n"
    "Rojocad=200\nVerdecad=0\nAzulcad=0\n"
    "Rojoconst=200\nVerdeconst=100\nAzulconst=255\n"
    "Rojoclass=0\nVerdeclass=0\nAzulclass=0\n"
    "Rojocoment=0\nVerdecoment=125\nAzulcoment=60\n"
    "Rojonum=0\nVerdenum=0\nAzulnum=200\n"
    "Rojomet=0\nVerdemet=0\nAzulmet=0\n"
    "Rojoope=10\nVerdeope=30\nAzulope=120\n"
    "Rojopalres=150\nVerdepalres=0\nAzulpalres=0\n";

// The defaults' lines from the one of that key on.
std::string desde(const char *clave) {
    const std::string t = kDefectoEscrito;
    return t.substr(t.find(clave));
}

}  // namespace

TEST_F(Opciones, PrimerArranqueDefectosYNingunFichero) {
    GeometriaEditor g = leerGeometriaEditor(abrirAlmacenWx);
    EXPECT_EQ(g.xpos, 20);
    EXPECT_EQ(g.altura, 400);
    OpcionesEditor o;
    o.fuenteTipo = "otra";
    leerOpcionesEditor(abrirAlmacenWx, o);
    EXPECT_EQ(o.fuenteTipo, "Currier New");
    EXPECT_FALSE(std::filesystem::exists(config()));

    crearVentana();
    ventana->Show();
    esperarQue([&] { return ventana->IsShownOnScreen() && ventana->GetRect() == wxRect(20, 40, 600, 400); });
    EXPECT_EQ(ventana->GetRect(), wxRect(20, 40, 600, 400));
    EXPECT_FALSE(std::filesystem::exists(config()));
}

TEST_F(Opciones, SoloLaGeometriaGuardadaYLasDemasPorDefecto) {
    guardarGeometriaEditor(abrirAlmacenWx, {50, 60, 500, 300});
    EXPECT_EQ(leerConfig(), "[Editorqxoptions]\nxpos=50\nypos=60\nancho=500\naltura=300\n");
    OpcionesEditor o;
    leerOpcionesEditor(abrirAlmacenWx, o);
    EXPECT_EQ(o.colorPalabraReservada, (ColorOpcion{150, 0, 0}));
    EXPECT_TRUE(o.autocompletar);
    GeometriaEditor g = leerGeometriaEditor(abrirAlmacenWx);
    EXPECT_EQ(g.ancho, 500);

    // The whole set of options, written in its order after what was there.
    guardarOpcionesEditor(abrirAlmacenWx, OpcionesEditor());
    EXPECT_EQ(leerConfig(), std::string("[Editorqxoptions]\nxpos=50\nypos=60\nancho=500\naltura=300\n") + kDefectoEscrito +
                                "Regfonttype=Currier New\nRegfontsize=10\n");

    // A toggle writes its one key; the other lines stay as they were.
    guardarOpcion(abrirAlmacenWx, CLAVE_NUMEROS_LINEA, 0);
    EXPECT_EQ(leerConfig(), std::string("[Editorqxoptions]\nxpos=50\nypos=60\nancho=500\naltura=300\nOpcAutocompletar=1\n"
                                        "OpcNumDeLinea=0\n") + desde("Rojolineacursor") +
                                "Regfonttype=Currier New\nRegfontsize=10\n");
}

TEST_F(Opciones, ValoresGuardadosSeAplicanAlControl) {
    // Channels keep their low 8 bits; a size with letters gives its digits.
    escribirConfig("[Editorqxoptions]\nRojocad=300\nRegfontsize=12abc\nOpcNumDeLinea=0\nxpos=-5000\nypos=-5000\n");
    crearVentana();
    ventana->Show();
    esperarQue([&] {
        return ventana->IsShownOnScreen() && ventana->GetPosition() == wxPoint(0, 0) && ventana->GetSize() == wxSize(600, 400);
    });
    EXPECT_EQ(control().StyleGetForeground(ESTILO_CADENA), wxColour(44, 0, 0));
    EXPECT_EQ(control().StyleGetFont(ESTILO_DEFECTO).GetPointSize(), 12);
    EXPECT_EQ(control().GetMarginWidth(0), 0);
    EXPECT_FALSE(ventana->GetMenuBar()->IsChecked(ID_NUMEROS_LINEA));
    // A place on no display comes onto the main window's display, with its size.
    EXPECT_EQ(ventana->GetPosition(), wxPoint(0, 0));
    EXPECT_EQ(ventana->GetSize(), wxSize(600, 400));
}

TEST_F(Opciones, AceptarEnUnAlmacenNuevoGuardaLoQueMuestraElDialogo) {
    crearVentana();
    mostrar(AMBITO_LIBRO);
    {
        DialPref d(ventana);
        // The controls keep their built state: caret line (190, 255, 255), "Comic Sans MS", "10".
        EXPECT_EQ(control<wxColourPickerCtrl>(d, ID_PREF_COLOR_LINEA)->GetColour(), wxColour(190, 255, 255));
        EXPECT_EQ(deWx(control<wxComboBox>(d, ID_PREF_CARA)->GetValue()), "Comic Sans MS");
        EXPECT_EQ(control<wxListBox>(d, ID_PREF_CATEGORIAS)->GetSelection(), 0);
        d.aplicar();
    }
    EXPECT_EQ(leerConfig(), std::string("[Editorqxoptions]\nOpcAutocompletar=1\nOpcNumDeLinea=1\n"
                                        "Rojolineacursor=190\nVerdelineacursor=255\nAzullineacursor=255\n") +
                                desde("Rojocad") + "Regfonttype=Comic Sans MS\nRegfontsize=10\n");
    EXPECT_EQ(ventana->opciones().fuenteTipo, "Comic Sans MS");
    EXPECT_EQ(control().GetCaretLineBackground(), wxColour(190, 255, 255));
}

TEST_F(Opciones, CaraGuardadaFueraDeLaListaYCeldasDeLaMuestra) {
    guardarOpcionesEditor(abrirAlmacenWx, OpcionesEditor());  // "Currier New"
    crearVentana();
    mostrar(AMBITO_LIBRO);
    DialPref d(ventana);
    // The read-only face box keeps its selection (and raises no toolkit assertion).
    EXPECT_EQ(deWx(control<wxComboBox>(d, ID_PREF_CARA)->GetValue()), "Comic Sans MS");
    auto *lista = control<wxListBox>(d, ID_PREF_CATEGORIAS);
    auto *muestra = control<wxGrid>(d, ID_PREF_MUESTRA);
    auto *picker = control<wxColourPickerCtrl>(d, ID_PREF_COLOR_PALABRA);

    // "=" of row 4 selects "Operadores" and highlights its four cells.
    d.alPulsarCelda(4, 2);
    EXPECT_EQ(lista->GetSelection(), 5);
    for (auto [f, c] : {std::pair{2, 2}, {4, 2}, {6, 2}, {6, 7}})
        EXPECT_EQ(muestra->GetCellBackgroundColour(f, c), wxColour(230, 230, 238));
    EXPECT_EQ(picker->GetColour(), wxColour(10, 30, 120));
    // A click inside the comment's spanning cell counts for it; "varb" and an empty cell select nothing.
    d.alPulsarCelda(0, 2);
    EXPECT_EQ(lista->GetSelection(), 2);
    d.alPulsarCelda(2, 1);
    d.alPulsarCelda(5, 5);
    EXPECT_EQ(lista->GetSelection(), 2);

    // "Clases": its colour in the picker, no cell; a colour chosen is stored only.
    lista->SetSelection(7);
    d.alElegirCategoria();
    EXPECT_EQ(picker->GetColour(), *wxBLACK);
    picker->SetColour(wxColour(1, 2, 3));
    d.alCambiarColor();
    EXPECT_EQ(d.copia().colorClase, (ColorOpcion{1, 2, 3}));

    // "Predeterminado" then "Cancelar" stores nothing.
    const std::string antes = leerConfig();
    d.restaurarPredeterminados();
    EXPECT_EQ(deWx(control<wxComboBox>(d, ID_PREF_TAMANO)->GetValue()), "8");
    EXPECT_EQ(d.copia().colorClase, (ColorOpcion{0, 0, 0}));
    EXPECT_EQ(leerConfig(), antes);
    EXPECT_EQ(control().StyleGetFont(ESTILO_DEFECTO).GetPointSize(), 10);
}

TEST_F(Opciones, AplicarUnColorDeComentarioSeVeEnPantalla) {
    crearVentana();
    anfitrion.libro.estScript("' comentario largo largo largo\n");
    mostrar(AMBITO_LIBRO);
    DialPref d(ventana);
    auto *lista = control<wxListBox>(d, ID_PREF_CATEGORIAS);
    lista->SetSelection(2);  // Comentarios
    d.alElegirCategoria();
    control<wxColourPickerCtrl>(d, ID_PREF_COLOR_PALABRA)->SetColour(wxColour(230, 0, 200));
    d.alCambiarColor();
    d.aplicar();
    bool visto = false;
    const int alto = control().TextHeight(0);
    const wxPoint origen = control().ClientToScreen(control().PointFromPosition(0));
    // Painted: the comment's new colour on the screen.
    esperarQue([&] {
        const std::vector<Rgb> zona = pixeles(ventanaRaiz(), origen.x, origen.y, 120, alto);
        visto = std::any_of(zona.begin(), zona.end(), [](const Rgb &c) {
            return colorCercano(wxColour(static_cast<unsigned char>(c.r), static_cast<unsigned char>(c.g),
                                         static_cast<unsigned char>(c.b)),
                                wxColour(230, 0, 200));
        });
        return visto;
    });
    EXPECT_TRUE(visto);
    EXPECT_NE(leerConfig().find("Rojocoment=230\nVerdecoment=0\nAzulcoment=200\n"), std::string::npos);
}
