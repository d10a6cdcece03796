// The list (kind 10): a column of text items in a real list box on a panel
// (PanelBaseLista) at the object's corner. A picture 10 pixels larger on every side stands
// for it in design state (the editor's canvas). Items are numbered from 0; -1 is none.
//
// The object keeps the font and colours scripts give it and answers with them.
#pragma once

#include <string>

#include "book/registros.h"
#include "player/objeto_ventana.h"

class DragShape;
class PanelBaseLista;

class PLista : public ObjetoDePanel {
public:
    PLista(Proyector &vista, const char *nombre, int x, int y, int ancho, int alto, int estilo);

    void estActivo(bool activo) override;
    void estVisible(bool v) override;
    void estDimensiones(int ancho, int alto) override;
    void redibujar() override;
    bool Destroy() override;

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
    RegistroColor colorFondo;
    RegistroColor colorFuente;
    DragShape *forma = nullptr;
    PanelBaseLista *panel = nullptr;

private:
    bool enRango(int n) const { return n >= 0 && n < contar(); }
    void refrescar();
};

PLista *crearLista(Proyector &vista, const char *nombre, int x, int y, int ancho, int alto, int modo, int estilo);
// The page builder's road for a list record: its items only when its items text is not empty.
Objeto *listaDesdeRegistro(Proyector &vista, RegistroObjeto &registro, int modo);
// zscrearlista (creacion.h): pops name, x, y, width, height [, style].
Objeto *listaDesdeScript(Proyector &vista);
// The list's builtins: the 33 zslista rows.
void vincularBuiltinsLista();
