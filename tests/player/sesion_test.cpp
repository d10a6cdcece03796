// The session without a window: its navigator moves the view connected to it and goes with
// that view, and its change sink reaches the receiver the program connected, one sink per
// session.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/symbol.h"
#include "player/sesion.h"

namespace {

// A view that counts its clearings and the events raised on it.
class VistaContada : public VistaPaginas {
public:
    uint64_t cuentaLimpiezas = 0;
    int eventos = 0;

    void limpiar(bool) override { ++cuentaLimpiezas; }
    uint64_t limpiezas() const override { return cuentaLimpiezas; }
    void cursorEspera(bool) override {}
    int crearObjeto(RegistroPagina *, RegistroObjeto *, int) override { return 0; }
    bool cargarFondo(const char *) override { return false; }
    void fondoBlanco() override {}
    void refrescar() override {}
    void colocarObjeto(int, int32_t, int32_t) override {}
    void fondoDePagina(const RegistroPagina *) override {}
    void iniciarTransicion(int, const RegistroPagina *, const RegistroPagina *, int, int, const DatosEvento *) override {}
    void detenerTransicion() override {}
    void dispararEvento(intptr_t, int, const DatosEvento *) override { ++eventos; }
};

class SesionLibro : public ::testing::Test {
protected:
    void SetUp() override {
        RegistroPagina *p = sesion.libro().agregarPagina();
        sesion.libro().estNombrePagina(p, "portada");
    }
    void TearDown() override { wSymbolSetPage(""); }

    Sesion sesion;
};

TEST_F(SesionLibro, TheNavigatorMovesTheConnectedViewAndGoesWithIt) {
    EXPECT_FALSE(sesion.hayVista());
    VistaContada primera, segunda;
    sesion.conectarVista(primera);
    ASSERT_TRUE(sesion.hayVista());
    EXPECT_EQ(sesion.navegador().irAPagina(1, 1, 0, 1), 1);
    EXPECT_EQ(primera.cuentaLimpiezas, 1u);
    EXPECT_FALSE(sesion.navegador().primeraNavegacion());

    // A view that is not the connected one leaves the navigator alone.
    sesion.desconectarVista(segunda);
    ASSERT_TRUE(sesion.hayVista());
    EXPECT_FALSE(sesion.navegador().primeraNavegacion());

    // A new view gets a navigator of its own, at its first navigation again, on the same book.
    sesion.conectarVista(segunda);
    EXPECT_TRUE(sesion.navegador().primeraNavegacion());
    EXPECT_EQ(sesion.navegador().irAPagina(1, 1, 0, 1), 1);
    EXPECT_EQ(segunda.cuentaLimpiezas, 1u);
    EXPECT_EQ(primera.cuentaLimpiezas, 1u);

    sesion.desconectarVista(segunda);
    EXPECT_FALSE(sesion.hayVista());
    EXPECT_EQ(sesion.libro().obtCantidadPaginas(), 1);
}

TEST_F(SesionLibro, ChangesReachTheReceiverOfTheirOwnSessionOnly) {
    // Nothing connected: a change is dropped.
    RegistroPagina *p = sesion.libro().obtPagina(1);
    RegistroObjeto *o = sesion.libro().crearObjeto(p);
    sesion.cambios().comunicar(Cambio::deLibro());

    std::vector<std::string> vistos;
    auto receptor = [&vistos](const char *quien) {
        return [&vistos, quien](const Cambio &c) {
            const char *clase = c.clase == ClaseCambio::Libro ? "libro" : c.clase == ClaseCambio::Pagina ? "pagina" : "objeto";
            // Appended, not " " + ...: GCC 12's optimiser warns of a false overlap there.
            std::string visto = std::string(quien) + " " + clase;
            if (c.pagina) (visto += ' ') += c.pagina->nombre.c_str();
            if (c.objeto) (visto += ' ') += c.objeto->nombre.c_str();
            vistos.push_back(visto);
        };
    };
    Sesion otra;
    EXPECT_FALSE(sesion.cambios().conectar(receptor("a")));
    otra.cambios().conectar(receptor("otra"));
    sesion.libro().estNombreObjeto(p, o, "boton1");
    for (const Cambio &c : {Cambio::deLibro(), Cambio::dePagina(p), Cambio::deObjeto(p, o)}) sesion.cambios().comunicar(c);
    EXPECT_EQ(vistos, (std::vector<std::string>{"a libro", "a pagina portada", "a objeto portada boton1"}));

    // Connecting another receiver hands back the one before, which can be put back; an
    // empty one disconnects.
    vistos.clear();
    ReceptorCambios anterior = sesion.cambios().conectar(receptor("b"));
    ASSERT_TRUE(anterior);
    sesion.cambios().comunicar(Cambio::dePagina(p));
    sesion.cambios().conectar(anterior);
    sesion.cambios().comunicar(Cambio::dePagina(p));
    sesion.cambios().conectar(nullptr);
    sesion.cambios().comunicar(Cambio::dePagina(p));
    otra.cambios().comunicar(Cambio::deLibro());
    EXPECT_EQ(vistos, (std::vector<std::string>{"b pagina portada", "a pagina portada", "otra libro"}));
}

}  // namespace
