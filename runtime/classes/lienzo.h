// The device context classes wxdc, wxmemorydc, wxwindowdc, wxclientdc, wxpaintdc and
// wxscreendc (lienzo.cpp).
#pragma once

class Metodo;
class wxDC;
class wxObject;

// The toolkit DC of a DC instance's native (for wxobject's methods and the erase event).
wxObject *dcDeLienzo(void *nativo);
// Pushes a new wxdc instance over a DC the toolkit owns (an erase event's): its finalize
// frees the wrapper only. An instance without a native object for a null DC.
void devolverLienzoPrestado(const Metodo &m, wxDC *dc);
