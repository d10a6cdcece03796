// The bitmap type numbers scripts give (the zsBITMAP_TYPE_ constants) and the toolkit's types.
#pragma once

#include <cstdint>

#include <wx/gdicmn.h>

// 0 invalid, 1 BMP ... 19 PNM, 21 PCX, 50 any; a number the table lacks is invalid, so a
// file operation with it fails.
wxBitmapType tipoBitmapWx(int32_t numero);
