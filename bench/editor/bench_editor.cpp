// Times the editor's shell. Prints one line per case, the median of the runs:
// - the start of the real editor until its main window is on the screen, against a bare
//   frame of the toolkit started the same way (this program with the argument "marco");
// - a change of editor state as every selection makes it (menus and main toolbar);
// - centring the canvas for a page of 1600 x 1200 pixels.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "bench/medida.h"
#include "editor/common/estado_editor.h"
#include "editor/common/ids_comandos.h"
#include "editor/shell/ventana_principal.h"
#include "player/proyector.h"

extern char **environ;

namespace {

using medida::mediana;
using medida::medir;
using medida::procesar;
using medida::Reloj;

// Starts the program and waits until a window of that title is mapped on the screen; the
// milliseconds from the start, -1 when none came within 20 s. The program is then ended.
double hastaVentana(const std::vector<std::string> &argumentos, const char *titulo) {
    Display *d = XOpenDisplay(nullptr);
    if (!d) return -1;
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
    std::vector<char *> argv;
    for (const std::string &a : argumentos) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const auto t0 = Reloj::now();
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        XCloseDisplay(d);
        return -1;
    }
    double ms = -1;
    while (ms < 0 && Reloj::now() - t0 < std::chrono::seconds(20)) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type != MapNotify) continue;
        char *nombre = nullptr;
        if (XFetchName(d, e.xmap.window, &nombre) && nombre) {
            if (std::strcmp(nombre, titulo) == 0)
                ms = std::chrono::duration<double, std::milli>(Reloj::now() - t0).count();
            XFree(nombre);
        }
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(d);
    return ms;
}

// The bare frame the editor's start is compared with.
class Marco : public wxApp {
public:
    bool OnInit() override {
        auto *f = new wxFrame(nullptr, wxID_ANY, wxASCII_STR("Marco"), wxPoint(100, 100), wxSize(800, 600));
        f->Show();
        return true;
    }
};

}  // namespace

int main(int argc, char **argv) {
    if (argc > 1 && std::strcmp(argv[1], "marco") == 0) {
        wxApp::SetInstance(new Marco);
        return wxEntry(argc, argv);
    }
    const int veces = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;

    std::vector<double> editor, marco;
    char propio[4096];
    const ssize_t n = readlink("/proc/self/exe", propio, sizeof propio - 1);
    const std::string yo = n > 0 ? std::string(propio, static_cast<size_t>(n)) : std::string(argv[0]);
    for (int i = 0; i < veces; ++i) {
        marco.push_back(hastaVentana({yo, "marco"}, "Marco"));
        editor.push_back(hastaVentana({std::string(TARVO_EDITOR_DIR) + "/editor"}, "Tarvo"));
    }
    const double e = mediana(editor), m = mediana(marco);
    std::printf("%-58s %9.3f ms (median of %d)\n", "start to the visible main window: editor", e, veces);
    std::printf("%-58s %9.3f ms (median of %d)\n", "start to the visible main window: bare frame", m, veces);
    std::printf("%-58s %9.3f ms\n", "  the editor above the bare frame", e - m);

    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) return 1;
    wxInitAllImageHandlers();
    wxGUIEventLoop bucle;
    wxEventLoopBase::SetActive(&bucle);
    carpetaAplicacion = std::string(TARVO_EDITOR_DIR) + "/";
    auto *v = new VentanaPrincipal(wxASCII_STR("Tarvo"), wxPoint(0, 0), wxSize(1000, 740));
    v->Show();
    procesar();

    bool pagina = true;
    medir("a change of state (actualizarMenus + actualizarHerramientas)", veces, 200, [&] {
        pagina = !pagina;
        v->actualizarMenus(pagina ? ESTADO_PAGINA : ESTADO_OBJETO);
        v->actualizarHerramientas(pagina ? HERRAMIENTAS_PAGINA : HERRAMIENTAS_OBJETO);
    });
    v->lienzo->Show();
    // Every other time from a canvas of another size, as after opening another book.
    bool grande = true;
    medir("centrarProyector, a page of 1600 x 1200 (from 1580 x 1180)", veces, 200, [&] {
        grande = !grande;
        v->estado.anchoPagina = grande ? 1600 : 1580;
        v->estado.altoPagina = grande ? 1200 : 1180;
        v->centrarProyector();
    });

    v->Destroy();
    procesar();
    wxEventLoopBase::SetActive(nullptr);
    wxEntryCleanup();
    return 0;
}
