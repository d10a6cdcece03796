// The media seam's simulated back end, for tests on machines where nothing can sound: a
// RIFF/WAVE file "plays" for the length its header gives, in real time (times the rate), on
// a timer; the window is black. It tells its events as GStreamer does at the end of a medium
// (stopped, then finished), later, from the event loop.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>

#include <wx/timer.h>
#include <wx/window.h>

#include "objects/medios_motor.h"

namespace {

// The bytes are assembled low byte first, so 44 AC 00 00 gives 44100 whatever the machine's own
// order. Each is widened before its shift, since a top byte of 0x80 or more would otherwise reach
// the sign bit of an int.
uint32_t leer32(const unsigned char *p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// The length in milliseconds of a RIFF/WAVE file; -1 when it is none.
int64_t duracionWav(const wxString &ruta) {
    // Walks the chunks in file order until the data chunk, whose declared size is taken as it
    // stands: the samples are neither read nor counted.
    std::ifstream f(ruta.fn_str(), std::ios::binary);
    unsigned char cabecera[12];
    if (!f.read(reinterpret_cast<char *>(cabecera), 12)) return -1;
    if (std::memcmp(cabecera, "RIFF", 4) != 0 || std::memcmp(cabecera + 8, "WAVE", 4) != 0) return -1;
    uint32_t bytesPorSegundo = 0;
    unsigned char trozo[8];
    while (f.read(reinterpret_cast<char *>(trozo), 8)) {
        const uint32_t tamano = leer32(trozo + 4);
        if (std::memcmp(trozo, "fmt ", 4) == 0) {
            unsigned char formato[16];
            if (tamano < 16 || !f.read(reinterpret_cast<char *>(formato), 16)) return -1;
            bytesPorSegundo = leer32(formato + 8);
            // A format chunk may be longer than the 16 bytes read, and RIFF pads odd chunks to an
            // even length: a size of 18 leaves 2 bytes to skip.
            f.seekg(tamano - 16 + (tamano & 1), std::ios::cur);
        } else if (std::memcmp(trozo, "data", 4) == 0) {
            // A data chunk that comes before any format, or a format with a rate of zero, would
            // divide by zero below.
            if (bytesPorSegundo == 0) return -1;
            // Widened to 64 bits before multiplying, as the product outgrows 32 bits past some 4
            // MB. With 88200 bytes at 176400 a second the result is 500 ms.
            return static_cast<int64_t>(tamano) * 1000 / bytesPorSegundo;
        } else {
            f.seekg(tamano + (tamano & 1), std::ios::cur);
        }
    }
    return -1;
}

// While playing, the position is not stored but worked out from base_, inicio_ and tasa_; in the
// other states it is base_ itself. Being an event handler lets the object own the timer and queue
// its own notices.
class MotorSimulado : public MotorMedios, public wxEvtHandler {
public:
    MotorSimulado(wxWindow *padre, const wxPoint &pos, const wxSize &size) : reloj_(this) {
        ventana_ = new wxWindow(padre, wxID_ANY, pos, size, 0, wxASCII_STR("mediaCtrl"));
        ventana_->SetInitialSize(size);
        ventana_->SetBackgroundColour(*wxBLACK);
        Bind(wxEVT_TIMER, [this](wxTimerEvent &) { avanzar(); });
    }
    // The window goes with its parent.
    ~MotorSimulado() override { reloj_.Stop(); }

    wxWindow *ventana() const override { return ventana_; }

    // A failed load also drops the previous medium: duracion_ stays at -1, which makes the
    // playing, pausing, stopping and seeking calls refuse. Volume and rate return to 1 either way.
    bool cargar(const wxString &ruta) override {
        reloj_.Stop();
        duracion_ = duracionWav(ruta);
        estado_ = MEDIO_DETENIDO;
        base_ = 0;
        volumen_ = 1;
        tasa_ = 1;
        if (duracion_ < 0) return false;
        decir(SucesoMedio::Cargado);
        return true;
    }

    bool reproducir() override {
        if (duracion_ < 0) return false;
        if (estado_ == MEDIO_REPRODUCIENDO) return true;
        // After the end base_ equals the duration, so playing again starts from the beginning;
        // after a pause it goes on from where it was.
        if (base_ >= duracion_) base_ = 0;
        inicio_ = Reloj::now();
        estado_ = MEDIO_REPRODUCIENDO;
        reloj_.Start(10);
        decir(SucesoMedio::Reproduce);
        return true;
    }

    bool pausar() override {
        if (duracion_ < 0) return false;
        if (estado_ == MEDIO_REPRODUCIENDO) {
            // Read before the state changes: once paused, posicion() would answer the old base_
            // and lose the time played since.
            base_ = posicion();
            estado_ = MEDIO_PAUSA;
            reloj_.Stop();
            decir(SucesoMedio::Pausa);
        }
        return true;
    }

    bool detener() override {
        if (duracion_ < 0) return false;
        // Stopping what is already stopped raises no event, yet it still rewinds to 0.
        if (estado_ != MEDIO_DETENIDO) {
            estado_ = MEDIO_DETENIDO;
            reloj_.Stop();
            decir(SucesoMedio::Detenido);
        }
        base_ = 0;
        return true;
    }

    int64_t buscar(int64_t ms) override {
        if (duracion_ < 0) return -1;
        base_ = std::clamp<int64_t>(ms, 0, duracion_);
        // The clock restarts with the new base, or the time played before the seek would be added
        // to it.
        inicio_ = Reloj::now();
        return base_;
    }

    int64_t posicion() const override {
        if (duracion_ < 0) return -1;
        if (estado_ != MEDIO_REPRODUCIENDO) return base_;
        const double pasado = std::chrono::duration<double, std::milli>(Reloj::now() - inicio_).count() * tasa_;
        // Capped because the timer notices the end up to a tick late. From a base of 2000, 500 ms
        // at rate 2 give 3000.
        return std::min(duracion_, base_ + static_cast<int64_t>(pasado));
    }

    int64_t duracion() const override { return duracion_; }
    bool estVolumen(double v) override {
        volumen_ = v;
        return duracion_ >= 0;
    }
    double volumen() const override { return volumen_; }
    bool estTasa(double t) override {
        // The time so far is settled at the old rate before the new one applies: 1000 ms at rate
        // 1, then 500 ms at rate 2, give 2000, not 3000.
        base_ = posicion();
        inicio_ = Reloj::now();
        tasa_ = t;
        return duracion_ >= 0;
    }
    double tasa() const override { return tasa_; }
    wxSize dimensionesOptimas() const override { return ventana_->GetBestSize(); }

private:
    using Reloj = std::chrono::steady_clock;

    // Queued, so the caller has finished changing the state when the listener runs, and notices
    // arrive in the order they were told. The listener is looked up at delivery, not here.
    void decir(SucesoMedio s) {
        CallAfter([this, s] {
            if (aviso) aviso(s);
        });
    }

    void avanzar() {
        if (estado_ != MEDIO_REPRODUCIENDO || posicion() < duracion_) return;
        // Set before the state changes hands, since a stopped medium answers base_: the position
        // stays at the end until it is played again or rewound.
        base_ = duracion_;
        estado_ = MEDIO_DETENIDO;
        reloj_.Stop();
        decir(SucesoMedio::Detenido);
        decir(SucesoMedio::Terminado);
    }

    wxWindow *ventana_;
    wxTimer reloj_;
    int64_t duracion_ = -1;
    int64_t base_ = 0;  // the position when the clock last started or stopped
    Reloj::time_point inicio_;
    int estado_ = MEDIO_DETENIDO;
    double volumen_ = 1;
    double tasa_ = 1;
};

}  // namespace

std::unique_ptr<MotorMedios> crearMotorSimulado(wxWindow *padre, const wxPoint &pos, const wxSize &size) {
    return std::make_unique<MotorSimulado>(padre, pos, size);
}
