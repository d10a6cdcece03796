// Waiting on what a test expects to see, in place of a fixed pause: a program that ends, a
// window that shows, a file written, a pixel painted. The wait ends as soon as the condition
// holds, so a quiet machine wastes no time, and a loaded one gets all the time it needs up to
// the limit. The in-process window tests wait through esperarQue (toolkit.h), which handles
// the toolkit's events between two looks; a test that drives another process, or a program
// without the toolkit, waits through esperarHasta, which sleeps between them.
//
//     RunningProcess p({builtProgram("runtime"), "-i", "-p", "libro.qbk"}, o);
//     ASSERT_TRUE(esperarHasta([&] { return carpeta.exists("salida.txt"); }, 30000));
#pragma once

#include <chrono>
#include <thread>

// Looks at the condition, then runs `entreMiradas` and looks again, until the condition
// holds or `ms` milliseconds have gone by; the condition's last answer.
template <class F, class P>
bool esperarCon(F condicion, int ms, P entreMiradas) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!condicion()) {
        if (std::chrono::steady_clock::now() >= fin) return condicion();
        entreMiradas();
    }
    return true;
}

// Looks at the condition every `pasoMs` milliseconds until it holds, at most `ms`
// milliseconds; the condition's last answer.
template <class F>
bool esperarHasta(F condicion, int ms, int pasoMs = 50) {
    return esperarCon(condicion, ms, [pasoMs] { std::this_thread::sleep_for(std::chrono::milliseconds(pasoMs)); });
}
