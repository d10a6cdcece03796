// The list (kind 10): a column of text items in a real list box on a panel
// (PanelBaseLista) at the object's corner. A picture 10 pixels larger on every side stands
// for it in design state (the editor's canvas). Items are numbered from 0; -1 is none.
//
// The object keeps the font and colours scripts give it and answers with them.
//
// This is the list's state, with no toolkit: its items and selection live in the list box,
// which its window side (objects/vista_lista.h) owns and answers for through LadoLista.
#pragma once

#include <string>

#include "book/registros.h"
#include "objects/control.h"

// What the list's state asks of its window side: the list box's live answers and changes,
// items numbered from 0 and always within the items.
class LadoLista : public LadoControl {
public:
    virtual int contar() const = 0;
    virtual std::string texto(int n) const = 0;
    virtual void adicionar(const std::string &texto) = 0;
    virtual void insertar(const std::string &texto, int n) = 0;
    virtual void eliminar(int n) = 0;
    virtual void cambiarTexto(int n, const std::string &texto) = 0;
    virtual void vaciar() = 0;
    // The first item equal to the text ignoring letter case; -1 when none.
    virtual int buscar(const std::string &texto) const = 0;
    // Sorted lists take every new item at the end and sort it themselves.
    virtual bool ordenada() const = 0;
    // Item n selected (joining the selection of an extended list); none selected.
    virtual void seleccionar(int n) = 0;
    virtual void quitarSeleccion() = 0;
    // The items become the non-empty pieces of the text between separators (0: the whole
    // text one item).
    virtual void llenar(char separador, const std::string &texto) = 0;
    virtual std::string textosSeleccionados(const std::string &separador) const = 0;
    virtual std::string indicesSeleccionados() const = 0;
    virtual void mostrarFuente(const RegistroFuente &f) = 0;
    virtual void mostrarColorFondo(RegistroColor c) = 0;
    virtual void mostrarColorFuente(RegistroColor c) = 0;
    virtual void ponerTooltip(const std::string &texto) = 0;
    virtual std::string tooltip() const = 0;
    virtual void mostrarPuntero(int numero) = 0;
    // The list box painted again.
    virtual void refrescar() = 0;
};

class PLista : public ObjetoConLado<LadoLista> {
public:
    // At its size; the creator gives it its window side.
    PLista(Escena &escena, const char *nombre, int x, int y, int ancho, int alto);

    // "show" or "hide" alone; "resize" alone.
    void estVisible(bool v) override;
    void estDimensiones(int ancho, int alto) override;

    void adicionarElemento(const char *texto);
    // Before item n; n equal to the count appends; any other n inserts nothing. A sorted
    // list puts the item where its order says.
    void insertarElemento(const char *texto, int n);
    void eliminarElemento(int n);
    void estTexto(const char *texto, int n);
    // "" for an item the list lacks.
    std::string obtTexto(int n) const;
    int32_t contar() const;
    int32_t vacia() const { return contar() == 0 ? 1 : 0; }
    void vaciar();
    // The first item equal to the text ignoring letter case; -1 when none.
    int32_t buscar(const char *texto) const;
    // Single selection: item n becomes the selection; extended: item n joins it; -1
    // clears it; any other n changes nothing. Raises no event.
    void estSeleccion(int n);
    void estValor(char separador, const std::string &texto);
    std::string obtTextosSeleccionados(const std::string &separador) const;
    std::string obtIndicesSeleccionados() const;
    // An invalid font changes nothing.
    void estFuente(const RegistroFuente &f);
    const RegistroFuente &obtFuente() const { return fuente; }
    void estColorFondo(RegistroColor c);
    RegistroColor obtColorFondo() const { return colorFondo; }
    void estColorFuente(RegistroColor c);
    RegistroColor obtColorFuente() const { return colorFuente; }
    // An empty text leaves the tooltip as it was.
    void estTooltip(const char *texto);
    std::string obtTooltip() const;
    // The list box shows that stock cursor (-1 keeps the one it has).
    void estPuntero(int numero);

    RegistroFuente fuente;
    RegistroColor colorFondo;   // the list box's own until a script or the record sets one
    RegistroColor colorFuente;

private:
    bool enRango(int n) const { return n >= 0 && n < contar(); }
};

// The list's builtins: the 33 zslista rows.
void vincularBuiltinsLista();
