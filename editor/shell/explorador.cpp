// The book explorer's window (ExploradorLibro) and the main window's side of it: the
// rebuild, the programmatic selection, and the reactions to the tree's selection, Delete
// key and drag and drop.
#include "editor/shell/explorador.h"

#include <wx/imaglist.h>
#include <wx/menu.h>

#include "book/registro_libro.h"
#include "editor/behaviour/editor_iconico.h"
#include "editor/common/ids_comandos.h"
#include "editor/editing/edicion.h"
#include "editor/shell/barras.h"
#include "editor/shell/reglas_explorador.h"
#include "editor/shell/tablas_menus.h"
#include "editor/shell/ventana_principal.h"
#include "player/proyector.h"
#include "player/texto_wx.h"

// The caller owns the menu it gets: the explorer deletes its two in the destructor.
wxMenu *menuDeTabla(const TablaMenu &tabla);

namespace {

const wxColour kColorPagina(130, 34, 100);
const wxColour kColorObjeto(30, 34, 100);
constexpr int kLadoIcono = 20;

}  // namespace

ExploradorLibro::ExploradorLibro(VentanaPrincipal *v, wxWindowID id, const wxPoint &posicion, const wxSize &tamano)
    : wxTreeCtrl(v, id, posicion, tamano, wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxNO_BORDER | wxTR_SINGLE,
                 wxDefaultValidator, wxASCII_STR("treeCtrl")),
      ventana(v) {
    menuPagina = menuDeTabla(tablaMenuPaginaExplorador());
    // This item belongs to menuPagina, so the pointer lasts as long as that menu and is not
    // deleted apart.
    itemPegar = menuPagina->FindItem(ID_PEGAR);
    menuLibro = menuDeTabla(tablaMenuLibroExplorador());
    cargarIconos();
    Bind(wxEVT_RIGHT_DOWN, &ExploradorLibro::alPulsarBotonDerecho, this);
    // The item's own right click is consumed: the menu follows the selection, not the item.
    Bind(wxEVT_TREE_ITEM_RIGHT_CLICK, [](wxTreeEvent &) {});
}

// Popup menus are attached to no menu bar, so nothing else would delete them.
ExploradorLibro::~ExploradorLibro() {
    delete menuPagina;
    delete menuLibro;
}

// An icon's place in kIconosExplorador is the image number that the nodes use: 0 for the book, 1
// for a page, iconoTipo() for an object. Every file therefore has to add one picture, even when it
// is missing, or the later numbers would shift.
void ExploradorLibro::cargarIconos() {
    auto *imagenes = new wxImageList(kLadoIcono, kLadoIcono, true, NUM_ICONOS_EXPLORADOR);
    for (const char *fichero : kIconosExplorador) {
        wxBitmap icono = iconoMenu(fichero);
        // The image list holds pictures of one size, so a 24 by 24 icon is scaled to 20 by 20.
        if (!icono.IsOk() || icono.GetWidth() != kLadoIcono || icono.GetHeight() != kLadoIcono) {
            wxImage imagen = icono.IsOk() ? icono.ConvertToImage().Scale(kLadoIcono, kLadoIcono)
                                          : wxImage(kLadoIcono, kLadoIcono);
            if (!icono.IsOk()) imagen.SetRGB(wxRect(0, 0, kLadoIcono, kLadoIcono), 255, 255, 255);
            icono = wxBitmap(imagen);
        }
        imagenes->Add(icono);
    }
    // AssignImageList hands the list to the tree, which deletes it; SetImageList would leave that
    // to this class.
    AssignImageList(imagenes);
}

// Gives "" for an invalid node and for one without a key, so callers can pass whatever node an
// event brings.
std::string ExploradorLibro::claveDe(const wxTreeItemId &nodo) const {
    if (!nodo.IsOk()) return std::string();
    const auto *datos = dynamic_cast<const MiTreeItemData *>(GetItemData(nodo));
    return datos ? datos->clave : std::string();
}

void ExploradorLibro::alPulsarBotonDerecho(wxMouseEvent &) {
    const EstadoEditor &e = ventana->estado;
    if (!e.libroAbierto) return;
    // The object is tested first because selecting one sets its page as well; with the page first,
    // the object's menu would never appear.
    if (e.objetoActual) {
        ventana->mostrarMenuContextual(this);
    } else if (e.paginaActual) {
        mostrarMenuPagina(this);
    } else {
        PopupMenu(menuLibro);
    }
}

