/*
 * Shows and edits the script editor's options on three pages, working on copia_, a private copy of
 * them. cargarOpciones fills the copy and the controls from the store; syntax colours go into the
 * copy as soon as they are picked, while the other options stay in their controls until
 * leerControles collects them. Only aplicar writes the copy to the store and has the window
 * reload, so cancelling discards what was not applied. The table categoriasColor ties it together:
 * one index k stands for a list entry, a colour field of the options and the cells of the code
 * sample that show it.
 */
#include "editor/script/dial_pref.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "editor/script/fuentes_wx.h"
#include "player/texto_wx.h"
#include "editor/script/ventana_editor.h"
#include "engine/text.h"

namespace {

// Literals with accented letters carry _cp before they come here; plain ASCII ones need no
// conversion, as their bytes are the same in CP1252.
wxString wx(const char *cp1252) { return aWx(cp1252); }

const char *const kCaras[] = {"Arial", "Comic Sans MS", "Courier New", "Times New Roman"};
const wxColour kResaltado(230, 230, 238);

// The channels pass through canalColor because wxColour takes each as an unsigned char.
wxColour colorDe(const ColorOpcion &c) { return wxColour(canalColor(c.rojo), canalColor(c.verde), canalColor(c.azul)); }
ColorOpcion opcionDe(const wxColour &c) { return ColorOpcion{c.Red(), c.Green(), c.Blue()}; }

// The code sample: text, span, bold, text colour when built (none: the grid's default).
struct CeldaTexto {
    int fila, columna;
    const char *texto;
    int filas, columnas;
    bool negrita;
    const wxColour *color;
};

// Declared before kMuestra, which keeps pointers to them; a null pointer there leaves the default
// text colour.
const wxColour kVerde(0, 255, 0), kAzul(0, 0, 255), kRojo(255, 0, 0), kMorado(128, 0, 128);

// Positions must fit the 7 by 8 grid of crearMuestra, and spans must not overlap: the string at
// (6, 3) covers columns 3 to 6, so the ")" comes at 7. These cells are also named by fixed
// position elsewhere, (6, 3) for the string and (4, 3) for the number, so moving one means
// changing those places and the cells of categoriasColor.
const CeldaTexto kMuestra[] = {
    {0, 0, "//Comentario", 1, 4, false, &kVerde}, {2, 0, "Dim", 1, 1, true, &kAzul},
    {2, 1, "varb", 1, 1, false, nullptr},         {2, 2, "=", 1, 1, false, &kRojo},
    {2, 3, "TRUE", 1, 2, false, &kRojo},          {4, 0, "Dim", 1, 1, true, &kAzul},
    {4, 1, "num", 1, 1, false, nullptr},          {4, 2, "=", 1, 1, false, &kMorado},
    {4, 3, "300", 1, 2, false, nullptr},          {6, 0, "zsconsola", 1, 2, true, nullptr},
    {6, 2, "  (", 1, 1, false, nullptr},          {6, 3, "\"consola\"", 1, 4, false, nullptr},
    {6, 7, ")", 1, 1, false, nullptr},
};

}  // namespace

