// The tables of cases of the kinds' builtins: each case calls one builtin on a fresh object
// of a page of the tests' own (tests/objects/pagina.h) and checks what it answers, the state
// it leaves, what the object's window side was asked and the events raised, in order.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "book/registros.h"
#include "tests/objects/pagina.h"

using builtins::Arg;

inline std::string color(RegistroColor c) {
    return std::to_string(c.rojo) + "," + std::to_string(c.verde) + "," + std::to_string(c.azul);
}

inline std::string fuente(const RegistroFuente &f) {
    return std::to_string(f.puntos) + "/" + std::to_string(f.estilo) + "/" + std::to_string(f.peso) + "/" +
           std::to_string(f.subrayado) + "/" + f.cara.c_str();
}

// One builtin called on a fresh object named "o": its arguments after the name, what it
// answers, the object's state afterwards and, in order, what its window side was asked and
// the events raised.
struct Caso {
    const char *builtin;
    std::vector<Arg> args;
    std::string respuesta;
    std::string estado;
    std::string trazas;
};

// A recording window side of a kind shown by a control: what it is asked about the object on
// the page, noted; the kind's own side (Lado, objects/control.h) is left to the test.
template <class Lado>
class LadoControlAnotado : public Lado {
public:
    explicit LadoControlAnotado(Pagina &p) : p_(p) {}
    void mostrarActivo(bool a) override { p_.anotar(a ? "activo" : "inactivo"); }
    void mostrarVisible(bool v) override { p_.anotar(v ? "visible" : "oculto"); }
    void dimensionar() override { p_.anotar("dimensionar"); }
    void redibujar() override { p_.anotar("redibujar"); }
    void destruir() override { p_.anotar("destruir"); }

protected:
    Pagina &p_;
};

class CasosDeTipos : public cells::StackTest {
protected:
    // A new object of kind T with its recording window side (made with the page, and the
    // object when it takes it), its events on.
    template <class T, class Lado, class... Args>
    T &nuevo(Args &&...args) {
        auto *o = new T(pagina, std::forward<Args>(args)...);
        if constexpr (std::is_constructible_v<Lado, Pagina &, T &>)
            o->lado = std::make_unique<Lado>(pagina, *o);
        else
            o->lado = std::make_unique<Lado>(pagina);
        o->eventosActivos = 1;
        return *o;
    }

    // Runs each case on a new object made by `crear`, described by `describir`.
    template <class T>
    void probar(const std::vector<Caso> &casos, const std::function<T &()> &crear,
                const std::function<std::string(const T &)> &describir) {
        for (const Caso &c : casos) {
            pagina.objetos.clear();
            T &o = crear();
            pagina.trazasNuevas();
            std::vector<Arg> args{"o"};
            args.insert(args.end(), c.args.begin(), c.args.end());
            EXPECT_EQ(llamar(c.builtin, args), c.respuesta) << c.builtin;
            EXPECT_EQ(describir(o), c.estado) << c.builtin;
            EXPECT_EQ(pagina.trazasNuevas(), c.trazas) << c.builtin;
        }
    }

    Pagina pagina;
};
