/*
 * Turns a script's bitmap type number into the toolkit's wxBitmapType by searching a fixed table
 * row by row. The numbers need not match the toolkit's own enum values, so the pairs are spelled
 * out.
 */
#include "runtime/classes/tipos_bitmap.h"

namespace {

struct FilaTipo {
    int32_t numero;
    wxBitmapType tipo;
};

// The numbers books and scripts were written with, each with this toolkit's type.
const FilaTipo kTipos[] = {
    {0, wxBITMAP_TYPE_INVALID},
    {1, wxBITMAP_TYPE_BMP},
    {2, wxBITMAP_TYPE_BMP_RESOURCE},
    {3, wxBITMAP_TYPE_ICO},
    {4, wxBITMAP_TYPE_ICO_RESOURCE},
    {5, wxBITMAP_TYPE_CUR},
    {6, wxBITMAP_TYPE_CUR_RESOURCE},
    {7, wxBITMAP_TYPE_XBM},
    {8, wxBITMAP_TYPE_XBM_DATA},
    {9, wxBITMAP_TYPE_XPM},
    {10, wxBITMAP_TYPE_XPM_DATA},
    {11, wxBITMAP_TYPE_TIFF},
    {12, wxBITMAP_TYPE_TIFF_RESOURCE},
    {13, wxBITMAP_TYPE_GIF},
    {14, wxBITMAP_TYPE_GIF_RESOURCE},
    {15, wxBITMAP_TYPE_PNG},
    {16, wxBITMAP_TYPE_PNG_RESOURCE},
    {17, wxBITMAP_TYPE_JPEG},
    {18, wxBITMAP_TYPE_JPEG_RESOURCE},
    {19, wxBITMAP_TYPE_PNM},
    {20, wxBITMAP_TYPE_PNM_RESOURCE},
    {21, wxBITMAP_TYPE_PCX},
    {22, wxBITMAP_TYPE_PCX_RESOURCE},
    {23, wxBITMAP_TYPE_PICT},
    {24, wxBITMAP_TYPE_PICT_RESOURCE},
    {25, wxBITMAP_TYPE_ICON},
    {26, wxBITMAP_TYPE_ICON_RESOURCE},
    {27, wxBITMAP_TYPE_ANI},
    {28, wxBITMAP_TYPE_IFF},
    {29, wxBITMAP_TYPE_TGA},
    {30, wxBITMAP_TYPE_MACCURSOR},
    {31, wxBITMAP_TYPE_MACCURSOR_RESOURCE},
    {50, wxBITMAP_TYPE_ANY},
};

}  // namespace

// The search compares the stored number and doesn't index by it, because the table jumps from 31
// to 50: 50 gives wxBITMAP_TYPE_ANY, while 32 matches no row.
wxBitmapType tipoBitmapWx(int32_t numero) {
    for (const FilaTipo &f : kTipos)
        if (f.numero == numero) return f.tipo;
    // Unknown and negative numbers end here, with the same result as an explicit 0.
    return wxBITMAP_TYPE_INVALID;
}
