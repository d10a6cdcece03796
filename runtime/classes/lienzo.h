// The device context classes wxdc, wxmemorydc, wxwindowdc, wxclientdc, wxpaintdc and
// wxscreendc (lienzo.cpp); registered with the drawing step (dibujo.h).
#pragma once

void registrarLienzos();
