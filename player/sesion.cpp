/*
 * Ties the navigator's life to the connected view: connecting builds a fresh one, disconnecting
 * that same view destroys it.
 */
#include "player/sesion.h"

Sesion::Sesion() : textoPrograma_(&libro_) {}

Sesion::~Sesion() = default;

void Sesion::conectarVista(VistaPaginas &vista) {
    navegador_ = std::make_unique<Navegador>(libro_, vista);
    vista_ = &vista;
}

void Sesion::desconectarVista(const VistaPaginas &vista) {
    if (vista_ != &vista) return;
    navegador_.reset();
    vista_ = nullptr;
}
