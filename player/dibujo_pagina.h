// Pages drawn from their stored records, without building live objects: the pictures of
// the old and the new page of a transition, and the look of another page lent to the shown
// page as its background (estfondopag).
//
// What a record draws, as its kind's row says (book/descripcion_tipo.h): an image or a button its first picture (transformed as the live
// object would show it) centred on its point, a button and a label their caption as a text
// shape places it, a video a black picture of its size at its corner, a polygon of two
// points or more its outline and fill. Other kinds draw nothing.
//
//     wxBitmap antes = dibujarPaginaEnBitmap(vista, libro.obtPagina(2));
#pragma once

#include <wx/bitmap.h>

class Proyector;
struct RegistroPagina;

// The page at the page view's size: its background (white where it has none, or where its
// picture does not reach), then its visible objects in order. A null page: a white page.
wxBitmap dibujarPaginaEnBitmap(Proyector &vista, const RegistroPagina *pagina);

// The page view's background becomes what it shows as background now, with the book's
// page of that name (exact) drawn over it: its background picture, then the pictures of its
// images and buttons and the captions of its labels, hidden ones too. A name that names no
// page leaves the background as it was. The view is repainted.
void prestarFondoDePagina(Proyector &vista, const char *nombre);
