#include "player/imagenes.h"

#include <sys/stat.h>

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "engine/text_lines.h"
#include "engine/text.h"
#include "player/cabecera_imagen.h"
#include "player/limites.h"

namespace {

// The formats of the toolkit's image handlers, by the handlers' types.
struct FilaTipo {
    wxBitmapType tipo;
    FormatoImagen formato;
};
const FilaTipo kTipos[] = {
    {wxBITMAP_TYPE_BMP, FormatoImagen::Bmp}, {wxBITMAP_TYPE_PNG, FormatoImagen::Png},
    {wxBITMAP_TYPE_JPEG, FormatoImagen::Jpeg}, {wxBITMAP_TYPE_GIF, FormatoImagen::Gif},
    {wxBITMAP_TYPE_PCX, FormatoImagen::Pcx}, {wxBITMAP_TYPE_PNM, FormatoImagen::Pnm},
    {wxBITMAP_TYPE_TIFF, FormatoImagen::Tiff}, {wxBITMAP_TYPE_TGA, FormatoImagen::Tga},
    {wxBITMAP_TYPE_XPM, FormatoImagen::Xpm}, {wxBITMAP_TYPE_ICO, FormatoImagen::Ico},
    {wxBITMAP_TYPE_CUR, FormatoImagen::Ico}, {wxBITMAP_TYPE_ANI, FormatoImagen::Ani},
    {wxBITMAP_TYPE_IFF, FormatoImagen::Iff},
};

// The type the toolkit decodes the bytes as: the one asked for, or for "any" the type of the
// first handler that reads them (as the toolkit chooses); wxBITMAP_TYPE_INVALID for none.
wxBitmapType tipoDeBytes(const std::string &bytes, wxBitmapType tipo) {
    if (tipo != wxBITMAP_TYPE_ANY) return tipo;
    wxLogNull silencio;
    wxMemoryInputStream flujo(bytes.data(), bytes.size());
    for (wxList::compatibility_iterator n = wxImage::GetHandlers().GetFirst(); n; n = n->GetNext()) {
        auto *h = static_cast<wxImageHandler *>(n->GetData());
        if (h->CanRead(flujo)) return h->GetType();
    }
    return wxBITMAP_TYPE_INVALID;
}

// Pictures remembered at most; past it the memory starts afresh.
constexpr size_t kMaxEntradas = 512;
// Display bitmaps remembered, the least recently used dropped first, and the pixels they
// may hold together: an image turned to a new angle on every redraw is not worth keeping
// by the megabyte.
constexpr size_t kMaxTransformados = 64;
constexpr long long kPixelesTransformados = 2'000'000;
// Sources whose images are kept, and their pixels together.
constexpr size_t kMaxOrigenes = 16;
constexpr long long kPixelesOrigenes = 2'000'000;

long long pixeles(const wxBitmap &b) { return b.IsOk() ? static_cast<long long>(b.GetWidth()) * b.GetHeight() : 0; }

// Drops the least recently used entries past the count or the pixels; an entry alone past
// the pixels goes too.
template <class Lista>
void recortar(Lista &lista, long long &total, size_t maximo, long long maxPixeles) {
    while (!lista.empty() && (lista.size() > maximo || total > maxPixeles)) {
        total -= lista.back().pixeles;
        lista.pop_back();
    }
}

bool mismos(const ParametrosBitmap &a, const ParametrosBitmap &b) {
    return a.angulo == b.angulo && a.ancho == b.ancho && a.alto == b.alto && a.opacidad == b.opacidad &&
           a.anguloHue == b.anguloHue;
}
}  // namespace

