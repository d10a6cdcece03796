// Object files (export and import) and the gallery's descriptions.
#include <gtest/gtest.h>

#include "book/mensajes.h"
#include "book/registro_libro.h"
#include "editor/editing/exportacion.h"
#include "editor/editing/galeria.h"
#include "engine/text.h"
#include "tests/support/temp_folder.h"

namespace {

// An image is exported from one folder to another and imported into a second book, which shows
// that the object file can travel with its resource.
TEST(Exportar, FicheroYRecursoJuntoAEl) {
    TempFolder origen, destino;
    const std::string sol = origen.write("img/sol.png", "PNG");
    RegistroLibro libro;
    RegistroPagina *p = libro.agregarPagina();
    RegistroObjeto *o = libro.crearObjeto(p);
    libro.estNombreObjeto(p, o, "foto1");
    libro.estTipoObjeto(o, TIPO_IMAGEN);
    libro.estImagen1Imagen(o, sol.c_str());
    const std::string ruta = destino / "foto1";
    ASSERT_TRUE(exportarObjetoAFichero(libro, p, 1, ruta, destino.folder()));
    const std::string texto = destino.read("foto1");
    // Searching backwards from position 0 can match nowhere but at the start, so this is a test of
    // the prefix.
    EXPECT_EQ(texto.rfind("<file>\n<objeto>\n#tipoobjeto\n0\n#nombre\n0\n", 0), 0u) << texto;
    // The ending is ten characters long, the line break included, and nothing follows it.
    EXPECT_EQ(texto.substr(texto.size() - 10), "\n<endfile>");
    // The object file names the image without its folder; the import puts the folder of the object
    // file before it again.
    EXPECT_NE(texto.find("#imagen1\nsol.png\n"), std::string::npos) << texto;
    EXPECT_EQ(destino.read("sol.png"), "PNG");
    // The book keeps its own path; an existing file is not replaced.
    EXPECT_STREQ(o->propiedadesDe<PropiedadesImagen>()->imagen1.c_str(), sol.c_str());
    EXPECT_FALSE(exportarObjetoAFichero(libro, p, 1, ruta, destino.folder()));
    EXPECT_EQ(destino.read("foto1"), texto);

    // Read back into another book: the name from the caller, the files beside the object file.
    RegistroLibro otro;
    RegistroPagina *q = otro.agregarPagina();
    RegistroObjeto *i = importarObjetoDeFichero(otro, q, ruta, "Foto2");
    ASSERT_NE(i, nullptr);
    EXPECT_STREQ(i->nombre.c_str(), "foto2");
    EXPECT_EQ(i->tipo, TIPO_IMAGEN);
    EXPECT_EQ(std::string(i->propiedadesDe<PropiedadesImagen>()->imagen1.c_str()), destino / "sol.png");
}

TEST(Exportar, FicheroQueNoEsDeObjeto) {
    TempFolder t;
    // The expected complaint is silenced. The checks that follow are EXPECTs, which go on after a
    // failure, so the earlier receiver is put back in either case.
    const ReceptorMensajes antes = conectarReceptorMensajes([](ClaseMensaje, const char *) {});
    RegistroLibro libro;
    RegistroPagina *p = libro.agregarPagina();
    EXPECT_EQ(importarObjetoDeFichero(libro, p, t.write("x", "hola\n"), "x"), nullptr);
    // A rejected file leaves no half-made object on the page.
    EXPECT_EQ(libro.obtCantidadObjetos(p), 0);
    conectarReceptorMensajes(antes);
}

TEST(Galeria, Descripciones) {
    // Of the preview's path the last part alone is kept, under a folder with the element's name:
    // "C:/img/b1.png" becomes "/boton1/b1.png".
    EXPECT_EQ(descripcionObjetoGaleria("boton1", TIPO_BOTON, "C:/img/b1.png"),
              "Botones\nboton1\n/boton1/b1.png\n/boton1/boton1\nobj\n");
    // Without a preview the third line is two blanks for an object, but empty for a page.
    EXPECT_EQ(descripcionObjetoGaleria("etiqueta1", TIPO_ETIQUETA, ""),
              "Etiquetas\netiqueta1\n  \n/etiqueta1/etiqueta1\nobj\n");
    EXPECT_EQ(descripcionPaginaGaleria("intro", "pagina2"), "Páginas\nintro\n\n/intro/pagina2\npag\n"_cp);
    // A description made on Windows, with fewer than five lines.
    const ElementoGaleria e = leerDescripcionGaleria("Botones\r\nb\r\n\\b\\b1.png\r\n");
    // Backslashes become slashes and the carriage return is dropped; the lines that are absent
    // leave their fields empty.
    EXPECT_EQ(e.vistaPrevia, "/b/b1.png");
    EXPECT_EQ(e.fichero, "");
    EXPECT_EQ(e.tipo, "");
}

// Of five entries three count: "d.txt" has another extension and "e.ini" is a folder. The elements
// come sorted although "b" was written first, and the two buttons give one category.
TEST(Galeria, ElementosYCategoriasEnOrden) {
    TempFolder g;
    g.write("b.ini", descripcionPaginaGaleria("b", "p"));
    g.write("a.ini", descripcionObjetoGaleria("a", TIPO_BOTON, "x.png"));
    g.write("c.ini", descripcionObjetoGaleria("c", TIPO_BOTON, "y.png"));
    g.write("d.txt", "Otra\n");
    std::filesystem::create_directory(g.path / "e.ini");
    const std::vector<ElementoGaleria> e = leerElementosGaleria(g.folder());
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].nombre, "a");
    EXPECT_EQ(categoriasGaleria(e), (std::vector<std::string>{"Botones", "Páginas"_cp}));
}

TEST(Galeria, TamanoDeVistaPrevia) {
    // Each side is limited by itself, without keeping the proportions: 300 by 100 in a space of
    // 150 by 146 gives 150 by 100, and a smaller picture is not enlarged.
    EXPECT_EQ(tamanoVistaPrevia(300, 100, 150, 146), (PuntoLienzo{150, 100}));
    EXPECT_EQ(tamanoVistaPrevia(100, 300, 150, 146), (PuntoLienzo{100, 146}));
    EXPECT_EQ(tamanoVistaPrevia(300, 300, 150, 146), (PuntoLienzo{150, 146}));
    EXPECT_EQ(tamanoVistaPrevia(20, 30, 150, 146), (PuntoLienzo{20, 30}));
}

}  // namespace
