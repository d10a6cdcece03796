// The script editor window in a program of its own, driven from outside as an author would:
// keys through XTest (xdotool), a folder book on disk, the files it writes.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "book/formato.h"
#include "book/registro_libro.h"
#include "tests/support/espera.h"
#include "tests/support/temp_folder.h"
#include "tests/support/process.h"

#include <wx/colour.h>
#include <wx/gdicmn.h>

wxColour pixelPantalla(wxPoint p);

namespace {

// A program running beside the test, its output going to files.
class Programa {
public:
    Programa(const std::vector<std::string> &argv, const std::string &salida) {
        pid_ = fork();
        if (pid_ == 0) {
            FILE *f = std::freopen((salida + ".err").c_str(), "w", stderr);
            FILE *o = std::freopen((salida + ".out").c_str(), "w", stdout);
            (void)f;
            (void)o;
            setenv("NO_AT_BRIDGE", "1", 1);
            std::vector<char *> a;
            for (const std::string &s : argv) a.push_back(const_cast<char *>(s.c_str()));
            a.push_back(nullptr);
            execv(a[0], a.data());
            _exit(127);
        }
    }
    ~Programa() {
        if (pid_ > 0 && codigo_ == -2) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    pid_t pid() const { return pid_; }
    // The exit code once ended (-1 when killed by a signal), waiting at most `ms`; -2 while running.
    int esperar(int ms) {
        esperarHasta(
            [&] {
                int estado = 0;
                if (codigo_ == -2 && waitpid(pid_, &estado, WNOHANG) == pid_)
                    codigo_ = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
                return codigo_ != -2;
            },
            ms, 20);
        return codigo_;
    }

private:
    pid_t pid_ = -1;
    int codigo_ = -2;
};

// xdotool with its arguments; its standard output.
std::string xdotool(const std::vector<std::string> &argumentos) {
    std::vector<std::string> argv{"/usr/bin/xdotool"};
    argv.insert(argv.end(), argumentos.begin(), argumentos.end());
    return runProcess(argv).out;
}

// The ids of the visible windows of the process whose title matches, one a line.
std::string ventanas(pid_t pid, const std::string &titulo) {
    return xdotool({"search", "--all", "--onlyvisible", "--pid", std::to_string(pid), "--name", titulo});
}

// The visible window of the process whose title matches, waiting up to 10 s.
std::string ventana(pid_t pid, const std::string &titulo) {
    std::string ids;
    esperarHasta(
        [&] {
            ids = ventanas(pid, titulo);
            return !ids.empty();
        },
        10000, 100);
    return ids.substr(0, ids.find('\n'));
}

// Whether the process's windows of that title are gone, waiting up to 5 s.
bool sinVentana(pid_t pid, const std::string &titulo) {
    return esperarHasta([&] { return ventanas(pid, titulo).empty(); }, 5000, 100);
}

// Position and size of a window: x, y, ancho, alto.
std::array<int, 4> geometria(const std::string &id) {
    std::array<int, 4> g{};
    const std::string t = xdotool({"getwindowgeometry", "--shell", id});
    const char *claves[] = {"X=", "Y=", "WIDTH=", "HEIGHT="};
    for (int i = 0; i < 4; ++i) {
        size_t p = t.find(claves[i]);
        if (p != std::string::npos) g[static_cast<size_t>(i)] = std::stoi(t.substr(p + std::strlen(claves[i])));
    }
    return g;
}

void pausa(int ms = 150) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void enfocar(const std::string &id) {
    xdotool({"windowfocus", "--sync", id});
    pausa(200);
}

void tecla(const std::string &t) {
    xdotool({"key", "--clearmodifiers", t});
    pausa();
}

void escribir(const std::string &texto) {
    xdotool({"type", "--delay", "40", texto});
    pausa();
}

// A file dialog of the toolkit answered with a whole path typed into it.
void elegirFichero(pid_t pid, const std::string &titulo, const std::string &ruta) {
    std::string d = ventana(pid, titulo);
    ASSERT_FALSE(d.empty()) << titulo;
    enfocar(d);
    tecla("ctrl+l");
    escribir(ruta);
    tecla("Return");
    ASSERT_TRUE(sinVentana(pid, titulo)) << titulo;
    pausa();
}

class Extremo : public ::testing::Test {
protected:
    TempFolder temporal;
    std::string carpeta, libro;

