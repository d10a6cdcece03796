// Copying a book's files into another folder (binding, export) and moving list entries,
// as library calls. Collecting into "datos" is driven through the model builtins by the
// script tests.
#include "book/recursos_libro.h"

#include <functional>

#include "tests/book/ficheros_prueba.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace prueba;

// A small book whose files lie in one temporary folder, with a second, empty folder as the copy
// target. SetUp makes the book folder both carpetaLibro and the working folder; tests that move to
// "/" do so to show which of the two a call relies on. portada points at a record owned by libro,
// so after libro.limpiar() it must be assigned again before use.
struct Recursos : ConMensajes {
    TempFolder libroDir;
    TempFolder destino;
    RegistroLibro libro;
    RegistroPagina *portada = nullptr;

    void SetUp() override {
        ConMensajes::SetUp();
        escribir(libroDir.path / "fotos" / "foto.png", "A");
        escribir(libroDir.path / "fotos" / "boton2.png", "B2");
        escribir(libroDir.path / "fondo.png", "F");
        escribir(libroDir.path / "tabla.txt", "datos");
        escribir(libroDir.path / "util.inc", "Sub util\nEnd Sub\n");
        carpetaLibro = libroDir.folder();
        fs::current_path(libroDir.path);
        portada = libro.agregarPagina();
        libro.estNombrePagina(portada, "portada");
        libro.estFondoPagina(portada, "fondo.png");
        libro.agregarRecursoDato("tabla.txt");
        libro.agregarRecursoCodigo("util.inc");
    }
    // The kind is set before the caller fills in any file name, because the property block comes
    // with the kind and a setter for images or video has nothing to write to without it.
    RegistroObjeto *objeto(const char *nombre, int32_t tipo) {
        RegistroObjeto *o = libro.crearObjeto(portada);
        libro.estNombreObjeto(portada, o, nombre);
        libro.estTipoObjeto(o, tipo);
        return o;
    }
    // Also checks the class of each message while collecting the texts, so a comparison with an
    // expected list fails on a message of another class even when its text is right.
    std::vector<std::string> errores() const {
        std::vector<std::string> r;
        for (const Mensaje &m : mensajes) {
            EXPECT_EQ(m.clase, ClaseMensaje::ErrorRecurso);
            r.push_back(m.texto);
        }
        return r;
    }
};

}  // namespace

TEST_F(Recursos, VerifyingCopiesEveryFileAndKeepsTheRecords) {
    RegistroObjeto *b = objeto("b1", TIPO_BOTON);
    libro.estImagen1Boton(b, "fotos\\foto.png");
    libro.estImagen2Boton(b, "fotos/boton2.png");
    RegistroObjeto *t = objeto("t1", TIPO_ETIQUETA);
    (void)t;

    // Away from the book folder, relative names such as "fondo.png" can be found only through
    // carpetaLibro.
    fs::current_path("/");
    EXPECT_EQ(verificarFicheros(libro, destino.folder().c_str()), 1);
    EXPECT_EQ(fs::current_path(), fs::path("/")) << "the working folder comes back";
    // The target is flat: "fotos/foto.png" arrives as "foto.png". util.inc is absent because code
    // resources are left to copiarFicherosInclude.
    EXPECT_EQ(destino.files(), (std::vector<std::string>{"boton2.png", "fondo.png", "foto.png", "tabla.txt"}));
    EXPECT_EQ(leer(destino.path / "foto.png"), "A");
    EXPECT_STREQ(libro.obtPagina(1)->fondo, "fondo.png");
    // The forward slash comes from the setter, which had already turned "fotos\\foto.png" around.
    // The copy itself leaves the folder part in the record.
    EXPECT_STREQ(b->propiedadesDe<PropiedadesBoton>()->imagen1, "fotos/foto.png");
    EXPECT_TRUE(errores().empty());
    EXPECT_TRUE(textoMensajes.empty());
}

