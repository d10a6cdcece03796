// The builtins of the kinds shown by a toolkit control of their own (html view, video,
// table, multi-line text) run on their state, with no display: the control's live answers
// come from a recording window side that holds them in plain data.
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "book/tipo_objeto.h"
#include "objects/html.h"
#include "objects/tabla.h"
#include "objects/texto.h"
#include "objects/video.h"
#include "player/revision_html.h"
#include "tests/objects/casos.h"
#include "tests/support/libros_hostiles.h"
#include "tests/support/temp_folder.h"

namespace {

// Tests four kinds of page object through the builtins that scripts call and, where one call is
// not enough, through the object's methods. Each kind has a recording window side that keeps plain
// data and notes requests, an estado function that flattens the object into one line, and a table
// of cases. For each row, probar builds a fresh object, drops the notes left by making it, calls
// the builtin, then compares answer, state and notes. The remaining tests make a run of calls on
// one object, so there order matters and state carries over. SetUp must bind the four groups of
// builtins before a case can call them by name.
class Controles : public CasosDeTipos {
protected:
    // googletest runs only the most derived SetUp, so the base fixture's has to be called here by
    // hand. A kind added to these tests needs its own vincular call as well.
    void SetUp() override {
        CasosDeTipos::SetUp();
        vincularBuiltinsHtml();
        vincularBuiltinsVideo();
        vincularBuiltinsTabla();
        vincularBuiltinsTexto();
    }
};

// ---- The html view ----

// The html window: a page shown as source, a location, a history that can go back.
class LadoHtmlAnotado : public LadoControlAnotado<LadoHtml> {
public:
    using LadoControlAnotado::LadoControlAnotado;
    // Changes only the location, never the source, so the rows that load a page or a file still
    // expect the 1500 characters of the initial source.
    void cargarPagina(const std::string &u) override {
        p_.anotar("cargar " + u);
        pagina_ = u;
    }
    void cargarFichero(const std::string &r) override {
        p_.anotar("fichero " + r);
        pagina_ = r;
    }
    // Replaces the source whole, while adicionarCodigo adds to it. The two notes differ so that a
    // row can tell which one the object chose: appended source that passes the bound arrives here
    // as a full notice, not as an addition.
    void mostrarCodigo(const std::string &c) override {
        p_.anotar("codigo " + c);
        codigo_ = c;
    }
    void adicionarCodigo(const std::string &c) override {
        p_.anotar("adicionar " + c);
        codigo_ += c;
    }
    std::string codigo() const override { return codigo_; }
    std::string pagina() const override { return pagina_; }
    std::string titulo() const override { return "Inicio"; }
    std::string textoSeleccionado() const override { return "uno"; }
    void atras() override { p_.anotar("atras"); }
    void adelante() override { p_.anotar("adelante"); }
    // Opposite answers to puedeAtras and puedeAdelante, so a builtin wired to the wrong one fails
    // its row. The row for going forward still expects the request, which shows that the builtin
    // does not consult puedeAdelante first.
    bool puedeAtras() const override { return true; }
    bool puedeAdelante() const override { return false; }
    void borrarHistorial() override { p_.anotar("borrar historial"); }
    void seleccionarTodo() override { p_.anotar("seleccionar todo"); }

