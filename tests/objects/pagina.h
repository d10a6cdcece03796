// A page of the tests' own (player/escena.h) on which the kinds' state lives with no
// display: the list of objects, the groups' origins, the named events raised and what the
// objects' window sides were asked, each noted as one line of `trazas`.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/builtin_table.h"
#include "engine/stack.h"
#include "player/escena.h"
#include "player/objeto.h"
#include "tests/engine/builtin_call.h"

class Pagina : public Escena {
public:
    Pagina() { escenaActual = this; }
    ~Pagina() override {
        escenaActual = nullptr;
        for (auto &o : objetos) o->vivo = 0;
    }

    int agregarObjeto(Objeto *o) override {
        objetos.emplace_back(o);
        origenes[o] = origenNuevo_;
        return static_cast<int>(objetos.size());
    }
    Objeto *obtObjeto(int n) const override {
        return n >= 1 && n <= obtNumObjetos() ? objetos[static_cast<size_t>(n - 1)].get() : nullptr;
    }
    int obtNumObjetos() const override { return static_cast<int>(objetos.size()); }
    uint64_t limpiezas() const override { return 0; }
    GrupoPropio nuevoGrupo(int x, int y) override {
        origenNuevo_ = {x, y};
        return GrupoPropio(nullptr, [](Grupo *) {});
    }
    void moverGrupo(Objeto &o, int x, int y) override {
        origenes[&o] = {x, y};
        anotar(o.nombre + " a " + std::to_string(x) + "," + std::to_string(y));
    }
    Coordenada origenGrupo(const Objeto &o) const override { return origenes.at(&o); }
    void dispararEvento(intptr_t, int codigo, const DatosEvento *) override {
        anotar("evento " + std::to_string(codigo));
    }
    void estPunteroPagina() override { anotar("puntero de la pagina"); }
    void estPuntero(int32_t numero, const std::string &fichero) override {
        anotar("puntero " + std::to_string(numero) + fichero);
    }
    // As the text measurer: a font of no size cannot be made.
    bool fuenteValida(const RegistroFuente &f) override { return f.puntos >= 1; }

    void anotar(const std::string &linea) { trazas.push_back(linea); }
    // The lines noted since the last call, joined by "; ".
    std::string trazasNuevas() {
        std::string t;
        for (const std::string &l : trazas) t += (t.empty() ? "" : "; ") + l;
        trazas.clear();
        return t;
    }

    std::vector<std::unique_ptr<Objeto>> objetos;
    std::map<const Objeto *, Coordenada> origenes;
    std::vector<std::string> trazas;

private:
    Coordenada origenNuevo_;
};

// Runs a builtin as the engine does, at the top level (no running script object): the
// arguments pushed first to last; what it answers, each cell as text ("" for none).
inline std::string llamar(const char *nombre, const std::vector<builtins::Arg> &args) {
    const int fila = wBuiltinFind(nombre);
    if (fila < 0) return "<sin rutina>";
    const int32_t base = wStackHeight();
    for (const builtins::Arg &a : args) a.push();
    wFrame marco{};
    marco.argc = static_cast<int32_t>(args.size());
    wCurrentFrame = &marco;
    wBuiltinTable[fila].routine();
    wCurrentFrame = nullptr;
    std::string r;
    for (int32_t i = base; i < wStackHeight(); ++i) {
        // Appended in two steps: GCC 12's optimiser warns of a false overlap in "" + text.
        if (!r.empty()) r += ' ';
        r += cells::text(wStackPeek(wStackHeight() - 1 - i), 1);
    }
    wStackSettle(base, 0);
    return r;
}
