// The page view: the window in which a page is shown, the player's page in the runtime and
// the page canvas in the editor; one per program (`proyectorActual`). It keeps the live
// objects of the page and their shapes, and the page background. The open book is not
// its own: the book model, the navigator and the generated program text belong to the
// session (player/sesion.h) that the program owns and hands to the view when it makes it;
// the view is the one the session's navigator moves while the view lives.
//
// Drawing happens only in the paint handler: for the region to repaint it composes the
// background, then the visible shapes of the live objects in list order, off screen, and
// puts the result on screen. Everything else marks rectangles dirty (redibujarRectangulo,
// redibujarForma, Grupo::mover) and the toolkit calls the paint handler later.
//
// The page view raises named events through a dispatcher that the runtime sets
// (estDespachador); the editor sets none, so its canvas raises nothing. It builds live
// objects from records through the kinds' factory the program sets (estFabricaObjetos).
//
// In the runtime the page view turns the mouse and the keys into the objects' built-in
// reactions, named events and dragging (the editor's canvas handles them itself), and it
// animates page changes with a transition (player/transicion.h), whose frames its paint
// handler shows while one runs.
//
// Files: proyector.cpp (construction, objects, shapes, clearing, the navigator's view),
// proyector_pintura.cpp (background, repaints, paint handler, hit test, cursors),
// proyector_eventos.cpp (the runtime's mouse and keys).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/scrolwin.h>

#include "player/escena.h"
#include "player/eventos.h"
#include "player/imagenes.h"
#include "player/medidor_texto.h"
#include "player/navegador.h"
#include "player/sesion.h"

class DragShape;
class Objeto;
class Proyector;

class Ptransicion;
struct wObject;

// The runtime's named-event dispatcher (runtime/shell/despachador.h).
using DespachadorEventos = void (*)(Proyector &vista, intptr_t origen, int codigo, const DatosEvento *datos);
// Builds the live object of a record of a kind it knows, dressed with the kind's stored
// properties; null when the kind has no builder (objects/tipos.h).
using FabricaObjetos = Objeto *(*)(Proyector &vista, RegistroObjeto &registro, int modo);
// The editor's canvas editing: what it does with the page view's mouse events and keys,
// what it draws over the page (the selection and insertion frames, from its own state, in
// the paint handler), what it forgets when the page is cleared, and what the kinds' panels
// tell it (a press on a control, an author's edit in one). The editor sets one
// (Proyector::estEdicion); the runtime none.
class EdicionLienzo {
public:
    virtual ~EdicionLienzo() = default;
    virtual void alRaton(wxMouseEvent &evento) = 0;
    virtual void alTecla(wxKeyEvent &evento) = 0;
    virtual void pintarEncima(wxDC &dc) = 0;
    virtual void alLimpiar() = 0;
    // A press on the control of an object on the canvas (a multi-line text's).
    virtual void alPulsarPanel(Objeto &objeto) = 0;
    // The author edited the control of an object on the canvas (typed into a multi-line
    // text, clicked a table's cell, resized its rows or columns), before the control's
    // event goes on up to the editor's main window.
    virtual void alEditarPanel(Objeto &objeto) = 0;
};

// A kind's built-in reaction to a mouse event on one of its shapes.
using ReaccionForma = void (*)(Objeto &objeto);

// What a kind registers for a shape and a mouse kind (0 press, 1 release, 2 double click,
// 3 click, 4 drag, 5 over): its built-in reaction and the named event to raise.
struct ManejadorForma {
    int32_t forma;
    int32_t raton;
    ReaccionForma reaccion;
};
struct EstadoForma {
    int32_t forma;
    int32_t raton;
    int32_t evento;
};

class Proyector : public wxScrolledCanvas, public VistaPaginas, public Escena {
public:
    // The view of `sesion`, which must outlive it.
    Proyector(wxWindow *padre, Sesion &sesion, wxWindowID id, const wxPoint &pos, const wxSize &size);
    ~Proyector() override;

    // The view paints every pixel itself, the uncovered ones in this colour, so the colour
    // is only kept: the toolkit's own background style, which the base class would rebuild
    // (a style sheet parsed and applied) at every page clear, is never seen.
    bool SetBackgroundColour(const wxColour &colour) override { return wxWindowBase::SetBackgroundColour(colour); }
    // The view is made without scroll bars (see the constructor); the scroll helper would
    // ask the toolkit's scrolling frame, which the view does not have.
    bool CanScroll(int) const override { return false; }

