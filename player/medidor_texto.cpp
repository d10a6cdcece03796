/*
 * Turns stored fonts into toolkit fonts and measures texts with them, keeping both results in maps
 * keyed by the font's fields.
 */
#include "player/medidor_texto.h"

#include "player/tablas_wx.h"
#include "player/texto_wx.h"

namespace {
// Extents remembered at most; past it the memory starts afresh.
constexpr size_t kMaxMedidas = 8192;
}  // namespace

MedidorTexto::MedidorTexto() : lienzo_(1, 1) { dc_.SelectObject(lienzo_); }

std::string MedidorTexto::clave(const RegistroFuente &f) {
    // The commas keep neighbouring numbers apart: 1 then 12 gives "1,12,", not the "11,2," of 11
    // then 2.
    std::string k;
    for (int32_t n : {f.puntos, f.familia, f.estilo, f.peso, f.subrayado}) {
        k += std::to_string(n);
        k += ',';
    }
    k += f.cara.c_str();
    return k;
}

const wxFont &MedidorTexto::fuente(const RegistroFuente &f) {
    std::string k = clave(f);
    auto it = fuentes_.find(k);
    // Font entries are not erased, and rehashing does not move them, so the returned reference
    // lasts as long as this object.
    if (it == fuentes_.end()) it = fuentes_.emplace(std::move(k), fuenteWx(f)).first;
    return it->second;
}

MedidaTexto MedidorTexto::medir(const RegistroFuente &f, std::string_view texto) {
    std::string k = clave(f);
    k += '\n';
    k.append(texto);
    if (auto it = medidas_.find(k); it != medidas_.end()) return it->second;
    const wxFont &fw = fuente(f);
    MedidaTexto m;
    // An invalid font yields a zero extent, which is remembered too.
    if (fw.IsOk()) {
        dc_.SetFont(fw);
        wxCoord w = 0, h = 0, d = 0;
        dc_.GetTextExtent(aWx(texto), &w, &h, &d);
        m = {w, h, d};
    }
    if (medidas_.size() >= kMaxMedidas) medidas_.clear();
    medidas_.emplace(std::move(k), m);
    return m;
}
