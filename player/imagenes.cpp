#include "player/imagenes.h"

#include <sys/stat.h>

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "engine/text_lines.h"
#include "engine/text.h"

namespace {
// Pictures remembered at most; past it the memory starts afresh.
constexpr size_t kMaxEntradas = 512;
// Display bitmaps remembered, the least recently used dropped first.
constexpr size_t kMaxTransformados = 64;
// Sources whose images are kept.
constexpr size_t kMaxOrigenes = 16;

bool mismos(const ParametrosBitmap &a, const ParametrosBitmap &b) {
    return a.angulo == b.angulo && a.ancho == b.ancho && a.alto == b.alto && a.opacidad == b.opacidad &&
           a.anguloHue == b.anguloHue;
}
}  // namespace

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
    transformados_.push_front({fuente, p, resultado});
    if (transformados_.size() > kMaxTransformados) transformados_.pop_back();
    return resultado;
}

const wxImage &CacheImagenes::imagenDe(const wxBitmap &fuente) {
    for (auto it = origenes_.begin(); it != origenes_.end(); ++it) {
        if (it->fuente.IsSameAs(fuente)) {
            origenes_.splice(origenes_.begin(), origenes_, it);
            return origenes_.front().imagen;
        }
    }
    origenes_.push_front({fuente, fuente.ConvertToImage()});
    if (origenes_.size() > kMaxOrigenes) origenes_.pop_back();
    return origenes_.front().imagen;
}

wxBitmap CacheImagenes::cargar(const std::string &ruta) {
    struct stat st {};
    if (ruta.empty() || stat(wCp1252ToUtf8(ruta).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return wxBitmap();
    const long long modificado = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    if (auto it = entradas_.find(ruta); it != entradas_.end()) {
        const Entrada &e = it->second;
        if (e.dispositivo == st.st_dev && e.nodo == st.st_ino && e.tamano == st.st_size && e.modificado == modificado)
            return e.bitmap;
        entradas_.erase(it);
    }
    // Read through the file edge of the programs (the name crosses as UTF-8) and decoded
    // from memory; a file that is no image says so through the log, which stays quiet here.
    std::string bytes;
    wxBitmap bitmap;
    if (wReadFile(ruta, bytes)) {
        wxLogNull silencio;
        wxMemoryInputStream flujo(bytes.data(), bytes.size());
        wxImage imagen;
        if (imagen.LoadFile(flujo, wxBITMAP_TYPE_ANY)) bitmap = wxBitmap(imagen);
    }
    if (entradas_.size() >= kMaxEntradas) entradas_.clear();
    entradas_[ruta] = {st.st_dev, st.st_ino, st.st_size, modificado, bitmap};
    return bitmap;
}