    // The open book: its model, navigator and program text.
    Sesion &sesion() { return sesion_; }
    MedidorTexto &medidor() { return medidor_; }
    void estDespachador(DespachadorEventos d) { despachador_ = d; }
    void estFabricaObjetos(FabricaObjetos f) { fabrica_ = f; }
    // The editor's canvas editing (null: none). In the editor build the page view's thirteen
    // mouse events go to alRatonEditor, and the keys of its focus window to
    // alPulsarTeclaEditor; both hand them to the editing.
    void estEdicion(EdicionLienzo *e) { edicion_ = e; }
    EdicionLienzo *edicion() const { return edicion_; }
    void alRatonEditor(wxMouseEvent &evento);
    void alPulsarTeclaEditor(wxKeyEvent &evento);
    // Gives the keyboard focus to the page view's focus window (the editor build's is a
    // focusable 1 x 1 child kept out of sight; a hidden button takes no focus here).
    void darFocoEditor();

    // ---- Live objects ----
    // Live object n (1-based); null outside 1..count.
    Objeto *obtObjeto(int n) const override;
    const char *obtNombreObjeto(int n) const;
    int obtNumObjetos() const override { return static_cast<int>(objetos_.size()); }
    // Takes the object over and gives it its serial number; its 1-based place in the list.
    int agregarObjeto(Objeto *o) override;
    // An object's group (player/grupo.h) of this view.
    GrupoPropio nuevoGrupo(int x, int y) override;
    void moverGrupo(Objeto &o, int x, int y) override;
    Coordenada origenGrupo(const Objeto &o) const override;
    // The object of the page with that serial number, alive or being destroyed; null once
    // the page that held it was cleared.
    Objeto *buscarObjetoPorSerie(uint64_t serie) const;
    void redibujarObjeto(Objeto *o);
    // Re-places the object at its group's origin: how a changed look reaches the screen.
    void actualizarObjeto(Objeto *o);
    void moverObjeto(Objeto *o, int x, int y);
    wxPoint obtPosicionObjeto(const Objeto *o) const;
    // Marks the object dead, has it release what it holds, then raises its "destroy" (the
    // runtime only); an object already being destroyed is left alone.
    void destruirObjeto(Objeto *o);
    void estActivoObjeto(Objeto *o, bool activo);
    void estDimensionesObjeto(Objeto *o, int ancho, int alto);
    void rotarObjeto(Objeto *o, int grados);
    void estVisibleObjeto(Objeto *o, bool visible);
    // The object under the mouse becomes object n (-1: none). The one the mouse left gets
    // restaurarEstadoNormal, then "mouseout"; the new one "mousein".
    void estObjetoBajoRaton(int n);
    int objetoBajoRaton() const { return objetoBajoRaton_; }
    // The text box whose in-place editing is open (-1: none). The text-box kind sets it and
    // puts it back; a left press on the page ends that editing (Objeto::finalizarEdicion).
    int objetoEditando = -1;
    // Ends that editing, when there is one (its text taken back).
    void terminarEdicion();
    // The topmost visible, hit-testable shape of an alive object that holds the point, whose
    // picture is not transparent there; null when none.
    DragShape *buscarFormaEnPunto(wxPoint p) const;
    Objeto *obtObjetoDeForma(const DragShape *f) const;

    // ---- Shapes ----
    DragShape *crearFormaImagen(const wxBitmap &bitmap, Objeto *dueno, int x, int y);
    DragShape *crearFormaTexto(const std::string &texto, Objeto *dueno, int x, int y);
    // Appends a shape made elsewhere (a polygon, a text box); its 1-based place.
    int agregarForma(DragShape *f);
    int obtNumFormas() const { return static_cast<int>(formas_.size()); }
    DragShape *obtForma(int n) const;
    int registrarManejadorForma(int forma, int raton, ReaccionForma reaccion);
    int registrarEstadoForma(int forma, int raton, int evento);
    const std::vector<ManejadorForma> &manejadoresForma() const { return manejadores_; }
    const std::vector<EstadoForma> &estadosForma() const { return estados_; }

