// The main window's views follow its session's change sink (Xvfb): a change of the page on
// the canvas builds that page again from its records, a change of another page leaves the
// canvas alone, and a change of the book rebuilds the explorer once the event has returned.
#include <gtest/gtest.h>

#include <string>

#include "book/cambios.h"
#include "book/registro_libro.h"
#include "editor/shell/explorador.h"
#include "player/objeto.h"
#include "player/proyector.h"
#include "player/texto_wx.h"
#include "tests/editor/shell/wx/libro_abierto.h"

namespace {

class CambiosVentana : public LibroAbiertoPrueba {
protected:
    RegistroLibro &libro() { return v->sesion.libro(); }
    void comunicar(const Cambio &c) { v->sesion.cambios().comunicar(c); }
};

TEST_F(CambiosVentana, TheCanvasAndTheExplorerShowWhatTheSinkSaysChanged) {
    ASSERT_TRUE(v->estado.libroAbierto);
    RegistroPagina *portada = libro().obtPagina(1);
    ASSERT_EQ(v->estado.paginaActual, portada);
    RegistroPagina *otra = libro().obtPagina(2);
    ASSERT_NE(otra, nullptr);
    RegistroObjeto *boton = libro().obtObjeto(portada, 1);
    ASSERT_NE(boton, nullptr);
    ASSERT_NE(v->lienzo->obtObjeto(1), nullptr);
    EXPECT_EQ(v->lienzo->obtPosicionObjeto(v->lienzo->obtObjeto(1)), wxPoint(10, 20));

    // The record moves; the canvas learns it only from the sink.
    libro().estPosicionObjeto(boton, 70, 80);
    const uint64_t limpiezas = v->lienzo->limpiezas();
    comunicar(Cambio::dePagina(otra));
    comunicar(Cambio::deObjeto(otra, libro().obtObjeto(otra, 1)));
    EXPECT_EQ(v->lienzo->limpiezas(), limpiezas);
    EXPECT_EQ(v->lienzo->obtPosicionObjeto(v->lienzo->obtObjeto(1)), wxPoint(10, 20));
    comunicar(Cambio::deObjeto(portada, boton));
    EXPECT_EQ(v->lienzo->limpiezas(), limpiezas + 1);
    ASSERT_NE(v->lienzo->obtObjeto(1), nullptr);
    EXPECT_EQ(v->lienzo->obtObjeto(1)->registro, boton);
    EXPECT_EQ(v->lienzo->obtPosicionObjeto(v->lienzo->obtObjeto(1)), wxPoint(70, 80));

    // A renamed page shows in the tree once the change's event has returned.
    libro().estNombrePagina(otra, "otra");
    comunicar(Cambio::deLibro());
    ExploradorLibro &t = *v->explorador;
    ASSERT_GE(t.nodos.size(), 3u);
    EXPECT_NE(deWx(t.GetItemText(t.nodos[2].nodo)), "otra");
    esperarQue([&] { return t.nodos.size() >= 3 && deWx(t.GetItemText(t.nodos[2].nodo)) == "otra"; });
    ASSERT_GE(t.nodos.size(), 3u);
    EXPECT_EQ(deWx(t.GetItemText(t.nodos[2].nodo)), "otra");
    EXPECT_EQ(v->estado.paginaActual, portada);
}

}  // namespace