    // 300 open tags of 5 characters make the 1500 of the initial state. They are already nested,
    // so appending 201 more makes 501, the same depth as the row that sets 501 tags at once.
    std::string codigo_ = repetir("<div>", 300);

private:
    std::string pagina_ = "inicio.htm";
};

// Disconnected links, length of the source and its last ten characters. The source must have at
// least ten: with fewer, the unsigned subtraction wraps and substr throws. For "<td
// colspan=1000>x" this gives "0 18 pan=1000>x".
std::string estadoHtml(const PHtml &h) {
    const std::string codigo = h.lado->codigo();
    return std::to_string(h.vinculosDesconectados) + " " + std::to_string(codigo.size()) + " " +
           codigo.substr(codigo.size() - 10);
}

TEST_F(Controles, EachHtmlBuiltinChecksTheSourceItShowsOrAnswersTheWindow) {
    const std::string inicio = "0 1500 <div><div>";
    // The expected notice comes from the function that writes it, so its wording can change
    // without touching the rows.
    const std::string aviso = paginaAvisoHtml(FalloHtml::Anidamiento);
    const std::string estadoAviso =
        "0 " + std::to_string(aviso.size()) + " " + aviso.substr(aviso.size() - 10);
    // An empty last column means that the window was asked nothing that it notes and no event was
    // raised. The event numbered 16 is "change". Numbers from scripts lose their fraction where a
    // whole one is wanted: 2.5 is kept as 2 in the last row.
    const std::vector<Caso> casos = {
        {"zshtmlestpagina", {"a.htm"}, "", inicio, "cargar a.htm; evento 16"},
        {"zshtmlestfichero", {"b.htm"}, "", inicio, "fichero b.htm; evento 16"},
        // Source text: numbers past sane values brought back; a page nested past the bound
        // shows the notice.
        {"zshtmlestcodigo", {"<td colspan=99999>x"}, "", "0 18 pan=1000>x", "codigo <td colspan=1000>x; evento 16"},
        {"zshtmlestcodigo", {repetir("<b>", 501)}, "", estadoAviso, "codigo " + aviso + "; evento 16"},
        // Appended source is checked with the page shown: together past the bound, the notice.
        {"zshtmladicionarcodigo", {"<i>x</i>"}, "", "0 1508 v><i>x</i>", "adicionar <i>x</i>; evento 16"},
        {"zshtmladicionarcodigo", {repetir("<div>", 201)}, "", estadoAviso, "codigo " + aviso + "; evento 16"},
        {"zshtmlobtpagina", {}, "\"inicio.htm\"", inicio, ""},
        {"zshtmlobttitulopagina", {}, "\"Inicio\"", inicio, ""},
        {"zshtmlobttextoselecionado", {}, "\"uno\"", inicio, ""},
        {"zshtmlatras", {}, "", inicio, "atras; evento 16"},
        {"zshtmladelante", {}, "", inicio, "adelante; evento 16"},
        {"zshtmlpuedeatras", {}, "1", inicio, ""},
        {"zshtmlpuedeadelante", {}, "0", inicio, ""},
        // Neither clearing the history nor selecting raises "change".
        {"zshtmlborrarhistorial", {}, "", inicio, "borrar historial"},
        {"zshtmlselecionartodo", {}, "", inicio, "seleccionar todo"},
        {"zshtmldesconectarvinculos", {2.5}, "", "2 1500 <div><div>", ""},
    };
    probar<PHtml>(casos, [this]() -> PHtml & { return nuevo<PHtml, LadoHtmlAnotado>("o", 0, 0, 100, 50); },
                  estadoHtml);
}

// ---- The video ----

// The media engine: a medium of half a second, loaded and playing, at a quarter of it.
class LadoVideoAnotado : public LadoControlAnotado<LadoVideo> {
public:
    using LadoControlAnotado::LadoControlAnotado;
    // Notes only the name after the last slash, so the expected text does not depend on where the
    // test data lies. With no slash, rfind gives npos, adding 1 wraps to 0 and the whole string is
    // noted.
    bool cargar(const std::string &f) override {
        p_.anotar("cargar " + f.substr(f.rfind('/') + 1));
        return true;
    }
    void nombrarFichero(const std::string &f) override { p_.anotar("nombrar " + f); }
    // Playing, pausing and stopping also move estado_, because estadoVideo reads the state back
    // through the object. A row thus checks both that the request was made and that its result can
    // be seen.
    void reproducir() override {
        p_.anotar("reproducir");
        estado_ = MEDIO_REPRODUCIENDO;
    }
    bool pausar() override {
        p_.anotar("pausar");
        estado_ = MEDIO_PAUSA;
        return true;
    }
    bool detener() override {
        p_.anotar("detener");
        estado_ = MEDIO_DETENIDO;
        return true;
    }
    // Answers the position it was given, so the builtin's answer of 1500 for 1500.7 shows that the
    // fraction was cut before the engine was asked.
    int64_t posicionar(int64_t ms) override {
        p_.anotar("posicionar " + std::to_string(ms));
        return ms;
    }
    int64_t posicion() const override { return 250; }
    // Past 2^32 ms, as no medium is: scripts see the low 32 bits.
    int64_t duracion() const override { return (int64_t{1} << 32) + 500; }
    int estado() const override { return estado_; }
    // Volume and rate are stored without a note. Their rows see the change in the state column and
    // leave the trace empty.
    bool estVolumen(double v) override {
        volumen_ = v;
        return true;
    }
    double volumen() const override { return volumen_; }
    bool estTasa(double t) override {
        tasa_ = t;
        return true;
    }
    double tasa() const override { return tasa_; }
    Tamano dimensionesOptimas() const override { return {320, 240}; }
    bool mostrarControles(int n) override {
        p_.anotar("controles " + std::to_string(n));
        return true;
    }

private:
    // Starts out playing because a video takes a larger size only in that state, and so that
    // pausing and stopping both show as changes: 2 becomes 1 or 0.
    int estado_ = MEDIO_REPRODUCIENDO;
    double volumen_ = 0.25;
    double tasa_ = 1.5;
};

// State, volume as a whole percent and rate to one decimal. With the initial values, 0.25 times
// 100 gives 25 and "1.500000" is cut to "1.5", so the line reads "2 25% x1.5".
std::string estadoVideo(const PVideo &v) {
    return std::to_string(v.obtEstado()) + " " + std::to_string(static_cast<int>(v.obtVolumen() * 100)) + "% x" +
           std::to_string(v.obtTasaReproduccion()).substr(0, 3);
}

// The first cases change the engine and the last six only read it. The rate of 1.5 reads as 1 and
// a rate set to 2.7 becomes 2.0, since scripts deal in whole rates; the length of 2^32 + 500 reads
// as 500.
TEST_F(Controles, EachVideoBuiltinAsksTheMediaEngine) {
    const std::string fichero = TARVO_TEST_DATA "/objects/pagina.h";
    const std::string normal = "2 25% x1.5";
    const std::vector<Caso> casos = {
        {"zsvideoreproducir", {}, "", normal, "reproducir"},
        {"zsvideopausar", {}, "", "1 25% x1.5", "pausar"},
        {"zsvideodetener", {}, "", "0 25% x1.5", "detener"},
        // The path as given, only when the file is there.
        {"zsvideocargar", {fichero}, "", normal, "cargar pagina.h"},
        {"zsvideocargar", {"no/existe.wav"}, "", normal, ""},
        {"zsvideoposicionar", {1500.7}, "1500", normal, "posicionar 1500"},
        // Percent kept to 1..100.
        {"zsvideoestvolumen", {0}, "", "2 1% x1.5", ""},
        {"zsvideoestvolumen", {150}, "", "2 100% x1.5", ""},
        {"zsvideoesttasareproduccion", {2.7}, "", "2 25% x2.0", ""},
        {"zsvideomostrarcontroles", {3}, "", normal, "controles 3; evento 16"},
        {"zsvideoobtestado", {}, "2", normal, ""},
        {"zsvideoobtposicion", {}, "250", normal, ""},
        {"zsvideoobtduracion", {}, "500", normal, ""},
        {"zsvideoobtvolumen", {}, "25", normal, ""},
        {"zsvideoobttasareproduccion", {}, "1", normal, ""},
        {"zsvideoobtdimensionesoptimas", {}, "320 240", normal, ""},
    };
    probar<PVideo>(casos, [this]() -> PVideo & { return nuevo<PVideo, LadoVideoAnotado>("o", 0, 0, 100, 50); },
                   estadoVideo);
    // The length answers for a video whoever made it; the other rows reach only the ones
    // the running code made.
    PVideo &ajeno = nuevo<PVideo, LadoVideoAnotado>("ajeno", 0, 0, 100, 50);
    // Gives the object an owner other than the running code. The position then answers an empty
    // string, not 0, which is how a row tells "no such video for you" from a real value.
    ajeno.instanciaScript = duenoPerdido();
    EXPECT_EQ(llamar("zsvideoobtduracion", {"ajeno"}), "500");
    EXPECT_EQ(llamar("zsvideoobtposicion", {"ajeno"}), "");
}

// Follows one video through three size changes. Events 14 and 16 are raised by each of them, even
// when the size stays as it was; the window is asked to resize and redraw only for the first, the
// one that takes effect.
TEST_F(Controles, AVideoGrowsPastItsFirstSizeOnlyWhilePlaying) {
    PVideo &v = nuevo<PVideo, LadoVideoAnotado>("v", 0, 0, 100, 50);
    // Drops the notes made while the object was being built, so the final comparison covers only
    // what follows.
    pagina.trazasNuevas();
    v.estDimensiones(200, 100);
    EXPECT_EQ(v.ancho, 200);
    v.estDimensiones(80, 100);  // not past the first width
    EXPECT_EQ(v.ancho, 200);
    llamar("zsvideodetener", {"v"});
    v.estDimensiones(300, 300);
    // The height is still the 100 set by the first change, not the 50 the video was made with: a
    // stopped video ignores the new size but keeps the one it has.
    EXPECT_EQ(v.alto, 100);
    EXPECT_EQ(pagina.trazasNuevas(), "dimensionar; redibujar; evento 14; evento 16; evento 14; evento 16; detener; "
                                     "evento 14; evento 16");
}

// ---- The table ----

// The grid: 2 rows of 30 pixels and 3 columns of 33, cells holding what was set in them.
class LadoTablaAnotado : public LadoControlAnotado<LadoTabla> {
public:
    using LadoControlAnotado::LadoControlAnotado;
    // The counts come from the vectors of sizes, so adding or removing an entry there is all it
    // takes to change the shape of the grid.
    int filas() const override { return static_cast<int>(altos_.size()); }
    int columnas() const override { return static_cast<int>(anchos_.size()); }
    // Looks the cell up without creating it. A cell never set reads as empty text, the same as one
    // set to "".
    std::string valorCelda(int f, int c) const override {
        const auto it = valores_.find({f, c});
        return it == valores_.end() ? "" : it->second;
    }
    // Takes the row first, while the builtins take the column first. The arguments 1, 0 of a
    // script must therefore arrive here as row 0, column 1 and be noted as "0,1"; a swap left out
    // would show as "1,0".
    void estValorCelda(int f, int c, const std::string &v) override {
        p_.anotar("valor " + celda(f, c) + " " + v);
        valores_[{f, c}] = v;
    }
    void estFuenteCelda(int f, int c, const RegistroFuente &r) override {
        p_.anotar("fuente " + celda(f, c) + " " + fuente(r));
    }
    // A default font, which the row for reading a cell's font expects as 8 points, 90, 90, no
    // underline and no face, followed by the colour 9,9,9 given by colorFuenteCelda.
    RegistroFuente fuenteCelda(int, int) const override { return {}; }
    void estColorFuenteCelda(int f, int c, RegistroColor r) override {
        p_.anotar("color " + celda(f, c) + " " + color(r));
    }
    void estColorFondoCelda(int f, int c, RegistroColor r) override {
        p_.anotar("fondo " + celda(f, c) + " " + color(r));
    }
    RegistroColor colorFuenteCelda(int, int) const override { return RegistroColor(9, 9, 9); }
    void mostrarFuente(const RegistroFuente &r) override { p_.anotar("fuente " + fuente(r)); }
    void mostrarColorFuente(RegistroColor r) override { p_.anotar("color " + color(r)); }
    void mostrarColorFondo(RegistroColor r) override { p_.anotar("fondo " + color(r)); }
    void estColorLinea(RegistroColor r) override { p_.anotar("linea " + color(r)); }
    RegistroColor colorLinea() const override { return RegistroColor(1, 2, 3); }
    // A row or column outside the grid measures 0, as the row asking for column 3 of 0..2 expects.
    int dimensionFila(int f) const override { return dentro(altos_, f) ? altos_[static_cast<size_t>(f)] : 0; }
    int dimensionColumna(int c) const override { return dentro(anchos_, c) ? anchos_[static_cast<size_t>(c)] : 0; }
    // Ignores a row outside the grid or a negative height, and leaves no note. The effect is seen
    // only when the object takes the grid's new size.
    void estDimensionFila(int f, int alto) override {
        if (dentro(altos_, f) && alto >= 0) altos_[static_cast<size_t>(f)] = alto;
    }
    void estDimensionColumna(int c, int ancho) override {
        if (dentro(anchos_, c) && ancho >= 0) anchos_[static_cast<size_t>(c)] = ancho;
    }
    // The sum starts at 1, so the grid measures one pixel more than its cells: 3 × 33 + 1 = 100
    // wide and 2 × 30 + 1 = 61 high. The table's own size after a change of rows or columns is
    // expected to be 2 less each way, 98x59.
    Tamano dimensiones() const override {
        return {std::accumulate(anchos_.begin(), anchos_.end(), 1), std::accumulate(altos_.begin(), altos_.end(), 1)};
    }
    // Only notes the factors, to one decimal; the stored sizes stay as they were.
    void escalar(float x, float y) override {
        p_.anotar("escalar " + std::to_string(x).substr(0, 3) + " " + std::to_string(y).substr(0, 3));
    }
    // Zero or a negative count adds nothing. The check comes before the cast to size_t, which
    // would turn a negative count into a huge one.
    void adicionarFilas(int n) override {
        if (n > 0) altos_.resize(altos_.size() + static_cast<size_t>(n), 30);
    }
    void adicionarColumnas(int n) override {
        if (n > 0) anchos_.resize(anchos_.size() + static_cast<size_t>(n), 33);
    }
    // The bounds check must come first, since erasing past the end is undefined. Values already
    // set keep their old row and column keys; they do not move up with the rows.
    void eliminarFila(int f) override {
        if (dentro(altos_, f)) altos_.erase(altos_.begin() + f);
    }
    void eliminarColumna(int c) override {
        if (dentro(anchos_, c)) anchos_.erase(anchos_.begin() + c);
    }
    void estEdicion(bool e) override { p_.anotar(e ? "editable" : "fija"); }
    void vaciar() override {
        p_.anotar("vaciar");
        valores_.clear();
    }
    void restaurar() override { p_.anotar("restaurar"); }

private:
    static bool dentro(const std::vector<int> &v, int n) { return n >= 0 && n < static_cast<int>(v.size()); }
    static std::string celda(int f, int c) { return std::to_string(f) + "," + std::to_string(c); }

