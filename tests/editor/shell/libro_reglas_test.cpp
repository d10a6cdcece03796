// The rules of the editor's book commands without a window: the name and number checks,
// the explorer's keys and drops, and what stops Save as.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book/registro_libro.h"
#include "editor/editing/copia_runtime.h"
#include "editor/editing/exportacion.h"
#include "editor/shell/guardado.h"
#include "editor/shell/reglas_explorador.h"
#include "engine/text.h"
#include "tests/support/temp_folder.h"

namespace {

// A page key has no object number after the underscore and reads back as object 0; an unknown key
// gives page 0. Zero can mean none because pages and objects count from 1.
TEST(Explorador, KeysReadBack) {
    EXPECT_EQ(clavePagina(3), "3_");
    EXPECT_EQ(claveObjeto(3, 12), "3_12");
    const ClaveNodo libro = leerClave("root"), pagina = leerClave("3_"), objeto = leerClave("3_12"), nada = leerClave("x");
    EXPECT_TRUE(libro.libro);
    EXPECT_EQ(std::make_pair(pagina.pagina, pagina.objeto), std::make_pair(3, 0));
    EXPECT_EQ(std::make_pair(objeto.pagina, objeto.objeto), std::make_pair(3, 12));
    EXPECT_FALSE(nada.libro);
    EXPECT_EQ(nada.pagina, 0);
    EXPECT_EQ(iconoTipo(TIPO_BOTON), 2);
    EXPECT_EQ(iconoTipo(TIPO_RELOJ), 12);
    EXPECT_EQ(iconoTipo(TIPO_GRUPO), 0);
}

// A book of four pages "p1".."p4"; p1 holds objects "a", "b", "c", p3 holds "a".
class Soltar : public ::testing::Test {
protected:
    RegistroLibro libro;
    void SetUp() override {
        for (int i = 1; i <= 4; ++i) libro.estNombrePagina(libro.agregarPagina(), std::string("p").append(std::to_string(i)).c_str());
        for (const char *n : {"a", "b", "c"}) objeto(libro.obtPagina(1), n);
        objeto(libro.obtPagina(3), "a");
    }
    void objeto(RegistroPagina *p, const char *nombre) {
        RegistroObjeto *o = libro.crearObjeto(p);
        libro.estNombreObjeto(p, o, nombre);
    }
    // Each name is followed by a space, so the expected strings end in one too.
    std::string paginas() const {
        std::string r;
        for (int i = 1; i <= libro.obtCantidadPaginas(); ++i) r += std::string(libro.obtPagina(i)->nombre.c_str()) + " ";
        return r;
    }
    std::string objetos(int p) const {
        std::string r;
        const RegistroPagina *pagina = libro.obtPagina(p);
        for (int i = 1; i <= libro.obtCantidadObjetos(pagina); ++i)
            r += std::string(libro.obtObjeto(pagina, i)->nombre.c_str()) + " ";
        return r;
    }
    // The four texts are the dragged label, the target's key, its label and its parent's label.
    // The two pointers are the dragged records, with objeto null when a page is dragged.
    ResultadoSoltar soltar(const std::string &arrastrada, const std::string &clave, const std::string &destino,
                           const std::string &padre, RegistroPagina *pagina, RegistroObjeto *objeto) {
        return soltarNodo(libro, Soltado{arrastrada, clave, destino, padre}, pagina, objeto);
    }
};

TEST_F(Soltar, PagesTakeTheTargetsPlace) {
    // Page p1 goes to position 3 and the pages before it close up: p1 p2 p3 p4 becomes p2 p3 p1
    // p4. Moving p4 up to position 2 then pushes p3 and p1 down.
    EXPECT_TRUE(soltar("p1", "3_", "p3", "libro", libro.obtPagina(1), nullptr).modificado);
    EXPECT_EQ(paginas(), "p2 p3 p1 p4 ");
    soltar("p4", "2_", "p3", "libro", libro.obtPagina(4), nullptr);
    EXPECT_EQ(paginas(), "p2 p4 p3 p1 ");
    // Onto the book node, or a page onto an object: nothing moves, nothing is marked.
    EXPECT_FALSE(soltar("p2", "root", "libro", "", libro.obtPagina(1), nullptr).modificado);
    // Keys follow the current order: p3 is back at position 3, so 3_1 is its object a.
    EXPECT_FALSE(soltar("p2", "3_1", "a", "p3", libro.obtPagina(1), nullptr).modificado);
    EXPECT_EQ(paginas(), "p2 p4 p3 p1 ");
}

TEST_F(Soltar, ObjectsMoveBetweenAndWithinPages) {
    RegistroPagina *p1 = libro.obtPagina(1), *p2 = libro.obtPagina(2);
    // Onto a page: its first object, and that page becomes current.
    ResultadoSoltar r = soltar("b", "2_", "p2", "libro", p1, libro.obtObjeto(p1, 2));
    EXPECT_TRUE(r.modificado);
    EXPECT_EQ(objetos(1), "a c ");
    EXPECT_EQ(objetos(2), "b ");
    EXPECT_EQ(r.paginaActual, p2);
    EXPECT_EQ(r.objetoActual, libro.obtObjeto(p2, 1));
    // A clash of names: nothing moves, yet the book is marked modified.
    r = soltar("a", "3_", "p3", "libro", p1, libro.obtObjeto(p1, 1));
    EXPECT_TRUE(r.modificado);
    EXPECT_EQ(objetos(1), "a c ");
    EXPECT_EQ(objetos(3), "a ");
    // Within a page: only the order changes.
    r = soltar("c", "1_1", "a", "p1", p1, libro.obtObjeto(p1, 2));
    // With b gone, c is object 2 of p1; dropped on 1_1 it takes place 1, pushes a to 2 and becomes
    // the current object.
    EXPECT_EQ(objetos(1), "c a ");
    EXPECT_EQ(r.objetoActual, libro.obtObjeto(p1, 1));
}

TEST(GuardarComo, RefusesAFolderHoldingFilesOfTheBook) {
    RegistroLibro libro;
    libro.estNombre("Cuento");
    libro.estNombrePagina(libro.agregarPagina(), "portada");
    libro.estNombrePagina(libro.agregarPagina(), "final");
    // The file name is the book's name in lower case plus the extension.
    EXPECT_EQ(ficheroLibro(libro), "cuento.qbk");
    TempFolder vacia, otroLibro, mismo;
    EXPECT_EQ(conflictoGuardarComo(vacia.folder(), libro), "");
    otroLibro.write("otro.qbk", "x");
    otroLibro.write("final", "x");
    // Another book's .qbk file is no obstacle, but a file named like the page "final" is. The
    // check returns the clashing name, and an empty text when there is no clash.
    EXPECT_EQ(conflictoGuardarComo(otroLibro.folder(), libro), "final");
    mismo.write("cuento.qbk", "x");
    EXPECT_EQ(conflictoGuardarComo(mismo.folder(), libro), "cuento.qbk");
    // A folder that does not exist is refused too, reported under the book's file name.
    EXPECT_EQ(conflictoGuardarComo(vacia.folder() + "no/existe/", libro), "cuento.qbk");
    EXPECT_EQ(conSeparador(carpetaDeRuta("/a/b/c.qbk")), "/a/b/");
    // A bare file name has no folder part, and the empty text must stay empty: adding a separator
    // would turn it into the root folder.
    EXPECT_EQ(conSeparador(carpetaDeRuta("c.qbk")), "");
}

}  // namespace
