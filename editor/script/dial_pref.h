// "Opciones del editor": the modal dialog in which the author sets the script editor's
// preferences on a working copy loaded from the configuration store. "Aplicar" writes the
// copy and has the window re-read and re-apply it; "Aceptar" applies and ends; "Cancelar"
// and the close box end without applying. The colours of eight classes of words are shown
// on a small code sample.
//
//     DialPref d(ventana);   // loads the store
//     d.ShowModal();
#pragma once

#include <wx/dialog.h>

#include "editor/script/preferencias.h"

class VentanaParaEditor;
class wxCheckBox;
class wxColourPickerCtrl;
class wxComboBox;
class wxGrid;
class wxGridEvent;
class wxListBox;
class wxStaticText;

// Identifiers of the dialog's controls.
enum IdDialPref : int {
    ID_PREF_PANEL = 5000,
    ID_PREF_ACEPTAR = 5001,
    ID_PREF_APLICAR = 5002,
    ID_PREF_NOTEBOOK = 5003,
    ID_PREF_GENERAL = 5004,
    ID_PREF_PANTALLA = 5005,
    ID_PREF_AUTOCOMPLETAR = 5006,
    ID_PREF_MUESTRA = 5008,
    ID_PREF_CATEGORIAS = 5009,
    ID_PREF_SINTAXIS = 5010,
    ID_PREF_NUMEROS = 5011,
    ID_PREF_VISTA_FUENTE = 5012,
    ID_PREF_TAMANO = 5013,
    ID_PREF_CARA = 5014,
    ID_PREF_COLOR_LINEA = 5015,
    ID_PREF_COLOR_PALABRA = 5016,
    ID_PREF_PREDETERMINADO = 5017,
};

class DialPref : public wxDialog {
public:
    explicit DialPref(VentanaParaEditor *ventana);

    // The working copy (what "Aplicar" would write, once the controls are read).
    const OpcionesEditor &copia() const { return copia_; }

    void cargarOpciones();
    void leerControles();
    void aplicar();
    void aceptar();
    void mostrarMuestraFuente();
    void resaltarCelda(int fila, int columna);
    void alElegirCategoria();
    void alPulsarCelda(int fila, int columna);
    void alCambiarColor();
    void restaurarPredeterminados();

private:
    VentanaParaEditor *ventana_;
    OpcionesEditor copia_;
    wxColourPickerCtrl *colorLinea_ = nullptr;
    wxCheckBox *autocompletar_ = nullptr;
    wxComboBox *cara_ = nullptr;
    wxComboBox *tamano_ = nullptr;
    wxStaticText *vistaFuente_ = nullptr;
    wxCheckBox *numeros_ = nullptr;
    wxListBox *categorias_ = nullptr;
    wxGrid *muestra_ = nullptr;
    wxColourPickerCtrl *colorPalabra_ = nullptr;

    void crearControles();
    void crearMuestra();
    void colorearCeldas(int categoria);
    void resaltarCategoria(int categoria);
    void estCara(const std::string &cara);
};
