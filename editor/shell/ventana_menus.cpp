// VentanaPrincipal: its menus and the object context menu, enabling by editor state and by
// the modified flag, the dispatch of every command through the command table, the insert
// commands and the object toolbar's handler.
#include <wx/font.h>
#include <wx/menu.h>
#include <wx/textentry.h>

#include "book/registros.h"
#include "editor/common/ids_comandos.h"
#include "editor/editing/publicacion_libro.h"
#include "editor/shell/barras.h"
#include "editor/shell/habilitacion.h"
#include "editor/shell/tablas_menus.h"
#include "editor/shell/ventana_principal.h"
#include "player/texto_wx.h"

namespace {

struct SubmenuHecho {
    int id;
    wxMenu *menu;
};

// A menu from its table, icons read as each item is appended (an item whose picture is
// missing goes without one). Submenus with a table of their own are built the same way;
// the others are left empty for their owners to fill. `submenus` receives them all.
wxMenu *construirMenu(const TablaMenu &tabla, std::vector<SubmenuHecho> &submenus) {
    auto *menu = new wxMenu;
    for (const EntradaMenu &e : tabla.entradas) {
        switch (e.clase) {
        case ClaseEntrada::Separador: menu->AppendSeparator(); break;
        case ClaseEntrada::Marca: menu->AppendCheckItem(e.id, aWx(e.etiqueta), aWx(e.ayuda)); break;
        case ClaseEntrada::Submenu: {
            wxMenu *sub = e.submenu ? construirMenu(*e.submenu, submenus) : new wxMenu;
            menu->Append(e.id, aWx(e.etiqueta), sub);
            submenus.push_back({e.id, sub});
            break;
        }
        case ClaseEntrada::Elemento: {
            auto *item = new wxMenuItem(menu, e.id, aWx(e.etiqueta), aWx(e.ayuda));
            if (e.icono) {
                const wxBitmap imagen = iconoMenu(e.icono);
                if (imagen.IsOk()) item->SetBitmap(imagen);
            }
            menu->Append(item);
            break;
        }
        }
    }
    return menu;
}

wxMenu *submenuDe(const std::vector<SubmenuHecho> &submenus, int id) {
    for (const SubmenuHecho &s : submenus)
        if (s.id == id) return s.menu;
    return nullptr;
}

// The keys the menu bar takes before a focused text field: in an editable text entry of
// the main window they do the entry's own work instead of their command.
struct AccionTexto {
    int id;
    void (*accion)(wxTextEntry &entrada);
};
const AccionTexto kAccionesTexto[] = {
    {ID_CORTAR, [](wxTextEntry &t) { t.Cut(); }},
    {ID_COPIAR, [](wxTextEntry &t) { t.Copy(); }},
    {ID_PEGAR, [](wxTextEntry &t) { t.Paste(); }},
    {ID_ABRIR, [](wxTextEntry &t) { t.SelectAll(); }},
};

}  // namespace

wxMenu *menuDeTabla(const TablaMenu &tabla) {
    std::vector<SubmenuHecho> submenus;
    return construirMenu(tabla, submenus);
}

void VentanaPrincipal::crearMenus() {
    crearMenuContextual();
    barraMenus = new wxMenuBar;
    // The toolkit of this platform draws the menu bar with its own font.
    barraMenus->SetFont(wxFont(20, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false,
                               wxASCII_STR("Arial")));
    std::vector<SubmenuHecho> submenus;
    std::vector<wxMenu *> menus;
    for (const TablaMenu &m : menusBarra()) menus.push_back(construirMenu(m, submenus));

    recientes.submenu = submenuDe(submenus, ID_SUBMENU_RECIENTES);
    recientes.borrar = recientes.submenu->FindItem(ID_BORRAR_RECIENTES);
    recientes.fichero = ::carpetaAplicacion + "reciente.log";
    crearMenuRecientes(recientes);
    publicacion->crearMenuAyudantes(submenuDe(submenus, ID_SUBMENU_AYUDANTES));

    for (size_t i = 0; i < menus.size(); ++i) {
        const TablaMenu &tabla = menusBarra()[i];
        for (const EntradaMenu &e : tabla.entradas)
            if (e.clase == ClaseEntrada::Marca) menus[i]->Check(e.id, true);
        barraMenus->Append(menus[i], aWx(tabla.titulo));
    }
    SetMenuBar(barraMenus);
    actualizarMenus(ESTADO_SIN_LIBRO);
}