    void SetUp() override {
        carpeta = temporal.folder() + "app/";
        std::filesystem::create_directories(carpeta);
        std::filesystem::create_directory_symlink(TARVO_EDITOR_DIR "/recursos", carpeta + "recursos");
        std::filesystem::create_directories(temporal.folder() + "home");
        std::filesystem::create_directories(temporal.folder() + "libro");
        RegistroLibro l;
        l.estNombre("libro");
        l.estDimensiones(800, 600);
        l.estScript("' inicial\n");
        RegistroPagina *p = l.agregarPagina();
        l.estNombrePagina(p, "portada");
        libro = temporal.folder() + "libro/libro.qbk";
        ASSERT_TRUE(l.guardar(libro.c_str(), FORMA_CARPETA, false));
    }

    std::unique_ptr<Programa> arrancar() {
        setenv("HOME", (temporal.folder() + "home").c_str(), 1);
        return std::make_unique<Programa>(
            std::vector<std::string>{builtProgram("editor_script_host"), carpeta, libro}, temporal.folder() + "host");
    }

    std::string scriptGuardado() {
        RegistroLibro l;
        return l.abrir(libro.c_str(), false) ? std::string(l.script.c_str()) : "<no se lee>";
    }
};

}  // namespace

TEST_F(Extremo, UnAutorEscribeGuardaAbreComentaYCierra) {
    std::filesystem::create_symlink(builtProgram("runtime"), carpeta + "run");
    auto host = arrancar();
    const std::string principal = ventana(host->pid(), "^Anfitrion");
    ASSERT_FALSE(principal.empty());
    // The metadata run has come and gone.
    EXPECT_FALSE(std::filesystem::exists(carpeta + "datamet"));

    // Ctrl-Shift-L: the book's script in "Editor de script: Libro".
    enfocar(principal);
    tecla("ctrl+shift+l");
    const std::string editor = ventana(host->pid(), "^Editor de script: Libro$");
    ASSERT_FALSE(editor.empty());
    enfocar(editor);
    tecla("ctrl+End");
    escribir("sub qz(a)");
    tecla("Return");
    escribir("y = 1");
    tecla("Return");
    escribir("end sub");

    // Ctrl-G saves it to a file.
    tecla("ctrl+g");
    elegirFichero(host->pid(), "Guardar script", temporal.folder() + "qz.zs");
    EXPECT_EQ(temporal.read("qz.zs"), "' inicial\nsub qz(a)\n    y = 1\nend sub");
    EXPECT_FALSE(ventana(host->pid(), "^Anfitrion$").empty());  // the book is not modified

    // Ctrl-A opens a file without touching the book; Ctrl-P stores it; the book saved holds it.
    temporal.write("abrir.zs", "a = 1 // x // y\nprint \"http://x\"\n");
    enfocar(editor);
    tecla("ctrl+a");
    elegirFichero(host->pid(), "Abrir Script", temporal.folder() + "abrir.zs");
    EXPECT_FALSE(ventana(host->pid(), "^Anfitrion$").empty());
    enfocar(editor);
    tecla("ctrl+p");
    EXPECT_FALSE(ventana(host->pid(), "Anfitrion \\[modificado\\]").empty());
    enfocar(principal);
    tecla("ctrl+s");
    EXPECT_EQ(scriptGuardado(), "a = 1 // x // y\nprint \"http://x\"\n");

    // Uncomment everything, then comment everything, and save the result.
    enfocar(editor);
    tecla("ctrl+e");
    tecla("ctrl+shift+x");
    tecla("ctrl+e");
    tecla("ctrl+shift+c");
    tecla("ctrl+g");
    elegirFichero(host->pid(), "Guardar script", temporal.folder() + "comentado.zs");
    EXPECT_EQ(temporal.read("comentado.zs"), "//a = 1  x // y\n//print \"http://x\"\n//");

    // Closing with changes answered "No" leaves the book's script as it was.
    enfocar(editor);
    escribir("cambio");
    tecla("alt+F4");
    const std::string pregunta = ventana(host->pid(), "^Guardar$");
    ASSERT_FALSE(pregunta.empty());
    enfocar(pregunta);
    tecla("alt+n");
    EXPECT_TRUE(sinVentana(host->pid(), "^Editor de script"));
    enfocar(principal);
    tecla("ctrl+s");
    EXPECT_EQ(scriptGuardado(), "a = 1 // x // y\nprint \"http://x\"\n");

    tecla("ctrl+q");
    EXPECT_EQ(host->esperar(10000), 0);
    EXPECT_EQ(temporal.read("host.err").find("assertion"), std::string::npos) << temporal.read("host.err");
}

TEST_F(Extremo, SinRunElEditorAvisaYSigue) {
    auto host = arrancar();
    const std::string error = ventana(host->pid(), "^Error$");
    ASSERT_FALSE(error.empty());
    enfocar(error);
    tecla("Return");
    EXPECT_FALSE(ventana(host->pid(), "^Anfitrion").empty());
    enfocar(ventana(host->pid(), "^Anfitrion"));
    tecla("ctrl+q");
    EXPECT_EQ(host->esperar(10000), 0);
    EXPECT_EQ(temporal.read("host.err").find("assertion"), std::string::npos) << temporal.read("host.err");
}

TEST_F(Extremo, FormatoBuscarYReemplazarOpcionesYConmutadores) {
    std::filesystem::create_symlink(builtProgram("runtime"), carpeta + "run");
    const std::string config = temporal.folder() + "home/.EditorQx";
    auto host = arrancar();
    std::string principal = ventana(host->pid(), "^Anfitrion");
    ASSERT_FALSE(principal.empty());
    enfocar(principal);
    tecla("ctrl+shift+l");
    std::string editor = ventana(host->pid(), "^Editor de script: Libro$");
    ASSERT_FALSE(editor.empty());

    // "Opciones del editor" accepted on a fresh store: what the dialog shows is stored.
    enfocar(editor);
    tecla("alt+h");
    tecla("Return");
    const std::string opciones = ventana(host->pid(), "^Opciones del editor$");
    ASSERT_FALSE(opciones.empty());
    const std::array<int, 4> g = geometria(opciones);
    // "Aceptar" is the first of the three buttons centred along the lower edge.
    xdotool({"mousemove", std::to_string(g[0] + g[2] / 2 - 90), std::to_string(g[1] + g[3] - 22), "click", "1"});
    ASSERT_TRUE(sinVentana(host->pid(), "^Opciones del editor$"));
    const std::string guardado = temporal.read("home/.EditorQx");
    for (const char *linea : {"Rojolineacursor=190\nVerdelineacursor=255\nAzullineacursor=255\nRojocad=200\n",
                              "Regfonttype=Comic Sans MS\nRegfontsize=10\n", "Rojopalres=150\nVerdepalres=0\n"})
        EXPECT_NE(guardado.find(linea), std::string::npos) << linea << " in " << guardado;

    // Ctrl-A opens a script, Ctrl-Shift-F formats it.
    temporal.write("formato.zs", "sub a()\nif x then\ny = 1\nelse\ny = 2\nend if\nend sub\n");
    enfocar(editor);
    tecla("ctrl+a");
    elegirFichero(host->pid(), "Abrir Script", temporal.folder() + "formato.zs");
    enfocar(editor);
    tecla("ctrl+shift+f");

    // The "y" of line 3 selected, Ctrl-B: the dialog with it in the find box.
    tecla("ctrl+Home");
    tecla("Down");
    tecla("Down");
    tecla("Home");
    tecla("shift+Right");
    tecla("ctrl+b");
    const std::string dialogo = ventana(host->pid(), "^Buscar y reemplazar$");
    ASSERT_FALSE(dialogo.empty());
    enfocar(dialogo);
    tecla("shift+Tab");  // the replace box
    escribir("valor");
    tecla("alt+e");  // R&eemplazar Todo
    std::string aviso = ventana(host->pid(), "^Reemplazar todo$");
    ASSERT_FALSE(aviso.empty());
    enfocar(aviso);
    tecla("Return");
    ASSERT_TRUE(sinVentana(host->pid(), "^Reemplazar todo$"));

    // Escape hides the dialog. The second "valor" selected, Ctrl-B again: "&Reemplazar" puts
    // "w" in its place and selects the next match.
    enfocar(dialogo);
    tecla("Escape");
    ASSERT_TRUE(sinVentana(host->pid(), "^Buscar y reemplazar$"));
    enfocar(editor);
    tecla("ctrl+Home");
    for (int i = 0; i < 4; ++i) tecla("Down");
    tecla("Home");
    for (int i = 0; i < 5; ++i) tecla("shift+Right");
    tecla("ctrl+b");
    std::string otro = ventana(host->pid(), "^Buscar y reemplazar$");
    ASSERT_FALSE(otro.empty());
    enfocar(otro);
    tecla("shift+Tab");
    escribir("w");
    tecla("alt+r");
    tecla("Escape");
    ASSERT_TRUE(sinVentana(host->pid(), "^Buscar y reemplazar$"));

    // An empty find box with a replacement ends at once with "0 reemplazos realizados.".
    enfocar(editor);
    tecla("Right");
    tecla("ctrl+b");
    otro = ventana(host->pid(), "^Buscar y reemplazar$");
    ASSERT_FALSE(otro.empty());
    enfocar(otro);
    tecla("shift+Tab");
    escribir("x");
    tecla("alt+e");
    aviso = ventana(host->pid(), "^Reemplazar todo$");
    ASSERT_FALSE(aviso.empty());
    enfocar(aviso);
    tecla("Return");
    enfocar(otro);
    tecla("alt+c");
    ASSERT_TRUE(sinVentana(host->pid(), "^Buscar y reemplazar$"));

    enfocar(editor);
    tecla("ctrl+g");
    elegirFichero(host->pid(), "Guardar script", temporal.folder() + "resultado.zs");
    EXPECT_EQ(temporal.read("resultado.zs"),
              "sub a()\n    if x then\n        valor = 1\n    else\n        w = 2\n    end if\nend sub\n");

    // "&Ver": line numbers, then autocompletion, off; each writes its one key.
    enfocar(editor);
    tecla("alt+v");
    tecla("Down");
    tecla("Down");
    tecla("Return");
    EXPECT_NE(temporal.read("home/.EditorQx").find("OpcNumDeLinea=0"), std::string::npos);
    EXPECT_EQ(temporal.read("home/.EditorQx").find("OpcAutocompletar=0"), std::string::npos);
    tecla("alt+v");
    tecla("Down");
    tecla("Down");
    tecla("Down");
    tecla("Return");
    EXPECT_NE(temporal.read("home/.EditorQx").find("OpcAutocompletar=0"), std::string::npos);

    // A restart brings them back: no line-number margin.
    enfocar(principal);
    tecla("ctrl+q");
    ASSERT_EQ(host->esperar(10000), 0);
    host = arrancar();
    principal = ventana(host->pid(), "^Anfitrion");
    ASSERT_FALSE(principal.empty());
    enfocar(principal);
    tecla("ctrl+shift+l");
    editor = ventana(host->pid(), "^Editor de script: Libro$");
    ASSERT_FALSE(editor.empty());
    // 24 pixels in: inside the 30-pixel line-number margin, or, without it, past the control's
    // 16-pixel symbol margin in the white of the text (once the window is placed and painted).
    std::array<int, 4> e{};
    esperarHasta(
        [&] {
            e = geometria(editor);
            return pixelPantalla(wxPoint(e[0] + 24, e[1] + e[3] / 2)) == *wxWHITE;
        },
        5000);
    const wxColour c = pixelPantalla(wxPoint(e[0] + 24, e[1] + e[3] / 2));
    EXPECT_EQ(c, *wxWHITE) << c.GetAsString().utf8_str().data();
    enfocar(principal);
    tecla("ctrl+q");
    EXPECT_EQ(host->esperar(10000), 0);
    EXPECT_EQ(temporal.read("host.err").find("assertion"), std::string::npos) << temporal.read("host.err");
}
