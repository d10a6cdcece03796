// The image class zsimagenbase and its construction classes (imagen.cpp).
//
// Other code that takes an image argument reads it as a toolkit image:
//     const wxImage *i = m.objeto<wxImage>(1, clase::zsimagenbase);   // null for Nothing
// An instance made by getdata holds pixel bytes and is an empty image (IsOk() false).
#pragma once

#include <wx/image.h>

