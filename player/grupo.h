// The group of parts of one live object: its drawable shapes and its panel window, with an
// origin and a bounding box. Moving the group moves every part by the same offset and asks
// the page view to repaint where the parts were and where they are; redrawing an object is
// moving its group to where it already is.
//
// (The group object kind, which moves other objects together, is PGrupo in objects/.)
#pragma once

#include <vector>

#include <wx/gdicmn.h>

class DragShape;
class Proyector;
class wxWindow;

// Kinds of part.
constexpr int PARTE_VENTANA = 1;  // a panel window, child of the page view
constexpr int PARTE_FORMA = 2;    // a DragShape

struct ParteGrupo {
    void *puntero = nullptr;  // DragShape* or wxWindow*
    int tipoParte = PARTE_FORMA;

    DragShape *forma() const { return tipoParte == PARTE_FORMA ? static_cast<DragShape *>(puntero) : nullptr; }
    wxWindow *ventana() const { return tipoParte == PARTE_FORMA ? nullptr : static_cast<wxWindow *>(puntero); }
};

class Grupo {
public:
    Grupo(Proyector &vista, int x, int y) : vista_(&vista), origen_(x, y) {}

    void agregar(ParteGrupo parte) { partes_.push_back(parte); }
    // Moves every part by (x, y) minus the origin; an empty group does nothing at all.
    void mover(int x, int y);
    wxPoint obtPosicion() const { return origen_; }
    int obtNumPartes() const { return static_cast<int>(partes_.size()); }
    // Entry n (1-based); null outside.
    const ParteGrupo *obtEntrada(int n) const;
    void *obtParte(int n) const;
    void quitarParte(int n);
    void vaciar() { partes_.clear(); }
    // Destroys every part (shapes release their pictures; windows are destroyed by the
    // toolkit, later) and empties the list.
    void destruirPartes();
    const wxRect &obtRectangulo() const { return rectangulo_; }
    // Where the object shows on the page: its visible shapes and its shown windows together,
    // as they lie now; empty when none shows. The editor's selection frame goes around it.
    wxRect rectanguloVisible() const;
    wxSize obtDimensiones() const { return rectangulo_.GetSize(); }
    const std::vector<ParteGrupo> &partes() const { return partes_; }

private:
    Proyector *vista_;
    wxRect rectangulo_;
    wxPoint origen_;
    std::vector<ParteGrupo> partes_;
};