bool imagenAdmisible(const std::string &bytes, const std::string &ruta, wxBitmapType tipo) {
    const wxBitmapType t = tipoDeBytes(bytes, tipo);
    const FilaTipo *fila = nullptr;
    for (const FilaTipo &f : kTipos)
        if (f.tipo == t) fila = &f;
    if (!fila) return true;
    const auto m = medirImagen(fila->formato, bytes);
    // No decoder makes a picture of a header that does not read.
    if (!m) return false;
    if (m->pixeles <= kPixelesMaximos) return true;
    avisarLimite("la imagen \"" + ruta + "\" es demasiado grande (" + std::to_string(m->ancho) + " x " +
                 std::to_string(m->alto) + ") y no se carga");
    return false;
}

bool decodificarImagen(const std::string &bytes, const std::string &ruta, wxImage &imagen, wxBitmapType tipo) {
    if (!imagenAdmisible(bytes, ruta, tipo)) return false;
    wxLogNull silencio;
    wxMemoryInputStream flujo(bytes.data(), bytes.size());
    return imagen.LoadFile(flujo, tipo) && imagen.IsOk();
}

bool leerImagen(const std::string &ruta, wxImage &imagen, wxBitmapType tipo) {
    std::string bytes;
    return ficheroLegible(ruta) && wReadFile(ruta, bytes) && decodificarImagen(bytes, ruta, imagen, tipo);
}

wxBitmap CacheImagenes::transformar(const wxBitmap &fuente, const ParametrosBitmap &p) {
    if (!fuente.IsOk()) return wxBitmap();
    for (auto it = transformados_.begin(); it != transformados_.end(); ++it) {
        if (it->fuente.IsSameAs(fuente) && mismos(it->p, p)) {
            transformados_.splice(transformados_.begin(), transformados_, it);
            return it->resultado;
        }
    }
    // A picture that needs no change is its own display bitmap: nothing to remember.
    if (transformacionNula(fuente.GetSize(), p)) return fuente;
    wxBitmap resultado = crearBitmapTransformado(fuente, imagenDe(fuente), p);
    transformados_.push_front({fuente, p, resultado, pixeles(resultado)});
    pixelesTransformados_ += transformados_.front().pixeles;
    recortar(transformados_, pixelesTransformados_, kMaxTransformados, kPixelesTransformados);
    return resultado;
}

const wxImage &CacheImagenes::imagenDe(const wxBitmap &fuente) {
    for (auto it = origenes_.begin(); it != origenes_.end(); ++it) {
        if (it->fuente.IsSameAs(fuente)) {
            origenes_.splice(origenes_.begin(), origenes_, it);
            imagenActual_ = origenes_.front().imagen;
            return imagenActual_;
        }
    }
    // The list may let the new entry go at once: the image it gives outlives that only
    // until the caller's next use of the cache.
    origenes_.push_front({fuente, fuente.ConvertToImage(), pixeles(fuente)});
    pixelesOrigenes_ += origenes_.front().pixeles;
    imagenActual_ = origenes_.front().imagen;
    recortar(origenes_, pixelesOrigenes_, kMaxOrigenes, kPixelesOrigenes);
    return imagenActual_;
}

wxBitmap CacheImagenes::cargar(const std::string &ruta) {
    struct stat st {};
    if (!ficheroLegible(ruta) || stat(wCp1252ToUtf8(ruta).c_str(), &st) != 0) return wxBitmap();
    const long long modificado = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    if (auto it = entradas_.find(ruta); it != entradas_.end()) {
        const Entrada &e = it->second;
        if (e.dispositivo == st.st_dev && e.nodo == st.st_ino && e.tamano == st.st_size && e.modificado == modificado)
            return e.bitmap;
        entradas_.erase(it);
    }
    // A picture refused or unreadable is remembered too: it is not read, nor its refusal
    // told, again while the file stays as it is.
    wxBitmap bitmap;
    if (wxImage imagen; leerImagen(ruta, imagen)) bitmap = wxBitmap(imagen);
    if (entradas_.size() >= kMaxEntradas) entradas_.clear();
    entradas_[ruta] = {st.st_dev, st.st_ino, st.st_size, modificado, bitmap};
    return bitmap;
}
