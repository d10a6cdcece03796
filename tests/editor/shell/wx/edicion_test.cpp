// Editing in the real main window (in process, under Xvfb): page and object commands,
// the property grid, the canvas's mouse and keys, object files and the gallery. Books are
// fixture folders saved by the model; prompts are answered by a queue of answers.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "book/formato.h"
#include "book/mensajes.h"
#include "book/registro_libro.h"
#include "editor/common/ids_comandos.h"
#include "editor/editing/edicion.h"
#include "editor/editing/galeria.h"
#include "editor/editing/galeria_recursos.h"
#include "engine/text.h"
#include "objects/panel_tabla.h"
#include "objects/panel_texto.h"
#include "objects/vista_tabla.h"
#include "objects/vista_texto.h"
#include "player/objeto.h"
#include "player/proyector.h"
#include "player/texto_wx.h"
#include "tests/editor/shell/wx/entorno.h"
#include "tests/support/ventanas.h"

// Rectangles in failure messages as x, y, width and height.
void PrintTo(const wxRect &r, std::ostream *os) { *os << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")"; }

namespace {

// Answers the prompts in order; a prompt without an answer left fails the test.
struct Respuestas : Preguntas {
    std::deque<std::optional<std::string>> textos;
    std::deque<std::optional<long>> numeros;
    std::deque<bool> preguntas;
    std::vector<std::string> errores, titulos;

    std::optional<std::string> texto(const char *, const char *titulo, const std::string &) override {
        titulos.push_back(titulo);
        if (textos.empty()) {
            ADD_FAILURE() << "text prompt without an answer: " << titulo;
            return std::nullopt;
        }
        auto r = textos.front();
        textos.pop_front();
        return r;
    }
    std::optional<long> numero(const char *, const char *, const char *titulo, long, long, long) override {
        titulos.push_back(titulo);
        if (numeros.empty()) return std::nullopt;
        auto r = numeros.front();
        numeros.pop_front();
        return r;
    }
    bool aceptar(const char *mensaje, const char *titulo) override {
        titulos.push_back(titulo);
        if (preguntas.empty()) {
            ADD_FAILURE() << "question without an answer: " << mensaje;
            return false;
        }
        const bool r = preguntas.front();
        preguntas.pop_front();
        return r;
    }
    bool si(const char *, const char *titulo) override {
        titulos.push_back(titulo);
        return false;
    }
    void error(const char *mensaje) override { errores.push_back(mensaje); }
    std::optional<std::string> ficheroAbrir(const char *) override { return abrir; }
    std::optional<std::string> ficheroGuardar(const char *, const std::string &) override { return guardar; }
    std::optional<std::string> abrir, guardar;
};

class Edicion_ : public VentanaPrueba {
protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        if (HasFatalFailure()) return;
        auto r = std::make_unique<Respuestas>();
        resp = r.get();
        v->edicion->preguntas = std::move(r);
        receptor = conectarReceptorMensajes([this](ClaseMensaje, const char *t) { informes.push_back(t); });
    }
    void TearDown() override {
        conectarReceptorMensajes(receptor);
        chmod(libroDir.path.c_str(), 0755);
        carpetaLibro.clear();
        VentanaPrueba::TearDown();
    }

    // A book "libro" in folder form with the pages named, opened in the window, page 1 shown.
    void abrir(std::vector<const char *> paginas, void (*poblar)(RegistroLibro &) = nullptr) {
        {
            RegistroLibro l;
            l.estNombre("libro");
            l.estDimensiones(600, 400);
            for (const char *p : paginas) l.estNombrePagina(l.agregarPagina(), p);
            if (poblar) poblar(l);
            ASSERT_TRUE(l.guardar((libroDir / "libro.qbk").c_str(), FORMA_CARPETA, false));
        }
        carpetaLibro = libroDir.folder();
        RegistroLibro &libro = v->sesion.libro();
        libro.limpiar();
        ASSERT_TRUE(libro.abrir((libroDir / "libro.qbk").c_str(), false));
        rutaLibro = libroDir / "libro.qbk";
        v->estado.libroAbierto = 1;
        v->estado.carpetaLibroAbierto = carpetaLibro;
        v->estado.anchoPagina = 600;
        v->estado.altoPagina = 400;
        v->centrarProyector();
        v->estado.paginaActual = libro.obtPagina(1);
        v->edicion->mostrarPagina();
        v->actualizarMenus(ESTADO_PAGINA);
        esperarQue([&] { return v->lienzo->IsShown(); });
    }
    RegistroLibro &libro() { return v->sesion.libro(); }
    std::vector<std::string> paginas() {
        std::vector<std::string> r;
        for (int i = 1; i <= libro().obtCantidadPaginas(); ++i) r.push_back(libro().obtPagina(i)->nombre.c_str());
        return r;
    }
    std::vector<std::string> objetos() {
        std::vector<std::string> r;
        for (RegistroObjeto *o : v->estado.paginaActual->objetos) r.push_back(o->nombre.c_str());
        return r;
    }
    void guardar() {
        v->edicion->guardarLibro();
        esperarQue([&] { return !v->estado.modificado; });
    }
    // The pending kind's insertion into a rectangle, as a drag on the canvas ends.
    RegistroObjeto *insertar(int comando, int x, int y, int w = 10, int h = 10) {
        v->ejecutarComando(comando);
        v->crearObjetoEnRectangulo(x, y, w, h);
        return v->estado.objetoActual;
    }