void ExploradorLibro::mostrarMenuPagina(wxWindow *sobre) {
    // Set just before each showing, since something may have been copied since the last time.
    itemPegar->Enable(ventana->estado.objetoCopiado != nullptr);
    sobre->PopupMenu(menuPagina);
}

// ---- The main window's side ----

void VentanaPrincipal::cargarExplorador() {
    ExploradorLibro &t = *explorador;
    t.DeleteAllItems();
    // Deleting the items makes the stored node ids invalid, so both go together. Without an open
    // book the tree stays empty.
    t.nodos.clear();
    if (!estado.libroAbierto) return;
    const RegistroLibro &libro = sesion.libro();
    const wxTreeItemId raiz = t.AddRoot(aWx(libro.nombre.c_str()), 0, 0, new MiTreeItemData(claveLibro()));
    const int paginas = libro.obtCantidadPaginas();
    // Pages count from 1 and slot 0 stays unused, so 3 pages take 4 slots; objects do the same
    // below. Sizing the vector before the loop also keeps the reference `np` valid while it is
    // filled.
    t.nodos.resize(static_cast<size_t>(paginas) + 1);
    for (int p = 1; p <= paginas; ++p) {
        RegistroPagina *pagina = libro.obtPagina(p);
        ExploradorLibro::NodoPagina &np = t.nodos[static_cast<size_t>(p)];
        np.pagina = pagina;
        // The tree takes ownership of the key object and deletes it with the node.
        np.nodo = t.AppendItem(raiz, aWx(pagina->nombre.c_str()), 1, 1, new MiTreeItemData(clavePagina(p)));
        t.SetItemImage(np.nodo, 1, wxTreeItemIcon_Expanded);
        t.SetItemTextColour(np.nodo, kColorPagina);
        const int objetos = libro.obtCantidadObjetos(pagina);
        np.objetos.resize(static_cast<size_t>(objetos) + 1);
        for (int o = 1; o <= objetos; ++o) {
            RegistroObjeto *objeto = libro.obtObjeto(pagina, o);
            const int icono = iconoTipo(objeto->tipo);
            const wxTreeItemId nodo =
                t.AppendItem(np.nodo, aWx(objeto->nombre.c_str()), icono, icono, new MiTreeItemData(claveObjeto(p, o)));
            t.SetItemImage(nodo, icono, wxTreeItemIcon_Expanded);
            t.SetItemTextColour(nodo, kColorObjeto);
            np.objetos[static_cast<size_t>(o)] = {nodo, objeto};
        }
    }
    t.ExpandAll();
}

// Finds the node by way of the current names: page 2 with object 3 gives
// nodos[2].objetos[3].first. When the page is not found the root is selected, and when the object
// is not found, its page. The size checks cover a book that has grown since the tree was built.
void VentanaPrincipal::seleccionarEnExplorador() {
    ExploradorLibro &t = *explorador;
    if (!t.GetRootItem().IsOk()) return;
    const RegistroLibro &libro = sesion.libro();
    wxTreeItemId nodo = t.GetRootItem();
    const int p = estado.paginaActual ? libro.buscarPagina(estado.paginaActual->nombre.c_str()) : -1;
    if (p > 0 && static_cast<size_t>(p) < t.nodos.size()) {
        const ExploradorLibro::NodoPagina &np = t.nodos[static_cast<size_t>(p)];
        nodo = np.nodo;
        if (estado.objetoActual) {
            const int o = libro.buscarObjeto(estado.paginaActual, estado.objetoActual->nombre.c_str());
            if (o > 0 && static_cast<size_t>(o) < np.objetos.size()) nodo = np.objetos[static_cast<size_t>(o)].first;
        }
    }
    // SelectItem makes the tree send a selection event, which this flag has alSeleccionarNodo
    // ignore. It is cleared afterwards too: if the node was already selected no event comes, and a
    // flag left up would swallow the user's next click.
    estado.ignorarSeleccion = 1;
    if (t.GetSelection() != nodo) t.SelectItem(nodo);
    estado.ignorarSeleccion = 0;
}

