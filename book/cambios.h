// Changes of the book model, for the views that show it.
//
// The book model draws nothing itself. Code that changes a book through the model's setters
// and operations then says what it changed through the sink of that book's owner (the
// session, player/sesion.h), and the program connects its views to the sink: the page
// canvas shows a changed page again, the explorer rebuilds its tree, the property grid
// reloads its rows. The sink is no process-wide state: each open book has its own. With
// nothing connected, changes are only dropped. A view never learns of a change any other
// way than from this sink or from its own edit.
//
//     CambiosLibro cambios;
//     cambios.conectar([&](const Cambio &c) {
//         if (c.clase == ClaseCambio::Pagina && c.pagina == paginaMostrada) mostrarDeNuevo();
//     });
//     libro.estFondoPagina(p, "fondo.png");
//     cambios.comunicar(Cambio::dePagina(p));
#pragma once

#include <functional>

struct RegistroObjeto;
struct RegistroPagina;

// What changed, so that each view redraws what it shows of it and no more.
enum class ClaseCambio {
    Libro,   // the book as a whole: read again, pages added, removed or moved, its settings
    Pagina,  // one page: its name, background or properties, or its list of objects
    Objeto,  // one object of a page: a property, its position or size
};

// A change with the records a view needs to find what it shows of it. A removed record is
// reported as a change of what held it (an object as its page's, a page as the book's), so
// that no change names a record that is gone.
struct Cambio {
    ClaseCambio clase = ClaseCambio::Libro;
    // The page changed, or the page of the object changed; null for the book.
    const RegistroPagina *pagina = nullptr;
    // The object changed; null unless the change is an object's.
    const RegistroObjeto *objeto = nullptr;

    static Cambio deLibro() { return Cambio{}; }
    static Cambio dePagina(const RegistroPagina *p) { return Cambio{ClaseCambio::Pagina, p, nullptr}; }
    static Cambio deObjeto(const RegistroPagina *p, const RegistroObjeto *o) { return Cambio{ClaseCambio::Objeto, p, o}; }
};

using ReceptorCambios = std::function<void(const Cambio &cambio)>;

// One book's change sink.
class CambiosLibro {
public:
    // Connects the receiver; an empty function disconnects it. Returns the receiver
    // connected before, so that a caller can pass changes on to it or put it back.
    ReceptorCambios conectar(ReceptorCambios receptor);
    // Hands a change to the receiver.
    void comunicar(const Cambio &cambio) const;

private:
    ReceptorCambios receptor_;
};
