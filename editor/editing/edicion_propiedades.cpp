// Edicion: the property grid. Filling turns the rows of filas_propiedades.h into toolkit
// properties; a changed row is applied through aplicar_propiedad.h (objects) or here (the
// page's and the book's keys), while the last key pressed in the grid was Enter.
#include <unistd.h>

#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include "book/mensajes.h"
#include "editor/editing/aplicar_propiedad.h"
#include "editor/editing/edicion.h"
#include "editor/editing/filas_propiedades.h"
#include "editor/editing/reglas_propiedad.h"
#include "engine/text.h"
#include "player/tablas_wx.h"
#include "player/texto_wx.h"

namespace {

// A toolkit font back to the numbers books store (the family is always the default). The
// toolkit names an empty face after its default: a face the author did not change stays
// as stored.
RegistroFuente fuenteDeWx(const wxFont &f, const RegistroFuente &antes) {
    RegistroFuente r;
    r.puntos = f.GetPointSize();
    r.familia = FUENTE_FAMILIA_DEFECTO;
    const int peso = f.GetNumericWeight();
    // The toolkit's numeric weight falls into three bands: 600 and above is bold, 300 and below is
    // light, the rest normal. So 700 is stored as bold and 500 as normal.
    r.peso = peso >= wxFONTWEIGHT_SEMIBOLD ? FUENTE_PESO_NEGRITA
             : peso <= wxFONTWEIGHT_LIGHT ? FUENTE_PESO_FINO
                                          : FUENTE_PESO_NORMAL;
    r.estilo = f.GetStyle() == wxFONTSTYLE_ITALIC  ? FUENTE_ESTILO_CURSIVA
               : f.GetStyle() == wxFONTSTYLE_SLANT ? FUENTE_ESTILO_INCLINADA
                                                   : FUENTE_ESTILO_NORMAL;
    r.subrayado = f.GetUnderlined() ? 1 : 0;
    // The old record is turned into a toolkit font again so that resolved faces are compared with
    // each other. If the stored face is empty and the author changes only the size, both fonts
    // carry the same default face and the empty one is stored back.
    const wxFont anterior = fuenteWx(antes);
    r.cara = anterior.IsOk() && anterior.GetFaceName() == f.GetFaceName() ? antes.cara.c_str()
                                                                         : deWx(f.GetFaceName()).c_str();
    return r;
}

// Makes the toolkit property for one row. The row's key becomes the property's name, which
// alCambiarPropiedad reads back to know what changed; a category has only its label. The caller
// hands the new property to the grid, which owns it from then on.
wxPGProperty *propiedadDeFila(const FilaPropiedad &f) {
    const wxString etiqueta = aWx(f.etiqueta), clave = aWx(f.clave);
    const ValorFila &v = f.valor;
    switch (f.tipo) {
    case TipoFila::Categoria: return new wxPropertyCategory(etiqueta);
    case TipoFila::Texto: return new wxStringProperty(etiqueta, clave, aWx(v.texto));
    case TipoFila::Fichero: return new wxFileProperty(etiqueta, clave, aWx(v.texto));
    case TipoFila::Entero: return new wxIntProperty(etiqueta, clave, static_cast<long>(v.entero));
    case TipoFila::Booleano: return new wxBoolProperty(etiqueta, clave, v.entero != 0);
    case TipoFila::Color: return new wxColourProperty(etiqueta, clave, colorWx(v.color));
    case TipoFila::Fuente: {
        const wxFont fuente = fuenteWx(v.fuente);
        // The property needs a usable font to show, so a record that gives none is shown with the
        // toolkit's normal font.
        return new wxFontProperty(etiqueta, clave, fuente.IsOk() ? fuente : *wxNORMAL_FONT);
    }
    case TipoFila::Enumeracion: {
        wxPGChoices elecciones;
        bool presente = false;
        // A row may come without an enumeration; its stored number is then the only choice
        // offered.
        if (f.enumeracion)
            for (const Eleccion &e : f.enumeracion->elecciones) {
                elecciones.Add(aWx(e.etiqueta), e.valor);
                presente = presente || e.valor == v.entero;
            }
        // A stored value the enumeration lacks is kept: it gets a choice of its own, so
        // that a later unrelated change never rewrites it.
        if (!presente) elecciones.Add(wxString::Format(wxASCII_STR("%lld"), v.entero), static_cast<int>(v.entero));
        return new wxEnumProperty(etiqueta, clave, elecciones, static_cast<int>(v.entero));
    }
    }
    return nullptr;
}

}  // namespace