DialPref::DialPref(VentanaParaEditor *ventana)
    : wxDialog(ventana, wxID_ANY, wx("Opciones del editor"), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxDIALOG_NO_PARENT, wx("dialog")),
      ventana_(ventana) {
    // Comes first, as the calls below use the controls it creates.
    crearControles();
    categorias_->SetSelection(0);
    muestra_->SetGridCursor(6, 3);
    colorPalabra_->SetColour(kMorado);
    muestra_->SetFocus();
    SetTitle(wx("Opciones del editor"));
    // Loaded after the fixed initial values above, so that stored options replace them; when there
    // are none to read, those values stay.
    cargarOpciones();
    Centre(wxBOTH);

    Bind(wxEVT_COMBOBOX, [this](wxCommandEvent &) { mostrarMuestraFuente(); }, ID_PREF_CARA);
    Bind(wxEVT_COMBOBOX, [this](wxCommandEvent &) { mostrarMuestraFuente(); }, ID_PREF_TAMANO);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { aceptar(); }, ID_PREF_ACEPTAR);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { aplicar(); }, ID_PREF_APLICAR);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { restaurarPredeterminados(); }, ID_PREF_PREDETERMINADO);
    Bind(wxEVT_LISTBOX, [this](wxCommandEvent &) { alElegirCategoria(); }, ID_PREF_CATEGORIAS);
    Bind(wxEVT_COLOURPICKER_CHANGED, [this](wxColourPickerEvent &) { alCambiarColor(); }, ID_PREF_COLOR_PALABRA);
    // The click is consumed: the grid cursor stays where it was.
    muestra_->Bind(wxEVT_GRID_CELL_LEFT_CLICK, [this](wxGridEvent &e) { alPulsarCelda(e.GetRow(), e.GetCol()); });
    // EndModal is valid only while the dialog runs modally; otherwise closing just hides it.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent &) {
        if (IsModal()) EndModal(wxID_CANCEL);
        else Hide();
    });
}