    TempFolder libroDir;
    Respuestas *resp = nullptr;
    std::vector<std::string> informes;
    ReceptorMensajes receptor;
};

TEST_F(Edicion_, AgregarInsertarYDuplicarPaginas) {
    abrir({"pagina1", "pagina3"});
    v->ejecutarComando(ID_AGREGAR_PAGINA);
    EXPECT_EQ(paginas(), (std::vector<std::string>{"pagina1", "pagina3", "pagina2"}));
    EXPECT_STREQ(v->estado.paginaActual->nombre.c_str(), "pagina2");
    EXPECT_EQ(v->estado.modificado, 1);
    // Insert before the current page (the "&Insertar" menu's item).
    v->estado.paginaActual = libro().obtPagina(2);
    v->ejecutarComando(ID_INSERTAR_PAGINA_MENU);
    EXPECT_EQ(paginas(), (std::vector<std::string>{"pagina1", "pagina4", "pagina3", "pagina2"}));
    // Duplicate: a clash is refused, a new name follows the page.
    resp->textos = {std::string("Pagina1"), std::string("Copia")};
    v->ejecutarComando(ID_DUPLICAR_PAGINA);
    EXPECT_EQ(resp->errores, (std::vector<std::string>{"Ya existe una página con ese nombre"_cp}));
    v->ejecutarComando(ID_DUPLICAR_PAGINA);
    EXPECT_EQ(paginas()[2], "copia");
    EXPECT_STREQ(v->estado.paginaActual->nombre.c_str(), "pagina4");
    guardar();
    EXPECT_EQ(v->estado.modificado, 0);
    EXPECT_TRUE(libroDir.exists("copia"));
    EXPECT_NE(libroDir.read("libro.qbk").find("#listapaginas\npagina1\npagina4\ncopia\npagina3\npagina2\n"), std::string::npos)
        << libroDir.read("libro.qbk");
}

TEST_F(Edicion_, EliminarPaginaConYSinFichero) {
    abrir({"uno", "dos", "tres"});
    // OK then Cancel: out of the book, the file stays, nothing saved.
    v->estado.paginaActual = libro().obtPagina(2);
    resp->preguntas = {true, false};
    v->ejecutarComando(ID_ELIMINAR_PAGINA);
    EXPECT_EQ(paginas(), (std::vector<std::string>{"uno", "tres"}));
    EXPECT_EQ(v->estado.paginaActual, nullptr);
    EXPECT_FALSE(v->lienzo->IsShown());
    EXPECT_TRUE(libroDir.exists("dos"));
    EXPECT_EQ(v->estado.modificado, 1);
    // OK then OK: saved, then the file removed.
    v->estado.paginaActual = libro().obtPagina(2);
    resp->preguntas = {true, true};
    v->ejecutarComando(ID_ELIMINAR);
    EXPECT_FALSE(libroDir.exists("tres"));
    EXPECT_EQ(v->estado.modificado, 0);
    EXPECT_EQ(libroDir.read("libro.qbk").find("tres"), std::string::npos);
    // The first question comes even without a page; OK then changes nothing.
    resp->preguntas = {true};
    v->ejecutarComando(ID_ELIMINAR_PAGINA);
    EXPECT_EQ(paginas(), (std::vector<std::string>{"uno"}));
}

