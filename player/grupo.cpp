#include "player/grupo.h"

#include <algorithm>

#include <wx/window.h>

#include "player/drag_shape.h"
#include "player/proyector.h"

void Grupo::mover(int x, int y) {
    if (partes_.empty()) return;
    const int dx = x - origen_.x;
    const int dy = y - origen_.y;
    // The box grows from these edges, so they take part in it: shapes lying left of or
    // above the page still give right and bottom edges of 0.
    int izquierda = 500000, arriba = 500000, derecha = 0, abajo = 0;
    bool hayFormas = false;
    for (const ParteGrupo &p : partes_) {
        if (DragShape *f = p.forma()) {
            f->x += dx;
            f->y += dy;
            const wxRect r = f->obtRectangulo();
            izquierda = std::min(izquierda, r.x);
            arriba = std::min(arriba, r.y);
            derecha = std::max(derecha, r.x + r.width);
            abajo = std::max(abajo, r.y + r.height);
            hayFormas = true;
        } else if (wxWindow *v = p.ventana()) {
            const wxPoint pos = v->GetPosition();
            const int nx = pos.x + dx;
            const int ny = pos.y + dy;
            v->Move(nx, ny);
            // The window ends one pixel above and left of the new origin, or below and
            // right of it on an axis where it came to 0 moving forward.
            v->Move(nx == 0 && dx > 0 ? x + 1 : x - 1, nx == 0 && dx > 0 ? y + 1 : y - 1);
            v->Move(ny == 0 && dy > 0 ? x + 1 : x - 1, ny == 0 && dy > 0 ? y + 1 : y - 1);
        }
    }
    const wxRect anterior = rectangulo_;
    rectangulo_ = hayFormas ? wxRect(izquierda, arriba, derecha - izquierda, abajo - arriba)
                            : wxRect(500000, 500000, -500000, -500000);
    origen_ = {x, y};
    vista_->redibujarRectangulo(rectangulo_);
    vista_->redibujarRectangulo(anterior);
}

wxRect Grupo::rectanguloVisible() const {
    wxRect r;
    for (const ParteGrupo &p : partes_) {
        wxRect parte;
        if (const DragShape *f = p.forma()) {
            if (f->visible) parte = f->obtRectangulo();
        } else if (const wxWindow *v = p.ventana()) {
            if (v->IsShown()) parte = v->GetRect();
        }
        if (parte.IsEmpty()) continue;
        r = r.IsEmpty() ? parte : r.Union(parte);
    }
    return r;
}

const ParteGrupo *Grupo::obtEntrada(int n) const {
    return n >= 1 && n <= obtNumPartes() ? &partes_[static_cast<size_t>(n - 1)] : nullptr;
}

void *Grupo::obtParte(int n) const {
    const ParteGrupo *e = obtEntrada(n);
    return e ? e->puntero : nullptr;
}

void Grupo::quitarParte(int n) {
    if (obtEntrada(n)) partes_.erase(partes_.begin() + (n - 1));
}

void Grupo::destruirPartes() {
    std::vector<ParteGrupo> partes;
    partes.swap(partes_);
    for (const ParteGrupo &p : partes) {
        if (DragShape *f = p.forma()) f->Destroy();
        else if (wxWindow *v = p.ventana()) v->Destroy();
    }
}