TEST_F(Recursos, AMissingFileIsNamedInABoxAndStopsTheCopy) {
    struct Caso {
        const char *que;
        std::function<void(Recursos &)> preparar;
        std::string mensaje;
        std::vector<std::string> copiados;
    };
    // The copied lists reveal the order of work: page background, then objects, then data
    // resources. A missing button image leaves fondo.png and foto.png behind but no tabla.txt, and
    // a missing background leaves nothing. Files copied before the failure are not taken back.
    const std::vector<Caso> casos = {
        {"second image of a button, after the first was copied",
         [](Recursos &r) {
             RegistroObjeto *b = r.objeto("b1", TIPO_BOTON);
             r.libro.estImagen1Boton(b, "fotos/foto.png");
             r.libro.estImagen2Boton(b, "fotos/falta.png");
         },
         "El fichero \"fotos/falta.png\" perteneciente al objeto \"b1\" no existe", {"fondo.png", "foto.png"}},
        {"background",
         [](Recursos &r) { r.libro.estFondoPagina(r.portada, "nofondo.png"); },
         "El fichero \"nofondo.png\" perteneciente al fondo de la p\xE1gina \"portada\" no existe", {}},
        {"data resource, named with the book folder",
         [](Recursos &r) { r.libro.agregarRecursoDato("falta.txt"); },
         "", {"fondo.png", "tabla.txt"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        libro.limpiar();
        portada = libro.agregarPagina();
        libro.estNombrePagina(portada, "portada");
        libro.estFondoPagina(portada, "fondo.png");
        libro.agregarRecursoDato("tabla.txt");
        mensajes.clear();
        // Leftovers of the previous case would show up in the list of copied files, so the target
        // is emptied while the book is rebuilt.
        for (const std::string &f : destino.files()) fs::remove(destino.path / f);
        c.preparar(*this);
        EXPECT_EQ(verificarFicheros(libro, destino.folder().c_str()), 0);
        // The data case leaves its message empty in the table because the text contains
        // carpetaLibro, a temporary path known only at run time.
        const std::string esperado = c.mensaje.empty()
            ? "El fichero \"" + carpetaLibro + "falta.txt\" de la lista de recursos de datos no existe"
            : c.mensaje;
        EXPECT_EQ(errores(), std::vector<std::string>{esperado});
        EXPECT_EQ(destino.files(), c.copiados);
    }
}

TEST_F(Recursos, VerifyingNeedsAnExistingTargetFolder) {
    EXPECT_EQ(verificarFicheros(libro, (destino / "no").c_str()), 0);
    EXPECT_EQ(copiarFicherosInclude(libro, (destino / "no").c_str()), 0);
    // files() lists folders as well, so an empty result also shows that the folder "no" was not
    // created on the way.
    EXPECT_TRUE(destino.files().empty());
}

TEST_F(Recursos, ModeOnePointsTheFieldsAtBareFileNames) {
    RegistroObjeto *i = objeto("i1", TIPO_IMAGEN);
    libro.estImagen1Imagen(i, "fotos/foto.png");
    // An unused image field is skipped: it neither fails the call nor gains a name.
    libro.estImagen2Imagen(i, "");
    RegistroObjeto *v = objeto("v1", TIPO_VIDEO);
    // Only the part after the last slash becomes the new name, while the whole path still finds
    // the source: the file is read from the book folder and the field ends as "tabla.txt".
    libro.estFicheroVideo(v, "fotos/../tabla.txt");
    EXPECT_EQ(verificarFicherosObjeto(libro, i, destino.folder().c_str(), 1), 1);
    EXPECT_EQ(verificarFicherosObjeto(libro, v, destino.folder().c_str(), 1), 1);
    EXPECT_STREQ(i->propiedadesDe<PropiedadesImagen>()->imagen1, "foto.png");
    EXPECT_STREQ(i->propiedadesDe<PropiedadesImagen>()->imagen2, "");
    EXPECT_STREQ(v->propiedadesDe<PropiedadesVideo>()->video, "tabla.txt");
    EXPECT_EQ(destino.files(), (std::vector<std::string>{"foto.png", "tabla.txt"}));

    // Mode 0 copies the same and leaves the record alone.
    RegistroObjeto *h = objeto("h1", TIPO_HTML);
    libro.estPaginaHtml(h, "fotos/boton2.png");
    EXPECT_EQ(verificarFicherosObjeto(libro, h, destino.folder().c_str(), 0), 1);
    EXPECT_STREQ(h->propiedadesDe<PropiedadesHtml>()->pagina, "fotos/boton2.png");
}

TEST_F(Recursos, IncludeFilesAreCopiedFromTheBookFolder) {
    libro.agregarRecursoCodigo("otra/lib.inc");  // missing here, found in the book folder
    escribir(libroDir.path / "otra" / "lib.inc", "' lib\n");
    fs::current_path("/");
    EXPECT_EQ(copiarFicherosInclude(libro, destino.folder().c_str()), 1);
    EXPECT_EQ(destino.files(), (std::vector<std::string>{"lib.inc", "util.inc"}));

    libro.agregarRecursoCodigo("nada.inc");
    EXPECT_EQ(copiarFicherosInclude(libro, destino.folder().c_str()), 0);
    // Neither the successful call nor the failed one rewrites the list; util.inc is still the
    // first entry, under its own name.
    EXPECT_TRUE(libro.recursosCodigo.cantidad() == 3 && std::string(libro.recursosCodigo.obt(1)) == "util.inc");
}

TEST_F(Recursos, AFailedCopyKeepsTheEarlierTarget) {
    // A file that opens but cannot be read: the copy fails after the target was chosen.
    libro.recursosCodigo.vaciar();
    // On Linux this file opens, but reading from its start fails because nothing is mapped at
    // address 0. That gets past a check for existence and breaks the copy itself.
    libro.agregarRecursoCodigo("/proc/self/mem");
    escribir(destino.path / "mem", "antes");
    EXPECT_EQ(copiarFicherosInclude(libro, destino.folder().c_str()), 1);  // the copy's outcome is not the answer
    EXPECT_EQ(leer(destino.path / "mem"), "antes");
    EXPECT_EQ(destino.files(), std::vector<std::string>{"mem"}) << "no temporary file is left";

    libro.recursosDatos.vaciar();
    libro.agregarRecursoDato("/proc/self/mem");
    // The same unreadable source gives 0 here and 1 from copiarFicherosInclude: only this call
    // lets the outcome of a copy decide its result.
    EXPECT_EQ(verificarFicheros(libro, destino.folder().c_str()), 0);
    EXPECT_EQ(leer(destino.path / "mem"), "antes");
}

TEST_F(Recursos, ASourceThatIsItsOwnTargetIsNotEmptied) {
    // The absolute path makes source and target the same file. Opening the target for writing
    // before reading the source would cut it to nothing, hence the check on its content. With the
    // data list emptied, the background is the only file handled.
    libro.estFondoPagina(portada, (libroDir / "fondo.png").c_str());
    libro.recursosDatos.vaciar();
    EXPECT_EQ(verificarFicheros(libro, libroDir.folder().c_str()), 1);
    EXPECT_EQ(leer(libroDir.path / "fondo.png"), "F");
}

TEST_F(Recursos, ObjectFilesArePointedIntoAGivenFolderWithoutCopying) {
    RegistroObjeto *b = objeto("b1", TIPO_BOTON);
    libro.estImagen1Boton(b, "foto.png");
    libro.estImagen3Boton(b, "nada.png");
    // A pure rewrite of the fields: neither the folder nor "nada.png" has to exist, and the empty
    // second image stays empty instead of becoming a bare folder path.
    EXPECT_EQ(copiarRecursosObjeto(libro, b, "/galeria/objeto"), 1);
    const auto *p = b->propiedadesDe<PropiedadesBoton>();
    EXPECT_STREQ(p->imagen1, "/galeria/objeto/foto.png");
    EXPECT_STREQ(p->imagen2, "");
    EXPECT_STREQ(p->imagen3, "/galeria/objeto/nada.png");
    EXPECT_TRUE(textoMensajes.empty());
}

TEST_F(Recursos, CollectingStopsWhenDatosCannotBeMade) {
    // A plain file already holding the name makes creating the folder fail, whatever rights the
    // user running the tests has.
    escribir(libroDir.path / "datos", "un fichero, no una carpeta");
    fs::current_path(libroDir.path);
    EXPECT_EQ(gestionarRecursos(libro, "/"), 0);
    EXPECT_EQ(textoMensajes, "No se ha podido crear la carpeta \"datos\"\n");
    EXPECT_EQ(fs::current_path(), fs::path("/"));
    // The stop comes before any entry is visited, so the code resource has not been pointed into
    // datos.
    EXPECT_STREQ(libro.recursosCodigo.obt(1), "util.inc");
}

TEST(ListaRecursos, EntriesMoveOnePlaceWithinTheList) {
    struct {
        bool subir;
        int n;
        int resultado;
        const char *orden;
    } casos[] = {
        {true, 2, 1, "b,a,c"}, {true, 3, 1, "a,c,b"}, {true, 1, 0, "a,b,c"}, {true, 4, 0, "a,b,c"}, {true, 0, 0, "a,b,c"},
        {false, 1, 1, "b,a,c"}, {false, 2, 1, "a,c,b"}, {false, 3, 0, "a,b,c"}, {false, 0, 0, "a,b,c"}, {false, -1, 0, "a,b,c"},
    };
    for (const auto &c : casos) {
        ListaTextos l;
        for (const char *t : {"a", "b", "c"}) l.agregar(t);
        // Positions count from 1 and the result tells whether something moved. Raising 2 in a,b,c
        // gives b,a,c and 1; raising the first, lowering the last or naming a position outside the
        // list gives 0 and leaves the order alone.
        EXPECT_EQ(c.subir ? subirElementoLista(l, c.n) : bajarElementoLista(l, c.n), c.resultado) << c.subir << c.n;
        std::string orden;
        for (int i = 1; i <= l.cantidad(); ++i) orden.append(i > 1 ? "," : "").append(l.obt(i));
        EXPECT_EQ(orden, c.orden) << c.subir << c.n;
    }
}

TEST_F(Recursos, CollectingReportsEachCopyAndPointsTheRecordsIntoDatos) {
    // Two sources now share the name foto.png, and datos already holds a tabla.txt. Both meet the
    // same rule: a name present in datos is not copied over, but the record is still pointed at
    // it.
    escribir(libroDir.path / "otras" / "foto.png", "B");
    escribir(libroDir.path / "datos" / "tabla.txt", "viejo");
    RegistroObjeto *i = objeto("i1", TIPO_IMAGEN);
    libro.estImagen1Imagen(i, "fotos/foto.png");
    RegistroPagina *final = libro.agregarPagina();
    libro.estNombrePagina(final, "final");
    libro.estFondoPagina(final, "otras/foto.png");

    EXPECT_EQ(gestionarRecursos(libro, "/"), 1);
    // Code resources come first, then data, then the pages in order, each background before the
    // objects of its page. tabla.txt and otras/foto.png have no line because their names were
    // already taken in datos; the first foto.png to arrive, with content A, is the one both
    // records end up using.
    EXPECT_EQ(textoMensajes,
              "Copiado: \"util.inc\"\n"
              "Copiado: \"fondo.png\"\n"
              "Copiado: \"fotos/foto.png\"\n");
    EXPECT_EQ(fs::current_path(), libroDir.path) << "success leaves the book folder";
    EXPECT_STREQ(libro.recursosCodigo.obt(1), "datos/include/util.inc");
    EXPECT_STREQ(libro.recursosDatos.obt(1), "datos/tabla.txt");
    EXPECT_STREQ(portada->fondo, "datos/fondo.png");
    EXPECT_STREQ(final->fondo, "datos/foto.png");
    EXPECT_STREQ(i->propiedadesDe<PropiedadesImagen>()->imagen1, "datos/foto.png");
    EXPECT_EQ(leer(libroDir.path / "datos" / "foto.png"), "A");
    EXPECT_EQ(leer(libroDir.path / "datos" / "tabla.txt"), "viejo");
    EXPECT_EQ(leer(libroDir.path / "otras" / "foto.png"), "B");
    EXPECT_EQ(leer(libroDir.path / "datos" / "include" / "util.inc"), "Sub util\nEnd Sub\n");
}

TEST_F(Recursos, CollectingStopsAtTheFirstFailedCopyWithItsLine) {
    struct Caso {
        const char *que;
        std::function<void(Recursos &)> preparar;
        const char *lineas;
    };
    // Unlike verificarFicheros, data resources come before backgrounds here, so tabla.txt is
    // reported ahead of a missing background. For "fotos/.." the name after the last slash is
    // "..", which gives the target "datos/.." shown in the message.
    const std::vector<Caso> casos = {
        {"empty data entry", [](Recursos &r) { r.libro.recursosDatos.agregar(""); },
         "Copiado: \"util.inc\"\nCopiado: \"tabla.txt\"\nProblemas copiando...\"\" en datos/\n"},
        {"data entry named ..", [](Recursos &r) { r.libro.recursosDatos.agregar("fotos/.."); },
         "Copiado: \"util.inc\"\nCopiado: \"tabla.txt\"\nProblemas copiando...\"fotos/..\" en datos/..\n"},
        {"missing background", [](Recursos &r) { r.libro.estFondoPagina(r.portada, "nada.png"); },
         "Copiado: \"util.inc\"\nCopiado: \"tabla.txt\"\n"
         "Problemas al copiar el fichero \"nada.png\" perteneciente al fondo de la p\xE1gina \"portada\"\n"},
        {"missing second object image: the line has no end",
         [](Recursos &r) {
             RegistroObjeto *b = r.objeto("b1", TIPO_BOTON);
             r.libro.estImagen1Boton(b, "fotos/foto.png");
             r.libro.estImagen2Boton(b, "fotos/nada.png");
         },
         "Copiado: \"util.inc\"\nCopiado: \"tabla.txt\"\nCopiado: \"fondo.png\"\nCopiado: \"fotos/foto.png\"\n"
         "Problemas copiando...\"fotos/nada.png\" perteneciente al objeto \"b1\""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        // A datos folder left by the previous case would suppress the "Copiado" lines, since names
        // already there are not copied again.
        fs::remove_all(libroDir.path / "datos");
        // The previous case ended in "/", and gestionarRecursos works from the current folder, so
        // each round has to return to the book first.
        fs::current_path(libroDir.path);
        textoMensajes.clear();
        libro.limpiar();
        portada = libro.agregarPagina();
        libro.estNombrePagina(portada, "portada");
        libro.estFondoPagina(portada, "fondo.png");
        libro.agregarRecursoCodigo("util.inc");
        libro.agregarRecursoDato("tabla.txt");
        c.preparar(*this);
        EXPECT_EQ(gestionarRecursos(libro, "/"), 0);
        EXPECT_EQ(textoMensajes, c.lineas);
        EXPECT_EQ(fs::current_path(), fs::path("/")) << "failure goes back to the folder given";
        EXPECT_EQ(libroDir.files(), (std::vector<std::string>{"datos", "fondo.png", "fotos", "tabla.txt", "util.inc"}))
            << "nothing is written outside datos";
    }
    // Fields visited before the failure keep their new paths.
    EXPECT_STREQ(libro.obtObjeto(portada, 1)->propiedadesDe<PropiedadesBoton>()->imagen1, "datos/foto.png");
}

TEST_F(Recursos, TheBuiltinsJobEntersTheBookFolderAndComesBack) {
    fs::current_path("/");
    EXPECT_EQ(gestionarRecursosEnCarpetaLibro(libro), 1);
    EXPECT_EQ(fs::current_path(), fs::path("/"));
    EXPECT_TRUE(fs::exists(libroDir.path / "datos" / "include" / "util.inc"));

    carpetaLibro = (libroDir / "no-existe") + "/";
    EXPECT_EQ(gestionarRecursosEnCarpetaLibro(libro), 0);
    EXPECT_EQ(fs::current_path(), fs::path("/"));
    // If entering the book folder failed and the work went on regardless, datos would be made in
    // "/", the working folder at that moment.
    EXPECT_FALSE(fs::exists("/datos"));
}
