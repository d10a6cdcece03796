// Speed of the script editor: what one typed character costs at the end of a long script,
// styling a long script from nothing, scanning a book's scripts, building the window, the
// auto-format, replace-all and the preferences dialog.
// Run under a display (bench/editor_script/run.sh starts one). Prints one line per measure.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "book/registro_libro.h"
#include "editor/script/anfitrion_script.h"
#include "editor/script/asistente_codigo.h"
#include "editor/script/bloques.h"
#include "editor/script/buscar_texto.h"
#include "editor/script/dial_pref.h"
#include "editor/script/editor_qx.h"
#include "editor/script/ventana_editor.h"

namespace {

using Reloj = std::chrono::steady_clock;

double ms(Reloj::time_point desde) { return std::chrono::duration<double, std::milli>(Reloj::now() - desde).count(); }

// A script of n lines as authors write them: routines with locals, conditions and loops.
std::string scriptLargo(int lineas) {
    std::string s;
    for (int i = 0; static_cast<int>(std::count(s.begin(), s.end(), '\n')) < lineas; ++i) {
        const std::string n = std::to_string(i);
        s += "sub rutina" + n + "(a, b)\n    dim total" + n + " = a + b ' suma\n    if total" + n +
             " > 10 then\n        print \"grande \" + str$(total" + n + ")\n    else\n        total" + n +
             " = abs(total" + n + " * 2)\n    end if\n    for i = 1 to 3\n        /* nada */\n    next\nend sub\n";
    }
    return s;
}

class Anfitrion : public AnfitrionScript {
public:
    RegistroLibro libro;
    RegistroPagina *pagina = nullptr;
    wxFrame *principal = nullptr;
    std::string carpeta;
    RegistroLibro *libroAbierto() override { return &libro; }
    RegistroPagina *paginaActual() override { return pagina; }
    RegistroObjeto *objetoActual() override { return nullptr; }
    void estModificado(bool) override {}
    std::string carpetaAplicacion() override { return carpeta; }
    wxWindow *ventanaPrincipal() override { return principal; }
    void mostrarAcercaDeEditor(wxWindow *) override {}
};

void paginaConObjetos(Anfitrion &a, int objetos) {
    a.pagina = a.libro.agregarPagina();
    a.libro.estNombrePagina(a.pagina, "portada");
    for (int k = 1; k <= objetos; ++k) {
        RegistroObjeto *o = a.libro.crearObjeto(a.pagina);
        a.libro.estTipoObjeto(o, TIPO_BOTON);
        a.libro.estNombreObjeto(a.pagina, o, ("boton" + std::to_string(k)).c_str());
        a.libro.estScriptObjeto(o, ("sub mouseclick_boton" + std::to_string(k) +
                                    "(par1)\n    dim b = zsobtobjeto(\"boton1\")\n    b.esttexto(\"x\")\nend sub\n").c_str());
    }
}

class Medidas : public wxApp {
public:
    bool OnInit() override {
        wxInitAllImageHandlers();
        carpeta_ = argc > 1 ? std::string(argv[1].utf8_str().data()) : std::string();
        if (carpeta_.empty() || carpeta_.back() != '/') carpeta_ += '/';

        Anfitrion a;
        a.principal = new wxFrame(nullptr, wxID_ANY, wxString::FromAscii("bench"));
        a.principal->Show();

        auto t = Reloj::now();
        a.carpeta = carpeta_;
        auto *v = new VentanaParaEditor(a.principal, a);
        std::printf("building the window (metadata run included): %.1f ms\n", ms(t));

        // Styling from nothing, without the control and through it.
        const std::string texto = scriptLargo(5000);
        t = Reloj::now();
        const DocumentoCodigo doc(texto, v->asistente().conjuntos);
        std::printf("styling 5000 lines, logic alone: %.1f ms\n", ms(t));
        v->Show();
        v->control()->SetText(wxString::FromUTF8(texto.c_str()));
        t = Reloj::now();
        v->control()->Colourise(0, -1);
        std::printf("styling 5000 lines in the control: %.1f ms\n", ms(t));

        // The scan of a 2,000-line book script and a page of 50 objects.
        a.libro.estScript(scriptLargo(2000).c_str());
        paginaConObjetos(a, 50);
        v->asistente().pagina = a.pagina;
        t = Reloj::now();
        v->asistente().reconstruir(&a.libro, true);
        std::printf("scanning a 2000-line book script and 50 objects: %.1f ms\n", ms(t));

        // Characters typed at the end of the 5,000-line script: the control's insertion and
        // styling, the window's handler (aids, local scope, completion triggers).
        v->control()->SetText(wxString::FromUTF8(texto.c_str()));
        v->control()->DocumentEnd();
        v->control()->Colourise(0, -1);  // what the first paint at the end of the text does
        wxTheApp->Yield();                // and the first update of the status bar and commands
        const std::string tecleo = "dim valor = abs(3)\nsub otra(x)\n    y = x\nend sub\n";
        std::vector<double> tiempos, manejador;
        for (char c : tecleo) {
            t = Reloj::now();
            v->control()->AddText(wxString(c));
            wxStyledTextEvent e(wxEVT_STC_CHARADDED, v->control()->GetId());
            e.SetKey(c);
            e.SetEventObject(v->control());
            const auto h = Reloj::now();
            v->control()->ProcessWindowEvent(e);
            manejador.push_back(ms(h));
            v->control()->Colourise(v->control()->PositionFromLine(v->control()->GetCurrentLine()), -1);
            if (v->control()->AutoCompActive()) v->control()->AutoCompCancel();
            tiempos.push_back(ms(t));
        }
        std::sort(tiempos.begin(), tiempos.end());
        std::sort(manejador.begin(), manejador.end());
        std::printf("one typed character at the end of 5000 lines: median %.2f ms, max %.2f ms (%zu characters)\n",
                    tiempos[tiempos.size() / 2], tiempos.back(), tiempos.size());
        std::printf("  of which the window's handler: median %.2f ms, max %.2f ms\n", manejador[manejador.size() / 2],
                    manejador.back());
        // Auto-format of a 5,000-line script, everything at column 0: the levels, then the lines.
        std::vector<std::string> lineas;
        {
            const std::string plano = scriptLargo(5000);
            size_t i = 0;
            while (i < plano.size()) {
                size_t fin = plano.find('\n', i);
                std::string l = plano.substr(i, fin - i);
                l.erase(0, l.find_first_not_of(' '));
                lineas.push_back(l);
                i = fin + 1;
            }
        }
        t = Reloj::now();
        const auto niveles = nivelesAutoformato(lineas);
        std::printf("auto-format levels of %zu lines: %.1f ms\n", niveles.size(), ms(t));
        std::string sinSangria;
        for (const std::string &l : lineas) (sinSangria += l) += '\n';
        v->control()->SetText(wxString::FromUTF8(sinSangria.c_str()));
        t = Reloj::now();
        v->ProcessCommand(ID_AUTOFORMATO);
        std::printf("auto-format command on %d lines (levels and line updates): %.1f ms\n", v->control()->GetLineCount(), ms(t));

        // Replace-all of 10,000 matches in a 5,000-line script, one pass.
        std::string pares;
        for (int i = 0; i < 5000; ++i) pares += "x = x + 1\n";
        v->control()->SetText(wxString::FromUTF8(pares.c_str()));
        TextoControl enControl(*v->control());
        t = Reloj::now();
        const int n = reemplazarTodo(enControl, "x", "valor", BUSCAR_PALABRA_COMPLETA);
        std::printf("replace-all of %d matches in 5000 lines: %.1f ms\n", n, ms(t));

        // The preferences dialog built (it reads the store) and applied (it writes it and the
        // window re-reads and re-applies it).
        t = Reloj::now();
        {
            DialPref d(v);
            std::printf("opening the preferences dialog: %.1f ms\n", ms(t));
            t = Reloj::now();
            d.aplicar();
            std::printf("applying the preferences: %.1f ms\n", ms(t));
        }

        v->control()->SetSavePoint();
        a.principal->Destroy();
        return false;
    }

private:
    std::string carpeta_;
};

}  // namespace

int main(int argc, char **argv) {
    wxApp::SetInstance(new Medidas());
    return wxEntry(argc, argv);
}