TEST_F(Edicion_, RenombrarPaginaYLibroGuardaAntesDeBorrar) {
    abrir({"uno", "dos"});
    resp->textos = {std::string("Portada")};
    v->ejecutarComando(ID_RENOMBRAR);
    EXPECT_TRUE(libroDir.exists("portada"));
    EXPECT_FALSE(libroDir.exists("uno"));
    // The book: the old book file goes once the new one is written.
    v->edicion->seleccionarLibro();
    resp->textos = {std::string("Nuevo")};
    v->ejecutarComando(ID_RENOMBRAR);
    EXPECT_TRUE(libroDir.exists("nuevo.qbk"));
    EXPECT_FALSE(libroDir.exists("libro.qbk"));
    // A folder that cannot be written keeps the old file, and the book stays modified.
    v->estado.paginaActual = libro().obtPagina(2);
    if (geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
    chmod(libroDir.path.c_str(), 0555);
    resp->textos = {std::string("final")};
    v->ejecutarComando(ID_RENOMBRAR);
    EXPECT_TRUE(libroDir.exists("dos"));
    EXPECT_STREQ(libro().obtPagina(2)->nombre.c_str(), "final");
    EXPECT_EQ(v->estado.modificado, 1);
    EXPECT_FALSE(informes.empty());
}

TEST_F(Edicion_, InsertarCadaTipoYGuardar) {
    abrir({"p"});
    const struct {
        int comando;
        const char *nombre;
    } casos[] = {{53, "boton1"}, {54, "etiqueta1"}, {55, "imagen1"},  {56, "video1"}, {57, "texto1"}, {58, "tabla1"},
                 {59, "poligono1"}, {60, "lista1"}, {61, "html1"}, {62, "ctexto1"}, {63, "reloj1"}};
    int y = 0;
    for (const auto &c : casos) {
        RegistroObjeto *o = insertar(c.comando, 20, y += 5);
        ASSERT_NE(o, nullptr) << c.nombre;
        EXPECT_STREQ(o->nombre.c_str(), c.nombre);
        EXPECT_EQ(v->estado.tipoAInsertar, TIPO_SIN_DEFINIR);
    }
    guardar();
    const std::string p = libroDir.read("p");
    for (const auto &c : casos) EXPECT_NE(p.find("#nombre\n" + std::string(c.nombre) + "\n"), std::string::npos) << c.nombre;
    EXPECT_NE(p.find("#nombre\nreloj1\n#posicion\n20\n55\n#dimensiones\n32\n32\n"), std::string::npos) << p;
    EXPECT_NE(p.find("#nombre\npoligono1\n#posicion\n0\n0\n#dimensiones\n50\n50\n"), std::string::npos) << p;
    EXPECT_NE(p.find("#nombre\nlista1\n#posicion\n20\n40\n#dimensiones\n50\n50\n"), std::string::npos) << p;
    EXPECT_NE(p.find("#largo\n50\n"), std::string::npos) << p;
    // A button goes to the centre of the rectangle raised to 50 x 50.
    EXPECT_NE(p.find("#nombre\nboton1\n#posicion\n45\n30\n"), std::string::npos) << p;
}

TEST_F(Edicion_, PortapapelesYApilado) {
    abrir({"p"});
    insertar(54, 0, 0);
    insertar(54, 100, 0);
    insertar(54, 200, 0);
    // Stacking: to the back, then one forward.
    v->estado.objetoActual = libro().obtObjeto(v->estado.paginaActual, 3);
    v->ejecutarComando(ID_ENVIAR_AL_FONDO);
    EXPECT_EQ(objetos(), (std::vector<std::string>{"etiqueta3", "etiqueta1", "etiqueta2"}));
    EXPECT_EQ(v->estado.objetoActual, nullptr);
    v->estado.objetoActual = libro().obtObjeto(v->estado.paginaActual, 3);
    v->estModificado(false);
    v->ejecutarComando(ID_ENVIAR_ADELANTE);  // already in front: nothing
    EXPECT_EQ(v->estado.modificado, 0);
    v->estado.objetoActual = libro().obtObjeto(v->estado.paginaActual, 1);
    v->ejecutarComando(ID_TRAER_AL_FRENTE);
    EXPECT_EQ(objetos(), (std::vector<std::string>{"etiqueta1", "etiqueta2", "etiqueta3"}));
    // Cut, then paste twice: the second does nothing.
    v->estado.objetoActual = libro().obtObjeto(v->estado.paginaActual, 1);
    v->ejecutarComando(ID_CORTAR);
    EXPECT_EQ(objetos(), (std::vector<std::string>{"etiqueta2", "etiqueta3"}));
    v->ejecutarComando(ID_PEGAR);
    v->ejecutarComando(ID_PEGAR);
    EXPECT_EQ(objetos(), (std::vector<std::string>{"etiqueta2", "etiqueta3", "etiqueta1"}));
    // Copy and paste onto the same page asks for a name.
    v->estado.objetoActual = libro().obtObjeto(v->estado.paginaActual, 1);
    v->ejecutarComando(ID_COPIAR);
    resp->textos = {std::string("Otra")};
    v->ejecutarComando(ID_PEGAR);
    EXPECT_EQ(objetos().back(), "otra");
    guardar();
    const std::string p = libroDir.read("p");
    EXPECT_LT(p.find("etiqueta2"), p.find("etiqueta3"));
    EXPECT_LT(p.find("etiqueta1"), p.find("otra"));
}

TEST_F(Edicion_, PuntosDelPoligono) {
    abrir({"p"});
    RegistroObjeto *pol = insertar(59, 10, 10, 60, 60);
    ASSERT_NE(pol, nullptr);
    // Cancel at the second prompt: nothing changes, nothing is marked.
    v->estModificado(false);
    resp->numeros = {5, std::nullopt};
    v->ejecutarComando(ID_AGREGAR_PUNTO);
    EXPECT_EQ(pol->propiedadesDe<PropiedadesPoligono>()->puntos.cantidad(), 4);
    EXPECT_EQ(v->estado.modificado, 0);
    resp->numeros = {5, 6};
    v->ejecutarComando(ID_AGREGAR_PUNTO);
    EXPECT_EQ(pol->propiedadesDe<PropiedadesPoligono>()->puntos.cantidad(), 5);
    v->estado.objetoActual = pol;
    resp->numeros = {1};
    v->ejecutarComando(ID_ELIMINAR_PUNTO);
    EXPECT_EQ(pol->propiedadesDe<PropiedadesPoligono>()->puntos.obt(1)->x, 70);
}

TEST_F(Edicion_, RejillaConEnterYSinEl) {
    abrir({"p"});
    RegistroObjeto *o = insertar(54, 10, 10);
    v->cargarPropiedades();
    wxPropertyGrid *g = v->rejillaPropiedades;
    ASSERT_NE(g->GetPropertyByName(wxASCII_STR("X")), nullptr);
    g->ChangePropertyValue(wxASCII_STR("X"), 77L);
    EXPECT_EQ(o->x, 77);
    EXPECT_EQ(v->estado.modificado, 1);
    // After another key than Enter the change is not taken; the next one is.
    v->estado.enterPulsado = 0;
    g->ChangePropertyValue(wxASCII_STR("X"), 88L);
    EXPECT_EQ(o->x, 77);
    EXPECT_EQ(v->estado.enterPulsado, 1);
    // A refused value shows its rule's message and keeps the model's.
    g->ChangePropertyValue(wxASCII_STR("ETIQUETATEXTO"), wxASCII_STR("Hola"));
    EXPECT_STREQ(o->propiedadesDe<PropiedadesEtiqueta>()->caption.c_str(), "Hola");
    g->ChangePropertyValue(wxASCII_STR("NOMBRE"), wxASCII_STR("con blanco"));
    EXPECT_EQ(resp->errores.back(), "El \"Nombre\"  debe contener solo caracteres alfanuméricos"_cp);
    // The book's width resizes the canvas.
    v->edicion->seleccionarLibro();
    v->rejillaPropiedades->ChangePropertyValue(wxASCII_STR("W"), 700L);
    EXPECT_EQ(libro().ancho, 700);
    EXPECT_EQ(v->lienzo->GetSize().x, 700);
}

// The grid through the keyboard: a value typed and Enter is stored; one committed after
// another key (the row left with a click) is not.
TEST_F(Edicion_, RejillaConElTeclado) {
    abrir({"p"});
    RegistroObjeto *o = insertar(54, 10, 10);
    const int y0 = o->y;
    v->estModificado(false);
    wxPropertyGrid *g = v->rejillaPropiedades;
    wxUIActionSimulator sim;
    auto clicFila = [&](const char *clave) {
        wxPGProperty *p = g->GetPropertyByName(aWx(clave));
        ASSERT_NE(p, nullptr) << clave;
        const wxRect r = g->GetPropertyRect(p, p);
        sim.MouseMove(g->ClientToScreen(wxPoint(g->GetSplitterPosition() + 30, r.y + r.height / 2)));
        procesar(40);
        sim.MouseClick();
        // The row selected, its value in the editor.
        esperarQue([&] { return g->GetSelection() == p && g->GetEditorControl(); });
    };
    auto escribir = [&](const char *texto) {
        sim.Char(WXK_END);
        for (int i = 0; i < 6; ++i) sim.Char(WXK_BACK);
        sim.Text(texto);
        esperarQue([&] {
            auto *editor = dynamic_cast<wxTextCtrl *>(g->GetEditorControl());
            return editor && editor->GetValue() == aWx(texto);
        });
    };
    clicFila("X");
    escribir("123");
    sim.Char(WXK_RETURN);
    esperarQue([&] { return o->x == 123; });
    EXPECT_EQ(o->x, 123);
    EXPECT_EQ(v->estado.modificado, 1);
    clicFila("Y");
    escribir("45");
    clicFila("X");
    EXPECT_EQ(o->y, y0);
    EXPECT_EQ(v->estado.enterPulsado, 1);
}

TEST_F(Edicion_, ExportarEImportar) {
    abrir({"p", "q"});
    TempFolder fuera;
    const std::string sol = fuera.write("img/sol.png", "PNG");
    RegistroObjeto *o = insertar(55, 0, 0);
    libro().estNombreObjeto(v->estado.paginaActual, o, "foto1");
    libro().estImagen1Imagen(o, sol.c_str());
    TempFolder exp;
    resp->guardar = exp / "foto1";
    v->ejecutarComando(ID_EXPORTAR_OBJETO);
    EXPECT_EQ(exp.read("sol.png"), "PNG");
    EXPECT_NE(exp.read("foto1").find("#imagen1\nsol.png\n"), std::string::npos);
    // Into another page, then into the same one (a name is asked).
    v->estado.paginaActual = libro().obtPagina(2);
    v->estado.objetoActual = nullptr;
    resp->abrir = exp / "foto1";
    v->ejecutarComando(ID_IMPORTAR_OBJETO);
    ASSERT_EQ(objetos(), (std::vector<std::string>{"foto1"}));
    EXPECT_EQ(std::string(libro().obtObjeto(v->estado.paginaActual, 1)->propiedadesDe<PropiedadesImagen>()->imagen1.c_str()),
              exp / "sol.png");
    resp->textos = {std::string("Foto2")};
    v->ejecutarComando(ID_IMPORTAR_OBJETO);
    EXPECT_EQ(objetos(), (std::vector<std::string>{"foto1", "foto2"}));
    EXPECT_EQ(resp->titulos.back(), "Importar objeto");
    resp->textos = {std::string("foto1")};
    v->ejecutarComando(ID_IMPORTAR_OBJETO);
    EXPECT_EQ(resp->errores.back(), "Ya existe un objeto con este nombre en la página actual"_cp);
    EXPECT_EQ(objetos().size(), 2u);
}

TEST_F(Edicion_, GaleriaObjetoYPagina) {
    std::filesystem::create_directory(aplicacion.path / "galeria");
    abrir({"p", "q"});
    RegistroObjeto *b = insertar(54, 0, 0);
    ASSERT_NE(b, nullptr);
    v->ejecutarComando(ID_ENVIAR_A_GALERIA);
    EXPECT_EQ(aplicacion.read("galeria/etiqueta1.ini"), "Etiquetas\netiqueta1\n  \n/etiqueta1/etiqueta1\nobj\n");
    EXPECT_TRUE(aplicacion.exists("galeria/etiqueta1/etiqueta1"));
    // A page; the second time its name is taken and another is asked for.
    v->estado.objetoActual = nullptr;
    v->ejecutarComando(ID_PAGINA_A_GALERIA);
    EXPECT_EQ(aplicacion.read("galeria/p.ini"), "Páginas\np\n\n/p/p\npag\n"_cp);
    resp->textos = {std::string("Intro")};
    v->ejecutarComando(ID_PAGINA_A_GALERIA);
    EXPECT_EQ(aplicacion.read("galeria/intro.ini"), "Páginas\nintro\n\n/intro/p\npag\n"_cp);
    EXPECT_TRUE(aplicacion.exists("galeria/intro/p"));
    ASSERT_NE(v->estado.paginaActual, nullptr);
    EXPECT_STREQ(v->estado.paginaActual->nombre.c_str(), "p");
    // The dialog: categories in order, an object item inserted into the current page.
    GaleriaRecursos g(v, *v->edicion, aplicacion.folder() + "galeria");
    ASSERT_EQ(g.categorias->GetCount(), 2u);
    EXPECT_EQ(deWx(g.categorias->GetString(0)), "Etiquetas");
    g.categorias->SetSelection(0);
    wxCommandEvent elegir(wxEVT_COMBOBOX, GaleriaRecursos::idCategorias());
    g.alSeleccionarCategoria(elegir);
    EXPECT_FALSE(g.rutaObjeto.empty());
    v->estado.paginaActual = libro().obtPagina(2);
    wxCommandEvent insertarEv(wxEVT_BUTTON);
    g.alPulsarInsertar(insertarEv);
    EXPECT_EQ(objetos(), (std::vector<std::string>{"etiqueta1"}));
}

// The canvas for real: a click selects; keypad 6 nudges; Delete asks.
TEST_F(Edicion_, LienzoClicTeclasYMarco) {
    abrir({"p"});
    RegistroObjeto *o = insertar(53, 100, 100, 80, 40);
    ASSERT_NE(o, nullptr);
    v->estado.objetoActual = nullptr;
    v->edicion->mostrarPagina();
    esperarQue([&] { return v->lienzo->obtNumObjetos() == 1; });
    ASSERT_EQ(v->lienzo->obtNumObjetos(), 1);
    wxUIActionSimulator sim;
    const wxPoint centro = v->lienzo->ClientToScreen(wxPoint(o->x + 10, o->y + 10));
    sim.MouseMove(centro);
    procesar(50);
    sim.MouseClick();
    esperarQue([&] { return v->estado.objetoActual == o; });
    ASSERT_EQ(v->estado.objetoActual, o);
    EXPECT_EQ(v->estado.modificado, 1);  // the insertion
    v->estModificado(false);
    const int x0 = o->x;
    // The keypad's digits, as they come with NumLock on.
    sim.Char(WXK_NUMLOCK);
    procesar(40);
    for (int i = 1; i <= 3; ++i) {
        sim.Char(WXK_NUMPAD6);
        esperarQue([&] { return o->x == x0 + i; });
    }
    EXPECT_EQ(o->x, x0 + 3);
    EXPECT_EQ(v->estado.modificado, 1);
    sim.Char(WXK_NUMLOCK);
    resp->preguntas = {false};
    sim.Char(WXK_DELETE);
    esperarQue([&] { return !resp->titulos.empty() && resp->titulos.back() == "Eliminar objeto"; });
    EXPECT_EQ(resp->titulos.back(), "Eliminar objeto");
    EXPECT_EQ(objetos().size(), 1u);
}

// The selection frame on the screen: a picture is painted centred on its stored position,
// and the dotted blue frame lies 10 pixels around the picture's own pixels. A press inside
// the frame but off the picture keeps the selection and drags the object; one outside the
// frame clears it. The record keeps the position as stored (moved only by the drag).
TEST_F(Edicion_, MarcoAlrededorDeLoPintado) {
    wxImage rojo(60, 40);
    rojo.SetRGB(wxRect(0, 0, 60, 40), 255, 0, 0);
    ASSERT_TRUE(rojo.SaveFile(aWx(libroDir.folder() + "rojo.png"), wxBITMAP_TYPE_PNG));
    abrir({"p"}, [](RegistroLibro &l) {
        RegistroPagina *p = l.obtPagina(1);
        RegistroObjeto *o = l.crearObjeto(p);
        l.estTipoObjeto(o, TIPO_IMAGEN);
        l.estNombreObjeto(p, o, "imagen1");
        l.iniciarObjeto(o, 200, 150, 60, 40);
        l.estImagen1Imagen(o, "rojo.png");
    });
    RegistroObjeto *o = libro().obtObjeto(v->estado.paginaActual, 1);
    ASSERT_NE(o, nullptr);
    wxUIActionSimulator sim;
    // A click; the test then waits on what it does.
    auto pulsar = [&](int x, int y) {
        sim.MouseMove(v->lienzo->ClientToScreen(wxPoint(x, y)));
        procesar(50);
        sim.MouseClick();
    };
    // Inside the picture, above and left of its stored position.
    pulsar(175, 135);
    esperarQue([&] { return v->estado.objetoActual == o; });
    ASSERT_EQ(v->estado.objetoActual, o);
    v->lienzo->Refresh();
    const wxPoint origen = v->lienzo->ClientToScreen(wxPoint(120, 90));
    const int ancho = 160, alto = 120;
    std::vector<Rgb> zona;
    // The extent of the pixels of one colour: left, top, right, bottom.
    auto extension = [&](int r, int g, int b) {
        wxRect e;
        bool hay = false;
        for (int y = 0; y < alto; ++y)
            for (int x = 0; x < ancho; ++x) {
                const Rgb &c = zona[static_cast<size_t>(y * ancho + x)];
                if (c.r != r || c.g != g || c.b != b) continue;
                e = hay ? e.Union(wxRect(x, y, 1, 1)) : wxRect(x, y, 1, 1);
                hay = true;
            }
        return e;
    };
    // Painted: the picture and its frame where they belong.
    esperarQue([&] {
        zona = pixeles(ventanaRaiz(), origen.x, origen.y, ancho, alto);
        return zona.size() == static_cast<size_t>(ancho * alto) && extension(255, 0, 0) == wxRect(170 - 120, 130 - 90, 60, 40) &&
               extension(0, 100, 255) == wxRect(170 - 120, 130 - 90, 60, 40).Inflate(10);
    });
    ASSERT_EQ(zona.size(), static_cast<size_t>(ancho * alto));
    const wxRect imagen = extension(255, 0, 0), marco = extension(0, 100, 255);
    EXPECT_EQ(imagen, wxRect(170 - 120, 130 - 90, 60, 40));
    EXPECT_EQ(marco, wxRect(imagen).Inflate(10));
    EXPECT_EQ(o->x, 200);
    EXPECT_EQ(o->y, 150);
    // In the frame's band, off the picture: still selected, nothing moved.
    v->estModificado(false);
    pulsar(165, 150);
    procesar(150);
    EXPECT_EQ(v->estado.objetoActual, o);
    EXPECT_EQ(v->estado.modificado, 0);
    // A drag from the band, away from the last click, moves it by the mouse's way (the first
    // motion moves nothing).
    sim.MouseMove(v->lienzo->ClientToScreen(wxPoint(163, 170)));
    procesar(50);
    sim.MouseDown();
    procesar(50);
    for (int paso = 1; paso <= 3; ++paso) {
        sim.MouseMove(v->lienzo->ClientToScreen(wxPoint(163 + 5 * paso, 170 + 5 * paso)));
        procesar(50);
    }
    sim.MouseUp();
    esperarQue([&] { return o->x == 215 && o->y == 165; });
    EXPECT_EQ(o->x, 215);
    EXPECT_EQ(o->y, 165);
    // Outside the frame: the selection goes.
    pulsar(100, 150);
    esperarQue([&] { return v->estado.objetoActual == nullptr; });
    EXPECT_EQ(v->estado.objetoActual, nullptr);
}

// A table on the canvas for real: a click on a cell makes it the current object and marks
// the book modified; the arrow keys move its current cell; a typed value enters its record
// and the saved page; a dragged column border stores every row and column size.
TEST_F(Edicion_, TablaEnElLienzo) {
    abrir({"p"});
    insertar(54, 400, 20);
    RegistroObjeto *t = insertar(58, 100, 100, 240, 90);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->tipo, TIPO_TABLA);
    v->estado.objetoActual = libro().obtObjeto(v->estado.paginaActual, 1);
    v->edicion->mostrarPagina();
    esperarQue([&] { return dynamic_cast<PTabla *>(v->lienzo->obtObjeto(2)); });
    v->estModificado(false);
    auto *tabla = dynamic_cast<PTabla *>(v->lienzo->obtObjeto(2));
    ASSERT_NE(tabla, nullptr);
    wxGrid *g = vistaTabla(*tabla).panel->grid;
    const auto *pt = t->propiedadesDe<PropiedadesTabla>();
    wxUIActionSimulator sim;
    auto enCelda = [&](int fila, int columna) {
        const wxRect r = g->CellToRect(fila, columna);
        return g->GetGridWindow()->ClientToScreen(wxPoint(r.x + r.width / 2, r.y + r.height / 2));
    };
    sim.MouseMove(enCelda(0, 0));
    procesar(50);
    sim.MouseClick();
    esperarQue([&] {
        return v->estado.objetoActual == t && v->edicion->objetoSeleccionado == tabla && v->estado.modificado == 1;
    });
    ASSERT_EQ(v->estado.objetoActual, t);
    EXPECT_EQ(v->edicion->objetoSeleccionado, tabla);
    EXPECT_EQ(v->estado.modificado, 1);
    // Down and right: the current cell follows the grid's cursor.
    sim.Char(WXK_DOWN);
    esperarQue([&] { return pt->filaActual == 1; });
    sim.Char(WXK_RIGHT);
    esperarQue([&] { return pt->columnaActual == 1; });
    EXPECT_EQ(pt->filaActual, 1);
    EXPECT_EQ(pt->columnaActual, 1);
    // A value typed into the cell (there is no record for it yet).
    ASSERT_EQ(libro().obtCeldaTabla(t, 1, 1), nullptr);
    sim.Text("hola");
    procesar(80);
    sim.Char(WXK_RETURN);
    esperarQue([&] {
        std::unique_ptr<RegistroCelda> escrita = libro().obtCeldaTabla(t, 1, 1);
        return escrita && std::string(escrita->texto.c_str()) == "hola";
    });
    std::unique_ptr<RegistroCelda> c = libro().obtCeldaTabla(t, 1, 1);
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->texto.c_str(), "hola");
    EXPECT_EQ(c->colorFondo, pt->colorFondo);
    EXPECT_EQ(c->colorFuente, pt->colorFuente);
    // The border between the first two columns dragged 15 px to the right.
    v->estModificado(false);
    const int ancho0 = g->GetColSize(0);
    const wxPoint borde = g->GetGridWindow()->ClientToScreen(wxPoint(ancho0 - 1, g->GetRowSize(0) / 2));
    sim.MouseMove(borde);
    procesar(50);
    sim.MouseDown();
    procesar(50);
    for (int dx = 3; dx <= 15; dx += 3) {
        sim.MouseMove(borde + wxPoint(dx, 0));
        procesar(30);
    }
    sim.MouseUp();
    esperarQue([&] { return g->GetColSize(0) > ancho0 && v->estado.modificado == 1; });
    EXPECT_GT(g->GetColSize(0), ancho0);
    EXPECT_EQ(v->estado.modificado, 1);
    ASSERT_EQ(pt->dimensionesColumnas.cantidad(), pt->columnas);
    ASSERT_EQ(pt->dimensionesFilas.cantidad(), pt->filas);
    for (int i = 0; i < pt->columnas; ++i) {
        EXPECT_EQ(pt->dimensionesColumnas.obt(i + 1)->indice, i);
        EXPECT_EQ(pt->dimensionesColumnas.obt(i + 1)->dimension, g->GetColSize(i)) << i;
    }
    for (int i = 0; i < pt->filas; ++i) EXPECT_EQ(pt->dimensionesFilas.obt(i + 1)->dimension, g->GetRowSize(i)) << i;
    guardar();
    EXPECT_EQ(v->estado.modificado, 0);
    RegistroLibro leido;
    ASSERT_TRUE(leido.abrir((libroDir / "libro.qbk").c_str(), false));
    RegistroObjeto *r = leido.obtObjeto(leido.obtPagina(1), 2);
    ASSERT_NE(r, nullptr);
    c = leido.obtCeldaTabla(r, 1, 1);
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->texto.c_str(), "hola");
    EXPECT_EQ(r->propiedadesDe<PropiedadesTabla>()->dimensionesColumnas.obt(1)->dimension, g->GetColSize(0));
}

