// `zssonido`: a named sound that belongs to no page object, played through a sound panel
// (objects/panel_medios.h) placed off the page. Its media events run "splay_", "sload_",
// "sstop_", "sfinished_" (then "schange_") and "spause_" + its name while a book plays;
// the name is used as given, so one with a capital finds no routine. Sounds outlive page
// changes; a sound goes when its instance is finalized.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/files.h"
#include "objects/panel_medios.h"
#include "runtime/classes/enlace.h"
#include "runtime/classes/miembros.h"
#include "runtime/classes/objetos_libro.h"

namespace {

PanelBaseSonido &sonidoDe(const Metodo &m) { return m.yo<PanelBaseSonido>(); }

// (nombre, fichero): the panel is built even for a missing file, with nothing loaded.
void nuevo() {
    Metodo m;
    const std::string fichero(m.texto(2));
    const std::string nombre(m.texto(1));
    auto *p = new PanelBaseSonido(vistaScript(), nombre, wFileExists(fichero.c_str()) ? fichero : std::string(),
                                  wxPoint(-1000, -1000), wxSize(100, 100));
    m.enlazar(p);
    m.sinResultado();
}
void finalizar() {
    Metodo m;
    // Silenced now, deleted once the event loop runs (it may be inside its own event).
    if (auto *p = static_cast<PanelBaseSonido *>(m.nativoYo())) p->retirar();
    m.soltarNativo();
    m.sinResultado();
}
// Resumes a paused sound; otherwise loads the file given to new again and plays it.
void reproducir() {
    Metodo m;
    sonidoDe(m).reproducir();
    m.sinResultado();
}
void pausar() {
    Metodo m;
    m.devolverBandera(sonidoDe(m).pausar());
}
void detener() {
    Metodo m;
    sonidoDe(m).detener();
    m.sinResultado();
}
// Loads into the control only: the panel keeps the file it was made with for reproducir.
void cargar() {
    Metodo m;
    PanelBaseSonido &p = sonidoDe(m);
    const std::string fichero(m.texto(1));
    m.devolverBandera(wFileExists(fichero.c_str()) && p.medio.cargar(fichero));
}
// (pos): milliseconds from the start, truncated; gives the low 32 bits of the new position.
void posicionar() {
    Metodo m;
    PanelBaseSonido &p = sonidoDe(m);
    const float x = m.real(1);
    const int64_t ms = std::isfinite(x) && std::fabs(x) < 9.2e18f ? static_cast<int64_t>(x) : 0;
    const int64_t nueva = p.medio.posicionar(ms);
    m.devolverNumero(static_cast<float>(static_cast<int32_t>(static_cast<uint32_t>(nueva))));
}
void obtPosicion() {
    Metodo m;
    m.devolverNumero(static_cast<float>(sonidoDe(m).medio.posicion()));
}
void obtDuracion() {
    Metodo m;
    m.devolverNumero(static_cast<float>(sonidoDe(m).medio.duracion()));
}
void obtEstado() {
    Metodo m;
    m.devolverNumero(static_cast<float>(sonidoDe(m).medio.estado()));
}
void obtVolumen() {
    Metodo m;
    m.devolverNumero(static_cast<float>(sonidoDe(m).medio.volumen()));
}
// A volume outside 0..1 is clamped (the back end would amplify above 1).
void estVolumen() {
    Metodo m;
    PanelBaseSonido &p = sonidoDe(m);
    const float v = m.real(1);
    p.medio.estVolumen(v > 1 ? 1.0 : v > 0 ? static_cast<double>(v) : 0.0);
    m.sinResultado();
}

}  // namespace

const MiembroClase kMiembrosSonido[] = {
    {"new", nuevo, 2, 0, "nombre as string, fichero as string"},
    {"reproducir", reproducir, 0, 0, ""},
    {"pausar", pausar, 0, 0, ""},
    {"detener", detener, 0, 0, ""},
    {"cargar", cargar, 1, 0, "fichero as string"},
    {"posicionar", posicionar, 1, 0, "pos as integer"},
    {"obtposicion", obtPosicion, 0, 0, ""},
    {"obtduracion", obtDuracion, 0, 0, ""},
    {"obtestado", obtEstado, 0, 0, ""},
    {"obtvolumen", obtVolumen, 0, 0, ""},
    {"estvolumen", estVolumen, 1, 0, "vol as number"},
    {"finalize", finalizar, 0, 0, ""},
    {},
};