    std::vector<int> altos_{30, 30};
    std::vector<int> anchos_{33, 33, 33};
    std::map<std::pair<int, int>, std::string> valores_;
};

// Rows x columns, the table's size, the text of the cell at row 0, column 1.
std::string estadoTabla(const PTabla &t) {
    return std::to_string(t.obtNumeroFilas()) + "x" + std::to_string(t.obtNumeroColumnas()) + " " +
           std::to_string(t.ancho) + "x" + std::to_string(t.alto) + " [" + t.obtValorCelda(0, 1) + "]";
}

// The rows that set or remove rows and columns expect a resize even when the grid did not change:
// setting column 5, which does not exist, or adding 0 columns still brings the table from 100x60
// to 98x59. Elsewhere, values are brought into range: an underline of 3 becomes 1 and a red of 300
// becomes 300 - 256 = 44.
TEST_F(Controles, EachTableBuiltinChangesTheGridAndRaisesChangeOnce) {
    const std::string normal = "2x3 100x60 []";
    const std::vector<Caso> casos = {
        // Turning editing on raises nothing.
        {"zstablaestedicion", {0.5}, "", normal, "fija"},
        {"zstablavaciar", {}, "", normal, "vaciar; evento 16"},
        // The column first, then the row.
        {"zstablaestvalorcelda", {1, 0, "x"}, "", "2x3 100x60 [x]", "valor 0,1 x; evento 16"},
        {"zstablaobtvalorcelda", {1, 0}, "\"\"", normal, ""},
        {"zstablaestfuentecelda", {1, 0, 12, 90, 92, 3, "Arial"}, "", normal, "fuente 0,1 12/90/92/1/Arial; evento 16"},
        // A font that cannot be made changes nothing; the change is raised all the same.
        {"zstablaestfuentecelda", {1, 0, 0, 90, 92, 0, "Arial"}, "", normal, "evento 16"},
        {"zstablaobtfuentecelda", {1, 0}, "8 90 90 0 \"\" 9 9 9", normal, ""},
        {"zstablaestfuente", {10, 93, 90, 0, ""}, "", normal, "fuente 10/93/90/0/; evento 16"},
        {"zstablaestfuente", {-1, 93, 90, 0, ""}, "", normal, "evento 16"},
        {"zstablaestcolorfuente", {1, 2, 3}, "", normal, "color 1,2,3; evento 16"},
        {"zstablaestcolorfondo", {4, 5, 6}, "", normal, "fondo 4,5,6; evento 16"},
        {"zstablaestcolorfuentecelda", {2, 1, 7, 8, 9}, "", normal, "color 1,2 7,8,9; evento 16"},
        {"zstablaestcolorfondocelda", {2, 1, 7, 8, 9}, "", normal, "fondo 1,2 7,8,9; evento 16"},
        {"zstablaobtcolorfuentecelda", {2, 1}, "9 9 9", normal, ""},
        {"zstablaestcolorlinea", {300, 0, 0}, "", normal, "linea 44,0,0; evento 16"},
        {"zstablaobtcolorlinea", {}, "1 2 3", normal, ""},
        // A change of rows or columns: the table takes the grid's size, the shapes follow.
        {"zstablaestdimensionfila", {1, 50}, "", "2x3 98x79 []", "dimensionar; redibujar; evento 16"},
        {"zstablaestdimensioncolumna", {5, 50}, "", "2x3 98x59 []", "dimensionar; redibujar; evento 16"},
        {"zstablaobtdimensionfila", {1}, "30", normal, ""},
        {"zstablaobtdimensioncolumna", {3}, "0", normal, ""},
        {"zstablaadicionarfila", {2}, "", "4x3 98x119 []", "dimensionar; redibujar; evento 16"},
        {"zstablaadicionarcolumna", {0}, "", "2x3 98x59 []", "dimensionar; redibujar; evento 16"},
        {"zstablaeliminarfila", {0}, "", "1x3 98x29 []", "dimensionar; redibujar; evento 16"},
        {"zstablaeliminarcolumna", {2}, "", "2x2 65x59 []", "dimensionar; redibujar; evento 16"},
        {"zstablaobtnumerofilas", {}, "2", normal, ""},
        {"zstablaobtnumerocolumnas", {}, "3", normal, ""},
    };
    probar<PTabla>(casos, [this]() -> PTabla & { return nuevo<PTabla, LadoTablaAnotado>("o", 0, 0, 100, 60); },
                   estadoTabla);
}

// Resizing the table asks the grid to scale by new size over old: 200 / 100 = 2.0 and 30 / 60 =
// 0.5. Activating it makes the cells fixed and the object no longer draggable, and deactivating
// undoes both; the edit mode is sent before the active state each way.
TEST_F(Controles, ATableScalesItsRowsAndColumnsAndIsFixedWhileLive) {
    PTabla &t = nuevo<PTabla, LadoTablaAnotado>("t", 0, 0, 100, 60);
    pagina.trazasNuevas();
    t.estDimensiones(200, 30);
    EXPECT_EQ(t.ancho, 200);
    EXPECT_EQ(t.alto, 30);
    t.estActivo(true);
    EXPECT_EQ(t.arrastrable, 0);
    t.estActivo(false);
    EXPECT_EQ(t.arrastrable, 1);
    t.estVisible(false);
    EXPECT_EQ(pagina.trazasNuevas(), "escalar 2.0 0.5; dimensionar; redibujar; evento 14; evento 16; fija; activo; "
                                     "editable; inactivo; oculto; evento 13");
}

// ---- The multi-line text ----

std::string describirEstilo(const EstiloTexto &e) {
    std::string t = e.conColorTexto ? color(e.colorTexto) : "-";
    t += " " + (e.conColorFondo ? color(e.colorFondo) : "-");
    t += " " + (e.conFuente ? fuente(e.fuente) : "-");
    return t + " " + (e.conAlineacion ? std::to_string(e.alineacion) : "-");
}

// The text control: its text, insertion point and selection, editable, a clipboard that
// holds "pega"; every character's style is text colour 1,2,3 and 10 points, centred.
class LadoTextoAnotado : public LadoControlAnotado<LadoTexto> {
public:
    // Takes the object as well as the page, which makes nuevo choose its two-argument form. The
    // object is needed to report typing and to ask whether a change is its own. It holds this
    // side, so the reference stays valid.
    LadoTextoAnotado(Pagina &p, PTexto &t) : LadoControlAnotado(p), objeto_(t) {}
    std::string valor() const override { return texto_; }
    void ponerValor(const std::string &t) override { cambiarValor(t); }
    // A whole new text puts the insertion point back at 0, which is why the rows that set a text
    // expect 0 after it.
    void cambiarValor(const std::string &t) override {
        texto_ = t;
        punto_ = 0;
    }
    void adicionar(const std::string &t) override {
        texto_ += t;
        punto_ = ultimaPosicion();
    }
    // Writes over the selection, if there is one. quitar must run first: it moves the insertion
    // point to the start of the gap, and the insertion then uses that point and advances it by the
    // length written.
    void escribir(const std::string &t) override {
        if (fin_ > inicio_) quitar(inicio_, fin_);
        texto_.insert(static_cast<size_t>(punto_), t);
        punto_ += static_cast<long>(t.size());
    }
    // Relies on 0 <= i <= f <= length; the object settles the range beforehand. For 5, 1 and "X"
    // on "uno\ndos" it receives 1 and 5, which gives "uXos" and the point at 1 + 1 = 2.
    void reemplazar(long i, long f, const std::string &t) override {
        texto_.replace(static_cast<size_t>(i), static_cast<size_t>(f - i), t);
        punto_ = i + static_cast<long>(t.size());
    }
    // The one change of text that always leaves a note, so a trace shows when the control was told
    // to cut text out. It also drops the selection, whose positions would no longer match the
    // text.
    void quitar(long i, long f) override {
        p_.anotar("quitar " + std::to_string(i) + "-" + std::to_string(f));
        texto_.erase(static_cast<size_t>(i), static_cast<size_t>(f - i));
        punto_ = i;
        inicio_ = fin_ = 0;
    }
    void vaciar() override { cambiarValor(""); }
    long ultimaPosicion() const override { return static_cast<long>(texto_.size()); }
    long puntoInsercion() const override { return punto_; }
    void estPuntoInsercion(long n) override { punto_ = n; }
    void estPuntoInsercionFinal() override { punto_ = ultimaPosicion(); }
    // The insertion point goes to the end of the selection: 4 to 99 is clipped to 4 to 7, selects
    // "dos" and leaves the point at 7.
    void seleccionar(long i, long f) override {
        inicio_ = i;
        fin_ = f;
        punto_ = f;
    }
    std::string seleccion() const override {
        return texto_.substr(static_cast<size_t>(inicio_), static_cast<size_t>(fin_ - inicio_));
    }
    void mostrarPosicion(long n) override { p_.anotar("mostrar " + std::to_string(n)); }
    // Splits at each line break and starts with one empty line, so an empty text counts as one
    // line and a final break adds an empty one.
    std::vector<std::string> partes() const {
        std::vector<std::string> r{""};
        for (char c : texto_) c == '\n' ? r.push_back("") : r.back().push_back(c);
        return r;
    }
    int lineas() const override { return static_cast<int>(partes().size()); }
    // The line must exist, as textoLinea indexes without a check. The -1 that a row expects for
    // line -1 cannot be a size from here, so the object answers it without asking.
    long longitudLinea(long n) const override { return static_cast<long>(textoLinea(n).size()); }
    std::string textoLinea(long n) const override { return partes()[static_cast<size_t>(n)]; }
    void descartarEdicion() override { p_.anotar("descartar"); }
    void estEditable(bool e) override {
        p_.anotar(e ? "editable" : "fijo");
        editable_ = e;
    }
    void copiar() override { p_.anotar("copiar"); }
    // Goes through quitar and so always leaves a note. The row that cuts with nothing selected
    // expects only the event, which shows that the control is not asked in that case; copying is
    // asked for regardless.
    void cortar() override { quitar(inicio_, fin_); }
    // Stands for taking the clipboard's text, which succeeds only while the control is editable.
    // pegarTomado then writes it.
    bool tomarPortapapeles() override { return editable_; }
    // Written as the object's own change, not the user's.
    void pegarTomado() override {
        // An extra note, which no row expects, makes the paste row fail if the object has not
        // marked the change as its own before asking for it.
        if (!objeto_.cambiandoTexto()) p_.anotar("pegado como del usuario");
        escribir("pega");
    }
    bool puedeCopiar() const override { return fin_ > inicio_; }
    bool puedeCortar() const override { return editable_ && fin_ > inicio_; }
    bool puedePegar() const override { return editable_; }
    bool ponerEstilo(long i, long f, const EstiloTexto &e) override {
        p_.anotar("estilo " + std::to_string(i) + "-" + std::to_string(f) + " " + describirEstilo(e));
        return true;
    }
    bool ponerEstiloPorDefecto(const EstiloTexto &e) override {
        p_.anotar("estilo " + describirEstilo(e));
        return true;
    }
    // The same style at every position, with no background set. The row for position 8, past the 7
    // characters of the text, expects all zeros, so that answer does not come from here.
    EstiloTexto estilo(long) const override {
        EstiloTexto e;
        e.conColorTexto = true;
        e.colorTexto = RegistroColor(1, 2, 3);
        e.conFuente = true;
        e.fuente.puntos = 10;
        e.alineacion = 1;
        e.conAlineacion = true;
        return e;
    }
    void mostrarFuente(const RegistroFuente &f) override { p_.anotar("fuente " + fuente(f)); }
    void mostrarColorFondo(RegistroColor c) override { p_.anotar("fondo " + color(c)); }

