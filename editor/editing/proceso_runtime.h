// A runtime started by the editor (a preview or an assistant run) and its report: the
// child is started from an argument vector in a working folder of its own, its standard
// streams redirected; its error stream is collected as it arrives (at most MAX_INFORME
// bytes are kept, the rest is read and dropped so the child never blocks on a full pipe),
// and the report is handed over once, when the child has ended and its streams are
// drained. The editor stays responsive meanwhile.
//
//     ProcesoRuntime vista;
//     if (!vista.iniciar(argumentosVistaPrevia(...), carpeta, [](const std::string &bytes) { ... }))
//         ... "No se pudo iniciar el Runtime" ...
//     vista.terminar();   // ends that child only (terminate signal); its report is dropped
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/timer.h>

class wxProcess;

class ProcesoRuntime : public wxEvtHandler {
public:
    using AlTerminar = std::function<void(const std::string &informe)>;

    ProcesoRuntime();
    // A child still running keeps running; its report is dropped.
    ~ProcesoRuntime() override;
    ProcesoRuntime(const ProcesoRuntime &) = delete;
    ProcesoRuntime &operator=(const ProcesoRuntime &) = delete;

    // Ends the child this object started before, if it still runs, then starts a new one
    // (CP1252 arguments and folder). False when it could not be started: nothing runs and
    // `alTerminar` is never called.
    bool iniciar(const std::vector<std::string> &argumentos, const std::string &carpetaTrabajo, AlTerminar alTerminar);
    // Sends the terminate signal to the child this object started, when it still runs; its
    // pending report is dropped.
    void terminar();
    // The process id of the running child, 0 when none.
    long pid() const;

    class Hijo;  // the toolkit's process object of one child

private:
    friend class Hijo;
    void leer();
    void alAcabar(Hijo *hijo);
    void soltar();

    Hijo *hijo_ = nullptr;
    std::string informe_;
    AlTerminar alTerminar_;
    wxTimer reloj_;
};
