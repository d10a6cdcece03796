// The states of a medium, as the media seam (objects/medios.h) tells them and scripts read
// them (zsvideoobtestado, the sound class's obtestado). A loaded medium that has not played
// yet is stopped.
#pragma once

constexpr int MEDIO_DETENIDO = 0;
constexpr int MEDIO_PAUSA = 1;
constexpr int MEDIO_REPRODUCIENDO = 2;