void DialPref::crearControles() {
    // The windows made here are owned by their parents, which delete them, so the members are
    // plain pointers and nothing is freed by hand.
    auto *panel = new wxPanel(this, ID_PREF_PANEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER,
                              wx("panel"));
    auto *libreta = new wxNotebook(panel, ID_PREF_NOTEBOOK, wxDefaultPosition, wxDefaultSize, 0, wx("notebook"));

    // General
    auto *general = new wxPanel(libreta, ID_PREF_GENERAL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, wx("panel"));
    auto *textoLinea = new wxStaticText(general, wxID_ANY, wx("Color de fondo línea del cursor:"_cp));
    // The values given to the controls here are what the user sees when cargarOpciones finds
    // nothing to read, and leerControles would then take them into copia_.
    colorLinea_ = new wxColourPickerCtrl(general, ID_PREF_COLOR_LINEA, wxColour(190, 255, 255), wxDefaultPosition,
                                         wxSize(100, 23), wxCLRP_DEFAULT_STYLE, wxDefaultValidator, wx("colourpicker"));
    autocompletar_ = new wxCheckBox(general, ID_PREF_AUTOCOMPLETAR, wx("Autocompletamiento."), wxDefaultPosition,
                                    wxSize(200, 19));
    autocompletar_->SetValue(true);
    auto *sGeneral = new wxBoxSizer(wxVERTICAL);
    auto *filaLinea = new wxBoxSizer(wxHORIZONTAL);
    filaLinea->Add(textoLinea, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    filaLinea->Add(colorLinea_, 0);
    sGeneral->Add(filaLinea, 0, wxALL, 4);
    sGeneral->Add(autocompletar_, 0, wxALL, 4);
    general->SetSizer(sGeneral);

    // Pantalla
    auto *pantalla = new wxPanel(libreta, ID_PREF_PANTALLA, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, wx("panel"));
    auto *grupoFuente = new wxStaticBox(pantalla, wxID_ANY, wx("Fuente del editor"), wxDefaultPosition, wxDefaultSize, 0,
                                        wx("groupBox"));
    auto *textoTipo = new wxStaticText(pantalla, wxID_ANY, wx("Tipo:"));
    wxArrayString caras;
    for (const char *c : kCaras) caras.Add(wx(c));
    // Read-only, so the value is one of kCaras; a stored face can be shown only if estCara finds
    // it in the list.
    cara_ = new wxComboBox(pantalla, ID_PREF_CARA, wx("Comic Sans MS"), wxDefaultPosition, wxSize(118, -1), caras,
                           wxCB_READONLY);
    auto *textoTamano = new wxStaticText(pantalla, wxID_ANY, wx("Tamaño:"_cp));
    wxArrayString tamanos;
    // Even sizes, 8, 10 ... 28. The box is not read-only, so other values can be typed.
    for (int t = 8; t <= 28; t += 2) tamanos.Add(wx(std::to_string(t).c_str()));
    tamano_ = new wxComboBox(pantalla, ID_PREF_TAMANO, wx("10"), wxDefaultPosition, wxSize(57, -1), tamanos);
    // Fixed size without autoresize: trying a large font must not change the layout of the page.
    vistaFuente_ = new wxStaticText(pantalla, ID_PREF_VISTA_FUENTE, wx("Fuente del editor"), wxDefaultPosition,
                                    wxSize(199, 39), wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE, wx("staticText"));
    numeros_ = new wxCheckBox(pantalla, ID_PREF_NUMEROS, wx("Números de líneas."_cp), wxDefaultPosition, wxSize(160, 19));
    numeros_->SetValue(true);
    auto *sFuente = new wxStaticBoxSizer(grupoFuente, wxVERTICAL);
    auto *filaFuente = new wxFlexGridSizer(2, 2, 2, 12);
    filaFuente->Add(textoTipo);
    filaFuente->Add(textoTamano);
    filaFuente->Add(cara_);
    filaFuente->Add(tamano_);
    sFuente->Add(filaFuente, 0, wxALL, 4);
    sFuente->Add(vistaFuente_, 0, wxALL, 4);
    auto *sPantalla = new wxBoxSizer(wxVERTICAL);
    sPantalla->Add(sFuente, 0, wxEXPAND | wxALL, 4);
    sPantalla->Add(numeros_, 0, wxALL, 4);
    pantalla->SetSizer(sPantalla);

    // Sintaxis
    auto *sintaxis = new wxPanel(libreta, ID_PREF_SINTAXIS, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, wx("panel"));
    auto *textoCategoria = new wxStaticText(sintaxis, wxID_ANY, wx("Tipo:"));
    wxArrayString nombres;
    // Filled in table order and not sorted, so the position of a list entry is its index in
    // categoriasColor. The handlers rely on this.
    for (const CategoriaColor &c : categoriasColor) nombres.Add(wx(c.nombre));
    categorias_ = new wxListBox(sintaxis, ID_PREF_CATEGORIAS, wxDefaultPosition, wxSize(105, 82), nombres, wxLB_SINGLE,
                                wxDefaultValidator, wx("listBox"));
    categorias_->SetFont(fuenteDeCara("Tahoma", 8));
    auto *textoColor = new wxStaticText(sintaxis, wxID_ANY, wx("Color fuente:"), wxDefaultPosition, wxDefaultSize, 0,
                                        wx("staticText"));
    auto *grupoEjemplo = new wxStaticBox(sintaxis, wxID_ANY, wx("Ejemplo"), wxDefaultPosition, wxDefaultSize, 0,
                                         wx("groupBox"));
    muestra_ = new wxGrid(sintaxis, ID_PREF_MUESTRA, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS, wx("grid"));
    // Fills muestra_, so the grid has to exist by now.
    crearMuestra();
    colorPalabra_ = new wxColourPickerCtrl(sintaxis, ID_PREF_COLOR_PALABRA, *wxBLACK, wxDefaultPosition, wxSize(100, 23),
                                           wxCLRP_DEFAULT_STYLE, wxDefaultValidator, wx("colourpicker"));

    // The three buttons, left to right near the lower edge.
    auto *aceptar = new wxButton(panel, ID_PREF_ACEPTAR, wx("Aceptar"), wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, wx("okButton"));
    // Has no handler of its own: wxDialog closes on wxID_CANCEL by itself, without touching the
    // store.
    auto *cancelar = new wxButton(panel, wxID_CANCEL, wx("Cancelar"), wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, wx("cancelButton"));
    auto *aplicarBoton = new wxButton(panel, ID_PREF_APLICAR, wx("Aplicar"), wxDefaultPosition, wxDefaultSize, 0,
                                      wxDefaultValidator, wx("okButton"));
    // Lives on the syntax page but resets the options of all three pages. Its event travels up
    // through the parents to the handler bound on the dialog.
    auto *predeterminado = new wxButton(sintaxis, ID_PREF_PREDETERMINADO, wx("Predeterminado"), wxDefaultPosition,
                                        wxSize(118, 31), 0, wxDefaultValidator, wx("Predeterminado"));

    auto *derecha = new wxBoxSizer(wxVERTICAL);
    derecha->Add(textoColor, 0, wxBOTTOM, 4);
    derecha->Add(colorPalabra_, 0, wxBOTTOM, 8);
    derecha->Add(predeterminado, 0);
    auto *izquierda = new wxBoxSizer(wxVERTICAL);
    izquierda->Add(textoCategoria, 0, wxBOTTOM, 2);
    izquierda->Add(categorias_, 0);
    auto *arriba = new wxBoxSizer(wxHORIZONTAL);
    arriba->Add(izquierda, 0, wxRIGHT, 12);
    arriba->Add(derecha, 0);
    auto *sEjemplo = new wxStaticBoxSizer(grupoEjemplo, wxVERTICAL);
    sEjemplo->Add(muestra_, 1, wxEXPAND | wxALL, 2);
    auto *sSintaxis = new wxBoxSizer(wxVERTICAL);
    sSintaxis->Add(arriba, 0, wxALL, 4);
    sSintaxis->Add(sEjemplo, 1, wxEXPAND | wxALL, 4);
    sintaxis->SetSizer(sSintaxis);

    libreta->AddPage(general, wx("General"));
    libreta->AddPage(pantalla, wx("Pantalla"));
    libreta->AddPage(sintaxis, wx("Sintaxis"));

    auto *botones = new wxBoxSizer(wxHORIZONTAL);
    botones->Add(aceptar, 0, wxRIGHT, 8);
    botones->Add(cancelar, 0, wxRIGHT, 8);
    botones->Add(aplicarBoton, 0);
    auto *sPanel = new wxBoxSizer(wxVERTICAL);
    sPanel->Add(libreta, 1, wxEXPAND | wxALL, 4);
    sPanel->Add(botones, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 6);
    panel->SetSizer(sPanel);
    auto *sDialogo = new wxBoxSizer(wxVERTICAL);
    sDialogo->Add(panel, 1, wxEXPAND);
    SetSizerAndFit(sDialogo);
}

void DialPref::crearMuestra() {
    wxGrid &g = *muestra_;
    // The grid has no cells until this call, so the sizes, spans and colours have to come after
    // it.
    g.CreateGrid(7, 8);
    g.SetRowLabelSize(0);
    g.SetColLabelSize(0);
    g.EnableGridLines(false);
    g.SetGridLineColour(*wxWHITE);
    g.EnableEditing(false);
    g.DisableDragGridSize();
    g.DisableDragRowSize();
    g.DisableDragColSize();
    const wxFont normal = fuenteDeCara("Tahoma", 8), negrita = fuenteDeCara("Tahoma", 8, true);
    g.SetDefaultCellFont(normal);
    // Columns 0, 1, 2 and 5 are narrowed so that the pieces of code read as one line; the others
    // keep the default width.
    g.SetColSize(0, 31);
    g.SetColSize(1, 38);
    g.SetColSize(2, 6);
    g.SetColSize(5, 15);
    g.SetRowSize(1, 20);
    for (const CeldaTexto &c : kMuestra) {
        g.SetCellValue(c.fila, c.columna, wx(c.texto));
        // Only real spans are set: "//Comentario" at (0, 0) takes 1 row and 4 columns, while a 1
        // by 1 cell is left as it is.
        if (c.filas > 1 || c.columnas > 1) g.SetCellSize(c.fila, c.columna, c.filas, c.columnas);
        if (c.negrita) g.SetCellFont(c.fila, c.columna, negrita);
        if (c.color) g.SetCellTextColour(c.fila, c.columna, *c.color);
    }
}

// ---- Loading, reading, applying ----

void DialPref::cargarOpciones() {
    // Starts from the defaults, so nothing of an earlier load remains when the read fails and the
    // method returns early.
    copia_ = OpcionesEditor();
    if (!leerOpcionesDialogo(ventana_->abrirAlmacen(), copia_)) return;
    colorLinea_->SetColour(colorDe(copia_.colorLineaCursor));
    autocompletar_->SetValue(copia_.autocompletar);
    numeros_->SetValue(copia_.numerosLinea);
    for (int k = 0; k < NUM_CATEGORIAS_COLOR; ++k) colorearCeldas(k);
    muestra_->SetGridCursor(6, 3);
    // Shows the string colour, to go with the first category, which the constructor selects, and
    // the cursor on the string cell.
    colorPalabra_->SetColour(colorDe(copia_.colorCadena));
    estCara(copia_.fuenteTipo);
    tamano_->SetValue(aWx(copia_.fuenteTamano));
    // Last, because the preview is built from the face and size boxes just set.
    mostrarMuestraFuente();
}

// The comparison is case-sensitive.
void DialPref::estCara(const std::string &cara) {
    // A face that is not one of the box's entries leaves its selection as it was.
    const int n = cara_->FindString(aWx(cara), true);
    if (n != wxNOT_FOUND) cara_->SetSelection(n);
}

// The syntax colours are not read here: alCambiarColor has already put them into copia_. The
// cursor line colour has no change handler, so its picker is read now.
void DialPref::leerControles() {
    copia_.autocompletar = autocompletar_->GetValue();
    copia_.numerosLinea = numeros_->GetValue();
    copia_.colorLineaCursor = opcionDe(colorLinea_->GetColour());
    copia_.fuenteTipo = deWx(cara_->GetValue());
    copia_.fuenteTamano = deWx(tamano_->GetValue());
}

void DialPref::aplicar() {
    leerControles();
    // Saved before the window is told to reload, so that a reload reading the store finds the new
    // values.
    guardarOpcionesEditor(ventana_->abrirAlmacen(), copia_);
    ventana_->recargarOpcionesEditor();
}

// Needs the dialog to be running modally, as EndModal does. The options are stored before the
// modal loop ends.
void DialPref::aceptar() {
    aplicar();
    EndModal(wxID_OK);
}

// ---- The font preview and the code sample ----

void DialPref::mostrarMuestraFuente() {
    // Both boxes give text; puntosFuenteCodigo turns the size, which may have been typed, into the
    // points for the font.
    vistaFuente_->SetFont(fuenteDeCara(deWx(cara_->GetValue()), puntosFuenteCodigo(deWx(tamano_->GetValue()))));
    vistaFuente_->Refresh();
}

// Clears the background of all 56 cells first, so just this cell stands out. Nothing is repainted
// here; the handlers end with ForceRefresh.
void DialPref::resaltarCelda(int fila, int columna) {
    for (int f = 0; f < muestra_->GetNumberRows(); ++f)
        for (int c = 0; c < muestra_->GetNumberCols(); ++c) muestra_->SetCellBackgroundColour(f, c, *wxWHITE);
    muestra_->SetCellBackgroundColour(fila, columna, kResaltado);
}

// The first cell goes through resaltarCelda, which wipes the old highlight; the rest are then
// added, as a second call would wipe the first. A category without cells returns early and leaves
// the previous highlight in place.
void DialPref::resaltarCategoria(int k) {
    const CategoriaColor &c = categoriasColor[k];
    if (c.numCeldas == 0) return;
    resaltarCelda(c.celdas[0].fila, c.celdas[0].columna);
    for (int i = 1; i < c.numCeldas; ++i) muestra_->SetCellBackgroundColour(c.celdas[i].fila, c.celdas[i].columna, kResaltado);
}

void DialPref::colorearCeldas(int k) {
    const CategoriaColor &c = categoriasColor[k];
    // campo is a pointer to a member of OpcionesEditor, so one line reads whichever colour belongs
    // to category k.
    const wxColour color = colorDe(copia_.*(c.campo));
    for (int i = 0; i < c.numCeldas; ++i) muestra_->SetCellTextColour(c.celdas[i].fila, c.celdas[i].columna, color);
}

void DialPref::alElegirCategoria() {
    const int k = categorias_->GetSelection();
    if (k == wxNOT_FOUND) return;
    resaltarCategoria(k);
    // Loads the picker with this category's colour from the copy, including changes not yet
    // applied.
    colorPalabra_->SetColour(colorDe(copia_.*(categoriasColor[k].campo)));
    // For the number category the grid cursor moves to the "300" of the sample.
    if (categoriasColor[k].campo == &OpcionesEditor::colorNumero) muestra_->SetGridCursor(4, 3);
    colorearCeldas(k);
    muestra_->ForceRefresh();
}

void DialPref::alPulsarCelda(int fila, int columna) {
    // A click inside a cell that spans several columns counts for the spanning cell.
    int filas = 1, columnas = 1;
    // For a covered cell GetCellSize gives the offsets back to the spanning one, zero or negative.
    // A click at (6, 5), inside the string, gives 0 and -2, which leads to (6, 3).
    if (muestra_->GetCellSize(fila, columna, &filas, &columnas) == wxGrid::CellSpan_Inside) {
        fila += filas;
        columna += columnas;
    }
    const int k = categoriaDeCelda(fila, columna);
    // A negative index means that the cell belongs to no category; list, highlight and picker then
    // stay as they were.
    if (k >= 0) {
        categorias_->SetFirstItem(k);
        // Selecting from code raises no list event, so the highlight and the picker are updated
        // here too. SetFirstItem scrolls the entry into view first.
        categorias_->SetSelection(k);
        resaltarCategoria(k);
        colorPalabra_->SetColour(colorDe(copia_.*(categoriasColor[k].campo)));
    }
    muestra_->ForceRefresh();
}

void DialPref::alCambiarColor() {
    const int k = categorias_->GetSelection();
    if (k == wxNOT_FOUND) return;
    // Changes only the copy and the sample; the store and the editor window wait for aplicar. With
    // no category selected there is no field to write, hence the return above.
    copia_.*(categoriasColor[k].campo) = opcionDe(colorPalabra_->GetColour());
    colorearCeldas(k);
    muestra_->ForceRefresh();
}

// Resets the copy and the controls together, since leerControles would otherwise bring the old
// control values back. Nothing is stored until aplicar.
void DialPref::restaurarPredeterminados() {
    const OpcionesEditor defecto;
    // Both options are switched on outright, not taken from defecto.
    copia_.autocompletar = copia_.numerosLinea = true;
    copia_.colorLineaCursor = defecto.colorLineaCursor;
    colorLinea_->SetColour(colorDe(copia_.colorLineaCursor));
    autocompletar_->SetValue(true);
    numeros_->SetValue(true);
    copia_.fuenteTipo = defecto.fuenteTipo;
    // (8, not the store's default 10.) Built a character at a time: GCC 12 warns wrongly about
    // the copy of a short literal here in optimised builds.
    copia_.fuenteTamano.clear();
    copia_.fuenteTamano.push_back('8');
    tamano_->SetValue(aWx(copia_.fuenteTamano));
    estCara(copia_.fuenteTipo);
    mostrarMuestraFuente();
    for (int k = 0; k < NUM_CATEGORIAS_COLOR; ++k) {
        // Copies the default through the same member pointer, then recolours the cells from the
        // copy, so the order of these two lines matters.
        copia_.*(categoriasColor[k].campo) = defecto.*(categoriasColor[k].campo);
        colorearCeldas(k);
    }
    // alCambiarColor below writes the picker's colour into the selected category. Entry 0 is
    // therefore selected and the picker set to colorCadena first; this relies on entry 0 being the
    // one whose field is colorCadena, or its default would be overwritten.
    categorias_->SetSelection(0);
    colorPalabra_->SetColour(colorDe(copia_.colorCadena));
    resaltarCelda(6, 3);
    alCambiarColor();
    muestra_->ForceRefresh();
}