void VentanaPrincipal::alSeleccionarNodo(wxTreeEvent &evento) {
    if (estado.ignorarSeleccion) {
        estado.ignorarSeleccion = 0;
        return;
    }
    const ClaveNodo c = leerClave(explorador->claveDe(evento.GetItem()));
    RegistroLibro &libro = sesion.libro();
    if (c.libro) {
        actualizarMenus(ESTADO_LIBRO);
        actualizarHerramientas(HERRAMIENTAS_LIBRO);
        lienzo->Hide();
        if (editorIconico && editorIconico->IsShown()) editorIconico->Hide();
        // Both are cleared before the panels are refreshed, since Delete and the right-click menu
        // read this pair to tell the book from a page or an object.
        estado.paginaActual = nullptr;
        estado.objetoActual = nullptr;
        actualizarEditorScript();
    } else if (c.pagina > 0 && static_cast<size_t>(c.pagina) < explorador->nodos.size()) {
        const ExploradorLibro::NodoPagina &np = explorador->nodos[static_cast<size_t>(c.pagina)];
        lienzo->Show();
        // The previous page has to be read before the next line replaces it; its number decides
        // below whether to navigate.
        const int anterior = estado.paginaActual ? libro.buscarPagina(estado.paginaActual->nombre.c_str()) : -1;
        estado.paginaActual = np.pagina;
        // Object 0 is the page node itself. A number beyond the stored objects is treated the same
        // way, so the page is selected alone.
        if (c.objeto == 0 || static_cast<size_t>(c.objeto) >= np.objetos.size()) {
            estado.objetoActual = nullptr;
            actualizarMenus(ESTADO_PAGINA);
        } else {
            estado.objetoActual = np.objetos[static_cast<size_t>(c.objeto)].second;
            actualizarMenus(ESTADO_OBJETO);
        }
        actualizarHerramientas(HERRAMIENTAS_PAGINA);
        actualizarEditorScript();
        // Moving between objects of one page does not navigate again; only a change of page does.
        if (c.pagina != anterior) sesion.navegador().irAPagina(c.pagina, 0, 0, 0);
    } else {
        // A key that names neither the book nor a stored page leaves the selection state
        // untouched.
        lienzo->Refresh();
        return;
    }
    // The panels come after the branches because the new current page and object must be in place
    // first.
    cargarPropiedades();
    actualizarEditorIconico();
    actualizarEditorVariables();
    lienzo->Refresh();
}

void VentanaPrincipal::alPulsarTeclaExplorador(wxTreeEvent &evento) {
    // Skip lets the tree handle the key as well, so its other keys keep working.
    evento.Skip();
    // With the book's node selected there is no current page, so Delete does nothing.
    if (evento.GetKeyCode() != WXK_DELETE || !estado.paginaActual) return;
    ejecutarComando(estado.objetoActual ? ID_ELIMINAR_OBJETO : ID_ELIMINAR_PAGINA);
}

void VentanaPrincipal::alIniciarArrastre(wxTreeEvent &evento) {
    if (evento.GetItem() == explorador->GetRootItem()) return;
    // The drop event names only the destination, so the dragged node is kept here until then.
    nodoArrastrado_ = evento.GetItem();
    // The toolkit refuses a drag unless the handler allows it.
    evento.Allow();
}

void VentanaPrincipal::alSoltarNodo(wxTreeEvent &evento) {
    const wxTreeItemId destino = evento.GetItem();
    // Either node may be invalid, for instance when the drop lands on empty space.
    if (!destino.IsOk() || !nodoArrastrado_.IsOk()) return;
    const std::string claveDestino = explorador->claveDe(destino);
    if (claveDestino.empty() || explorador->claveDe(nodoArrastrado_).empty()) return;
    const wxTreeItemId padre = explorador->GetItemParent(destino);
    const std::string arrastrada = deWx(explorador->GetItemText(nodoArrastrado_));
    const std::string etiquetaDestino = deWx(explorador->GetItemText(destino));
    const std::string etiquetaPadre = padre.IsOk() ? deWx(explorador->GetItemText(padre)) : std::string();
    // The snapshot comes before soltarNodo, which changes the book directly.
    tomarInstantanea();
    const ResultadoSoltar r = soltarNodo(sesion.libro(), Soltado{arrastrada, claveDestino, etiquetaDestino, etiquetaPadre},
                                         estado.paginaActual, estado.objetoActual);
    if (r.modificado) estModificado(true);
    // The current page and object are taken from the result even when nothing moved, so the
    // selection follows what soltarNodo answers.
    estado.paginaActual = r.paginaActual;
    estado.objetoActual = r.objetoActual;
    // Pages or objects moved (or, on a drop that moved nothing, the book is as it was): the
    // views show the book as it is now.
    sesion.cambios().comunicar(Cambio::deLibro());
}

// The tree has to be rebuilt before the selection is made, because seleccionarEnExplorador looks
// the nodes up in the vectors that cargarExplorador fills.
void VentanaPrincipal::mostrarPaginaActual() {
    edicion->mostrarPagina();
    centrarProyector();
    cargarExplorador();
    seleccionarEnExplorador();
}