void Edicion::cargarPropiedades() {
    // Clearing destroys the old properties, so pointers to them must not be kept across a refill.
    rejilla_.Clear();
    const bool celda = lienzo_.objetoBajoRaton() != -1 && lienzo_.obtObjeto(lienzo_.objetoBajoRaton());
    for (const FilaPropiedad &f : filasPropiedades(libro(), estado_.paginaActual, estado_.objetoActual,
                                                   estado_.libroAbierto == 1, celda)) {
        wxPGProperty *p = propiedadDeFila(f);
        rejilla_.Append(p);
        // Set after the append, because the grid can change attributes only of a property it
        // holds. Without it the row would offer a drop-down choice instead of a check box.
        if (f.tipo == TipoFila::Booleano) rejilla_.SetPropertyAttribute(p, wxPG_BOOL_USE_CHECKBOX, true);
    }
    rejilla_.Refresh();
}

// Returns 1 when the value is accepted and 0 once the error has been shown, so callers need only
// stop. `clase` picks the rule: a "nombre" is checked with its text and 0 as the number, an "hw"
// with an empty text and its number.
int Edicion::validarPropiedad(const char *clase, const std::string &texto, long long valor) {
    if (const char *m = comprobarPropiedad(clase, texto, valor)) {
        mostrarError(m);
        return 0;
    }
    return 1;
}

// ---- Keys: a change is taken only after Enter ----

void Edicion::alCrearEditorPropiedad(wxPropertyGridEvent &evento) {
    evento.Skip();
    // The in-place editor exists once the selection is handled.
    anfitrion_.ventana().CallAfter([this] {
        for (wxWindow *w : {rejilla_.GetEditorControl(), rejilla_.GetEditorControlSecondary()}) {
            if (!w) continue;
            // The same control can come by more than once; unbinding first keeps the handler from
            // being bound twice. The secondary control is missing for properties without a button,
            // hence the null test above.
            w->Unbind(wxEVT_KEY_DOWN, &Edicion::alPulsarTeclaPropiedades, this);
            w->Bind(wxEVT_KEY_DOWN, &Edicion::alPulsarTeclaPropiedades, this);
        }
    });
}

void Edicion::alPulsarTeclaPropiedades(wxKeyEvent &evento) {
    const int codigo = evento.GetKeyCode();
    // Each key overwrites the flag: typing 1, 2, Enter leaves 0, 0, 1. It is set before the editor
    // handles the key, so the change that Enter sets off already finds 1.
    estado_.enterPulsado = codigo == WXK_RETURN || codigo == WXK_NUMPAD_ENTER ? 1 : 0;
    // The editor still needs the key to do its work.
    evento.Skip();
}

void Edicion::alCambiarPropiedad(wxPropertyGridEvent &evento) {
    wxPGProperty *p = evento.GetProperty();
    if (p && estado_.enterPulsado == 1 && estado_.libroAbierto) {
        // Taken before anything is applied, so it holds the book as it was before this change.
        anfitrion_.tomarInstantanea();
        const std::string clave = deWx(p->GetName());
        const wxVariant variante = p->GetValue();
        ValorFila valor;
        // The variant's type name decides which field of `valor` is filled; the others keep their
        // defaults. Numbers and enumeration choices both arrive as "long", and colours can come in
        // either of two wrappers.
        const wxString tipo = variante.GetType();
        if (tipo == wxASCII_STR("string")) {
            valor.texto = deWx(variante.GetString());
        } else if (tipo == wxASCII_STR("bool")) {
            valor.entero = variante.GetBool() ? 1 : 0;
        } else if (tipo == wxASCII_STR("long")) {
            valor.entero = variante.GetLong();
        } else if (tipo == wxASCII_STR("wxColourPropertyValue")) {
            wxColourPropertyValue c;
            c << variante;
            valor.color = {c.m_colour.Red(), c.m_colour.Green(), c.m_colour.Blue()};
        } else if (tipo == wxASCII_STR("wxColour")) {
            wxColour c;
            c << variante;
            valor.color = {c.Red(), c.Green(), c.Blue()};
        } else if (tipo == wxASCII_STR("wxFont")) {
            wxFont f;
            f << variante;
            RegistroFuente antes;
            // The grid already holds the new font, but the book still has the old one, so the rows
            // are built anew from the book and the one with this key gives the font fuenteDeWx
            // compares against.
            if (estado_.objetoActual)
                for (const FilaPropiedad &fila : filasPropiedades(libro(), estado_.paginaActual, estado_.objetoActual, true, true))
                    if (fila.clave == clave) antes = fila.valor.fuente;
            valor.fuente = fuenteDeWx(f, antes);
        }

        // Starts as a change of the whole book and is narrowed below to the object or page that is
        // selected, the object coming first.
        Cambio cambio = Cambio::deLibro();
        if (RegistroObjeto *o = estado_.objetoActual) {
            cambio = Cambio::deObjeto(estado_.paginaActual, o);
            wxPropertyGrid *rejilla = &rejilla_;
            const ResultadoAplicar r =
                aplicarPropiedadObjeto(libro(), estado_.paginaActual, o, clave, valor, [rejilla](const std::string &k) {
                    wxPGProperty *otra = rejilla->GetPropertyByName(aWx(k));
                    return otra ? static_cast<long long>(otra->GetValue().GetLong()) : 0LL;
                });
            if (r.mensaje) mostrarError(r.mensaje);
            if (r.renombrado) {
                recargarExplorador();
            }
            mostrarPagina();
        } else if (estado_.paginaActual) {
            cambio = Cambio::dePagina(estado_.paginaActual);
            aplicarPagina(clave, valor);
        } else {
            aplicarLibro(clave, valor);
            anfitrion_.cargarExplorador();
        }
        anfitrion_.libroCambiado(cambio);
    }
    // Back to 1 after every change event, taken or not, so a choice made with the mouse alone
    // counts as confirmed until a key other than Enter is pressed in the editor.
    estado_.enterPulsado = 1;
}

