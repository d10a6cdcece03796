// Timing helpers shared by the window benchmarks: a median of rounds, a timed case run many
// times a round, and one pass of the toolkit's pending events between cases.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include <wx/app.h>
#include <wx/evtloop.h>

namespace medida {

using Reloj = std::chrono::steady_clock;

// The median of the times; 0 when there are none.
inline double mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Prints the median over `veces` rounds of the milliseconds one run of `caso` takes, each
// round timing `vueltas` runs.
inline void medir(const char *nombre, int veces, int vueltas, const std::function<void()> &caso) {
    std::vector<double> ms;
    for (int i = 0; i < veces; ++i) {
        const auto t0 = Reloj::now();
        for (int k = 0; k < vueltas; ++k) caso();
        ms.push_back(std::chrono::duration<double, std::milli>(Reloj::now() - t0).count() / vueltas);
    }
    std::printf("%-58s %9.3f ms (median of %d)\n", nombre, mediana(ms), veces);
}

// Runs what the toolkit has pending, then its idle handlers.
inline void procesar() {
    wxEventLoopBase *bucle = wxEventLoopBase::GetActive();
    wxTheApp->ProcessPendingEvents();
    while (bucle->Pending()) bucle->Dispatch();
    bucle->ProcessIdle();
}

}  // namespace medida