    // ---- Pictures ----
    // A picture from an image file (CP1252 path), read once and remembered while the file
    // stays as it was; invalid when the path names no readable image.
    wxBitmap cargarImagen(const std::string &ruta) { return imagenes_.cargar(ruta); }
    // A display bitmap (crearBitmapTransformado), remembered for the next object or redraw
    // that asks for the same one.
    wxBitmap transformarImagen(const wxBitmap &fuente, const ParametrosBitmap &p) {
        return imagenes_.transformar(fuente, p);
    }
    wxBitmap crearBitmapVacio(int ancho, int alto) const;
    // A white page of that size becomes the background. It is drawn as white where it lies
    // and made a bitmap only when one is asked for (obtBitmapFondo).
    void crearFondoBlanco(int ancho, int alto);
    void estBitmapFondo(const wxBitmap &b);
    const wxBitmap &obtBitmapFondo();

    // ---- Drawing (see the file comment: these mark, the paint handler draws) ----
    // That rectangle of the background, cut to the background's size, at (x, y).
    void pintarRectangulo(int x, int y, int w, int h, wxDC &dc) const;
    // The visible shapes of the alive objects that meet the rectangle, in list order.
    void dibujarFormasEnRect(wxDC &dc, const wxRect &r) const;
    // The rectangle composed off screen and copied onto the device context.
    void redibujarEn(int x, int y, int w, int h, wxDC &dc);
    void redibujarRectangulo(const wxRect &r);
    void redibujarRectangulo(int x, int y, int w, int h) { redibujarRectangulo(wxRect(x, y, w, h)); }
    void redibujarForma(DragShape *f);
    void dibujarFormaEn(DragShape *f, int x, int y);
    // The whole page composed into a bitmap of the view's size (what the screen shows).
    wxBitmap componerPagina();

    // ---- Clearing ----
    void limpiar(bool conFondoBlanco) override;

    // ---- The runtime's mouse and keys (proyector_eventos.cpp) ----
    // Where the last mouse event over the page view happened ((0, 0) before the first).
    wxPoint obtPosicionRaton() const { return posicionRaton_; }
    // The handling of one mouse event, as the toolkit delivers it: the object under the
    // mouse, the text box's editing, the kinds' reactions and named events of the object
    // hit or of the page (the application in a plain script), and dragging.
    void alRaton(wxMouseEvent &evento);
    // "pagekeydown" / "pagekeyup" of the current page ("appkeydown" / "appkeyup" in a plain
    // script) with the key's code; Escape under -i also ends the program.
    void alPulsarTecla(wxKeyEvent &evento);
    void alSoltarTecla(wxKeyEvent &evento);

    // ---- Transitions ----
    // The navigator's transition, one for the view's life.
    Ptransicion &transicion() { return *transicion_; }
    // A transition of its own between two pictures, shown and then gone (setbackpage): it
    // shows no page at its end. One made before is replaced.
    void transicionSuelta(const wxBitmap &antes, const wxBitmap &despues);


    // ---- Cursors ----
    // The page's standard cursor (the arrow) and the application's, which the kinds put
    // back when the mouse leaves an object (number -1: the image file).
    void estPunteroPagina() override;
    void estPuntero(int32_t numero, const std::string &fichero) override;
    // A font the text measurer can make.
    bool fuenteValida(const RegistroFuente &f) override { return medidor_.fuente(f).IsOk(); }

    // ---- Events ----
    // Raises a named event through the dispatcher (none: nothing happens). An object whose
    // event this is stays allocated until the event returns, even when its routine clears
    // the page; code that holds other objects or shapes across a raise finds them gone when
    // limpiezas() changed meanwhile.
    void dispararEvento(intptr_t origen, int codigo, const DatosEvento *datos) override;
    // The mouse handler of the panels that host a kind's control: "mouseclick" of the
    // panel's object (in the editor build: the editing selects the object); the toolkit's
    // own handling goes on unless a routine changed page.
    void alPulsarPanel(int indiceObjeto, wxMouseEvent &evento);

