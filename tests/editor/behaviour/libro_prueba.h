// A small book for the behaviour editor's tests, and the main window's side over it.
#pragma once

#include <string>

#include "book/registro_libro.h"
#include "editor/behaviour/modelo_comportamiento.h"

// Page "portada" holds, in order: boton1, boton2 (buttons), lista1 (list), texto1
// (multi-line text), reloj1 (timer), poligono1 (polygon), grupo1 (group); page "fin" none.
inline void llenarLibroPrueba(RegistroLibro &libro) {
    libro.estNombre("prueba");
    libro.estDimensiones(640, 480);
    RegistroPagina *portada = libro.agregarPagina();
    libro.estNombrePagina(portada, "portada");
    RegistroPagina *fin = libro.agregarPagina();
    libro.estNombrePagina(fin, "fin");
    const struct {
        const char *nombre;
        int tipo;
    } objetos[] = {{"boton1", TIPO_BOTON}, {"boton2", TIPO_BOTON}, {"lista1", TIPO_LISTA},
                   {"texto1", TIPO_TEXTO}, {"reloj1", TIPO_RELOJ}, {"poligono1", TIPO_POLIGONO},
                   {"grupo1", TIPO_GRUPO}};
    int y = 10;
    for (const auto &o : objetos) {
        RegistroObjeto *r = libro.crearObjeto(portada);
        libro.estTipoObjeto(r, o.tipo);
        libro.iniciarObjeto(r, 10, y, 80, 30);
        libro.estNombreObjeto(portada, r, o.nombre);
        y += 40;
    }
}

struct AnfitrionPrueba : AnfitrionComportamiento {
    RegistroLibro *libro = nullptr;
    RegistroPagina *pagina = nullptr;
    RegistroObjeto *objeto = nullptr;
    bool modificado = false;
    int marcas = 0;  // calls of estModificado(true)
    std::string carpeta;

    RegistroLibro *libroAbierto() override { return libro; }
    RegistroPagina *paginaActual() override { return pagina; }
    RegistroObjeto *objetoActual() override { return objeto; }
    void estModificado(bool m) override {
        modificado = m;
        if (m) ++marcas;
    }
    std::string carpetaAplicacion() override { return carpeta; }
};
