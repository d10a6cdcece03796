// The back ends of the media seam (objects/medios.h): what each does with its medium, as
// it does it, telling ControlMedios every event it has. The seam owns what the back ends
// answer differently (nothing loaded, GStreamer's extra events).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "objects/medios.h"

class wxWindow;

class MotorMedios {
public:
    virtual ~MotorMedios() = default;

    virtual wxWindow *ventana() const = 0;
    // An absolute path.
    virtual bool cargar(const wxString &ruta) = 0;
    virtual bool reproducir() = 0;
    virtual bool pausar() = 0;
    virtual bool detener() = 0;
    virtual int64_t buscar(int64_t ms) = 0;
    virtual int64_t posicion() const = 0;
    virtual int64_t duracion() const = 0;
    virtual bool estVolumen(double v) = 0;
    virtual double volumen() const = 0;
    virtual bool estTasa(double t) = 0;
    virtual double tasa() const = 0;
    virtual wxSize dimensionesOptimas() const = 0;

    std::function<void(SucesoMedio)> aviso;
};

// The real back end, from the media module (loaded on the first call); null when the module
// cannot be loaded, which has then been reported on standard error.
std::unique_ptr<MotorMedios> crearMotorWx(wxWindow *padre, const wxPoint &pos, const wxSize &size);
std::unique_ptr<MotorMedios> crearMotorSimulado(wxWindow *padre, const wxPoint &pos, const wxSize &size);