// Renames in the book first, so that the explorer and the save both see the new name. `viejo` has
// to be a copy made before the call, not a view of the name being changed. An empty `viejo` still
// saves the book but deletes nothing.
void Edicion::renombrarFichero(const std::string &viejo, const std::function<void()> &renombrarEnModelo) {
    renombrarEnModelo();
    recargarExplorador();
    // The file under the old name goes only once the book is saved under the new one: a
    // failed save keeps it (the save reports the failure; the book stays modified).
    if (guardarLibro() && !viejo.empty()) ::unlink(wCp1252ToUtf8(carpetaLibro + viejo).c_str());
}

void Edicion::aplicarPagina(const std::string &clave, const ValorFila &valor) {
    RegistroPagina *p = estado_.paginaActual;
    if (clave == "NOMBREPAGINA") {
        const std::string nombre = nombreMinusculas(valor.texto);
        if (!validarPropiedad("nombre", valor.texto, 0) || libro().existePagina(nombre.c_str())) return;
        // A page's file bears the page's name with nothing added, unlike the book's, which takes
        // ".qbk".
        const std::string viejo = p->nombre.c_str();
        renombrarFichero(viejo, [&] { libro().estNombrePagina(p, nombre.c_str()); });
    } else if (clave == "FONDOPAGINA") {
        libro().estFondoPagina(p, valor.texto.c_str());
        mostrarPagina();
    }
}

void Edicion::aplicarLibro(const std::string &clave, const ValorFila &valor) {
    RegistroLibro &l = libro();
    if (clave == "NOMBRELIBRO") {
        if (!validarPropiedad("nombre", valor.texto, 0)) return;
        const std::string viejo = std::string(l.nombre.c_str()) + ".qbk";
        const std::string nuevo = nombreMinusculas(valor.texto) + ".qbk";
        renombrarFichero(viejo == nuevo ? std::string() : viejo, [&] { l.estNombre(valor.texto.c_str()); });
    } else if (clave == "W" || clave == "H") {
        // Checked as the wide number the grid gave, before it is narrowed to 32 bits.
        if (!validarPropiedad("hw", "", valor.entero)) return;
        const auto n = static_cast<int32_t>(valor.entero);
        // Both dimensions are set together, so the one not edited is passed as it stands: W
        // changed to 800 in a book 600 high sets 800 by 600.
        if (clave == "W")
            l.estDimensiones(n, l.alto);
        else
            l.estDimensiones(l.ancho, n);
        // Read back from the book rather than taken from `n`, so the canvas and `estado_` follow
        // what the book holds. The centring comes last because it depends on the canvas's new
        // size.
        const DimensionesLibro d = l.obtDimensiones();
        lienzo_.SetSize(wxSize(d.ancho, d.alto));
        estado_.anchoPagina = d.ancho;
        estado_.altoPagina = d.alto;
        anfitrion_.centrarProyector();
    }
}
