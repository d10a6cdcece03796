// The grid's rows from the property descriptors.
#include "editor/editing/tablas_propiedades.h"

#include <algorithm>
#include <cmath>

#include "book/descripcion_tipo.h"

namespace {

// Every valid change of the row or column count makes the table 50 pixels taller or wider.
constexpr int32_t kCrecimientoTabla = 50;

// The row type of each kind of value (by TipoValor); a cell has no row of its own.
constexpr TipoFila kTiposFila[] = {
    TipoFila::Texto,  TipoFila::Fichero, TipoFila::Entero, TipoFila::Booleano, TipoFila::Enumeracion,
    TipoFila::Entero, TipoFila::Color,   TipoFila::Fuente, TipoFila::Entero,   TipoFila::Categoria,
};
static_assert(std::size(kTiposFila) == static_cast<size_t>(TipoValor::Celda) + 1);

// The shown descriptors of a group in grid order, a pair as two rows.
std::vector<FilaTabla> filas(std::span<const DescripcionPropiedad> propiedades) {
    std::vector<const DescripcionPropiedad *> mostradas;
    for (const DescripcionPropiedad &p : propiedades)
        if (p.posicion > 0) mostradas.push_back(&p);
    std::stable_sort(mostradas.begin(), mostradas.end(),
                     [](const DescripcionPropiedad *a, const DescripcionPropiedad *b) { return a->posicion < b->posicion; });
    std::vector<FilaTabla> r;
    for (const DescripcionPropiedad *p : mostradas)
        for (int n = 0; n < 2 && p->filas[n].clave; ++n) r.push_back({p, n});
    return r;
}

}  // namespace

TipoFila FilaTabla::tipo() const { return kTiposFila[static_cast<size_t>(propiedad->valor)]; }

void FilaTabla::leer(const RegistroObjeto &o, ValorFila &v) const {
    ValorClave valor;
    propiedad->leer(o, 1, valor);
    switch (propiedad->valor) {
    case TipoValor::Texto:
    case TipoValor::Fichero: v.texto = valor.textos[0].c_str(); break;
    case TipoValor::Entero:
    case TipoValor::Eleccion: v.entero = valor.enteros[0]; break;
    case TipoValor::Booleano: v.entero = valor.enteros[0] != 0; break;
    // Shown truncated towards zero: 45.9 is 45, -45.9 is -45.
    case TipoValor::Real: v.entero = static_cast<long long>(std::trunc(valor.real)); break;
    case TipoValor::Color: v.color = valor.colores[0]; break;
    case TipoValor::Fuente: v.fuente = valor.fuente; break;
    case TipoValor::Par: v.entero = valor.enteros[numero]; break;
    case TipoValor::Celda: break;
    }
}

int FilaTabla::aplicar(RegistroLibro &l, RegistroObjeto *o, const ValorFila &v) const {
    ValorClave valor;
    const auto entero = static_cast<int32_t>(v.entero);
    switch (propiedad->valor) {
    case TipoValor::Texto:
    case TipoValor::Fichero: valor.textos[0] = v.texto.c_str(); break;
    case TipoValor::Entero:
    case TipoValor::Eleccion: valor.enteros[0] = entero; break;
    case TipoValor::Booleano: valor.enteros[0] = v.entero ? 1 : 0; break;
    case TipoValor::Real: valor.real = static_cast<float>(v.entero); break;
    case TipoValor::Color: valor.colores[0] = v.color; break;
    case TipoValor::Fuente: valor.fuente = v.fuente; break;
    case TipoValor::Par:
        propiedad->leer(*o, 1, valor);  // the other number stays
        valor.enteros[numero] = entero;
        break;
    case TipoValor::Celda: return 0;
    }
    if (propiedad->efecto == EfectoRejilla::SoltarDimensiones) {
        // A table's width or height set through the grid drops its custom row and column sizes.
        if (auto *t = o->propiedadesDe<PropiedadesTabla>()) {
            t->dimensionesFilas.vaciar();
            t->dimensionesColumnas.vaciar();
        }
    }
    const int r = propiedad->fijar(l, o, valor);
    switch (propiedad->efecto) {
    case EfectoRejilla::CrecerAlto: return l.estDimensionesObjeto(o, o->ancho, o->alto + kCrecimientoTabla);
    case EfectoRejilla::CrecerAncho: return l.estDimensionesObjeto(o, o->ancho + kCrecimientoTabla, o->alto);
    case EfectoRejilla::Ninguno:
    case EfectoRejilla::SoltarDimensiones: break;
    }
    return r;
}

std::vector<FilaTabla> filasGenerales(int32_t tipo) {
    std::vector<FilaTabla> r = filas(propiedadesGenerales());
    if (const DescripcionTipo *d = buscarDescripcionTipo(tipo)) {
        const std::span<const int> quitadas = d->generalesQuitadas;
        std::erase_if(r, [&](const FilaTabla &f) {
            return std::find(quitadas.begin(), quitadas.end(), f.propiedad->clave) != quitadas.end();
        });
    }
    return r;
}

std::vector<FilaTabla> filasDeTipo(int32_t tipo) { return filas(propiedadesDeTipo(tipo)); }