void VentanaPrincipal::crearMenuContextual() {
    std::vector<SubmenuHecho> submenus;
    menuContextual = construirMenu(tablaMenuContextual(), submenus);
    elementoAgregarPunto = menuContextual->FindItem(ID_AGREGAR_PUNTO);
    elementoEliminarPunto = menuContextual->FindItem(ID_ELIMINAR_PUNTO);
}

void VentanaPrincipal::actualizarMenus(int codigo) {
    for (const Habilitacion &h : habilitacionMenus(codigo, estado.objetoCopiado != nullptr)) {
        if (h.objetivo == Objetivo::Menu)
            barraMenus->EnableTop(static_cast<size_t>(h.id), h.habilitar);
        else
            barraMenus->Enable(h.id, h.habilitar);
    }
}

void VentanaPrincipal::actualizarHerramientas(int codigo) {
    if (!barraHerramientas) return;
    for (const Habilitacion &h : habilitacionHerramientas(codigo, estado.objetoCopiado != nullptr))
        barraHerramientas->EnableTool(h.id, h.habilitar);
}

void VentanaPrincipal::estModificado(bool modificado) {
    estado.modificado = modificado ? 1 : 0;
    if (barraHerramientas) barraHerramientas->EnableTool(ID_GUARDAR, modificado);
    barraMenus->Enable(ID_GUARDAR, modificado);
}

void VentanaPrincipal::habilitarPuntosPoligono() {
    const bool poligono = estado.objetoActual && estado.objetoActual->tipo == TIPO_POLIGONO;
    elementoAgregarPunto->Enable(poligono);
    elementoEliminarPunto->Enable(poligono);
}

void VentanaPrincipal::mostrarMenuContextual(wxWindow *sobre) {
    habilitarPuntosPoligono();
    // The chosen command travels up from `sobre` to this window's command table.
    sobre->PopupMenu(menuContextual);
}

// ---- Commands ----

void VentanaPrincipal::ejecutarComando(int id) {
    wxCommandEvent evento(wxEVT_MENU, id);
    evento.SetEventObject(this);
    alComando(evento);
}

void VentanaPrincipal::alComando(wxCommandEvent &evento) {
    const int id = evento.GetId();
    if (atenderEntradaTexto(id)) return;
    if (fueraDeAlcance(evento)) return;
    if (const FilaComando *fila = buscarComando(id)) {
        if (comandoCambiaLibro(id)) tomarInstantanea();
        (this->*fila->manejador)(evento);
        return;
    }
    if (publicacion && publicacion->esAyudante(id)) {
        publicacion->ejecutarAyudante(id);
        return;
    }
    // Every command without a row of its own: the object toolbar's tools above all.
    alElegirHerramientaObjeto(evento);
}

bool VentanaPrincipal::fueraDeAlcance(const wxCommandEvent &evento) const {
    auto *menu = dynamic_cast<wxMenu *>(evento.GetEventObject());
    if (!menu) return false;
    while (menu->GetParent()) menu = menu->GetParent();
    if (menu->GetMenuBar() != barraMenus) return false;
    for (size_t n = 0; n < barraMenus->GetMenuCount(); ++n)
        if (barraMenus->GetMenu(n) == menu) return !barraMenus->IsEnabledTop(n);
    return false;
}

bool VentanaPrincipal::atenderEntradaTexto(int id) {
    wxWindow *foco = wxWindow::FindFocus();
    if (!foco || wxGetTopLevelParent(foco) != this) return false;
    auto *entrada = dynamic_cast<wxTextEntry *>(foco);
    if (!entrada || !entrada->IsEditable()) return false;
    for (const AccionTexto &a : kAccionesTexto) {
        if (a.id == id) {
            a.accion(*entrada);
            return true;
        }
    }
    return false;
}

void VentanaPrincipal::pendiente(wxCommandEvent &) {}

void VentanaPrincipal::insertarObjeto(wxCommandEvent &evento) {
    if (const std::optional<int> tipo = tipoDeInsercion(evento.GetId())) estado.tipoAInsertar = *tipo;
}

void VentanaPrincipal::alElegirHerramientaObjeto(wxCommandEvent &evento) {
    const EleccionHerramienta e = elegirHerramientaObjeto(evento.GetId(), estado.tipoAInsertar);
    estado.tipoAInsertar = e.tipoAInsertar;
    barraObjetos->soltar(e.soltar);
}