// A multi-line text on the canvas: a click in its control selects it; what the author types
// enters its record and the saved page. Showing the page again copies nothing back.
TEST_F(Edicion_, TextoEnElLienzo) {
    abrir({"p"});
    RegistroObjeto *t = insertar(57, 100, 100, 200, 80);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->tipo, TIPO_TEXTO);
    libro().estTextoTexto(t, "uno\ndos");
    v->estModificado(false);
    v->edicion->mostrarPagina();
    procesar(100);
    EXPECT_STREQ(t->propiedadesDe<PropiedadesTexto>()->texto.c_str(), "uno\ndos");
    EXPECT_EQ(v->estado.modificado, 0);
    v->estado.objetoActual = nullptr;
    v->edicion->mostrarPagina();
    esperarQue([&] { return dynamic_cast<PTexto *>(v->lienzo->obtObjeto(1)); });
    auto *texto = dynamic_cast<PTexto *>(v->lienzo->obtObjeto(1));
    ASSERT_NE(texto, nullptr);
    wxTextCtrl *control = vistaTexto(*texto).panel->control;
    wxUIActionSimulator sim;
    sim.MouseMove(control->ClientToScreen(wxPoint(150, 60)));
    procesar(50);
    sim.MouseClick();
    esperarQue([&] { return v->estado.objetoActual == t && v->edicion->objetoSeleccionado == texto; });
    ASSERT_EQ(v->estado.objetoActual, t);
    EXPECT_EQ(v->edicion->objetoSeleccionado, texto);
    EXPECT_EQ(v->estado.modificado, 0);
    control->SetInsertionPointEnd();
    sim.Text("tres");
    esperarQue([&] { return std::string(t->propiedadesDe<PropiedadesTexto>()->texto.c_str()) == "uno\ndostres"; });
    EXPECT_STREQ(t->propiedadesDe<PropiedadesTexto>()->texto.c_str(), "uno\ndostres");
    EXPECT_EQ(v->estado.modificado, 1);
    guardar();
    EXPECT_EQ(v->estado.modificado, 0);
    RegistroLibro leido;
    ASSERT_TRUE(leido.abrir((libroDir / "libro.qbk").c_str(), false));
    EXPECT_STREQ(leido.obtObjeto(leido.obtPagina(1), 1)->propiedadesDe<PropiedadesTexto>()->texto.c_str(), "uno\ndostres");

    // The keyboard reaches the control without a click: the object is not current, and the
    // typing still goes to its record and into the saved file.
    v->estado.objetoActual = nullptr;
    v->edicion->mostrarPagina();
    esperarQue([&] { return dynamic_cast<PTexto *>(v->lienzo->obtObjeto(1)); });
    texto = dynamic_cast<PTexto *>(v->lienzo->obtObjeto(1));
    ASSERT_NE(texto, nullptr);
    control = vistaTexto(*texto).panel->control;
    control->SetFocus();
    control->SetInsertionPointEnd();
    esperarQue([&] { return wxWindow::FindFocus() == control; });
    sim.Text("cuatro");
    esperarQue([&] { return std::string(t->propiedadesDe<PropiedadesTexto>()->texto.c_str()) == "uno\ndostrescuatro"; });
    EXPECT_EQ(v->estado.objetoActual, nullptr);
    EXPECT_STREQ(t->propiedadesDe<PropiedadesTexto>()->texto.c_str(), "uno\ndostrescuatro");
    EXPECT_EQ(v->estado.modificado, 1);
    guardar();
    RegistroLibro otra;
    ASSERT_TRUE(otra.abrir((libroDir / "libro.qbk").c_str(), false));
    EXPECT_STREQ(otra.obtObjeto(otra.obtPagina(1), 1)->propiedadesDe<PropiedadesTexto>()->texto.c_str(),
                 "uno\ndostrescuatro");
}

}  // namespace
