// The kind rows and the property descriptors: each descriptor reads back what it stores, each
// kind's rows agree with its block, and the names the grid and the builtins take from them
// are unique. A book with every property away from its default reads back and writes the
// same bytes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "book/descripcion_propiedad.h"
#include "book/descripcion_tipo.h"
#include "book/lector_libro.h"
#include "book/registro_libro.h"
#include "engine/builtin_table.h"

namespace {

// A value of the descriptor's kind that no default holds, different for each seed.
ValorClave valorDistinto(const DescripcionPropiedad &p, int semilla) {
    ValorClave v;
    v.textos[0] = ("valor" + std::to_string(semilla)).c_str();
    v.enteros[0] = 3 + semilla;
    v.enteros[1] = 5 + semilla;
    v.real = 7 + semilla;
    v.colores[0] = RegistroColor(10 + semilla, 20, 30);
    v.colores[1] = RegistroColor(40, 50 + semilla, 60);
    v.fuente.puntos = 11 + semilla;
    v.fuente.cara = "Serif";
    if (p.valor == TipoValor::Booleano) v.enteros[0] = 0;  // every boolean's default is 1 or 0
    return v;
}

TEST(DescripcionTipo, CadaTipoConSuBloqueYSusFilas) {
    std::set<int32_t> codigos;
    for (const DescripcionTipo &d : descripcionesTipos()) {
        EXPECT_TRUE(codigos.insert(d.tipo).second) << d.tipo;
        EXPECT_EQ(buscarDescripcionTipo(d.tipo), &d);
        EXPECT_EQ(CatalogoEventos::filaDeTipo(d.tipo), d.filaEventos);
        if (!d.crearBloque) {
            EXPECT_TRUE(propiedadesDeTipo(d.tipo).empty()) << d.tipo;
            continue;
        }
        EXPECT_EQ(d.crearBloque()->tipoBloque, d.tipo);
        EXPECT_FALSE(propiedadesDeTipo(d.tipo).empty()) << d.tipo;
        for (const DescripcionPropiedad &p : propiedadesDeTipo(d.tipo)) EXPECT_EQ(p.tipo, d.tipo);
    }
    EXPECT_EQ(buscarDescripcionTipo(6), nullptr);
    EXPECT_EQ(buscarDescripcionTipo(13), nullptr);
    EXPECT_TRUE(propiedadesDeTipo(TIPO_SIN_DEFINIR).empty());
}

// Each descriptor stores through a setter and reads a field: both must be the same field,
// and no other property of the object may change with it.
TEST(DescripcionPropiedad, CadaUnaLeeLoQueGuarda) {
    for (const DescripcionTipo &d : descripcionesTipos()) {
        if (!d.crearBloque) continue;
        int semilla = 0;
        for (const DescripcionPropiedad &p : propiedadesDeTipo(d.tipo)) {
            RegistroLibro libro;
            RegistroPagina *pagina = libro.agregarPagina();
            RegistroObjeto *o = libro.crearObjeto(pagina);
            libro.estTipoObjeto(o, d.tipo);
            const std::string antes = libro.serializarObjeto(o, FORMA_CARPETA);
            const ValorClave v = valorDistinto(p, ++semilla);
            EXPECT_EQ(p.fijar(libro, o, v), 1);
            ValorClave leido;
            p.leer(*o, p.contar ? p.contar(*o) : 1, leido);
            const std::string despues = libro.serializarObjeto(o, FORMA_CARPETA);
            const std::string tag = tablaEtiquetas[p.clave];
            SCOPED_TRACE("kind " + std::to_string(d.tipo) + " " + tag);
            if (p.escritura != Escritura::Nunca) {
                EXPECT_NE(antes, despues);
            }
            switch (p.valor) {
            case TipoValor::Texto:
            case TipoValor::Fichero: EXPECT_STREQ(leido.textos[0].c_str(), v.textos[0].c_str()); break;
            case TipoValor::Entero:
            case TipoValor::Eleccion:
            case TipoValor::Booleano: EXPECT_EQ(leido.enteros[0], v.enteros[0]); break;
            case TipoValor::Real: EXPECT_EQ(leido.real, v.real); break;
            case TipoValor::Color: EXPECT_EQ(leido.colores[0], v.colores[0]); break;
            case TipoValor::Fuente: EXPECT_EQ(leido.fuente, v.fuente); break;
            case TipoValor::Par:
                EXPECT_EQ(leido.enteros[0], v.enteros[0]);
                EXPECT_EQ(leido.enteros[1], v.enteros[1]);
                break;
            case TipoValor::Celda:
                EXPECT_EQ(leido.enteros[0], v.enteros[0]);
                EXPECT_EQ(leido.colores[1], v.colores[1]);
                EXPECT_STREQ(leido.textos[0].c_str(), v.textos[0].c_str());
                break;
            }
        }
    }
}

TEST(DescripcionPropiedad, ClavesDeRejillaYBuiltinsUnicos) {
    std::set<std::string> builtins;
    auto revisar = [&](std::span<const DescripcionPropiedad> grupo, std::set<std::string> &claves) {
        for (const DescripcionPropiedad &p : grupo) {
            if (p.builtin) {
                EXPECT_TRUE(builtins.insert(p.builtin).second) << p.builtin;
                EXPECT_GE(wBuiltinFind(p.builtin), 0) << p.builtin;
            }
            EXPECT_EQ(p.posicion > 0, p.filas[0].clave != nullptr) << tablaEtiquetas[p.clave];
            for (const FilaRejilla &f : p.filas) {
                if (!f.clave) continue;
                EXPECT_TRUE(claves.insert(f.clave).second) << f.clave;
                EXPECT_NE(f.etiqueta, nullptr) << f.clave;
            }
            EXPECT_EQ(p.enumeracion != nullptr, p.valor == TipoValor::Eleccion) << tablaEtiquetas[p.clave];
        }
    };
    std::set<std::string> generales;
    revisar(propiedadesGenerales(), generales);
    for (const DescripcionTipo &d : descripcionesTipos()) {
        std::set<std::string> claves = generales;
        revisar(propiedadesDeTipo(d.tipo), claves);
    }
    EXPECT_EQ(static_cast<int>(todasLasPropiedades().size()), NUM_PROPIEDADES);
}

// Every property of every kind away from its default: written, read back into a new book
// and written again, the object's text is the same.
TEST(DescripcionPropiedad, LibroCompletoIdaYVuelta) {
    RegistroLibro libro;
    RegistroPagina *pagina = libro.agregarPagina();
    libro.estNombrePagina(pagina, "p");
    std::string esperado;
    int semilla = 0;
    for (const DescripcionTipo &d : descripcionesTipos()) {
        RegistroObjeto *o = libro.crearObjeto(pagina);
        // Appended, not "o" + ...: GCC 12's optimiser warns of a false overlap there.
        std::string nombre = "o";
        nombre += std::to_string(d.tipo);
        libro.estNombreObjeto(pagina, o, nombre.c_str());
        libro.estTipoObjeto(o, d.tipo);
        for (const DescripcionPropiedad &p : propiedadesDeTipo(d.tipo))
            if (p.escritura != Escritura::Nunca) p.fijar(libro, o, valorDistinto(p, ++semilla));
        libro.estRotacionObjeto(o, 12.5f);
        libro.estCursorObjeto(o, 6);
        esperado += libro.serializarObjeto(o, FORMA_CARPETA);
    }
    const std::string ruta = ::testing::TempDir() + "descripciones_libro";
    ASSERT_TRUE(libro.guardar(ruta.c_str(), FORMA_INSTANTANEA, false));
    RegistroLibro otro;
    ASSERT_TRUE(otro.abrir(ruta.c_str(), false));
    std::string leido;
    for (const RegistroObjeto *o : otro.obtPagina(1)->objetos) leido += otro.serializarObjeto(o, FORMA_CARPETA);
    EXPECT_EQ(leido, esperado);
}

}  // namespace
