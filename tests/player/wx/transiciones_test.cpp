// Page transitions on a real page view, tick by tick (no waiting for the timer), and pages
// drawn from their records.
#include <wx/image.h>

#include "engine/host.h"
#include "engine/symbol.h"
#include "book/registro_libro.h"
#include "player/dibujo_pagina.h"
#include "player/proyector.h"
#include "player/transicion.h"
#include "tests/player/wx/entorno.h"
#include "tests/player/wx/figura.h"
#include "tests/support/temp_folder.h"

namespace {

class Transiciones : public ConVista {
protected:
    void SetUp() override {
        ConVista::SetUp();
        if (!vista) return;
        modoProyecto = 1;
        paginaAnterior = wCurrentPage ? wCurrentPage : "";
        // A black page (a button as large as the view) and a white one.
        RegistroPagina *negra = pagina("negra");
        objeto(negra, TIPO_BOTON, "b", {200, 150, 400, 300})->propiedadesDe<PropiedadesBoton>()->caption = "";
        pagina("blanca");
    }
    void TearDown() override {
        modoProyecto = 0;
        wSymbolSetPage(paginaAnterior.c_str());
        ConVista::TearDown();
    }

    // The colours seen on a 9 x 9 grid of the picture: bit 1 black, bit 2 white.
    static int colores(const wxBitmap &b) {
        const wxImage i = b.ConvertToImage();
        int vistos = 0;
        for (int gy = 0; gy < 9; ++gy)
            for (int gx = 0; gx < 9; ++gx) {
                const int x = 20 + gx * 45, y = 10 + gy * 35;
                const int suma = i.GetRed(x, y) + i.GetGreen(x, y) + i.GetBlue(x, y);
                if (suma == 0) vistos |= 1;
                if (suma == 3 * 255) vistos |= 2;
            }
        return vistos;
    }

    RegistroPagina *pagina(const char *nombre) {
        RegistroPagina *p = sesion.libro().agregarPagina();
        sesion.libro().estNombrePagina(p, nombre);
        return p;
    }
    // A record of the kind at (x, y) of size (width, height).
    RegistroObjeto *objeto(RegistroPagina *p, int32_t tipo, const char *nombre, wxRect r) {
        RegistroLibro &libro = sesion.libro();
        RegistroObjeto *o = libro.crearObjeto(p);
        libro.estTipoObjeto(o, tipo);
        libro.estNombreObjeto(p, o, nombre);
        libro.estPosicionObjeto(o, r.x, r.y);
        libro.estDimensionesObjeto(o, r.width, r.height);
        return o;
    }

    std::string paginaAnterior;
};

// Every effect at every speed mixes the two pages on its way and ends on the new page,
// built, with its own objects.
TEST_F(Transiciones, EveryEffectAtEverySpeedEndsOnTheNewPage) {
    Navegador &nav = sesion.navegador();
    Ptransicion &t = vista->transicion();
    ASSERT_EQ(nav.irAPagina(1, 1, 0, 1), 1);
    int destino = 2;
    for (int efecto = 1; efecto <= 19; ++efecto)
        for (int velocidad = 0; velocidad <= 2; ++velocidad) {
            SCOPED_TRACE(testing::Message() << "effect " << efecto << " speed " << velocidad);
            ASSERT_EQ(nav.irAPagina(destino, 1, efecto, velocidad), 1);
            EXPECT_TRUE(t.enMarcha());
            EXPECT_EQ(vista->obtNumObjetos(), 0);  // the new page's objects come at the end
            int ticks = 0;
            bool mezcla = false;
            while (t.enMarcha() && ticks < 200) {
                t.avanzar();
                ++ticks;
                if (t.enMarcha() && t.cuadroVisible()) mezcla = mezcla || colores(*t.cuadroVisible()) == 3;
            }
            EXPECT_FALSE(t.enMarcha());
            EXPECT_TRUE(mezcla);
            EXPECT_EQ(t.cuadroVisible(), nullptr);
            EXPECT_EQ(vista->obtNumObjetos(), destino == 1 ? 1 : 0);
            EXPECT_EQ(colores(vista->componerPagina()), destino == 1 ? 1 : 2);
            destino = 3 - destino;
        }
}

// A page drawn from its records leaves its hidden objects out; the background lent by
// estfondopag has them.
TEST_F(Transiciones, HiddenObjectsAreDrawnOnlyInALentBackground) {
    TempFolder carpeta;
    wxImage roja(100, 60);
    roja.SetRGB(wxRect(0, 0, 100, 60), 255, 0, 0);
    const std::string fichero = carpeta.folder() + "roja.png";
    roja.SaveFile(wxString::FromUTF8(fichero.c_str()), wxBITMAP_TYPE_PNG);

    RegistroLibro &libro = sesion.libro();
    RegistroPagina *p = pagina("oculta");
    RegistroObjeto *imagen = objeto(p, TIPO_IMAGEN, "imagen", {200, 150, 100, 60});
    imagen->propiedadesDe<PropiedadesImagen>()->imagen1 = fichero.c_str();
    objeto(p, TIPO_VIDEO, "video", {20, 20, 30, 30});

    // Centred on its point: the corner at (150, 120). A video is black at its corner.
    wxImage i = dibujarPaginaEnBitmap(*vista, p).ConvertToImage();
    EXPECT_EQ(i.GetRed(150, 120), 255);
    EXPECT_EQ(i.GetGreen(150, 120), 0);
    EXPECT_EQ(i.GetGreen(149, 119), 255);
    EXPECT_EQ(i.GetRed(25, 25) + i.GetGreen(25, 25), 0);
    EXPECT_EQ(i.GetRed(15, 15), 255);

    libro.estVisibleObjeto(imagen, 0);
    i = dibujarPaginaEnBitmap(*vista, p).ConvertToImage();
    EXPECT_EQ(i.GetGreen(200, 150), 255);

    vista->crearFondoBlanco(400, 300);
    prestarFondoDePagina(*vista, "oculta");
    i = vista->obtBitmapFondo().ConvertToImage();
    EXPECT_EQ(i.GetSize(), wxSize(400, 300));
    EXPECT_EQ(i.GetGreen(200, 150), 0);  // hidden, yet lent
    EXPECT_EQ(i.GetGreen(25, 25), 255);  // no video in a lent background
    // A name of no page keeps the background as it was.
    prestarFondoDePagina(*vista, "OCULTA");
    EXPECT_EQ(vista->obtBitmapFondo().ConvertToImage().GetGreen(200, 150), 0);
}

}  // namespace