    // The user types at the insertion point, and the control tells the object.
    void teclear(const std::string &t) {
        escribir(t);
        objeto_.alEditarUsuario();
    }

private:
    PTexto &objeto_;
    std::string texto_;
    long punto_ = 0;
    long inicio_ = 0;
    long fin_ = 0;
    bool editable_ = true;
};

// The text with its lines, the insertion point, whether it can undo and redo, the selection.
std::string estadoTexto(const PTexto &t) {
    std::string valor = t.obtValor();
    for (char &c : valor)
        if (c == '\n') c = '|';
    return "[" + valor + "] " + std::to_string(t.obtPuntoInsercion()) + " " + std::to_string(t.puedeDeshacer()) +
           std::to_string(t.puedeRehacer()) + " [" + t.obtSeleccion() + "]";
}

// Every row starts from "uno\ndos", with the point at 0 and no history. The style builtins take
// background, font, text colour and alignment, while describirEstilo prints the text colour first,
// so 1,1,1 ... 2,2,2 in the arguments reads as 2,2,2 1,1,1 in the trace.
TEST_F(Controles, EachMultiLineTextBuiltinSettlesPositionsAndKeepsItsHistory) {
    TempFolder carpeta;
    carpeta.write("cargado.txt", "canci\xC3\xB3n");  // UTF-8
    // Written by the save row and read back after all the rows have run. The rows in between make
    // new objects but leave the folder alone.
    const std::string guardado = carpeta / "guardado.txt";
    const std::string normal = "[uno|dos] 0 00 []";
    const std::string estiloInicial = "1,2,3 - 10/90/90/0/ 1";
    const std::vector<Caso> casos = {
        // Whole texts empty the history; the others are one step of it.
        {"zstextoesttexto", {"hola"}, "", "[hola] 0 00 []", "evento 16"},
        {"zstextocambiartexto", {"hola"}, "", "[hola] 0 00 []", "evento 16"},
        {"zstextoadicionartexto", {"!"}, "", "[uno|dos!] 8 10 []", "evento 16"},
        {"zstextoescribir", {"Z"}, "", "[Zuno|dos] 1 10 []", "evento 16"},
        // A range is clipped to the text and put in order.
        {"zstextoreemplazar", {5, 1, "X"}, "", "[uXos] 2 10 []", "evento 16"},
        {"zstextoreemplazar", {-3, 99, ""}, "", "[] 0 10 []", "evento 16"},
        {"zstextovaciar", {}, "", "[] 0 00 []", "evento 16"},
        {"zstextodescartaredicion", {}, "", normal, "descartar"},
        {"zstextoeditable", {0.5}, "", normal, "fijo; evento 16"},
        {"zstextoestmaximalongitudtexto", {3}, "", normal, ""},
        {"zstextoestpuntoinsercion", {99}, "", "[uno|dos] 7 00 []", ""},
        {"zstextoestpuntoinsercionfinal", {}, "", "[uno|dos] 7 00 []", ""},
        {"zstextoseleccionar", {4, 99}, "", "[uno|dos] 7 00 [dos]", "evento 16"},
        {"zstextomostrarposicion", {-5}, "", normal, "mostrar 0"},
        // Nothing to undo or redo: "change" all the same.
        {"zstextodeshacer", {}, "", normal, "evento 16"},
        {"zstextorehacer", {}, "", normal, "evento 16"},
        {"zstextocopiar", {}, "", normal, "copiar"},
        {"zstextocortar", {}, "", normal, "evento 16"},
        // The clipboard's text at once, as the object's change.
        {"zstextopegar", {}, "", "[pegauno|dos] 4 10 []", "evento 16"},
        // A file read as source files are; the path with this system's separators.
        {"zstextocargar", {carpeta.path.string() + "\\cargado.txt"}, "", "[canci\xF3n] 0 00 []", "evento 16"},
        {"zstextocargar", {carpeta / "no_existe.txt"}, "", normal, ""},
        {"zstextoguardar", {guardado}, "", normal, ""},
        {"zstextoobtvalor", {}, "\"uno\ndos\"", normal, ""},
        {"zstextoobtseleccion", {}, "\"\"", normal, ""},
        {"zstextoobttextolinea", {1}, "\"dos\"", normal, ""},
        {"zstextoobttextolinea", {2}, "\"\"", normal, ""},
        {"zstextoobtlongitudlinea", {0}, "3", normal, ""},
        {"zstextoobtlongitudlinea", {-1}, "-1", normal, ""},
        {"zstextocontarlineas", {}, "2", normal, ""},
        {"zstextoobtpuntoinsercion", {}, "0", normal, ""},
        {"zstextopuedecopiar", {}, "0", normal, ""},
        {"zstextopuedepegar", {}, "1", normal, ""},
        {"zstextopuededeshacer", {}, "0", normal, ""},
        // One colour replaced on the style of the range's first character (the background's:
        // of the second), over the range in order.
        {"zstextoestcolortextoseleccionado", {1, 3, 9, 9, 9}, "", normal,
         "estilo 1-3 9,9,9 - 10/90/90/0/ 1; evento 16"},
        {"zstextoestcolorfondoseleccionado", {3, 1, 7, 7, 7}, "", normal,
         "estilo 1-3 1,2,3 7,7,7 10/90/90/0/ 1; evento 16"},
        // The whole style; an alignment code outside 0..3 leaves the alignment.
        {"zstextoestestiloseleccion", {0, 2, 1, 1, 1, 12, 93, 92, 1, "Arial", 2, 2, 2, 4}, "", normal,
         "estilo 0-2 2,2,2 1,1,1 12/93/92/1/Arial -; evento 16"},
        {"zstextoestestilo", {1, 1, 1, 12, 93, 92, 0, "", 2, 2, 2, 3}, "", normal,
         "estilo 2,2,2 1,1,1 12/93/92/0/ 3; evento 16"},
        {"zstextoobtestiloseleccion", {0}, "0 0 0 10 90 90 0 \"\" 1 2 3 1", normal, ""},
        {"zstextoobtestiloseleccion", {8}, "0 0 0 0 0 0 0 \"\" 0 0 0 0", normal, ""},
        {"zstextoestfuente", {12, 93, 92, 1, "Arial"}, "", normal, "fuente 12/93/92/1/Arial; evento 16"},
        {"zstextoestfuente", {0, 93, 92, 1, "Arial"}, "", normal, "evento 16"},
        {"zstextoobtfuente", {}, "8 90 90 0 \"\" 0 0 0", normal, ""},
    };
    probar<PTexto>(
        casos,
        [this]() -> PTexto & {
            PTexto &t = nuevo<PTexto, LadoTextoAnotado>("o", 0, 0, 100, 50);
            // Setting the text here raises "change", but probar drops the notes after making the
            // object. A whole text also empties the history, so the rows begin with nothing to
            // undo.
            t.estTexto("uno\ndos");
            return t;
        },
        estadoTexto);
    // The save row itself shows neither an answer nor a note, so the content of the file is its
    // real check.
    EXPECT_EQ(carpeta.read("guardado.txt"), "uno\ndos");
}

// With 7 characters and a limit of 10, "a" and "b" make 9 and "cd" makes 11. The object has the
// control remove 10 to 11, which keeps the "c", and raises event 22 after "change". One undo takes
// back all three entries and returns the point to 7; one redo restores them.
TEST_F(Controles, AUsersTypingIsOneStepOfTheHistoryAndKeepsTheLimit) {
    PTexto &t = nuevo<PTexto, LadoTextoAnotado>("t", 0, 0, 100, 50);
    t.estTexto("uno\ndos");
    t.estPuntoInsercionFinal();
    t.estMaximaLongitudTexto(10);
    // The cast holds because nuevo gave this object exactly this side; teclear is not part of the
    // interface that lado offers.
    auto &control = static_cast<LadoTextoAnotado &>(*t.lado);
    pagina.trazasNuevas();
    control.teclear("a");
    control.teclear("b");
    control.teclear("cd");  // cut to the limit
    EXPECT_EQ(t.obtValor(), "uno\ndosabc");
    EXPECT_EQ(pagina.trazasNuevas(), "evento 16; evento 16; quitar 10-11; evento 16; evento 22");
    t.deshacer();
    EXPECT_EQ(estadoTexto(t), "[uno|dos] 7 01 []");
    t.rehacer();
    EXPECT_EQ(t.obtValor(), "uno\ndosabc");
}

}  // namespace