    // ---- The navigator's view ----
    uint64_t limpiezas() const override { return limpiezas_; }
    void cursorEspera(bool espera) override;
    int crearObjeto(RegistroPagina *pagina, RegistroObjeto *registro, int modo) override;
    bool cargarFondo(const char *ruta) override;
    void fondoBlanco() override;
    void refrescar() override;
    void colocarObjeto(int n, int32_t x, int32_t y) override;
    void fondoDePagina(const RegistroPagina *pagina) override;
    void iniciarTransicion(int destino, const RegistroPagina *antes, const RegistroPagina *despues, int efecto,
                           int velocidad, const DatosEvento *entrada) override;
    void detenerTransicion() override;

private:
    void alPintar(wxPaintEvent &evento);
    // The frame of a running transition, null when the page shows.
    const wxBitmap *cuadroTransicion() const;
    // True when a routine run since the count `limpiezasAntes` went to another page (or
    // cleared this one): the event being handled stops, and its drag with it.
    bool paginaCambio(uint64_t limpiezasAntes);
    void procesarRatonObjeto(DragShape *forma, const wxMouseEvent &evento, uint64_t limpiezasAntes);
    void procesarRatonPagina(const wxMouseEvent &evento, uint64_t limpiezasAntes);
    // The reaction the shape's kind registered for the mouse kind, then its named event:
    // 1 when an event code was registered.
    int ejecutarEventoObjeto(int forma, int raton, const DatosEvento &datos);
    void arrastrar(DragShape *forma, const wxMouseEvent &evento);
    void eventoTecla(wxKeyEvent &evento, int codigoPagina, int codigoAplicacion);
    void componer(wxDC &dc, const wxRect &r) const;
    // The off-screen picture at least at that size; false when it could not be allocated.
    bool prepararLienzo(wxSize s);
    // The part of the view that lies on the screens (the view's coordinates).
    wxRect parteEnPantalla() const;
    // The region's rectangles inside `caja` composed off screen and copied onto `dc`.
    void componerYCopiar(wxDC &dc, const wxRegion &region, const wxRect &caja);
    // Frees the retired batches none of whose objects is raising an event.
    void liberarRetirados();
    // An instance is being freed: objects it owns, alive or retired, forget it
    // (duenoPerdido), so that no event runs a method on freed memory and a new instance
    // at the same address never becomes their owner.
    void olvidarDueno(const wObject *dueno);

    Sesion &sesion_;
    DespachadorEventos despachador_ = nullptr;
    FabricaObjetos fabrica_ = nullptr;
    wxButton *botonFoco_ = nullptr;
    wxWindow *focoEditor_ = nullptr;
    EdicionLienzo *edicion_ = nullptr;
    std::vector<std::unique_ptr<Objeto>> objetos_;
    std::vector<std::unique_ptr<DragShape>> formas_;
    // What the clearings took out, one batch per clearing. A batch stays while one of its
    // objects is raising an event (the code that raised it goes on once the routine returns)
    // and goes at the next clearing or once the event loop runs again, whichever comes first.
    struct LoteRetirado {
        std::vector<std::unique_ptr<Objeto>> objetos;
        std::vector<std::unique_ptr<DragShape>> formas;
    };
    std::vector<LoteRetirado> retirados_;
    bool liberacionPendiente_ = false;
    std::vector<ManejadorForma> manejadores_;
    std::vector<EstadoForma> estados_;
    int objetoBajoRaton_ = -1;
    uint64_t limpiezas_ = 0;
    uint64_t siguienteSerie_ = 1;
    wxPoint posicionRaton_;
    // Drag: 0 idle, 1 a left press on a shape, 2 dragging (from the first motion on).
    int estadoArrastre_ = 0;
    DragShape *formaArrastrada_ = nullptr;
    wxPoint agarre_;  // the mouse's offset from the dragged object's position
    std::unique_ptr<Ptransicion> transicion_;
    std::unique_ptr<Ptransicion> transicionSuelta_;
    wxBitmap bitmapFondo_;
    wxSize fondoBlanco_;  // the size of the white page standing for bitmapFondo_ while it is null
    wxBitmap lienzo_;  // the off-screen picture the paint handler composes in, from its corner
    MedidorTexto medidor_;
    CacheImagenes imagenes_;
};

// The process's one page view (null before it is made and after it is gone).
extern Proyector *proyectorActual;
