// A short sound for the media tests: a RIFF/WAVE file of half a second (8 kHz, 8 bits, one
// channel, 4,000 samples of a square wave), as bytes to write into a test's folder.
#pragma once

#include <cstdint>
#include <string>

inline std::string wavMedioSegundo() {
    const uint32_t muestras = 4000;
    std::string w = "RIFF";
    auto n32 = [&w](uint32_t v) {
        for (int i = 0; i < 4; ++i) w += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto n16 = [&w](uint16_t v) {
        w += static_cast<char>(v & 0xFF);
        w += static_cast<char>(v >> 8);
    };
    n32(36 + muestras);
    w += "WAVEfmt ";
    n32(16);
    n16(1);     // PCM
    n16(1);     // one channel
    n32(8000);  // samples per second
    n32(8000);  // bytes per second
    n16(1);     // bytes per sample
    n16(8);     // bits per sample
    w += "data";
    n32(muestras);
    for (uint32_t i = 0; i < muestras; ++i) w += static_cast<char>((i / 8) % 2 ? 168 : 88);
    return w;
}
